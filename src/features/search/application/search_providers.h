#pragma once

#include "data/models/planner_cycle.h"
#include "features/search/application/search_notifier.h"
#include "features/search/domain/planner_search_service.h"
#include "platform/state/provider.h"
#include "platform/state/state_notifier_provider.h"
#include "platform/state/stream_provider.h"

#include <memory>
#include <optional>

namespace vt {

// The search over the repository of plannerRepositoryProvider (watched: a new repository gives
// a new service).
extern const Provider<std::shared_ptr<PlannerSearchService>> plannerSearchServiceProvider;

// The cycle containing the local calendar date of the moment the provider was built (not
// rebuilt at midnight), or none; follows the repository.
extern const StreamProvider<std::optional<PlannerCycle>> currentCycleForSearchProvider;

// The app-wide search state. Made over the service of plannerSearchServiceProvider, so another
// repository (another account) replaces it with a fresh notifier in the initial state; closing
// the search page keeps it. Follows currentCycleForSearchProvider with setCurrentCycleIndex. Its
// pause runs on schedulerProvider.
extern const StateNotifierProvider<SearchNotifier> searchProvider;

}  // namespace vt
