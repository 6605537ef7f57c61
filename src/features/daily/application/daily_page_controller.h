#pragma once

#include "core/utils/date_time.h"
#include "data/models/planner_cycle.h"
#include "data/models/planner_time_block.h"
#include "data/models/weekly_template_record.h"
#include "data/repositories/planner_repository_interface.h"
#include "features/daily/application/daily_grid_layout.h"
#include "platform/async/stream.h"
#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTimer;

namespace vt {

// The state and the rules of the daily page: the selected day, the visible hours, the day's
// blocks and weekly template (live), the cycle, the sleep values, the write gateway every block
// and sleep write passes, and the day sections' delayed saves. Qt Core only; the page renders
// the state, opens the dialogs and hands their answers here. UI thread.
//
// Lifetime: the controller owns its subscriptions and timers. Destroying it writes every pending
// section and reflection save (the writes finish on their own, holding the repository).
class DailyPageController : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSectionDelayMs = 500;
  static constexpr int kExpiredMessageMs = 4000;
  static constexpr int kFailedMessageMs = 6000;

  struct Dependencies {
    std::function<std::shared_ptr<PlannerRepositoryInterface>()> repository;
    // A user is signed in to the authentication client.
    std::function<bool()> signedIn;
    // The demo write guard: true for a read-only demo account (its notice has been shown).
    std::function<QCoro::Task<bool>()> demoGuard;
    std::function<bool()> korean;
    // A transient message for `durationMs`.
    std::function<void(const QString& text, int durationMs)> showMessage;
  };

  // `date` none shows today. Nothing is read before start().
  DailyPageController(std::optional<DateTime> date, Dependencies dependencies,
                      QObject* parent = nullptr);
  ~DailyPageController() override;

  // Subscribes the day's streams and starts the sleep, settings and cycle loads (not awaited).
  void start();

  // --- State --------------------------------------------------------------------------------
  [[nodiscard]] const DateTime& selectedDate() const { return selectedDate_; }
  [[nodiscard]] DateTime weekStart() const;
  [[nodiscard]] int weekday() const { return selectedDate_.weekday(); }
  [[nodiscard]] bool isToday() const;
  // The page language is Korean.
  [[nodiscard]] bool korean() const { return deps_.korean(); }
  [[nodiscard]] int visibleStartSlot() const { return visibleStartSlot_; }
  [[nodiscard]] int visibleEndSlot() const { return visibleEndSlot_; }
  // The blocks of the two-day window (the day before and the selected day), by start.
  [[nodiscard]] const TimeBlockList& blocks() const { return blocks_; }
  // The blocks that start on the selected day.
  [[nodiscard]] TimeBlockList dayBlocks() const;
  [[nodiscard]] const Json& weeklyTemplate() const { return template_; }
  // The template of the shown week has arrived and its stream is not in error: the sections may
  // be edited. Until then no section write is made.
  [[nodiscard]] bool sectionsEnabled() const { return templateReady_ && !templateError_; }
  [[nodiscard]] const std::optional<PlannerCycle>& cycle() const { return cycle_; }
  [[nodiscard]] std::optional<double> sleepHoursToday() const { return sleepHoursToday_; }
  [[nodiscard]] std::optional<double> sleepHoursTomorrow() const { return sleepHoursTomorrow_; }
  [[nodiscard]] std::optional<DateTime> tomorrowFirstBlockStart() const {
    return tomorrowFirstBlockStart_;
  }
  [[nodiscard]] const std::vector<double>& sleepSeries() const { return sleepSeries_; }
  [[nodiscard]] double sleepAverage() const { return sleepAverage_; }
  // Each first read since start() has answered, with data or an error (also when its answer was
  // left unused): the day's blocks, the week's template, the settings, the cycle and the sleep
  // values, the next day's first block included when they read it. Stays true once true.
  [[nodiscard]] bool firstDataIn() const { return firstAnswers_ == kAllFirstAnswers; }
  [[nodiscard]] bool modalOpen() const { return modalOpen_; }
  // A dialog or menu of the page opens or closes: while open, the settings load and the sleep
  // reload leave the state unchanged.
  void setModalOpen(bool open) { modalOpen_ = open; }

