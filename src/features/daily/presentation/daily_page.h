#pragma once

#include "core/utils/daily_navigation_source.h"
#include "core/utils/date_time.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>
#include <optional>

namespace vt {

class DailyPageController;
class DailyTimeGrid;
class ProviderContainer;
struct PlannerTimeBlock;

// The daily page ("/daily"): app bar with the date navigation, the mode switch, the time-grid
// card, the task and routine cards, the sleep card and the reflection card, in three columns from
// 660 pixels on and in one scrolling column below. Pending section saves are written when the
// page goes, when it is hidden and when its window or the app loses focus.
//
// Reads plannerRepositoryProvider (through its controller), firebaseAuthProvider (the signed-in
// check), demoModeProvider (the write guard) and localeProvider. Object names "daily.page",
// "daily.back", "daily.home", "daily.today", "daily.title", "daily.weekly", "daily.previous",
// "daily.next", "daily.mode.<all|first|second|daily>", "daily.gridCard", "daily.sleepChip",
// "daily.grid", "daily.taskCard", "daily.focus", "daily.action.<i>", "daily.status.<i>",
// "daily.priority.<1..3>", "daily.routineCard", "daily.habit.<i>", "daily.habitName.<i>",
// "daily.sleepCard", "daily.bedtime", "daily.waketime", "daily.totalSleep", "daily.sleepChart",
// "daily.reflectionCard", "daily.reflection.<field>", "daily.deeper". UI thread.
class DailyPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWideLayoutWidth = 660;
  static constexpr int kRefreshMs = 30000;
  // A new page paints nothing until the controller's first data is in, or at most this long
  // after it was made: the window keeps showing what it showed before, not an empty page.
  static constexpr int kFirstFrameBoundMs = 150;

  DailyPage(ProviderContainer& container, std::optional<DateTime> date, DailyNavigationSource from,
            QWidget* parent = nullptr);
  ~DailyPage() override;

  [[nodiscard]] DailyPageController& controller() const { return *controller_; }
  [[nodiscard]] DailyTimeGrid& grid() const;
  // Three columns (true) or one.
  [[nodiscard]] bool wideLayout() const;
  // The page paints: its first data is in or kFirstFrameBoundMs have passed.
  [[nodiscard]] bool revealed() const;

  // The dialogs of the grid's gestures; each completes when the dialog has closed and any write
  // has finished.
  QCoro::Task<> openCreateDialog(int slot);
  QCoro::Task<> openEditDialog(PlannerTimeBlock block);
  QCoro::Task<> openSleepDialog();
  QCoro::Task<> pickBedtime();
  QCoro::Task<> pickWakeTime();
  // The status menu of Actions row `index`.
  void openStatusMenu(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Widgets;
  void build();
  void buildAppBar();
  void buildGridCard();
  void buildTaskCard();
  void buildRoutineCard();
  void buildSleepCard();
  void buildReflectionCard();
  void arrange(bool wide);
  void render();
  // `fresh`: the fields stand for a newly selected date and take its texts even when focused.
  void renderTask(bool fresh);
  void renderRoutine(bool fresh);
  void renderSleep();
  void renderReflection(bool fresh);
  void retranslate();
  void applyTheme();
  void onRefreshTick();
  void reveal();
  [[nodiscard]] bool korean() const;
  [[nodiscard]] QCoro::Task<bool> demoGuard();

  ProviderContainer& container_;
  DailyNavigationSource from_;
  DailyPageController* controller_ = nullptr;
  std::unique_ptr<Widgets> w_;
};

}  // namespace vt
