#pragma once

#include "core/utils/date_time.h"
#include "platform/json/json.h"

#include <QString>

#include <optional>

namespace vt {

// One scheduled block of time, as every store returns it. A value: built once with all its
// fields and not changed afterwards; a change is written through a repository and read again.
struct PlannerTimeBlock {
  QString blockId;
  QString title;
  QString category;  // a category key
  int priority = 2;  // 1..10 when written by a repository
  DateTime startAt;
  DateTime endAt;  // exclusive
  QString status;  // "planned", "deleted", or another stored text
  std::optional<QString> notes;
  std::optional<QString> externalEventId;
  std::optional<QString> syncHash;

  // Builds a block from a stored map (missing and null keys count alike): "title" (default
  // "Untitled"), "category" ("impact_direct"), "priority" (2; not clamped unless beyond the int
  // range, see PriorityRules::storedPriority), "startAt"/"endAt"
  // (date-time texts; an unparsable or missing text becomes the current local time), "status"
  // ("planned"), "notes", "externalEventId", "syncHash" (absent when missing). Other keys are
  // ignored. Throws vt::Error "invalid-argument" for an empty id, and TypeError when a key holds
  // a value of another kind (a number for a text, a real or a text for "priority").
  [[nodiscard]] static PlannerTimeBlock fromMap(const QString& blockId, const Json& map);

  // Whole minutes from start to end, truncated toward zero.
  [[nodiscard]] qint64 durationMinutes() const;
  // The length on the 15-minute grid: minutes / 15 rounded half away from zero, at least 1.
  [[nodiscard]] int durationSlots() const;
};

}  // namespace vt
