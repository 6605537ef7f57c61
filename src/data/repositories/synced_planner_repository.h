#pragma once

#include "data/repositories/forwarding_planner_repository.h"

#include <QString>

#include <memory>

namespace vt {

class AppDatabase;
class LocalPlannerRepository;
class SyncServiceInterface;

// The local store of a local-first account with its cloud mirror. Reads are the local store's.
// Every write goes to the local store first and, once that succeeded, hands the changed fields
// of the matching cloud document to the mirror engine for the chain's user (which drops them
// unless its mirror runs for that user):
// - createTimeBlock: afterwards, in the background (not awaited), the block of that title and
//   start created last, as a whole document; its failures go to the uncaught-asynchronous-error
//   handler. A create whose start equals its end hands over nothing.
// - deleteTimeBlock: the deletion document of the row as it was, written at once and awaited
//   (pushToFirestoreNow); its failure passes on although the row is already marked deleted.
//   Nothing for an unknown id.
// - ensureCycleExists: the default cycle document, only when the local store did not hold the
//   cycle before (so the cloud's goal and lists of an existing cycle are never overwritten).
// - saveUserSettings: the whole map as the user document's "settings".
// - the other writes: their fields with "updatedAt" (and "weekKey"/"createdAt" for templates,
//   "cycleKey" for reviews, "date" for sleep). "updatedAt" is the current UTC time taken after
//   the local write.
// A failing local write fails the operation and hands over nothing.
//
// Lifetime: shares the local store, the database and the engine; background work keeps what it
// needs alive. Thread: the UI thread.
class SyncedPlannerRepository final : public ForwardingPlannerRepository {
 public:
  SyncedPlannerRepository(std::shared_ptr<LocalPlannerRepository> local,
                          std::shared_ptr<AppDatabase> database,
                          std::shared_ptr<SyncServiceInterface> sync, QString uid);

  QCoro::Task<> createTimeBlock(QString title, QString category, int priority, DateTime startAt,
                                DateTime endAt) override;
  QCoro::Task<> updateTimeBlock(QString blockId, QString title, QString category, int priority,
                                DateTime startAt, DateTime endAt) override;
  QCoro::Task<> deleteTimeBlock(QString blockId) override;
  QCoro::Task<> updateTimeBlockExternalSync(QString blockId, std::optional<QString> externalEventId,
                                            std::optional<QString> syncHash) override;
  QCoro::Task<> ensureCycleExists(int cycleIndex, DateTime startDate) override;
  QCoro::Task<> saveCycleGoal(QString cycleId, QString goal) override;
  QCoro::Task<> saveCycleGoalTodos(QString cycleId, Json todos) override;
  QCoro::Task<> saveCycleHabitItems(QString cycleId, Json items) override;
  QCoro::Task<> saveWeeklyTemplateField(QString field, QString value, DateTime weekStart) override;
  QCoro::Task<> saveWeeklyTemplateFields(Json fields, DateTime weekStart) override;
  QCoro::Task<> saveWeeklyTemplateSection(SectionRows items, QString key,
                                          DateTime weekStart) override;
  QCoro::Task<> saveReviewData(DateTime weekStart, Json data) override;
  QCoro::Task<> setSleepHoursForDay(DateTime day, double hours) override;
  QCoro::Task<> saveUserSettings(Json settings) override;

  [[nodiscard]] const QString& uid() const { return uid_; }

 private:
  [[nodiscard]] QCoro::Task<> mergeWeek(Json content, DateTime weekStart, QCoro::Task<> localWrite);

  std::shared_ptr<AppDatabase> db_;
  std::shared_ptr<SyncServiceInterface> sync_;
  QString uid_;
};

}  // namespace vt
