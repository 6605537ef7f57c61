#pragma once

#include "core/utils/date_time.h"
#include "data/repositories/planner_repository_interface.h"
#include "platform/async/stream.h"
#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QTimer;

namespace vt {

// The state of the review-week page: the shown cycle, its goal, the weeks' ONE THING texts, the
// 13 achievement values, the nine answers, and the auto-save of the cycle's review record 800 ms
// after the last edit. Qt Core only; the page renders it. UI thread.
//
// A load that fails leaves editing closed (editable() false) until retry() succeeds, so that no
// edit can write empty answers over the stored review.
class ReviewWeekController : public QObject {
  Q_OBJECT

 public:
  static constexpr int kWeeks = 13;
  static constexpr int kQuestions = 6;
  static constexpr int kSaveDelayMs = 800;

  enum class Text { overall, nextGoal, nextActions };

  struct Dependencies {
    std::function<std::shared_ptr<PlannerRepositoryInterface>()> repository;
    // The demo write guard: true for a read-only demo account (its notice has been shown).
    std::function<QCoro::Task<bool>()> demoGuard;
    // An input method is composing in one of the nine fields.
    std::function<bool()> composing = [] { return false; };
  };

  explicit ReviewWeekController(Dependencies dependencies, QObject* parent = nullptr);
  ~ReviewWeekController() override;

  // Opens the cycle that holds today: listens to it and loads it.
  void start();

  [[nodiscard]] const DateTime& cycleStart() const { return cycleStart_; }
  // The week of the shown cycle that holds today's Monday (1..13), or -1.
  [[nodiscard]] int currentWeekNum() const { return currentWeekNum_; }
  [[nodiscard]] const QString& goal() const { return goal_; }
  [[nodiscard]] bool loading() const { return loading_; }
  [[nodiscard]] bool loadFailed() const { return loadFailed_; }
  // The fields may be edited: loaded, not loading, no failed load.
  [[nodiscard]] bool editable() const { return !loading_ && !loadInProgress_ && !loadFailed_; }
  [[nodiscard]] const std::array<QString, kWeeks>& oneThings() const { return oneThings_; }
  [[nodiscard]] const std::array<int, kWeeks>& achievement() const { return achievement_; }
  [[nodiscard]] const std::array<QString, kQuestions>& reflections() const { return reflections_; }
  [[nodiscard]] const QString& text(Text which) const;
  [[nodiscard]] bool savePending() const;
  // The mean of the values above 0 (0 when none is).
  [[nodiscard]] double average() const;

  // Edits (each schedules the auto-save; ignored while editing is closed).
  void setAchievement(int week, int value);
  void setReflection(int question, const QString& text);
  void setText(Text which, const QString& text);

  // Writes the pending edits to the cycle being left, then shows the previous or next cycle.
  void moveCycle(int delta);
  // Loads the shown cycle again (after a failure).
  QCoro::Task<> retry();
  // Cancels a pending auto-save and writes it, waiting for the write (leaving the page).
  QCoro::Task<> flush();
  // The load of the shown cycle; completes when it has been applied or has failed.
  QCoro::Task<> load();

 signals:
  void changed();
  // A loaded text replaced what was shown (the page puts it into its field).
  void textsLoaded();

 private:
  void scheduleSave();
  QCoro::Task<> save();
  void subscribeToCycle();
  void computeWeekNum();

  Dependencies deps_;
  DateTime cycleStart_;
  int currentWeekNum_ = -1;
  QString goal_;
  bool loading_ = true;
  bool loadInProgress_ = false;
  bool loadFailed_ = false;
  std::array<QString, kWeeks> oneThings_;
  std::array<int, kWeeks> achievement_{};
  std::array<QString, kQuestions> reflections_;
  QString overall_;
  QString nextGoal_;
  QString nextActions_;
  QTimer* timer_ = nullptr;
  Subscription cycleSubscription_;
};

}  // namespace vt
