#pragma once

#include "core/utils/date_time.h"
#include "features/search/domain/planner_search_result.h"

#include <QDate>
#include <QString>

#include <vector>

namespace vt {

// The planner search's text and ordering rules. Pure; any thread.
class PlannerSearchQuery {
 public:
  PlannerSearchQuery() = delete;

  static constexpr int kMinLength = 2;

  // Trimmed of surrounding white space and lower-cased.
  [[nodiscard]] static QString normalize(const QString& text);
  // At least two UTF-16 code units once normalised.
  [[nodiscard]] static bool isSearchable(const QString& text);
  // False for an empty query; else whether the normalised text contains `normalizedQuery`.
  [[nodiscard]] static bool matches(const QString& text, const QString& normalizedQuery);

  // The results ordered by nearness to the local calendar date of `now`: fewer calendar days
  // away first; at equal distance a day after today before a day before it; then by start when
  // both have one; then by text in UTF-16 code-unit order. Equal results keep their order.
  [[nodiscard]] static std::vector<PlannerSearchResult> sortByProximity(
      std::vector<PlannerSearchResult> results, const DateTime& now);

  // The first two rules of that order as one number (smaller comes first) for a hit on the
  // calendar day `date`: twice the whole days between `today` and `date`, plus one unless `date`
  // lies after today.
  [[nodiscard]] static qint64 proximityRank(const QDate& date, const QDate& today);
};

}  // namespace vt
