#pragma once

#include "core/utils/date_time.h"
#include "core/utils/scheduler.h"
#include "data/models/planner_cycle.h"
#include "data/models/weekly_template_record.h"
#include "data/repositories/planner_repository_interface.h"
#include "platform/async/stream.h"
#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vt {

// The weekly page's state and rules, without widgets: the displayed week of a 13-week cycle and
// how it moves, the two live views (the week's template and the blocks of the shown days), the
// visible hours and category labels from the settings record, the week's stored sleep hours,
// the write path of every grid write with the managed sleep it derives, the debounced template
// sections and the habit tracker, and the settings dialog's save.
//
// The page reads the repository from `Deps::repository` at each operation. Every asynchronous
// step checks that the controller still exists after each wait. Qt Core only; UI thread only.
class WeeklyPageController : public QObject {
  Q_OBJECT

 public:
  enum class Mode { all, first, second };

  struct Deps {
    std::function<std::shared_ptr<PlannerRepositoryInterface>()> repository;
    // The read-only demo check: true when it has shown the read-only notice (the write stops).
    std::function<QCoro::Task<bool>()> readOnlyGuard;
    // The signed-in user's id, none when nobody is signed in.
    std::function<std::optional<QString>()> currentUserId;
    std::function<bool()> backendReady;
    // "ko" selects Korean texts.
    std::function<bool()> korean;
    // Timers of the section saves; a TimerScheduler when empty.
    std::shared_ptr<Scheduler> scheduler;
  };

  struct RouteInput {
    std::optional<qint64> week;  // taken as given when its week start is a valid date
    std::optional<DateTime> weekStart;
    std::optional<QString> mode;
  };

  static constexpr int kSectionSaveDelayMs = 500;
  static constexpr int kMessageMs = 6000;
  static constexpr int kCompactWidth = 740;

  // Chooses the week by the cycle position rule of today (Clock::now()), then the route's week
  // number; a valid route mode is taken. Starts nothing: call start().
  WeeklyPageController(Deps deps, RouteInput route, QObject* parent = nullptr);
  ~WeeklyPageController() override;

  // Loads the settings and the sleep hours, follows the displayed cycle and opens the streams;
  // with a route week start, moves to the stored cycle that contains it.
  void start();
  // The first layout pass: below 740 px wide and without a route mode, the mode of today's half.
  void resolveInitialMode(int screenWidth);
  // A new location for the same page: reloads the sleep hours and takes a valid new mode.
  void routeChanged(const std::optional<QString>& mode);

  // Displayed week.
  [[nodiscard]] DateTime cycleStart() const { return cycleStart_; }
  [[nodiscard]] DateTime weekOneStart() const { return weekOneStart_; }
  [[nodiscard]] int currentWeek() const { return currentWeek_; }
  [[nodiscard]] DateTime weekStart() const;
  [[nodiscard]] Mode mode() const { return mode_; }
  [[nodiscard]] static QString modeName(Mode mode);
  [[nodiscard]] static std::optional<Mode> parseMode(const std::optional<QString>& text);
  // The shown days (local midnights) of the mode.
  [[nodiscard]] std::vector<DateTime> shownDays() const;
  // The block range the mode asks for.
  [[nodiscard]] std::pair<DateTime, DateTime> blockRange() const;

  void setMode(Mode mode);
  // Each week change first emits aboutToChangeWeek(), while the old week is still shown.
  void moveWeek(int step);
  void pickWeek(int week);
  void goToday();
  // "/daily?date=<today>&from=weekly".
  [[nodiscard]] static QString dailyLocation();

  // Data.
  [[nodiscard]] const Json& weekTemplate() const { return *template_->value; }
  [[nodiscard]] const std::vector<PlannerTimeBlock>& blocks() const { return *blocks_->value; }
  // The same list, shared: it never changes (a delivery replaces it).
  [[nodiscard]] std::shared_ptr<const std::vector<PlannerTimeBlock>> sharedBlocks() const {
    return blocks_->value;
  }
  [[nodiscard]] bool waitingForData() const { return !template_->arrived || !blocks_->arrived; }

  // Opens live views of the weeks before and after the shown one (their templates and their
  // blocks over the range the mode asks for), so that a step to one of them shows that week's
  // data at once, following every change as the shown week's views do. At most those two weeks
  // are followed: a change of week or mode keeps the views that still belong to a neighbour
  // (or to the week now shown) and closes the others; the next call opens the missing ones.
  void followNeighbours();
  // A followed neighbour's data as delivered so far (`step` -1: the week before, 1: the week
  // after), or none when it is not followed or its blocks and template are not all in yet.
  struct Neighbour {
    std::vector<DateTime> days;
    std::shared_ptr<const std::vector<PlannerTimeBlock>> blocks;
    std::shared_ptr<const Json> weekTemplate;
  };
  [[nodiscard]] std::optional<Neighbour> neighbour(int step) const;
  [[nodiscard]] const std::optional<PlannerCycle>& cycle() const { return cycle_; }
  [[nodiscard]] int visibleStartHour() const { return visibleStartHour_; }
  [[nodiscard]] int visibleEndHour() const { return visibleEndHour_; }
  // Category key to label, for the keys with a label.
  [[nodiscard]] const std::vector<std::pair<QString, QString>>& categoryLabels() const {
    return categoryLabels_;
  }
  [[nodiscard]] const SleepHours& sleepHoursByDate() const { return sleepHours_; }
  [[nodiscard]] std::optional<double> sleepHoursFor(const DateTime& day) const;
  [[nodiscard]] bool korean() const;

