/*
 * Builds the plug-in objects and registers two initialisers with the core that fill them once the
 * default app is created. Both capture this, so the set must be alive when the core runs them.
 */
#include "platform/firebase/plugins/firebase_plugins.h"

#include "platform/firebase/auth/system_token_store.h"
#include "platform/firebase/plugins/grpc_firestore_loader.h"

namespace vt::firebase {

FirebasePlugins::Config FirebasePlugins::hostConfig() {
  Config config;
  config.optionsPath = FirebaseCoreClient::defaultOptionsPath();
  // A callback, since the project ID is known only once an app exists.
  config.tokenStore = [](const FirebaseApp& app) -> std::unique_ptr<TokenStore> {
    return SystemTokenStore::forProject(app.options.projectId);
  };
  config.authEmulatorHost = RestFirebaseAuth::emulatorHostFromEnvironment();
  config.firestoreFactory = &createGrpcFirestoreFromModule;
  return config;
}

FirebasePlugins::FirebasePlugins(Config config)
    : config_(std::move(config)),
      core_(std::make_shared<FirebaseCoreClient>(config_.optionsPath)),
      auth_(std::make_shared<FirebaseAuthPlugin>()),
      firestore_(std::make_shared<CloudFirestorePlugin>(auth_, config_.firestoreFactory)),
      storage_(std::make_shared<FirebaseStoragePlugin>()) {
  // Returns attach's task without being a coroutine itself, so the closure is not needed after the
  // call returns.
  core_->addAppInitializer([this](const FirebaseApp& app) -> QCoro::Task<> {
    RestFirebaseAuth::Config authConfig;
    authConfig.apiKey = app.options.apiKey;
    authConfig.emulatorHost = config_.authEmulatorHost;
    authConfig.tokenStore = std::shared_ptr<TokenStore>(config_.tokenStore(app));
    return auth_->attach(std::make_unique<RestFirebaseAuth>(std::move(authConfig)));
  });
  core_->addAppInitializer([this](const FirebaseApp& app) -> QCoro::Task<> {
    firestore_->attach(app);
    // The inner lambda has no captures, so its coroutine relies on nothing in the temporary
    // closure, which is gone after this statement.
    return []() -> QCoro::Task<> { co_return; }();
  });
}

FirebasePlugins& FirebasePlugins::process() {
  static FirebasePlugins* plugins = new FirebasePlugins(hostConfig());
  return *plugins;
}

}  // namespace vt::firebase
