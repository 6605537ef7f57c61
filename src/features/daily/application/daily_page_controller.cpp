/*
 * Holds the state of the selected day's page and turns its edits into repository writes. After
 * start(), streams and one-time loads fill the fields and emit changed(); a date change clears
 * what belongs to the old day and fetches again. Block and sleep edits pass through
 * runWriteAction, which checks the account, brings the sleep in line and reloads it. Section and
 * reflection edits wait in pending maps until a timer or a flush writes them. Coroutines can
 * outlive the controller, so they hold the repository themselves and test a QPointer before
 * touching it after a wait.
 */
#include "features/daily/application/daily_page_controller.h"

#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/sleep_block_rules.h"
#include "features/common/domain/write_failure.h"
#include "features/daily/domain/daily_rules.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vt {

using namespace daily;

namespace {

// A create whose new id the caller does not need.
QCoro::Task<> createIn(std::shared_ptr<PlannerRepositoryInterface> repository,
                       TimeBlockFields fields) {
  // The new id is dropped because the write gateway takes actions that return a plain Task<>. The
  // repository is a parameter by value, so the coroutine keeps it alive while it waits.
  auto create = repository->createTimeBlock(std::move(fields));
  (void)co_await std::move(create);
}

// Strings come out without JSON quotes and null as empty; other values are written as JSON text,
// so 5 gives "5".
QString jsonText(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_null()) return {};
  return QString::fromStdString(value.dump());
}

// The fallback stands in for a missing or null field only; a stored empty string is returned as it
// is.
QString rowField(const SectionRow& row, const char* key, const char* fallback = "") {
  const auto it = row.find(key);
  if (it == row.end() || it->is_null()) return QString::fromLatin1(fallback);
  return jsonText(*it);
}

// Blocks with the same start keep their incoming order.
std::vector<PlannerTimeBlock> sortedByStart(std::vector<PlannerTimeBlock> blocks) {
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const auto& a, const auto& b) { return a.startAt.isBefore(b.startAt); });
  return blocks;
}

// A block counts for the day it starts on, so one running over from the evening before is left out
// and front() is the first start of the day itself.
std::vector<PlannerTimeBlock> realBlocksOn(const TimeBlockList& blocks, const DateTime& day) {
  std::vector<PlannerTimeBlock> out;
  for (const PlannerTimeBlock& b : blocks) {
    if (isRealScheduleBlock(b.category) && sameLocalDay(b.startAt, day)) out.push_back(b);
  }
  return sortedByStart(std::move(out));
}

// Goes by the start as well: the part of a night before midnight is found under the previous day,
// the part after it under the day of waking.
std::vector<PlannerTimeBlock> managedBlocksOn(const TimeBlockList& blocks, const DateTime& day) {
  std::vector<PlannerTimeBlock> out;
  for (const PlannerTimeBlock& b : blocks) {
    if (isManagedSleepCategory(b.category) && sameLocalDay(b.startAt, day)) out.push_back(b);
  }
  return sortedByStart(std::move(out));
}

QString timeOf(const DateTime& t) {
  const DateTime local = t.toLocal();
  return timeText(local.hour(), local.minute());
}

}  // namespace

// The date is cut to a local calendar day, which the equality tests on selectedDate_ rely on.
// Nothing is read or subscribed until start().
DailyPageController::DailyPageController(std::optional<DateTime> date, Dependencies dependencies,
                                         QObject* parent)
    : QObject(parent),
      deps_(std::move(dependencies)),
      selectedDate_(PlannerDateUtils::toLocalCalendarDate(date ? *date : Clock::now())) {}

DailyPageController::~DailyPageController() {
  // Edits still waiting for their timer would be lost with the controller. The writes started here
  // carry their own data and repository, so they can finish after it is gone.
  flushPendingSaves();
  cycleSubscription_.cancel();
}

void DailyPageController::start() {
  // A second call would double the loads. Until the first one, a date change only resets fields
  // and emits changed().
  if (started_) return;
  started_ = true;
  subscribeStreams();
  spawn(loadSleepForDay());
  spawn(loadSettings());
  subscribeToCycle();
}

// Collects one flag per source, so a source that answers twice counts once. Failed and discarded
// loads must answer too, or firstDataArrived would never come. After it has been emitted, later
// answers return at the first check.
void DailyPageController::answered(FirstAnswer read) {
  if (firstDataIn()) return;
  firstAnswers_ |= read;
  if (firstDataIn()) emit firstDataArrived();
}

DateTime DailyPageController::weekStart() const { return weekStartForDate(selectedDate_); }

bool DailyPageController::isToday() const { return sameLocalDay(selectedDate_, Clock::now()); }

// blocks_ also holds the previous day, which the sleep calculation needs; this narrows it to the
// selected one.
TimeBlockList DailyPageController::dayBlocks() const {
  return blocksForLocalDay(blocks_, selectedDate_);
}

QString DailyPageController::text(const char* ko, const char* en) const {
  return deps_.korean() ? QString::fromUtf8(ko) : QString::fromUtf8(en);
}

// --- Streams, settings, cycle -----------------------------------------------------------------

void DailyPageController::subscribeStreams() {
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  // Subscribing again for the same date would empty the grid for no reason. For a new date the
  // blocks are cleared at once, so the old day's blocks do not appear under the new date.
  if (!blocksDate_ || !(*blocksDate_ == selectedDate_)) {
    blocksDate_ = selectedDate_;
    blocks_.clear();
    // The range starts a day early so that blocks running over midnight, and the evening part of a
    // night, are at hand.
    blocksSubscription_ =
        repository->watchTimeBlocksForRange(addDays(selectedDate_, -1), addDays(selectedDate_, 1))
            .listen(
                [this](const TimeBlockList& list) {
                  blocks_ = list;
                  emit changed();
                  answered(kBlocksAnswered);
                },
                [this](std::exception_ptr error) {
                  // A failed stream shows an empty day and still counts as an answer, so the page
                  // does not wait for it.
                  log::debug(QStringLiteral("DailyPage: block stream error: ") +
                             describeError(error));
                  blocks_.clear();
                  emit changed();
                  answered(kBlocksAnswered);
                });
  }
  const DateTime week = weekStart();
  // The template belongs to a week, so moving between days of the same week keeps both the
  // subscription and the loaded content.
  if (!templateWeek_ || !(*templateWeek_ == week)) {
    templateWeek_ = week;
    template_ = Json::object();
    templateReady_ = false;
    templateError_ = false;
    templateSubscription_ = repository->watchWeeklyTemplate(week).listen(
        [this](const Json& value) {
          // Readers look fields up by key, so anything other than an object is replaced by an
          // empty one.
          template_ = value.is_object() ? value : Json::object();
          templateReady_ = true;
          templateError_ = false;
          emit changed();
          answered(kTemplateAnswered);
        },
        [this](std::exception_ptr error) {
          log::debug(QStringLiteral("DailyPage: template stream error: ") + describeError(error));
          // templateReady_ is left alone here: it stays false when the stream fails before its
          // first value.
          template_ = Json::object();
          templateError_ = true;
          emit changed();
          answered(kTemplateAnswered);
        });
  }
}

