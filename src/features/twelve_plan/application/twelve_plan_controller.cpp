/*
 * Turns a cycle's start date into the state shown for its thirteen weeks. The start fixes the
 * cycle index and the date keys of the weeks; start() and moveCycle() then open one stream for the
 * cycle record and one per week, and their callbacks fill cycle_ and templates_ and emit
 * changed(). The text getters read that cache on demand. The save methods write to the repository
 * without touching the cache, so a new text shows up here once a stream delivers it.
 */
#include "features/twelve_plan/application/twelve_plan_controller.h"

#include "core/utils/clock.h"
#include "core/utils/cycle_position.h"
#include "core/utils/planner_date_utils.h"
#include "data/models/weekly_template_record.h"
#include "features/cycle/domain/cycle_sheet_rules.h"
#include "platform/async/task.h"

namespace vt {

namespace {

SectionRow row(const QString& text) {
  return Json{{"text", text.toStdString()}, {"status", "none"}};
}

}  // namespace

TwelvePlanController::TwelvePlanController(Dependencies deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)) {
  const CyclePosition position = CyclePosition::forDay(Clock::now());
  cycleStart_ = position.cycleStart;
  currentWeek_ = position.weekOfCycle;
  cycleIndex_ = PlannerDateUtils::cycleIndexForStart(cycleStart_);
  auto repository = deps_.repository;
  // The lambda holds its own copy of the repository getter instead of `this`, and calls it at each
  // write, so a list goes to whatever repository is current at that moment. The cycle id comes
  // with the list and is not looked up here.
  todos_ = new GoalTodoEditor(
      [repository](const QString& cycleId, const Json& todos) {
        spawn(repository()->saveCycleGoalTodos(cycleId, todos));
      },
      this);
  connect(todos_, &GoalTodoEditor::changed, this, &TwelvePlanController::changed);
}

TwelvePlanController::~TwelvePlanController() {
  *alive_ = false;
  // The waiting to-do list is written first, then the listeners go.
  todos_->flush();
  cycleSub_.cancel();
  templateSubs_.clear();
}

void TwelvePlanController::start() {
  subscribeCycle();
  subscribeTemplates();
}

QString TwelvePlanController::title() const { return CycleSheetRules::cycleTitle(cycleStart_); }

QString TwelvePlanController::rangeLine() const { return CycleSheetRules::rangeLine(cycleStart_); }

QString TwelvePlanController::weekLine() const {
  return currentWeek_ > 0 ? CycleSheetRules::weekLine(currentWeek_) : QString();
}

void TwelvePlanController::moveCycle(int delta) {
  // The old cycle's listener goes first, so that none of its values can refill cycle_ after the
  // reset below. The index and week are derived from the new start and must follow it. Emitting
  // before the new listeners exist makes the page show the emptied state at once.
  cycleSub_.cancel();
  cycleStart_ = CyclePosition::shiftCycleStart(cycleStart_, delta);
  cycleIndex_ = PlannerDateUtils::cycleIndexForStart(cycleStart_);
  currentWeek_ = CycleSheetRules::weekOfCycle(cycleStart_, Clock::now());
  cycle_.reset();
  templates_.clear();
  todos_->setCycle(std::nullopt);
  emit changed();
  subscribeTemplates();
  subscribeCycle();
}

void TwelvePlanController::subscribeCycle() {
  cycleSub_.cancel();
  const int index = cycleIndex_;
  const DateTime start = cycleStart_;
  std::weak_ptr<bool> alive = alive_;
  cycleSub_ = deps_.repository()->watchCycleByIndex(index).listen(
      [this, alive, index, start](const std::optional<PlannerCycle>& value) {
        if (alive.expired()) return;
        if (!value) {
          // No record yet: creation is requested for the index and start this listener was opened
          // with, and cycle_ stays as it is until a later emission carries a value.
          spawn(deps_.repository()->ensureCycleExists(index, start));
          return;
        }
        cycle_ = value;
        todos_->setCycle(value);
        emit changed();
      });
}

