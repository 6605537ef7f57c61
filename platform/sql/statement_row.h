#pragma once

#include "platform/sql/column_def.h"
#include "platform/sql/sql_value.h"

#include <QString>

#include <cstdint>
#include <optional>

struct sqlite3_stmt;

namespace vt::sql {

// The current row of a select whose result columns are its table's columns in declared order,
// read in place by column index. Valid only inside the callback that receives it (on the
// worker thread). The readers convert like those of row_support.h and throw DataTypeError for a
// NULL in a non-null column or a value of another kind; `column` names the column in the error.
class StatementRow {
 public:
  explicit StatementRow(sqlite3_stmt* statement) : statement_(statement) {}

  [[nodiscard]] QString text(int index, const ColumnDef& column) const;
  [[nodiscard]] std::optional<QString> optionalText(int index, const ColumnDef& column) const;
  [[nodiscard]] std::int64_t integer(int index, const ColumnDef& column) const;
  [[nodiscard]] double real(int index, const ColumnDef& column) const;

  // The value as stored (text for anything that is not NULL, an integer or a real).
  [[nodiscard]] SqlValue value(int index) const;

 private:
  sqlite3_stmt* statement_;
};

}  // namespace vt::sql
