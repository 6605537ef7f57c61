#pragma once

#include "core/utils/date_time.h"

namespace vt {

// Which week of which cycle a day belongs to, as every planner page computes it: take the Monday
// of the day's week, count the whole weeks from 1 January of the day's year to that Monday
// (truncated toward zero); that count modulo 13, plus 1, is the week; that Monday minus (count
// modulo 13) weeks is the cycle's start. The days before a year's first Monday and the week of
// that Monday are both week 1, of different cycles. Pure; any thread.
struct CyclePosition {
  static constexpr int kWeeksPerCycle = 13;
  static constexpr int kDaysPerCycle = 91;

  int weekOfCycle = 1;  // 1..13; 13 is the reset week
  DateTime cycleStart;  // local midnight of the cycle's first Monday

  // The position of the local calendar day of `day`.
  [[nodiscard]] static CyclePosition forDay(const DateTime& day);

  // Local midnight of the start of the cycle `cycles` cycles after (or before, when negative) the
  // one starting at `cycleStart`: 91 calendar days a cycle.
  [[nodiscard]] static DateTime shiftCycleStart(const DateTime& cycleStart, int cycles);

  // Local midnight of the first day of week `week` (1..13) of the cycle starting at `cycleStart`.
  [[nodiscard]] static DateTime weekStart(const DateTime& cycleStart, int week);
};

}  // namespace vt
