/*
 * Accepts every write overridden here and discards it, so callers written for a real store run on
 * without special cases. Reads have no override and take the base class's path. A write method
 * added to the base needs an override here too, or it would take that path as well.
 */
#include "features/demo/data/read_only_planner_repository.h"

namespace vt {

namespace {
// Finishes without suspending; the overrides without a result return its task directly instead of
// being coroutines themselves.
QCoro::Task<> dropped() { co_return; }
}  // namespace

QCoro::Task<QString> ReadOnlyPlannerRepository::createTimeBlock(TimeBlockFields) {
  // The caller gets a success whose id names no block.
  co_return QString();
}
QCoro::Task<> ReadOnlyPlannerRepository::updateTimeBlock(QString, TimeBlockFields) {
  return dropped();
}
QCoro::Task<> ReadOnlyPlannerRepository::deleteTimeBlock(QString) { return dropped(); }
QCoro::Task<QStringList> ReadOnlyPlannerRepository::replaceTimeBlocks(
    std::vector<TimeBlockFields> created, QStringList) {
  QStringList ids;
  // Keeps the result parallel to `created`: three new blocks and two deletions give three empty
  // ids.
  for (std::size_t i = 0; i < created.size(); ++i) ids << QString();
  co_return ids;
}
QCoro::Task<> ReadOnlyPlannerRepository::updateTimeBlockExternalSync(QString,
                                                                     std::optional<QString>,
                                                                     std::optional<QString>) {
  return dropped();
}
// Success here does not mean that the cycle exists; a later read may still find none.
QCoro::Task<> ReadOnlyPlannerRepository::ensureCycleExists(int, DateTime) { return dropped(); }
QCoro::Task<> ReadOnlyPlannerRepository::saveCycleGoal(QString, QString) { return dropped(); }
QCoro::Task<> ReadOnlyPlannerRepository::saveCycleGoalTodos(QString, Json) { return dropped(); }
QCoro::Task<> ReadOnlyPlannerRepository::saveCycleHabitItems(QString, Json) { return dropped(); }
QCoro::Task<> ReadOnlyPlannerRepository::saveWeeklyTemplateField(QString, QString, DateTime) {
  return dropped();
}
QCoro::Task<> ReadOnlyPlannerRepository::saveWeeklyTemplateFields(Json, DateTime) {
  return dropped();
}
QCoro::Task<> ReadOnlyPlannerRepository::saveWeeklyTemplateSection(SectionRows, QString, DateTime) {
  return dropped();
}
QCoro::Task<> ReadOnlyPlannerRepository::saveReviewData(DateTime, Json) { return dropped(); }
QCoro::Task<> ReadOnlyPlannerRepository::setSleepHoursForDay(DateTime, double) { return dropped(); }
QCoro::Task<> ReadOnlyPlannerRepository::saveUserSettings(Json) { return dropped(); }

}  // namespace vt
