/*
 * Normalises query text and orders hits by how near their day is to today. matches() normalises
 * the text but not the query, so the caller must have passed the query through normalize() first.
 * sortByProximity() ranks the hits, sorts small keys that point at them, and then moves the
 * results into place.
 */
#include "features/search/domain/planner_search_query.h"

#include "core/utils/search_nearness.h"

#include <algorithm>
#include <cstdlib>

namespace vt {

QString PlannerSearchQuery::normalize(const QString& text) { return text.trimmed().toLower(); }

bool PlannerSearchQuery::isSearchable(const QString& text) {
  return normalize(text).size() >= kMinLength;
}

bool PlannerSearchQuery::matches(const QString& text, const QString& normalizedQuery) {
  if (normalizedQuery.isEmpty()) return false;
  return normalize(text).contains(normalizedQuery);
}

std::vector<PlannerSearchResult> PlannerSearchQuery::sortByProximity(
    std::vector<PlannerSearchResult> results, const DateTime& now) {
  // Calendar days, not 24-hour units: a day of a clock change is still one day away.
  const QDate today = now.toLocal().date();
  struct Keyed {
    qint64 rank;
    std::size_t index;
  };
  std::vector<Keyed> keys;
  keys.reserve(results.size());
  // Many results share their date: remember the last one's calendar date.
  qint64 lastMicros = 0;
  QDate lastDate;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const qint64 micros = results[i].date.microsecondsSinceEpoch();
    // The validity test covers the first pass, where a date at the epoch would equal the initial
    // lastMicros of 0.
    if (!lastDate.isValid() || micros != lastMicros) {
      lastMicros = micros;
      lastDate = results[i].date.toLocal().date();
    }
    keys.push_back({proximityRank(lastDate, today), i});
  }
  // Today ranks 1, tomorrow 2 and yesterday 3. The comparison reads the results through the keys'
  // indexes, so they must stay in place until the sort has ended.
  std::stable_sort(keys.begin(), keys.end(), [&results](const Keyed& a, const Keyed& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    const PlannerSearchResult& x = results[a.index];
    const PlannerSearchResult& y = results[b.index];
    if (x.start && y.start && !x.start->isAtSameMomentAs(*y.start)) {
      return x.start->isBefore(*y.start);
    }
    return x.text < y.text;
  });
  std::vector<PlannerSearchResult> sorted;
  sorted.reserve(results.size());
  // Each index occurs in one key, so no result is moved from twice.
  for (const Keyed& k : keys) sorted.push_back(std::move(results[k.index]));
  return sorted;
}

qint64 PlannerSearchQuery::proximityRank(const QDate& date, const QDate& today) {
  return SearchNearness::rank(date, today);
}

}  // namespace vt
