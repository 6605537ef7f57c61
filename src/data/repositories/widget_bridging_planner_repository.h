#pragma once

#include "data/repositories/forwarding_planner_repository.h"

#include <QString>

#include <chrono>
#include <memory>

namespace vt {

class Scheduler;
class WidgetBridgeService;

// Rewrites the home-screen tile data 500 ms after the last successful block write (create,
// update, delete): a burst of writes gives one refresh. The refresh reads today's blocks through
// the inner repository and hands them to WidgetBridgeService.writeTodaySnapshot; its failures are
// dropped. A failing write passes on and schedules nothing. Everything else, including
// updateTimeBlockExternalSync, is forwarded unchanged.
//
// Lifetime: a pending refresh keeps what it needs alive and still runs once after the
// composition dropped this decorator. Thread: the UI thread.
class WidgetBridgingPlannerRepository final : public ForwardingPlannerRepository {
 public:
  static constexpr std::chrono::milliseconds kRefreshDelay{500};

  WidgetBridgingPlannerRepository(std::shared_ptr<PlannerRepositoryInterface> inner,
                                  std::shared_ptr<WidgetBridgeService> widgetBridge,
                                  std::shared_ptr<Scheduler> scheduler);

  QCoro::Task<QString> createTimeBlock(TimeBlockFields fields) override;
  QCoro::Task<> updateTimeBlock(QString blockId, TimeBlockFields fields) override;
  QCoro::Task<> deleteTimeBlock(QString blockId) override;
  QCoro::Task<QStringList> replaceTimeBlocks(std::vector<TimeBlockFields> created,
                                             QStringList deleted) override;

 private:
  void scheduleRefresh();

  std::shared_ptr<WidgetBridgeService> widgetBridge_;
  std::shared_ptr<Scheduler> scheduler_;
  QString timerKey_;
};

}  // namespace vt
