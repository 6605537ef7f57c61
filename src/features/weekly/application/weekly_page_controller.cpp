/*
 * Keeps the state of a page that shows one week, or part of it, of a 13-week cycle, and turns
 * edits on that page into repository writes. Navigation sets cycleStart_, currentWeek_ or mode_,
 * after which openStreams() rearranges the live views and changed() asks for a redraw. Section
 * edits wait in pending_ until a delayed save, while sleep edits run through runWriteAction().
 * Coroutines that use members after a wait hold a QPointer and test it first, because the
 * controller may be destroyed meanwhile. start() loads the settings and sleep hours and opens the
 * first streams.
 */
#include "features/weekly/application/weekly_page_controller.h"

#include "core/services/category_names_service.h"
#include "core/utils/clock.h"
#include "core/utils/cycle_position.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/planner_rules.h"
#include "core/utils/sleep_block_rules.h"
#include "data/models/json_fields.h"
#include "data/models/user_settings_record.h"
#include "features/common/domain/write_failure.h"
#include "features/weekly/domain/managed_sleep.h"
#include "platform/async/background_release.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include <QPointer>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <coroutine>
#include <utility>

namespace vt {

namespace {

// The first value of a stream (none when it ends without one); its error is rethrown. The
// waiting coroutine resumes on a later turn of the event loop, outside the stream's delivery.
template <typename T>
QCoro::Task<std::optional<T>> firstValue(Stream<T> stream) {
  // Shared by the stream callbacks and the awaiter, so it stays alive for as long as one of them
  // can still reach it.
  struct State {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    std::coroutine_handle<> waiting;
    // Sets done before looking for a waiter: an event delivered while listen() is still running
    // finds no handle, and await_ready() then skips the suspension. Exchanging the handle for an
    // empty one means the coroutine cannot be resumed twice.
    void finish() {
      done = true;
      if (auto h = std::exchange(waiting, {})) QTimer::singleShot(0, [h] { h.resume(); });
    }
  };
  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const { return state->done; }
    void await_suspend(std::coroutine_handle<> h) { state->waiting = h; }
    void await_resume() const {}
  };
  auto state = std::make_shared<State>();
  Subscription sub = stream.listen(
      [state](const T& v) {
        // Just the first event counts. Values, errors or an end that follow before the
        // subscription is cancelled must not overwrite the result or finish again.
        if (state->done) return;
        state->value = v;
        state->finish();
      },
      [state](std::exception_ptr e) {
        if (state->done) return;
        state->error = e;
        state->finish();
      },
      [state] {
        if (!state->done) state->finish();
      });
  Awaiter awaiter{state};
  co_await awaiter;
  // The subscription lives in the coroutine frame during the wait, so the stream stays followed
  // until its first event and is ended here.
  sub.cancel();
  if (state->error) std::rethrow_exception(state->error);
  co_return std::optional<T>(state->value);
}

// A missing key gives a null string, which isEmpty() also accepts, so callers can test missing and
// empty text together.
QString text(const Json& row, const char* key) {
  auto it = row.find(key);
  return it == row.end() ? QString() : json_fields::valueAsText(*it);
}

// A new habit id: "[#", five lower-case hexadecimal digits of a fresh unique key, "]".
QString newHabitId() {
  // The Id128 form has neither braces nor dashes, so the first five characters are all digits: a
  // key starting 3fa9c07 gives "[#3fa9c]".
  const QString hex = QUuid::createUuid().toString(QUuid::Id128);
  return QStringLiteral("[#") + hex.left(5).toLower() + QLatin1Char(']');
}

// The empty block list, shared.
std::shared_ptr<const TimeBlockList> noBlocks() {
  static const auto empty = std::make_shared<const TimeBlockList>();
  return empty;
}

// Lets go of a replaced list: when nobody else holds it (the page has taken the new one), its
// ~2,000 blocks are destroyed on a pool thread rather than between two frames.
void releaseOffThread(std::shared_ptr<const TimeBlockList> list) {
  // A use count of 1 means this parameter is the last owner. Callers must therefore move their
  // pointer in; a copy kept by the caller would hold the count at 2 or more, and nothing would be
  // handed over.
  if (!list || list.use_count() != 1 || list->empty()) return;
  releaseInBackground(std::move(list));
}

// The empty week template, shared.
std::shared_ptr<const Json> noTemplate() {
  static const auto empty = std::make_shared<const Json>(Json::object());
  return empty;
}

}  // namespace

WeeklyPageController::WeeklyPageController(Deps deps, RouteInput route, QObject* parent)
    : QObject(parent), deps_(std::move(deps)), route_(std::move(route)) {
  // Both views start as placeholders with shared empty values, so that readers such as
  // sectionItems() can dereference the value before openStreams() has run.
  template_ = std::make_unique<TemplateView>();
  template_->value = noTemplate();
  blocks_ = std::make_unique<BlocksView>();
  blocks_->value = noBlocks();
  // saveSectionFor() and the flush call the scheduler without a null check, so one must exist from
  // here on.
  if (!deps_.scheduler) deps_.scheduler = std::make_shared<TimerScheduler>();
  // A valid mode in the route settles the question, and resolveInitialMode() will not replace it
  // with a choice based on screen width.
  if (const auto mode = parseMode(route_.mode)) {
    mode_ = *mode;
    initialModeResolved_ = true;
  }
  const CyclePosition position = CyclePosition::forDay(Clock::now());
  currentWeek_ = position.weekOfCycle;
  cycleStart_ = weekOneStart_ = position.cycleStart;
  if (route_.week) {
    // Checked in 64-bit arithmetic: a week whose start is no valid date counts as absent.
    qint64 days = 0;
    // Week 3 starts (3 - 1) * 7 = 14 days after cycleStart_. An overflowing product becomes a null
    // date, which fails the check below, and the current week stays.
    const bool overflow = __builtin_mul_overflow(*route_.week - 1, qint64(7), &days);
    const QDate start = overflow ? QDate() : cycleStart_.date().addDays(days);
    // The year bounds also keep the week number small enough for the cast to int.
    if (start.isValid() && start.year() >= 1 && start.year() <= 9999) {
      currentWeek_ = static_cast<int>(*route_.week);
    }
  }
}

// Edits still waiting for their timer are handed to the repository here, because the timer
// callbacks do nothing once the controller is gone.
WeeklyPageController::~WeeklyPageController() { flushPendingSectionSaves(); }

// Throws when there is no repository, so that a coroutine calling it inside its try block treats
// that like a failed read or write. Code that only sets up streams uses repoOrNull() and skips the
// work instead.
std::shared_ptr<PlannerRepositoryInterface> WeeklyPageController::repo() const {
  auto r = deps_.repository ? deps_.repository() : nullptr;
  if (!r) throw Error(std::string("No planner repository"));
  return r;
}

