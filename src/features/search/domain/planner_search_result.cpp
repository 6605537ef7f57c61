/*
 * Separates the six weekly section types from the other hit types; a type not listed in the switch
 * counts as not weekly.
 */
#include "features/search/domain/planner_search_result.h"

namespace vt {

bool PlannerSearchResult::isWeeklyPlannerItem() const {
  switch (type) {
    case PlannerSearchResultType::weeklyOneThing:
    case PlannerSearchResultType::weeklyMeeting:
    case PlannerSearchResultType::weeklySubgoal:
    case PlannerSearchResultType::weeklyWorkGoal:
    case PlannerSearchResultType::weeklyLifeGoal:
    case PlannerSearchResultType::weeklyGrowthGoal:
      return true;
    default:
      return false;
  }
}

}  // namespace vt
