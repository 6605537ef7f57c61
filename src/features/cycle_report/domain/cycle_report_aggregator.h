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

  // What a digest is made of: the cycle's 91 calendar days, their weekly templates, the blocks
  // from the day before the cycle to its end and the stored sleep hours.
  struct Inputs {
    DateTime start;  // local midnight of the cycle's first day
    DateTime end;    // exclusive
    WeeklyTemplates templates;
    TimeBlockList blocks;
    SleepHours sleep;
  };

  // The digest of the 91 calendar days from the local date of `cycleStart`: read() then
  // digestFrom(). A weekly template whose key is not a date is logged and left out; read
  // failures pass on.
  [[nodiscard]] QCoro::Task<CycleReportDigest> build(DateTime cycleStart);

  // Reads the inputs of the cycle from the local date of `cycleStart`. UI thread (the
  // repository's); read failures pass on.
  [[nodiscard]] QCoro::Task<Inputs> read(DateTime cycleStart);

  // The digest of `inputs`: pure computation, safe on any thread.
  [[nodiscard]] static CycleReportDigest digestFrom(const Inputs& inputs);

 private:
  PlannerRepositoryInterface& repository_;
};

}  // namespace vt
