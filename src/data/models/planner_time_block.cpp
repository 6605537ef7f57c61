/*
 * Builds a time block from a stored map and measures its length. fromMap fills absent keys with
 * defaults; durationMinutes works on startAt and endAt, and durationSlots rounds its result to
 * 15-minute slots.
 */
#include "data/models/planner_time_block.h"

#include "core/utils/priority_rules.h"
#include "data/models/json_fields.h"
#include "platform/errors/error.h"

#include <cmath>

namespace vt {

PlannerTimeBlock PlannerTimeBlock::fromMap(const QString& blockId, const Json& map) {
  using namespace json_fields;
  if (blockId.isEmpty()) {
    throw Error(QStringLiteral("A time block record needs a non-empty id"), "invalid-argument");
  }
  PlannerTimeBlock b;
  b.blockId = blockId;
  b.title = optionalText(map, "title").value_or(QStringLiteral("Untitled"));
  b.category = optionalText(map, "category").value_or(QStringLiteral("impact_direct"));
  // The saturating reader lets a huge integer reach storedPriority as a value instead of throwing.
  b.priority = PriorityRules::storedPriority(optionalSaturatedInteger(map, "priority").value_or(2));
  b.startAt = DateTime::parseOrNow(optionalText(map, "startAt").value_or(QString()));
  b.endAt = DateTime::parseOrNow(optionalText(map, "endAt").value_or(QString()));
  b.status = optionalText(map, "status").value_or(QStringLiteral("planned"));
  // These three get no default, so an absent value stays distinct from an empty text.
  b.notes = optionalText(map, "notes");
  b.externalEventId = optionalText(map, "externalEventId");
  b.syncHash = optionalText(map, "syncHash");
  return b;
}

qint64 PlannerTimeBlock::durationMinutes() const {
  return endAt.microsecondsSince(startAt) / 60'000'000;
}

int PlannerTimeBlock::durationSlots() const {
  // 22 minutes give 22 / 15 = 1.47 and so one slot, 23 give 1.53 and so two. A zero or negative
  // length ends as 1.
  const auto rounded = static_cast<int>(std::round(static_cast<double>(durationMinutes()) / 15.0));
  return rounded < 1 ? 1 : rounded;
}

}  // namespace vt
