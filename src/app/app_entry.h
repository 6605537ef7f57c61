#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace vt {

class ProviderContainer;
class SharedPreferences;
struct Override;

namespace engine {
struct EngineContext;
class PluginChannels;
}  // namespace engine

namespace app {

class VantrelApp;

// What the start-up may be given instead of its defaults (tests).
struct AppEntryOptions {
  // The preference file (SharedPreferences::defaultPath() when empty).
  QString preferencesPath;
  // The database file (the user's documents folder when empty).
  QString databasePath;
};

// Limits what the C library's heap keeps resident, for the rest of the process: two arenas (by
// default every thread that allocates, the cloud client's, the database workers', the pool's,
// the report's drawing threads, gets an arena of its own, up to eight per core, and what a
// thread freed stays resident in its arena), and blocks of 128 KB and more (pictures, glyph
// caches, document bytes) mapped on their own and unmapped when freed (by default the limit
// rises with every such block freed, up to 32 MB, and later ones are carved from the arenas,
// where they leave holes among the blocks that live on). Takes effect for the threads and blocks
// that allocate after it; runApp calls it first. Nothing outside glibc.
void limitHeapRetention();

// The app's start-up, in its fixed order: the heap's limits (limitHeapRetention); the toolkit's
// style and locale (English, United States, whatever the desktop's language); log "App
// bootstrap: begin"; install the two global error handlers; open the preference store ("App
// bootstrap: SharedPreferences ready"); start the cloud client ("App bootstrap: Firebase ready="
// + true/false); create the local database on a lazy connection ("App bootstrap: AppDatabase
// ready"); start the one-time millisecond-field repair without waiting; register the fonts that
// ship with the app (nothing is downloaded); then build the state container (the preference
// store, the database and the plug-ins' services as overrides) and the app root VantrelApp
// inside `context.rootView`. After the root's first frame the sync controller is created
// (startSyncController); when the root view goes, the mirror's writes are flushed
// (flushCloudMirrorBeforeExit) before the container. With VT_EXIT_AFTER_FIRST_FRAME set, the
// process ends after the first frame holding the widgets it names
// (CompleteFrameWatch::exitFromEnvironment; the start-up benchmark).
//
// Completes once the root has been built; a failure before that is logged and leaves the view
// empty. The container lives as long as the root view. UI thread only.
[[nodiscard]] QCoro::Task<> runApp(const engine::EngineContext& context,
                                   AppEntryOptions options = {});

// The repair's start: asks the default cloud app's authentication client for the current user
// (which fails with FirebaseException "no-app" when the cloud client did not start; that failure
// is not caught here), then runs StartAtMsMigration::runOnce. Started with vt::spawn.
[[nodiscard]] QCoro::Task<> runStartAtMsMigrationOnce(const engine::PluginChannels& plugins,
                                                      std::shared_ptr<SharedPreferences> prefs);

// The root built by the last runApp (null before).
[[nodiscard]] VantrelApp* currentRoot();

// The state container of the last runApp's root (null before and once the root view is gone).
[[nodiscard]] ProviderContainer* currentContainer();

}  // namespace app
}  // namespace vt
