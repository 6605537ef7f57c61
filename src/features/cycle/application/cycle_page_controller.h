#pragma once

#include "core/utils/date_time.h"
#include "data/models/planner_cycle.h"
#include "data/repositories/planner_repository_interface.h"
#include "platform/async/stream.h"
#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace vt {

class SharedPreferences;

// The state of the cycle page: which cycle is shown and today's week in it, the live cycle
// record, the habit rows with their delayed and immediate saves, and the two settings cards
// (visible hours, category labels). Qt Core only; the page renders it. UI thread.
//
// Habit saves: a finished text edit is written 300 ms later; adding, deleting and moving a row
// (and writing back a list that needed ids or padding) are written at once. An immediate write
// of the same cycle carries every typed change and cancels the waiting delayed write, so a later
// timer never writes an older list over it; a waiting write of another cycle is written first.
// Destroying the controller writes a waiting list at once, and so the rows with text typed into
// a row whose edit was not finished.
class CyclePageController : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kHabitSaveDelay{300};
  static constexpr int kDefaultStartHour = 5;
  static constexpr int kDefaultEndHour = 23;

  struct Dependencies {
    // The current repository, read at each operation.
    std::function<std::shared_ptr<PlannerRepositoryInterface>()> repository;
    std::function<std::shared_ptr<SharedPreferences>()> preferences;
    // The demo write guard: true when the write must stop (its notice has been shown).
    std::function<QCoro::Task<bool>()> demoGuard;
  };

  // One of the 13 week blocks of the grid.
  struct WeekBlock {
    QString label;  // "W1".."W12", "Review"
    QString dates;  // "3/2–3/8"
    bool current = false;
    bool review = false;
    DateTime start;
    QString link;  // "/weekly?week=<i+1>&weekStart=<date key>"
  };

  // Shows the cycle that contains today (Clock::now()). Nothing is read before start().
  explicit CyclePageController(Dependencies deps, QObject* parent = nullptr);
  ~CyclePageController() override;

  // Listens to the shown cycle and starts loading the settings.
  void start();

  // Cycle position and navigation.
  [[nodiscard]] const DateTime& cycleStart() const { return cycleStart_; }
  [[nodiscard]] int currentWeek() const { return currentWeek_; }
  [[nodiscard]] int cycleIndex() const;
  [[nodiscard]] QString title() const;
  [[nodiscard]] QString rangeLine() const;
  // "W<n> / 13", empty while today is outside the shown cycle.
  [[nodiscard]] QString weekLine() const;
  // Steps 91 days back (-1) or forward (+1); the index follows the new start.
  void moveCycle(int delta);
  [[nodiscard]] const std::optional<PlannerCycle>& cycle() const { return cycle_; }

  [[nodiscard]] static std::vector<WeekBlock> weekBlocks(const DateTime& cycleStart,
                                                         int currentWeek);
  [[nodiscard]] std::vector<WeekBlock> weekBlocks() const {
    return weekBlocks(cycleStart_, currentWeek_);
  }

  // Habit rows (maps with "id" and "text"), empty until the first cycle value.
  [[nodiscard]] const Json& habitRows() const { return rows_; }
  // Typing into a row: kept in the rows, not written yet.
  void editHabitText(int row, const QString& text);
  // The edit of a row was finished: the rows are written kHabitSaveDelay later.
  void finishHabitEdit();
  // Immediate writes, completed when stored; a failure reaches the caller.
  [[nodiscard]] QCoro::Task<> addHabit();
  [[nodiscard]] QCoro::Task<> deleteHabit(int row);
  // `to` counts positions before the removal (see CycleSheetRules::moveRow).
  [[nodiscard]] QCoro::Task<> moveHabit(int from, int to);
  [[nodiscard]] bool habitSavePending() const { return pendingCycleId_.has_value(); }
  // Writes a waiting delayed list now (not awaited).
  void flushHabitSave();

  // Settings cards.
  [[nodiscard]] bool settingsLoading() const { return settingsLoading_; }
  [[nodiscard]] int visibleStartHour() const { return startHour_; }
  [[nodiscard]] int visibleEndHour() const { return endHour_; }
  // Category key to label, in load order then edit order.
  [[nodiscard]] const Json& customLabels() const { return labels_; }
  [[nodiscard]] QString labelFor(const QString& key) const;
  // A start hour is taken only below the end hour, an end hour only above the start hour.
  bool chooseStartHour(int hour);
  bool chooseEndHour(int hour);
  // The label of `key` becomes `text` trimmed (empty included).
  void setLabel(const QString& key, const QString& text);
  // Loads the settings record (done by start()); a failure leaves the defaults.
  [[nodiscard]] QCoro::Task<> loadSettings();
  // The demo guard, then the settings record (replaced whole: the hours and every label) and
  // the preference copy of the labels. True when both were written; false when the guard
  // stopped it. Write failures reach the caller.
  [[nodiscard]] QCoro::Task<bool> saveSettings();

  [[nodiscard]] static QString hourText(int hour);  // "5:00"
  [[nodiscard]] static QString weeklyLink(const DateTime& cycleStart, int i);

 signals:
  // The shown cycle, its position or the habit rows changed.
  void changed();
  // The settings cards' values or loading state changed.
  void settingsChanged();

 private:
  void subscribe();
  void onCycle(const std::optional<PlannerCycle>& cycle);
  // Writes `rows` now for the shown cycle, after settling a waiting delayed write.
  QCoro::Task<> saveHabitsNow(Json rows);
  void writeHabits(const QString& cycleId, Json rows);

  Dependencies deps_;
  DateTime cycleStart_;
  int currentWeek_ = -1;
  std::optional<PlannerCycle> cycle_;
  Subscription cycleSub_;
  Json rows_ = Json::array();
  // Row id to typed text not yet handed to a write.
  std::map<QString, QString> typed_;
  QTimer* habitTimer_;
  std::optional<QString> pendingCycleId_;
  Json pendingRows_;

  bool settingsLoading_ = true;
  int startHour_ = kDefaultStartHour;
  int endHour_ = kDefaultEndHour;
  Json labels_ = Json::object();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vt
