#pragma once

#include "platform/json/json.h"
#include "platform/sql/row_support.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace vt {

// One row of local_time_blocks, its fields in column order (a field is optional exactly when its
// column allows null). A plain immutable value.
struct LocalTimeBlock {
  QString id;
  QString title;
  QString category;
  std::int64_t priority = 0;
  QString startAt;
  QString endAt;
  std::int64_t startAtMs = 0;
  std::int64_t endAtMs = 0;
  QString status;
  QString createdAt;
  QString updatedAt;
  std::optional<QString> notes;
  std::optional<QString> externalEventId;
  std::optional<QString> syncHash;

  // The field names mapped to the field values, in column order; an absent optional gives
  // null. `convert`, when given, is applied to every value.
  [[nodiscard]] Json toJson(const sql::JsonConverter& convert = {}) const;
  // "LocalTimeBlock(" then "name: value" per field, separated by ", ", then ")".
  [[nodiscard]] QString toString() const;
  // Combines all fields in column order.
  [[nodiscard]] std::size_t hash() const;

  friend bool operator==(const LocalTimeBlock&, const LocalTimeBlock&) = default;
};

}  // namespace vt

template <>
struct std::hash<vt::LocalTimeBlock> {
  std::size_t operator()(const vt::LocalTimeBlock& row) const noexcept { return row.hash(); }
};
