#pragma once

#include "core/utils/scheduler.h"
#include "features/search/domain/planner_search_result.h"
#include "features/search/domain/planner_search_service.h"
#include "platform/state/state_notifier.h"

#include <QString>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

namespace vt {

// What the search page shows. Immutable.
struct SearchState {
  QString query;  // as typed, not normalised
  bool loading = false;
  std::optional<PlannerSearchResponse> response;
  std::exception_ptr error;  // the failure of the last run

  // A copy with `loading`, optionally a new query, and without the response or the error when
  // asked.
  [[nodiscard]] SearchState copyWith(bool loading, std::optional<QString> query = std::nullopt,
                                     bool clearResponse = false, bool clearError = false) const;

  bool operator==(const SearchState&) const = default;
};

// The app-wide search state: runs the search 300 ms after the last query change, or at once
// when the current cycle changes under a searchable query. Every run takes a new generation;
// only the outcome of the newest run is applied, older ones are dropped.
//
// Made by its provider as a shared object (runs keep it alive until they finish). UI thread.
class SearchNotifier : public StateNotifier<SearchState>,
                       public std::enable_shared_from_this<SearchNotifier> {
 public:
  static constexpr std::chrono::milliseconds kDebounce{300};

  SearchNotifier(std::shared_ptr<PlannerSearchService> service,
                 std::shared_ptr<Scheduler> scheduler);
  ~SearchNotifier() override;

  // Takes the typed text: keeps the previous response while a searchable text waits for its
  // run, drops it for any other text; (re)starts the 300 ms pause for a searchable text.
  void setQuery(const QString& text);
  // Stores the index of the cycle containing today (none without one); a change re-runs a
  // searchable query at once.
  void setCurrentCycleIndex(std::optional<int> index);

  [[nodiscard]] std::optional<int> currentCycleIndex() const { return currentCycleIndex_; }
  [[nodiscard]] int generation() const { return generation_; }
  [[nodiscard]] const std::shared_ptr<PlannerSearchService>& service() const { return service_; }

 protected:
  // Cancels the pending pause.
  void dispose() override;

 private:
  void run(const QString& text);

  std::shared_ptr<PlannerSearchService> service_;
  std::shared_ptr<Scheduler> scheduler_;
  QString timerKey_;
  std::optional<int> currentCycleIndex_;
  int generation_ = 0;
};

}  // namespace vt
