#pragma once

#include "core/utils/date_time.h"

#include <QString>

namespace vt {

class TemplateKeys {
 public:
  TemplateKeys() = delete;

  // The local calendar date named by a week key: the text is split at every "-" and its first
  // three parts are read as decimal integers (year, month, day; one-digit parts are accepted).
  // Throws FormatError when a part is not a number or there are fewer than three parts.
  [[nodiscard]] static DateTime parseWeekKey(const QString& weekKey);
};

}  // namespace vt
