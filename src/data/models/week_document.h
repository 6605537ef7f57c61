#pragma once

#include "core/utils/date_time.h"
#include "platform/json/json.h"

#include <QString>

namespace vt {

// The fixed shape of a week document of the first cycle, as the cloud starter data writes it.
struct WeekDocument {
  QString weekId;     // "week_" + weekIndex
  int weekIndex = 1;  // 1..13
  QString type;       // "execution" for weeks 1..12, "reset" for week 13
  DateTime startDate;
  DateTime endDate;
  QString status;
  DateTime createdAt;
  DateTime updatedAt;

  // The id and type that belong to week `weekIndex`.
  [[nodiscard]] static QString weekIdFor(int weekIndex);
  [[nodiscard]] static QString typeFor(int weekIndex);

  // "weekId", "weekIndex", "type", "startDate", "endDate", "status", "createdAt", "updatedAt",
  // in this order; date-times as date-time texts.
  [[nodiscard]] Json toMap() const;
};

}  // namespace vt