std::shared_ptr<PlannerRepositoryInterface> WeeklyPageController::repoOrNull() const {
  try {
    return deps_.repository ? deps_.repository() : nullptr;
  } catch (...) {
    return nullptr;
  }
}

bool WeeklyPageController::korean() const { return deps_.korean ? deps_.korean() : true; }

// Runs once; later calls return at once. A week start from the route is looked up last, and until
// its cycle is found the page follows the week chosen in the constructor.
void WeeklyPageController::start() {
  if (started_) return;
  started_ = true;
  spawn(loadPrefs());
  spawn(loadSleepHoursForWeek());
  subscribeToCycle();
  openStreams();
  if (route_.weekStart) spawn(applyInitialWeekStart(*route_.weekStart));
}

// Just the first call decides. Below kCompactWidth, Monday to Wednesday picks the first part of
// the week and Thursday to Sunday the second; a wider screen keeps the mode it has.
void WeeklyPageController::resolveInitialMode(int screenWidth) {
  if (initialModeResolved_) return;
  initialModeResolved_ = true;
  if (screenWidth >= kCompactWidth) return;
  mode_ = Clock::now().weekday() <= 3 ? Mode::first : Mode::second;
  openStreams();
  emit changed();
}

// Compares the new route mode with the previous route mode, not with mode_. If the route said
// "first", the user then switched to all days, and the route arrives again with "first", the
// user's choice stays. Sleep hours are read again in either case.
void WeeklyPageController::routeChanged(const std::optional<QString>& mode) {
  spawn(loadSleepHoursForWeek());
  const auto previous = parseMode(route_.mode);
  route_.mode = mode;
  const auto next = parseMode(mode);
  if (next && next != previous) setMode(*next);
}

// Weeks count from 1, so week 1 is cycleStart_ itself and week 3 begins 14 days later.
DateTime WeeklyPageController::weekStart() const {
  return PlannerDateUtils::localMidnightPlusDays(cycleStart_, (currentWeek_ - 1) * 7);
}

// Weekdays run from 1 for Monday, so a Thursday (4) goes back 3 days and a Monday stays where it
// is.
DateTime WeeklyPageController::mondayOf(const DateTime& t) {
  const DateTime date = PlannerDateUtils::toLocalCalendarDate(t);
  return PlannerDateUtils::localMidnightPlusDays(date, -(date.weekday() - 1));
}

QString WeeklyPageController::modeName(Mode mode) {
  switch (mode) {
    case Mode::first:
      return QStringLiteral("first");
    case Mode::second:
      return QStringLiteral("second");
    case Mode::all:
      break;
  }
  return QStringLiteral("all");
}

// Matches the exact lower-case names that modeName() writes. Other text gives no value, which
// callers take as no request for a mode.
std::optional<WeeklyPageController::Mode> WeeklyPageController::parseMode(
    const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  if (*text == QLatin1String("all")) return Mode::all;
  if (*text == QLatin1String("first")) return Mode::first;
  if (*text == QLatin1String("second")) return Mode::second;
  return std::nullopt;
}

std::vector<DateTime> WeeklyPageController::shownDays() const { return shownDaysFor(weekStart()); }

// Day offsets from the week start: 0 to 2 in the first mode, 3 to 6 in the second, 0 to 6 for all.
// A change here has to be matched in blockRangeFor().
std::vector<DateTime> WeeklyPageController::shownDaysFor(const DateTime& ws) const {
  const int from = mode_ == Mode::second ? 3 : 0;
  const int to = mode_ == Mode::first ? 3 : 7;
  std::vector<DateTime> days;
  for (int i = from; i < to; ++i) days.push_back(PlannerDateUtils::localMidnightPlusDays(ws, i));
  return days;
}

std::pair<DateTime, DateTime> WeeklyPageController::blockRange() const {
  return blockRangeFor(weekStart());
}

// The range is one day wider than the shown days on both sides. The first mode shows offsets 0 to
// 2, which end at midnight of day 3, so it asks for -1 to 4; the second shows 3 to 6 and asks for
// 2 to 8.
std::pair<DateTime, DateTime> WeeklyPageController::blockRangeFor(const DateTime& ws) const {
  auto at = [&ws](int days) { return PlannerDateUtils::localMidnightPlusDays(ws, days); };
  switch (mode_) {
    case Mode::first:
      return {at(-1), at(4)};
    case Mode::second:
      return {at(2), at(8)};
    case Mode::all:
      break;
  }
  return {at(-1), at(8)};
}

std::unique_ptr<WeeklyPageController::TemplateView> WeeklyPageController::openTemplateView(
    PlannerRepositoryInterface& r, const DateTime& weekStart) {
  auto view = std::make_unique<TemplateView>();
  view->key = weekStart;
  view->open = true;
  view->value = noTemplate();
  // The callbacks hold the raw address of the view. It stays valid when the view changes from
  // shown to neighbour or back, because only the unique_ptr moves. The subscription is a member of
  // the view, so it must end deliveries when the view is destroyed.
  TemplateView* v = view.get();
  QPointer<WeeklyPageController> self(this);
  // Kept as delivered, never copied.
  view->sub = r.watchWeeklyTemplate(weekStart).listenShared(
      [self, v](const std::shared_ptr<const Json>& value) {
        // Anything but a JSON object is replaced with the empty template, so readers can rely on
        // finding an object.
        v->value = value->is_object() ? value : noTemplate();
        v->arrived = true;
        if (self) self->viewDelivered(v);
      },
      [self, v](std::exception_ptr) {
        v->value = noTemplate();
        // An error counts as an arrival too: otherwise neighbour() would go on returning nothing
        // for this week.
        v->arrived = true;
        if (self) self->viewDelivered(v);
      });
  return view;
}

std::unique_ptr<WeeklyPageController::BlocksView> WeeklyPageController::openBlocksView(
    PlannerRepositoryInterface& r, const std::pair<DateTime, DateTime>& range) {
  auto view = std::make_unique<BlocksView>();
  view->key = range;
  view->open = true;
  view->value = noBlocks();
  BlocksView* v = view.get();
  QPointer<WeeklyPageController> self(this);
  // The store's list is kept as it was delivered (shared), never copied.
  view->sub = r.watchTimeBlocksForRange(range.first, range.second)
                  .listenShared(
                      [self, v](const std::shared_ptr<const TimeBlockList>& value) {
                        std::shared_ptr<const TimeBlockList> replaced =
                            std::exchange(v->value, value);
                        v->arrived = true;
                        if (self) self->viewDelivered(v);
                        // Released after viewDelivered(), because listeners may still hold the old
                        // list until they handle the signal. Only when they have let go can the
                        // use count drop to 1 and the blocks be destroyed on the pool.
                        releaseOffThread(std::move(replaced));
                      },
                      [self, v](std::exception_ptr) {
                        v->value = noBlocks();
                        v->arrived = true;
                        if (self) self->viewDelivered(v);
                      });
  return view;
}

