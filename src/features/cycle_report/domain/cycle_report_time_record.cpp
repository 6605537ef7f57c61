/*
 * Computes activity and sleep figures for a range of local calendar days. The range is first cut
 * to whole dates; activity is then summed by category and by week, and sleep is gathered day by
 * day. Sleep stays out of the activity figures, so the two can be added without counting it twice.
 */
#include "features/cycle_report/domain/cycle_report_time_record.h"

#include "core/utils/planner_date_utils.h"
#include "core/utils/slot_utils.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace vt {

double CycleReportTimeRecord::nonSleepScheduledMinutes() const {
  double sum = 0;
  for (const auto& entry : minutesByCategory) sum += entry.second;
  return sum;
}

CycleReportTimeRecord CycleReportTimeRecord::fromRange(
    const std::vector<PlannerTimeBlock>& blocks, const DateTime& start, const DateTime& end,
    const std::map<QString, double>& sleepHours) {
  CycleReportTimeRecord record;
  const DateTime s = PlannerDateUtils::toLocalCalendarDate(start);
  const DateTime e = PlannerDateUtils::toLocalCalendarDate(end);
  // An end before the start counts as 0 days, which leaves the figures at zero.
  const qint64 days = std::max<qint64>(0, PlannerDateUtils::calendarDaysBetween(s, e));
  // Counts 24 hours for each calendar day, even when a clock change makes a day shorter or longer:
  // 91 days give 131040 minutes.
  record.wallClockMinutes = static_cast<double>(days) * 24 * 60;

  for (const auto& entry : vt::minutesByCategory(blocks, s, e)) {
    if (entry.first != QLatin1String(kSleepCategory)) record.minutesByCategory.push_back(entry);
  }

  for (int week = 0; week < kWeeks; ++week) {
    const DateTime weekStart = PlannerDateUtils::localMidnightPlusDays(s, 7 * week);
    if (!weekStart.isBefore(e)) break;
    DateTime weekEnd = PlannerDateUtils::localMidnightPlusDays(weekStart, 7);
    // The last week may be partial. A range of 10 days fills week 0 with 7 days and week 1 with 3,
    // and the other weeks stay 0.
    if (weekEnd.isAfter(e)) weekEnd = e;
    double minutes = 0;
    for (const PlannerTimeBlock& block : blocks) {
      if (!isRealScheduleBlock(block.category)) continue;
      minutes += static_cast<double>(overlapMinutes(block, weekStart, weekEnd));
    }
    record.weeklyLoggedMinutes[static_cast<std::size_t>(week)] = minutes;
  }

  std::vector<double> weekSums(kWeeks, 0.0);
  std::vector<int> weekCounts(kWeeks, 0);
  double minHours = std::numeric_limits<double>::infinity();
  double maxHours = 0;
  for (qint64 j = 0; j < days; ++j) {
    const DateTime day = PlannerDateUtils::localMidnightPlusDays(s, static_cast<int>(j));
    const auto stored = sleepHours.find(PlannerDateUtils::dateKey(day));
    // The stored hours are handed over together with the day's blocks, and a missing date is
    // passed as no value rather than as 0 hours.
    const std::optional<double> fallback =
        stored == sleepHours.end() ? std::nullopt : std::optional<double>(stored->second);
    const double minutes = totalSleepMinutesForDay(blocksForLocalDay(blocks, day), fallback);
    // Days without sleep are left out of the counts and the minimum; written this way, the test
    // also skips a NaN.
    if (!(minutes > 0)) continue;
    const double hours = minutes / 60;
    minHours = std::min(minHours, hours);
    maxHours = std::max(maxHours, hours);
    const qint64 week = j / 7;
    // Days after the thirteenth week still count in the totals below, but have no weekly slot.
    if (week < kWeeks) {
      weekSums[static_cast<std::size_t>(week)] += hours;
      ++weekCounts[static_cast<std::size_t>(week)];
    }
    ++record.sleepDayCount;
    record.totalSleepMinutes += minutes;
  }
  for (std::size_t k = 0; k < kWeeks; ++k) {
    // Divides by the nights with sleep, not by 7: nights of 6 and 8 hours average 7.
    record.weeklySleepAverageHours[k] = weekCounts[k] == 0 ? 0.0 : weekSums[k] / weekCounts[k];
  }
  // Without any sleep day minHours is still infinity, so the fields keep their 0.
  if (record.sleepDayCount > 0) {
    record.averageSleepHours = record.totalSleepMinutes / 60 / record.sleepDayCount;
    record.minSleepHours = minHours;
    record.maxSleepHours = maxHours;
  }
  return record;
}

}  // namespace vt
