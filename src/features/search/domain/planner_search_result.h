#pragma once

#include "core/utils/date_time.h"

#include <QString>

#include <optional>
#include <vector>

namespace vt {

// Where a search hit comes from.
enum class PlannerSearchResultType {
  timeBlock,         // a time block's title or notes
  dailyTodo,         // a row of a day's Actions ("day_" N "_todo")
  dailyEvent,        // a day's Focus ("day_" N "_event")
  weeklyOneThing,    // "dontForget"
  weeklyMeeting,     // "weeklyMeeting"
  weeklyWorkGoal,    // "businessObjectiveFirstHalf", "businessObjectiveSecondHalf"
  weeklyLifeGoal,    // "personalObjectiveFirstHalf", "personalObjectiveSecondHalf"
  weeklyGrowthGoal,  // "studyBook"
  weeklySubgoal,     // "plan_subgoals"
  cycleGoal,         // a cycle's goal
  goalTodo,          // an entry of a cycle's goal to-dos
  habitItem,         // an entry of a cycle's habit items, or a "checkHabit" row
};

// One hit of the planner search. A value.
struct PlannerSearchResult {
  PlannerSearchResultType type = PlannerSearchResultType::timeBlock;
  QString text;             // the matched text as stored (a block's title, a trimmed Focus)
  DateTime date;            // local midnight of the day the hit belongs to
  DateTime navigationDate;  // the day a day result opens; equals `date`
  std::optional<DateTime> weekStart;  // the nine weekly sections only
  std::optional<DateTime> start;      // time blocks only, local
  std::optional<DateTime> end;        // time blocks only, local
  std::optional<QString> category;    // time blocks only
  int cycleIndex = 0;                 // 0 when no cycle contains the date
  QString cycleTitle;

  // One of the six weekly section types ("checkHabit" rows are habit items and not among them).
  [[nodiscard]] bool isWeeklyPlannerItem() const;

  bool operator==(const PlannerSearchResult&) const = default;
};

// The answer to one query: at most kMaxResults hits ordered by nearness to today.
struct PlannerSearchResponse {
  static constexpr int kMaxResults = 200;

  std::vector<PlannerSearchResult> results;
  int total = 0;           // results.size()
  int inCurrentCycle = 0;  // results whose cycle index is the current cycle's

  bool operator==(const PlannerSearchResponse&) const = default;
};

}  // namespace vt
