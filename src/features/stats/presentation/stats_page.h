#pragma once

#include <QWidget>

namespace vt {

class ProviderContainer;
class StatsPageController;
class StatsChartView;

// The statistics screen ("Time Record", English only): period segments, Previous and Next around
// the period's pill (a tap on it in the week period opens the week picker), the period and total
// labels, the fill rate, then the list (StatsChartView) or its empty, signed-out or loading
// state, and the footer. Reads plannerRepositoryProvider at each load and firebaseAuthProvider
// for the signed-in test; reloads labels and sleep hours when the app becomes active again.
//
// Object names: "stats.home", "stats.segment.week", "stats.segment.month",
// "stats.segment.twelveWeeks", "stats.previous", "stats.navLabel", "stats.next",
// "stats.periodLabel", "stats.totalLabel", "stats.fillRate", "stats.fillBar", "stats.loading",
// "stats.signedOut", "stats.empty", "stats.chart", "stats.weekPicker", "stats.week.<n>".
// UI thread only.
class StatsPage : public QWidget {
  Q_OBJECT

 public:
  explicit StatsPage(ProviderContainer& container, QWidget* parent = nullptr);
  ~StatsPage() override;

  [[nodiscard]] StatsPageController& controller() const { return *controller_; }
  [[nodiscard]] StatsChartView& chart() const;

  // Opens the week picker (the pill's tap in the week period).
  void pickWeek();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void render();
  void applyTheme();

  ProviderContainer& container_;
  StatsPageController* controller_ = nullptr;
  struct Widgets;
  Widgets* w_;
};

}  // namespace vt