void DailyPageController::subscribeToCycle() {
  // The former subscription must end first, or a late value of the old cycle could overwrite the
  // new one.
  cycleSubscription_.cancel();
  const DateTime start = cycleStartFor(selectedDate_);
  const int index = PlannerDateUtils::cycleIndexForStart(start);
  QPointer<DailyPageController> self(this);
  cycleSubscription_ = repo()->watchCycleByIndex(index).listen(
      [self, index, start](const std::optional<PlannerCycle>& cycle) {
        if (!self) return;
        if (cycle) {
          self->cycle_ = cycle;
          emit self->changed();
          // A slot connected to changed() may have deleted the controller, so the pointer is
          // tested again after the emit.
          if (self) self->answered(kCycleAnswered);
          return;
        }
        // A cycle that does not exist is an answer as well. Creating it is started without
        // waiting, so the first display is not held up.
        self->answered(kCycleAnswered);
        // The lambda captures nothing and takes its data as parameters. Parameters are copied into
        // the coroutine frame, while captures would disappear with the lambda object when this
        // callback returns.
        auto ensure = [](std::shared_ptr<PlannerRepositoryInterface> repository, int i,
                         DateTime s) -> QCoro::Task<> {
          try {
            co_await repository->ensureCycleExists(i, s);
          } catch (...) {
            log::debug(QStringLiteral("DailyPage: ensureCycleExists failed: ") +
                       describeError(std::current_exception()));
          }
        };
        spawn(ensure(self->repo(), index, start));
      },
      [self](std::exception_ptr error) {
        log::debug(QStringLiteral("DailyPage: watchCycleByIndex stream error: ") +
                   describeError(error));
        if (self) self->answered(kCycleAnswered);
      });
}

QCoro::Task<> DailyPageController::loadSettings() {
  QPointer<DailyPageController> self(this);
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  Json settings;
  try {
    settings = co_await repository->getUserSettings();
  } catch (...) {
    // The answer is given before the error travels on, since nothing after the throw would run.
    if (self) self->answered(kSettingsAnswered);
    throw;
  }
  if (!self) co_return;
  // While a dialog is open the settings are dropped, so the visible range does not shift beneath
  // it.
  if (self->modalOpen_) {
    self->answered(kSettingsAnswered);
    co_return;
  }
  // Hours become slots, so hour 5 is slot 20. Without a whole number the start keeps its current
  // value.
  const auto start = settings.find("visibleStartHour");
  if (start != settings.end() && start->is_number_integer())
    self->visibleStartSlot_ = start->get<int>() * 4;
  const auto end = settings.find("visibleEndHour");
  // Unlike the start, a missing end hour falls back to 96, the end of the day.
  self->visibleEndSlot_ =
      end != settings.end() && end->is_number_integer() ? end->get<int>() * 4 : 96;
  emit self->changed();
  if (self) self->answered(kSettingsAnswered);
}

// --- Date navigation ------------------------------------------------------------------------

void DailyPageController::previousDay() { changeDate(addDays(selectedDate_, -1)); }

void DailyPageController::nextDay() { changeDate(addDays(selectedDate_, 1)); }

void DailyPageController::goToday() {
  changeDate(PlannerDateUtils::toLocalCalendarDate(Clock::now()));
}

// With no date, or the date already shown, the streams stay as they are and only the sleep is read
// again.
void DailyPageController::setRouteDate(std::optional<DateTime> date) {
  if (date) {
    const DateTime day = PlannerDateUtils::toLocalCalendarDate(*date);
    if (!(day == selectedDate_)) {
      changeDate(day);
      return;
    }
  }
  spawn(loadSleepForDay());
}

void DailyPageController::changeDate(const DateTime& day) {
  // The page's fields hand their unfinished edits over while the old date still holds.
  QPointer<DailyPageController> self(this);
  emit aboutToChangeDate();
  // A slot reacting to the signal may have closed the page.
  if (!self) return;
  selectedDate_ = day;
  onDateChanged();
}

// The sleep values are reset at once because they would be wrong for the new day; the series and
// the average stay until the new load replaces them. Subscribing comes before changed(), so
// listeners already see the old blocks gone.
void DailyPageController::onDateChanged() {
  sleepHoursToday_.reset();
  sleepHoursTomorrow_.reset();
  tomorrowFirstBlockStart_.reset();
  if (started_) subscribeStreams();
  emit changed();
  if (!started_) return;
  spawn(loadSleepForDay());
  subscribeToCycle();
}

// --- Write gateway ----------------------------------------------------------------------------

QCoro::Task<bool> DailyPageController::runWriteAction(std::function<QCoro::Task<>()> action,
                                                      std::vector<DateTime> syncSleepForDates) {
  // Runs one write: guard, sign-in check, action, sleep sync for the given days, reload. The
  // result is false only when something threw, be it the action or the sync after it. It is true
  // also when nothing was written, as when the guard stops the action or the login has expired.
  QPointer<DailyPageController> self(this);
  // A copy, so that the guard can go on running if the controller is deleted during the wait.
  const Dependencies deps = deps_;
  if (co_await deps.demoGuard()) co_return true;
  if (!self) co_return true;
  // The failure of an earlier write must not be taken for one of this write.
  self->lastWriteFailure_.reset();
  if (!deps.signedIn()) {
    deps.showMessage(
        deps.korean() ? QStringLiteral("로그인이 만료되어 저장할 수 없습니다. 다시 로그인해주세요.")
                      : QStringLiteral("Login expired. Cannot save. Please log in again."),
        kExpiredMessageMs);
    co_return true;
  }
  std::exception_ptr error;
  try {
    co_await action();
    // The sync runs after the action because it reads the changed blocks back from the repository,
    // and before the reload so that the reload picks up the new night.
    for (const DateTime& day : syncSleepForDates) {
      if (!self) co_return true;
      co_await self->autoSyncSleepFromFirstBlock(day);
    }
    // loadSleepForDay handles its own read errors, so a failed reload does not make a finished
    // write look failed.
    if (self) co_await self->loadSleepForDay();
    co_return true;
  } catch (...) {
    error = std::current_exception();
  }
  log::debug(QStringLiteral("Write action failed: ") + describeError(error));
  if (!self) co_return false;
  // The message names the cause when the user can act on it (disk full, read-only, locked).
  const bool ko = deps.korean();
  self->lastWriteFailure_ = saveFailedMessage(writeFailureCause(error, ko), ko);
  deps.showMessage(*self->lastWriteFailure_, kFailedMessageMs);
  co_return false;
}

