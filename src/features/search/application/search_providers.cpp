/*
 * Wires the search to the app's state: the repository feeds both the search service and the
 * current cycle, and the notifier built over that service listens to the cycle for the index its
 * runs use.
 */
#include "features/search/application/search_providers.h"

#include "core/utils/clock.h"
#include "core/utils/scheduler_provider.h"
#include "data/repositories/planner_repository_providers.h"

namespace vt {

const Provider<std::shared_ptr<PlannerSearchService>> plannerSearchServiceProvider(
    QStringLiteral("plannerSearchServiceProvider"), [](Ref& ref) {
      return std::make_shared<PlannerSearchService>(ref.watch(plannerRepositoryProvider));
    });

const StreamProvider<std::optional<PlannerCycle>> currentCycleForSearchProvider(
    QStringLiteral("currentCycleForSearchProvider"),
    [](Ref& ref) { return ref.watch(plannerRepositoryProvider)->watchCycleForDate(Clock::now()); });

const StateNotifierProvider<SearchNotifier> searchProvider(
    QStringLiteral("searchProvider"), [](Ref& ref) {
      // The service is watched but the scheduler only read, so a new service rebuilds the notifier
      // and a new scheduler does not.
      auto notifier = std::make_shared<SearchNotifier>(ref.watch(plannerSearchServiceProvider),
                                                       ref.read(schedulerProvider));
      std::weak_ptr<SearchNotifier> weak = notifier;
      ref.listen(
          currentCycleForSearchProvider,
          [weak](const AsyncValue<std::optional<PlannerCycle>>& value) {
            auto self = weak.lock();
            if (!self || !self->mounted()) return;
            // Stays empty while no value has arrived or when no cycle contains the date, which
            // clears an index set earlier.
            std::optional<int> index;
            if (value.hasValue() && value.value()) index = value.value()->cycleIndex;
            self->setCurrentCycleIndex(index);
          },
          /*fireImmediately=*/true);
      return notifier;
    });

}  // namespace vt
