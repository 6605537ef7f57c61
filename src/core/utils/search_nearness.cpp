/*
 * Ranks search hits by their distance in days from today and finds the rank at which a result list
 * can be cut.
 */
#include "core/utils/search_nearness.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace vt {

qint64 SearchNearness::rank(const QDate& day, const QDate& today) {
  const qint64 days = today.daysTo(day);
  // Today gives 1, tomorrow 2 and yesterday 3, so the future day wins at equal distance.
  return std::llabs(days) * 2 + (days > 0 ? 0 : 1);
}

QDate SearchNearness::blockDay(const DateTime& start) {
  const QDate day = start.toLocal().date();
  return DateTime::local(day.year(), day.month(), day.day()).toLocal().date();
}

qint64 SearchNearness::cutRank(std::vector<qint64>& ranks, std::size_t count) {
  if (ranks.size() <= count) return std::numeric_limits<qint64>::max();
  const auto nth = ranks.begin() + std::ptrdiff_t(count - 1);
  // A partial ordering is enough to place the count-th smallest.
  std::nth_element(ranks.begin(), nth, ranks.end());
  return *nth;
}

}  // namespace vt