// Puts the block on the selected day at `slot` with its length unchanged: 6 slots dropped on slot
// 40 run from 10:00 to 11:30. A copy becomes a new block with the same title, category and
// priority; a move updates the existing one.
QCoro::Task<> DailyPageController::placeBlockAtSlot(PlannerTimeBlock block, bool copy, int slot) {
  const DateTime start = slotTime(selectedDate_, slot);
  const DateTime end = start.addMinutes(qint64(block.durationSlots()) * 15);
  std::vector<DateTime> sync;
  // Only real schedule blocks can shift the wake time, so other categories need no sleep sync.
  if (isRealScheduleBlock(block.category)) sync.push_back(selectedDate_);
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  std::function<QCoro::Task<>()> action;
  if (copy) {
    action = [repository, block, start, end] {
      return createIn(repository,
                      TimeBlockFields{block.title, block.category, block.priority, start, end});
    };
  } else {
    action = [repository, block, start, end] {
      return repository->updateTimeBlock(
          block.blockId, TimeBlockFields{block.title, block.category, block.priority, start, end});
    };
  }
  co_await runWriteAction(std::move(action), std::move(sync));
}

QCoro::Task<> DailyPageController::finishResize(PlannerTimeBlock block,
                                                daily::ResizeSession session) {
  // A session that belongs to another block, or ends where it began, writes nothing.
  if (session.blockId() != block.blockId || !session.changed()) co_return;
  // Slots count from the block's own start date, as in the preview. A block from 22:00 (slot 88)
  // stretched to 12 slots on the next day therefore ends at 01:00 there.
  const DateTime start = slotTime(block.startAt, session.previewStartSlot());
  const DateTime end = start.addMinutes(qint64(session.previewSlots()) * 15);
  std::vector<DateTime> sync;
  if (isRealScheduleBlock(block.category))
    sync.push_back(PlannerDateUtils::toLocalCalendarDate(block.startAt));
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  std::function<QCoro::Task<>()> action = [repository, block, start, end] {
    return repository->updateTimeBlock(
        block.blockId, TimeBlockFields{block.title, block.category, block.priority, start, end});
  };
  co_await runWriteAction(std::move(action), std::move(sync));
}

QCoro::Task<bool> DailyPageController::createBlock(QString title, QString category, int startSlot,
                                                   int slotCount) {
  title = title.trimmed();
  // A blank title writes nothing and counts as done, so no failure is reported.
  if (title.isEmpty()) co_return true;
  const DateTime start = slotTime(selectedDate_, startSlot);
  // The length is at least one slot, so the end always lies after the start.
  const DateTime end = start.addMinutes(qint64(std::max(1, slotCount)) * 15);
  std::vector<DateTime> sync;
  if (isRealScheduleBlock(category)) sync.push_back(selectedDate_);
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  std::function<QCoro::Task<>()> action = [repository, title, category, start, end] {
    return createIn(repository, TimeBlockFields{title, category, 1, start, end});
  };
  co_return co_await runWriteAction(std::move(action), std::move(sync));
}

QCoro::Task<bool> DailyPageController::updateBlock(PlannerTimeBlock block, QString title,
                                                   QString category, DateTime date, int startSlot,
                                                   int slotCount) {
  const DateTime day = PlannerDateUtils::toLocalCalendarDate(date);
  const DateTime start = slotTime(day, startSlot);
  // The length is held between 15 minutes and 24 hours.
  const DateTime end = start.addMinutes(qint64(std::clamp(slotCount, 1, 96)) * 15);
  const QString trimmed = title.trimmed();
  // A blank title keeps the old one, so an edit cannot leave the block without a name.
  const QString finalTitle = trimmed.isEmpty() ? block.title : trimmed;
  std::vector<DateTime> sync;
  if (isRealScheduleBlock(category)) {
    sync.push_back(day);
    // A block moved to another day can change the first block of both days, so the day it left is
    // synced too.
    const DateTime former = PlannerDateUtils::toLocalCalendarDate(block.startAt);
    if (!sameLocalDay(former, day)) sync.push_back(former);
  }
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  std::function<QCoro::Task<>()> action = [repository, block, finalTitle, category, start, end] {
    return repository->updateTimeBlock(
        block.blockId, TimeBlockFields{finalTitle, category, block.priority, start, end});
  };
  co_return co_await runWriteAction(std::move(action), std::move(sync));
}

// After the deletion another block may be the first of its day, so that day's sleep is synced as
// well. The day comes from the block's start, not from the selected date.
QCoro::Task<bool> DailyPageController::deleteBlock(PlannerTimeBlock block) {
  std::vector<DateTime> sync;
  if (isRealScheduleBlock(block.category))
    sync.push_back(PlannerDateUtils::toLocalCalendarDate(block.startAt));
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  const QString id = block.blockId;
  std::function<QCoro::Task<>()> action = [repository, id] {
    return repository->deleteTimeBlock(id);
  };
  co_return co_await runWriteAction(std::move(action), std::move(sync));
}

// --- Sleep ------------------------------------------------------------------------------------

