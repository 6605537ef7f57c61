/*
 * Builds a provider container over fakes and stores in a temporary folder, then reads the planner
 * repository once so that it follows the sign-in state. Tests steer the fakes through the public
 * members, change the account with signIn and signOut, and fetch the chain again through
 * repository(), because a sign-in change replaces it. The account flags go to the preferences the
 * container was given, and the row readers query the database it was given, so both sides see the
 * same data. Set flags before the sign-in whose chain should depend on them.
 */
#include "tests/composition/composition_fixture.h"

#include "core/external_sync/google_calendar_providers.h"
#include "core/external_sync/google_calendar_reconnect_store.h"
#include "core/services/shared_prefs_provider.h"
#include "core/utils/scheduler_provider.h"
#include "core/widget_bridge/widget_bridge_providers.h"
#include "data/repositories/google_calendar_syncing_planner_repository.h"
#include "data/repositories/local_first.h"
#include "data/repositories/planner_repository.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/repositories/synced_planner_repository.h"
#include "data/repositories/widget_bridging_planner_repository.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/sync_service_provider.h"
#include "features/demo/data/demo_persona_table.h"
#include "features/demo/data/read_only_planner_repository.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTest>

namespace vt::test {

// The install is a static call and not tied to a Composition, so DemoModeTest can use it alone.
void installDemoPersonas() {
  Json config = Json::object();
  config["personas"]["developer"]["email"] = kDemoEmail.toStdString();
  config["personas"]["developer"]["uid"] = kDemoUid.toStdString();
  DemoPersonaTable::install(DemoPersonaTable::fromConfig(config));
}

Composition::Composition(Options options) {
  if (options.fixedClock) clock.emplace(DateTime::local(2026, 3, 9, 10));
  // The scheduler gets a raw pointer into the optional, so the clock has to be in place first.
  // Without a fixed clock it gets null.
  timers = std::make_shared<ManualScheduler>(clock ? &*clock : nullptr);
  if (options.fakeCloud) cloud = std::make_unique<FakeFirestore>();
  installDemoPersonas();
  prefs = wait(SharedPreferences::open(dir.filePath("prefs.json")));
  db = std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
  // Copied so that the factory below can hold the fake by value and hand out the same object on
  // each call.
  std::shared_ptr<FakeCalendarAdapter> adapter = calendar;
  std::vector<Override> overrides;
  overrides.push_back(sharedPrefsProvider.overrideWithValue(prefs));
  overrides.push_back(appDatabaseProvider.overrideWithValue(db));
  overrides.push_back(
      firebaseAuthProvider.overrideWithValue(std::shared_ptr<firebase::FirebaseAuth>(auth)));
  if (cloud) overrides.push_back(firestoreProvider.overrideWithValue(cloud->client()));
  overrides.push_back(
      syncServiceInterfaceProvider.overrideWithValue(std::shared_ptr<SyncServiceInterface>(sync)));
  if (options.calendarAdapter) {
    // options dies with the constructor, so the function is copied into the closure. `this` stays
    // valid because the destructor ends the container before the members go.
    overrides.push_back(googleCalendarAdapterFactoryProvider.overrideWithValue(
        [this, make = options.calendarAdapter]() { return make(*this); }));
  } else {
    overrides.push_back(googleCalendarAdapterFactoryProvider.overrideWithValue(
        [adapter]() -> std::shared_ptr<GoogleCalendarAdapterInterface> { return adapter; }));
  }
  overrides.push_back(
      homeWidgetBridgeProvider.overrideWithValue(std::shared_ptr<HomeWidgetBridge>(tile)));
  overrides.push_back(googleCalendarSyncWorkerProvider.overrideWithValue(
      std::shared_ptr<GoogleCalendarSyncWorkerInterface>(worker)));
  overrides.push_back(schedulerProvider.overrideWithValue(std::shared_ptr<Scheduler>(timers)));
  // Extra overrides come after the fixture's own. Moving them out is fine, as options is the
  // constructor's own copy.
  for (Override& extra : options.overrides) overrides.push_back(std::move(extra));
  container = std::make_unique<ProviderContainer>(std::move(overrides));
  // Starts following the sign-in state.
  (void)repository();
  waitForAuthEvent();
}

Composition::~Composition() {
  // Member destruction would also drop the container first, but with no turn of the event loop in
  // between. Resetting it here lets that turn run while the database, preferences and fakes are
  // still alive.
  container.reset();
  // Let streams and connections end before the clients go.
  QCoreApplication::processEvents();
}

// Reads the provider on each call. A pointer kept from before a sign-in change or an invalidate is
// still usable but is no longer the current chain.
std::shared_ptr<PlannerRepositoryInterface> Composition::repository() {
  return container->read(plannerRepositoryProvider);
}

void Composition::waitForAuthEvent() {
  // The sign-in stream delivers on a later turn of the event loop.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void Composition::signIn(const QString& uid, const QString& email) {
  auth->signIn(uid, email);
  waitForAuthEvent();
}

void Composition::signOut() {
  auth->signOutNow();
  waitForAuthEvent();
}

// Writes the preference and nothing else. A chain that is already built stays as it is until the
// next sign-in change or an invalidate.
void Composition::setLocalFirst(const QString& uid) { wait(setUserLocalFirst(*prefs, uid)); }

void Composition::setCalendarConnected(const QString& uid) {
  wait(prefs->setBool(googleCalendarConnectedKeyForUid(uid), true));
}

std::vector<LocalTimeBlock> Composition::blockRows() {
  return wait(db->select(db->localTimeBlocks()));
}

std::vector<LocalExternalSyncQueueData> Composition::queueRows() {
  return wait(db->select(db->localExternalSyncQueue()));
}

// The queue table is the fallback, so its name is not compared: "local_external_sync_queue"
// reaches the last line.
std::int64_t Composition::rowCount(const char* table) {
  const QString name = QString::fromLatin1(table);
  if (name == QLatin1String("local_time_blocks")) return wait(db->count(db->localTimeBlocks()));
  if (name == QLatin1String("local_cycles")) return wait(db->count(db->localCycles()));
  if (name == QLatin1String("local_weekly_templates"))
    return wait(db->count(db->localWeeklyTemplates()));
  if (name == QLatin1String("local_sleep")) return wait(db->count(db->localSleep()));
  if (name == QLatin1String("local_reviews")) return wait(db->count(db->localReviews()));
  return wait(db->count(db->localExternalSyncQueue()));
}

// Walks inwards by raw pointer. A decorator adds its name and passes on its inner store; a store
// at the end of the chain, or an unknown class shown as "?", stops the walk. A null repository
// gives an empty string.
QString Composition::describe(const std::shared_ptr<PlannerRepositoryInterface>& repo) {
  QStringList parts;
  const PlannerRepositoryInterface* r = repo.get();
  while (r) {
    if (auto* w = dynamic_cast<const WidgetBridgingPlannerRepository*>(r)) {
      parts << QStringLiteral("WidgetBridging");
      r = w->inner().get();
    } else if (auto* c = dynamic_cast<const GoogleCalendarSyncingPlannerRepository*>(r)) {
      parts << QStringLiteral("GoogleCalendarSyncing");
      r = c->inner().get();
    } else if (auto* s = dynamic_cast<const SyncedPlannerRepository*>(r)) {
      parts << QStringLiteral("Synced");
      r = s->inner().get();
    } else if (auto* ro = dynamic_cast<const ReadOnlyPlannerRepository*>(r)) {
      parts << QStringLiteral("ReadOnly");
      r = ro->inner().get();
    } else if (dynamic_cast<const LocalPlannerRepository*>(r)) {
      parts << QStringLiteral("Local");
      break;
    } else if (dynamic_cast<const PlannerRepository*>(r)) {
      parts << QStringLiteral("Cloud");
      break;
    } else {
      parts << QStringLiteral("?");
      break;
    }
  }
  return parts.join(QStringLiteral(" > "));
}

}  // namespace vt::test
