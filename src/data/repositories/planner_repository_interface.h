#pragma once

#include "core/utils/date_time.h"
#include "data/models/planner_cycle.h"
#include "data/models/planner_time_block.h"
#include "data/models/time_block_fields.h"
#include "data/models/weekly_template_record.h"
#include "platform/async/stream.h"
#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace vt {

using TimeBlockList = std::vector<PlannerTimeBlock>;
// Week key (date key) to weekly template record.
using WeeklyTemplates = std::map<QString, Json>;
// Date key to hours slept.
using SleepHours = std::map<QString, double>;

// The one contract through which screens read and write planner data. Screens take the current
// implementation from the repository provider at each operation and never hold a concrete store.
//
// Time arguments: `day`, `date`, `weekStart`, `cycleStart` and `startDate` stand for a calendar
// day (only the year, month and day the value carries are used; screens pass local values);
// `start`, `end`, `startAt` and `endAt` are instants. Record maps (weekly template, review,
// settings) are JSON objects.
//
// Rules every storing implementation keeps:
// - Blocks with status "deleted" are never returned (lists, stream emissions, search).
// - Day reads take the blocks starting in [local midnight of the day, the next local midnight);
//   range reads and streams those starting in [start, end) compared as UTC milliseconds; both
//   ordered by start ascending.
// - Search trims and lower-cases the query; under two characters the result is empty and nothing
//   is read. Otherwise every live block whose lower-cased title, or present lower-cased notes,
//   contains the query, by start ascending.
// - Writes clamp priorities to 1..10, set the change time to now (a UTC date-time text), never
//   remove a block (deletion sets status "deleted"), and change nothing for unknown ids.
// - A cycle contains every calendar date from its start date to its end date (90 calendar days
//   later), both included.
// - Template and review saves merge into the stored record (named keys replaced, others kept)
//   and set their bookkeeping keys; sleep reads take the date keys k with
//   key(start) <= k < key(end).
//
// Failures are exceptions (vt::Error and its subclasses) unless an implementation says
// otherwise. Reads of things that do not exist are no failure: empty lists and maps, or none.
//
// Thread: call on the UI thread; no call blocks it. Each watch call makes a new cold stream
// delivering on the UI thread. No operation promises atomicity across two calls.
//
// Lifetime: an implementation must outlive the tasks it returned; a stream keeps what it needs
// alive by itself. Non-copyable.
class PlannerRepositoryInterface {
 public:
  PlannerRepositoryInterface() = default;
  virtual ~PlannerRepositoryInterface() = default;
  PlannerRepositoryInterface(const PlannerRepositoryInterface&) = delete;
  PlannerRepositoryInterface& operator=(const PlannerRepositoryInterface&) = delete;

  // Time blocks.
  [[nodiscard]] virtual QCoro::Task<TimeBlockList> getTimeBlocksForDay(DateTime day) = 0;
  [[nodiscard]] virtual QCoro::Task<TimeBlockList> getTimeBlocksForRange(DateTime start,
                                                                         DateTime end) = 0;
  // A first list, then a new complete list after every change that can affect it.
  [[nodiscard]] virtual Stream<TimeBlockList> watchTimeBlocksForRange(DateTime start,
                                                                      DateTime end) = 0;
  [[nodiscard]] virtual QCoro::Task<TimeBlockList> searchTimeBlocksByText(QString query) = 0;
  // The blocks of searchTimeBlocksByText(query), in its order, that can be among the `count`
  // nearest hits of a search on `today`: those whose day (SearchNearness::blockDay of the start)
  // ranks no farther from today (SearchNearness::rank) than the day of the `count`-th nearest of
  // them, so every block of that day is kept; all of them when there are at most `count`; none
  // when `count` is below 1. This implementation filters what searchTimeBlocksByText returns; a
  // store with an index of its own selects without copying the others.
  [[nodiscard]] virtual QCoro::Task<TimeBlockList> searchTimeBlocksNearDay(QString query,
                                                                           QDate today, int count);
  // Stores a new block with `fields` (id chosen by the store, status "planned", no notes, no
  // external event id or sync hash) and gives its id.
  [[nodiscard]] virtual QCoro::Task<QString> createTimeBlock(TimeBlockFields fields) = 0;
  // Replaces title, category, priority, start and end with `fields`; status, notes, external
  // event id, sync hash and creation time stay.
  [[nodiscard]] virtual QCoro::Task<> updateTimeBlock(QString blockId, TimeBlockFields fields) = 0;
  [[nodiscard]] virtual QCoro::Task<> deleteTimeBlock(QString blockId) = 0;
  // Stores a new block for each of `created` (as createTimeBlock) and then deletes each of
  // `deleted` (as deleteTimeBlock; unknown ids are skipped), as one write: all of it or, on a
  // failure, none of it, and live views deliver it as one change. Gives the new ids in the order
  // of `created`.
  [[nodiscard]] virtual QCoro::Task<QStringList> replaceTimeBlocks(
      std::vector<TimeBlockFields> created, QStringList deleted) = 0;
  // Sets both values; an absent value clears the stored one.
  [[nodiscard]] virtual QCoro::Task<> updateTimeBlockExternalSync(
      QString blockId, std::optional<QString> externalEventId, std::optional<QString> syncHash) = 0;