QCoro::Task<> DailyPageController::loadSleepForDay() {
  QPointer<DailyPageController> self(this);
  // The day is fixed before the waits, and the results are compared with it afterwards.
  const DateTime day = selectedDate_;
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  try {
    // Both reads are sent at once: the stored hours of the week and the next day, and the sleep
    // blocks of the week (the only blocks a day's sleep total reads).
    auto hoursRead = repository->getSleepHoursForRange(addDays(day, -6), addDays(day, 2));
    auto blocksRead = repository->getSleepBlocksForRange(addDays(day, -6), addDays(day, 1));
    const SleepHours storedHours = co_await std::move(hoursRead);
    const TimeBlockList blocks = co_await std::move(blocksRead);
    if (!self) co_return;
    // Results for a day no longer shown, or arriving while a dialog is open, are dropped. They
    // still count as an answer.
    if (self->modalOpen_ || !(self->selectedDate_ == day)) {
      self->answered(kSleepAnswered);
      co_return;
    }
    std::vector<double> series;
    double sum = 0.0;
    // Seven days, oldest first, with the selected day last. Each value combines that day's blocks
    // with its stored hours, if it has them.
    for (int i = -6; i <= 0; ++i) {
      const DateTime d = addDays(day, i);
      const auto stored = storedHours.find(PlannerDateUtils::dateKey(d));
      const std::optional<double> hours =
          stored == storedHours.end() ? std::nullopt : std::optional<double>(stored->second);
      const double value = totalSleepMinutesForDay(blocksForLocalDay(blocks, d), hours) / 60.0;
      series.push_back(value);
      sum += value;
    }
    const auto today = storedHours.find(PlannerDateUtils::dateKey(day));
    const auto tomorrow = storedHours.find(PlannerDateUtils::dateKey(addDays(day, 1)));
    self->sleepHoursToday_ =
        today == storedHours.end() ? std::nullopt : std::optional<double>(today->second);
    self->sleepHoursTomorrow_ =
        tomorrow == storedHours.end() ? std::nullopt : std::optional<double>(tomorrow->second);
    self->sleepSeries_ = std::move(series);
    // Days without sleep count in the average: 8 hours on six days and none on the seventh give 48
    // / 7, about 6.86.
    self->sleepAverage_ = sum / 7.0;
    // The old value may belong to another day, so it is emptied until the follow-up load has found
    // the new one.
    self->tomorrowFirstBlockStart_.reset();
    emit self->changed();
    if (!self) co_return;
    // Tonight's sleep box needs the next day's first block as well. When there are hours for
    // tomorrow, the answer is therefore left to that second load.
    if (self->sleepHoursTomorrow_ && *self->sleepHoursTomorrow_ > 0) {
      spawn(self->loadTomorrowFirstBlock(addDays(day, 1)));
    } else {
      self->answered(kSleepAnswered);
    }
  } catch (...) {
    // After a failed read the fields keep the values they had.
    log::debug(QStringLiteral("Error loading sleep data: ") +
               describeError(std::current_exception()));
    if (self) self->answered(kSleepAnswered);
  }
}

QCoro::Task<> DailyPageController::loadTomorrowFirstBlock(DateTime day) {
  QPointer<DailyPageController> self(this);
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  try {
    const TimeBlockList blocks = co_await repository->getTimeBlocksForDay(day);
    if (!self) co_return;
    // The selected date may have moved during the read; the blocks are used only if `day` is still
    // the day after it.
    if (self->modalOpen_ || !sameLocalDay(addDays(self->selectedDate_, 1), day)) {
      self->answered(kSleepAnswered);
      co_return;
    }
    const auto real = realBlocksOn(blocks, day);
    // Without a real block tomorrow the value stays empty, and no sleep box is drawn for tonight.
    self->tomorrowFirstBlockStart_ =
        real.empty() ? std::nullopt : std::optional<DateTime>(real.front().startAt.toLocal());
    emit self->changed();
    if (self) self->answered(kSleepAnswered);
  } catch (...) {
    log::debug(QStringLiteral("Error loading tomorrow blocks for carry-over: ") +
               describeError(std::current_exception()));
    if (self) self->answered(kSleepAnswered);
  }
}

// Finds the times to show from the best source: the sleep blocks, then the template's stored pair,
// then the stored hours counted back from a wake time, then fixed defaults. The first two count
// only with both times present, so half a pair from the blocks is never mixed with the template.
std::pair<QString, QString> DailyPageController::computeBedWake() const {
  const DateTime day = selectedDate_;
  const DateTime previous = addDays(day, -1);
  const auto prevManaged = managedBlocksOn(blocks_, previous);
  const auto todayManaged = managedBlocksOn(blocks_, day);
  std::optional<QString> bed;
  // Only sleep starting at 18:00 or later is taken as the beginning of this night. The loop runs
  // on, so the latest such block wins.
  for (const PlannerTimeBlock& b : prevManaged) {
    if (b.startAt.toLocal().hour() > 17) bed = timeOf(b.startAt);
  }
  // With no evening part, the night began after midnight and starts with the day's first sleep
  // block.
  if (!bed && !todayManaged.empty()) bed = timeOf(todayManaged.front().startAt);
  std::optional<QString> wake;
  // A block ending exactly at midnight is the start of the coming night, not a wake time. With
  // sleep at 23:00-00:00 yesterday, and 00:00-07:00 and 23:00-00:00 today, the result is 23:00 and
  // 07:00.
  for (const PlannerTimeBlock& b : todayManaged) {
    const DateTime end = b.endAt.toLocal();
    if (end.hour() == 0 && end.minute() == 0 && end.second() == 0) continue;
    wake = timeOf(end);
    break;
  }
  if (bed && wake) return {*bed, *wake};
  const std::optional<QString> storedBed =
      WeeklyTemplateRecord::readField(template_, WeeklyTemplateRecord::dayBedtimeKey(weekday()));
  const std::optional<QString> storedWake =
      WeeklyTemplateRecord::readField(template_, WeeklyTemplateRecord::dayWaketimeKey(weekday()));
  if (storedBed && storedWake) return {*storedBed, *storedWake};
  // The wake time is settled first, from the stored value and the day's real blocks, and the
  // bedtime is then counted back from it.
  if (sleepHoursToday_ && *sleepHoursToday_ > 0) {
    const QString resolved = resolveMoonSyncWakeTime(storedWake, realBlocksOn(blocks_, day));
    return {bedtimeFromWakeAndSleepHours(resolved, *sleepHoursToday_), resolved};
  }
  return {storedBed.value_or(QStringLiteral("23:00")),
          storedWake.value_or(QStringLiteral("07:00"))};
}

