/*
 * Sends queued time blocks to the calendar one by one. flushQueue takes the flush lock, reads one
 * batch and passes each row to processRow, which loads the block, calls the adapter and either
 * removes the row or records the failure. The coroutines work on Shared, not on the worker, so a
 * flush can finish after the worker is gone. A set reconnect flag, a timeout or a spent time
 * budget ends the batch; the rows not reached stay queued.
 */
#include "core/external_sync/google_calendar_sync_worker.h"

#include "core/external_sync/calendar_api_request_error.h"
#include "core/external_sync/calendar_export_locks.h"
#include "core/external_sync/calendar_request_timeout_error.h"
#include "core/external_sync/external_sync_queue_store.h"
#include "core/external_sync/google_calendar_adapter_interface.h"
#include "core/external_sync/google_calendar_reconnect_store.h"
#include "core/utils/scheduler.h"
#include "core/utils/state_error.h"
#include "data/repositories/local_block_lookup.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/logging/log.h"

#include <atomic>
#include <coroutine>

namespace vt {

struct GoogleCalendarSyncWorker::Shared {
  GoogleCalendarSyncWorker::Parts parts;

  [[nodiscard]] bool reconnectSet() const {
    const std::optional<QString> uid = parts.currentUid ? parts.currentUid() : std::nullopt;
    return uid && parts.reconnect->needsReconnect(*uid);
  }
};

namespace {

using Shared = GoogleCalendarSyncWorker::Shared;

enum class Outcome { done, retry, reconnect, timedOut, failed };

// attempt counts from 0. A 429 is retried only while another try is left: with kMaxTries at 3,
// say, attempts 0 and 1 give retry and attempt 2 gives failed.
Outcome classify(const std::exception_ptr& error, int attempt) {
  try {
    std::rethrow_exception(error);
  } catch (const CalendarApiRequestError& e) {
    if (e.status() == 401 || e.status() == 403) return Outcome::reconnect;
    if (e.status() == 429 && attempt < GoogleCalendarSyncWorker::kMaxTries - 1) {
      return Outcome::retry;
    }
    return Outcome::failed;
  } catch (const CalendarRequestTimeoutError&) {
    return Outcome::timedOut;
  } catch (const Error& e) {
    // A StateError, such as the adapter's kNotConnected, means there is no authorised client, so
    // it is handled like a 401.
    return e.code() == StateError::kCode ? Outcome::reconnect : Outcome::failed;
  } catch (...) {
    return Outcome::failed;
  }
}

// What the batch does after a row: go on, or stop and leave the rest for the next flush.
enum class AfterRow { next, stop };

QCoro::Task<AfterRow> processRow(std::shared_ptr<Shared> shared, LocalExternalSyncQueueData row) {
  GoogleCalendarSyncWorker::Parts& parts = shared->parts;
  const QString blockId = row.blockId;
  const std::optional<LocalTimeBlock> stored = co_await readLocalBlockRow(parts.database, blockId);
  if (!stored) {
    // The block is no longer stored, so there is nothing to export and the row would otherwise
    // stay in the queue.
    auto removal = parts.queue->remove(blockId);
    co_await std::move(removal);
    co_return AfterRow::next;
  }
  const PlannerTimeBlock block = LocalPlannerRepository::timeBlockFromRow(*stored);
  for (int attempt = 0; attempt < GoogleCalendarSyncWorker::kMaxTries; ++attempt) {
    std::exception_ptr failure;
    try {
      auto sync = parts.adapter->syncTimeBlock(block, *parts.repository);
      co_await std::move(sync);
    } catch (...) {
      // Kept for later because co_await is not allowed inside a catch handler.
      failure = std::current_exception();
    }
    if (!failure) {
      // The row as it was read before the block: queued again since, it stays.
      auto removal = parts.queue->removeIfEnqueuedAt(blockId, row.enqueuedAt);
      co_await std::move(removal);
      co_return AfterRow::next;
    }
    const Outcome outcome = classify(failure, attempt);
    const QString text = describeError(failure);
    if (outcome == Outcome::retry) {
      auto wait = parts.delay(GoogleCalendarSyncWorker::backoff()[attempt]);
      co_await std::move(wait);
      continue;
    }
    if (outcome == Outcome::reconnect) {
      // The flag is what ends the batch: flushQueue checks it before the next row. Without a user
      // no flag is written and the batch goes on.
      const std::optional<QString> uid = parts.currentUid ? parts.currentUid() : std::nullopt;
      if (uid) {
        auto flag = parts.reconnect->setNeedsReconnect(*uid, true);
        co_await std::move(flag);
      }
      auto record = parts.queue->recordFailure(blockId, text);
      co_await std::move(record);
      co_return AfterRow::next;
    }
    auto record = parts.queue->recordFailure(blockId, text);
    co_await std::move(record);
    log::debug(QStringLiteral("GoogleCalendarSyncWorker: ") + blockId + QStringLiteral(" (") +
               row.operation + QStringLiteral(") failed: ") + text);
    // A timeout ends the batch, so an unresponsive service costs at most one timed-out row per
    // flush.
    co_return outcome == Outcome::timedOut ? AfterRow::stop : AfterRow::next;
  }
  // Not reached while kMaxTries is at least 1, since the last attempt never yields retry.
  co_return AfterRow::next;
}

// Resumes the awaiting coroutine from a scheduler action.
struct SchedulerWait {
  std::shared_ptr<Scheduler> scheduler;
  QString key;
  std::chrono::milliseconds delay;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    scheduler->schedule(key, delay, [handle]() { handle.resume(); });
  }
  void await_resume() const noexcept {}
};

// Numbers the waits of all workers, so each gets its own scheduler key: calendar-sync-delay/0,
// then calendar-sync-delay/1.
std::atomic<quint64> nextDelay{0};

QCoro::Task<> sleepOn(std::shared_ptr<Scheduler> scheduler, QString key,
                      std::chrono::milliseconds delay) {
  // Named: g++ 12 destroys a temporary with owning members in a co_await expression twice.
  SchedulerWait wait{std::move(scheduler), std::move(key), delay};
  co_await wait;
}

}  // namespace

