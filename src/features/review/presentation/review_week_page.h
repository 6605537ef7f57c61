#pragma once

#include "core/utils/date_time.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>

namespace vt {

class ProviderContainer;
class ReviewWeekController;

// The review-week page ("/review-week", "Strategy Week"): the shown cycle's navigation, the
// report button, the cycle goal, the 13 weekly achievement sliders with their average, the six
// reflection answers, the overall impressions and the next cycle's plan, all saved 800 ms after
// the last edit. Back writes what is pending and then opens "/home"; the report button pushes
// the report screen of the shown cycle above this page.
//
// Reads plannerRepositoryProvider (through its controller), demoModeProvider and localeProvider.
// Object names "review.page", "review.back", "review.title", "review.range", "review.progress",
// "review.previous", "review.next", "review.cycleTitle", "review.weekMark", "review.report",
// "review.goal", "review.value.<i>", "review.slider.<i>", "review.average", "review.question.<i>",
// "review.overall", "review.nextGoal", "review.nextActions", "review.loadError",
// "review.retry", "review.demoBanner". UI thread.
class ReviewWeekPage : public QWidget {
  Q_OBJECT

 public:
  // Builds the cycle report screen of a cycle start (the app shell passes it in).
  using ReportPageBuilder = std::function<QWidget*(DateTime cycleStart)>;

  ReviewWeekPage(ProviderContainer& container, ReportPageBuilder reportPage,
                 QWidget* parent = nullptr);
  ~ReviewWeekPage() override;

  [[nodiscard]] ReviewWeekController& controller() const { return *controller_; }
  // The back arrow: writes a pending save, then opens "/home" when the page is still shown.
  QCoro::Task<> goBack();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  struct Widgets;
  void build();
  void render();
  void applyLoadedTexts();
  void retranslate();
  void applyTheme();
  [[nodiscard]] bool korean() const;
  [[nodiscard]] QCoro::Task<bool> demoGuard();

  ProviderContainer& container_;
  ReportPageBuilder reportPage_;
  ReviewWeekController* controller_ = nullptr;
  std::unique_ptr<Widgets> w_;
};

}  // namespace vt
