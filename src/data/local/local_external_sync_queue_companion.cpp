/*
 * Holds the values of a write to local_external_sync_queue and lists them by SQL column name. An
 * entry can be absent, which is how a write leaves a column alone, and toColumns() and toString()
 * both walk the entries in column order with rowid last.
 */
#include "data/local/local_external_sync_queue_companion.h"

#include "platform/sql/row_support.h"

#include <utility>

namespace vt {

// The columns declared required are plain strings here, so a call that leaves one out does not
// compile. attempts and lastError arrive as wrappers and keep their absent state; rowid is not
// set.
LocalExternalSyncQueueCompanion LocalExternalSyncQueueCompanion::insert(
    const QString& blockId, const QString& operation, const QString& enqueuedAt,
    sql::Value<std::int64_t> attempts, sql::Value<std::optional<QString>> lastError) {
  LocalExternalSyncQueueCompanion values;
  values.blockId = blockId;
  values.operation = operation;
  values.enqueuedAt = enqueuedAt;
  values.attempts = std::move(attempts);
  values.lastError = std::move(lastError);
  return values;
}

sql::ColumnValues LocalExternalSyncQueueCompanion::toColumns() const {
  sql::ColumnValues out;
  // Five declared columns plus rowid.
  out.reserve(6);
  sql::appendEntry(out, "block_id", blockId);
  sql::appendEntry(out, "operation", operation);
  sql::appendEntry(out, "enqueued_at", enqueuedAt);
  sql::appendEntry(out, "attempts", attempts);
  sql::appendEntry(out, "last_error", lastError);
  sql::appendEntry(out, "rowid", rowid);
  return out;
}

QString LocalExternalSyncQueueCompanion::toString() const {
  return QStringLiteral("LocalExternalSyncQueueCompanion(") + QStringLiteral("blockId: ") +
         sql::entryText(blockId) + QStringLiteral(", operation: ") + sql::entryText(operation) +
         QStringLiteral(", enqueuedAt: ") + sql::entryText(enqueuedAt) +
         QStringLiteral(", attempts: ") + sql::entryText(attempts) +
         QStringLiteral(", lastError: ") + sql::entryText(lastError) + QStringLiteral(", rowid: ") +
         sql::entryText(rowid) + QStringLiteral(")");
}

}  // namespace vt