// Compares addresses at the moment of delivery, so a view that has moved between the shown slot
// and the neighbours reports through the right signal without a new subscription. The pointer is
// compared, not dereferenced.
void WeeklyPageController::viewDelivered(const void* view) {
  if (view == template_.get()) ++sectionsRevision_;
  if (view == template_.get() || view == blocks_.get()) {
    emit changed();
  } else {
    emit neighbourChanged();
  }
}

namespace {

// Takes the view of `key` out of `views`, if there is one.
template <typename View, typename Key>
std::unique_ptr<View> takeView(std::vector<std::unique_ptr<View>>& views, const Key& key) {
  const auto it = std::find_if(views.begin(), views.end(),
                               [&key](const std::unique_ptr<View>& v) { return v->key == key; });
  if (it == views.end()) return nullptr;
  std::unique_ptr<View> view = std::move(*it);
  views.erase(it);
  return view;
}

}  // namespace

// Reuses views that are already followed before opening new ones. Going from week 4 to 5 with 3
// and 5 as neighbours, the view of 4 joins the pool, that of 5 becomes the shown one, 4 returns as
// a neighbour, and 3 closes when the local vectors are destroyed. Week 6 is not opened here;
// followNeighbours() does that. Without a repository the present views stay as they are.
void WeeklyPageController::openStreams() {
  const auto r = repoOrNull();
  if (!r) return;
  const DateTime ws = weekStart();
  // The views left over keep serving as neighbours; the shown week's view is taken from them
  // when it is followed already (its data is in, or on its way).
  std::vector<std::unique_ptr<TemplateView>> templates = std::move(neighbourTemplates_);
  std::vector<std::unique_ptr<BlocksView>> blocks = std::move(neighbourBlocks_);
  neighbourTemplates_.clear();
  neighbourBlocks_.clear();
  // A view that is not open is the placeholder from the constructor. It follows no stream and must
  // not enter the pool, where its key could be matched.
  if (!template_->open) template_.reset();
  if (template_ && !(template_->key == ws)) templates.push_back(std::move(template_));
  if (!template_) template_ = takeView(templates, ws);
  if (!template_) template_ = openTemplateView(*r, ws);
  // The shown template may have changed without a delivery, as when the view taken from the pool
  // already holds its data, so the revision goes up here as well.
  ++sectionsRevision_;
  // The range depends on mode_, while the template is keyed by week alone. A mode change therefore
  // keeps the template view but opens a new view for the blocks.
  const auto range = blockRange();
  if (!blocks_->open) blocks_.reset();
  if (blocks_ && !(blocks_->key == range)) blocks.push_back(std::move(blocks_));
  if (!blocks_) blocks_ = takeView(blocks, range);
  if (!blocks_) blocks_ = openBlocksView(*r, range);
  // Only the views of the new week's neighbours stay open.
  for (const int step : {-7, 7}) {
    const DateTime other = PlannerDateUtils::localMidnightPlusDays(ws, step);
    if (auto view = takeView(templates, other)) neighbourTemplates_.push_back(std::move(view));
    if (auto view = takeView(blocks, blockRangeFor(other))) {
      neighbourBlocks_.push_back(std::move(view));
    }
  }
}

// Opens only the views that are missing, so it can be called repeatedly. It has to be called again
// after a week change, since openStreams() keeps neighbours but does not open them.
void WeeklyPageController::followNeighbours() {
  const auto r = repoOrNull();
  if (!r) return;
  const DateTime ws = weekStart();
  for (const int step : {-7, 7}) {
    const DateTime other = PlannerDateUtils::localMidnightPlusDays(ws, step);
    const auto range = blockRangeFor(other);
    const auto hasTemplate = std::any_of(neighbourTemplates_.begin(), neighbourTemplates_.end(),
                                         [&other](const auto& v) { return v->key == other; });
    if (!hasTemplate) neighbourTemplates_.push_back(openTemplateView(*r, other));
    const auto hasBlocks = std::any_of(neighbourBlocks_.begin(), neighbourBlocks_.end(),
                                       [&range](const auto& v) { return v->key == range; });
    if (!hasBlocks) neighbourBlocks_.push_back(openBlocksView(*r, range));
  }
}

// The step is in weeks, and only -1 and 1 are followed. Gives nothing until both the template and
// the blocks of that week have arrived, so a caller does not get a week with one half still empty.
std::optional<WeeklyPageController::Neighbour> WeeklyPageController::neighbour(int step) const {
  const DateTime other = PlannerDateUtils::localMidnightPlusDays(weekStart(), step * 7);
  const auto range = blockRangeFor(other);
  const auto t = std::find_if(neighbourTemplates_.begin(), neighbourTemplates_.end(),
                              [&other](const auto& v) { return v->key == other; });
  const auto b = std::find_if(neighbourBlocks_.begin(), neighbourBlocks_.end(),
                              [&range](const auto& v) { return v->key == range; });
  if (t == neighbourTemplates_.end() || b == neighbourBlocks_.end() || !(*t)->arrived ||
      !(*b)->arrived) {
    return std::nullopt;
  }
  Neighbour n;
  n.days = shownDaysFor(other);
  n.blocks = (*b)->value;
  n.weekTemplate = (*t)->value;
  return n;
}

// Depends on cycleStart_, so it must run after that changes. The old subscription is cancelled
// first to keep the former cycle from writing to cycle_ again.
void WeeklyPageController::subscribeToCycle() {
  cycleSub_.cancel();
  const auto r = repoOrNull();
  if (!r) return;
  const int index = PlannerDateUtils::cycleIndexForStart(cycleStart_);
  const DateTime start = cycleStart_;
  QPointer<WeeklyPageController> self(this);
  cycleSub_ = r->watchCycleByIndex(index).listen(
      [self, index, start](const std::optional<PlannerCycle>& value) {
        if (!self) return;
        if (value) {
          self->cycle_ = value;
          ++self->sectionsRevision_;
          emit self->changed();
          return;
        }
        // A coroutine lambda without captures: its arguments are copied into the coroutine frame,
        // whereas captures would live in the lambda object, which is gone once this callback
        // returns and the write is still waiting.
        auto ensure = [](std::shared_ptr<PlannerRepositoryInterface> repo, int i,
                         DateTime s) -> QCoro::Task<> {
          try {
            co_await repo->ensureCycleExists(i, s);
          } catch (...) {
            log::debug(QStringLiteral("WeeklyPage: ensureCycleExists failed: ") +
                       describeError(std::current_exception()));
          }
        };
        try {
          // repo() may throw before the task exists. The exception must not leave the stream
          // callback, so creating the cycle is simply skipped.
          spawn(ensure(self->repo(), index, start));
        } catch (...) {
        }
      },
      [](std::exception_ptr e) {
        log::debug(QStringLiteral("WeeklyPage: watchCycleByIndex stream error: ") +
                   describeError(e));
      });
}

