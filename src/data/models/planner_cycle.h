#pragma once

#include "core/utils/date_time.h"
#include "platform/json/json.h"

#include <QString>

namespace vt {

// One cycle of thirteen weeks, as every store returns it. A value, like PlannerTimeBlock.
struct PlannerCycle {
  QString id;  // "cycle_" + cycleIndex
  QString title;
  int cycleIndex = 1;
  DateTime startDate;  // first day, local midnight
  DateTime endDate;    // last day: 90 calendar days after the start
  QString status;      // "active", "planned", or another stored text
  QString goal;
  Json goalTodos = Json::array();   // the plan page's maps, in order, passed through unchecked
  Json habitItems = Json::array();  // the cycle page's maps, in order, passed through unchecked

  // Builds a cycle from a stored map: "title" (default "Cycle"), "cycleIndex" (1; an integer
  // beyond the int range throws TypeError naming the key),
  // "startDate"/"endDate" (date-time texts; missing or unparsable gives the current local time),
  // "status" ("planned"), "goal" (""), "goalTodos"/"habitItems" (lists; new empty lists when
  // missing). Throws vt::Error "invalid-argument" for an empty id, and TypeError for a value of
  // another kind (a list held as JSON text among them).
  [[nodiscard]] static PlannerCycle fromMap(const QString& id, const Json& map);
};

}  // namespace vt
