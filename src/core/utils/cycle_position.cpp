/*
 * Finds a day's week and cycle and steps between cycles and weeks, all in calendar days handed to
 * PlannerDateUtils rather than in fixed spans of time.
 */
#include "core/utils/cycle_position.h"

#include "core/utils/planner_date_utils.h"

namespace vt {

CyclePosition CyclePosition::forDay(const DateTime& day) {
  const DateTime date = PlannerDateUtils::toLocalCalendarDate(day);
  const DateTime monday = PlannerDateUtils::localMidnightPlusDays(date, -(date.weekday() - 1));
  const DateTime jan1 = DateTime::local(date.year(), 1, 1);
  const qint64 weeks = PlannerDateUtils::calendarDaysBetween(jan1, monday) / 7;
  // That Monday can precede 1 January by up to 6 days, and -6 / 7 truncates to 0, so the remainder
  // is never negative; 96 days give 13 weeks, offset 0, week 1.
  const int offset = static_cast<int>(weeks % kWeeksPerCycle);
  CyclePosition position;
  position.weekOfCycle = offset + 1;
  position.cycleStart = PlannerDateUtils::localMidnightPlusDays(monday, -7 * offset);
  return position;
}

DateTime CyclePosition::shiftCycleStart(const DateTime& cycleStart, int cycles) {
  return PlannerDateUtils::localMidnightPlusDays(cycleStart, kDaysPerCycle * cycles);
}

DateTime CyclePosition::weekStart(const DateTime& cycleStart, int week) {
  return PlannerDateUtils::localMidnightPlusDays(cycleStart, 7 * (week - 1));
}

}  // namespace vt