QCoro::Task<> WeeklyPageController::loadPrefs() {
  QPointer<WeeklyPageController> self(this);
  try {
    auto r = repo();
    Json settings = co_await r->getUserSettings();
    if (!self) co_return;
    // While a dialog is open the settings are set aside, so that hours and labels do not change
    // beneath it. setModalOpen(false) applies them, and settingsLoaded_ stays false until then.
    if (modalOpen_) {
      deferredSettings_ = std::move(settings);
      co_return;
    }
    applySettings(settings);
    emit changed();
  } catch (...) {
    log::debug(QStringLiteral("Error loading preferences: ") +
               describeError(std::current_exception()));
  }
}

void WeeklyPageController::applySettings(const Json& settings) {
  visibleStartHour_ = UserSettingsRecord::visibleStartHour(settings).value_or(
      UserSettingsRecord::kDefaultVisibleStartHour);
  visibleEndHour_ = UserSettingsRecord::visibleEndHour(settings).value_or(
      UserSettingsRecord::kDefaultVisibleEndHour);
  // Holds only the categories that have a stored label, in the order of the category list.
  // Clearing first removes labels that the new settings no longer contain.
  categoryLabels_.clear();
  for (const auto& category : CategoryNamesService::categories()) {
    if (auto label = UserSettingsRecord::categoryLabel(settings, category.key)) {
      categoryLabels_.emplace_back(category.key, *label);
    }
  }
  // Tells applyAndStoreSettings() that the members hold stored values and not the initial ones.
  settingsLoaded_ = true;
}

QCoro::Task<> WeeklyPageController::loadSleepHoursForWeek() {
  QPointer<WeeklyPageController> self(this);
  // Week and epoch are noted before the wait so the reply can be matched with the present state.
  // If a load starts at epoch 2 and a save raises it to 3, the reply may predate that save and
  // must not replace it.
  const DateTime ws = weekStart();
  const int epoch = sleepEpoch_;
  try {
    auto r = repo();
    SleepHours hours =
        co_await r->getSleepHoursForRange(ws, PlannerDateUtils::localMidnightPlusDays(ws, 8));
    if (!self) co_return;
    // A load for a week no longer shown, or older than a change made here, is dropped.
    if (!(weekStart() == ws) || epoch != sleepEpoch_) co_return;
    if (modalOpen_) {
      // The week and epoch go along with the hours, because either can change while the dialog is
      // open; setModalOpen() tests both again.
      deferredSleep_ = DeferredSleep{ws, epoch, std::move(hours)};
      co_return;
    }
    sleepHours_ = std::move(hours);
    emit changed();
  } catch (...) {
    log::debug(QStringLiteral("Error loading sleep hours: ") +
               describeError(std::current_exception()));
  }
}

QCoro::Task<> WeeklyPageController::applyInitialWeekStart(DateTime date) {
  QPointer<WeeklyPageController> self(this);
  try {
    const DateTime local = PlannerDateUtils::toLocalCalendarDate(date);
    auto r = repo();
    auto task = firstValue(r->watchCycleForDate(local));
    const std::optional<std::optional<PlannerCycle>> found = co_await std::move(task);
    // Two levels of absence: the outer optional is empty when the stream ended without a value,
    // the inner one when no cycle was found for the date. Both leave the shown week unchanged.
    if (!self || !found || !*found) co_return;
    const DateTime monday = mondayOf((*found)->startDate);
    const qint64 days = PlannerDateUtils::calendarDaysBetween(monday, local);
    // A date 16 days after the first Monday gives 16 / 7 + 1 = 3. The clamp keeps the result
    // within the 13 weeks, even for a date past the end of the cycle.
    const int week = static_cast<int>(std::clamp<qint64>(days / 7 + 1, 1, 13));
    // Emitted before any member changes, so a directly connected listener still sees the old week
    // through weekStart().
    emit aboutToChangeWeek();
    // Both starts move together here. Later moves between cycles shift only cycleStart_, while
    // weekOneStart_ stays as the point goToday() counts from and the date settingsDraft() offers.
    weekOneStart_ = cycleStart_ = monday;
    currentWeek_ = week;
    mode_ = Mode::all;
    subscribeToCycle();
    openStreams();
    emit changed();
    spawn(loadSleepHoursForWeek());
  } catch (...) {
    log::debug(QStringLiteral("WeeklyPage: _applyInitialWeekStart failed: ") +
               describeError(std::current_exception()));
  }
}

// The week is the same, so neither aboutToChangeWeek() nor a new read of the sleep hours is
// needed; the hours are loaded for the whole week whatever the mode.
void WeeklyPageController::setMode(Mode mode) {
  mode_ = mode;
  openStreams();
  emit changed();
}

// Going one week on from week 13 gives 14, which becomes week 1 of the next cycle; one back from
// week 1 becomes week 13 of the cycle before. The cycle subscription is renewed only on such a
// crossing, since it depends on cycleStart_ alone.
void WeeklyPageController::moveWeek(int step) {
  emit aboutToChangeWeek();
  int w = currentWeek_ + step;
  const bool crossed = w < 1 || w > 13;
  if (w < 1) {
    cycleStart_ = CyclePosition::shiftCycleStart(cycleStart_, -1);
    w = 13;
  } else if (w > 13) {
    cycleStart_ = CyclePosition::shiftCycleStart(cycleStart_, 1);
    w = 1;
  }
  currentWeek_ = w;
  if (crossed) subscribeToCycle();
  openStreams();
  emit changed();
  spawn(loadSleepHoursForWeek());
}

// Takes a week number, counted from 1, within the shown cycle, so the cycle subscription can stay.
void WeeklyPageController::pickWeek(int week) {
  emit aboutToChangeWeek();
  currentWeek_ = week;
  openStreams();
  emit changed();
  spawn(loadSleepHoursForWeek());
}

void WeeklyPageController::goToday() {
  const DateTime monday = mondayOf(Clock::now());
  const qint64 c = PlannerDateUtils::calendarDaysBetween(weekOneStart_, monday) / 7;
  // The second addition and remainder make the offset non-negative for a Monday before
  // weekOneStart_. With c = -2, -2 % 13 is -2, plus 13 is 11, so today lies in week 12 of a cycle
  // that began 77 days before this Monday.
  const int f = static_cast<int>(((c % 13) + 13) % 13);
  emit aboutToChangeWeek();
  cycleStart_ = PlannerDateUtils::localMidnightPlusDays(monday, -f * 7);
  currentWeek_ = f + 1;
  mode_ = Mode::all;
  subscribeToCycle();
  openStreams();
  emit changed();
  spawn(loadSleepHoursForWeek());
}

QString WeeklyPageController::dailyLocation() {
  return QStringLiteral("/daily?date=") + PlannerDateUtils::formatRouteDate(Clock::now()) +
         QStringLiteral("&from=weekly");
}

