#include "app/app_entry.h"

#include "app/app_wiring.h"
#include "app/complete_frame_watch.h"
#include "app/vantrel_app.h"
#include "core/services/url_launcher.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_style.h"
#include "core/theme/app_theme.h"
#include "core/theme/system_brightness.h"
#include "data/local/app_database.h"
#include "data/repositories/start_at_ms_migration.h"
#include "data/services/firebase_bootstrap.h"
#include "engine/api/channels/appearance_api.h"
#include "engine/api/engine_context.h"
#include "engine/api/plugin_channels.h"
#include "platform/async/error_handlers.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/core/firebase_core.h"
#include "platform/firebase/core/firebase_exception.h"
#include "platform/firebase/plugins/cloud_firestore_api.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vt::app {
namespace {

QPointer<VantrelApp>& rootSlot() {
  static QPointer<VantrelApp> root;
  return root;
}

ProviderContainer*& containerSlot() {
  static ProviderContainer* container = nullptr;
  return container;
}

void bootstrapLog(const QString& text) { log::debug(QStringLiteral("App bootstrap: ") + text); }

}  // namespace

VantrelApp* currentRoot() { return rootSlot().data(); }

ProviderContainer* currentContainer() { return containerSlot(); }

QCoro::Task<> runStartAtMsMigrationOnce(const engine::PluginChannels& plugins,
                                        std::shared_ptr<SharedPreferences> prefs) {
  // The default app's authentication client: there is none when the cloud client did not start.
  auto core = plugins.find<firebase::FirebaseCore>();
  if (!core || !core->hasDefaultApp()) {
    throw firebase::FirebaseException(
        QStringLiteral("core"), "no-app",
        QStringLiteral("No Firebase App '[DEFAULT]' has been created - call "
                       "Firebase.initializeApp()"));
  }
  std::shared_ptr<firebase::FirebaseAuth> auth =
      plugins.require<firebase::FirebaseAuth>("currentUser");
  std::shared_ptr<firestore::Firestore> firestore =
      plugins.require<firebase::CloudFirestoreApi>("instance")->instance();
  co_await StartAtMsMigration::runOnce(std::move(auth), std::move(firestore), std::move(prefs));
}

void limitHeapRetention() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

QCoro::Task<> runApp(const engine::EngineContext& context, AppEntryOptions options) {
  limitHeapRetention();
  // 1. The toolkit: the app's base style, and its locale. The frame supports English (United
  // States) only: the toolkit's own texts (calendars, pickers, standard buttons) never follow the
  // desktop's language; the app's own texts follow the language setting.
  QApplication::setStyle(new AppStyle);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QPointer<QWidget> rootView(context.rootView);
  const engine::PluginChannels* plugins = context.plugins;
  const QString assetFolder = context.assetFolder;

  // 2-4.
  bootstrapLog(QStringLiteral("begin"));
  installGlobalErrorHandlers();
  // The fonts register on their own thread while the preferences, the cloud client and the
  // database start; step 9 waits for them.
  if (!assetFolder.isEmpty()) AppFonts::setAssetFolder(assetFolder);
  AppFonts::startLoadingBundledFonts();

  try {
    // 5.
    std::shared_ptr<SharedPreferences> prefs =
        co_await SharedPreferences::open(options.preferencesPath);
    bootstrapLog(QStringLiteral("SharedPreferences ready"));

    // 6.
    if (plugins) FirebaseBootstrap::setBackend(FirebaseBootstrap::pluginBackend(*plugins));
    co_await FirebaseBootstrap::ensureInitialized();
    bootstrapLog(QStringLiteral("Firebase ready=") + (FirebaseBootstrap::initialized()
                                                          ? QStringLiteral("true")
                                                          : QStringLiteral("false")));

    // 7.
    auto database = std::make_shared<AppDatabase>(
        options.databasePath.isEmpty() ? AppDatabase::openConnection()
                                       : AppDatabase::openConnectionAt(options.databasePath));
    bootstrapLog(QStringLiteral("AppDatabase ready"));

    // 8.
    if (plugins) spawn(runStartAtMsMigrationOnce(*plugins, prefs));

    // 9. Only the fonts in the app's own assets; nothing is fetched at run time.
    AppFonts::loadBundledFonts();
    AppTheme::useFamiliesAsApplicationFont();

    // 10.
    if (!rootView) co_return;
    auto* container = new ProviderContainer(startUpOverrides(prefs, database, plugins));
    // The "system" theme follows the desktop's preference from the first frame on.
    std::shared_ptr<engine::AppearanceApi> appearance =
        plugins ? plugins->find<engine::AppearanceApi>() : nullptr;
    if (appearance) followSystemBrightness(*container, *appearance);
    // The container outlives the root: the root view's children go before its destroyed(). The
    // mirror's writes still on their way are waited for before the container goes.
    QObject::connect(rootView, &QObject::destroyed, [container, appearance] {
      if (appearance) stopFollowingSystemBrightness(*appearance);
      if (containerSlot() == container) containerSlot() = nullptr;
      flushCloudMirrorBeforeExit(*container);
      delete container;
    });
    containerSlot() = container;
    auto* root = new VantrelApp(*container, rootHooksFromProviders(*container), rootView);
    QObject::connect(root, &VantrelApp::firstFrame, root,
                     [container] { startSyncController(*container); });
    if (!rootView->layout()) {
      auto* layout = new QVBoxLayout(rootView);
      layout->setContentsMargins(0, 0, 0, 0);
    }
    rootView->layout()->addWidget(root);
    rootView->setWindowTitle(QString::fromLatin1(VantrelApp::kTitle));
    rootSlot() = root;
    root->show();
    CompleteFrameWatch::exitFromEnvironment(rootView->window());
  } catch (...) {
    bootstrapLog(QStringLiteral("failed: ") + describeError(std::current_exception()));
  }
}

}  // namespace vt::app
