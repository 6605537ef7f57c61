/*
 * Keeps one saved value in either of two stores, trying the keychain first and turning to the file
 * when the keychain throws KeychainUnavailable. usingFile_ carries that decision between calls:
 * once it is set, load, save and clear skip the keychain. Other errors from the keychain reach the
 * caller and leave the flag alone.
 */
#include "platform/firebase/auth/system_token_store.h"

#include "platform/firebase/auth/file_token_store.h"
#include "platform/firebase/auth/keychain_token_store.h"
#include "platform/firebase/core/firebase_options.h"
#include "platform/logging/log.h"

#include <QDir>
#include <QStandardPaths>

namespace vt::firebase {

SystemTokenStore::SystemTokenStore(std::unique_ptr<TokenStore> keychain,
                                   std::unique_ptr<TokenStore> file)
    : keychain_(std::move(keychain)), file_(std::move(file)) {}

std::unique_ptr<SystemTokenStore> SystemTokenStore::forProject(const QString& projectId) {
  if (!isPlainProjectId(projectId)) {
    throw Error(QStringLiteral("The session store needs a plain project id"), "invalid-argument");
  }
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return std::make_unique<SystemTokenStore>(
      std::make_unique<KeychainTokenStore>(QStringLiteral("vantrel-firebase-auth"),
                                           projectId + QStringLiteral("/[DEFAULT]")),
      std::make_unique<FileTokenStore>(QDir(folder).filePath(
          QStringLiteral("firebase/") + projectId + QStringLiteral(".session"))));
}

QCoro::Task<std::optional<QByteArray>> SystemTokenStore::load() {
  if (!usingFile_) {
    try {
      auto value = co_await keychain_->load();
      if (value) co_return value;
      co_return co_await file_->load();
    } catch (const KeychainUnavailable& e) {
      usingFile_ = true;
      log::debug(QStringLiteral("FirebaseAuth: keychain unavailable, session kept in a private "
                                "file: ") +
                 e.message());
    }
  }
  // Also reached right after the catch above, since co_await is not allowed inside a handler.
  co_return co_await file_->load();
}

QCoro::Task<> SystemTokenStore::save(QByteArray value) {
  if (!usingFile_) {
    try {
      // Passes a copy, because the file store still needs the value if the keychain turns out to
      // be unavailable.
      co_await keychain_->save(value);
      try {
        // Cleared only after the keychain save succeeded. An Error here is only logged, as load
        // prefers the keychain's value to a leftover file.
        co_await file_->clear();
      } catch (const Error& e) {
        log::debug(QStringLiteral("FirebaseAuth: old session file not removed: ") + e.message());
      }
      co_return;
    } catch (const KeychainUnavailable& e) {
      usingFile_ = true;
      log::debug(QStringLiteral("FirebaseAuth: keychain unavailable, session kept in a private "
                                "file: ") +
                 e.message());
    }
  }
  co_await file_->save(std::move(value));
}

QCoro::Task<> SystemTokenStore::clear() {
  if (!usingFile_) {
    try {
      co_await keychain_->clear();
    } catch (const KeychainUnavailable&) {
      usingFile_ = true;
    }
  }
  // Also runs while the keychain serves: a file left behind would be found by the next load and
  // bring the session back.
  co_await file_->clear();
}

}  // namespace vt::firebase
