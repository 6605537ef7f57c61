#pragma once

#include "platform/json/json.h"

#include <QString>

#include <optional>

namespace vt {

// The keys of the settings record (one map per account) and its readers' rules: an hour is used
// only when it is an integer within the int range, a label only when it is a non-empty text.
// Pure; any thread.
class UserSettingsRecord {
 public:
  UserSettingsRecord() = delete;

  static constexpr const char* kVisibleStartHour = "visibleStartHour";
  static constexpr const char* kVisibleEndHour = "visibleEndHour";
  static constexpr int kDefaultVisibleStartHour = 5;
  static constexpr int kDefaultVisibleEndHour = 23;

  // "categoryLabel_" + category key.
  [[nodiscard]] static QString categoryLabelKey(const QString& categoryKey);

  [[nodiscard]] static std::optional<int> visibleStartHour(const Json& settings);
  [[nodiscard]] static std::optional<int> visibleEndHour(const Json& settings);

  [[nodiscard]] static std::optional<QString> categoryLabel(const Json& settings,
                                                            const QString& categoryKey);

  // The custom names for CategoryNamesService::displayLabel: for each of the nine category keys
  // in their order, its label when it is a non-empty text.
  [[nodiscard]] static Json categoryLabels(const Json& settings);
};

}  // namespace vt
