#pragma once

#include <QString>

namespace vt::sql {

enum class SqlType { integer, real, text };

// The declaration of one column. All texts are compile-time declarations: `name` is the SQL
// name, `fieldName` the lower-camel-case name under which rows, value sets and errors name the
// column, and `defaultSql` the SQL literal of the default (nullptr when the column has none).
struct ColumnDef {
  const char* name;
  const char* fieldName;
  SqlType type;
  bool nullable;
  const char* defaultSql;

  // An insert must give the column: it has neither a default nor a null value.
  [[nodiscard]] constexpr bool required() const { return !nullable && defaultSql == nullptr; }

  // The column's definition inside CREATE TABLE or ALTER TABLE ADD COLUMN, e.g.
  // "\"title\" TEXT NOT NULL DEFAULT 'Untitled'".
  [[nodiscard]] QString definitionSql() const;
};

[[nodiscard]] const char* sqlTypeName(SqlType type);

// `name` in double quotes, for use as an SQL identifier.
[[nodiscard]] QString quoteIdentifier(const char* name);

}  // namespace vt::sql
