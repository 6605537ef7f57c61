#pragma once

#include "data/repositories/planner_repository_interface.h"
#include "platform/async/stream.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vt::test {

// An in-memory planner store for screen tests and the gallery: it keeps blocks, cycles, weekly
// templates, sleep hours and the settings map, re-emits its watch streams after every write, and
// records every call in `calls` ("createTimeBlock Sleep 2026-03-03T23:00" and the like) so tests
// can read the order of operations; replaceTimeBlocks is recorded as its name, followed by each
// of its parts as "replaceTimeBlocks:" and the text of the createTimeBlock or deleteTimeBlock
// call it stands for. Verbs: failNext(name) makes the next call of that operation
// throw vt::Error "fake failure"; holdNext(name) keeps the next call of it waiting until
// release(name). UI thread only.
class FakePlannerRepository : public PlannerRepositoryInterface {
 public:
  FakePlannerRepository();
  ~FakePlannerRepository() override;

  // Every call, in order: the operation's name, then its main arguments.
  QStringList calls;
  // Calls whose text starts with `prefix`.
  [[nodiscard]] QStringList callsStartingWith(const QString& prefix) const;
  // How many calls of operation `name` were made.
  [[nodiscard]] int count(const QString& name) const;

  void failNext(const QString& operation, int times = 1);
  void holdNext(const QString& operation);
  void release(const QString& operation);

  // Seeding (no call recorded, streams re-emit).
  QString addBlock(PlannerTimeBlock block);  // returns the id (a new one when empty)
  void putCycle(PlannerCycle cycle);
  void putTemplate(const DateTime& weekStart, Json record);
  void putSleep(const DateTime& day, double hours);
  void putSettings(Json settings);

  [[nodiscard]] std::vector<PlannerTimeBlock> liveBlocks() const;
  [[nodiscard]] Json templateFor(const DateTime& weekStart) const;
  [[nodiscard]] const std::map<QString, double>& sleep() const { return sleep_; }
  [[nodiscard]] const Json& settings() const { return settings_; }
  [[nodiscard]] std::optional<PlannerCycle> cycle(int index) const;

  QCoro::Task<TimeBlockList> getTimeBlocksForDay(DateTime day) override;
  QCoro::Task<TimeBlockList> getTimeBlocksForRange(DateTime start, DateTime end) override;
  Stream<TimeBlockList> watchTimeBlocksForRange(DateTime start, DateTime end) override;
  QCoro::Task<TimeBlockList> searchTimeBlocksByText(QString query) override;
  QCoro::Task<QString> createTimeBlock(TimeBlockFields fields) override;
  QCoro::Task<> updateTimeBlock(QString blockId, TimeBlockFields fields) override;
  QCoro::Task<> deleteTimeBlock(QString blockId) override;
  QCoro::Task<QStringList> replaceTimeBlocks(std::vector<TimeBlockFields> created,
                                             QStringList deleted) override;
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
  // Every record.
  QCoro::Task<WeeklyTemplates> getWeeklyTemplatesMatching(QString needle) override;
  QCoro::Task<WeeklyTemplates> getAllWeeklyTemplatesForCycle(DateTime cycleStart) override;
  QCoro::Task<> saveWeeklyTemplateField(QString field, QString value, DateTime weekStart) override;
  QCoro::Task<> saveWeeklyTemplateFields(Json fields, DateTime weekStart) override;
  QCoro::Task<> saveWeeklyTemplateSection(SectionRows items, QString key,
                                          DateTime weekStart) override;
  QCoro::Task<Json> getReviewData(DateTime weekStart) override;
  QCoro::Task<> saveReviewData(DateTime weekStart, Json data) override;
  QCoro::Task<SleepHours> getSleepHoursForRange(DateTime start, DateTime end) override;
  QCoro::Task<> setSleepHoursForDay(DateTime day, double hours) override;
  QCoro::Task<Json> getUserSettings() override;
  QCoro::Task<> saveUserSettings(Json settings) override;

 private:
  QCoro::Task<> enter(QString operation, QString call);
  void changed();
  // Stores a new live block (no call recorded, no re-emission) and gives its id.
  QString storeNew(const TimeBlockFields& fields);
  void markDeleted(const QString& blockId);

  struct Private;
  std::shared_ptr<Private> d_;
  std::vector<PlannerTimeBlock> blocks_;
  std::map<int, PlannerCycle> cycles_;
  std::map<QString, Json> templates_;
  std::map<QString, double> sleep_;
  Json settings_ = Json::object();
  BroadcastController<int> changes_;
  int nextId_ = 1;
};

// "HH:mm" of a local time, "yyyy-MM-ddTHH:mm" of an instant in local time (for call texts).
[[nodiscard]] QString localStamp(const DateTime& t);

}  // namespace vt::test