  // A dialog, sheet or menu of the page is open: repaints wait and late loads are kept until it
  // closes, then applied (a sleep load for a week no longer shown is dropped).
  void setModalOpen(bool open);
  [[nodiscard]] bool modalOpen() const { return modalOpen_; }
  // The 30-second tick: true when the page should redraw now.
  [[nodiscard]] bool shouldRepaint(bool textFieldFocused) const;

  // The write path of every grid write: the read-only check, the signed-in check, the write,
  // then the managed sleep of each sync day derived again in order. A failure is logged and
  // shown ("Save failed"); nothing escapes. Returns true when the write and the derivations
  // succeeded.
  QCoro::Task<bool> runWriteAction(std::function<QCoro::Task<>()> action,
                                   std::vector<DateTime> syncSleepForDates = {});
  // The message shown for the last write of runWriteAction that failed ("Save failed. Please try
  // again." with its cause); none when the last write succeeded or was stopped before writing.
  [[nodiscard]] const std::optional<QString>& lastWriteFailure() const { return lastWriteFailure_; }
  // The current repository, for the grid's editing gestures.
  [[nodiscard]] std::shared_ptr<PlannerRepositoryInterface> repository() const { return repo(); }
  // The sleep dialog's Save: through the write path; the hours are shown once stored.
  QCoro::Task<bool> saveSleepHoursForDay(DateTime day, double hours);
  // The sleep dialog's Delete: through the write path; the hours show 0 only after it succeeded.
  QCoro::Task<bool> deleteManagedSleepForDay(DateTime day);

  // Sections.
  // Changes with everything the section and habit rows are read from (the shown week's
  // template, the rows waiting to be written, the cycle's habit names); the same number means
  // the same rows.
  [[nodiscard]] quint64 sectionsRevision() const { return sectionsRevision_; }
  [[nodiscard]] static QString sectionSaveKey(const DateTime& weekStart, const QString& key);
  [[nodiscard]] SectionRows sectionItems(const QString& key, int count) const;
  // The rows waiting to be written for the displayed week and the key, else sectionItems.
  [[nodiscard]] SectionRows latestSectionItems(const QString& key, int count) const;
  // Records the rows as pending for the displayed week and restarts the key's 500 ms timer.
  void saveSection(const QString& key, SectionRows rows);
  // The same for the week starting at `weekStart` (an edit finished after the week changed).
  void saveSectionFor(const DateTime& weekStart, const QString& key, SectionRows rows);
  // A row text handed over by a field of the week starting at `weekStart`: for the shown week
  // as editRowText; for another week its rows are read first (pending rows, else the store).
  QCoro::Task<> editRowTextInWeek(DateTime weekStart, QString key, int count, int row,
                                  QString text);
  // Row edits of the section boxes (rows of the displayed week).
  void editRowText(const QString& key, int count, int row, const QString& text);
  void setRowStatus(const QString& key, int count, int row, const QString& status);
  // Cancels every section timer and writes every pending section now.
  void flushPendingSectionSaves();
  [[nodiscard]] bool hasPendingSection(const QString& key) const;

  // Habit tracker.
  [[nodiscard]] int habitRowCount() const;
  // The shown rows: the week's "checkHabit" rows with the cycle's habit names over them.
  [[nodiscard]] SectionRows habitRows() const;
  void toggleHabitDay(int row, int day);
  // The week's rows (delayed) and the cycle's habit list (at once; a failure is shown).
  QCoro::Task<> renameHabit(int row, QString text);

  // Settings dialog.
  struct SettingsChoice {
    DateTime weekOneStart;
    int startHour = 5;
    int endHour = 23;
    bool hoursTouched = false;
    // Key to trimmed label, the nine keys in order; `labelsTouched` names the edited fields.
    std::vector<std::pair<QString, QString>> labels;
    QStringList labelsTouched;
  };
  // The working values the dialog opens with.
  [[nodiscard]] SettingsChoice settingsDraft() const;
  [[nodiscard]] static std::pair<int, int> chooseStartHour(int start, int end, int chosen);
  [[nodiscard]] static std::pair<int, int> chooseEndHour(int start, int end, int chosen);
  // Applies the choice to the page at once and stores the hours and labels; values the user did
  // not touch keep the stored ones (read again first when they never loaded). A failed read or
  // write is logged and shown as the save-failed message with its cause (lastWriteFailure()) and
  // gives false; the page keeps the applied values.
  QCoro::Task<bool> saveSettings(SettingsChoice choice);

