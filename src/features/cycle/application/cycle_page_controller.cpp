/*
 * Keeps the state behind the cycle page and moves it between the repository and the view. A
 * subscription delivers the shown cycle, its habit items become padded rows, and typed text not
 * yet handed to a write is laid over them by row id. Finished edits wait in a single pending slot
 * tied to a cycle id until the timer flushes it, while structural changes go through
 * saveHabitsNow, which settles that slot first. The stream callback and the settings coroutines
 * check a weak reference to alive_ before touching a controller that may be gone.
 */
#include "features/cycle/application/cycle_page_controller.h"

#include "core/services/category_names_service.h"
#include "core/utils/clock.h"
#include "core/utils/cycle_position.h"
#include "core/utils/planner_date_utils.h"
#include "features/cycle/domain/cycle_sheet_rules.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include <QTimer>

#include <array>

namespace vt {

namespace {

// Default names of earlier releases: a stored label equal to one of them is no user label.
bool isRetiredDefaultName(const QString& text) {
  static const std::array<const char*, 9> retired = {"Warm Amber", "Steel Cyan", "Lavender",
                                                     "Sage",       "Periwinkle", "Dusty Rose",
                                                     "Steel",      "Taupe",      "Twilight"};
  for (const char* name : retired) {
    if (text == QLatin1String(name)) return true;
  }
  return false;
}

QString jsonText(const Json& value) {
  return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// The shared_ptr is taken by value so the coroutine frame keeps the repository alive across the
// await, even after the controller is gone. Errors end in the log because the caller spawns this
// and awaits nothing.
QCoro::Task<> ensureCycleLogged(std::shared_ptr<PlannerRepositoryInterface> repo, int index,
                                DateTime start) {
  try {
    co_await repo->ensureCycleExists(index, start);
  } catch (...) {
    log::debug(QStringLiteral("CyclePage: ensureCycleExists failed: ") +
               describeError(std::current_exception()));
  }
}

}  // namespace

CyclePageController::CyclePageController(Dependencies deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)), habitTimer_(new QTimer(this)) {
  const CyclePosition position = CyclePosition::forDay(Clock::now());
  cycleStart_ = position.cycleStart;
  currentWeek_ = position.weekOfCycle;
  habitTimer_->setSingleShot(true);
  habitTimer_->setInterval(kHabitSaveDelay);
  connect(habitTimer_, &QTimer::timeout, this, [this] { flushHabitSave(); });
}

CyclePageController::~CyclePageController() {
  *alive_ = false;
  habitTimer_->stop();
  // Text typed into a row whose edit was never finished is written with the rows too.
  if (!typed_.empty() && cycle_) {
    pendingCycleId_ = cycle_->id;
    pendingRows_ = rows_;
  }
  flushHabitSave();
  cycleSub_.cancel();
}

void CyclePageController::start() {
  subscribe();
  spawn(loadSettings());
}

int CyclePageController::cycleIndex() const {
  return PlannerDateUtils::cycleIndexForStart(cycleStart_);
}

QString CyclePageController::title() const { return CycleSheetRules::cycleTitle(cycleStart_); }

QString CyclePageController::rangeLine() const { return CycleSheetRules::rangeLine(cycleStart_); }

QString CyclePageController::weekLine() const {
  return currentWeek_ > 0 ? CycleSheetRules::weekLine(currentWeek_) : QString();
}

// A delayed habit write survives the move because it carries its own cycle id. changed() announces
// the new dates first; cycle_ and rows_ keep the former record until the new subscription delivers
// one.
void CyclePageController::moveCycle(int delta) {
  cycleStart_ = CyclePosition::shiftCycleStart(cycleStart_, delta);
  currentWeek_ = CycleSheetRules::weekOfCycle(cycleStart_, Clock::now());
  emit changed();
  subscribe();
}

void CyclePageController::subscribe() {
  cycleSub_.cancel();
  const int index = cycleIndex();
  const DateTime start = cycleStart_;
  std::weak_ptr<bool> alive = alive_;
  cycleSub_ = deps_.repository()->watchCycleByIndex(index).listen(
      [this, alive, index, start](const std::optional<PlannerCycle>& value) {
        if (alive.expired()) return;
        // A missing cycle is created instead of being passed on, since onCycle dereferences its
        // argument. index and start are captured by value, so a later moveCycle cannot redirect
        // the creation.
        if (!value) {
          spawn(ensureCycleLogged(deps_.repository(), index, start));
          return;
        }
        onCycle(value);
      },
      [](std::exception_ptr error) {
        log::debug(QStringLiteral("CyclePage: watchCycleByIndex stream error: ") +
                   describeError(error));
      });
}

void CyclePageController::onCycle(const std::optional<PlannerCycle>& cycle) {
  if (cycle_ && cycle_->id != cycle->id) typed_.clear();
  cycle_ = cycle;
  CycleSheetRules::PaddedRows padded = CycleSheetRules::habitRows(cycle->habitItems);
  // Typed text that no write has carried yet stays in its row.
  for (Json& row : padded.rows) {
    const auto it = typed_.find(jsonText(row["id"]));
    if (it != typed_.end()) row["text"] = it->second.toStdString();
  }
  rows_ = std::move(padded.rows);
  emit changed();
  if (padded.changed) {
    // Written back after the page has drawn the rows.
    std::weak_ptr<bool> alive = alive_;
    QTimer::singleShot(0, this, [this, alive, rows = rows_] {
      if (!alive.expired()) spawn(saveHabitsNow(rows));
    });
  }
}

void CyclePageController::editHabitText(int row, const QString& text) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  Json& current = rows_[static_cast<std::size_t>(row)];
  const QString id = jsonText(current["id"]);
  // The row is rebuilt with just these two keys. No signal is sent, so typing does not trigger
  // changed().
  current = Json{{"id", id.toStdString()}, {"text", text.toStdString()}};
  typed_[id] = text;
}

