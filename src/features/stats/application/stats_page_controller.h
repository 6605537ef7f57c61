#pragma once

#include "data/repositories/planner_repository_interface.h"
#include "features/stats/domain/stats_period.h"
#include "features/stats/domain/stats_summary.h"
#include "platform/async/stream.h"
#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace vt {

// The state of the statistics screen: the period and its position, the blocks of the range (from
// the day before it, followed live), the stored sleep hours and the user's category labels. Every
// change of period or range listens to the blocks anew and reloads the sleep hours; the labels
// load at the start and on every return to the foreground. Failed reads show nothing: a failed
// block stream ends the loading state, failed sleep or label reads keep the previous maps.
// Answers that arrive after a later change of range are dropped. Qt Core only; UI thread.
class StatsPageController : public QObject {
  Q_OBJECT

 public:
  struct Dependencies {
    std::function<std::shared_ptr<PlannerRepositoryInterface>()> repository;  // at each use
    std::function<bool()> signedIn;  // a cloud user is signed in
  };

  // What the body shows, the first that applies.
  enum class Body { loading, signedOut, list, empty };

  // Positioned on the week of the clock's today; call start() to load.
  explicit StatsPageController(Dependencies dependencies, QObject* parent = nullptr);
  ~StatsPageController() override;

  // Loads the labels and the sleep hours and listens to the blocks, without waiting.
  void start();

  [[nodiscard]] const StatsPosition& position() const { return position_; }
  [[nodiscard]] StatsRange range() const { return statsRange(position_); }
  [[nodiscard]] bool loading() const { return loading_; }
  [[nodiscard]] const TimeBlockList& blocks() const { return blocks_; }
  [[nodiscard]] const Json& customNames() const { return customNames_; }
  [[nodiscard]] const SleepHours& sleepHours() const { return sleepHours_; }
  [[nodiscard]] bool pickerOpen() const { return pickerOpen_; }
  [[nodiscard]] StatsSummary summary() const;
  [[nodiscard]] Body body() const;

  // A segment tap: another period moves there and reloads; the current one does nothing.
  void selectPeriod(StatsPeriod period);
  void previous() { step(-1); }
  void next() { step(1); }
  // While the week picker is open, block emissions and stream errors are dropped.
  void setPickerOpen(bool open);
  // The picker's answer: a week number (1..13) moves to it; none changes nothing.
  void pickWeek(std::optional<int> week);
  // The app came back to the foreground: labels and sleep hours are read again.
  void resumed();

  // The labels among the settings: "categoryLabel_" + key, non-empty texts, for the nine keys.
  [[nodiscard]] static Json labelsFromSettings(const Json& settings);

 signals:
  void changed();

 private:
  void step(int direction);
  void reload();
  void subscribeToBlocks();
  QCoro::Task<> loadSleep();
  QCoro::Task<> loadNames();

  Dependencies deps_;
  StatsPosition position_;
  bool loading_ = true;
  TimeBlockList blocks_;
  Json customNames_ = Json::object();
  SleepHours sleepHours_;
  bool pickerOpen_ = false;
  Subscription blockSubscription_;
  quint64 rangeSerial_ = 0;
  quint64 namesSerial_ = 0;
};

}  // namespace vt
