#pragma once

#include "core/utils/date_time.h"
#include "data/models/planner_time_block.h"

namespace vt {

// The part of a block that falls on one local day of the 96-slot grid.
struct TimeBlockDaySegment {
  PlannerTimeBlock block;
  DateTime day;       // local midnight of the segment's calendar day
  int startSlot = 0;  // 0..95
  int endSlot = 0;    // exclusive, at most 96
  bool continuesFromPreviousDay = false;
  bool continuesToNextDay = false;

  // True when `day` has the year, month and day that `date` carries.
  [[nodiscard]] bool isOnDay(const DateTime& date) const;
};

}  // namespace vt
