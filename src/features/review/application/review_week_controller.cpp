/*
 * Holds one cycle's review in memory, loads it from the planner repository and writes it back
 * after a pause in editing. The setters change a field and restart a single-shot timer, whose
 * timeout runs save. Moving to another cycle saves pending edits first, then clears the fields and
 * loads again. The load compares its cycle start with the current one after each wait, so an
 * answer for a cycle already left is dropped. Call start after connecting to the signals; edits
 * are ignored until the first load succeeds.
 */
#include "features/review/application/review_week_controller.h"

#include "core/utils/clock.h"
#include "core/utils/cycle_position.h"
#include "core/utils/planner_date_utils.h"
#include "platform/async/stack_trace.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

namespace vt {

namespace {

// Null becomes an empty text and a value that is no string its JSON form, so a stored number 5
// shows as "5" instead of throwing.
QString textOf(const Json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  return QString::fromStdString(value.dump());
}

}  // namespace

ReviewWeekController::ReviewWeekController(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  timer_->setInterval(kSaveDelayMs);
  connect(timer_, &QTimer::timeout, this, [this] { spawn(save()); });
  const CyclePosition position = CyclePosition::forDay(Clock::now());
  cycleStart_ = position.cycleStart;
  currentWeekNum_ = position.weekOfCycle;
}

// A pending edit is still written. The save copies the fields before its first wait and reaches
// the controller afterwards only through a QPointer, so the write can outlive this object.
ReviewWeekController::~ReviewWeekController() {
  if (timer_->isActive()) {
    timer_->stop();
    spawn(save());
  }
  cycleSubscription_.cancel();
}

void ReviewWeekController::start() {
  subscribeToCycle();
  spawn(load());
}

const QString& ReviewWeekController::text(Text which) const {
  switch (which) {
    case Text::overall:
      return overall_;
    case Text::nextGoal:
      return nextGoal_;
    case Text::nextActions:
      return nextActions_;
  }
  return overall_;
}

bool ReviewWeekController::savePending() const { return timer_->isActive(); }

// A week at 0 counts as not rated: 80 and 60 with eleven zeros average 70, not 10.8. The double
// sum keeps the division from truncating.
double ReviewWeekController::average() const {
  double sum = 0;
  int count = 0;
  for (int v : achievement_) {
    if (v > 0) {
      sum += v;
      ++count;
    }
  }
  return count == 0 ? 0.0 : sum / count;
}

void ReviewWeekController::subscribeToCycle() {
  // Ends the old subscription first, so the goal of the cycle just left cannot overwrite the new
  // one.
  cycleSubscription_.cancel();
  const int index = PlannerDateUtils::cycleIndexForStart(cycleStart_);
  QPointer<ReviewWeekController> self(this);
  cycleSubscription_ = deps_.repository()->watchCycleByIndex(index).listen(
      [self](const std::optional<PlannerCycle>& cycle) {
        if (!self) return;
        self->goal_ = cycle ? cycle->goal : QString();
        emit self->changed();
      },
      [](std::exception_ptr error) {
        log::debug(QStringLiteral("ReviewWeekPage: watchCycleByIndex stream error: ") +
                   describeError(error));
      });
}

// Fills the week texts first and then the review record, with a wait before each. The controller
// may be destroyed or moved to another cycle during a wait, hence the same test after both.
QCoro::Task<> ReviewWeekController::load() {
  QPointer<ReviewWeekController> self(this);
  const DateTime start = cycleStart_;
  loadInProgress_ = true;
  const std::shared_ptr<PlannerRepositoryInterface> repository = deps_.repository();
  try {
    const WeeklyTemplates templates = co_await repository->getAllWeeklyTemplatesForCycle(start);
    if (!self || !(self->cycleStart_ == start)) co_return;
    for (int i = 0; i < kWeeks; ++i) {
      // The templates are keyed by the date of each week's first day; weeks count from 1, the
      // array from 0.
      const QString key = PlannerDateUtils::dateKey(CyclePosition::weekStart(start, i + 1));
      const auto it = templates.find(key);
      if (it == templates.end()) continue;
      // The week's text is in the first entry of this list. A week without a usable entry is
      // skipped and keeps the text it has.
      const auto list = it->second.find("dontForget");
      if (list == it->second.end() || !list->is_array() || list->empty() ||
          !list->front().is_object())
        continue;
      const auto text = list->front().find("text");
      self->oneThings_[static_cast<std::size_t>(i)] =
          text == list->front().end() ? QString() : textOf(*text);
    }
    const Json record = co_await repository->getReviewData(start);
    if (!self || !(self->cycleStart_ == start)) co_return;
    if (record.is_object() && !record.empty()) {
      const auto weekly = record.find("weeklyAchievement");
      if (weekly != record.end() && weekly->is_array()) {
        // Surplus entries are ignored, and a shorter list leaves the remaining weeks untouched.
        for (std::size_t i = 0; i < weekly->size() && i < kWeeks; ++i) {
          const Json& v = (*weekly)[i];
          if (v.is_null()) {
            self->achievement_[i] = 0;
          } else if (v.is_number()) {
            // Fractions are cut, not rounded: 72.9 becomes 72.
            self->achievement_[i] = static_cast<int>(std::trunc(v.get<double>()));
          } else {
            // Ends in the catch below, so a malformed entry closes editing instead of passing for
            // a 0 that the next save would store.
            throw Error(QStringLiteral("weeklyAchievement entry is not a number"));
          }
        }
      }
      const auto answers = record.find("reflections");
      if (answers != record.end() && answers->is_array()) {
        for (std::size_t i = 0; i < answers->size() && i < kQuestions; ++i)
          self->reflections_[i] = textOf((*answers)[i]);
      }
      const auto field = [&record](const char* key) {
        const auto it = record.find(key);
        return it == record.end() ? QString() : textOf(*it);
      };
      self->overall_ = field("overallAchievement");
      self->nextGoal_ = field("nextCycleGoal");
      self->nextActions_ = field("nextCycleActions");
    }
    // The flags change before the signals go out, so a listener that asks editable() already gets
    // the new answer.
    self->loading_ = false;
    self->loadInProgress_ = false;
    self->loadFailed_ = false;
    emit self->textsLoaded();
    emit self->changed();
  } catch (...) {
    log::debug(QStringLiteral("ReviewWeekPage: _loadData failed: ") +
               describeError(std::current_exception()) + QLatin1Char('\n') + currentStackTrace());
    // A failure is logged either way, but it changes the state only when its cycle is still the
    // one shown.
    if (self && self->cycleStart_ == start) {
      // Editing stays closed: an edit now would write empty answers over the stored review.
      self->loading_ = false;
      self->loadInProgress_ = false;
      self->loadFailed_ = true;
      emit self->changed();
    }
  }
}

QCoro::Task<> ReviewWeekController::retry() {
  if (!loadFailed_) co_return;
  loadFailed_ = false;
  loading_ = true;
  emit changed();
  co_await load();
}

void ReviewWeekController::scheduleSave() {
  // During composition the edit stays in its field but starts no timer. Otherwise start() restarts
  // a running wait, so a burst of edits ends in one save.
  if (!editable() || deps_.composing()) return;
  timer_->start();
}

void ReviewWeekController::setAchievement(int week, int value) {
  if (!editable() || week < 0 || week >= kWeeks) return;
  // Keeps edits within 0 to 100: 120 is stored as 100.
  achievement_[static_cast<std::size_t>(week)] = std::clamp(value, 0, 100);
  emit changed();
  scheduleSave();
}

void ReviewWeekController::setReflection(int question, const QString& text) {
  if (!editable() || question < 0 || question >= kQuestions) return;
  reflections_[static_cast<std::size_t>(question)] = text;
  scheduleSave();
}

void ReviewWeekController::setText(Text which, const QString& text) {
  if (!editable()) return;
  switch (which) {
    case Text::overall:
      overall_ = text;
      break;
    case Text::nextGoal:
      nextGoal_ = text;
      break;
    case Text::nextActions:
      nextActions_ = text;
      break;
  }
  scheduleSave();
}

QCoro::Task<> ReviewWeekController::save() {
  // Everything is taken now: a cycle move resetting the fields cannot reach this write.
  const std::shared_ptr<PlannerRepositoryInterface> repository = deps_.repository();
  // Taken together with the fields, so the record goes to the cycle it was typed for.
  const DateTime start = cycleStart_;
  Json weekly = Json::array();
  for (int v : achievement_) weekly.push_back(v);
  Json answers = Json::array();
  // Only the written copy is trimmed; the field keeps its spaces, so typing is not disturbed.
  for (const QString& a : reflections_) answers.push_back(a.trimmed().toStdString());
  Json record = Json::object();
  record["weeklyAchievement"] = std::move(weekly);
  record["reflections"] = std::move(answers);
  record["overallAchievement"] = overall_.trimmed().toStdString();
  record["nextCycleGoal"] = nextGoal_.trimmed().toStdString();
  record["nextCycleActions"] = nextActions_.trimmed().toStdString();
  QPointer<ReviewWeekController> self(this);
  // The copy lives in the coroutine, so the callable outlasts the wait even if the controller does
  // not.
  const auto guard = deps_.demoGuard;
  if (co_await guard()) co_return;
  if (self) self->timer_->stop();
  co_await repository->saveReviewData(start, std::move(record));
}

// Stops the timer before saving, so its timeout cannot write the same edits a second time.
QCoro::Task<> ReviewWeekController::flush() {
  if (!timer_->isActive()) co_return;
  timer_->stop();
  co_await save();
}

void ReviewWeekController::computeWeekNum() {
  const DateTime today = PlannerDateUtils::toLocalCalendarDate(Clock::now());
  const DateTime monday = PlannerDateUtils::localMidnightPlusDays(today, -(today.weekday() - 1));
  // Counts days from the cycle's start to this week's Monday: 0 gives week 1, 14 week 3, 84 week
  // 13. Below 0 or above 90 today lies outside the cycle and the result is -1.
  const qint64 d = PlannerDateUtils::calendarDaysBetween(cycleStart_, monday);
  currentWeekNum_ = d < 0 || d > 90 ? -1 : static_cast<int>(d / 7) + 1;
}

// The order matters: the pending save must copy the fields and the old start before both change,
// and the new start must be set before the load that reads it.
void ReviewWeekController::moveCycle(int delta) {
  if (timer_->isActive()) {
    timer_->stop();
    spawn(save());
  }
  cycleStart_ = CyclePosition::shiftCycleStart(cycleStart_, delta);
  computeWeekNum();
  loading_ = true;
  loadFailed_ = false;
  goal_.clear();
  oneThings_.fill(QString());
  achievement_.fill(0);
  reflections_.fill(QString());
  overall_.clear();
  nextGoal_.clear();
  nextActions_.clear();
  // Announces the emptied fields, so the page does not show the old cycle's texts while the new
  // ones load.
  emit textsLoaded();
  emit changed();
  subscribeToCycle();
  spawn(load());
}

}  // namespace vt
