#pragma once

#include "core/utils/date_time.h"

#include <QString>

namespace vt {

// The statistics page's periods, in the order of its segments.
enum class StatsPeriod { week, month, twelveWeeks };

// Where the statistics page stands: the period shown and the position kept for each period.
// All dates are local midnights. A value; pure; any thread.
struct StatsPosition {
  StatsPeriod period = StatsPeriod::week;
  int weekNumber = 1;        // 1..13, the week period's week of its cycle
  DateTime cycleStart;       // the week period's cycle
  DateTime monthStart;       // the month period's first day
  DateTime twelveWeekStart;  // the twelve-week period's first day, kept apart from cycleStart

  // The week of the cycle containing the local calendar date of `now`, that cycle as the
  // twelve-week period, and the month of `now`; period week.
  [[nodiscard]] static StatsPosition startingAt(const DateTime& now);

  // One step back (-1) or forward (+1) in the current period: a week (13 wraps to 1 of the next
  // cycle, 1 to 13 of the previous one, 91 calendar days each), a calendar month, or 91
  // calendar days.
  [[nodiscard]] StatsPosition stepped(int step) const;
  // The week picker's choice: the week changes, the cycle stays.
  [[nodiscard]] StatsPosition withWeek(int week) const;
  [[nodiscard]] StatsPosition withPeriod(StatsPeriod next) const;

  bool operator==(const StatsPosition&) const = default;
};

// The period's days [start, end): 7 calendar days from the week's Monday, the calendar month,
// or 84 calendar days from the twelve-week start.
struct StatsRange {
  DateTime start;
  DateTime end;
  // end minus one calendar day.
  [[nodiscard]] DateTime lastDay() const;
  bool operator==(const StatsRange&) const = default;
};

[[nodiscard]] StatsRange statsRange(const StatsPosition& position);
// Where the block listener starts: the calendar day before the range.
[[nodiscard]] DateTime statsLoadStart(const StatsRange& range);
// The hours the fill rate is measured against: 168, the month's days x 24, or 2016.
[[nodiscard]] double statsTotalHours(const StatsPosition& position);

// The page's labels (English only).
// "Week " + week number.
[[nodiscard]] QString statsWeekSegmentLabel(const StatsPosition& position);
// The label of the pill between Previous and Next.
[[nodiscard]] QString statsNavLabel(const StatsPosition& position);
[[nodiscard]] QString statsPeriodLabel(const StatsPosition& position);
[[nodiscard]] QString statsPeriodTotalLabel(const StatsPosition& position);

}  // namespace vt
