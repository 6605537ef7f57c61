#pragma once

#include "core/utils/date_time.h"

#include <QString>

#include <optional>

namespace vt {

// One time block as a calendar event, before it becomes the event's JSON. Immutable value.
struct ExternalCalendarEventDraft {
  QString blockId;
  QString summary;
  QString description;
  DateTime start;
  DateTime end;
  QString category;
  QString status;
  std::optional<QString> colorId;

  friend bool operator==(const ExternalCalendarEventDraft&,
                         const ExternalCalendarEventDraft&) = default;
};

}  // namespace vt
