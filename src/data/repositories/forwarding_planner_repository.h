/*
 * Gives decorators a base in which every repository operation already works, so that each one
 * overrides just the operations it adds to. An override does its extra work around a call to the
 * same operation on the inner repository, and the rest falls through to it. Decorators can be
 * stacked, since the inner repository is held through the same interface that this class
 * implements.
 */
#pragma once

#include "data/repositories/planner_repository_interface.h"

#include <memory>

namespace vt {

// A repository that forwards every operation to an inner one with the same arguments; results
// and failures come back unchanged. The decorators derive from it and override the operations
// they add work to.
//
// Lifetime: shares the inner repository. Thread: the UI thread.
class ForwardingPlannerRepository : public PlannerRepositoryInterface {
 public:
  // Needs a non-null repository. Explicit, so a shared pointer to a repository does not turn into
  // a decorator by conversion.
  explicit ForwardingPlannerRepository(std::shared_ptr<PlannerRepositoryInterface> inner);

  QCoro::Task<TimeBlockList> getTimeBlocksForDay(DateTime day) override;
  QCoro::Task<TimeBlockList> getTimeBlocksForRange(DateTime start, DateTime end) override;
  // The watch methods return a Stream and the others a Task; an override has to keep that form,
  // since the interface fixes it.
  Stream<TimeBlockList> watchTimeBlocksForRange(DateTime start, DateTime end) override;
  QCoro::Task<TimeBlockList> searchTimeBlocksByText(QString query) override;
  QCoro::Task<TimeBlockList> searchTimeBlocksNearDay(QString query, QDate today,
                                                     int count) override;
  QCoro::Task<QString> createTimeBlock(TimeBlockFields fields) override;
  QCoro::Task<> updateTimeBlock(QString blockId, TimeBlockFields fields) override;
  QCoro::Task<> deleteTimeBlock(QString blockId) override;
  // An override must keep the order of the returned ids: the calendar decorator pairs them by
  // index with `created` to find each block's start.
  QCoro::Task<QStringList> replaceTimeBlocks(std::vector<TimeBlockFields> created,
                                             QStringList deleted) override;
  // Not overridden by the calendar decorator, so storing an event id or hash through it does not
  // queue the block for another export.
  QCoro::Task<> updateTimeBlockExternalSync(QString blockId, std::optional<QString> externalEventId,
                                            std::optional<QString> syncHash) override;

  Stream<std::optional<PlannerCycle>> watchCycleForDate(DateTime date) override;
  Stream<std::optional<PlannerCycle>> watchCycleByIndex(int cycleIndex) override;
  QCoro::Task<std::vector<PlannerCycle>> getAllCycles() override;
  QCoro::Task<> ensureCycleExists(int cycleIndex, DateTime startDate) override;
  QCoro::Task<> saveCycleGoal(QString cycleId, QString goal) override;
  QCoro::Task<> saveCycleGoalTodos(QString cycleId, Json todos) override;
  QCoro::Task<> saveCycleHabitItems(QString cycleId, Json items) override;

  QCoro::Task<Json> getWeeklyTemplate(DateTime weekStart) override;
  Stream<Json> watchWeeklyTemplate(DateTime weekStart) override;
  QCoro::Task<WeeklyTemplates> getAllWeeklyTemplates() override;
  QCoro::Task<WeeklyTemplates> getWeeklyTemplatesMatching(QString needle) override;
  QCoro::Task<WeeklyTemplates> getWeeklyTemplatesMatchingNear(QString needle, QDate today,
                                                              int count) override;
  QCoro::Task<WeeklyTemplates> getAllWeeklyTemplatesForCycle(DateTime cycleStart) override;
  // A decorator's override here does not see saveWeeklyTemplateFields or
  // saveWeeklyTemplateSection, which reach the inner repository on their own.
  QCoro::Task<> saveWeeklyTemplateField(QString field, QString value, DateTime weekStart) override;
  QCoro::Task<> saveWeeklyTemplateFields(Json fields, DateTime weekStart) override;
  QCoro::Task<> saveWeeklyTemplateSection(SectionRows items, QString key,
                                          DateTime weekStart) override;

  QCoro::Task<Json> getReviewData(DateTime weekStart) override;
  QCoro::Task<> saveReviewData(DateTime weekStart, Json data) override;
  QCoro::Task<SleepHours> getSleepHoursForRange(DateTime start, DateTime end) override;
  QCoro::Task<TimeBlockList> getSleepBlocksForRange(DateTime start, DateTime end) override;
  QCoro::Task<> setSleepHoursForDay(DateTime day, double hours) override;
  QCoro::Task<Json> getUserSettings() override;
  QCoro::Task<> saveUserSettings(Json settings) override;

  // Returns a reference to the member, valid only while this object lives; code that runs later,
  // such as a coroutine after a suspension, should copy the pointer.
  [[nodiscard]] const std::shared_ptr<PlannerRepositoryInterface>& inner() const { return inner_; }

 private:
  // Private and set only by the constructor, so derived classes reach it through inner() and
  // cannot swap it while calls are running.
  std::shared_ptr<PlannerRepositoryInterface> inner_;
};

}  // namespace vt
