#pragma once

#include "data/repositories/forwarding_planner_repository.h"

namespace vt {

// The repository of a demo account: the 14 reads go to the inner store (the cloud store) with
// the same arguments and come back unchanged; the 15 writes complete at once and successfully,
// without calling the inner store, without any effect and without a log line (createTimeBlock
// gives an empty id, replaceTimeBlocks an empty id per new block).
//
// Lifetime: shares the inner store. Thread: the UI thread.
class ReadOnlyPlannerRepository final : public ForwardingPlannerRepository {
 public:
  using ForwardingPlannerRepository::ForwardingPlannerRepository;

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
};

}  // namespace vt
