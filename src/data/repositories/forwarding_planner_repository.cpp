/*
 * Hands every planner call to the repository in inner_ and returns the task or stream it gets
 * back, with no wrapper around it. The methods are plain functions, not coroutines, so the UI
 * thread check runs during the call itself, before the inner repository is touched, and a failure
 * inside the inner task reaches the caller's co_await directly. No method here calls another one
 * of this class. A decorator that overrides one operation therefore sees only direct calls to it,
 * not the work another operation does inside the inner repository.
 */
#include "data/repositories/forwarding_planner_repository.h"
#include "platform/async/thread_check.h"

namespace vt {

// `inner` must not be null: the methods dereference inner_ without a check. The pointer is moved
// in, so the caller's own copy, if it kept one, shares the same repository.
ForwardingPlannerRepository::ForwardingPlannerRepository(
    std::shared_ptr<PlannerRepositoryInterface> inner)
    : inner_(std::move(inner)) {}

// Returns the inner task itself; adding co_await here would turn the method into a coroutine with
// its own frame and move the thread check into that frame.
QCoro::Task<TimeBlockList> ForwardingPlannerRepository::getTimeBlocksForDay(DateTime day) {
  VT_ASSERT_UI_THREAD();
  return inner_->getTimeBlocksForDay(day);
}

QCoro::Task<TimeBlockList> ForwardingPlannerRepository::getTimeBlocksForRange(DateTime start,
                                                                              DateTime end) {
  VT_ASSERT_UI_THREAD();
  return inner_->getTimeBlocksForRange(start, end);
}

// The stream comes from the inner repository as it is, so a decorator that changes blocks on their
// way out must override this as well as the one-time reads.
Stream<TimeBlockList> ForwardingPlannerRepository::watchTimeBlocksForRange(DateTime start,
                                                                           DateTime end) {
  VT_ASSERT_UI_THREAD();
  return inner_->watchTimeBlocksForRange(start, end);
}

QCoro::Task<TimeBlockList> ForwardingPlannerRepository::searchTimeBlocksByText(QString query) {
  VT_ASSERT_UI_THREAD();
  return inner_->searchTimeBlocksByText(query);
}

// Separate from searchTimeBlocksByText on the inner side too: `today` and `count` are passed on
// untouched, and no trimming or limiting of results happens here.
QCoro::Task<TimeBlockList> ForwardingPlannerRepository::searchTimeBlocksNearDay(QString query,
                                                                                QDate today,
                                                                                int count) {
  VT_ASSERT_UI_THREAD();
  return inner_->searchTimeBlocksNearDay(query, today, count);
}

// `fields` is this method's own copy and is not read again, so it is moved on instead of copied a
// second time.
QCoro::Task<QString> ForwardingPlannerRepository::createTimeBlock(TimeBlockFields fields) {
  VT_ASSERT_UI_THREAD();
  return inner_->createTimeBlock(std::move(fields));
}

// Both arguments are given away here. An override that needs the id after the write has to pass a
// copy, as the calendar decorator does.
QCoro::Task<> ForwardingPlannerRepository::updateTimeBlock(QString blockId,
                                                           TimeBlockFields fields) {
  VT_ASSERT_UI_THREAD();
  return inner_->updateTimeBlock(std::move(blockId), std::move(fields));
}

QCoro::Task<> ForwardingPlannerRepository::deleteTimeBlock(QString blockId) {
  VT_ASSERT_UI_THREAD();
  return inner_->deleteTimeBlock(blockId);
}

// Goes to the inner replaceTimeBlocks, not through createTimeBlock and deleteTimeBlock of this
// object. A decorator that adds work to those two must override this one as well, or blocks
// written in bulk miss that work.
QCoro::Task<QStringList> ForwardingPlannerRepository::replaceTimeBlocks(
    std::vector<TimeBlockFields> created, QStringList deleted) {
  VT_ASSERT_UI_THREAD();
  return inner_->replaceTimeBlocks(std::move(created), std::move(deleted));
}

// A path apart from updateTimeBlock: a decorator that overrides only updateTimeBlock adds nothing
// to these writes. An empty optional is passed on as empty, and its meaning is left to the inner
// repository.
QCoro::Task<> ForwardingPlannerRepository::updateTimeBlockExternalSync(
    QString blockId, std::optional<QString> externalEventId, std::optional<QString> syncHash) {
  VT_ASSERT_UI_THREAD();
  return inner_->updateTimeBlockExternalSync(blockId, externalEventId, syncHash);
}

// An empty optional in the stream passes through as a value; it does not end the stream here.
Stream<std::optional<PlannerCycle>> ForwardingPlannerRepository::watchCycleForDate(DateTime date) {
  VT_ASSERT_UI_THREAD();
  return inner_->watchCycleForDate(date);
}

Stream<std::optional<PlannerCycle>> ForwardingPlannerRepository::watchCycleByIndex(int cycleIndex) {
  VT_ASSERT_UI_THREAD();
  return inner_->watchCycleByIndex(cycleIndex);
}

QCoro::Task<std::vector<PlannerCycle>> ForwardingPlannerRepository::getAllCycles() {
  VT_ASSERT_UI_THREAD();
  return inner_->getAllCycles();
}

// No look-up comes first: whether the cycle is already there is for the inner repository to
// decide.
QCoro::Task<> ForwardingPlannerRepository::ensureCycleExists(int cycleIndex, DateTime startDate) {
  VT_ASSERT_UI_THREAD();
  return inner_->ensureCycleExists(cycleIndex, startDate);
}

QCoro::Task<> ForwardingPlannerRepository::saveCycleGoal(QString cycleId, QString goal) {
  VT_ASSERT_UI_THREAD();
  return inner_->saveCycleGoal(cycleId, goal);
}

// The JSON is neither checked nor reshaped, so a value of the wrong shape reaches the inner
// repository as it is.
QCoro::Task<> ForwardingPlannerRepository::saveCycleGoalTodos(QString cycleId, Json todos) {
  VT_ASSERT_UI_THREAD();
  return inner_->saveCycleGoalTodos(cycleId, todos);
}

QCoro::Task<> ForwardingPlannerRepository::saveCycleHabitItems(QString cycleId, Json items) {
  VT_ASSERT_UI_THREAD();
  return inner_->saveCycleHabitItems(cycleId, items);
}

QCoro::Task<Json> ForwardingPlannerRepository::getWeeklyTemplate(DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  return inner_->getWeeklyTemplate(weekStart);
}

Stream<Json> ForwardingPlannerRepository::watchWeeklyTemplate(DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  return inner_->watchWeeklyTemplate(weekStart);
}

QCoro::Task<WeeklyTemplates> ForwardingPlannerRepository::getAllWeeklyTemplates() {
  VT_ASSERT_UI_THREAD();
  return inner_->getAllWeeklyTemplates();
}

// `needle` goes on exactly as given, with no trimming or change of case, so an empty one is not
// caught here.
QCoro::Task<WeeklyTemplates> ForwardingPlannerRepository::getWeeklyTemplatesMatching(
    QString needle) {
  VT_ASSERT_UI_THREAD();
  return inner_->getWeeklyTemplatesMatching(std::move(needle));
}

QCoro::Task<WeeklyTemplates> ForwardingPlannerRepository::getWeeklyTemplatesMatchingNear(
    QString needle, QDate today, int count) {
  VT_ASSERT_UI_THREAD();
  return inner_->getWeeklyTemplatesMatchingNear(std::move(needle), today, count);
}

QCoro::Task<WeeklyTemplates> ForwardingPlannerRepository::getAllWeeklyTemplatesForCycle(
    DateTime cycleStart) {
  VT_ASSERT_UI_THREAD();
  return inner_->getAllWeeklyTemplatesForCycle(cycleStart);
}

// One of three separate ways to write a weekly template, next to saveWeeklyTemplateFields and
// saveWeeklyTemplateSection. A decorator that must see each template change has to override all
// three.
QCoro::Task<> ForwardingPlannerRepository::saveWeeklyTemplateField(QString field, QString value,
                                                                   DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  return inner_->saveWeeklyTemplateField(field, value, weekStart);
}

QCoro::Task<> ForwardingPlannerRepository::saveWeeklyTemplateFields(Json fields,
                                                                    DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  return inner_->saveWeeklyTemplateFields(fields, weekStart);
}

// The rows come before the key here, while saveWeeklyTemplateField takes the field name first.
QCoro::Task<> ForwardingPlannerRepository::saveWeeklyTemplateSection(SectionRows items, QString key,
                                                                     DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  return inner_->saveWeeklyTemplateSection(items, key, weekStart);
}

QCoro::Task<Json> ForwardingPlannerRepository::getReviewData(DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  return inner_->getReviewData(weekStart);
}

QCoro::Task<> ForwardingPlannerRepository::saveReviewData(DateTime weekStart, Json data) {
  VT_ASSERT_UI_THREAD();
  return inner_->saveReviewData(weekStart, data);
}

QCoro::Task<SleepHours> ForwardingPlannerRepository::getSleepHoursForRange(DateTime start,
                                                                           DateTime end) {
  VT_ASSERT_UI_THREAD();
  return inner_->getSleepHoursForRange(start, end);
}

QCoro::Task<TimeBlockList> ForwardingPlannerRepository::getSleepBlocksForRange(DateTime start,
                                                                               DateTime end) {
  VT_ASSERT_UI_THREAD();
  return inner_->getSleepBlocksForRange(start, end);
}

// `hours` has no range check here; a negative or very large number is passed on.
QCoro::Task<> ForwardingPlannerRepository::setSleepHoursForDay(DateTime day, double hours) {
  VT_ASSERT_UI_THREAD();
  return inner_->setSleepHoursForDay(day, hours);
}

QCoro::Task<Json> ForwardingPlannerRepository::getUserSettings() {
  VT_ASSERT_UI_THREAD();
  return inner_->getUserSettings();
}

QCoro::Task<> ForwardingPlannerRepository::saveUserSettings(Json settings) {
  VT_ASSERT_UI_THREAD();
  return inner_->saveUserSettings(settings);
}

}  // namespace vt
