#pragma once

#include "core/external_sync/google_calendar_sync_worker_interface.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vt {

class AppDatabase;
class CalendarExportLocks;
class ExternalSyncQueueStore;
class GoogleCalendarAdapterInterface;
class GoogleCalendarReconnectStore;
class PlannerRepositoryInterface;
class Scheduler;

// Drains the calendar export queue. flushQueue: nothing while the current user's reconnect flag
// is set; otherwise the oldest rows (at most 200), one after another, each followed by a 250 ms
// pause, stopping before the next row once the flag is set. A row's block is read from the local
// database whatever its status (none: the row is removed) and exported through the adapter with
// up to 5 tries: 429 waits 1, 2, 4 and 8 s between tries; a StateError or 401/403 sets the flag
// and records the failure; anything else (and a fifth 429) records the failure and logs
// "GoogleCalendarSyncWorker: <id> (<operation>) failed: <error>". An exported row is removed
// only while it is still the version that was read (its enqueue time): a block changed during
// its export stays queued for the next flush.
//
// A hung service costs a flush one deadline: after a request that timed out
// (CalendarRequestTimeoutError, recorded on its row like any failure) the flush ends and the
// rows after it keep their attempts for the next flush. A flush starts no row once kFlushBudget
// has passed since it began; the rest waits for the next flush.
//
// Flushes run one at a time across all workers (CalendarExportLocks::flushKey): a flush started
// while another runs waits for it and then works on what is left.
//
// Lifetime: non-copyable; a running flush keeps the worker's parts alive. UI thread only.
class GoogleCalendarSyncWorker final : public GoogleCalendarSyncWorkerInterface {
 public:
  using Delay = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

  static constexpr std::chrono::milliseconds kPause{250};
  static constexpr int kMaxTries = 5;
  static constexpr std::chrono::seconds kFlushBudget{60};

  struct Parts {
    std::shared_ptr<ExternalSyncQueueStore> queue;
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<PlannerRepositoryInterface> repository;
    std::shared_ptr<GoogleCalendarAdapterInterface> adapter;
    std::shared_ptr<GoogleCalendarReconnectStore> reconnect;
    std::function<std::optional<QString>()> currentUid;
    Delay delay;
    std::shared_ptr<CalendarExportLocks> locks;  // null: the shared instance
    // The flush budget's clock; null: std::chrono::steady_clock.
    std::function<std::chrono::steady_clock::time_point()> now;
  };

  explicit GoogleCalendarSyncWorker(Parts parts);
  ~GoogleCalendarSyncWorker() override;

  QCoro::Task<> flushQueue() override;

  // The waits before tries 2 to 5 after a 429.
  [[nodiscard]] static const std::vector<std::chrono::milliseconds>& backoff();

  // A delay on `scheduler` (keys "calendar-sync-delay/<n>"), so tests move time by hand.
  [[nodiscard]] static Delay schedulerDelay(std::shared_ptr<Scheduler> scheduler);

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace vt
