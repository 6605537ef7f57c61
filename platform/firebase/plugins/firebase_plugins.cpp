#include "platform/firebase/plugins/firebase_plugins.h"

#include "engine/plugin_registrar.h"
#include "platform/firebase/auth/system_token_store.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/firebase/plugins/firebase_plugin_registration.h"

namespace vt::firebase {

FirebasePlugins::Config FirebasePlugins::hostConfig() {
  Config config;
  config.optionsPath = FirebaseCoreClient::defaultOptionsPath();
  config.tokenStore = [](const FirebaseApp& app) -> std::unique_ptr<TokenStore> {
    return SystemTokenStore::forProject(app.options.projectId);
  };
  config.authEmulatorHost = RestFirebaseAuth::emulatorHostFromEnvironment();
  config.firestoreFactory = &firestore::createGrpcFirestore;
  return config;
}

FirebasePlugins::FirebasePlugins(Config config)
    : config_(std::move(config)),
      core_(std::make_shared<FirebaseCoreClient>(config_.optionsPath)),
      auth_(std::make_shared<FirebaseAuthPlugin>()),
      firestore_(std::make_shared<CloudFirestorePlugin>(auth_, config_.firestoreFactory)),
      storage_(std::make_shared<FirebaseStoragePlugin>()) {
  core_->addAppInitializer([this](const FirebaseApp& app) -> QCoro::Task<> {
    RestFirebaseAuth::Config authConfig;
    authConfig.apiKey = app.options.apiKey;
    authConfig.emulatorHost = config_.authEmulatorHost;
    authConfig.tokenStore = std::shared_ptr<TokenStore>(config_.tokenStore(app));
    return auth_->attach(std::make_unique<RestFirebaseAuth>(std::move(authConfig)));
  });
  core_->addAppInitializer([this](const FirebaseApp& app) -> QCoro::Task<> {
    firestore_->attach(app);
    return []() -> QCoro::Task<> { co_return; }();
  });
}

FirebasePlugins& FirebasePlugins::process() {
  static FirebasePlugins* plugins = new FirebasePlugins(hostConfig());
  return *plugins;
}

}  // namespace vt::firebase

void CloudFirestorePluginCApiRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar) {
  using vt::firebase::CloudFirestoreApi;
  registrar->addChannel<CloudFirestoreApi>(
      std::shared_ptr<CloudFirestoreApi>(vt::firebase::FirebasePlugins::process().firestore()));
}

void FirebaseAuthPluginCApiRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar) {
  using vt::firebase::FirebaseAuth;
  registrar->addChannel<FirebaseAuth>(
      std::shared_ptr<FirebaseAuth>(vt::firebase::FirebasePlugins::process().auth()));
}

void FirebaseCorePluginCApiRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar) {
  using vt::firebase::FirebaseCore;
  registrar->addChannel<FirebaseCore>(
      std::shared_ptr<FirebaseCore>(vt::firebase::FirebasePlugins::process().core()));
}

void FirebaseStoragePluginCApiRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar) {
  using vt::firebase::FirebaseStorageApi;
  registrar->addChannel<FirebaseStorageApi>(
      std::shared_ptr<FirebaseStorageApi>(vt::firebase::FirebasePlugins::process().storage()));
}
