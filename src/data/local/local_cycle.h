#pragma once

#include "platform/json/json.h"
#include "platform/sql/row_support.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace vt {

// One row of local_cycles, its fields in column order (a field is optional exactly when its
// column allows null). A plain immutable value.
struct LocalCycle {
  QString id;
  std::int64_t cycleIndex = 0;
  QString title;
  QString startDate;
  QString endDate;
  QString status;
  QString goal;
  QString goalTodos;
  QString habitItems;
  QString createdAt;
  QString updatedAt;

  // The field names mapped to the field values, in column order; an absent optional gives
  // null. `convert`, when given, is applied to every value.
  [[nodiscard]] Json toJson(const sql::JsonConverter& convert = {}) const;
  // "LocalCycle(" then "name: value" per field, separated by ", ", then ")".
  [[nodiscard]] QString toString() const;
  // Combines all fields in column order.
  [[nodiscard]] std::size_t hash() const;

  friend bool operator==(const LocalCycle&, const LocalCycle&) = default;
};

}  // namespace vt

template <>
struct std::hash<vt::LocalCycle> {
  std::size_t operator()(const vt::LocalCycle& row) const noexcept { return row.hash(); }
};
