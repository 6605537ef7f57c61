#pragma once

#include "data/services/planner_data_counts.h"

namespace vt {

enum class SyncRepairDecision {
  allow,            // the planner may open
  blockBlankLocal,  // the cloud holds planner documents but the local database is still empty
};

// blockBlankLocal exactly when the server total is at least 1 and the local total is 0. Callers
// pass the local counts read after their import and the server counts of the same run.
[[nodiscard]] SyncRepairDecision decideStartupRepair(const PlannerDataCounts& local,
                                                     const PlannerDataCounts& server);

}  // namespace vt