void CyclePageController::finishHabitEdit() {
  if (!cycle_) return;
  // There is one pending slot, so another cycle's waiting rows must be written before it is
  // reused.
  if (pendingCycleId_ && *pendingCycleId_ != cycle_->id) flushHabitSave();
  pendingCycleId_ = cycle_->id;
  pendingRows_ = rows_;
  typed_.clear();
  // Starting a running timer restarts it: edits finished at 0 ms and 200 ms give one write at
  // about 500 ms.
  habitTimer_->start();
}

void CyclePageController::flushHabitSave() {
  habitTimer_->stop();
  if (!pendingCycleId_) return;
  const QString id = *pendingCycleId_;
  Json rows = std::move(pendingRows_);
  // The slot is emptied before the write begins, so a second flush finds nothing and the same list
  // is not sent twice.
  pendingCycleId_.reset();
  pendingRows_ = Json();
  writeHabits(id, std::move(rows));
}

void CyclePageController::writeHabits(const QString& cycleId, Json rows) {
  spawn(deps_.repository()->saveCycleHabitItems(cycleId, std::move(rows)));
}

QCoro::Task<> CyclePageController::saveHabitsNow(Json rows) {
  // Until a first cycle value has arrived there is no id to write under, and the change is
  // discarded.
  if (!cycle_) co_return;
  const QString id = cycle_->id;
  if (pendingCycleId_ && *pendingCycleId_ != id) {
    flushHabitSave();
  } else {
    // The rows carry the waiting change: the delayed write is no longer needed.
    habitTimer_->stop();
    pendingCycleId_.reset();
    pendingRows_ = Json();
  }
  typed_.clear();
  // rows_ is updated and announced before the write, so the page shows the new list while it is
  // being stored. No member is used once the await suspends.
  rows_ = rows;
  emit changed();
  co_await deps_.repository()->saveCycleHabitItems(id, std::move(rows));
}

QCoro::Task<> CyclePageController::addHabit() {
  Json rows = rows_;
  rows.push_back(Json{{"id", CycleSheetRules::newRowId().toStdString()}, {"text", ""}});
  co_await saveHabitsNow(std::move(rows));
}

QCoro::Task<> CyclePageController::deleteHabit(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) co_return;
  Json rows = rows_;
  rows.erase(rows.begin() + row);
  co_await saveHabitsNow(std::move(rows));
}

QCoro::Task<> CyclePageController::moveHabit(int from, int to) {
  Json rows = CycleSheetRules::moveRow(rows_, from, to);
  if (rows == rows_) co_return;
  co_await saveHabitsNow(std::move(rows));
}

