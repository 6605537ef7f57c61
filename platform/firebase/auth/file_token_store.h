#pragma once

#include "platform/firebase/auth/token_store.h"

#include <QString>

namespace vt::firebase {

// Keeps the value in one file that only the user can read and write (mode 0600, in a folder of
// mode 0700 when the store creates it). Used where no keychain service runs, and by tests.
class FileTokenStore final : public TokenStore {
 public:
  explicit FileTokenStore(QString path);

  [[nodiscard]] const QString& path() const { return path_; }

  [[nodiscard]] QCoro::Task<std::optional<QByteArray>> load() override;
  [[nodiscard]] QCoro::Task<> save(QByteArray value) override;
  [[nodiscard]] QCoro::Task<> clear() override;

 private:
  QString path_;
};

}  // namespace vt::firebase