QCoro::Task<> DailyPageController::updateSleepBlocks(QString bedtime, DateTime day,
                                                     QString wakeTime) {
  QPointer<DailyPageController> self(this);
  log::debug(QStringLiteral("[DEBUG_SLEEP] _updateSleepBlocks called with bedtimeStr: ") + bedtime +
             QStringLiteral(", waketimeStr: ") + wakeTime);
  // Both times are parsed before anything is read or written, so a bad text changes nothing. The
  // exception ends up in runWriteAction, which reports the failure.
  const auto bed = parseTimeText(bedtime);
  const auto wake = parseTimeText(wakeTime);
  if (!bed || !wake) throw Error(QStringLiteral("invalid sleep time: ") + bedtime + " " + wakeTime);
  // `day` is the day of waking: the night's hours and template times are stored under it, even
  // when the sleep began the evening before.
  day = PlannerDateUtils::toLocalCalendarDate(day);
  const DateTime previous = addDays(day, -1);
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  const QString title = deps_.korean() ? QStringLiteral("수면") : QStringLiteral("Sleep");

  // The old ids are collected before the new blocks exist; read later, the list could include the
  // new night and delete it.
  const TimeBlockList previousBlocks = co_await repository->getTimeBlocksForDay(previous);
  const TimeBlockList dayBlocks = co_await repository->getTimeBlocksForDay(day);
  const QStringList oldIds = managedSleepBlockIdsToClear(previousBlocks, dayBlocks);
  log::debug(QStringLiteral("[DEBUG_SLEEP] Deleting sleep block IDs: [") +
             oldIds.join(QStringLiteral(", ")) + QLatin1Char(']'));

  // The new night is written first, so that a failure leaves the old night in place.
  const QString category = QString::fromLatin1(kManagedSleepCategory);
  const DateTime midnight = atTime(day, 0, 0);
  const DateTime wakeAt = atTime(day, wake->first, wake->second);
  DateTime bedAt;
  // A bedtime from 12:00 on belongs to the evening before, an earlier one to the day itself. An
  // evening start is cut at midnight: 23:00 to 07:00 becomes 23:00-00:00 and 00:00-07:00. A wake
  // time of 00:00 leaves only the evening part.
  if (bed->first >= 12) {
    bedAt = atTime(previous, bed->first, bed->second);
    if (midnight.isAfter(bedAt)) {
      const TimeBlockFields evening{title, category, 1, bedAt, midnight};
      co_await repository->createTimeBlock(evening);
    }
    if (wakeAt.isAfter(midnight)) {
      const TimeBlockFields morning{title, category, 1, midnight, wakeAt};
      co_await repository->createTimeBlock(morning);
    }
  } else {
    bedAt = atTime(day, bed->first, bed->second);
    // A wake time at or before the bedtime, such as bed 08:00 and wake 07:00, creates no block.
    if (wakeAt.isAfter(bedAt)) {
      const TimeBlockFields night{title, category, 1, bedAt, wakeAt};
      co_await repository->createTimeBlock(night);
    }
  }
  for (const QString& id : oldIds) co_await repository->deleteTimeBlock(id);

  // From 23:30 to 07:00 are 450 minutes, stored as 7.5 hours. A negative span becomes 0.
  const qint64 minutes = wakeAt.microsecondsSince(bedAt) / 60'000'000;
  const double hours = std::clamp(static_cast<double>(minutes) / 60.0, 0.0, 24.0);
  co_await repository->setSleepHoursForDay(day, hours);
  const int weekdayOfDay = day.weekday();
  Json fields = Json::object();
  fields[WeeklyTemplateRecord::dayBedtimeKey(weekdayOfDay).toStdString()] = bedtime.toStdString();
  fields[WeeklyTemplateRecord::dayWaketimeKey(weekdayOfDay).toStdString()] = wakeTime.toStdString();
  // The week comes from `day`, which need not lie in the week on screen.
  co_await repository->saveWeeklyTemplateFields(std::move(fields), weekStartForDate(day));
  // The writes above use only local values, so they finish even if the page has closed; the reload
  // alone needs the controller.
  if (self) co_await self->loadSleepForDay();
}

// Moves the night of `day` to fit its first real block while keeping the stored number of hours.
// Errors pass to runWriteAction, which calls this after a block was changed.
QCoro::Task<> DailyPageController::autoSyncSleepFromFirstBlock(DateTime day) {
  QPointer<DailyPageController> self(this);
  day = PlannerDateUtils::toLocalCalendarDate(day);
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  const SleepHours stored = co_await repository->getSleepHoursForRange(day, addDays(day, 2));
  const auto it = stored.find(PlannerDateUtils::dateKey(day));
  // Without stored hours there is no length to keep, so no night is made. The 0 that
  // deleteManagedSleepForDay stores also stops here.
  if (it == stored.end() || !(it->second > 0)) co_return;
  const double hours = it->second;
  // Blocks and template are read afresh, because the streams may not have delivered the write that
  // led here, and `day` may not be the selected one.
  const TimeBlockList blocks = co_await repository->getTimeBlocksForDay(day);
  const Json tmpl = co_await repository->getWeeklyTemplate(weekStartForDate(day));
  const auto storedWake =
      WeeklyTemplateRecord::readField(tmpl, WeeklyTemplateRecord::dayWaketimeKey(day.weekday()));
  const QString wake = resolveMoonSyncWakeTime(storedWake, realBlocksOn(blocks, day));
  const QString bed = bedtimeFromWakeAndSleepHours(wake, hours);
  log::debug(QStringLiteral("[DEBUG_SLEEP] Daily: _autoSyncSleepFromFirstBlock: date=") +
             day.toIso8601String() + QStringLiteral(", hours=") + QString::number(hours) +
             QStringLiteral(", waketimeStr=") + wake + QStringLiteral(", bedtimeStr=") + bed);
  if (!self) co_return;
  co_await self->updateSleepBlocks(bed, day, wake);
}

