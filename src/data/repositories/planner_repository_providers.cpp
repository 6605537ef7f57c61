/*
 * Picks the planner store for the account signed in when the provider is built and wraps it in
 * decorators, so a call travels from the outermost decorator inward to the store.
 * composeRepository makes the choice and decorate adds the outer layers. The widget refresh is a
 * separate action that takes the finished repository from the provider when it runs. Both ask the
 * auth client for its current user and turn a demo account aside before a decorated store is used.
 */
#include "data/repositories/planner_repository_providers.h"

#include "core/external_sync/external_sync_queue_store.h"
#include "core/external_sync/google_calendar_providers.h"
#include "core/external_sync/google_calendar_reconnect_store.h"
#include "core/services/shared_prefs_provider.h"
#include "core/utils/clock.h"
#include "core/utils/scheduler_provider.h"
#include "core/widget_bridge/widget_bridge_providers.h"
#include "data/repositories/google_calendar_syncing_planner_repository.h"
#include "data/repositories/local_first.h"
#include "data/repositories/planner_repository.h"
#include "data/repositories/synced_planner_repository.h"
#include "data/repositories/widget_bridging_planner_repository.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/firebase_bootstrap.h"
#include "data/services/sync_service_provider.h"
#include "features/demo/data/demo_mode_provider.h"
#include "features/demo/data/demo_personas.h"
#include "features/demo/data/read_only_planner_repository.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

