/*
 * Builds the sync engine from the database, the cloud clients and the preferences, and hands out
 * that same object under its interface type.
 */
#include "data/services/sync_service_provider.h"

#include "core/services/shared_prefs_provider.h"
#include "data/repositories/local_store_providers.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/sync_service.h"

namespace vt {

const Provider<std::shared_ptr<SyncService>> syncServiceProvider(
    QStringLiteral("syncServiceProvider"), [](Ref& ref) -> std::shared_ptr<SyncService> {
      auto engine = std::make_shared<SyncService>(
          ref.read(appDatabaseProvider), ref.read(firestoreProvider),
          ref.read(firebaseAuthProvider), ref.read(sharedPrefsProvider));
      // The dispose callback holds the engine weakly so that it does not prolong its life; once
      // the last owner has let go, lock() gives null and nothing is stopped.
      std::weak_ptr<SyncService> weak = engine;
      ref.onDispose([weak]() {
        if (auto alive = weak.lock()) alive->stopRealtimeSync();
      });
      return engine;
    });

const Provider<std::shared_ptr<SyncServiceInterface>> syncServiceInterfaceProvider(
    QStringLiteral("syncServiceInterfaceProvider"),
    [](Ref& ref) -> std::shared_ptr<SyncServiceInterface> {
      return ref.watch(syncServiceProvider);
    });

}  // namespace vt
