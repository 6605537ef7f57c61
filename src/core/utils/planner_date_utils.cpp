/*
 * Turns route text and instants into calendar dates and does day arithmetic on them. Most
 * functions read only the year, month and day a value carries, so a caller holding an instant must
 * convert it to local time first; the route functions do that themselves.
 */
#include "core/utils/planner_date_utils.h"

#include <QRegularExpression>

#include <cmath>

namespace vt {

DateTime PlannerDateUtils::toLocalCalendarDate(const DateTime& t) {
  const DateTime l = t.toLocal();
  return DateTime::local(l.year(), l.month(), l.day());
}

std::optional<DateTime> PlannerDateUtils::parseRouteDate(const std::optional<QString>& text) {
  if (!text || text->isEmpty()) return std::nullopt;
  // A bare date is matched first because its numbers already name a local day and need no
  // conversion from an instant.
  static const QRegularExpression plainDate(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
  const QRegularExpressionMatch m = plainDate.match(*text);
  if (m.hasMatch()) {
    return DateTime::local(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  }
  if (auto parsed = DateTime::tryParse(*text)) return toLocalCalendarDate(*parsed);
  return std::nullopt;
}

QString PlannerDateUtils::formatRouteDate(const DateTime& t) { return dateKey(t.toLocal()); }

QString PlannerDateUtils::dateKey(const DateTime& t) {
  return QString::number(t.year()) + QLatin1Char('-') +
         QStringLiteral("%1").arg(t.month(), 2, 10, QLatin1Char('0')) + QLatin1Char('-') +
         QStringLiteral("%1").arg(t.day(), 2, 10, QLatin1Char('0'));
}

qint64 PlannerDateUtils::calendarDaysBetween(const DateTime& from, const DateTime& to) {
  // UTC days all last 24 hours, so the division is exact; local midnights can lie 23 hours apart.
  const DateTime a = DateTime::utc(from.year(), from.month(), from.day());
  const DateTime b = DateTime::utc(to.year(), to.month(), to.day());
  return b.microsecondsSince(a) / (86'400LL * 1'000'000);
}

DateTime PlannerDateUtils::localMidnightPlusDays(const DateTime& t, int days) {
  return DateTime::local(t.year(), t.month(), t.day() + days);
}

int PlannerDateUtils::cycleIndexForStart(const DateTime& start) {
  const int year = start.year();
  const DateTime jan1 = DateTime::local(year, 1, 1);
  const DateTime mondayOnOrBefore = localMidnightPlusDays(jan1, -(jan1.weekday() - 1));
  // For 2026-12-28 this is 364 days from 2025-12-29, giving 364 / 91 + 1 = 5; 2027-01-01 gives 1 +
  // 4 = 5 too.
  const qint64 days = calendarDaysBetween(mondayOnOrBefore, start);
  const auto c = static_cast<int>(std::floor(static_cast<double>(days) / 91.0));
  int index = c + 1;
  if (year > 2026) index += 4 * (year - 2026);
  return index;
}

}  // namespace vt
