#pragma once

#include "platform/sql/sql_value.h"

#include <memory>
#include <string>
#include <vector>

namespace vt::sql {

// One row of a statement's result: the values in result-column order and the columns' names
// (shared by all rows of one result). A plain value, usable on any thread.
class ResultRow {
 public:
  using Names = std::shared_ptr<const std::vector<std::string>>;

  ResultRow(Names names, std::vector<SqlValue> values)
      : names_(std::move(names)), values_(std::move(values)) {}

  // The value of the result column named `name`, or nullptr when the result has none. `hint`
  // is the index to try first (the column's place in its table).
  [[nodiscard]] const SqlValue* find(const std::string& columnName, int hint = -1) const;

  // The value of the column named `name`; throws vt::sql::DataTypeError when it is missing.
  [[nodiscard]] const SqlValue& value(const std::string& columnName, int hint = -1) const;

 private:
  Names names_;
  std::vector<SqlValue> values_;
};

}  // namespace vt::sql
