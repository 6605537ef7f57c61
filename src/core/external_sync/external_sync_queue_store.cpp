/*
 * Keeps the blocks that await export in a database table, one row per block. enqueue writes a row
 * and peekBatch reads the oldest ones; a row can then leave through removeIfEnqueuedAt or remove,
 * or stay with a failure recorded. The enqueue time doubles as the row's version, so its text must
 * be compared just as it was stored.
 */
#include "core/external_sync/external_sync_queue_store.h"

#include "data/local/app_database.h"

namespace vt {

namespace {
using Queue = LocalExternalSyncQueueTable;
}  // namespace

ExternalSyncQueueStore::ExternalSyncQueueStore(std::shared_ptr<AppDatabase> database)
    : db_(std::move(database)) {}

QCoro::Task<> ExternalSyncQueueStore::enqueue(QString blockId, DateTime enqueuedAt,
                                              QString operation) {
  LocalExternalSyncQueueCompanion values{.blockId = blockId,
                                         .operation = operation,
                                         .enqueuedAt = enqueuedAtText(enqueuedAt)};
  // This copy lives in the coroutine frame and keeps the database object alive even if the store
  // is destroyed while the task waits.
  auto db = db_;
  auto pending = db->insertOrUpdate(db->localExternalSyncQueue(), std::move(values));
  co_await std::move(pending);
}

QCoro::Task<std::vector<LocalExternalSyncQueueData>> ExternalSyncQueueStore::peekBatch() {
  sql::Query query;
  // This sorts text; the conversion to UTC in enqueuedAtText makes times from different zones
  // comparable.
  query.orderBy(Queue::enqueuedAt.asc());
  query.limit(kBatchSize);
  auto db = db_;
  auto pending = db->select(db->localExternalSyncQueue(), query);
  co_return co_await std::move(pending);
}

QCoro::Task<> ExternalSyncQueueStore::recordFailure(QString blockId, QString message) {
  auto db = db_;
  sql::Query query;
  query.where(Queue::blockId == blockId);
  auto read = db->selectOne(db->localExternalSyncQueue(), query);
  const std::optional<LocalExternalSyncQueueData> row = co_await std::move(read);
  // A row already removed is not created again just to hold an error.
  if (!row) co_return;
  LocalExternalSyncQueueCompanion values{.attempts = row->attempts + 1,
                                         .lastError = std::optional<QString>(message)};
  auto write =
      db->update(db->localExternalSyncQueue(), std::move(values), Queue::blockId == blockId);
  co_await std::move(write);
}

QCoro::Task<> ExternalSyncQueueStore::remove(QString blockId) {
  auto db = db_;
  auto pending = db->remove(db->localExternalSyncQueue(), Queue::blockId == blockId);
  co_await std::move(pending);
}

QString ExternalSyncQueueStore::enqueuedAtText(const DateTime& enqueuedAt) {
  return enqueuedAt.toUtc().toIso8601String();
}

QCoro::Task<> ExternalSyncQueueStore::removeIfEnqueuedAt(QString blockId, QString enqueuedAt) {
  auto db = db_;
  // If a row read with time A was queued again with time B, the condition matches nothing and the
  // newer request stays.
  auto pending = db->remove(db->localExternalSyncQueue(),
                            Queue::blockId == blockId && Queue::enqueuedAt == enqueuedAt);
  co_await std::move(pending);
}

QCoro::Task<> ExternalSyncQueueStore::clearAll() {
  auto db = db_;
  auto pending = db->removeAll(db->localExternalSyncQueue());
  co_await std::move(pending);
}

}  // namespace vt
