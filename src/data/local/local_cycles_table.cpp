/*
 * Describes the cycles table and turns its result rows into LocalCycle values. Both row readers go
 * by the position of a column in the table's column array, so that array, the numbers used here
 * and the row's fields must keep one order. An instance holds only its alias; the definition is
 * shared by all instances. Before an insert, validateIntegrity checks that the required entries
 * are there.
 */
#include "data/local/local_cycles_table.h"

#include "platform/sql/invalid_data_error.h"
#include "platform/sql/row_support.h"

#include <QStringList>

namespace vt {

// An empty alias falls back to the table's own name, so alias_ is not left empty.
LocalCyclesTable::LocalCyclesTable(QString alias)
    : alias_(alias.isEmpty() ? actualTableName() : std::move(alias)) {}

const sql::TableDef& LocalCyclesTable::definition() {
  // Static, so the returned reference stays valid for the whole run; AppDatabase::allTables()
  // keeps its address.
  static constexpr sql::TableDef def{"local_cycles", detail::kLocalCyclesTableColumns,
                                     detail::kLocalCyclesTableKey};
  return def;
}

QString LocalCyclesTable::actualTableName() { return QStringLiteral("local_cycles"); }

LocalCycle LocalCyclesTable::map(const sql::ResultRow& row, const QString& tablePrefix) const {
  const auto& cols = detail::kLocalCyclesTableColumns;
  LocalCycle r;
  r.id = sql::readText(row, cols[0], 0, tablePrefix);
  r.cycleIndex = sql::readInteger(row, cols[1], 1, tablePrefix);
  r.title = sql::readText(row, cols[2], 2, tablePrefix);
  r.startDate = sql::readText(row, cols[3], 3, tablePrefix);
  r.endDate = sql::readText(row, cols[4], 4, tablePrefix);
  r.status = sql::readText(row, cols[5], 5, tablePrefix);
  r.goal = sql::readText(row, cols[6], 6, tablePrefix);
  r.goalTodos = sql::readText(row, cols[7], 7, tablePrefix);
  r.habitItems = sql::readText(row, cols[8], 8, tablePrefix);
  r.createdAt = sql::readText(row, cols[9], 9, tablePrefix);
  r.updatedAt = sql::readText(row, cols[10], 10, tablePrefix);
  return r;
}

// Unlike map(), this takes no table prefix, and it hands over each number with the column of the
// same number. Inserting a column in the middle shifts all the numbers after it, here and in
// map().
LocalCycle LocalCyclesTable::read(const sql::StatementRow& row) const {
  const auto& cols = detail::kLocalCyclesTableColumns;
  LocalCycle r;
  r.id = row.text(0, cols[0]);
  r.cycleIndex = row.integer(1, cols[1]);
  r.title = row.text(2, cols[2]);
  r.startDate = row.text(3, cols[3]);
  r.endDate = row.text(4, cols[4]);
  r.status = row.text(5, cols[5]);
  r.goal = row.text(6, cols[6]);
  r.goalTodos = row.text(7, cols[7]);
  r.habitItems = row.text(8, cols[8]);
  r.createdAt = row.text(9, cols[9]);
  r.updatedAt = row.text(10, cols[10]);
  return r;
}

void LocalCyclesTable::validateIntegrity(const LocalCyclesCompanion& values,
                                         bool isInserting) const {
  // An update may name just the columns it changes, so absent entries are accepted there.
  if (!isInserting) return;
  QStringList missing;
  if (!values.id.present()) missing << QStringLiteral("id");
  if (!values.cycleIndex.present()) missing << QStringLiteral("cycleIndex");
  if (!values.startDate.present()) missing << QStringLiteral("startDate");
  if (!values.endDate.present()) missing << QStringLiteral("endDate");
  if (!values.createdAt.present()) missing << QStringLiteral("createdAt");
  if (!values.updatedAt.present()) missing << QStringLiteral("updatedAt");
  // Thrown after all the checks, so one error names every gap: with only id and startDate given it
  // lists cycleIndex, endDate, createdAt and updatedAt. The five optional columns are not checked.
  if (!missing.isEmpty())
    throw sql::InvalidDataError(QStringLiteral("LocalCyclesCompanion"), missing);
}

// The new table takes nothing from this one's alias.
LocalCyclesTable LocalCyclesTable::createAlias(const QString& alias) const {
  return LocalCyclesTable(alias);
}

std::size_t LocalCyclesTable::hash() const {
  return sql::hashCombine(qHash(alias_), qHash(actualTableName()));
}

}  // namespace vt
