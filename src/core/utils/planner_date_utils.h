#pragma once

#include "core/utils/date_time.h"

#include <QString>

#include <optional>

namespace vt {

// Date rules shared by the stores, the router and the planner screens. Pure; any thread.
// A calendar date is a local value at 00:00:00.000.
class PlannerDateUtils {
 public:
  PlannerDateUtils() = delete;

  // Local midnight of the instant's local calendar date.
  [[nodiscard]] static DateTime toLocalCalendarDate(const DateTime& t);

  // "yyyy-MM-dd" (exactly) gives the local calendar date of those numbers, rolling over
  // out-of-range months and days; any other ISO-8601 date-time gives the local calendar date of
  // its instant; none, an empty text or anything else gives none.
  [[nodiscard]] static std::optional<DateTime> parseRouteDate(const std::optional<QString>& text);

  // The date key of the instant's local calendar date.
  [[nodiscard]] static QString formatRouteDate(const DateTime& t);

  // Year (not padded), "-", two-digit month, "-", two-digit day of the fields `t` carries (no
  // time-zone conversion): the key of weekly templates, reviews and sleep entries.
  [[nodiscard]] static QString dateKey(const DateTime& t);

  // The number of calendar days from the date `from` carries to the date `to` carries.
  [[nodiscard]] static qint64 calendarDaysBetween(const DateTime& from, const DateTime& to);

  // Local midnight of the calendar date `days` days after the date `t` carries.
  [[nodiscard]] static DateTime localMidnightPlusDays(const DateTime& t, int days);

  // The index that names the cycle starting on the date `start` carries: 91-day steps from the
  // Monday on or before 1 January of that year, plus 1, plus 4 for each year after 2026. Cycles
  // starting in the last days of December share their index with the next year's first cycle;
  // stored cycle ids depend on exactly this rule.
  [[nodiscard]] static int cycleIndexForStart(const DateTime& start);
};

}  // namespace vt
