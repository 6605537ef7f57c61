#pragma once

#include "core/utils/date_time.h"

#include <QDate>

#include <cstddef>
#include <vector>

namespace vt {

// How near to today the planner search ranks the day of a hit. Pure; any thread.
class SearchNearness {
 public:
  SearchNearness() = delete;

  // The first two rules of the search's order as one number (smaller comes first) for a hit on
  // the calendar day `day`: twice the whole days between `today` and `day`, plus one unless
  // `day` lies after today.
  [[nodiscard]] static qint64 rank(const QDate& day, const QDate& today);
  // The calendar day a block's hit is listed on: the date of the local midnight of the local
  // calendar date of `start`.
  [[nodiscard]] static QDate blockDay(const DateTime& start);
  // The rank of the `count`-th smallest of `ranks` (reordering them), or the largest possible
  // rank when there are at most `count`: hits ranked no farther than it include the `count`
  // nearest. `count` must be at least 1.
  [[nodiscard]] static qint64 cutRank(std::vector<qint64>& ranks, std::size_t count);
};

}  // namespace vt
