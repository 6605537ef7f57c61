#include "core/external_sync/google_calendar_providers.h"

#include "core/services/shared_prefs_provider.h"
#include "data/repositories/local_first.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/firebase_bootstrap.h"
#include "features/demo/data/demo_personas.h"

namespace vt {

namespace {

class IdleGoogleCalendarSyncWorker final : public GoogleCalendarSyncWorkerInterface {
 public:
  QCoro::Task<> flushQueue() override { co_return; }
};

std::optional<QString> currentUid(Ref& ref) {
  const auto user = ref.read(firebaseAuthProvider)->currentUser();
  if (!user) return std::nullopt;
  return user->uid;
}

}  // namespace

const Provider<std::shared_ptr<ExternalSyncQueueStore>> externalSyncQueueStoreProvider(
    QStringLiteral("externalSyncQueueStoreProvider"), [](Ref& ref) {
      return std::make_shared<ExternalSyncQueueStore>(ref.watch(appDatabaseProvider));
    });

const Provider<std::shared_ptr<GoogleCalendarReconnectStore>> googleCalendarReconnectStoreProvider(
    QStringLiteral("googleCalendarReconnectStoreProvider"), [](Ref& ref) {
      return std::make_shared<GoogleCalendarReconnectStore>(ref.watch(sharedPrefsProvider));
    });

const Provider<GoogleCalendarAdapterFactory> googleCalendarAdapterFactoryProvider(
    QStringLiteral("googleCalendarAdapterFactoryProvider"),
    [](Ref&) -> GoogleCalendarAdapterFactory { return &makeUnavailableGoogleCalendarAdapter; });

const Provider<std::shared_ptr<GoogleCalendarSyncWorkerInterface>> googleCalendarSyncWorkerProvider(
    QStringLiteral("googleCalendarSyncWorkerProvider"),
    [](Ref&) -> std::shared_ptr<GoogleCalendarSyncWorkerInterface> {
      return std::make_shared<IdleGoogleCalendarSyncWorker>();
    });

const StateProvider<bool> googleCalendarConnectedProvider(
    QStringLiteral("googleCalendarConnectedProvider"), [](Ref& ref) {
      const std::optional<QString> uid = currentUid(ref);
      if (!uid) return false;
      return ref.read(sharedPrefsProvider)
          ->getBool(googleCalendarConnectedKeyForUid(*uid))
          .value_or(false);
    });

const StateProvider<bool> googleCalendarNeedsReconnectProvider(
    QStringLiteral("googleCalendarNeedsReconnectProvider"), [](Ref& ref) {
      auto store = ref.watch(googleCalendarReconnectStoreProvider);
      const std::optional<QString> uid = currentUid(ref);
      return uid ? store->needsReconnect(*uid) : false;
    });

const Provider<GoogleCalendarQueueFlush> googleCalendarQueueFlushProvider(
    QStringLiteral("googleCalendarQueueFlushProvider"), [](Ref& ref) -> GoogleCalendarQueueFlush {
      ProviderContainer* container = &ref.container();
      return [container]() -> QCoro::Task<> {
        if (!FirebaseBootstrap::initialized()) co_return;
        const auto user = container->read(firebaseAuthProvider)->currentUser();
        if (!user) co_return;
        if (isDemoAccount(user->email, user->uid)) co_return;
        auto prefs = container->read(sharedPrefsProvider);
        if (!isUserLocalFirst(*prefs, user->uid)) co_return;
        if (!container->read(googleCalendarConnectedProvider)) co_return;
        auto worker = container->read(googleCalendarSyncWorkerProvider);
        auto flush = worker->flushQueue();
        co_await std::move(flush);
        const bool needsReconnect =
            container->read(googleCalendarReconnectStoreProvider)->needsReconnect(user->uid);
        container->notifier(googleCalendarNeedsReconnectProvider)->set(needsReconnect);
      };
    });

}  // namespace vt
