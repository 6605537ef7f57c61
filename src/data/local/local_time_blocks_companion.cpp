/*
 * Builds the set of column values for writing a time block and turns it into named SQL entries, a
 * text or a changed copy. insert() takes the columns an insert must supply as plain values and the
 * rest as sql::Value, which may be absent. toColumns() then pairs each entry with its column name.
 * The required parameters of insert() are the same seven entries that
 * LocalTimeBlocksTable::validateIntegrity demands.
 */
#include "data/local/local_time_blocks_companion.h"

#include "platform/sql/row_support.h"

#include <utility>

namespace vt {

// Assigning a plain value makes its entry present, so id, the four start and end values and the
// two timestamps are set whatever they hold, even an empty string. The sql::Value parameters are
// passed on as given, so an absent one stays absent. rowid is not a parameter and keeps its
// initial state.
LocalTimeBlocksCompanion LocalTimeBlocksCompanion::insert(
    const QString& id, const QString& startAt, const QString& endAt, std::int64_t startAtMs,
    std::int64_t endAtMs, const QString& createdAt, const QString& updatedAt,
    sql::Value<QString> title, sql::Value<QString> category, sql::Value<std::int64_t> priority,
    sql::Value<QString> status, sql::Value<std::optional<QString>> notes,
    sql::Value<std::optional<QString>> externalEventId,
    sql::Value<std::optional<QString>> syncHash) {
  LocalTimeBlocksCompanion values;
  values.id = id;
  values.title = std::move(title);
  values.category = std::move(category);
  values.priority = std::move(priority);
  values.startAt = startAt;
  values.endAt = endAt;
  values.startAtMs = startAtMs;
  values.endAtMs = endAtMs;
  values.status = std::move(status);
  values.createdAt = createdAt;
  values.updatedAt = updatedAt;
  values.notes = std::move(notes);
  values.externalEventId = std::move(externalEventId);
  values.syncHash = std::move(syncHash);
  return values;
}

// The names here are the snake_case SQL column names and must match the table's columns exactly,
// while toString() and validateIntegrity use the camelCase member names.
sql::ColumnValues LocalTimeBlocksCompanion::toColumns() const {
  sql::ColumnValues out;
  // Room for the 14 table columns plus rowid, so that filling the list needs no regrowth.
  out.reserve(15);
  sql::appendEntry(out, "id", id);
  sql::appendEntry(out, "title", title);
  sql::appendEntry(out, "category", category);
  sql::appendEntry(out, "priority", priority);
  sql::appendEntry(out, "start_at", startAt);
  sql::appendEntry(out, "end_at", endAt);
  sql::appendEntry(out, "start_at_ms", startAtMs);
  sql::appendEntry(out, "end_at_ms", endAtMs);
  sql::appendEntry(out, "status", status);
  sql::appendEntry(out, "created_at", createdAt);
  sql::appendEntry(out, "updated_at", updatedAt);
  sql::appendEntry(out, "notes", notes);
  sql::appendEntry(out, "external_event_id", externalEventId);
  sql::appendEntry(out, "sync_hash", syncHash);
  sql::appendEntry(out, "rowid", rowid);
  return out;
}

QString LocalTimeBlocksCompanion::toString() const {
  return QStringLiteral("LocalTimeBlocksCompanion(") + QStringLiteral("id: ") + sql::entryText(id) +
         QStringLiteral(", title: ") + sql::entryText(title) + QStringLiteral(", category: ") +
         sql::entryText(category) + QStringLiteral(", priority: ") + sql::entryText(priority) +
         QStringLiteral(", startAt: ") + sql::entryText(startAt) + QStringLiteral(", endAt: ") +
         sql::entryText(endAt) + QStringLiteral(", startAtMs: ") + sql::entryText(startAtMs) +
         QStringLiteral(", endAtMs: ") + sql::entryText(endAtMs) + QStringLiteral(", status: ") +
         sql::entryText(status) + QStringLiteral(", createdAt: ") + sql::entryText(createdAt) +
         QStringLiteral(", updatedAt: ") + sql::entryText(updatedAt) + QStringLiteral(", notes: ") +
         sql::entryText(notes) + QStringLiteral(", externalEventId: ") +
         sql::entryText(externalEventId) + QStringLiteral(", syncHash: ") +
         sql::entryText(syncHash) + QStringLiteral(", rowid: ") + sql::entryText(rowid) +
         QStringLiteral(")");
}

// Starts from a full copy and overwrites only the entries for which `changes` holds something. The
// test asks whether a change was given, not what it contains: a given priority of 0 replaces a
// stored 2, while a priority not given leaves the 2 in place. The original is not modified.
LocalTimeBlocksCompanion LocalTimeBlocksCompanion::copyWith(const Changes& changes) const {
  LocalTimeBlocksCompanion copy = *this;
  if (changes.id) copy.id = *changes.id;
  if (changes.title) copy.title = *changes.title;
  if (changes.category) copy.category = *changes.category;
  if (changes.priority) copy.priority = *changes.priority;
  if (changes.startAt) copy.startAt = *changes.startAt;
  if (changes.endAt) copy.endAt = *changes.endAt;
  if (changes.startAtMs) copy.startAtMs = *changes.startAtMs;
  if (changes.endAtMs) copy.endAtMs = *changes.endAtMs;
  if (changes.status) copy.status = *changes.status;
  if (changes.createdAt) copy.createdAt = *changes.createdAt;
  if (changes.updatedAt) copy.updatedAt = *changes.updatedAt;
  if (changes.notes) copy.notes = *changes.notes;
  if (changes.externalEventId) copy.externalEventId = *changes.externalEventId;
  if (changes.syncHash) copy.syncHash = *changes.syncHash;
  if (changes.rowid) copy.rowid = *changes.rowid;
  return copy;
}

}  // namespace vt
