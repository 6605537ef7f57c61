/*
 * Builds errors from either string type and extracts text from a held exception by rethrowing it.
 */
#include "platform/errors/error.h"

namespace vt {

Error::Error(const std::string& message, std::string code)
    : std::runtime_error(message), code_(std::move(code)) {}

// Stored as UTF-8, which message() decodes again.
Error::Error(const QString& message, std::string code)
    : std::runtime_error(message.toStdString()), code_(std::move(code)) {}

QString describeError(const std::exception_ptr& error) {
  // Rethrowing a null pointer is undefined behaviour.
  if (!error) return QStringLiteral("(no error)");
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("unknown exception");
  }
}

}  // namespace vt
