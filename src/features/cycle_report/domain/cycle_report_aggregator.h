#pragma once

#include "data/repositories/planner_repository_interface.h"
#include "features/cycle_report/domain/cycle_report_digest.h"

#include <QCoro/QCoroTask>

namespace vt {

// Gathers the digest of one cycle from the planner data: reflections from the cycle's weekly
// templates, blocks from the day before the cycle to its end, and stored sleep hours. Reads only.
class CycleReportAggregator {
 public:
  // `repository` must outlive every build() task.
  explicit CycleReportAggregator(PlannerRepositoryInterface& repository)
      : repository_(repository) {}

  // The digest of the 91 calendar days from the local date of `cycleStart`. A weekly template
  // whose key is not a date is logged and left out; read failures pass on.
  [[nodiscard]] QCoro::Task<CycleReportDigest> build(DateTime cycleStart);

 private:
  PlannerRepositoryInterface& repository_;
};

}  // namespace vt
