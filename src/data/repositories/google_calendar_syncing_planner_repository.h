#pragma once

#include "data/repositories/forwarding_planner_repository.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vt {

class AppDatabase;
class ExternalSyncQueueStore;
class GoogleCalendarAdapterInterface;
class GoogleCalendarReconnectStore;
class Scheduler;

// Feeds the one-way calendar export. While the calendar is connected for the signed-in user and
// the account is not a demo account (`shouldSync`, asked anew at each point of use), each block
// creation, change or deletion queues the block ("upsert" or "delete") after the inner write has
// succeeded; a block that starts before local midnight of today plus 8 days (the past included)
// is also exported through the adapter 3 seconds after its last change, unless the user's
// reconnect flag is set. An export that succeeds removes the queue row; one that fails records
// its failure on the row (and sets the reconnect flag for a state error or an HTTP 401/403) and
// logs "GoogleCalendarSyncingPlannerRepository immediate sync failed for <id>: <error>".
//
// A write completes when the inner call and the block look-up have; queueing and export run
// afterwards and never fail the write. Everything else is forwarded unchanged, including
// updateTimeBlockExternalSync (through which the adapter stores the event id and fingerprint on
// the inner repository).
//
// Lifetime: the pending exports keep what they need alive, so one started before the
// composition dropped this decorator still runs. Thread: the UI thread.
class GoogleCalendarSyncingPlannerRepository final : public ForwardingPlannerRepository {
 public:
  // Evaluated at each use.
  struct Account {
    std::function<bool()> isConnected;
    std::function<bool()> isDemo;
    std::function<std::optional<QString>()> currentUid;
  };

  static constexpr std::chrono::milliseconds kNearTermDelay{3000};
  // Blocks starting before local midnight of today plus this many seconds are exported at once.
  static constexpr qint64 kNearTermWindowSeconds = 691'200;

  GoogleCalendarSyncingPlannerRepository(std::shared_ptr<PlannerRepositoryInterface> inner,
                                         std::shared_ptr<AppDatabase> database,
                                         std::shared_ptr<ExternalSyncQueueStore> queue,
                                         std::shared_ptr<GoogleCalendarAdapterInterface> adapter,
                                         std::shared_ptr<GoogleCalendarReconnectStore> reconnect,
                                         Account account, std::shared_ptr<Scheduler> scheduler);
  ~GoogleCalendarSyncingPlannerRepository() override;

  QCoro::Task<QString> createTimeBlock(TimeBlockFields fields) override;
  QCoro::Task<> updateTimeBlock(QString blockId, TimeBlockFields fields) override;
  QCoro::Task<> deleteTimeBlock(QString blockId) override;
  // Each new block queued as createTimeBlock queues it, then each deleted one as deleteTimeBlock.
  QCoro::Task<QStringList> replaceTimeBlocks(std::vector<TimeBlockFields> created,
                                             QStringList deleted) override;

  // Whether `start` lies before local midnight of today plus 8 days.
  [[nodiscard]] static bool isNearTerm(const DateTime& start);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace vt