QCoro::Task<bool> DailyPageController::saveSleepHours(double hours) {
  log::debug(QStringLiteral("[DEBUG_SLEEP] _openSleepEditDialog Save pressed. "
                            "selected_sleep_hours=") +
             QString::number(hours));
  QPointer<DailyPageController> self(this);
  // The day and its blocks are fixed now, so a date change during the guard's wait cannot direct
  // the hours to another day.
  const DateTime day = selectedDate_;
  const TimeBlockList blocks = blocks_;
  // This lambda is a coroutine with captures, which live in the function object. runWriteAction
  // holds that object as its own parameter until the action has ended, so they stay valid across
  // the waits.
  std::function<QCoro::Task<>()> action = [self, day, blocks, hours]() -> QCoro::Task<> {
    if (!self) co_return;
    const auto real = realBlocksOn(blocks, day);
    const auto managed = managedBlocksOn(blocks, day);
    log::debug(QStringLiteral("[DEBUG_SLEEP] todayRealBlocks count=%1, firstRealBlock=%2")
                   .arg(real.size())
                   .arg(real.empty() ? QStringLiteral("null")
                                     : real.front().title + QLatin1Char('@') +
                                           real.front().startAt.toLocal().toIso8601String()));
    log::debug(QStringLiteral("[DEBUG_SLEEP] todayManagedBlocks count=%1").arg(managed.size()));
    const std::shared_ptr<PlannerRepositoryInterface> repository = self->repo();
    const Json tmpl = co_await repository->getWeeklyTemplate(weekStartForDate(day));
    if (!self) co_return;
    const auto storedWake =
        WeeklyTemplateRecord::readField(tmpl, WeeklyTemplateRecord::dayWaketimeKey(day.weekday()));
    QString wake = resolveMoonSyncWakeTime(storedWake, real);
    // On a day without real blocks the present night sets the wake time, if it ends between 01:00
    // and 12:59. A night ending at 07:30 and set to 6 hours then starts at 01:30. An evening part
    // ending at midnight does not pass the hour check.
    if (real.empty() && !managed.empty()) {
      const DateTime end = managed.front().endAt.toLocal();
      if (end.hour() >= 1 && end.hour() <= 12) wake = timeOf(end);
    }
    const QString bed = bedtimeFromWakeAndSleepHours(wake, hours);
    log::debug(QStringLiteral("[DEBUG_SLEEP] Calculated bedtimeStr: ") + bed +
               QStringLiteral(" from selected_sleep_hours=") + QString::number(hours) +
               QStringLiteral(" and waketimeStr=") + wake);
    co_await self->updateSleepBlocks(bed, day, wake);
  };
  // No sync dates are passed: the action has just written the night itself.
  co_return co_await runWriteAction(std::move(action));
}

QCoro::Task<bool> DailyPageController::deleteManagedSleepForDay(DateTime day) {
  day = PlannerDateUtils::toLocalCalendarDate(day);
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  std::function<QCoro::Task<>()> action = [repository, day]() -> QCoro::Task<> {
    // A night can have parts on both sides of midnight, so both days are searched.
    const TimeBlockList previousBlocks = co_await repository->getTimeBlocksForDay(addDays(day, -1));
    const TimeBlockList dayBlocks = co_await repository->getTimeBlocksForDay(day);
    for (const QString& id : managedSleepBlockIdsToClear(previousBlocks, dayBlocks))
      co_await repository->deleteTimeBlock(id);
    // The hours are set to 0 as well; otherwise the next block change would let the sleep sync
    // build the night again.
    co_await repository->setSleepHoursForDay(day, 0.0);
  };
  QPointer<DailyPageController> self(this);
  const bool written = co_await runWriteAction(std::move(action));
  // The gateway reloads the sleep after a write that succeeded; a failed one may have removed
  // part of the night.
  if (!written && self) co_await self->loadSleepForDay();
  co_return written;
}

QCoro::Task<> DailyPageController::setBedtime(QString bedtime) {
  QPointer<DailyPageController> self(this);
  // The other end of the night is read before the write begins, from the times now on screen, and
  // stays as it is. setWakeTime does the same with the bedtime.
  const QString wake = computeBedWake().second;
  const DateTime day = selectedDate_;
  std::function<QCoro::Task<>()> action = [self, bedtime, day, wake]() -> QCoro::Task<> {
    if (self) co_await self->updateSleepBlocks(bedtime, day, wake);
  };
  co_await runWriteAction(std::move(action));
}

QCoro::Task<> DailyPageController::setWakeTime(QString wakeTime) {
  QPointer<DailyPageController> self(this);
  const QString bed = computeBedWake().first;
  const DateTime day = selectedDate_;
  std::function<QCoro::Task<>()> action = [self, bed, day, wakeTime]() -> QCoro::Task<> {
    if (self) co_await self->updateSleepBlocks(bed, day, wakeTime);
  };
  co_await runWriteAction(std::move(action));
}

// --- Sections ---------------------------------------------------------------------------------

SectionRows DailyPageController::focusRows() const {
  return rowsForEdit(WeeklyTemplateRecord::dayEventKey(weekday()), 1);
}

SectionRows DailyPageController::actionRows() const {
  return rowsForEdit(WeeklyTemplateRecord::dayTodoKey(weekday()), 6);
}

// A missing cycle, or one with an empty habit list, gives the default number of rows.
int DailyPageController::habitCount() const {
  const int habits =
      cycle_ && cycle_->habitItems.is_array() ? static_cast<int>(cycle_->habitItems.size()) : 0;
  return habits > 0 ? habits : WeeklyTemplateRecord::kDefaultHabitRows;
}

// Puts the cycle's habit names over the week's rows and leaves their day marks alone. An empty
// name does not replace the row's text, and habits beyond the last row are ignored.
SectionRows DailyPageController::habitRowsFrom(SectionRows rows) const {
  if (!cycle_ || !cycle_->habitItems.is_array()) return rows;
  const Json& habits = cycle_->habitItems;
  for (std::size_t i = 0; i < rows.size() && i < habits.size(); ++i) {
    if (!habits[i].is_object()) continue;
    const auto it = habits[i].find("text");
    const QString name = it == habits[i].end() ? QString() : jsonText(*it);
    if (!name.isEmpty()) rows[i]["text"] = name.toStdString();
  }
  return rows;
}

SectionRows DailyPageController::habitRows() const {
  return habitRowsFrom(sectionItems(
      template_, QString::fromLatin1(WeeklyTemplateRecord::kCheckHabit), habitCount()));
}

