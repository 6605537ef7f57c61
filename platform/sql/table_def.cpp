/*
 * Turns static table and index declarations into the SQL text that creates them, with every name
 * quoted; running it is left to the caller.
 */
#include "platform/sql/table_def.h"

#include <cstring>

namespace vt::sql {

const ColumnDef* TableDef::column(const char* columnName) const {
  for (const ColumnDef& c : columns) {
    // The match is case-sensitive, unlike SQLite's own column names: "ID" does not find "id".
    if (std::strcmp(c.name, columnName) == 0) return &c;
  }
  return nullptr;
}

QString IndexDef::createSql(const TableDef& table) const {
  QString sql = QLatin1String("CREATE INDEX ") + quoteIdentifier(name) + QLatin1String(" ON ") +
                quoteIdentifier(table.name) + QLatin1String(" (");
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) sql += QLatin1String(", ");
    sql += quoteIdentifier(columns[i]);
  }
  return sql + QLatin1Char(')');
}

QString TableDef::createSql() const {
  QString sql =
      QLatin1String("CREATE TABLE IF NOT EXISTS ") + quoteIdentifier(name) + QLatin1String(" (");
  // Every column can end in a comma because the key clause always follows.
  for (const ColumnDef& c : columns) sql += c.definitionSql() + QLatin1String(", ");
  sql += QLatin1String("PRIMARY KEY (");
  // Needs at least one key column, since SQLite rejects an empty PRIMARY KEY ().
  for (std::size_t i = 0; i < primaryKey.size(); ++i) {
    if (i > 0) sql += QLatin1String(", ");
    sql += quoteIdentifier(primaryKey[i]);
  }
  sql += QLatin1String("))");
  return sql;
}

}  // namespace vt::sql