  // --- Date navigation (calendar days at local midnight) ------------------------------------
  // Each move that changes the date first emits aboutToChangeDate(), while the old date is
  // still selected.
  void previousDay();
  void nextDay();
  void goToday();
  // The route handed a new date: another day changes the date, the same day reloads the sleep.
  void setRouteDate(std::optional<DateTime> date);

  // --- Write gateway ------------------------------------------------------------------------
  // The demo guard, the signed-in check, `action`, the sleep re-derivation of each date in
  // order, the sleep reload. Failures are logged "Write action failed: " and shown as the
  // save-failed message with the cause the user can act on; they never reach the caller. False
  // when the write or a derivation failed, true otherwise (also when stopped before writing).
  QCoro::Task<bool> runWriteAction(std::function<QCoro::Task<>()> action,
                                   std::vector<DateTime> syncSleepForDates = {});
  // The message shown for the last write of runWriteAction that failed ("Save failed. Please try
  // again." with its cause); none when the last write succeeded or was stopped before writing.
  [[nodiscard]] const std::optional<QString>& lastWriteFailure() const { return lastWriteFailure_; }

  // --- Block writes (all through the gateway) -----------------------------------------------
  // A drop on `slot`: a copy (title, category, priority) or a move, rounded to whole slotCount.
  QCoro::Task<> placeBlockAtSlot(PlannerTimeBlock block, bool copy, int slot);
  // The end of an edge drag: writes the preview when it differs from the stored block.
  QCoro::Task<> finishResize(PlannerTimeBlock block, daily::ResizeSession session);
  // The next three give false when the write failed (see lastWriteFailure()), true otherwise.
  // "New Time Block" saved: nothing for an empty title (trimmed).
  QCoro::Task<bool> createBlock(QString title, QString category, int startSlot, int slotCount);
  // "Edit Time Block" updated: an empty title keeps the block's own.
  QCoro::Task<bool> updateBlock(PlannerTimeBlock block, QString title, QString category,
                                DateTime date, int startSlot, int slotCount);
  QCoro::Task<bool> deleteBlock(PlannerTimeBlock block);

  // --- Sleep -------------------------------------------------------------------------------
  // Reloads the stored hours of the day and the next day, the seven-day series and average and
  // the next day's first real block. Failures are logged and change nothing.
  QCoro::Task<> loadSleepForDay();
  // The bedtime and wake time the sleep card shows.
  [[nodiscard]] std::pair<QString, QString> computeBedWake() const;
  // Writes the night of `day`: the new managed blocks, then the removal of the old ones, the
  // stored hours, the template's two texts, then the reload. Throws on a failed write.
  QCoro::Task<> updateSleepBlocks(QString bedtime, DateTime day, QString wakeTime);
  // Re-derives the night of `day` from its first real block when it has stored hours above 0.
  QCoro::Task<> autoSyncSleepFromFirstBlock(DateTime day);
  // The sleep dialog's Save with `hours` (through the gateway). False when the write failed (see
  // lastWriteFailure()), true otherwise.
  QCoro::Task<bool> saveSleepHours(double hours);
  // The sleep dialog's Delete (through the gateway, the reads of the night included); false
  // when it failed, as above.
  QCoro::Task<bool> deleteManagedSleepForDay(DateTime day);
  // The sleep card's pickers (through the gateway).
  QCoro::Task<> setBedtime(QString bedtime);
  QCoro::Task<> setWakeTime(QString wakeTime);

  // --- Sections ----------------------------------------------------------------------------
  // The shown rows: Focus (1), Actions (6), habits (names from the cycle). Focus and Actions
  // rows, and the reflection texts, are those still waiting to be written for the selected
  // day when there are any, else the template's.
  [[nodiscard]] SectionRows focusRows() const;
  [[nodiscard]] SectionRows actionRows() const;
  [[nodiscard]] SectionRows habitRows() const;
  [[nodiscard]] QString reflectionText(const QString& field) const;
  // A Focus (`todo` false) or Actions row's text was edited.
  void editRowText(bool todo, int index, const QString& text);
  // An Actions row's status was chosen.
  void setRowStatus(int index, const QString& status);
  // The habit box of row `index` was tapped.
  void toggleHabit(int index);
  // A habit name was edited: the week's rows (delayed) and the cycle's habit list (at once).
  QCoro::Task<> renameHabit(int index, QString text);
  // A reflection field (one of the six field names) changed.
  void editReflection(const QString& field, const QString& text);
  // Writes every pending section save, then every pending reflection save, at once.
  void flushPendingSaves();
  [[nodiscard]] int pendingSaveCount() const {
    return static_cast<int>(pendingSections_.size() + pendingReflections_.size());
  }

