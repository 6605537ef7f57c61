/*
 * Describes the queue table, builds row values from query results and checks value sets before
 * they are written. A handle carries only an alias; the column definitions are static and shared
 * by all handles. map() and read() produce the same row type from two kinds of result row, and
 * both rely on the order of the column list.
 */
#include "data/local/local_external_sync_queue_table.h"

#include "platform/sql/invalid_data_error.h"
#include "platform/sql/row_support.h"

#include <QStringList>

namespace vt {

// An empty alias falls back to the table's own name, so alias_ is not empty after construction.
// The fallback is static and needs no initialized member.
LocalExternalSyncQueueTable::LocalExternalSyncQueueTable(QString alias)
    : alias_(alias.isEmpty() ? actualTableName() : std::move(alias)) {}

// The definition has static storage, so the returned reference outlives the handle it was asked
// through.
const sql::TableDef& LocalExternalSyncQueueTable::definition() {
  static constexpr sql::TableDef def{"local_external_sync_queue",
                                     detail::kLocalExternalSyncQueueTableColumns,
                                     detail::kLocalExternalSyncQueueTableKey};
  return def;
}

QString LocalExternalSyncQueueTable::actualTableName() {
  return QStringLiteral("local_external_sync_queue");
}

// Each index into cols must match the position passed beside it: attempts is 3 in both. Reordering
// the column list means changing these pairs and those in read().
LocalExternalSyncQueueData LocalExternalSyncQueueTable::map(const sql::ResultRow& row,
                                                            const QString& tablePrefix) const {
  const auto& cols = detail::kLocalExternalSyncQueueTableColumns;
  LocalExternalSyncQueueData r;
  r.blockId = sql::readText(row, cols[0], 0, tablePrefix);
  r.operation = sql::readText(row, cols[1], 1, tablePrefix);
  r.enqueuedAt = sql::readText(row, cols[2], 2, tablePrefix);
  r.attempts = sql::readInteger(row, cols[3], 3, tablePrefix);
  r.lastError = sql::readOptionalText(row, cols[4], 4, tablePrefix);
  return r;
}

// Takes no prefix: values are asked for by position, from 0 for block_id to 4 for last_error, so
// the statement has to yield the columns in table order.
LocalExternalSyncQueueData LocalExternalSyncQueueTable::read(const sql::StatementRow& row) const {
  const auto& cols = detail::kLocalExternalSyncQueueTableColumns;
  LocalExternalSyncQueueData r;
  r.blockId = row.text(0, cols[0]);
  r.operation = row.text(1, cols[1]);
  r.enqueuedAt = row.text(2, cols[2]);
  r.attempts = row.integer(3, cols[3]);
  r.lastError = row.optionalText(4, cols[4]);
  return r;
}

// An update may leave out any column, so only inserts are checked. attempts is not required
// because it defaults to 0, nor is lastError because it may be null. Presence is tested, not
// content.
void LocalExternalSyncQueueTable::validateIntegrity(const LocalExternalSyncQueueCompanion& values,
                                                    bool isInserting) const {
  if (!isInserting) return;
  QStringList missing;
  if (!values.blockId.present()) missing << QStringLiteral("blockId");
  if (!values.operation.present()) missing << QStringLiteral("operation");
  if (!values.enqueuedAt.present()) missing << QStringLiteral("enqueuedAt");
  // All gaps are gathered before throwing: with only blockId present, the error lists operation
  // and enqueuedAt together.
  if (!missing.isEmpty())
    throw sql::InvalidDataError(QStringLiteral("LocalExternalSyncQueueCompanion"), missing);
}

LocalExternalSyncQueueTable LocalExternalSyncQueueTable::createAlias(const QString& alias) const {
  return LocalExternalSyncQueueTable(alias);
}

// The table name is the same for all handles of this class, so handles with equal alias names hash
// alike.
std::size_t LocalExternalSyncQueueTable::hash() const {
  return sql::hashCombine(qHash(alias_), qHash(actualTableName()));
}

}  // namespace vt