void TwelvePlanController::subscribeTemplates() {
  templateSubs_.clear();
  std::weak_ptr<bool> alive = alive_;
  for (int i = 0; i < CycleSheetRules::kWeeks; ++i) {
    // The key is captured with the listener, so a record is filed under its own week's date even
    // if cycleStart_ has moved on since.
    const QString key = PlannerDateUtils::dateKey(weekStart(i));
    templateSubs_.push_back(deps_.repository()
                                ->watchWeeklyTemplate(weekStart(i))
                                .listen([this, alive, key](const Json& record) {
                                  if (alive.expired()) return;
                                  templates_[key] = record;
                                  emit changed();
                                }));
  }
}

DateTime TwelvePlanController::weekStart(int i) const {
  return CycleSheetRules::weekStartAt(cycleStart_, i);
}

DateTime TwelvePlanController::dayOf(int i, int day) const {
  // Days count from 1, so day 1 adds nothing to the week start and day 7 adds six.
  return PlannerDateUtils::localMidnightPlusDays(weekStart(i), day - 1);
}

bool TwelvePlanController::isToday(const DateTime& day) {
  const DateTime now = Clock::now();
  // Compares calendar fields, so the time of day in either value plays no part.
  return day.year() == now.year() && day.month() == now.month() && day.day() == now.day();
}

Json TwelvePlanController::weekTemplate(int i) const {
  const auto it = templates_.find(PlannerDateUtils::dateKey(weekStart(i)));
  return it == templates_.end() ? Json::object() : it->second;
}

QString TwelvePlanController::oneThing(int i) const {
  return WeeklyTemplateRecord::readFirstText(
      weekTemplate(i), QString::fromLatin1(WeeklyTemplateRecord::kDontForget));
}

QStringList TwelvePlanController::subGoals(int i) const {
  QStringList texts = WeeklyTemplateRecord::readTexts(
      weekTemplate(i), QString::fromLatin1(WeeklyTemplateRecord::kPlanSubgoals));
  while (texts.size() < WeeklyTemplateRecord::kPlanSubgoalRows) texts.append(QString());
  // Padding and cutting together fix the length: one stored text gives that text and two empty
  // ones, five stored texts give the first three.
  return texts.mid(0, WeeklyTemplateRecord::kPlanSubgoalRows);
}

QString TwelvePlanController::dayFocus(int i, int day) const {
  return WeeklyTemplateRecord::readFirstText(weekTemplate(i),
                                             WeeklyTemplateRecord::dayEventKey(day));
}

QCoro::Task<> TwelvePlanController::saveRows(int i, QString key, SectionRows rows) {
  // Taken before the write suspends, so moving to another cycle meanwhile does not change the
  // target week. The by-value parameters live in the coroutine frame for the same reason.
  const DateTime start = weekStart(i);
  co_await deps_.repository()->saveWeeklyTemplateSection(std::move(rows), std::move(key), start);
}

QCoro::Task<> TwelvePlanController::saveOneThing(int i, QString text) {
  SectionRows rows{row(text)};
  co_await saveRows(i, QString::fromLatin1(WeeklyTemplateRecord::kDontForget), std::move(rows));
}

QCoro::Task<> TwelvePlanController::saveSubGoal(int i, int k, QString text) {
  QStringList texts = subGoals(i);
  // An index outside the list ends without a write. With A, B, C cached, k = 1 and text X, the
  // rows written are A, X, C.
  if (k < 0 || k >= texts.size()) co_return;
  texts[k] = text;
  SectionRows rows;
  for (const QString& t : texts) rows.push_back(row(t));
  co_await saveRows(i, QString::fromLatin1(WeeklyTemplateRecord::kPlanSubgoals), std::move(rows));
}

QCoro::Task<> TwelvePlanController::saveDayFocus(int i, int day, QString text) {
  SectionRows rows{row(text)};
  co_await saveRows(i, WeeklyTemplateRecord::dayEventKey(day), std::move(rows));
}

QCoro::Task<> TwelvePlanController::saveGoal(QString text) {
  if (!cycle_) co_return;
  // Copied because moveCycle() may reset cycle_ while the write is pending.
  const QString id = cycle_->id;
  co_await deps_.repository()->saveCycleGoal(id, std::move(text));
}

}  // namespace vt