// No value means that no hours are loaded for the day, which is distinct from a stored 0.
std::optional<double> WeeklyPageController::sleepHoursFor(const DateTime& day) const {
  auto it = sleepHours_.find(PlannerDateUtils::dateKey(day));
  if (it == sleepHours_.end()) return std::nullopt;
  return it->second;
}

void WeeklyPageController::setModalOpen(bool open) {
  modalOpen_ = open;
  if (open) return;
  // Closing the dialog applies what arrived meanwhile, with one changed() for both parts. Sleep
  // hours are dropped if the week or the epoch has moved on since they were read.
  bool any = false;
  if (deferredSettings_) {
    applySettings(*deferredSettings_);
    deferredSettings_.reset();
    any = true;
  }
  if (deferredSleep_) {
    if (deferredSleep_->weekStart == weekStart() && deferredSleep_->epoch == sleepEpoch_) {
      sleepHours_ = std::move(deferredSleep_->hours);
      any = true;
    }
    deferredSleep_.reset();
  }
  if (any) emit changed();
}

// True only while the present moment lies in the shown week; midnight seven days after its start
// already belongs to the next one. An open dialog or a focused text field holds back the repaint.
bool WeeklyPageController::shouldRepaint(bool textFieldFocused) const {
  if (modalOpen_ || textFieldFocused) return false;
  const DateTime now = Clock::now();
  const DateTime ws = weekStart();
  return !now.isBefore(ws) && now.isBefore(PlannerDateUtils::localMidnightPlusDays(ws, 7));
}

void WeeklyPageController::showMessage(const QString& ko, const QString& en) {
  emit messageRequested(korean() ? ko : en, kMessageMs);
}

// ---- Write path and managed sleep.

QCoro::Task<bool> WeeklyPageController::runWriteAction(std::function<QCoro::Task<>()> action,
                                                       std::vector<DateTime> syncSleepForDates) {
  // The order is guard, session check, the action, then the sleep derivations. True also covers a
  // page that disappeared after the action was done; false covers a stopped write, a missing
  // session and an exception.
  QPointer<WeeklyPageController> self(this);
  if (deps_.readOnlyGuard) {
    auto guard = deps_.readOnlyGuard();
    const bool stopped = co_await std::move(guard);
    // The guard yields true when the write must not go ahead. The page is tested here because the
    // guard may have waited.
    if (stopped || !self) co_return false;
  }
  auto uidText = [this] {
    const auto uid = deps_.currentUserId ? deps_.currentUserId() : std::nullopt;
    return uid ? *uid : QStringLiteral("null");
  };
  lastWriteFailure_.reset();
  QString failure;
  std::exception_ptr error;
  try {
    const auto uid = deps_.currentUserId ? deps_.currentUserId() : std::nullopt;
    const bool ready = deps_.backendReady && deps_.backendReady();
    log::debug(QStringLiteral("WeeklyPage write: uid=") + (uid ? *uid : QStringLiteral("null")) +
               QStringLiteral(", fbReady=") +
               (ready ? QStringLiteral("true") : QStringLiteral("false")));
    if (!uid) {
      showMessage(QStringLiteral("로그인 세션이 만료됐습니다. 새로고침 후 다시 로그인해주세요."),
                  QStringLiteral("Login session expired. Please refresh and log in again."));
      co_return false;
    }
    // The action is a parameter and so lives in this coroutine's frame until the end. That keeps
    // its captures alive while the task it returned is suspended.
    auto write = action();
    co_await std::move(write);
    for (const DateTime& day : syncSleepForDates) {
      // The action itself has finished by now, so the result stays true when the page is gone;
      // only the derivation of the night is skipped.
      if (!self) co_return true;
      auto derive = autoSyncSleepFromFirstBlock(day);
      co_await std::move(derive);
    }
    co_return true;
  } catch (...) {
    // Exceptions from a sleep derivation arrive here as well, so a false result does not prove
    // that the action wrote nothing.
    error = std::current_exception();
    failure = describeError(error);
  }
  // Must come before the log line, since uidText() reads members through the captured this.
  if (!self) co_return false;
  log::debug(QStringLiteral("Weekly write failed (uid=") + uidText() + QStringLiteral("): ") +
             failure);
  // The message names the cause when the user can act on it (disk full, read-only, locked).
  const bool ko = korean();
  lastWriteFailure_ = saveFailedMessage(writeFailureCause(error, ko), ko);
  emit messageRequested(*lastWriteFailure_, kMessageMs);
  co_return false;
}

QCoro::Task<> WeeklyPageController::autoSyncSleepFromFirstBlock(DateTime day) {
  const std::optional<double> hours = sleepHoursFor(day);
  // Written as a negated comparison so that a NaN is rejected along with zero and negative hours.
  if (!hours || !(*hours > 0)) co_return;
  auto derive = deriveNight(PlannerDateUtils::toLocalCalendarDate(day), *hours, true);
  co_await std::move(derive);
}

// Works out the wake time from the day's stored field and its real blocks, sorted by start, then
// the bedtime from the wake time and the hours. Both are stored in the template of the day's week
// before rebuildNight() replaces the sleep blocks. Exceptions pass through to runWriteAction().
QCoro::Task<> WeeklyPageController::deriveNight(DateTime day, double hours, bool logLine) {
  QPointer<WeeklyPageController> self(this);
  auto r = repo();
  TimeBlockList dayBlocks = co_await r->getTimeBlocksForDay(day);
  std::vector<PlannerTimeBlock> real;
  for (const auto& b : dayBlocks) {
    if (isRealScheduleBlock(b.category)) real.push_back(b);
  }
  PlannerRules::sortByStart(real);
  const DateTime monday = mondayOf(day);
  const Json record = co_await r->getWeeklyTemplate(monday);
  const int w = day.weekday();
  const QString wake = resolveMoonSyncWakeTime(
      WeeklyTemplateRecord::readField(record, WeeklyTemplateRecord::dayWaketimeKey(w)), real);
  const QString bed = bedtimeFromWakeAndSleepHours(wake, hours);
  if (logLine) {
    log::debug(QStringLiteral("[DEBUG_SLEEP] Weekly: _autoSyncSleepFromFirstBlock: date=") +
               day.toIso8601String() + QStringLiteral(", hours=") + QString::number(hours) +
               QStringLiteral(", waketimeStr=") + wake + QStringLiteral(", bedtimeStr=") + bed);
  }
  // Only this day's two fields are sent, not the record read above, so values of other days that
  // changed since the read are not written back.
  Json fields = Json::object();
  fields[WeeklyTemplateRecord::dayBedtimeKey(w).toStdString()] = bed.toStdString();
  fields[WeeklyTemplateRecord::dayWaketimeKey(w).toStdString()] = wake.toStdString();
  co_await r->saveWeeklyTemplateFields(fields, monday);
  // The page may have gone while the fields were written.
  if (!self) co_return;
  auto rebuild = rebuildNight(bed, day, wake);
  co_await std::move(rebuild);
}

