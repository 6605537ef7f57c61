#pragma once

#include "core/utils/daily_navigation_source.h"
#include "features/weekly/application/weekly_page_controller.h"
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>

namespace vt {

class ProviderContainer;
class WeeklyGridEditing;
class WeeklyGridWidget;

// The weekly page of "/weekly": app bar with week navigation, mode segments, the template
// sections, the board of day columns, the sleep row, the habit tracker and the schedule grid.
// The state and rules live in WeeklyPageController; this widget builds, paints and routes input.
// Sections are updated in place when data arrives (a focused field keeps its caret); their
// structure is built again only when the mode, the layout or the habit count changes, and is
// handed the new week when the week changes (its fields show the new week's rows at once).
//
// Reads plannerRepositoryProvider (at each operation), localeProvider, demoModeProvider,
// firebaseAuthProvider (the signed-in user of the write path). Object names: "weekly.today",
// "weekly.home", "weekly.back", "weekly.weekChip", "weekly.settings", "weekly.previous",
// "weekly.next", "weekly.mode.all", "weekly.mode.first", "weekly.mode.second",
// "weekly.mode.daily", "weekly.panel", "weekly.progress", "weekly.grid", "weekly.sleepRow",
// "weekly.section.<key>" (row fields "weekly.section.<key>.<row>", status circles
// "weekly.status.<key>.<row>"), "weekly.habit.<row>.<day>". UI thread only.
class WeeklyPage : public QWidget, public router::RoutedPage {
  Q_OBJECT

 public:
  struct Options {
    WeeklyPageController::RouteInput route;
    DailyNavigationSource from = DailyNavigationSource::none;
    // Replaces the parts read from the container (tests and the gallery).
    WeeklyPageController::Deps deps;
  };

  // The pause after a week's data is in before the weeks next to it are prepared in the grid
  // (see WeeklyGridWidget::prepareWeeks).
  static constexpr int kNeighbourPauseMs = 150;

  WeeklyPage(ProviderContainer& container, Options options, QWidget* parent = nullptr);
  ~WeeklyPage() override;

  [[nodiscard]] WeeklyPageController& controller() const { return *controller_; }
  [[nodiscard]] WeeklyGridWidget* grid() const;
  [[nodiscard]] WeeklyGridEditing* gridEditing() const;
  [[nodiscard]] bool compact() const;

  void routeChanged(const router::RouteState& state) override;

  // The dialogs of the page (each holds the page's modal flag while open).
  QCoro::Task<> openSleepEditDialog(DateTime day);
  QCoro::Task<> openWeeklySettingsDialog();
  QCoro::Task<> pickWeekNumber();
  QCoro::Task<> openPanelSheet();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The construction steps, in order.
  void createController();
  [[nodiscard]] QWidget* buildAppBar();
  [[nodiscard]] QWidget* buildBody();
  void connectController();
  void startRefreshTimer();

  void render();
  void rebuildStructure();
  // Hands the kept structure the shown week: its boxes and day labels.
  void showWeek();
  void refreshContents();
  void applyTheme();
  [[nodiscard]] QString structureKey() const;
  // Once a week's data is in, the controller follows the weeks before and after it (the steps
  // the week buttons take) and, after a pause, the grid prepares them in idle time.
  void scheduleNeighbours();
  void prepareNeighbours();

  ProviderContainer& container_;
  WeeklyPageController* controller_ = nullptr;
  struct Private;
  std::unique_ptr<Private> d_;
};

}  // namespace vt
