/*
 * Wires the calendar export into the provider container: preferences and database feed the two
 * stores, these and an adapter feed the queue worker, and the flush action at the end runs that
 * worker. Providers that watch authStateProvider are rebuilt on a sign-in event, so what they hold
 * belongs to the current user. The flush action passes its gates first, waits for the worker, then
 * copies the stored reconnect flag into the state provider, because the worker writes only to the
 * store.
 */
#include "core/external_sync/google_calendar_providers.h"

#include "core/external_sync/external_sync_payload_mapper.h"
#include "core/external_sync/google_calendar_adapter.h"
#include "core/external_sync/google_calendar_sync_worker.h"
#include "core/external_sync/google_sign_in.h"
#include "core/services/shared_prefs_provider.h"
#include "core/utils/scheduler_provider.h"
#include "data/repositories/local_first.h"
#include "data/repositories/local_store_providers.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/firebase_bootstrap.h"
#include "features/demo/data/demo_personas.h"

namespace vt {

namespace {

std::optional<QString> currentUid(Ref& ref) {
  const auto user = ref.read(firebaseAuthProvider)->currentUser();
  if (!user) return std::nullopt;
  return user->uid;
}

// Asks the auth client anew at each call, so a long-lived holder sees sign-outs and account
// changes; it captures the client itself, not the Ref.
std::function<std::optional<QString>()> uidFunction(std::shared_ptr<firebase::FirebaseAuth> auth) {
  return [auth]() -> std::optional<QString> {
    const auto user = auth->currentUser();
    if (!user) return std::nullopt;
    return user->uid;
  };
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

const Provider<GoogleCalendarApiSettings> googleCalendarApiSettingsProvider(
    QStringLiteral("googleCalendarApiSettingsProvider"),
    [](Ref&) { return GoogleCalendarApiSettings{}; });

const Provider<GoogleCalendarAdapterFactory> googleCalendarAdapterFactoryProvider(
    QStringLiteral("googleCalendarAdapterFactoryProvider"),
    [](Ref& ref) -> GoogleCalendarAdapterFactory {
      auto auth = ref.read(firebaseAuthProvider);
      auto prefs = ref.read(sharedPrefsProvider);
      const GoogleCalendarApiSettings settings = ref.read(googleCalendarApiSettingsProvider);
      return [auth, prefs, settings]() -> std::shared_ptr<GoogleCalendarAdapterInterface> {
        GoogleCalendarAdapter::Owner owner;
        owner.prefs = prefs;
        owner.currentUid = uidFunction(auth);
        // Fixed now, while currentUid keeps following the session: made under user A and used
        // after B signs in, the adapter has ownerUid A and currentUid() B.
        owner.ownerUid = owner.currentUid();
        return std::make_shared<GoogleCalendarAdapter>(sharedGoogleSignIn(),
                                                       ExternalSyncPayloadMapper::instance(),
                                                       settings, std::move(owner));
      };
    });

const Provider<std::shared_ptr<GoogleCalendarAdapterInterface>> googleCalendarAdapterProvider(
    QStringLiteral("googleCalendarAdapterProvider"), [](Ref& ref) {
      (void)ref.watch(authStateProvider);
      // Calls the factory on each rebuild, so a sign-in event gives a new adapter whose ownerUid
      // is the user of that moment.
      return ref.read(googleCalendarAdapterFactoryProvider)();
    });

const Provider<std::shared_ptr<GoogleCalendarSyncWorkerInterface>> googleCalendarSyncWorkerProvider(
    QStringLiteral("googleCalendarSyncWorkerProvider"),
    [](Ref& ref) -> std::shared_ptr<GoogleCalendarSyncWorkerInterface> {
      (void)ref.watch(authStateProvider);
      GoogleCalendarSyncWorker::Parts parts;
      parts.database = ref.watch(appDatabaseProvider);
      parts.queue = ref.watch(externalSyncQueueStoreProvider);
      parts.reconnect = ref.watch(googleCalendarReconnectStoreProvider);
      // From here on read replaces watch: a new repository, adapter or scheduler does not rebuild
      // the worker by itself, while a sign-in event or a changed database or store above does.
      parts.repository = ref.read(localPlannerRepositoryProvider);
      parts.adapter = ref.read(googleCalendarAdapterProvider);
      parts.currentUid = uidFunction(ref.read(firebaseAuthProvider));
      parts.delay = GoogleCalendarSyncWorker::schedulerDelay(ref.read(schedulerProvider));
      return std::make_shared<GoogleCalendarSyncWorker>(std::move(parts));
    });

const StateProvider<bool> googleCalendarConnectedProvider(
    QStringLiteral("googleCalendarConnectedProvider"), [](Ref& ref) {
      (void)ref.watch(authStateProvider);
      const std::optional<QString> uid = currentUid(ref);
      if (!uid) return false;
      return ref.read(sharedPrefsProvider)
          ->getBool(googleCalendarConnectedKeyForUid(*uid))
          .value_or(false);
    });

const StateProvider<bool> googleCalendarNeedsReconnectProvider(
    QStringLiteral("googleCalendarNeedsReconnectProvider"), [](Ref& ref) {
      (void)ref.watch(authStateProvider);
      auto store = ref.watch(googleCalendarReconnectStoreProvider);
      const std::optional<QString> uid = currentUid(ref);
      return uid ? store->needsReconnect(*uid) : false;
    });

const Provider<GoogleCalendarQueueFlush> googleCalendarQueueFlushProvider(
    QStringLiteral("googleCalendarQueueFlushProvider"), [](Ref& ref) -> GoogleCalendarQueueFlush {
      // The action outlives this build call, so it keeps the container's address and reads each
      // provider at run time.
      ProviderContainer* container = &ref.container();
      return [container]() -> QCoro::Task<> {
        // This gate comes first, so the auth client is not read before the cloud client has
        // started.
        if (!FirebaseBootstrap::initialized()) co_return;
        const auto user = container->read(firebaseAuthProvider)->currentUser();
        if (!user) co_return;
        if (isDemoAccount(user->email, user->uid)) co_return;
        auto prefs = container->read(sharedPrefsProvider);
        if (!isUserLocalFirst(*prefs, user->uid)) co_return;
        if (!container->read(googleCalendarConnectedProvider)) co_return;
        // The local shared pointer keeps this worker alive through the wait, even if a sign-in
        // event rebuilds its provider meanwhile.
        auto worker = container->read(googleCalendarSyncWorkerProvider);
        auto flush = worker->flushQueue();
        co_await std::move(flush);
        // Read only after the flush, since a 401 or 403 during it sets the stored flag, and the
        // state provider does not follow the store by itself.
        const bool needsReconnect =
            container->read(googleCalendarReconnectStoreProvider)->needsReconnect(user->uid);
        container->notifier(googleCalendarNeedsReconnectProvider)->set(needsReconnect);
      };
    });

}  // namespace vt