std::vector<CyclePageController::WeekBlock> CyclePageController::weekBlocks(
    const DateTime& cycleStart, int currentWeek) {
  std::vector<WeekBlock> blocks;
  for (int i = 0; i < CycleSheetRules::kWeeks; ++i) {
    WeekBlock b;
    // The last block is the review week: with 13 weeks, i = 12 gives Review and i = 11 gives W12.
    b.review = i == CycleSheetRules::kWeeks - 1;
    b.label = b.review ? QStringLiteral("Review") : QStringLiteral("W%1").arg(i + 1);
    b.start = CycleSheetRules::weekStartAt(cycleStart, i);
    b.dates = CycleSheetRules::dateLabel(b.start) + QChar(0x2013) +
              CycleSheetRules::dateLabel(PlannerDateUtils::localMidnightPlusDays(b.start, 6));
    // currentWeek counts from 1 and i from 0, so week 3 marks the block at i = 2; a value of -1
    // marks none.
    b.current = currentWeek == i + 1;
    b.link = weeklyLink(cycleStart, i);
    blocks.push_back(std::move(b));
  }
  return blocks;
}

QString CyclePageController::weeklyLink(const DateTime& cycleStart, int i) {
  return QStringLiteral("/weekly?week=%1&weekStart=%2")
      .arg(i + 1)
      .arg(PlannerDateUtils::formatRouteDate(CycleSheetRules::weekStartAt(cycleStart, i)));
}

QString CyclePageController::labelFor(const QString& key) const {
  const std::string k = key.toStdString();
  return labels_.contains(k) ? jsonText(labels_[k]) : QString();
}

bool CyclePageController::chooseStartHour(int hour) {
  // With the end at 23, a start of 22 is taken and 23 refused. A refusal changes nothing and emits
  // nothing.
  if (hour < 0 || hour > 23 || hour >= endHour_) return false;
  startHour_ = hour;
  emit settingsChanged();
  return true;
}

bool CyclePageController::chooseEndHour(int hour) {
  // 24 is allowed here, unlike for the start, so the range can reach the end of the day.
  if (hour < 1 || hour > 24 || startHour_ >= hour) return false;
  endHour_ = hour;
  emit settingsChanged();
  return true;
}

void CyclePageController::setLabel(const QString& key, const QString& text) {
  // An empty label is stored rather than removed, so saveSettings writes it out and loadSettings
  // later skips it.
  labels_[key.toStdString()] = text.trimmed().toStdString();
}

QCoro::Task<> CyclePageController::loadSettings() {
  std::weak_ptr<bool> alive = alive_;
  try {
    const Json settings = co_await deps_.repository()->getUserSettings();
    if (alive.expired()) co_return;
    if (settings.contains("visibleStartHour") && settings["visibleStartHour"].is_number_integer())
      startHour_ = settings["visibleStartHour"].get<int>();
    if (settings.contains("visibleEndHour") && settings["visibleEndHour"].is_number_integer())
      endHour_ = settings["visibleEndHour"].get<int>();
    // Labels are collected apart and swapped in whole, so a key skipped below does not keep an
    // older value.
    Json labels = Json::object();
    for (const auto& category : CategoryNamesService::categories()) {
      const std::string key = "categoryLabel_" + category.key.toStdString();
      if (!settings.contains(key) || !settings[key].is_string()) continue;
      const QString label = jsonText(settings[key]);
      if (label.isEmpty() || isRetiredDefaultName(label)) continue;
      labels[category.key.toStdString()] = label.toStdString();
    }
    labels_ = std::move(labels);
  } catch (...) {
    if (alive.expired()) co_return;
  }
  // Reached after a failure too, so the cards leave their loading state with the values they had.
  settingsLoading_ = false;
  emit settingsChanged();
}

QCoro::Task<bool> CyclePageController::saveSettings() {
  std::weak_ptr<bool> alive = alive_;
  if (deps_.demoGuard && co_await deps_.demoGuard()) co_return false;
  if (alive.expired()) co_return false;
  Json settings = Json::object();
  settings["visibleStartHour"] = startHour_;
  settings["visibleEndHour"] = endHour_;
  for (auto it = labels_.begin(); it != labels_.end(); ++it)
    settings["categoryLabel_" + it.key()] = it.value();
  // The labels are copied and the preferences fetched before the first write suspends, because the
  // controller may be gone when it resumes. If the record write throws, the preference copy is
  // left as it was.
  const Json labels = labels_;
  auto prefs = deps_.preferences();
  co_await deps_.repository()->saveUserSettings(std::move(settings));
  co_await CategoryNamesService::saveAll(std::move(prefs), labels);
  co_return true;
}

QString CyclePageController::hourText(int hour) { return QStringLiteral("%1:00").arg(hour); }

}  // namespace vt
