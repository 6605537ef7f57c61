/*
 * Turns a statistics position, which keeps a separate place for each period, into the day range,
 * the hour total and the labels the page shows. Stepping and the with functions return changed
 * copies, so a position is replaced and not edited. statsRange is the base: the week and
 * twelve-week period labels take their dates from it, and statsLoadStart widens such a range by
 * one day at the front. Ranges exclude their end, so a last day put on screen is one calendar day
 * before it.
 */
#include "features/stats/domain/stats_period.h"

#include "core/utils/cycle_position.h"
#include "core/utils/planner_date_utils.h"

#include <QDate>

namespace vt {

namespace {

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// "yyyy.MM.dd".
QString dotted(const DateTime& d) {
  return QString::number(d.year()) + QLatin1Char('.') + twoDigits(d.month()) + QLatin1Char('.') +
         twoDigits(d.day());
}

// "MM.dd".
QString monthDay(const DateTime& d) {
  return twoDigits(d.month()) + QLatin1Char('.') + twoDigits(d.day());
}

// QDate knows the leap years: February 2024 gives 29, February 2025 gives 28.
int daysInMonth(const DateTime& monthStart) {
  return QDate(monthStart.year(), monthStart.month(), 1).daysInMonth();
}

// 12 x 7 days. A step moves the start by a whole 13-week cycle, so seven days lie between one
// twelve-week range and the next.
constexpr int kTwelveWeekDays = 84;

}  // namespace

// Both cycle starts begin equal and part once one of the two periods is stepped over a cycle. The
// month comes from the local calendar date, because the fields of `now` itself could name another
// day if it is not in local time.
StatsPosition StatsPosition::startingAt(const DateTime& now) {
  const CyclePosition cycle = CyclePosition::forDay(now);
  const DateTime today = PlannerDateUtils::toLocalCalendarDate(now);
  StatsPosition p;
  p.weekNumber = cycle.weekOfCycle;
  p.cycleStart = cycle.cycleStart;
  p.twelveWeekStart = cycle.cycleStart;
  p.monthStart = DateTime::local(today.year(), today.month(), 1);
  return p;
}

StatsPosition StatsPosition::stepped(int step) const {
  StatsPosition p = *this;
  switch (period) {
    case StatsPeriod::week:
      // From week 13 a step forward gives 14, which becomes week 1 of the next cycle. The wrap
      // sets the week outright and moves one cycle, so it fits only steps of one.
      p.weekNumber += step;
      if (p.weekNumber < 1) {
        p.weekNumber = CyclePosition::kWeeksPerCycle;
        p.cycleStart = CyclePosition::shiftCycleStart(cycleStart, -1);
      } else if (p.weekNumber > CyclePosition::kWeeksPerCycle) {
        p.weekNumber = 1;
        p.cycleStart = CyclePosition::shiftCycleStart(cycleStart, 1);
      }
      break;
    case StatsPeriod::month:
      // December forward asks for month 13 and January back for month 0, so this relies on
      // DateTime::local carrying them into the neighbouring year.
      p.monthStart = DateTime::local(monthStart.year(), monthStart.month() + step, 1);
      break;
    case StatsPeriod::twelveWeeks:
      p.twelveWeekStart = CyclePosition::shiftCycleStart(twelveWeekStart, step);
      break;
  }
  return p;
}

StatsPosition StatsPosition::withWeek(int week) const {
  StatsPosition p = *this;
  p.weekNumber = week;
  return p;
}

// The places of the other periods stay in the copy, so going back to a period shows it where it
// was left.
StatsPosition StatsPosition::withPeriod(StatsPeriod next) const {
  StatsPosition p = *this;
  p.period = next;
  return p;
}

DateTime StatsRange::lastDay() const { return PlannerDateUtils::localMidnightPlusDays(end, -1); }

StatsRange statsRange(const StatsPosition& p) {
  switch (p.period) {
    case StatsPeriod::week: {
      const DateTime start = CyclePosition::weekStart(p.cycleStart, p.weekNumber);
      return {start, PlannerDateUtils::localMidnightPlusDays(start, 7)};
    }
    case StatsPeriod::month:
      return {p.monthStart, DateTime::local(p.monthStart.year(), p.monthStart.month() + 1, 1)};
    case StatsPeriod::twelveWeeks:
      return {p.twelveWeekStart,
              PlannerDateUtils::localMidnightPlusDays(p.twelveWeekStart, kTwelveWeekDays)};
  }
  // Reached only with a value outside the enum. With no default case, a compiler can warn when a
  // new period is not handled.
  return {};
}

DateTime statsLoadStart(const StatsRange& range) {
  return PlannerDateUtils::localMidnightPlusDays(range.start, -1);
}

double statsTotalHours(const StatsPosition& p) {
  switch (p.period) {
    case StatsPeriod::week:
      return 168;
    case StatsPeriod::month:
      // Counts 24 hours for each calendar day, also when the clocks change: 30 days give 720.
      return daysInMonth(p.monthStart) * 24.0;
    case StatsPeriod::twelveWeeks:
      return kTwelveWeekDays * 24.0;
  }
  return 0;
}

QString statsWeekSegmentLabel(const StatsPosition& p) {
  return QStringLiteral("Week ") + QString::number(p.weekNumber);
}

QString statsNavLabel(const StatsPosition& p) {
  switch (p.period) {
    case StatsPeriod::week:
      return statsWeekSegmentLabel(p);
    case StatsPeriod::month:
      return QString::number(p.monthStart.year()) + QLatin1Char('.') +
             twoDigits(p.monthStart.month());
    case StatsPeriod::twelveWeeks:
      // 83 days after the start is the 84th day, the same day that lastDay() gives for this range.
      return monthDay(p.twelveWeekStart) + QStringLiteral(" ~ ") +
             monthDay(
                 PlannerDateUtils::localMidnightPlusDays(p.twelveWeekStart, kTwelveWeekDays - 1));
  }
  return {};
}

QString statsPeriodLabel(const StatsPosition& p) {
  const StatsRange range = statsRange(p);
  switch (p.period) {
    case StatsPeriod::week:
      return statsWeekSegmentLabel(p) + QStringLiteral("  \u2002") + dotted(range.start) +
             QStringLiteral(" ~ ") + dotted(range.lastDay());
    case StatsPeriod::month: {
      static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
      return QString::number(p.monthStart.year()) + QLatin1Char(' ') +
             QLatin1String(names[p.monthStart.month() - 1]);
    }
    case StatsPeriod::twelveWeeks:
      return dotted(range.start) + QStringLiteral(" ~ ") + dotted(range.lastDay()) +
             QStringLiteral(" (12-week cycle)");
  }
  return {};
}

QString statsPeriodTotalLabel(const StatsPosition& p) {
  // Only the month and twelve-week labels use this text. The week label spells out its 168, so a
  // change to the week's total must be made there too.
  const QString hours = QString::number(statsTotalHours(p), 'f', 0);
  switch (p.period) {
    case StatsPeriod::week:
      return QStringLiteral("Total 168h (1 week)");
    case StatsPeriod::month:
      return QStringLiteral("Total ") + hours + QStringLiteral("h (") +
             QString::number(daysInMonth(p.monthStart)) + QStringLiteral(" days)");
    case StatsPeriod::twelveWeeks:
      return QStringLiteral("Total ") + hours + QStringLiteral("h (12 weeks)");
  }
  return {};
}

}  // namespace vt
