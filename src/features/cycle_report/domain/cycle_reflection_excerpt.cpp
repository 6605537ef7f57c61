/*
 * Holds the fixed list of reflection fields and maps a date to its week within a 91-day cycle.
 */
#include "features/cycle_report/domain/cycle_reflection_excerpt.h"

#include "core/utils/planner_date_utils.h"

namespace vt {

const QStringList& reflectionFieldKeys() {
  static const QStringList keys{"reflection_affirmation", "reflection_thanks", "reflection_wins",
                                "reflection_choice",      "reflection_next",   "reflection_growth"};
  return keys;
}

int cycleWeekOf(const DateTime& cycleStart, const DateTime& day) {
  const qint64 days = PlannerDateUtils::calendarDaysBetween(cycleStart.toLocal(), day.toLocal());
  // Tested before dividing, since -3 / 7 would truncate to week 0.
  if (days < 0 || days > 90) return -1;
  return static_cast<int>(days / 7);
}

}  // namespace vt
