/*
 * Passes block writes to the inner repository and arms a delayed widget refresh after each one
 * that succeeds. The four overrides await the inner write before calling scheduleRefresh, so a
 * write that throws leaves the timer untouched. When the timer fires, refreshSnapshot runs
 * detached, reads the day's blocks back through the inner repository and gives them to the bridge.
 */
#include "data/repositories/widget_bridging_planner_repository.h"

#include "core/utils/clock.h"
#include "core/utils/scheduler.h"
#include "core/widget_bridge/widget_bridge_service.h"
#include "platform/async/task.h"
#include "platform/async/thread_check.h"

#include <atomic>

namespace vt {

namespace {

// Makes each decorator's timer key unique, starting at "widget-refresh/0", so that two decorators
// on one scheduler do not displace each other's pending refresh.
std::atomic<quint64> nextInstance{0};

QCoro::Task<> refreshSnapshot(std::shared_ptr<PlannerRepositoryInterface> inner,
                              std::shared_ptr<WidgetBridgeService> widgetBridge) {
  try {
    // Read once, so the day queried and the time given to the snapshot agree even when midnight
    // passes during the read.
    const DateTime now = Clock::now();
    auto read = inner->getTimeBlocksForDay(now);
    TimeBlockList blocks = co_await std::move(read);
    auto write = widgetBridge->writeTodaySnapshot(std::move(blocks), now);
    co_await std::move(write);
  } catch (...) {
    // A failed refresh is dropped: the next block write schedules another.
  }
}

}  // namespace

WidgetBridgingPlannerRepository::WidgetBridgingPlannerRepository(
    std::shared_ptr<PlannerRepositoryInterface> inner,
    std::shared_ptr<WidgetBridgeService> widgetBridge, std::shared_ptr<Scheduler> scheduler)
    : ForwardingPlannerRepository(std::move(inner)),
      widgetBridge_(std::move(widgetBridge)),
      scheduler_(std::move(scheduler)),
      timerKey_(QStringLiteral("widget-refresh/") + QString::number(nextInstance++)) {}

void WidgetBridgingPlannerRepository::scheduleRefresh() {
  VT_ASSERT_UI_THREAD();
  auto inner = this->inner();
  auto widgetBridge = widgetBridge_;
  // Scheduling under the same key restarts the wait: writes that finish at 0 and 300 ms give one
  // refresh at 800 ms. The lambda captures the two pointers and not this, because the decorator
  // may be gone when it runs.
  scheduler_->schedule(timerKey_, kRefreshDelay,
                       [inner, widgetBridge]() { spawn(refreshSnapshot(inner, widgetBridge)); });
}

QCoro::Task<QString> WidgetBridgingPlannerRepository::createTimeBlock(TimeBlockFields fields) {
  VT_ASSERT_UI_THREAD();
  auto write = inner()->createTimeBlock(std::move(fields));
  QString id = co_await std::move(write);
  scheduleRefresh();
  co_return id;
}

QCoro::Task<> WidgetBridgingPlannerRepository::updateTimeBlock(QString blockId,
                                                               TimeBlockFields fields) {
  VT_ASSERT_UI_THREAD();
  auto write = inner()->updateTimeBlock(std::move(blockId), std::move(fields));
  co_await std::move(write);
  scheduleRefresh();
}

QCoro::Task<> WidgetBridgingPlannerRepository::deleteTimeBlock(QString blockId) {
  VT_ASSERT_UI_THREAD();
  auto write = inner()->deleteTimeBlock(blockId);
  co_await std::move(write);
  scheduleRefresh();
}

QCoro::Task<QStringList> WidgetBridgingPlannerRepository::replaceTimeBlocks(
    std::vector<TimeBlockFields> created, QStringList deleted) {
  VT_ASSERT_UI_THREAD();
  auto write = inner()->replaceTimeBlocks(std::move(created), std::move(deleted));
  QStringList ids = co_await std::move(write);
  scheduleRefresh();
  co_return ids;
}

}  // namespace vt
