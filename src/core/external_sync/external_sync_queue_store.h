#pragma once

#include "core/utils/date_time.h"
#include "data/local/local_external_sync_queue_data.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <vector>

namespace vt {

class AppDatabase;

// The calendar export queue on local_external_sync_queue: one row per block id (operation
// "upsert" or "delete", enqueue time as a UTC ISO-8601 text, attempt count, last error). The
// queue is not tied to a user and outlives restarts. Database failures pass to the caller.
//
// Lifetime: shares the database, which it never closes. UI thread only; non-copyable.
class ExternalSyncQueueStore {
 public:
  static constexpr int kBatchSize = 200;

  explicit ExternalSyncQueueStore(std::shared_ptr<AppDatabase> database);
  ExternalSyncQueueStore(const ExternalSyncQueueStore&) = delete;
  ExternalSyncQueueStore& operator=(const ExternalSyncQueueStore&) = delete;

  // One statement: inserts the block's row (attempts 0), or replaces the operation and enqueue
  // time of its existing row, keeping its attempts and last error.
  [[nodiscard]] QCoro::Task<> enqueue(QString blockId, DateTime enqueuedAt, QString operation);
  // The oldest rows by enqueue time, at most kBatchSize.
  [[nodiscard]] QCoro::Task<std::vector<LocalExternalSyncQueueData>> peekBatch();
  // Raises the row's attempts by one and stores `message` as its last error; nothing without a
  // row. A read and a write, not one statement.
  [[nodiscard]] QCoro::Task<> recordFailure(QString blockId, QString message);
  // Deletes the block's row (nothing without one).
  [[nodiscard]] QCoro::Task<> remove(QString blockId);
  // One statement: deletes the block's row only while its enqueue time is still `enqueuedAt`
  // (the text as read), so a row queued again meanwhile (the block changed while it was being
  // exported) stays for the next flush.
  [[nodiscard]] QCoro::Task<> removeIfEnqueuedAt(QString blockId, QString enqueuedAt);
  // The enqueue time as enqueue stores it (UTC, ISO 8601).
  [[nodiscard]] static QString enqueuedAtText(const DateTime& enqueuedAt);
  [[nodiscard]] QCoro::Task<> clearAll();

 private:
  std::shared_ptr<AppDatabase> db_;
};

}  // namespace vt
