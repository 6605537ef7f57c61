/*
 * Decides from two totals whether an empty local database holds back the planner: server 3, local
 * 1 allows.
 */
#include "data/services/startup_repair.h"

namespace vt {

SyncRepairDecision decideStartupRepair(const PlannerDataCounts& local,
                                       const PlannerDataCounts& server) {
  return server.total() >= 1 && local.total() == 0 ? SyncRepairDecision::blockBlankLocal
                                                   : SyncRepairDecision::allow;
}

}  // namespace vt