 signals:
  // Any shown state changed.
  void changed();
  // firstDataIn() has turned true (after the changed() of the last answer, if it had one).
  void firstDataArrived();
  // The selected date is about to change: edits not yet handed over belong to the date still
  // selected and must be handed over now.
  void aboutToChangeDate();

 private:
  struct PendingSection {
    DateTime weekStart;
    QString key;
    SectionRows items;
  };
  struct PendingReflection {
    DateTime weekStart;
    QString key;
    QString text;
  };

  // The first reads, as bits of firstAnswers_.
  enum FirstAnswer : unsigned {
    kBlocksAnswered = 1,
    kTemplateAnswered = 2,
    kSettingsAnswered = 4,
    kCycleAnswered = 8,
    kSleepAnswered = 16,
  };
  static constexpr unsigned kAllFirstAnswers = 31;
  // Records the answer of a first read; emits firstDataArrived() when it was the last one.
  void answered(FirstAnswer read);

  void changeDate(const DateTime& day);
  void onDateChanged();
  void subscribeStreams();
  void subscribeToCycle();
  QCoro::Task<> loadSettings();
  QCoro::Task<> loadTomorrowFirstBlock(DateTime day);
  [[nodiscard]] std::shared_ptr<PlannerRepositoryInterface> repo() const {
    return deps_.repository();
  }
  [[nodiscard]] QString text(const char* ko, const char* en) const;
  [[nodiscard]] SectionRows rowsForEdit(const QString& key, int count) const;
  [[nodiscard]] SectionRows habitRowsFrom(SectionRows rows) const;
  [[nodiscard]] int habitCount() const;
  void saveSection(DateTime weekStart, QString key, SectionRows items);
  void saveReflection(DateTime weekStart, QString key, QString text);
  void writeSection(PendingSection pending);
  void writeReflection(PendingReflection pending);
  void restoreSection(const QString& saveKey, PendingSection pending);
  void restoreReflection(const QString& saveKey, PendingReflection pending);
  // Logs `line` and shows the save-failed message with the cause of `error`.
  void reportSaveFailure(const QString& line, const std::exception_ptr& error);

  Dependencies deps_;
  DateTime selectedDate_;
  int visibleStartSlot_ = 20;
  int visibleEndSlot_ = 92;
  bool modalOpen_ = false;
  bool started_ = false;
  unsigned firstAnswers_ = 0;
  std::optional<QString> lastWriteFailure_;

  TimeBlockList blocks_;
  Json template_ = Json::object();
  bool templateReady_ = false;
  bool templateError_ = false;
  std::optional<DateTime> templateWeek_;
  std::optional<DateTime> blocksDate_;
  Subscription blocksSubscription_;
  Subscription templateSubscription_;
  Subscription cycleSubscription_;
  std::optional<PlannerCycle> cycle_;

  std::optional<double> sleepHoursToday_;
  std::optional<double> sleepHoursTomorrow_;
  std::optional<DateTime> tomorrowFirstBlockStart_;
  std::vector<double> sleepSeries_;
  double sleepAverage_ = 0.0;

  // Pending saves by save key (week start ISO text + "_" + key), with their order of arrival.
  std::map<QString, PendingSection> pendingSections_;
  std::vector<QString> sectionOrder_;
  std::map<QString, QTimer*> sectionTimers_;
  std::map<QString, PendingReflection> pendingReflections_;
  std::vector<QString> reflectionOrder_;
  std::map<QString, QTimer*> reflectionTimers_;
};

}  // namespace vt
