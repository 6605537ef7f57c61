#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace vt::sql {

// One SQL value as bound to a statement parameter or read from a result column: NULL, an
// integer, a real or a text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, QString>;

// The present entries of a value set as statement parameters: declared SQL column names (static
// texts) with their values, in column order.
using ColumnValues = std::vector<std::pair<const char*, SqlValue>>;

[[nodiscard]] inline SqlValue toSqlValue(std::nullptr_t) { return nullptr; }
[[nodiscard]] inline SqlValue toSqlValue(std::int64_t v) { return v; }
[[nodiscard]] inline SqlValue toSqlValue(int v) { return std::int64_t{v}; }
[[nodiscard]] inline SqlValue toSqlValue(double v) { return v; }
[[nodiscard]] inline SqlValue toSqlValue(const QString& v) { return v; }
[[nodiscard]] inline SqlValue toSqlValue(const char* v) { return QString::fromUtf8(v); }
template <typename T>
[[nodiscard]] SqlValue toSqlValue(const std::optional<T>& v) {
  if (!v) return nullptr;
  return toSqlValue(*v);
}

[[nodiscard]] inline bool isNull(const SqlValue& v) {
  return std::holds_alternative<std::nullptr_t>(v);
}

// A readable form for messages and text forms: "null", digits, or the text itself.
[[nodiscard]] QString sqlValueText(const SqlValue& v);

}  // namespace vt::sql
