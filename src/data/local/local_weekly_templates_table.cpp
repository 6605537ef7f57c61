/*
 * Describes the weekly templates table to the SQL layer, reads its rows into LocalWeeklyTemplate
 * values and checks companions before an insert. A handle carries only an alias, while the
 * definition is shared by all handles.
 */
#include "data/local/local_weekly_templates_table.h"

#include "platform/sql/invalid_data_error.h"
#include "platform/sql/row_support.h"

#include <QStringList>

namespace vt {

// With an empty alias the handle uses the table's real name.
LocalWeeklyTemplatesTable::LocalWeeklyTemplatesTable(QString alias)
    : alias_(alias.isEmpty() ? actualTableName() : std::move(alias)) {}

// One static constant serves all callers. Unlike the time blocks table, this one is defined
// without indexes.
const sql::TableDef& LocalWeeklyTemplatesTable::definition() {
  static constexpr sql::TableDef def{"local_weekly_templates",
                                     detail::kLocalWeeklyTemplatesTableColumns,
                                     detail::kLocalWeeklyTemplatesTableKey};
  return def;
}

QString LocalWeeklyTemplatesTable::actualTableName() {
  return QStringLiteral("local_weekly_templates");
}

// Each field is read with its column, its index and the prefix; the two numbers in a line must
// stay equal and follow the column order.
LocalWeeklyTemplate LocalWeeklyTemplatesTable::map(const sql::ResultRow& row,
                                                   const QString& tablePrefix) const {
  const auto& cols = detail::kLocalWeeklyTemplatesTableColumns;
  LocalWeeklyTemplate r;
  r.id = sql::readText(row, cols[0], 0, tablePrefix);
  r.weekKey = sql::readText(row, cols[1], 1, tablePrefix);
  r.data = sql::readText(row, cols[2], 2, tablePrefix);
  r.createdAt = sql::readText(row, cols[3], 3, tablePrefix);
  r.updatedAt = sql::readText(row, cols[4], 4, tablePrefix);
  return r;
}

// Reads by position, so the statement must deliver the five columns first and in definition order.
LocalWeeklyTemplate LocalWeeklyTemplatesTable::read(const sql::StatementRow& row) const {
  const auto& cols = detail::kLocalWeeklyTemplatesTableColumns;
  LocalWeeklyTemplate r;
  r.id = row.text(0, cols[0]);
  r.weekKey = row.text(1, cols[1]);
  r.data = row.text(2, cols[2]);
  r.createdAt = row.text(3, cols[3]);
  r.updatedAt = row.text(4, cols[4]);
  return r;
}

// Does nothing for an update. For an insert it collects every absent required name before
// throwing; `data` may be absent and is not reported.
void LocalWeeklyTemplatesTable::validateIntegrity(const LocalWeeklyTemplatesCompanion& values,
                                                  bool isInserting) const {
  if (!isInserting) return;
  QStringList missing;
  if (!values.id.present()) missing << QStringLiteral("id");
  if (!values.weekKey.present()) missing << QStringLiteral("weekKey");
  if (!values.createdAt.present()) missing << QStringLiteral("createdAt");
  if (!values.updatedAt.present()) missing << QStringLiteral("updatedAt");
  if (!missing.isEmpty())
    throw sql::InvalidDataError(QStringLiteral("LocalWeeklyTemplatesCompanion"), missing);
}

// The current alias is not carried over into the new handle.
LocalWeeklyTemplatesTable LocalWeeklyTemplatesTable::createAlias(const QString& alias) const {
  return LocalWeeklyTemplatesTable(alias);
}

std::size_t LocalWeeklyTemplatesTable::hash() const {
  return sql::hashCombine(qHash(alias_), qHash(actualTableName()));
}

}  // namespace vt
