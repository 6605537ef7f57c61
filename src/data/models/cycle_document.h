#pragma once

#include "core/utils/date_time.h"
#include "platform/json/json.h"

#include <QString>

namespace vt {

// The fixed shape of a cycle document as the cloud starter data writes it (no goal, goal to-dos
// or habit items: PlannerCycle::fromMap supplies their defaults).
struct CycleDocument {
  QString cycleId;
  QString title;
  int cycleIndex = 1;
  DateTime startDate;
  DateTime endDate;
  QString status;
  DateTime createdAt;
  DateTime updatedAt;

  // "cycleId", "title", "cycleIndex", "startDate", "endDate", "status", "createdAt",
  // "updatedAt", in this order; date-times as date-time texts.
  [[nodiscard]] Json toMap() const;
};

}  // namespace vt
