#pragma once

#include "platform/errors/error.h"
#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace vt {

// A failure reported by the backend's callable functions: a code ("not-found", "unavailable",
// "unimplemented", ...) and the backend's message (may be empty).
class CloudFunctionsError : public Error {
 public:
  CloudFunctionsError(const QString& code, const QString& message)
      : Error(message.isEmpty() ? code : message, code.toStdString()),
        code_(code),
        detail_(message) {}
  [[nodiscard]] const QString& functionCode() const { return code_; }
  // The backend's own message; empty when it gave none.
  [[nodiscard]] const QString& detail() const { return detail_; }

 private:
  QString code_;
  QString detail_;
};

// The product's cloud backend as the app calls it: callable functions of the region
// "asia-northeast3", run as the signed-in user. Implementations: the desktop one (no functions
// client: every call fails at once) and fakes in tests.
//
// Thread: UI thread. Lifetime: one for the app, held by its provider.
class CloudBackend {
 public:
  CloudBackend() = default;
  virtual ~CloudBackend() = default;
  CloudBackend(const CloudBackend&) = delete;
  CloudBackend& operator=(const CloudBackend&) = delete;

  // Calls the function `name` with `data` (a JSON object) and returns its result data.
  // Fails with CloudFunctionsError.
  [[nodiscard]] virtual QCoro::Task<Json> callFunction(QString name, Json data) = 0;
};

// The desktop build's backend: there is no callable-functions client, so every call fails at once
// with the code "unimplemented".
class DesktopCloudBackend final : public CloudBackend {
 public:
  [[nodiscard]] QCoro::Task<Json> callFunction(QString name, Json data) override;
};

}  // namespace vt