QCoro::Task<> WeeklyPageController::rebuildNight(QString bedtime, DateTime day, QString wakeTime) {
  auto r = repo();
  // Read before the first wait: the page may be gone when the reads come back.
  const QString title = weekly::managedSleepTitle(korean());
  const DateTime d0 = PlannerDateUtils::toLocalCalendarDate(day);
  const DateTime previous = PlannerDateUtils::localMidnightPlusDays(d0, -1);
  // A night that ends on this day can begin the evening before, so the blocks of both days are
  // searched for pieces of the old one.
  const TimeBlockList previousBlocks = co_await r->getTimeBlocksForDay(previous);
  const TimeBlockList dayBlocks = co_await r->getTimeBlocksForDay(d0);
  const QStringList old = managedSleepBlockIdsToClear(previousBlocks, dayBlocks);
  std::vector<TimeBlockFields> night;
  for (const auto& piece : weekly::managedSleepPieces(bedtime, d0, wakeTime)) {
    night.push_back({title, QString::fromLatin1(kManagedSleepCategory), 1, piece.start, piece.end});
  }
  // With no new pieces and nothing to clear there is nothing to write. If only the new night is
  // empty, the call below just removes the old one.
  if (night.empty() && old.isEmpty()) co_return;
  // One write: the new night and the old one's removal reach the store and its views together,
  // and a failure leaves the old night.
  auto replace = r->replaceTimeBlocks(std::move(night), old);
  co_await std::move(replace);
}

QCoro::Task<bool> WeeklyPageController::saveSleepHoursForDay(DateTime day, double hours) {
  QPointer<WeeklyPageController> self(this);
  const DateTime d0 = PlannerDateUtils::toLocalCalendarDate(day);
  std::function<QCoro::Task<>()> action = [self, d0, hours]() -> QCoro::Task<> {
    if (!self) co_return;
    auto r = self->repo();
    co_await r->setSleepHoursForDay(d0, hours);
    if (!self) co_return;
    // Runs only after the store has accepted the hours, so a failure leaves the shown value alone.
    // The raised epoch makes loadSleepHoursForWeek() drop a read that began before this change.
    ++self->sleepEpoch_;
    self->sleepHours_[PlannerDateUtils::dateKey(d0)] = hours;
    emit self->changed();
    auto derive = self->deriveNight(d0, hours, false);
    co_await std::move(derive);
  };
  // No dates are passed for syncing, because the action derives the night itself with the hours
  // just saved.
  auto run = runWriteAction(std::move(action));
  co_return co_await std::move(run);
}

QCoro::Task<bool> WeeklyPageController::deleteManagedSleepForDay(DateTime day) {
  QPointer<WeeklyPageController> self(this);
  const DateTime d0 = PlannerDateUtils::toLocalCalendarDate(day);
  std::function<QCoro::Task<>()> action = [self, d0]() -> QCoro::Task<> {
    if (!self) co_return;
    auto r = self->repo();
    const DateTime previous = PlannerDateUtils::localMidnightPlusDays(d0, -1);
    const TimeBlockList previousBlocks = co_await r->getTimeBlocksForDay(previous);
    const TimeBlockList dayBlocks = co_await r->getTimeBlocksForDay(d0);
    for (const QString& id : managedSleepBlockIdsToClear(previousBlocks, dayBlocks)) {
      co_await r->deleteTimeBlock(id);
    }
    // Zero is stored as a value of its own: autoSyncSleepFromFirstBlock() derives nothing unless
    // the hours are above 0, so a later block change does not bring the night back.
    co_await r->setSleepHoursForDay(d0, 0);
    if (!self) co_return;
    ++self->sleepEpoch_;
    self->sleepHours_[PlannerDateUtils::dateKey(d0)] = 0;
    emit self->changed();
  };
  auto run = runWriteAction(std::move(action));
  co_return co_await std::move(run);
}

// ---- Sections.

QString WeeklyPageController::sectionSaveKey(const DateTime& weekStart, const QString& key) {
  // The week is part of the key, so the same section edited in two weeks has two pending entries
  // and two timers.
  return weekStart.toLocal().toIso8601String() + QLatin1Char('_') + key;
}

// Reads the delivered template without pending edits. Code that is about to change a section
// starts from latestSectionItems() instead.
SectionRows WeeklyPageController::sectionItems(const QString& key, int count) const {
  return WeeklyTemplateRecord::readSection(*template_->value, key, count);
}

// Returns a pointer into pending_, which adding or removing an entry can invalidate, so use it
// before the list changes.
WeeklyPageController::PendingSection* WeeklyPageController::findPending(const QString& saveKey) {
  for (auto& p : pending_) {
    if (p.saveKey == saveKey) return &p;
  }
  return nullptr;
}

const WeeklyPageController::PendingSection* WeeklyPageController::findPending(
    const QString& saveKey) const {
  for (const auto& p : pending_) {
    if (p.saveKey == saveKey) return &p;
  }
  return nullptr;
}

bool WeeklyPageController::hasPendingSection(const QString& key) const {
  return findPending(sectionSaveKey(weekStart(), key)) != nullptr;
}

// The delivered template lags behind an edit that is still waiting, and building the next edit on
// it would lose the earlier one. The count matters only when no edit is pending.
SectionRows WeeklyPageController::latestSectionItems(const QString& key, int count) const {
  if (const PendingSection* p = findPending(sectionSaveKey(weekStart(), key))) return p->rows;
  return sectionItems(key, count);
}

void WeeklyPageController::saveSection(const QString& key, SectionRows rows) {
  saveSectionFor(weekStart(), key, std::move(rows));
}

// For the shown week this is the same as editRowText(). For another week the section has to be
// read from the store first, and a failed read reaches the awaiting caller as an exception.
QCoro::Task<> WeeklyPageController::editRowTextInWeek(DateTime ws, QString key, int count, int row,
                                                      QString newText) {
  if (ws == weekStart()) {
    editRowText(key, count, row, newText);
    co_return;
  }
  QPointer<WeeklyPageController> self(this);
  SectionRows rows;
  if (const PendingSection* p = findPending(sectionSaveKey(ws, key))) {
    rows = p->rows;
  } else {
    auto r = repo();
    const Json record = co_await r->getWeeklyTemplate(ws);
    if (!self) co_return;
    // Looks a second time because an edit of the same section may have been queued during the
    // read; its rows are newer than the record.
    if (const PendingSection* later = findPending(sectionSaveKey(ws, key))) {
      rows = later->rows;
    } else {
      rows = WeeklyTemplateRecord::readSection(record, key, count);
    }
  }
  if (row < 0 || row >= static_cast<int>(rows.size())) co_return;
  const QString status = text(rows[static_cast<size_t>(row)], "status");
  // The row is built anew with text and status alone, so other fields it had are not carried over.
  // A missing or empty status becomes "none".
  SectionRow replaced = Json::object();
  replaced["text"] = newText.toStdString();
  replaced["status"] = (status.isEmpty() ? QStringLiteral("none") : status).toStdString();
  rows[static_cast<size_t>(row)] = std::move(replaced);
  saveSectionFor(ws, key, std::move(rows));
}

