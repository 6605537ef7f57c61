/*
 * Turns typed text into search states. A searchable text publishes a loading state and waits in
 * the scheduler under this notifier's own key; the run that follows replaces the whole state with
 * a response or an error. A cycle change enters the same run without the pause, and a shared
 * generation counter decides which outcome is still published.
 */
#include "features/search/application/search_notifier.h"

#include "core/utils/clock.h"
#include "features/search/domain/planner_search_query.h"
#include "platform/async/task.h"

#include <atomic>

namespace vt {

SearchState SearchState::copyWith(bool nextLoading, std::optional<QString> nextQuery,
                                  bool clearResponse, bool clearError) const {
  SearchState next = *this;
  next.loading = nextLoading;
  // No value keeps the current query; an empty string counts as a value and replaces it.
  if (nextQuery) next.query = *nextQuery;
  if (clearResponse) next.response.reset();
  if (clearError) next.error = nullptr;
  return next;
}

SearchNotifier::SearchNotifier(std::shared_ptr<PlannerSearchService> service,
                               std::shared_ptr<Scheduler> scheduler)
    : StateNotifier<SearchState>(SearchState{}),
      service_(std::move(service)),
      scheduler_(std::move(scheduler)) {
  // One key per notifier: a replaced notifier's pause never touches its successor's.
  static std::atomic<quint64> serial{0};
  timerKey_ = QStringLiteral("planner-search-") + QString::number(++serial);
}

SearchNotifier::~SearchNotifier() { scheduler_->cancel(timerKey_); }

void SearchNotifier::setQuery(const QString& text) {
  const bool searchable = PlannerSearchQuery::isSearchable(text);
  setState(state().copyWith(searchable, text, /*clearResponse=*/!searchable, /*clearError=*/true));
  scheduler_->cancel(timerKey_);
  if (!searchable) return;
  // Weak, so that a waiting pause does not keep a replaced notifier alive.
  std::weak_ptr<SearchNotifier> weak = weak_from_this();
  scheduler_->schedule(timerKey_, kDebounce, [weak, text] {
    if (auto self = weak.lock(); self && self->mounted()) self->run(text);
  });
}

void SearchNotifier::setCurrentCycleIndex(std::optional<int> index) {
  if (index == currentCycleIndex_) return;
  currentCycleIndex_ = index;
  if (PlannerSearchQuery::isSearchable(state().query)) run(state().query);
}

void SearchNotifier::dispose() { scheduler_->cancel(timerKey_); }

void SearchNotifier::run(const QString& text) {
  const int generation = ++generation_;
  // Captures nothing and takes its inputs by value: the coroutine frame copies parameters, while
  // captures would die with this lambda when run() returns.
  auto runner = [](std::shared_ptr<SearchNotifier> self, QString t, int gen,
                   std::optional<int> cycle) -> QCoro::Task<> {
    std::shared_ptr<PlannerSearchService> service = self->service_;
    SearchState next;
    next.query = t;
    try {
      next.response = co_await service->search(t, cycle, Clock::now());
    } catch (...) {
      next.error = std::current_exception();
    }
    // If runs 4 and 5 overlap, the outcome of 4 finds generation_ at 5 and is dropped, even when
    // it arrives last.
    if (!self->mounted() || self->generation_ != gen) co_return;
    self->setState(std::move(next));
  };
  spawn(runner(shared_from_this(), text, generation, currentCycleIndex_));
}

}  // namespace vt
