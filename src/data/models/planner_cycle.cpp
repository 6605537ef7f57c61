/*
 * Builds a cycle from a map that may lack keys: the json_fields readers give none for an absent
 * key and value_or puts the default in its place. A wrong kind throws from the reader, so no
 * partly filled cycle is returned.
 */
#include "data/models/planner_cycle.h"

#include "data/models/json_fields.h"
#include "platform/errors/error.h"

namespace vt {

PlannerCycle PlannerCycle::fromMap(const QString& id, const Json& map) {
  using namespace json_fields;
  if (id.isEmpty()) {
    throw Error(QStringLiteral("A cycle record needs a non-empty id"), "invalid-argument");
  }
  PlannerCycle c;
  c.id = id;
  c.title = optionalText(map, "title").value_or(QStringLiteral("Cycle"));
  c.cycleIndex = optionalInt(map, "cycleIndex").value_or(1);
  // An absent date goes in as an empty text, so missing and unparsable dates share the fallback of
  // parseOrNow.
  c.startDate = DateTime::parseOrNow(optionalText(map, "startDate").value_or(QString()));
  c.endDate = DateTime::parseOrNow(optionalText(map, "endDate").value_or(QString()));
  c.status = optionalText(map, "status").value_or(QStringLiteral("planned"));
  c.goal = optionalText(map, "goal").value_or(QString());
  c.goalTodos = optionalList(map, "goalTodos").value_or(Json::array());
  c.habitItems = optionalList(map, "habitItems").value_or(Json::array());
  return c;
}

}  // namespace vt