// Every edit restarts the delay for its section, so three quick edits lead to one write, holding
// the last rows, kSectionSaveDelayMs after the third. The entry carries its own week start and is
// written to that week even if the page has moved on.
void WeeklyPageController::saveSectionFor(const DateTime& ws, const QString& key,
                                          SectionRows rows) {
  const QString saveKey = sectionSaveKey(ws, key);
  if (PendingSection* p = findPending(saveKey)) {
    p->rows = std::move(rows);
  } else {
    pending_.push_back(PendingSection{saveKey, ws, key, std::move(rows)});
  }
  ++sectionsRevision_;
  deps_.scheduler->cancel(saveKey);
  QPointer<WeeklyPageController> self(this);
  deps_.scheduler->schedule(saveKey, std::chrono::milliseconds(kSectionSaveDelayMs),
                            [self, saveKey] {
                              if (self) self->fireSectionSave(saveKey);
                            });
  // Keeps the key so that the flush can cancel its timer. Keys remain in the list after their
  // timer has fired, until the flush clears it.
  if (!sectionTimers_.contains(saveKey)) sectionTimers_ << saveKey;
  emit changed();
}

void WeeklyPageController::fireSectionSave(QString saveKey) {
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [&saveKey](const PendingSection& p) { return p.saveKey == saveKey; });
  // No entry means that the edit has already been taken, so there is nothing left to write.
  if (it == pending_.end()) return;
  PendingSection taken = std::move(*it);
  // Removed before the write starts, so an edit made during the write gets an entry of its own and
  // does not change the one being saved.
  pending_.erase(it);
  ++sectionsRevision_;
  spawn(writeSection(std::move(taken)));
}

// Owns the entry for the length of the write, so it can be put back after a failure. It is put
// back only if no newer edit of the same section is waiting, because that one already holds the
// later rows.
QCoro::Task<> WeeklyPageController::writeSection(PendingSection pending) {
  QPointer<WeeklyPageController> self(this);
  std::exception_ptr error;
  try {
    auto r = repo();
    co_await r->saveWeeklyTemplateSection(pending.rows, pending.key, pending.weekStart);
    co_return;
  } catch (...) {
    error = std::current_exception();
  }
  log::debug(QStringLiteral("WeeklyPage: saveWeeklyTemplateSection failed for ") + pending.key +
             QStringLiteral(": ") + describeError(error));
  if (!self) co_return;
  // The edit stays pending: the next change of the section or the flush writes it again.
  if (!findPending(pending.saveKey)) pending_.push_back(std::move(pending));
  ++sectionsRevision_;
  showSaveFailed(error);
  emit changed();
}

void WeeklyPageController::showSaveFailed(const std::exception_ptr& error) {
  const bool ko = korean();
  emit messageRequested(saveFailedMessage(writeFailureCause(error, ko), ko), kMessageMs);
}

// The timers are cancelled before the entries are taken, and each entry is then written at once.
// It also runs from the destructor.
void WeeklyPageController::flushPendingSectionSaves() {
  for (const QString& key : sectionTimers_) deps_.scheduler->cancel(key);
  sectionTimers_.clear();
  if (pending_.empty()) return;
  std::vector<PendingSection> all = std::move(pending_);
  pending_.clear();
  ++sectionsRevision_;
  std::shared_ptr<PlannerRepositoryInterface> r;
  try {
    r = repo();
  } catch (...) {
    reportUncaughtAsyncError(std::current_exception());
    return;
  }
  // Calls the repository directly and not writeSection(), because the controller may be on its way
  // out and this task needs nothing from it.
  for (auto& p : all) spawn(r->saveWeeklyTemplateSection(p.rows, p.key, p.weekStart));
}

void WeeklyPageController::editRowText(const QString& key, int count, int row,
                                       const QString& newText) {
  SectionRows rows = latestSectionItems(key, count);
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  QString status = text(rows[row], "status");
  // Only a missing status becomes "none"; one that is present but empty is kept as it is.
  if (!rows[row].contains("status")) status = QStringLiteral("none");
  SectionRow replaced = Json::object();
  replaced["text"] = newText.toStdString();
  replaced["status"] = status.toStdString();
  rows[row] = std::move(replaced);
  saveSection(key, std::move(rows));
}

void WeeklyPageController::setRowStatus(const QString& key, int count, int row,
                                        const QString& status) {
  SectionRows rows = latestSectionItems(key, count);
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  // Changes one field in place, so the text and other fields of the row survive, unlike in
  // editRowText().
  rows[row]["status"] = status.toStdString();
  saveSection(key, std::move(rows));
}

// Falls back to the default number of rows when there is no cycle, when its habit items are no
// array, or when the array is empty.
int WeeklyPageController::habitRowCount() const {
  const int n =
      cycle_ && cycle_->habitItems.is_array() ? static_cast<int>(cycle_->habitItems.size()) : 0;
  return n > 0 ? n : WeeklyTemplateRecord::kDefaultHabitRows;
}

// The habit names belong to the cycle and the day marks to the week. A name in the cycle wins over
// the text in the week's template: with "Run" in the cycle and "Walk" in the template, the row
// shows "Run". An empty name leaves the template's text.
SectionRows WeeklyPageController::habitRows() const {
  const int count = habitRowCount();
  SectionRows rows = sectionItems(QString::fromLatin1(WeeklyTemplateRecord::kCheckHabit), count);
  if (!cycle_ || !cycle_->habitItems.is_array()) return rows;
  const Json& items = cycle_->habitItems;
  for (int i = 0; i < count && i < static_cast<int>(items.size()); ++i) {
    const Json& item = items[static_cast<size_t>(i)];
    if (!item.is_object()) continue;
    const QString name = text(item, "text");
    if (!name.isEmpty()) rows[static_cast<size_t>(i)]["text"] = name.toStdString();
  }
  return rows;
}

void WeeklyPageController::toggleHabitDay(int row, int day) {
  const QString key = QString::fromLatin1(WeeklyTemplateRecord::kCheckHabit);
  const int count = habitRowCount();
  // The mark is read from the delivered rows, the same source that habitRows() uses, and its
  // opposite is written into the latest rows, so other edits still waiting are kept.
  const SectionRows shown = sectionItems(key, count);
  SectionRows rows = latestSectionItems(key, count);
  if (row < 0 || row >= static_cast<int>(rows.size()) || row >= static_cast<int>(shown.size())) {
    return;
  }
  // Day 3 uses the field "d3", which holds "x" when marked and an empty text when cleared.
  const std::string mark = "d" + std::to_string(day);
  const bool marked = text(shown[static_cast<size_t>(row)], mark.c_str()) == QLatin1String("x");
  rows[static_cast<size_t>(row)][mark] = marked ? "" : "x";
  saveSection(key, std::move(rows));
}

