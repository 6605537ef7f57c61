/*
 * Writes blocks through the inner repository, then queues them for calendar export and soon
 * exports those that start near today. A write method awaits the inner call and passes the id,
 * operation and start to handlePostWrite, which spawns the queueing without waiting for it.
 * Queueing stores the row first and then sets a timer per block, whose callback spawns the export.
 * The collaborators sit in a shared State that every coroutine and timer callback holds by its own
 * pointer, so none of them touches the repository object after a suspension. Connection and
 * reconnect state are asked again at the later steps, since they can change during the delay.
 */
#include "data/repositories/google_calendar_syncing_planner_repository.h"

#include "core/external_sync/calendar_api_request_error.h"
#include "core/external_sync/external_sync_queue_store.h"
#include "core/external_sync/google_calendar_adapter_interface.h"
#include "core/external_sync/google_calendar_reconnect_store.h"
#include "core/utils/clock.h"
#include "core/utils/scheduler.h"
#include "core/utils/state_error.h"
#include "data/local/app_database.h"
#include "data/repositories/local_block_lookup.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/async/task.h"
#include "platform/async/thread_check.h"
#include "platform/logging/log.h"

#include <atomic>

namespace vt {

namespace {

const char* const kLogPrefix = "GoogleCalendarSyncingPlannerRepository ";

// Gives each repository its own timer keys; with shared keys, two instances scheduling the same
// block would collide in the scheduler.
std::atomic<quint64> nextInstance{0};

// A state error (the adapter's "not connected" among them) or a refused authorisation.
bool needsReconnectFor(const std::exception_ptr& error) {
  // `error` must hold an exception, since rethrowing a null pointer is undefined; the caller
  // checks that first.
  try {
    // Handlers are tried in order, so a request error is judged by its HTTP status alone: 401
    // gives true, 500 gives false, and the state error test below is not reached.
    std::rethrow_exception(error);
  } catch (const CalendarApiRequestError& e) {
    return e.status() == 401 || e.status() == 403;
  } catch (const Error& e) {
    return e.code() == StateError::kCode;
  } catch (...) {
    return false;
  }
}

}  // namespace

struct GoogleCalendarSyncingPlannerRepository::State {
  std::shared_ptr<PlannerRepositoryInterface> inner;
  std::shared_ptr<AppDatabase> db;
  std::shared_ptr<ExternalSyncQueueStore> queue;
  std::shared_ptr<GoogleCalendarAdapterInterface> adapter;
  std::shared_ptr<GoogleCalendarReconnectStore> reconnect;
  // The three functions are called without a check, so each must be set; calling an empty
  // std::function throws.
  Account account;
  std::shared_ptr<Scheduler> scheduler;
  QString timerPrefix;

  // isDemo is asked only when the calendar is connected.
  [[nodiscard]] bool shouldSync() const { return account.isConnected() && !account.isDemo(); }

