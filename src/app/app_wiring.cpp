/*
 * Ties the state container to the services around it. At start-up it builds the overrides that put
 * the opened preference store, the database and the plug-in services in place of the providers'
 * own values. The functions that take a container work later, by reading providers from it: one
 * read creates the sync controller, another flushes the cloud mirror at exit, and others gather
 * the router's redirect inputs or the root's actions. Whether the cloud client has started decides
 * how much is overridden and how much is read.
 */
#include "app/app_wiring.h"

#include "app/app_router.h"
#include "app/vantrel_app.h"
#include "core/external_sync/google_calendar_providers.h"
#include "core/services/pdf_printer.h"
#include "core/services/shared_prefs_provider.h"
#include "core/services/url_launcher.h"
#include "core/sync/migration_gate_ready_provider.h"
#include "core/sync/sync_providers.h"
#include "core/widget_bridge/home_widget_bridge.h"
#include "core/widget_bridge/widget_bridge_providers.h"
#include "data/local/app_database.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/firebase_bootstrap.h"
#include "data/services/sync_service.h"
#include "data/services/sync_service_provider.h"
#include "engine/api/plugin_channels.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/demo/data/demo_personas.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/plugins/cloud_firestore_api.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"

namespace vt::app {
namespace {

// A null QString counts as empty too, so callers get either real text or no value, never an empty
// string.
std::optional<QString> nonEmpty(const QString& text) {
  return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

}  // namespace

// Adds one to five overrides. With `plugins` null only the database is added; with plug-ins but no
// started cloud client, the URL opener and the PDF printer join it, which makes three.
void appendStartUpOverrides(std::vector<Override>& overrides, std::shared_ptr<AppDatabase> database,
                            const engine::PluginChannels* plugins) {
  overrides.push_back(appDatabaseProvider.overrideWithValue(std::move(database)));
  if (!plugins) return;
  overrides.push_back(urlLauncherProvider.overrideWithValue(UrlLauncher::fromPlugins(*plugins)));
  overrides.push_back(pdfPrinterProvider.overrideWithValue(PdfPrinter::fromPlugins(*plugins)));
  // The cloud clients exist only once the cloud client has started; before, the providers'
  // own values stand for a backend that never started.
  if (!FirebaseBootstrap::initialized()) return;
  // Each client is looked up on its own, so one that is not found keeps its provider's own value
  // while the other is still overridden.
  if (auto auth = plugins->find<firebase::FirebaseAuth>()) {
    overrides.push_back(firebaseAuthProvider.overrideWithValue(auth));
  }
  if (auto firestore = plugins->find<firebase::CloudFirestoreApi>()) {
    overrides.push_back(firestoreProvider.overrideWithValue(firestore->instance()));
  }
}

std::vector<Override> startUpOverrides(std::shared_ptr<SharedPreferences> prefs,
                                       std::shared_ptr<AppDatabase> database,
                                       const engine::PluginChannels* plugins) {
  std::vector<Override> overrides;
  overrides.push_back(sharedPrefsProvider.overrideWithValue(std::move(prefs)));
  appendStartUpOverrides(overrides, std::move(database), plugins);
  return overrides;
}

void startSyncController(ProviderContainer& container) {
  try {
    (void)container.read(syncProvider);
  } catch (...) {
    // The failure ends here as a debug line, so the caller carries on without a sync controller.
    log::debug(QStringLiteral("SyncProvider: the sync controller could not start: ") +
               describeError(std::current_exception()));
  }
}

bool flushCloudMirrorBeforeExit(ProviderContainer& container, std::chrono::milliseconds limit) {
  // Reading the provider would create the service just to shut it down. One that was never made
  // has no writes to wait for, which counts as success.
  if (!container.exists(syncServiceProvider)) return true;
  try {
    return container.read(syncServiceProvider)->flushBeforeExit(limit);
  } catch (...) {
    // A flush that throws is reported like one that did not finish, so the exit goes on.
    return false;
  }
}

RedirectInputs readRedirectInputs(ProviderContainer& container) {
  RedirectInputs inputs;
  inputs.backendReady = FirebaseBootstrap::initialized();
  // Without a started cloud client the remaining fields keep their defaults, and neither the
  // sign-in nor the two gates are read.
  if (!inputs.backendReady) return inputs;
  const std::optional<firebase::AuthUser> user =
      container.read(firebaseAuthProvider)->currentUser();
  inputs.signedIn = user.has_value();
  if (user) inputs.demoAccount = isDemoAccount(nonEmpty(user->email), nonEmpty(user->uid));
  inputs.migrationGateReady = container.read(migrationGateReadyProvider);
  inputs.deletionPending = container.read(accountDeletionPendingProvider);
  return inputs;
}

RootHooks rootHooksFromProviders(ProviderContainer& container) {
  // The hooks keep this plain pointer, so the container must outlive every copy of them.
  ProviderContainer* c = &container;
  RootHooks hooks;
  // Each action is read when it runs: the providers may have been rebuilt meanwhile.
  hooks.refreshTile = [c]() { return c->read(widgetBridgeRefreshProvider)(); };
  hooks.flushCalendarQueue = [c]() { return c->read(googleCalendarQueueFlushProvider)(); };
  hooks.initialLaunchLink = [c]() {
    return c->read(homeWidgetBridgeProvider)->initiallyLaunchedFromHomeWidget();
  };
  hooks.tileTaps = [c]() { return c->read(homeWidgetBridgeProvider)->widgetClicked(); };
  return hooks;
}

}  // namespace vt::app
