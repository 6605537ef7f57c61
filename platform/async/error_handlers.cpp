#include "platform/async/error_handlers.h"

#include "platform/async/stack_trace.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include <QtGlobal>

#include <mutex>

namespace vt {
namespace {

std::mutex& uiHandlerMutex() {
  static std::mutex mutex;
  return mutex;
}

UiErrorHandler& uiHandlerSlot() {
  static UiErrorHandler handler;
  return handler;
}

}  // namespace

void writeErrorHandlerLines(const QString& label, const std::exception_ptr& error,
                            const QString& stack) {
  log::debug(QStringLiteral(">>> ") + label + QStringLiteral(": ") + describeError(error));
  log::debug(QStringLiteral(">>> Stack: ") + stack);
}

void presentUiError(const UiError& error) {
  qWarning("Exception caught while delivering event %d to %s: %s", error.eventType,
           qPrintable(error.receiver), qPrintable(describeError(error.error)));
}

void setUiErrorHandler(UiErrorHandler handler) {
  std::lock_guard lock(uiHandlerMutex());
  uiHandlerSlot() = std::move(handler);
}

void handleUiError(const UiError& error) {
  UiErrorHandler handler;
  {
    std::lock_guard lock(uiHandlerMutex());
    handler = uiHandlerSlot();
  }
  if (handler) {
    handler(error);
  } else {
    presentUiError(error);
  }
}

void installGlobalErrorHandlers() {
  setUiErrorHandler([](const UiError& error) {
    writeErrorHandlerLines(QString::fromLatin1(kUiErrorLabel), error.error, error.stack);
    presentUiError(error);
  });
  setUncaughtAsyncErrorHandler([](std::exception_ptr error) {
    // Skips this lambda and the std::function and reporting frames above it.
    writeErrorHandlerLines(QString::fromLatin1(kAsyncErrorLabel), error, currentStackTrace(3));
  });
}

}  // namespace vt