  // With nobody signed in there is no flag to look up, and the answer is false.
  [[nodiscard]] bool reconnectPending() const {
    const std::optional<QString> uid = account.currentUid();
    return uid && reconnect->needsReconnect(*uid);
  }
};

namespace {

using State = GoogleCalendarSyncingPlannerRepository::State;

QCoro::Task<std::optional<PlannerTimeBlock>> readBlockById(std::shared_ptr<AppDatabase> db,
                                                           QString id) {
  const std::optional<LocalTimeBlock> row = co_await readLocalBlockRow(std::move(db), id);
  if (!row) co_return std::nullopt;
  co_return LocalPlannerRepository::timeBlockFromRow(*row);
}

// Exports the block; its queue row goes only while it still holds `enqueuedAt`, so an edit
// queued during the export stays for the next one.
QCoro::Task<> syncBlockNow(std::shared_ptr<State> state, QString blockId, QString enqueuedAt) {
  if (!state->shouldSync()) co_return;
  const std::optional<QString> uid = state->account.currentUid();
  // Asked again because the flag may have been set after the timer was scheduled, for example by
  // another block's failed export. The queue row stays.
  if (uid && state->reconnect->needsReconnect(*uid)) co_return;
  // C++ does not allow co_await inside a catch handler, so the exception is kept here and the
  // awaited failure steps run after the try block.
  std::exception_ptr failure;
  try {
    const std::optional<PlannerTimeBlock> block = co_await readBlockById(state->db, blockId);
    // Without a local row there is nothing to export; the queue row is left and no failure is
    // recorded.
    if (!block) co_return;
    // The block is read at export time, so several quick edits go out as the latest stored state.
    // The adapter gets the inner repository, so what it writes there does not come back through
    // this decorator and queue the block again.
    auto sync = state->adapter->syncTimeBlock(*block, *state->inner);
    co_await std::move(sync);
    auto removal = state->queue->removeIfEnqueuedAt(blockId, enqueuedAt);
    co_await std::move(removal);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  const QString text = describeError(failure);
  // Uses the uid read before the export, so the flag goes to the user for whom the export began,
  // even if another has signed in since.
  if (needsReconnectFor(failure) && uid) {
    auto flag = state->reconnect->setNeedsReconnect(*uid, true);
    co_await std::move(flag);
  }
  auto record = state->queue->recordFailure(blockId, text);
  co_await std::move(record);
  log::debug(QLatin1String(kLogPrefix) + QStringLiteral("immediate sync failed for ") + blockId +
             QStringLiteral(": ") + text);
}

QCoro::Task<> queueAndMaybeSyncNow(std::shared_ptr<State> state, QString blockId, QString operation,
                                   DateTime start) {
  std::exception_ptr failure;
  // Taken once and used for both the queue row and the timer callback; two separate clock readings
  // would differ, and the finished export would then not remove its row.
  const DateTime enqueuedAt = Clock::nowUtc();
  try {
    auto enqueue = state->queue->enqueue(blockId, enqueuedAt, operation);
    co_await std::move(enqueue);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    log::debug(QLatin1String(kLogPrefix) + QStringLiteral("enqueue failed: ") +
               describeError(failure));
    // Without a stored row no timer is set, and the write that led here has already succeeded, so
    // the failure is only logged.
    co_return;
  }
  // A later block keeps its queue row but gets no timer here.
  if (!GoogleCalendarSyncingPlannerRepository::isNearTerm(start)) co_return;
  if (state->reconnectPending()) co_return;
  // The key is the same for each change to a block, for example "calendar-export/0/abc" for block
  // abc in the first instance, which lets a new change take the place of the waiting timer.
  state->scheduler->schedule(state->timerPrefix + blockId,
                             GoogleCalendarSyncingPlannerRepository::kNearTermDelay,
                             [state, blockId, at = ExternalSyncQueueStore::enqueuedAtText(enqueuedAt)]() {
                               spawn(syncBlockNow(state, blockId, at));
                             });
}

// Returns before the queue row is stored. The references are safe to take because the spawned
// coroutine receives its arguments by value.
void handlePostWrite(const std::shared_ptr<State>& state, const QString& blockId,
                     const QString& operation, const DateTime& start) {
  if (!state->shouldSync()) return;
  spawn(queueAndMaybeSyncNow(state, blockId, operation, start));
}

}  // namespace

GoogleCalendarSyncingPlannerRepository::GoogleCalendarSyncingPlannerRepository(
    std::shared_ptr<PlannerRepositoryInterface> inner, std::shared_ptr<AppDatabase> database,
    std::shared_ptr<ExternalSyncQueueStore> queue,
    std::shared_ptr<GoogleCalendarAdapterInterface> adapter,
    std::shared_ptr<GoogleCalendarReconnectStore> reconnect, Account account,
    std::shared_ptr<Scheduler> scheduler)
    : ForwardingPlannerRepository(inner), state_(std::make_shared<State>()) {
  state_->inner = std::move(inner);
  state_->db = std::move(database);
  state_->queue = std::move(queue);
  state_->adapter = std::move(adapter);
  state_->reconnect = std::move(reconnect);
  state_->account = std::move(account);
  state_->scheduler = std::move(scheduler);
  state_->timerPrefix =
      QStringLiteral("calendar-export/") + QString::number(nextInstance++) + QLatin1Char('/');
}

GoogleCalendarSyncingPlannerRepository::~GoogleCalendarSyncingPlannerRepository() = default;

// Compares instants against a bound counted from local midnight, not from the present time. On 10
// March at 15:00, midnight plus 691,200 seconds (8 x 86,400) is 18 March 00:00 when no clock
// change lies between: a block on 17 March at 23:59 is near, one at 18 March 00:00 is not.
bool GoogleCalendarSyncingPlannerRepository::isNearTerm(const DateTime& start) {
  const DateTime now = Clock::now();
  const DateTime midnight = DateTime::local(now.year(), now.month(), now.day());
  return start.microsecondsSinceEpoch() <
         midnight.addSeconds(kNearTermWindowSeconds).microsecondsSinceEpoch();
}

QCoro::Task<QString> GoogleCalendarSyncingPlannerRepository::createTimeBlock(
    TimeBlockFields fields) {
  VT_ASSERT_UI_THREAD();
  // Copies the shared pointer into the coroutine frame, so the rest runs even if the repository is
  // destroyed during the await.
  auto state = state_;
  // Read before `fields` is moved into the inner call. An empty id from that call queues nothing.
  const DateTime startAt = fields.startAt;
  auto write = state->inner->createTimeBlock(std::move(fields));
  QString id = co_await std::move(write);
  if (state->shouldSync() && !id.isEmpty()) {
    handlePostWrite(state, id, QStringLiteral("upsert"), startAt);
  }
  co_return id;
}

QCoro::Task<> GoogleCalendarSyncingPlannerRepository::updateTimeBlock(QString blockId,
                                                                      TimeBlockFields fields) {
  VT_ASSERT_UI_THREAD();
  auto state = state_;
  // blockId is copied, not moved, because the look-up below still needs it.
  auto write = state->inner->updateTimeBlock(blockId, std::move(fields));
  co_await std::move(write);
  if (!state->shouldSync()) co_return;
  // Takes the start from the stored row after the write, so the near-term test uses what was
  // really saved. A missing row queues nothing.
  const std::optional<PlannerTimeBlock> block = co_await readBlockById(state->db, blockId);
  if (block) handlePostWrite(state, blockId, QStringLiteral("upsert"), block->startAt);
}

QCoro::Task<> GoogleCalendarSyncingPlannerRepository::deleteTimeBlock(QString blockId) {
  VT_ASSERT_UI_THREAD();
  auto state = state_;
  std::optional<PlannerTimeBlock> before;
  // Must come before the delete, to have the start even if the row is then gone. When the export
  // is off or the block is unknown, `before` stays empty and nothing is queued.
  if (state->shouldSync()) before = co_await readBlockById(state->db, blockId);
  auto write = state->inner->deleteTimeBlock(blockId);
  co_await std::move(write);
  if (before) handlePostWrite(state, blockId, QStringLiteral("delete"), before->startAt);
}

QCoro::Task<QStringList> GoogleCalendarSyncingPlannerRepository::replaceTimeBlocks(
    std::vector<TimeBlockFields> created, QStringList deleted) {
  VT_ASSERT_UI_THREAD();
  auto state = state_;
  // The starts and the old blocks are collected first, since both argument lists are moved into
  // the inner call.
  std::vector<DateTime> starts;
  for (const TimeBlockFields& fields : created) starts.push_back(fields.startAt);
  std::vector<PlannerTimeBlock> before;
  if (state->shouldSync()) {
    for (const QString& id : deleted) {
      std::optional<PlannerTimeBlock> block = co_await readBlockById(state->db, id);
      if (block) before.push_back(std::move(*block));
    }
  }
  auto write = state->inner->replaceTimeBlocks(std::move(created), std::move(deleted));
  QStringList ids = co_await std::move(write);
  if (state->shouldSync()) {
    // Pairs ids with starts by position and stops at the shorter list: three starts and two ids
    // queue two blocks. An empty id is skipped without shifting the others.
    for (int i = 0; i < ids.size() && i < static_cast<int>(starts.size()); ++i) {
      if (!ids[i].isEmpty()) handlePostWrite(state, ids[i], QStringLiteral("upsert"), starts[i]);
    }
  }
  // Empty if the export was off before the write; handlePostWrite asks again, so a disconnect
  // during the write queues nothing.
  for (const PlannerTimeBlock& block : before) {
    handlePostWrite(state, block.blockId, QStringLiteral("delete"), block.startAt);
  }
  co_return ids;
}

}  // namespace vt
