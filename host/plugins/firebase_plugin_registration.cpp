/*
 * Publishes four objects of the process-wide FirebasePlugins to the engine, each under the channel
 * name its interface type carries. Naming the template argument selects the typed addChannel
 * overload, which reads T::kChannel and stores the object as a shared_ptr<void>.
 */
#include "host/plugins/firebase_plugin_registration.h"

#include "platform/firebase/plugins/firebase_plugins.h"

#include <memory>

void CloudFirestorePluginCApiRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar) {
  using vt::firebase::CloudFirestoreApi;
  // The registrar erases the type, so the pointer is converted to the interface first; a cast back
  // must name that same interface.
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
