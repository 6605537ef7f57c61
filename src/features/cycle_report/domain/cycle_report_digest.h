#pragma once

#include "core/utils/date_time.h"
#include "core/utils/sleep_block_rules.h"
#include "features/cycle_report/domain/cycle_reflection_excerpt.h"
#include "features/cycle_report/domain/cycle_reflection_word_frequency.h"

#include <QString>

#include <utility>
#include <vector>

namespace vt {

// The immutable summary of one 13-week cycle from which the report is made.
struct CycleReportDigest {
  DateTime cycleStart;  // local midnight of the cycle's first day
  DateTime cycleEnd;    // local midnight 91 calendar days later, exclusive
  int journaledDayCount = 0;
  int totalDayCount = 91;
  CategoryMinutes minutesByCategory;
  double averageSleepHours = 0;
  CycleReflectionExcerpts excerpts;  // by date ascending
  std::vector<double> weeklyLoggedMinutes;
  std::vector<double> weeklySleepAverageHours;
  std::vector<int> weeklyJournaledDays;
  // All six field keys, in field order.
  std::vector<std::pair<QString, int>> reflectionCountsByField;
  // Fields with at least one excerpt, in the order they first occur in `excerpts`.
  CycleReflectionWordFrequency::FieldWords wordFrequencyByField;
  double minSleepHours = 0;
  double maxSleepHours = 0;
  int sleepDayCount = 0;
  double totalSleepMinutes = 0;
  double wallClockMinutes = 0;
  double totalLoggedMinutes = 0;

  // Wall clock minus activity and sleep, clamped to 0..wall clock.
  [[nodiscard]] double unscheduledMinutes() const;
  // Activity and sleep as a share of the wall clock, 0..100 (0 without a wall clock).
  [[nodiscard]] double fillRatePercent() const;
  // The cycle's last day.
  [[nodiscard]] DateTime cycleEndInclusive() const;
  // minutesByCategory by minutes descending; equal minutes keep their order.
  [[nodiscard]] CategoryMinutes categoriesByMinutesDesc() const;
  [[nodiscard]] bool hasAnyData() const;
};

}  // namespace vt
