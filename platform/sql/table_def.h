#pragma once

#include "platform/sql/column_def.h"

#include <QString>

#include <span>

namespace vt::sql {

// The declaration of one table: its SQL name, its columns in order and its primary key. Lives
// for the whole program (a static declaration).
struct TableDef {
  const char* name;
  std::span<const ColumnDef> columns;
  std::span<const char* const> primaryKey;

  // The column named `name`, or nullptr.
  [[nodiscard]] const ColumnDef* column(const char* columnName) const;

  // CREATE TABLE IF NOT EXISTS with the columns in order, followed by the primary key clause.
  [[nodiscard]] QString createSql() const;
};

}  // namespace vt::sql
