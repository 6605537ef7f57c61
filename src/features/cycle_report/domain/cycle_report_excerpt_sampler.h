#pragma once

#include "features/cycle_report/domain/cycle_reflection_excerpt.h"

namespace vt {

// Picks a bounded sample of journal entries spread evenly over the 13 cycle weeks and the six
// reflection fields. Pure; any thread.
class CycleReportExcerptSampler {
 public:
  CycleReportExcerptSampler() = delete;

  // All excerpts by date when `target` covers them; otherwise up to `target` excerpts taken round
  // robin from week x field buckets (each thinned to 8 evenly spaced entries), by date. Entries
  // outside the cycle's 91 days are dropped then; an unknown field counts as "reflection_wins".
  [[nodiscard]] static CycleReflectionExcerpts balancedByWeekAndField(
      const CycleReflectionExcerpts& excerpts, const DateTime& cycleStart, int target);
};

}  // namespace vt
