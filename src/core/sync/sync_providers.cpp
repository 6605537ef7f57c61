/*
 * Wires the cloud mirror into the provider container. One chain runs from the sync service through
 * an engine wrapper to the controller. The sign-out action and the diagnostics sources instead
 * keep a pointer to the container and look providers up when they are called, so they must not
 * outlive it.
 */
#include "core/sync/sync_providers.h"

#include "core/services/shared_prefs_provider.h"
#include "core/sync/migration_gate_ready_provider.h"
#include "data/repositories/local_store_providers.h"
#include "data/services/async_gate.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/sync_service.h"
#include "data/services/sync_service_provider.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "platform/state/provider_container.h"

#include <QTimer>

namespace vt {

const Provider<std::shared_ptr<SyncEngine>> syncControllerEngineProvider(
    QStringLiteral("syncControllerEngineProvider"),
    [](Ref& ref) { return makeSyncEngine(ref.watch(syncServiceProvider)); });

const StateNotifierProvider<SyncNotifier> syncProvider(
    QStringLiteral("syncProvider"), [](Ref& ref) {
      auto notifier = std::make_shared<SyncNotifier>(ref, ref.read(syncControllerEngineProvider),
                                                     ref.read(firebaseAuthProvider));
      // Registration follows make_shared because shared_from_this yields a pointer only once a
      // shared_ptr owns the notifier.
      notifier->attach();
      return notifier;
    });

namespace {

// Stops the engine and waits for its writes, at most `limit`.
QCoro::Task<> stopAndDrain(std::shared_ptr<SyncService> engine, std::chrono::milliseconds limit) {
  // Stopping comes before the wait, so the writes that stopping hands over are waited for as well.
  engine->stopRealtimeSync();
  AsyncGate done;
  // The lambda captures nothing: its arguments are copied into the coroutine frame, so a drain
  // still running after the limit keeps its engine and gate although this function has returned.
  auto drain = [](std::shared_ptr<SyncService> e, AsyncGate gate) -> QCoro::Task<> {
    try {
      co_await e->waitForWrites();
    } catch (...) {
    }
    // Reached after a failed wait too, so an error ends the wait at once instead of using up the
    // limit.
    gate.open();
  };
  spawn(drain(engine, done));
  // With the 5000 ms limit, writes that end after 200 ms release the caller then; writes that hang
  // release it at 5000 ms and are not cancelled.
  QTimer::singleShot(limit, [done]() mutable { done.open(); });
  co_await done.opened();
}

}  // namespace

const Provider<StopCloudMirror> stopCloudMirrorProvider(
    QStringLiteral("stopCloudMirrorProvider"), [](Ref& ref) -> StopCloudMirror {
      ProviderContainer* container = &ref.container();
      return [container]() -> QCoro::Task<> {
        try {
          // The lookup sits inside the try, so a service that cannot be built is logged and
          // sign-out goes on.
          co_await stopAndDrain(container->read(syncServiceProvider), kStopCloudMirrorLimit);
        } catch (...) {
          log::debug(QStringLiteral("SyncProvider: stopping the cloud mirror failed: ") +
                     describeError(std::current_exception()));
        }
      };
    });

SyncDiagnosticsSources appSyncDiagnosticsSources(ProviderContainer& container) {
  SyncDiagnosticsSources sources;
  sources.auth = container.read(firebaseAuthProvider);
  sources.firestore = container.read(firestoreProvider);
  // A throwing database read skips the preferences as well. The two client reads above are outside
  // the try, so their exceptions reach the caller.
  try {
    sources.database = container.read(appDatabaseProvider);
    sources.prefs = container.read(sharedPrefsProvider);
  } catch (...) {
    // Without a database or preferences (a backend that never started) they read as absent.
  }
  ProviderContainer* c = &container;
  sources.migrationGateReady = [c]() { return c->read(migrationGateReadyProvider); };
  sources.syncState = [c]() {
    const SyncState state = c->read(syncProvider);
    return SyncStateSnapshot{syncStatusName(state.status), state.progress, state.total,
                             state.errorMessage};
  };
  // A first sync's counts come from the engine's start read, which the import goes on with.
  sources.startReadCounts = [c](QString uid) -> QCoro::Task<std::optional<PlannerDataCounts>> {
    std::shared_ptr<SyncService> service;
    try {
      service = c->read(syncServiceProvider);
    } catch (...) {
      // No engine (a backend that never started): the counts are the service's aggregations.
    }
    if (!service) co_return std::nullopt;
    auto read = service->countStartRead(std::move(uid));
    co_return co_await std::move(read);
  };
  sources.realtimeActiveUid = [c]() -> std::optional<QString> {
    try {
      return c->read(syncControllerEngineProvider)->activeUid();
    } catch (...) {
      // A failed engine lookup reads the same as an engine without an active user.
      return std::nullopt;
    }
  };
  return sources;
}

}  // namespace vt
