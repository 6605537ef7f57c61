/*
 * Describes local_sleep, builds LocalSleepData values from query results and checks value sets
 * before they are written. Handles differ only in their alias, while the table definition is
 * static. Both row readers depend on the order of the column list.
 */
#include "data/local/local_sleep_table.h"

#include "platform/sql/invalid_data_error.h"
#include "platform/sql/row_support.h"

#include <QStringList>

namespace vt {

// An empty alias is replaced by the table's real name.
LocalSleepTable::LocalSleepTable(QString alias)
    : alias_(alias.isEmpty() ? actualTableName() : std::move(alias)) {}

const sql::TableDef& LocalSleepTable::definition() {
  static constexpr sql::TableDef def{"local_sleep", detail::kLocalSleepTableColumns,
                                     detail::kLocalSleepTableKey};
  return def;
}

QString LocalSleepTable::actualTableName() { return QStringLiteral("local_sleep"); }

// hours is marked optional in the column list, which lets an insert omit it; it is still read as a
// plain real, not as a nullable one.
LocalSleepData LocalSleepTable::map(const sql::ResultRow& row, const QString& tablePrefix) const {
  const auto& cols = detail::kLocalSleepTableColumns;
  LocalSleepData r;
  r.id = sql::readText(row, cols[0], 0, tablePrefix);
  r.date = sql::readText(row, cols[1], 1, tablePrefix);
  r.hours = sql::readReal(row, cols[2], 2, tablePrefix);
  r.updatedAt = sql::readText(row, cols[3], 3, tablePrefix);
  return r;
}

// Positions 0 to 3 follow the column list, so the statement must select the columns in that order.
LocalSleepData LocalSleepTable::read(const sql::StatementRow& row) const {
  const auto& cols = detail::kLocalSleepTableColumns;
  LocalSleepData r;
  r.id = row.text(0, cols[0]);
  r.date = row.text(1, cols[1]);
  r.hours = row.real(2, cols[2]);
  r.updatedAt = row.text(3, cols[3]);
  return r;
}

// Only an insert needs a full set of required columns. An insert with just id and hours throws one
// error naming date and updatedAt; one without hours passes.
void LocalSleepTable::validateIntegrity(const LocalSleepCompanion& values, bool isInserting) const {
  if (!isInserting) return;
  QStringList missing;
  if (!values.id.present()) missing << QStringLiteral("id");
  if (!values.date.present()) missing << QStringLiteral("date");
  if (!values.updatedAt.present()) missing << QStringLiteral("updatedAt");
  if (!missing.isEmpty())
    throw sql::InvalidDataError(QStringLiteral("LocalSleepCompanion"), missing);
}

LocalSleepTable LocalSleepTable::createAlias(const QString& alias) const {
  return LocalSleepTable(alias);
}

// Depends on the alias alone in effect, since the table name is constant, and so agrees with
// equality by alias.
std::size_t LocalSleepTable::hash() const {
  return sql::hashCombine(qHash(alias_), qHash(actualTableName()));
}

}  // namespace vt
