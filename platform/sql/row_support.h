#pragma once

#include "platform/json/json.h"
#include "platform/sql/column_def.h"
#include "platform/sql/result_row.h"
#include "platform/sql/value.h"

#include <QHashFunctions>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Helpers shared by the row types, value sets and table classes of declared tables.
namespace vt::sql {

// Converts one field value of a row's JSON form (identity when empty).
using JsonConverter = std::function<Json(const Json&)>;

// Reading a column of a result row under its SQL name (or "prefix.name"); `hint` is the
// column's place in its table. Throws DataTypeError for a missing column, a NULL in a
// non-null column or a value that is not of the column's kind.
[[nodiscard]] QString readText(const ResultRow& row, const ColumnDef& column, int hint,
                               const QString& prefix);
[[nodiscard]] std::optional<QString> readOptionalText(const ResultRow& row, const ColumnDef& column,
                                                      int hint, const QString& prefix);
[[nodiscard]] std::int64_t readInteger(const ResultRow& row, const ColumnDef& column, int hint,
                                       const QString& prefix);
[[nodiscard]] double readReal(const ResultRow& row, const ColumnDef& column, int hint,
                              const QString& prefix);

// Converting one column value as the readers above do, once it has been looked up.
[[nodiscard]] QString textValue(const SqlValue& v, const ColumnDef& column);
[[nodiscard]] std::optional<QString> optionalTextValue(const SqlValue& v, const ColumnDef& column);
[[nodiscard]] std::int64_t integerValue(const SqlValue& v, const ColumnDef& column);
[[nodiscard]] double realValue(const SqlValue& v, const ColumnDef& column);

// A field's text in a row's text form: the text itself, digits, "null" for an absent value.
[[nodiscard]] QString fieldText(const QString& v);
[[nodiscard]] QString fieldText(std::int64_t v);
[[nodiscard]] QString fieldText(double v);
[[nodiscard]] QString fieldText(const std::optional<QString>& v);

// A field's value in a row's JSON form.
[[nodiscard]] Json fieldJson(const QString& v);
[[nodiscard]] Json fieldJson(std::int64_t v);
[[nodiscard]] Json fieldJson(double v);
[[nodiscard]] Json fieldJson(const std::optional<QString>& v);

// An entry's text in a value set's text form: "Value(<text>)" or "Value.absent()".
template <typename T>
[[nodiscard]] QString entryText(const Value<T>& entry) {
  if (!entry.present()) return QStringLiteral("Value.absent()");
  return QStringLiteral("Value(") + fieldText(entry.value()) + QLatin1Char(')');
}

// Appends a present entry to `out` as a statement parameter.
template <typename T>
void appendEntry(ColumnValues& out, const char* columnName, const Value<T>& entry) {
  if (entry.present()) out.emplace_back(columnName, toSqlValue(entry.value()));
}

[[nodiscard]] inline std::size_t hashCombine(std::size_t seed, std::size_t h) {
  return seed ^ (h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
[[nodiscard]] std::size_t fieldHash(const QString& v);
[[nodiscard]] std::size_t fieldHash(std::int64_t v);
[[nodiscard]] std::size_t fieldHash(double v);
[[nodiscard]] std::size_t fieldHash(const std::optional<QString>& v);

}  // namespace vt::sql
