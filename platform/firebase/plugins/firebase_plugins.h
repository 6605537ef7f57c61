#pragma once

#include "platform/firebase/auth/token_store.h"
#include "platform/firebase/core/firebase_core_client.h"
#include "platform/firebase/plugins/cloud_firestore_plugin.h"
#include "platform/firebase/plugins/firebase_auth_plugin.h"
#include "platform/firebase/plugins/firebase_storage_plugin.h"

#include <QString>

#include <functional>
#include <memory>

namespace vt::firebase {

// The channel objects of the four Firebase plug-ins and how they hang together: creating the
// default app (core) attaches the authentication client, which first restores the saved
// session, and then the database client's project. The host uses one process-wide set through
// the registration functions; tests make their own. UI thread only.
class FirebasePlugins {
 public:
  struct Config {
    // The options file (FirebaseCoreClient::defaultOptionsPath()).
    QString optionsPath;
    // The session store for the app's project (SystemTokenStore::forProject).
    std::function<std::unique_ptr<TokenStore>(const FirebaseApp& app)> tokenStore;
    // The Authentication emulator, or empty for the service (FIREBASE_AUTH_EMULATOR_HOST).
    QString authEmulatorHost;
    // Makes the database client (the gRPC client).
    CloudFirestorePlugin::ClientFactory firestoreFactory;
  };

  // The host's configuration: options beside the executable, the system keychain, the
  // emulator named by the environment, the gRPC database client.
  [[nodiscard]] static Config hostConfig();

  explicit FirebasePlugins(Config config);
  FirebasePlugins(const FirebasePlugins&) = delete;
  FirebasePlugins& operator=(const FirebasePlugins&) = delete;

  // The process-wide set with hostConfig(), made on first use and kept to the end of the
  // process (it is never destroyed, so no client outlives the application object's teardown).
  [[nodiscard]] static FirebasePlugins& process();

  [[nodiscard]] const std::shared_ptr<FirebaseCoreClient>& core() const { return core_; }
  [[nodiscard]] const std::shared_ptr<FirebaseAuthPlugin>& auth() const { return auth_; }
  [[nodiscard]] const std::shared_ptr<CloudFirestorePlugin>& firestore() const {
    return firestore_;
  }
  [[nodiscard]] const std::shared_ptr<FirebaseStoragePlugin>& storage() const { return storage_; }

 private:
  Config config_;
  std::shared_ptr<FirebaseCoreClient> core_;
  std::shared_ptr<FirebaseAuthPlugin> auth_;
  std::shared_ptr<CloudFirestorePlugin> firestore_;
  std::shared_ptr<FirebaseStoragePlugin> storage_;
};

}  // namespace vt::firebase