QString DailyPageController::reflectionText(const QString& field) const {
  const QString key = WeeklyTemplateRecord::dayReflectionKey(weekday(), field);
  // An unsaved edit comes before the template, so a stream update does not put older text back.
  // The key joins week and field, so the same weekday of another week is kept apart.
  const auto pending =
      pendingReflections_.find(weekStart().toIso8601String() + QLatin1Char('_') + key);
  if (pending != pendingReflections_.end()) return pending->second.text;
  const auto it = template_.find(key.toStdString());
  return it == template_.end() ? QString() : jsonText(*it);
}

SectionRows DailyPageController::rowsForEdit(const QString& key, int count) const {
  const QString saveKey = weekStart().toIso8601String() + QLatin1Char('_') + key;
  // Starting from the pending list lets quick edits build on one another: a second row changed
  // before the first is saved keeps both changes.
  const auto pending = pendingSections_.find(saveKey);
  if (pending != pendingSections_.end()) return pending->second.items;
  return sectionItems(template_, key, count);
}

void DailyPageController::editRowText(bool todo, int index, const QString& text) {
  if (!sectionsEnabled()) return;
  const QString key = todo ? WeeklyTemplateRecord::dayTodoKey(weekday())
                           : WeeklyTemplateRecord::dayEventKey(weekday());
  SectionRows rows = rowsForEdit(key, todo ? 6 : 1);
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  // The row is rebuilt with text and status alone, so the old status is read first; a row without
  // one gets "none".
  const QString status = rowField(rows[static_cast<std::size_t>(index)], "status", "none");
  rows[static_cast<std::size_t>(index)] =
      Json{{"text", text.toStdString()}, {"status", status.toStdString()}};
  // The full list is handed over each time, because a new save replaces the pending one.
  saveSection(weekStart(), key, std::move(rows));
}

void DailyPageController::setRowStatus(int index, const QString& status) {
  if (!sectionsEnabled()) return;
  const QString key = WeeklyTemplateRecord::dayTodoKey(weekday());
  SectionRows rows = rowsForEdit(key, 6);
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  rows[static_cast<std::size_t>(index)]["status"] = status.toStdString();
  saveSection(weekStart(), key, std::move(rows));
}

void DailyPageController::toggleHabit(int index) {
  if (!sectionsEnabled()) return;
  const QString key = QString::fromLatin1(WeeklyTemplateRecord::kCheckHabit);
  const SectionRows shown = habitRows();
  SectionRows rows = habitRowsFrom(rowsForEdit(key, habitCount()));
  if (index < 0 || index >= static_cast<int>(rows.size()) ||
      index >= static_cast<int>(shown.size()))
    return;
  // Each weekday has its own mark in a habit's row, such as "d3" for weekday 3, holding "x" when
  // done and an empty text when not.
  const std::string mark = "d" + std::to_string(weekday());
  const bool checked = rowField(shown[static_cast<std::size_t>(index)], mark.c_str()) == "x";
  rows[static_cast<std::size_t>(index)][mark] = checked ? "" : "x";
  saveSection(weekStart(), key, std::move(rows));
}

// A habit's name is kept in two places: the week's section, saved after the usual delay, and the
// cycle's list, written at once. Without a loaded cycle only the first is changed.
QCoro::Task<> DailyPageController::renameHabit(int index, QString text) {
  if (!sectionsEnabled()) co_return;
  const QString key = QString::fromLatin1(WeeklyTemplateRecord::kCheckHabit);
  SectionRows rows = habitRowsFrom(rowsForEdit(key, habitCount()));
  if (index < 0 || index >= static_cast<int>(rows.size())) co_return;
  rows[static_cast<std::size_t>(index)]["text"] = text.toStdString();
  saveSection(weekStart(), key, std::move(rows));
  if (!cycle_) co_return;
  Json list = cycle_->habitItems.is_array() ? cycle_->habitItems : Json::array();
  // The list is filled up until it has at least five entries and includes `index`: three habits
  // and index 6 give seven. Every added entry gets an id of its own.
  while (list.size() < 5 || list.size() <= static_cast<std::size_t>(index))
    list.push_back(Json{{"id", newHabitId().toStdString()}, {"text", ""}});
  Json& entry = list[static_cast<std::size_t>(index)];
  // An existing object keeps its id and other fields; an entry of another type is replaced as a
  // whole.
  if (entry.is_object()) {
    entry["text"] = text.toStdString();
  } else {
    entry = Json{{"id", newHabitId().toStdString()}, {"text", text.toStdString()}};
  }
  // The id is copied before the wait, since the stream may replace cycle_ meanwhile.
  const QString cycleId = cycle_->id;
  const std::shared_ptr<PlannerRepositoryInterface> repository = repo();
  QPointer<DailyPageController> self(this);
  std::exception_ptr error;
  try {
    co_await repository->saveCycleHabitItems(cycleId, std::move(list));
    co_return;
  } catch (...) {
    error = std::current_exception();
  }
  const QString line =
      QStringLiteral("DailyPage: saveCycleHabitItems failed: ") + describeError(error);
  // The message goes through the controller's dependencies, so without the controller the failure
  // is only logged.
  if (self) {
    self->reportSaveFailure(line, error);
  } else {
    log::debug(line);
  }
}

void DailyPageController::editReflection(const QString& field, const QString& text) {
  if (!sectionsEnabled()) return;
  saveReflection(weekStart(), WeeklyTemplateRecord::dayReflectionKey(weekday(), field),
                 text.trimmed());
}

// Delays the write until the section has been quiet for kSectionDelayMs, so typing does not cause
// a write per letter. Each week and key has its own timer and one pending list, and a newer list
// replaces the older.
void DailyPageController::saveSection(DateTime weekStart, QString key, SectionRows items) {
  const QString saveKey = weekStart.toIso8601String() + QLatin1Char('_') + key;
  // A key enters the order list once, at its first edit, and a flush writes in that order.
  if (pendingSections_.find(saveKey) == pendingSections_.end()) sectionOrder_.push_back(saveKey);
  pendingSections_[saveKey] = PendingSection{weekStart, key, std::move(items)};
  // A reference into the map: operator[] adds a null entry for a new key, and the timer created
  // below is stored through it.
  QTimer*& timer = sectionTimers_[saveKey];
  if (!timer) {
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(kSectionDelayMs);
    connect(timer, &QTimer::timeout, this, [this, saveKey] {
      const auto it = pendingSections_.find(saveKey);
      if (const auto t = sectionTimers_.find(saveKey); t != sectionTimers_.end()) {
        // The timer is still emitting its signal here, so it is deleted later instead of at once.
        t->second->deleteLater();
        sectionTimers_.erase(t);
      }
      if (it == pendingSections_.end()) return;
      // The entry leaves the pending map before the write starts. An edit made during the write
      // then becomes a new entry, which restoreSection can recognise as newer if the write fails.
      PendingSection pending = std::move(it->second);
      pendingSections_.erase(it);
      std::erase(sectionOrder_, saveKey);
      writeSection(std::move(pending));
    });
  }
  // Starting a running timer begins its interval again, so every edit pushes the write back.
  timer->start();
}