  // Monday on or before the local date of `t`.
  [[nodiscard]] static DateTime mondayOf(const DateTime& t);

 signals:
  // The state changed: redraw.
  void changed();
  // A transient message for the bottom bar.
  void messageRequested(const QString& text, int durationMs);
  // The shown week is about to change: edits not yet handed over belong to the week still shown
  // and must be handed over now.
  void aboutToChangeWeek();
  // A followed neighbour's blocks or template were delivered (see followNeighbours()).
  void neighbourChanged();

 private:
  struct PendingSection {
    QString saveKey;
    DateTime weekStart;
    QString key;
    SectionRows rows;
  };

  // Throws when there is no repository.
  std::shared_ptr<PlannerRepositoryInterface> repo() const;
  // Null when there is none (or getting it failed).
  std::shared_ptr<PlannerRepositoryInterface> repoOrNull() const;
  void openStreams();
  void subscribeToCycle();
  QCoro::Task<> loadPrefs();
  QCoro::Task<> loadSleepHoursForWeek();
  QCoro::Task<> applyInitialWeekStart(DateTime date);
  void applySettings(const Json& settings);
  void fireSectionSave(QString saveKey);
  QCoro::Task<> writeSection(PendingSection pending);
  QCoro::Task<> autoSyncSleepFromFirstBlock(DateTime day);
  QCoro::Task<> rebuildNight(QString bedtime, DateTime day, QString wakeTime);
  QCoro::Task<> deriveNight(DateTime day, double hours, bool logLine);
  void showMessage(const QString& ko, const QString& en);
  // saveSettings without its failure handling: throws when the read or the write failed.
  QCoro::Task<> applyAndStoreSettings(SettingsChoice choice);
  // "Save failed. Please try again." with the cause of `error` the user can act on.
  void showSaveFailed(const std::exception_ptr& error);
  PendingSection* findPending(const QString& saveKey);
  const PendingSection* findPending(const QString& saveKey) const;

  Deps deps_;
  RouteInput route_;
  DateTime cycleStart_;
  DateTime weekOneStart_;
  int currentWeek_ = 1;
  Mode mode_ = Mode::all;
  bool initialModeResolved_ = false;
  bool modalOpen_ = false;
  std::optional<QString> lastWriteFailure_;
  bool started_ = false;

  // A live view of one week's template or of the blocks of one range, with the value as
  // delivered by the store (shared, never changed; a delivery replaces it). The view is owned
  // here and delivers into itself until it is destroyed.
  template <typename T, typename Key>
  struct LiveView {
    Key key;
    bool open = false;  // false: the empty view before the first openStreams()
    std::shared_ptr<const T> value;
    bool arrived = false;
    Subscription sub;
  };
  using TemplateView = LiveView<Json, DateTime>;
  using BlocksView = LiveView<std::vector<PlannerTimeBlock>, std::pair<DateTime, DateTime>>;
  [[nodiscard]] std::pair<DateTime, DateTime> blockRangeFor(const DateTime& weekStart) const;
  [[nodiscard]] std::vector<DateTime> shownDaysFor(const DateTime& weekStart) const;
  [[nodiscard]] std::unique_ptr<TemplateView> openTemplateView(PlannerRepositoryInterface& r,
                                                               const DateTime& weekStart);
  [[nodiscard]] std::unique_ptr<BlocksView> openBlocksView(
      PlannerRepositoryInterface& r, const std::pair<DateTime, DateTime>& range);
  // A view delivered: the shown week redraws, a neighbour's tells its followers.
  void viewDelivered(const void* view);

  // The shown week's views (none before the first openStreams()).
  std::unique_ptr<TemplateView> template_;
  std::unique_ptr<BlocksView> blocks_;
  // The neighbours' views (at most two of each).
  std::vector<std::unique_ptr<TemplateView>> neighbourTemplates_;
  std::vector<std::unique_ptr<BlocksView>> neighbourBlocks_;
  Subscription cycleSub_;
  std::optional<PlannerCycle> cycle_;

  int visibleStartHour_ = 5;
  int visibleEndHour_ = 23;
  std::vector<std::pair<QString, QString>> categoryLabels_;
  bool settingsLoaded_ = false;
  std::optional<Json> deferredSettings_;

  SleepHours sleepHours_;
  // Bumped by every local change of the shown hours: a load started before it is stale.
  int sleepEpoch_ = 0;
  struct DeferredSleep {
    DateTime weekStart;
    int epoch = 0;
    SleepHours hours;
  };
  std::optional<DeferredSleep> deferredSleep_;

  std::vector<PendingSection> pending_;
  QStringList sectionTimers_;
  quint64 sectionsRevision_ = 0;
};

}  // namespace vt
