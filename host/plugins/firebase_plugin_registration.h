#pragma once

#include "engine/plugin_registrar.h"

// The registration functions of the Firebase plug-ins. Each registers its channel object of the
// process-wide vt::firebase::FirebasePlugins with `registrar` (UI thread):
//   CloudFirestorePluginCApi   vantrel.cloud_firestore   (CloudFirestoreApi)
//   FirebaseAuthPluginCApi     vantrel.firebase_auth     (FirebaseAuth)
//   FirebaseCorePluginCApi     vantrel.firebase_core     (FirebaseCore)
//   FirebaseStoragePluginCApi  vantrel.firebase_storage  (FirebaseStorageApi)
void CloudFirestorePluginCApiRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar);
void FirebaseAuthPluginCApiRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar);
void FirebaseCorePluginCApiRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar);
void FirebaseStoragePluginCApiRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar);
