#include "host/app_plugins.h"

#include "host/plugins/firebase_plugin_registration.h"
#include "host/plugins/printing_plugin.h"
#include "host/plugins/sqlite3_library_plugin.h"
#include "host/plugins/url_launcher_plugin.h"

namespace vt::host {

// No plug-in exists on this desktop for Google sign-in, callable cloud functions, background tasks
// or the home-screen tile: the app's calls on those channels find no handler.
const std::array<AppPluginSlot, 7> kAppPlugins = {{
    {"CloudFirestorePluginCApi", &CloudFirestorePluginCApiRegisterWithRegistrar},
    {"FirebaseAuthPluginCApi", &FirebaseAuthPluginCApiRegisterWithRegistrar},
    {"FirebaseCorePluginCApi", &FirebaseCorePluginCApiRegisterWithRegistrar},
    {"FirebaseStoragePluginCApi", &FirebaseStoragePluginCApiRegisterWithRegistrar},
    {"PrintingPlugin", &PrintingPluginRegisterWithRegistrar},
    {"Sqlite3LibraryPlugin", &Sqlite3LibraryPluginRegisterWithRegistrar},
    {"UrlLauncherWindows", &UrlLauncherWindowsRegisterWithRegistrar},
}};

void RegisterAppPlugins(engine::PluginRegistry& registry) {
  for (const AppPluginSlot& plugin : kAppPlugins) {
    if (!plugin.registerWithRegistrar) continue;
    plugin.registerWithRegistrar(registry.registrarForPlugin(plugin.name));
  }
}

}  // namespace vt::host
