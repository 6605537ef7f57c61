#pragma once

#include "platform/errors/error.h"
#include "platform/firebase/auth/token_store.h"

#include <QString>

namespace vt::firebase {

// Keeps the value in the system keychain (the desktop's secret service) under `service` and
// `key`. Never falls back to a plain-text store of its own. Throws KeychainUnavailable when no
// keychain service answers, vt::Error for other keychain failures.
class KeychainTokenStore final : public TokenStore {
 public:
  KeychainTokenStore(QString service, QString key);

  [[nodiscard]] QCoro::Task<std::optional<QByteArray>> load() override;
  [[nodiscard]] QCoro::Task<> save(QByteArray value) override;
  [[nodiscard]] QCoro::Task<> clear() override;

 private:
  QString service_;
  QString key_;
};

// No keychain service is available on this system.
class KeychainUnavailable : public Error {
 public:
  using Error::Error;
};

}  // namespace vt::firebase
