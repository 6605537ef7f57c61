/*
 * Writes a cycle's fields as a JSON object; PlannerCycle::fromMap reads title, cycleIndex, the two
 * dates and status from such a map and ignores cycleId and the timestamps.
 */
#include "data/models/cycle_document.h"

namespace vt {

Json CycleDocument::toMap() const {
  Json m = Json::object();
  m["cycleId"] = cycleId.toStdString();
  m["title"] = title.toStdString();
  m["cycleIndex"] = cycleIndex;
  m["startDate"] = startDate.toIso8601String().toStdString();
  m["endDate"] = endDate.toIso8601String().toStdString();
  m["status"] = status.toStdString();
  m["createdAt"] = createdAt.toIso8601String().toStdString();
  m["updatedAt"] = updatedAt.toIso8601String().toStdString();
  return m;
}

}  // namespace vt
