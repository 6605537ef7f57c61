#pragma once

#include "platform/json/json.h"
#include "platform/sql/row_support.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace vt {

// One row of local_external_sync_queue, its fields in column order (a field is optional exactly
// when its column allows null). A plain immutable value.
struct LocalExternalSyncQueueData {
  QString blockId;
  QString operation;
  QString enqueuedAt;
  std::int64_t attempts = 0;
  std::optional<QString> lastError;

  // The field names mapped to the field values, in column order; an absent optional gives
  // null. `convert`, when given, is applied to every value.
  [[nodiscard]] Json toJson(const sql::JsonConverter& convert = {}) const;
  // "LocalExternalSyncQueueData(" then "name: value" per field, separated by ", ", then ")".
  [[nodiscard]] QString toString() const;
  // Combines all fields in column order.
  [[nodiscard]] std::size_t hash() const;

  friend bool operator==(const LocalExternalSyncQueueData&,
                         const LocalExternalSyncQueueData&) = default;
};

}  // namespace vt

template <>
struct std::hash<vt::LocalExternalSyncQueueData> {
  std::size_t operator()(const vt::LocalExternalSyncQueueData& row) const noexcept {
    return row.hash();
  }
};