namespace vt {

namespace {

using Repository = std::shared_ptr<PlannerRepositoryInterface>;

// Nobody signed in counts as not demo, so a caller that treats that case differently has to test
// for it as well, as refreshWidget does.
bool isDemoUser(const std::optional<firebase::AuthUser>& user) {
  return user && isDemoAccount(user->email, user->uid);
}

Repository cloudStore(Ref& ref) {
  return std::make_shared<PlannerRepository>(ref.read(firebaseAuthProvider),
                                             ref.read(firestoreProvider));
}

// The calendar decorator's view of the account, asked at each use.
GoogleCalendarSyncingPlannerRepository::Account calendarAccount(
    std::shared_ptr<firebase::FirebaseAuth> auth, std::shared_ptr<SharedPreferences> prefs) {
  GoogleCalendarSyncingPlannerRepository::Account account;
  // The callbacks own the auth client and the preferences and look the user up at each call, so an
  // account switch after the decorator was built is noticed. The flag's key contains the user id:
  // one account's connection says nothing about another's, and an absent flag means not connected.
  account.isConnected = [auth, prefs]() {
    const auto user = auth->currentUser();
    if (!user) return false;
    return prefs->getBool(googleCalendarConnectedKeyForUid(user->uid)).value_or(false);
  };
  account.isDemo = [auth]() { return isDemoUser(auth->currentUser()); };
  account.currentUid = [auth]() -> std::optional<QString> {
    const auto user = auth->currentUser();
    if (!user) return std::nullopt;
    return user->uid;
  };
  return account;
}

// Loads the local store's search copy in the background a little after start-up, so that the
// first search of the session finds it loaded.
void preloadSearchSoon(const std::shared_ptr<LocalPlannerRepository>& store) {
  constexpr std::chrono::milliseconds kAfterStart{2000};
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  // The pending timer holds the store only weakly. If the store is gone after the two seconds, the
  // lock fails and nothing is loaded.
  std::weak_ptr<LocalPlannerRepository> weak = store;
  QTimer::singleShot(kAfterStart, app, [weak] {
    if (auto s = weak.lock()) spawn(s->preloadSearchIndex());
  });
}

// `database` also selects the layers: null leaves out the calendar decorator and adds only the
// widget one. With a database the calendar decorator goes on first, so the widget decorator wraps
// it and its calls pass through the calendar layer on their way to the store.
Repository decorate(Ref& ref, Repository repository, std::shared_ptr<AppDatabase> database) {
  auto scheduler = ref.read(schedulerProvider);
  if (database) {
    auto prefs = ref.read(sharedPrefsProvider);
    auto adapterFactory = ref.read(googleCalendarAdapterFactoryProvider);
    // The decorator and its queue store share the one database, and the reconnect store and the
    // account callbacks share the one preferences object.
    repository = std::make_shared<GoogleCalendarSyncingPlannerRepository>(
        std::move(repository), database, std::make_shared<ExternalSyncQueueStore>(database),
        adapterFactory(), std::make_shared<GoogleCalendarReconnectStore>(prefs),
        calendarAccount(ref.read(firebaseAuthProvider), prefs), scheduler);
  }
  return std::make_shared<WidgetBridgingPlannerRepository>(
      std::move(repository), ref.read(widgetBridgeServiceProvider), scheduler);
}

Repository composeRepository(Ref& ref) {
  // The watches decide when this function runs again, while plain reads do not. The auth state is
  // watched for its events alone: its value is dropped and the account comes from currentUser()
  // below.
  auto prefs = ref.watch(sharedPrefsProvider);
  (void)ref.watch(authStateProvider);
  // A token that claims "demoReadOnly" makes the account read-only too, whatever the persona
  // table says (rebuilt only when that answer changes, not on every token refresh).
  const bool claimedReadOnly = ref.watch(demoModeProvider.select(
      [](const AsyncValue<DemoModeState>& v) { return v.hasValue() && v.value().isReadOnly; }));
  // Taken once, so that every test below judges the same account. The null test has to come first
  // because the later branches use the user's id.
  const std::optional<firebase::AuthUser> user = ref.read(firebaseAuthProvider)->currentUser();
  if (!user) return cloudStore(ref);
  // Either sign is enough. A demo account whose local-first flag is set still ends here and never
  // reaches the local store.
  if (claimedReadOnly || isDemoUser(user)) {
    return std::make_shared<ReadOnlyPlannerRepository>(cloudStore(ref));
  }
  if (isUserLocalFirst(*prefs, user->uid)) {
    auto database = ref.watch(appDatabaseProvider);
    auto local = ref.read(localPlannerRepositoryProvider);
    preloadSearchSoon(local);
    // `database` is copied here because the next statement moves it away. The user id is fixed for
    // the life of this object, unlike in calendarAccount, which asks again at each use.
    auto synced = std::make_shared<SyncedPlannerRepository>(
        local, database, ref.read(syncServiceInterfaceProvider), user->uid);
    return decorate(ref, std::move(synced), std::move(database));
  }
  return decorate(ref, cloudStore(ref), nullptr);
}

// Every read from the container happens before the first co_await, so the raw pointer is needed
// only until the task first suspends; after that the task works with what it has already taken.
QCoro::Task<> refreshWidget(ProviderContainer* container) {
  if (!FirebaseBootstrap::initialized()) co_return;
  auto widgetBridge = container->read(widgetBridgeServiceProvider);
  const auto user = container->read(firebaseAuthProvider)->currentUser();
  // Clearing, rather than just returning, keeps the blocks of a previously signed-in account from
  // staying on the tile.
  if (!user || isDemoUser(user)) {
    auto clear = widgetBridge->clearSnapshot();
    co_await std::move(clear);
    co_return;
  }
  auto repository = container->read(plannerRepositoryProvider);
  // One reading of the clock serves both the query and the snapshot. A refresh begun at 23:59:59
  // that finishes after midnight still writes that day's blocks under that day.
  const DateTime now = Clock::now();
  TimeBlockList blocks;
  try {
    auto read = repository->getTimeBlocksForDay(now);
    blocks = co_await std::move(read);
  } catch (...) {
    // The local database may fail at start-up (busy, unreadable): the tile keeps its data and
    // the failure is logged here, not left to the uncaught-error handler.
    log::debug(QStringLiteral("widgetBridgeRefresh failed: ") +
               describeError(std::current_exception()));
    // Leaving here matters: `blocks` is still empty, and going on would overwrite the tile with an
    // empty day. A failure while clearing or writing is outside the try and reaches the caller.
    co_return;
  }
  auto write = widgetBridge->writeTodaySnapshot(std::move(blocks), now);
  co_await std::move(write);
}

}  // namespace

const Provider<std::shared_ptr<PlannerRepositoryInterface>> plannerRepositoryProvider(
    QStringLiteral("plannerRepositoryProvider"), &composeRepository);

const Provider<WidgetBridgeRefresh> widgetBridgeRefreshProvider(
    QStringLiteral("widgetBridgeRefreshProvider"), [](Ref& ref) -> WidgetBridgeRefresh {
      // The action captures the container, not a repository, so each run finds the one that is
      // current then.
      ProviderContainer* container = &ref.container();
      return [container]() { return refreshWidget(container); };
    });

}  // namespace vt
