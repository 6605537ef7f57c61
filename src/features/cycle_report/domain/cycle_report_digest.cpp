/*
 * Derives the secondary figures of a digest from its stored totals and changes none of its fields.
 */
#include "features/cycle_report/domain/cycle_report_digest.h"

#include "core/utils/planner_date_utils.h"

#include <algorithm>

namespace vt {

double CycleReportDigest::unscheduledMinutes() const {
  const double rest = wallClockMinutes - (totalLoggedMinutes + totalSleepMinutes);
  // Overlapping blocks can push logged time and sleep past the wall clock; the rest then counts as
  // 0. The inner max keeps the upper bound from falling below 0, which std::clamp requires.
  return std::clamp(rest, 0.0, std::max(wallClockMinutes, 0.0));
}

double CycleReportDigest::fillRatePercent() const {
  if (wallClockMinutes <= 0) return 0;
  return std::clamp((totalLoggedMinutes + totalSleepMinutes) / wallClockMinutes * 100, 0.0, 100.0);
}

DateTime CycleReportDigest::cycleEndInclusive() const {
  // cycleEnd is exclusive, so the last day lies one calendar day earlier.
  return PlannerDateUtils::localMidnightPlusDays(cycleEnd, -1);
}

CategoryMinutes CycleReportDigest::categoriesByMinutesDesc() const {
  CategoryMinutes sorted = minutesByCategory;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return sorted;
}

bool CycleReportDigest::hasAnyData() const {
  return journaledDayCount >= 1 || !minutesByCategory.empty() || sleepDayCount >= 1;
}

}  // namespace vt
