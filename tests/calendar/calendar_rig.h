#pragma once

#include "core/external_sync/calendar_export_locks.h"
#include "core/external_sync/external_sync_queue_store.h"
#include "core/external_sync/google_calendar_adapter.h"
#include "core/external_sync/google_calendar_reconnect_store.h"
#include "core/external_sync/google_calendar_sync_worker.h"
#include "core/utils/clock.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/calendar/fake_calendar_server.h"
#include "tests/calendar/fake_google_sign_in.h"
#include "tests/support/manual_scheduler.h"

#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace vt::test {

// The calendar export against the fake calendar server: a local database with its store, the
// queue and reconnect stores, a fake Google sign-in (signed in as "a@example.com", linked to
// "userA"), the signed-in app user `uid`, private export locks and a manual scheduler moving a
// fixed clock (2026-03-09 10:00 local). UI thread only.
class CalendarRig {
 public:
  CalendarRig();
  ~CalendarRig();

  [[nodiscard]] std::shared_ptr<GoogleCalendarAdapter> adapter();
  // A worker whose waits go through the manual scheduler and are recorded in `delays`.
  [[nodiscard]] std::shared_ptr<GoogleCalendarSyncWorker> worker(
      std::shared_ptr<GoogleCalendarAdapterInterface> exportAdapter = nullptr);

  QString createBlock(const QString& title, int hour, const QString& category = "growth");
  [[nodiscard]] PlannerTimeBlock block(const QString& id);
  void enqueue(const QString& id, const QString& operation = "upsert");
  [[nodiscard]] std::vector<LocalExternalSyncQueueData> queueRows();
  // Marks the block deleted in the local store.
  void deleteBlock(const QString& id);

  // Runs `task` to its end, moving the manual scheduler on whenever the task waits for it.
  void drive(QCoro::Task<> task);

  // What differs between the calendar and the blocks `ids` (empty when they agree): each live
  // block has exactly one event, with its title and times; a deleted block has none; no other
  // event exists.
  [[nodiscard]] QString calendarMismatch(const QStringList& ids);

  std::optional<QString> uid = QStringLiteral("userA");
  // The deadline of each calendar request of adapter().
  int timeoutMs = 5000;
  Clock::Override clock{DateTime::local(2026, 3, 9, 10)};
  QTemporaryDir dir;
  std::shared_ptr<SharedPreferences> prefs;
  std::shared_ptr<AppDatabase> db;
  std::shared_ptr<LocalPlannerRepository> local;
  std::shared_ptr<ExternalSyncQueueStore> queue;
  std::shared_ptr<GoogleCalendarReconnectStore> reconnect;
  std::shared_ptr<FakeGoogleSignIn> signIn = std::make_shared<FakeGoogleSignIn>();
  std::shared_ptr<CalendarExportLocks> locks = std::make_shared<CalendarExportLocks>();
  std::shared_ptr<ManualScheduler> timers = std::make_shared<ManualScheduler>(&clock);
  std::vector<std::chrono::milliseconds> delays;
  FakeCalendarServer server;
};

}  // namespace vt::test
