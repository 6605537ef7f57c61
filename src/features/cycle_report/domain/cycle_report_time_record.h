#pragma once

#include "core/utils/date_time.h"
#include "core/utils/sleep_block_rules.h"
#include "data/models/planner_time_block.h"

#include <QString>

#include <map>
#include <vector>

namespace vt {

// Time figures of a range of whole local days: activity minutes by category and by week, and
// sleep. Activity never includes "sleep" or the managed sleep categories.
struct CycleReportTimeRecord {
  static constexpr int kWeeks = 13;

  double wallClockMinutes = 0;  // whole days of the range x 1440
  CategoryMinutes minutesByCategory;
  double totalSleepMinutes = 0;
  std::vector<double> weeklyLoggedMinutes = std::vector<double>(kWeeks, 0.0);
  double averageSleepHours = 0;
  double minSleepHours = 0;
  double maxSleepHours = 0;
  int sleepDayCount = 0;
  std::vector<double> weeklySleepAverageHours = std::vector<double>(kWeeks, 0.0);

  // The sum of minutesByCategory.
  [[nodiscard]] double nonSleepScheduledMinutes() const;

  // The figures of the local days from the date of `start` up to (not including) the date of
  // `end`, counted in calendar days. `sleepHours` maps date keys to stored hours.
  [[nodiscard]] static CycleReportTimeRecord fromRange(const std::vector<PlannerTimeBlock>& blocks,
                                                       const DateTime& start, const DateTime& end,
                                                       const std::map<QString, double>& sleepHours);
};

}  // namespace vt
