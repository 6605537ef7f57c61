#pragma once

#include <QString>

#include <optional>

namespace vt {

// Where the daily or weekly page was opened from.
enum class DailyNavigationSource { weekly, search, none };

class DailyNavigationSourceParsing {
 public:
  DailyNavigationSourceParsing() = delete;

  // "weekly" and "search" give their values; anything else, and none, gives `none`.
  [[nodiscard]] static DailyNavigationSource fromQuery(const std::optional<QString>& from);

  // "DailyNavigationSource." followed by the value's name.
  [[nodiscard]] static QString toText(DailyNavigationSource source);
};

}  // namespace vt
