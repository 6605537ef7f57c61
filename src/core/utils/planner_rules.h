#pragma once

#include "core/utils/date_time.h"
#include "core/utils/priority_rules.h"
#include "data/models/planner_time_block.h"
#include "platform/json/json.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vt {

// The rules every planner store (local, cloud, the mirror) applies to a record, apart from how it
// stores it: what a write sets, what a read leaves out, how search matches. Pure functions of
// their arguments, the clock and the device's time zone; any thread. The priority rules are
// PriorityRules' (clampPriority, storedPriority).
class PlannerRules : public PriorityRules {
 public:
  PlannerRules() = delete;

  static constexpr const char* kDeletedStatus = "deleted";
  static constexpr const char* kPlannedStatus = "planned";
  static constexpr int kMinSearchLength = 2;
  // A cycle's end date lies this many calendar days after its start date.
  static constexpr int kCycleSpanDays = 90;
  static constexpr int kWeeksPerCycle = 13;

  // Blocks with this status are never returned by a store.
  [[nodiscard]] static bool isDeleted(const QString& status);

  // A change time: the current UTC time as a date-time text.
  [[nodiscard]] static QString changeTimeNow();
  // How an instant is stored as text: its UTC date-time text.
  [[nodiscard]] static QString instantText(const DateTime& t);

  // The blocks a day read takes: those starting in [first, second), from local midnight of the
  // date `day` carries to the next local midnight.
  [[nodiscard]] static std::pair<DateTime, DateTime> dayRange(const DateTime& day);

  // The text a search looks for: `query` trimmed and lower-cased; none when it is shorter than
  // two characters (the search is then empty and reads nothing).
  [[nodiscard]] static std::optional<QString> searchNeedle(const QString& query);
  // A text as search compares it: QString::toLower (Unicode, no locale).
  [[nodiscard]] static QString searchFold(const QString& text);
  // True when the folded `title`, or the folded `notes` when present, contains `needle` (a
  // result of searchNeedle).
  [[nodiscard]] static bool matchesSearch(const QString& needle, const QString& title,
                                          const std::optional<QString>& notes);
  // Sorts blocks by start ascending; blocks with the same start keep their order.
  static void sortByStart(std::vector<PlannerTimeBlock>& blocks);

  // "cycle_" + index.
  [[nodiscard]] static QString cycleIdFor(int cycleIndex);
  // "Cycle " + index: the title of a cycle a store creates.
  [[nodiscard]] static QString cycleTitleFor(int cycleIndex);
  // A new cycle's dates: local midnight of the date `startDate` carries, and local midnight
  // 90 calendar days later.
  [[nodiscard]] static std::pair<DateTime, DateTime> cycleDates(const DateTime& startDate);
  // True when the calendar date `date` carries lies from the date `cycleStart` carries to the
  // date `cycleEnd` carries, both included.
  [[nodiscard]] static bool cycleContainsDate(const DateTime& cycleStart, const DateTime& cycleEnd,
                                              const DateTime& date);
  // The week keys of a cycle: the date keys of `cycleStart` + 7 x i calendar days, i = 0..12.
  [[nodiscard]] static std::vector<QString> cycleWeekKeys(const DateTime& cycleStart);

  // Bookkeeping keys a save sets on a record, as key and text value, in the order they are set.
  using Stamp = std::vector<std::pair<std::string, QString>>;
  // A weekly template save: "weekKey", "updatedAt" and, with `withCreatedAt`, "createdAt".
  [[nodiscard]] static Stamp weeklyTemplateStamp(const QString& weekKey, const QString& now,
                                                 bool withCreatedAt);
  // A review save: "cycleKey" and "updatedAt".
  [[nodiscard]] static Stamp reviewStamp(const QString& cycleKey, const QString& now);
  // Sets every key of `stamp` on the JSON object `record`.
  static void applyStamp(Json& record, const Stamp& stamp);

  // Replaces the top-level keys of the JSON object `record` that `content` names with
  // `content`'s values, in `content`'s order; other keys stay.
  static void mergeTopLevel(Json& record, const Json& content);

  // A record map argument of a save: null reads as an empty map, a map as it is; anything else
  // throws TypeError "<what> must be a map".
  [[nodiscard]] static Json requireMap(Json value, const char* what);
};

}  // namespace vt