// Works like saveSection with maps and timers of its own. An empty text is saved too, which is how
// a reflection is cleared.
void DailyPageController::saveReflection(DateTime weekStart, QString key, QString text) {
  const QString saveKey = weekStart.toIso8601String() + QLatin1Char('_') + key;
  if (pendingReflections_.find(saveKey) == pendingReflections_.end())
    reflectionOrder_.push_back(saveKey);
  pendingReflections_[saveKey] = PendingReflection{weekStart, key, std::move(text)};
  QTimer*& timer = reflectionTimers_[saveKey];
  if (!timer) {
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(kSectionDelayMs);
    connect(timer, &QTimer::timeout, this, [this, saveKey] {
      const auto it = pendingReflections_.find(saveKey);
      if (const auto t = reflectionTimers_.find(saveKey); t != reflectionTimers_.end()) {
        t->second->deleteLater();
        reflectionTimers_.erase(t);
      }
      if (it == pendingReflections_.end()) return;
      PendingReflection pending = std::move(it->second);
      pendingReflections_.erase(it);
      std::erase(reflectionOrder_, saveKey);
      writeReflection(std::move(pending));
    });
  }
  timer->start();
}

void DailyPageController::reportSaveFailure(const QString& line, const std::exception_ptr& error) {
  log::debug(line);
  const bool ko = deps_.korean();
  deps_.showMessage(saveFailedMessage(writeFailureCause(error, ko), ko), kFailedMessageMs);
}

void DailyPageController::restoreSection(const QString& saveKey, PendingSection pending) {
  // A newer change of the same section already holds the whole list: it wins.
  if (pendingSections_.find(saveKey) != pendingSections_.end()) return;
  // No timer is started, so a lasting failure does not write and report over and over.
  sectionOrder_.push_back(saveKey);
  pendingSections_[saveKey] = std::move(pending);
}

void DailyPageController::restoreReflection(const QString& saveKey, PendingReflection pending) {
  // Text typed since the failed write is newer and stays.
  if (pendingReflections_.find(saveKey) != pendingReflections_.end()) return;
  reflectionOrder_.push_back(saveKey);
  pendingReflections_[saveKey] = std::move(pending);
}

void DailyPageController::writeSection(PendingSection pending) {
  // Everything the coroutine needs comes in as a parameter, because this lambda object is gone
  // when writeSection returns, possibly long before the write ends.
  auto write = [](QPointer<DailyPageController> self,
                  std::shared_ptr<PlannerRepositoryInterface> repository,
                  PendingSection p) -> QCoro::Task<> {
    try {
      co_await repository->saveWeeklyTemplateSection(p.items, p.key, p.weekStart);
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      const QString line = QStringLiteral("DailyPage: saveWeeklyTemplateSection failed for ") +
                           p.key + QStringLiteral(": ") + describeError(error);
      if (!self) {
        log::debug(line);
        co_return;
      }
      // Kept pending: the next change of the section or the next flush writes it again.
      const QString saveKey = p.weekStart.toIso8601String() + QLatin1Char('_') + p.key;
      // The key and the log line are built first, as the entry is moved away here. It is restored
      // before the message is shown, so the edit is already kept when the user reads it.
      self->restoreSection(saveKey, std::move(p));
      self->reportSaveFailure(line, error);
    }
  };
  spawn(write(QPointer<DailyPageController>(this), repo(), std::move(pending)));
}

void DailyPageController::writeReflection(PendingReflection pending) {
  // Built like the section write: parameters instead of captures, and the text returns to the
  // pending map on failure.
  auto write = [](QPointer<DailyPageController> self,
                  std::shared_ptr<PlannerRepositoryInterface> repository,
                  PendingReflection p) -> QCoro::Task<> {
    try {
      co_await repository->saveWeeklyTemplateField(p.key, p.text, p.weekStart);
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      const QString line = QStringLiteral("DailyPage: _saveReflectionField failed for ") + p.key +
                           QStringLiteral(": ") + describeError(error);
      if (!self) {
        log::debug(line);
        co_return;
      }
      const QString saveKey = p.weekStart.toIso8601String() + QLatin1Char('_') + p.key;
      self->restoreReflection(saveKey, std::move(p));
      self->reportSaveFailure(line, error);
    }
  };
  spawn(write(QPointer<DailyPageController>(this), repo(), std::move(pending)));
}

// Writes all pending edits now, sections first and then reflections. Entries left behind by a
// failed write have no timer but are still in the order lists, so they are tried again here.
void DailyPageController::flushPendingSaves() {
  for (auto& [key, timer] : sectionTimers_) {
    // Stopped first, so that no timer fires for an entry this flush has already taken.
    timer->stop();
    timer->deleteLater();
  }
  sectionTimers_.clear();
  // The entries are moved out and the containers emptied before the first write starts. A write
  // that fails at once puts its entry back, which would otherwise change the list during the loop
  // or be wiped by the clear.
  std::vector<PendingSection> sections;
  for (const QString& key : sectionOrder_) {
    const auto it = pendingSections_.find(key);
    if (it != pendingSections_.end()) sections.push_back(std::move(it->second));
  }
  pendingSections_.clear();
  sectionOrder_.clear();
  for (PendingSection& p : sections) writeSection(std::move(p));

  for (auto& [key, timer] : reflectionTimers_) {
    timer->stop();
    timer->deleteLater();
  }
  reflectionTimers_.clear();
  // Collected before writing for the same reason as the sections.
  std::vector<PendingReflection> reflections;
  for (const QString& key : reflectionOrder_) {
    const auto it = pendingReflections_.find(key);
    if (it != pendingReflections_.end()) reflections.push_back(std::move(it->second));
  }
  pendingReflections_.clear();
  reflectionOrder_.clear();
  for (PendingReflection& p : reflections) writeReflection(std::move(p));
}

}  // namespace vt