// Stores the name twice: in the week's section through the delayed save, and in the cycle's habit
// list straight away. The second is needed because habitRows() prefers the cycle's names. Without
// a loaded cycle only the first takes place.
QCoro::Task<> WeeklyPageController::renameHabit(int row, QString newText) {
  const QString key = QString::fromLatin1(WeeklyTemplateRecord::kCheckHabit);
  SectionRows rows = latestSectionItems(key, habitRowCount());
  if (row < 0 || row >= static_cast<int>(rows.size())) co_return;
  rows[static_cast<size_t>(row)]["text"] = newText.toStdString();
  saveSection(key, std::move(rows));
  if (!cycle_) co_return;
  Json items = cycle_->habitItems.is_array() ? cycle_->habitItems : Json::array();
  auto newItem = [](const QString& t) {
    Json item = Json::object();
    item["id"] = newHabitId().toStdString();
    item["text"] = t.toStdString();
    return item;
  };
  // Fills the list to at least five items and far enough to hold the row: with 2 items and row 6,
  // five are added to make 7. Each added item gets its own id.
  while (items.size() < 5 || static_cast<int>(items.size()) <= row)
    items.push_back(newItem(QString()));
  Json& target = items[static_cast<size_t>(row)];
  // An existing item keeps its id and only its text changes; an entry that is no object is
  // replaced by a new item.
  if (target.is_object()) {
    target["text"] = newText.toStdString();
  } else {
    target = newItem(newText);
  }
  QPointer<WeeklyPageController> self(this);
  std::exception_ptr error;
  try {
    auto r = repo();
    // Copied before the wait, since a delivery from the cycle stream can replace cycle_ while the
    // write is running.
    const QString cycleId = cycle_->id;
    co_await r->saveCycleHabitItems(cycleId, items);
    co_return;
  } catch (...) {
    error = std::current_exception();
  }
  log::debug(QStringLiteral("WeeklyPage: saveCycleHabitItems failed: ") + describeError(error));
  if (self) showSaveFailed(error);
}

// ---- Settings.

WeeklyPageController::SettingsChoice WeeklyPageController::settingsDraft() const {
  // Lists every category, with an empty label where none is stored. The date is weekOneStart_,
  // which stays the same when the user moves to another cycle.
  SettingsChoice choice;
  choice.weekOneStart = weekOneStart_;
  choice.startHour = visibleStartHour_;
  choice.endHour = visibleEndHour_;
  for (const auto& category : CategoryNamesService::categories()) {
    QString label;
    for (const auto& [k, v] : categoryLabels_) {
      if (k == category.key) label = v;
    }
    choice.labels.emplace_back(category.key, label);
  }
  return choice;
}

std::pair<int, int> WeeklyPageController::chooseStartHour(int, int end, int chosen) {
  const int start = chosen;
  // Keeps the end after the start: choosing 20 with an end of 18 moves the end to 21, and it goes
  // no further than 24.
  if (start >= end) end = std::min(start + 1, 24);
  return {start, end};
}

std::pair<int, int> WeeklyPageController::chooseEndHour(int start, int, int chosen) {
  const int end = chosen;
  // The reverse case: choosing an end of 6 with a start of 8 moves the start to 5, and it goes no
  // lower than 0.
  if (start >= end) start = std::max(end - 1, 0);
  return {start, end};
}

// False means that the settings were not stored. The page may already show the chosen values by
// then, because applyAndStoreSettings() updates it before it writes.
QCoro::Task<bool> WeeklyPageController::saveSettings(SettingsChoice choice) {
  QPointer<WeeklyPageController> self(this);
  lastWriteFailure_.reset();
  std::exception_ptr error;
  try {
    auto apply = applyAndStoreSettings(std::move(choice));
    co_await std::move(apply);
    co_return true;
  } catch (...) {
    error = std::current_exception();
  }
  log::debug(QStringLiteral("WeeklyPage: saveUserSettings failed: ") + describeError(error));
  if (!self) co_return false;
  const bool ko = korean();
  lastWriteFailure_ = saveFailedMessage(writeFailureCause(error, ko), ko);
  emit messageRequested(*lastWriteFailure_, kMessageMs);
  co_return false;
}

QCoro::Task<> WeeklyPageController::applyAndStoreSettings(SettingsChoice choice) {
  QPointer<WeeklyPageController> self(this);
  // The read is needed only if some value was left untouched. When the hours and every label were
  // touched, nothing has to come from the store.
  if (!settingsLoaded_ && (!choice.hoursTouched ||
                           choice.labelsTouched.size() < static_cast<int>(choice.labels.size()))) {
    // The stored settings never arrived: read them now, so untouched values are not replaced
    // with defaults. A failure ends the save before anything is written.
    auto r = repo();
    const Json stored = co_await r->getUserSettings();
    if (!self) co_return;
    // loadPrefs() may have finished during the wait, in which case its values are already in
    // place.
    if (!settingsLoaded_) applySettings(stored);
  }
  // The draft may have been made before the stored settings arrived, so untouched hours come from
  // the members as they are now.
  if (!choice.hoursTouched) {
    choice.startHour = visibleStartHour_;
    choice.endHour = visibleEndHour_;
  }
  for (auto& [key, label] : choice.labels) {
    if (choice.labelsTouched.contains(key)) continue;
    // Cleared first, so an untouched category without a stored label ends up empty instead of
    // keeping the draft's text.
    label.clear();
    for (const auto& [k, v] : categoryLabels_) {
      if (k == key) label = v.trimmed();
    }
  }
  // From here to the write there is no wait, so week, hours, labels and streams change together
  // before the store is involved.
  emit aboutToChangeWeek();
  // The chosen date is moved back to its Monday, and the page goes to week 1 of the cycle that
  // starts there.
  weekOneStart_ = cycleStart_ = mondayOf(choice.weekOneStart);
  currentWeek_ = 1;
  visibleStartHour_ = choice.startHour;
  visibleEndHour_ = choice.endHour;
  categoryLabels_ = choice.labels;
  subscribeToCycle();
  openStreams();
  emit changed();
  spawn(loadSleepHoursForWeek());

  Json settings = Json::object();
  settings[UserSettingsRecord::kVisibleStartHour] = choice.startHour;
  settings[UserSettingsRecord::kVisibleEndHour] = choice.endHour;
  // Every label is written, empty ones included, so that clearing a label in the dialog reaches
  // the store.
  for (const auto& [key, label] : choice.labels) {
    settings[UserSettingsRecord::categoryLabelKey(key).toStdString()] =
        label.trimmed().toStdString();
  }
  auto r = repo();
  co_await r->saveUserSettings(settings);
}

}  // namespace vt
