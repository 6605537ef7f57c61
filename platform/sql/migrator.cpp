/*
 * Turns table and column declarations into DDL and runs each statement at once on the borrowed
 * connection.
 */
#include "platform/sql/migrator.h"

#include "platform/sql/connection.h"

namespace vt::sql {

void Migrator::createTable(const TableDef& table) { connection_.execute(table.createSql()); }

// Only the table name is quoted here; definitionSql() goes in as returned.
void Migrator::addColumn(const TableDef& table, const ColumnDef& column) {
  connection_.execute(QLatin1String("ALTER TABLE ") + quoteIdentifier(table.name) +
                      QLatin1String(" ADD COLUMN ") + column.definitionSql());
}

void Migrator::execute(const QString& fixedSql) { connection_.execute(fixedSql); }

}  // namespace vt::sql
