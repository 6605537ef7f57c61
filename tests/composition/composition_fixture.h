#pragma once

#include "core/utils/clock.h"
#include "data/local/app_database.h"
#include "data/repositories/planner_repository_interface.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/composition/composition_fakes.h"
#include "tests/firestore/fake/fake_firestore.h"
#include "tests/support/manual_scheduler.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace vt::test {

// The persona whose prepared account the fixture knows.
inline const QString kDemoUid = QStringLiteral("DemoDeveloperUid000000000001");
inline const QString kDemoEmail = QStringLiteral("developer@demo.vantrel.test");

// Installs a persona table in which "developer" has kDemoUid and kDemoEmail.
void installDemoPersonas();

// Everything the composed repository reaches, as fakes the test drives: an empty database and
// preference store in a folder of their own, the fake authentication client (signed out), the
// fake Firestore service, the fake mirror engine, calendar adapter and tile host, and the
// manual scheduler moving a fixed clock (2026-03-09 10:00 local). The container overrides every
// start-up provider with them.
class Composition {
 public:
  struct Options {
    // Installs the fixture's own fixed clock (the scheduler then moves it).
    bool fixedClock = true;
    // Runs the fake Firestore service (else the cloud client is one that never started).
    bool fakeCloud = true;
    // Makes the calendar adapters of the app (else every one is `calendar`, the fake adapter).
    std::function<std::shared_ptr<GoogleCalendarAdapterInterface>(Composition&)> calendarAdapter;
    // More overrides, of providers the fixture leaves alone (the cloud backend, ...).
    std::vector<Override> overrides;
  };

  Composition() : Composition(Options{}) {}
  explicit Composition(Options options);
  ~Composition();

  [[nodiscard]] std::shared_ptr<PlannerRepositoryInterface> repository();
  // The chain's classes from the outside in, e.g. "WidgetBridging > Synced > Local".
  [[nodiscard]] static QString describe(const std::shared_ptr<PlannerRepositoryInterface>& repo);

  // Signs in (or out) and runs the event loop until the repository provider has seen it.
  void signIn(const QString& uid, const QString& email = {});
  void signOut();
  void setLocalFirst(const QString& uid);
  void setCalendarConnected(const QString& uid);

  [[nodiscard]] std::vector<LocalTimeBlock> blockRows();
  [[nodiscard]] std::vector<LocalExternalSyncQueueData> queueRows();
  [[nodiscard]] std::int64_t rowCount(const char* table);

  // 2026-03-09 10:00 local, unless the options say otherwise.
  std::optional<Clock::Override> clock;
  QTemporaryDir dir;
  std::shared_ptr<SharedPreferences> prefs;
  std::shared_ptr<AppDatabase> db;
  std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>();
  std::unique_ptr<FakeFirestore> cloud;
  std::shared_ptr<FakeSyncService> sync = std::make_shared<FakeSyncService>();
  std::shared_ptr<FakeCalendarAdapter> calendar = std::make_shared<FakeCalendarAdapter>();
  std::shared_ptr<FakeHomeWidgetBridge> tile = std::make_shared<FakeHomeWidgetBridge>();
  std::shared_ptr<FakeSyncWorker> worker = std::make_shared<FakeSyncWorker>();
  std::shared_ptr<ManualScheduler> timers;
  std::unique_ptr<ProviderContainer> container;

 private:
  void waitForAuthEvent();
};

}  // namespace vt::test
