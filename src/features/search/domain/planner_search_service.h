#pragma once

#include "core/utils/date_time.h"
#include "data/repositories/planner_repository_interface.h"
#include "features/search/domain/planner_search_result.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace vt {

// The planner search over time blocks (title and notes), each cycle's goal, goal to-dos and habit
// items, and every weekly template's day Actions rows, day Focus and nine weekly sections. Reads
// through the repository it was made with; writes nothing. UI thread; non-copyable.
class PlannerSearchService {
 public:
  explicit PlannerSearchService(std::shared_ptr<PlannerRepositoryInterface> repository);
  PlannerSearchService(const PlannerSearchService&) = delete;
  PlannerSearchService& operator=(const PlannerSearchService&) = delete;

  [[nodiscard]] const std::shared_ptr<PlannerRepositoryInterface>& repository() const {
    return repository_;
  }

  // The hits of `query` (as typed), ordered by nearness to `now`, cut to 200, with the number of
  // kept hits in the cycle of index `currentCycleIndex` (0 without one). A query that is not
  // searchable gives the empty response at once and reads nothing.
  //
  // A failing repository read fails the search. Values of the wrong shape add nothing; a weekly
  // template whose key is not a date ("year-month-day") is logged and skipped.
  [[nodiscard]] QCoro::Task<PlannerSearchResponse> search(QString query,
                                                          std::optional<int> currentCycleIndex,
                                                          DateTime now);

 private:
  std::shared_ptr<PlannerRepositoryInterface> repository_;
};

}  // namespace vt
