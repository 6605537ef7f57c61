/*
 * Describes the time blocks table to the SQL layer and converts its result rows into
 * LocalTimeBlock values. A handle holds just an alias; the columns, key and indexes come from one
 * shared definition. map() and read() both rely on the column order of that definition, and
 * validateIntegrity() checks a companion's entries before an insert.
 */
#include "data/local/local_time_blocks_table.h"

#include "platform/sql/invalid_data_error.h"
#include "platform/sql/row_support.h"

#include <QStringList>

namespace vt {

// An empty alias means the table goes by its own name, so alias_ is not left empty.
LocalTimeBlocksTable::LocalTimeBlocksTable(QString alias)
    : alias_(alias.isEmpty() ? actualTableName() : std::move(alias)) {}

// The definition is a static constant, so each call returns the same object and the reference
// stays valid for the whole run. Its table name must stay equal to the one in actualTableName().
const sql::TableDef& LocalTimeBlocksTable::definition() {
  static constexpr sql::TableDef def{"local_time_blocks", detail::kLocalTimeBlocksTableColumns,
                                     detail::kLocalTimeBlocksTableKey,
                                     detail::kLocalTimeBlocksTableIndexes};
  return def;
}

QString LocalTimeBlocksTable::actualTableName() { return QStringLiteral("local_time_blocks"); }

// `tablePrefix` is handed to each field read along with the column and its index. The index into
// `cols` and the number after it must agree, and both follow the table's column order.
LocalTimeBlock LocalTimeBlocksTable::map(const sql::ResultRow& row,
                                         const QString& tablePrefix) const {
  const auto& cols = detail::kLocalTimeBlocksTableColumns;
  LocalTimeBlock r;
  r.id = sql::readText(row, cols[0], 0, tablePrefix);
  r.title = sql::readText(row, cols[1], 1, tablePrefix);
  r.category = sql::readText(row, cols[2], 2, tablePrefix);
  r.priority = sql::readInteger(row, cols[3], 3, tablePrefix);
  r.startAt = sql::readText(row, cols[4], 4, tablePrefix);
  r.endAt = sql::readText(row, cols[5], 5, tablePrefix);
  r.startAtMs = sql::readInteger(row, cols[6], 6, tablePrefix);
  r.endAtMs = sql::readInteger(row, cols[7], 7, tablePrefix);
  r.status = sql::readText(row, cols[8], 8, tablePrefix);
  r.createdAt = sql::readText(row, cols[9], 9, tablePrefix);
  r.updatedAt = sql::readText(row, cols[10], 10, tablePrefix);
  // The last three columns allow null, so they are read as optionals; the eleven before them are
  // read as plain values.
  r.notes = sql::readOptionalText(row, cols[11], 11, tablePrefix);
  r.externalEventId = sql::readOptionalText(row, cols[12], 12, tablePrefix);
  r.syncHash = sql::readOptionalText(row, cols[13], 13, tablePrefix);
  return r;
}

// Takes no prefix: values are fetched by position, so the statement must deliver the table's
// columns at positions 0 to 13 in definition order.
LocalTimeBlock LocalTimeBlocksTable::read(const sql::StatementRow& row) const {
  const auto& cols = detail::kLocalTimeBlocksTableColumns;
  LocalTimeBlock r;
  r.id = row.text(0, cols[0]);
  r.title = row.text(1, cols[1]);
  r.category = row.text(2, cols[2]);
  r.priority = row.integer(3, cols[3]);
  r.startAt = row.text(4, cols[4]);
  r.endAt = row.text(5, cols[5]);
  r.startAtMs = row.integer(6, cols[6]);
  r.endAtMs = row.integer(7, cols[7]);
  r.status = row.text(8, cols[8]);
  r.createdAt = row.text(9, cols[9]);
  r.updatedAt = row.text(10, cols[10]);
  r.notes = row.optionalText(11, cols[11]);
  r.externalEventId = row.optionalText(12, cols[12]);
  r.syncHash = row.optionalText(13, cols[13]);
  return r;
}

// Updates may leave out any column, so they pass unchecked. For an insert the names of all absent
// required entries are gathered first, so that one error reports them together. Presence alone is
// tested: an empty id passes, and an absent title, category, priority or status is accepted.
void LocalTimeBlocksTable::validateIntegrity(const LocalTimeBlocksCompanion& values,
                                             bool isInserting) const {
  if (!isInserting) return;
  QStringList missing;
  if (!values.id.present()) missing << QStringLiteral("id");
  if (!values.startAt.present()) missing << QStringLiteral("startAt");
  if (!values.endAt.present()) missing << QStringLiteral("endAt");
  if (!values.startAtMs.present()) missing << QStringLiteral("startAtMs");
  if (!values.endAtMs.present()) missing << QStringLiteral("endAtMs");
  if (!values.createdAt.present()) missing << QStringLiteral("createdAt");
  if (!values.updatedAt.present()) missing << QStringLiteral("updatedAt");
  if (!missing.isEmpty())
    throw sql::InvalidDataError(QStringLiteral("LocalTimeBlocksCompanion"), missing);
}

// The new handle takes only the given alias, so aliasing an alias does not nest; an empty text
// gives the table under its own name.
LocalTimeBlocksTable LocalTimeBlocksTable::createAlias(const QString& alias) const {
  return LocalTimeBlocksTable(alias);
}

// The table name is the same for each handle, so handles differ in hash only through their alias,
// in line with equality.
std::size_t LocalTimeBlocksTable::hash() const {
  return sql::hashCombine(qHash(alias_), qHash(actualTableName()));
}

}  // namespace vt
