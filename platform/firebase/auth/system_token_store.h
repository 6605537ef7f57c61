#pragma once

#include "platform/firebase/auth/token_store.h"

#include <QString>

#include <memory>

namespace vt::firebase {

// The keychain where a keychain service runs, else an owner-only file. The first operation that
// finds the keychain unavailable (KeychainUnavailable) switches to the file for the rest of the
// process. While the keychain serves, a value found only in the file (saved during a run
// without keychain) is still read, and is removed once the keychain holds the value.
class SystemTokenStore final : public TokenStore {
 public:
  SystemTokenStore(std::unique_ptr<TokenStore> keychain, std::unique_ptr<TokenStore> file);

  // The store of the app's default session: the keychain entry "<projectId>/<appName>" of the
  // service "vantrel-firebase-auth", and the file firebase/<projectId>.session in the app's data
  // location. Throws vt::Error "invalid-argument" for a project id that is not a plain one
  // (isPlainProjectId), which would otherwise reach outside the session folder.
  [[nodiscard]] static std::unique_ptr<SystemTokenStore> forProject(const QString& projectId);

  [[nodiscard]] QCoro::Task<std::optional<QByteArray>> load() override;
  [[nodiscard]] QCoro::Task<> save(QByteArray value) override;
  [[nodiscard]] QCoro::Task<> clear() override;

  // True once the keychain was found unavailable.
  [[nodiscard]] bool usingFile() const { return usingFile_; }

 private:
  std::unique_ptr<TokenStore> keychain_;
  std::unique_ptr<TokenStore> file_;
  bool usingFile_ = false;
};

}  // namespace vt::firebase