  // Cycles.
  // The first cycle, by ascending index, whose dates contain the calendar date of `date`; emits
  // again whenever any cycle changes.
  [[nodiscard]] virtual Stream<std::optional<PlannerCycle>> watchCycleForDate(DateTime date) = 0;
  [[nodiscard]] virtual Stream<std::optional<PlannerCycle>> watchCycleByIndex(int cycleIndex) = 0;
  // Every cycle by ascending index.
  [[nodiscard]] virtual QCoro::Task<std::vector<PlannerCycle>> getAllCycles() = 0;
  // Creates "cycle_" + index ("Cycle " + index, local midnight of `startDate` to 90 calendar days
  // later, status "planned", empty goal and lists) unless it exists; an existing cycle is left
  // untouched.
  [[nodiscard]] virtual QCoro::Task<> ensureCycleExists(int cycleIndex, DateTime startDate) = 0;
  [[nodiscard]] virtual QCoro::Task<> saveCycleGoal(QString cycleId, QString goal) = 0;
  // `todos` and `items` are JSON lists, stored whole in the order given.
  [[nodiscard]] virtual QCoro::Task<> saveCycleGoalTodos(QString cycleId, Json todos) = 0;
  [[nodiscard]] virtual QCoro::Task<> saveCycleHabitItems(QString cycleId, Json items) = 0;

  // Weekly templates (keyed by the date key of `weekStart`).
  // The record, or an empty map.
  [[nodiscard]] virtual QCoro::Task<Json> getWeeklyTemplate(DateTime weekStart) = 0;
  // The record (an empty map while there is none), again after each change.
  [[nodiscard]] virtual Stream<Json> watchWeeklyTemplate(DateTime weekStart) = 0;
  // Every stored record by week key, in no promised order.
  [[nodiscard]] virtual QCoro::Task<WeeklyTemplates> getAllWeeklyTemplates() = 0;
  // The records that may hold `needle` (trimmed and lower-cased, as search takes it) in one of
  // their texts: every record with a text whose lower-cased form contains it is among them, and
  // others may be too (a store that cannot tell gives every record). For search, which then
  // matches row by row: a store may reduce each record to its "weekKey" and the values the
  // search reads, leaving out rows and values that cannot hold the needle, as long as the
  // search rules give the same hits for the reduced record as for the whole one.
  [[nodiscard]] virtual QCoro::Task<WeeklyTemplates> getWeeklyTemplatesMatching(QString needle) = 0;
  // getWeeklyTemplatesMatching(needle), from which a store may also leave out the hits that
  // cannot be among the `count` nearest of a search on `today`: the hits (rows the search rules
  // match) whose day ranks farther from today (SearchNearness::rank) than the day of the
  // `count`-th nearest template hit. A hit's day is that of the result the search makes of it:
  // for a day's Actions row or Focus the week start's local midnight plus the day's number less
  // one in 24-hour steps, for a weekly section's row the week start. Records whose key is not a
  // week key are left whole. This implementation leaves nothing out.
  [[nodiscard]] virtual QCoro::Task<WeeklyTemplates> getWeeklyTemplatesMatchingNear(QString needle,
                                                                                    QDate today,
                                                                                    int count);
  // The records of the 13 weeks starting at `cycleStart` + 7 x i calendar days; weeks without a
  // record are absent.
  [[nodiscard]] virtual QCoro::Task<WeeklyTemplates> getAllWeeklyTemplatesForCycle(
      DateTime cycleStart) = 0;
  // The three saves merge into the week's record and set "weekKey" and "updatedAt" (and
  // "createdAt" on a new record).
  [[nodiscard]] virtual QCoro::Task<> saveWeeklyTemplateField(QString field, QString value,
                                                              DateTime weekStart) = 0;
  // `fields`: a JSON object of texts; every entry is set, in its order.
  [[nodiscard]] virtual QCoro::Task<> saveWeeklyTemplateFields(Json fields, DateTime weekStart) = 0;
  [[nodiscard]] virtual QCoro::Task<> saveWeeklyTemplateSection(SectionRows items, QString key,
                                                                DateTime weekStart) = 0;

  // Reviews, sleep and settings.
  // The review record of the date key of `weekStart` (callers pass the cycle's first day), or an
  // empty map.
  [[nodiscard]] virtual QCoro::Task<Json> getReviewData(DateTime weekStart) = 0;
  // Adds "cycleKey" and "updatedAt" and merges the map's top-level keys into the stored record.
  [[nodiscard]] virtual QCoro::Task<> saveReviewData(DateTime weekStart, Json data) = 0;
  [[nodiscard]] virtual QCoro::Task<SleepHours> getSleepHoursForRange(DateTime start,
                                                                      DateTime end) = 0;
  // The blocks of getTimeBlocksForRange(start, end), in its order, whose category is "sleep",
  // "_managed_sleep_" or "_auto_sleep_": every block a day's sleep total reads. This
  // implementation filters what getTimeBlocksForRange returns; a store that can select by
  // category copies only those.
  [[nodiscard]] virtual QCoro::Task<TimeBlockList> getSleepBlocksForRange(DateTime start,
                                                                          DateTime end);
  // Inserts or replaces the hours of the date key of `day`.
  [[nodiscard]] virtual QCoro::Task<> setSleepHoursForDay(DateTime day, double hours) = 0;
  // The settings map, or an empty map.
  [[nodiscard]] virtual QCoro::Task<Json> getUserSettings() = 0;
  // Stores `settings` as the settings map (writers pass every setting they own).
  [[nodiscard]] virtual QCoro::Task<> saveUserSettings(Json settings) = 0;
};

}  // namespace vt