GoogleCalendarSyncWorker::GoogleCalendarSyncWorker(Parts parts)
    : shared_(std::make_shared<Shared>()) {
  if (!parts.locks) parts.locks = CalendarExportLocks::shared();
  if (!parts.now) parts.now = []() { return std::chrono::steady_clock::now(); };
  shared_->parts = std::move(parts);
}

GoogleCalendarSyncWorker::~GoogleCalendarSyncWorker() = default;

const std::vector<std::chrono::milliseconds>& GoogleCalendarSyncWorker::backoff() {
  // Indexed by attempt, so there must be at least kMaxTries - 1 entries; these four allow up to 5
  // tries, with 1 + 2 + 4 + 8 = 15 seconds of waiting for one row.
  static const std::vector<std::chrono::milliseconds> waits{
      std::chrono::seconds(1), std::chrono::seconds(2), std::chrono::seconds(4),
      std::chrono::seconds(8)};
  return waits;
}

GoogleCalendarSyncWorker::Delay GoogleCalendarSyncWorker::schedulerDelay(
    std::shared_ptr<Scheduler> scheduler) {
  // Not a coroutine itself: the frame of sleepOn owns its own copy of the scheduler.
  return [scheduler](std::chrono::milliseconds delay) {
    return sleepOn(scheduler, QStringLiteral("calendar-sync-delay/") + QString::number(nextDelay++),
                   delay);
  };
}

QCoro::Task<> GoogleCalendarSyncWorker::flushQueue() {
  auto shared = shared_;
  auto locks = shared->parts.locks;
  auto acquire = locks->acquire(CalendarExportLocks::flushKey());
  CalendarExportLocks::Held held = co_await acquire;
  // Taken after the lock, so time spent waiting for another flush does not use up this one's
  // budget. The flag is checked after the lock too, as that flush may have set it.
  const std::chrono::steady_clock::time_point started = shared->parts.now();
  if (shared->reconnectSet()) co_return;
  auto peek = shared->parts.queue->peekBatch();
  const std::vector<LocalExternalSyncQueueData> rows = co_await std::move(peek);
  for (const LocalExternalSyncQueueData& row : rows) {
    if (shared->reconnectSet()) break;
    // Checked between rows only: a row already started runs to its end, retries included, and may
    // overrun the budget.
    if (shared->parts.now() - started >= kFlushBudget) break;
    auto process = processRow(shared, row);
    const AfterRow after = co_await std::move(process);
    if (after == AfterRow::stop) break;
    auto pause = shared->parts.delay(kPause);
    co_await std::move(pause);
  }
}

}  // namespace vt
