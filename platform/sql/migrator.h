#pragma once

#include "platform/sql/column_def.h"
#include "platform/sql/table_def.h"

#include <QString>

namespace vt::sql {

namespace detail {
class Connection;
}

// The statements a schema step may run. Handed to Schema::onCreate and Schema::onUpgrade on
// the worker thread, inside the step's transaction; valid only during that call. Every method
// throws SqlError on failure, which rolls the whole step back.
class Migrator {
 public:
  explicit Migrator(detail::Connection& connection) : connection_(connection) {}
  Migrator(const Migrator&) = delete;
  Migrator& operator=(const Migrator&) = delete;

  // CREATE TABLE IF NOT EXISTS with the declared columns and key.
  void createTable(const TableDef& table);
  // ALTER TABLE ... ADD COLUMN with the declared column.
  void addColumn(const TableDef& table, const ColumnDef& column);
  // Runs fixed DDL text. Never pass text built from values.
  void execute(const QString& fixedSql);

 private:
  detail::Connection& connection_;
};

}  // namespace vt::sql
