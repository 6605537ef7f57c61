#pragma once

#include "data/repositories/forwarding_planner_repository.h"

#include <QString>

#include <memory>

namespace vt {

class AppDatabase;
class LocalPlannerRepository;
class SyncServiceInterface;

// The local store of a local-first account with its cloud mirror. Reads are the local store's.
// Every write goes to the local store, which records the changed fields of the matching cloud
// document in the mirror's outbox for the chain's user in the same transaction (see
// LocalPlannerRepository::recordingTo and SyncOutbox), so a change is never lost whether or not
// the mirror runs. Once the write succeeded, the change is handed to the mirror engine, which
// sends what the outbox holds for the document:
// - createTimeBlock: the new block as a whole document. A create whose start equals its end
//   hands over nothing.
// - deleteTimeBlock: the deletion document of the row as it was, written at once and awaited
//   (pushToFirestoreNow); its failure passes on although the row is already marked deleted (and
//   the outbox keeps the deletion). Nothing for an unknown id.
// - replaceTimeBlocks: one local transaction; the new blocks handed over as createTimeBlock hands
//   them, then each deletion as deleteTimeBlock hands it, in order.
// - ensureCycleExists: the default cycle document, only when the local store did not hold the
//   cycle before (so the cloud's goal and lists of an existing cycle are never overwritten).
// - saveUserSettings: the whole map as the user document's "settings".
// - the other writes: their fields with "updatedAt" (and "weekKey"/"createdAt" for templates,
//   "cycleKey" for reviews, "date" for sleep), "updatedAt" being the local write's change time.
// A failing local write fails the operation and records and hands over nothing.
//
// Lifetime: shares the local store, the database and the engine. Thread: the UI thread.
class SyncedPlannerRepository final : public ForwardingPlannerRepository {
 public:
  SyncedPlannerRepository(std::shared_ptr<LocalPlannerRepository> local,
                          std::shared_ptr<AppDatabase> database,
                          std::shared_ptr<SyncServiceInterface> sync, QString uid);

  QCoro::Task<QString> createTimeBlock(TimeBlockFields fields) override;
  QCoro::Task<> updateTimeBlock(QString blockId, TimeBlockFields fields) override;
  QCoro::Task<> deleteTimeBlock(QString blockId) override;
  QCoro::Task<QStringList> replaceTimeBlocks(std::vector<TimeBlockFields> created,
                                             QStringList deleted) override;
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
  // A local store whose writes record their changes for this user into the outbox and into
  // `changes`, which holds them once the write has completed.
  struct Recording;
  [[nodiscard]] std::shared_ptr<LocalPlannerRepository> recording(
      std::shared_ptr<Recording> changes) const;
  // Hands the recorded changes to the engine in order (a block's deletion written at once and
  // awaited).
  [[nodiscard]] QCoro::Task<> handOver(std::shared_ptr<Recording> changes);

  std::shared_ptr<LocalPlannerRepository> local_;
  std::shared_ptr<AppDatabase> db_;
  std::shared_ptr<SyncServiceInterface> sync_;
  QString uid_;
};

}  // namespace vt
