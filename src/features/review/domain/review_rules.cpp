/*
 * Turns achievement values into colours and cycle dates into short labels for the review page. The
 * functions keep no state, and the range label is built from the month and day label.
 */
#include "features/review/domain/review_rules.h"

#include "core/utils/planner_date_utils.h"

#include <cmath>

namespace vt::review {

// Tested from the highest band down, so each line needs only its lower limit: 79 fails the first
// test and lands in the second.
std::optional<QColor> achievementBand(int value) {
  if (value >= 80) return QColor(0x2E, 0x7D, 0x32);
  if (value >= 60) return QColor(0xEF, 0x6C, 0x00);
  if (value >= 40) return QColor(0xF5, 0x7F, 0x17);
  if (value >= 1) return QColor(0xD3, 0x2F, 0x2F);
  return std::nullopt;
}

QString cycleTitle(const DateTime& start) {
  const DateTime local = start.toLocal();
  const int year = local.year();
  const DateTime jan1 = DateTime::local(year, 1, 1);
  // When 1 January is a Wednesday the anchor lies 2 days before it. A start 91 days after the
  // anchor gives c = 1, titled Cycle 2.
  const DateTime anchor = PlannerDateUtils::localMidnightPlusDays(jan1, -(jan1.weekday() - 1));
  const qint64 days = PlannerDateUtils::calendarDaysBetween(anchor, local);
  const auto c = static_cast<int>(std::floor(static_cast<double>(days) / 91.0));
  if (c < 0) return QStringLiteral("%1 Cycle 4").arg(year - 1);
  return QStringLiteral("%1 Cycle %2").arg(year).arg(c + 1);
}

QString monthDay(const DateTime& date) {
  const DateTime local = date.toLocal();
  return QStringLiteral("%1/%2").arg(local.month()).arg(local.day());
}

QString cycleRange(const DateTime& start, const QString& separator) {
  // A cycle has 91 days, so its last day is the start plus 90.
  return monthDay(start) + separator +
         monthDay(PlannerDateUtils::localMidnightPlusDays(start.toLocal(), 90));
}

}  // namespace vt::review
