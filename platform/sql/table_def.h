#pragma once

#include "platform/sql/column_def.h"

#include <QString>

#include <span>

namespace vt::sql {

struct TableDef;

// An index on columns of a table, kept in the file outside the schema version: a connection
// creates it when it opens a file that lacks it (see Schema). A static declaration.
struct IndexDef {
  const char* name;
  std::span<const char* const> columns;

  // The statement that creates it, exactly as SQLite keeps it in sqlite_master:
  // CREATE INDEX "name" ON "table" ("column", ...).
  [[nodiscard]] QString createSql(const TableDef& table) const;
};

// The declaration of one table: its SQL name, its columns in order, its primary key and the
// indexes kept on it besides the key's own. Lives for the whole program (a static declaration).
struct TableDef {
  const char* name;
  std::span<const ColumnDef> columns;
  std::span<const char* const> primaryKey;
  std::span<const IndexDef> indexes = {};

  // The column named `name`, or nullptr.
  [[nodiscard]] const ColumnDef* column(const char* columnName) const;

  // CREATE TABLE IF NOT EXISTS with the columns in order, followed by the primary key clause.
  [[nodiscard]] QString createSql() const;
};

}  // namespace vt::sql
