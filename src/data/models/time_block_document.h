#pragma once

#include "core/utils/date_time.h"
#include "platform/json/json.h"

#include <QString>

namespace vt {

// The fixed shape of a time-block document as the cloud starter data writes it. It has no
// millisecond fields.
struct TimeBlockDocument {
  QString blockId;
  QString title;
  QString category;
  int priority = 1;
  DateTime startAt;
  DateTime endAt;
  QString status;
  DateTime createdAt;
  DateTime updatedAt;

  // "blockId", "title", "category", "priority", "startAt", "endAt", "status", "createdAt",
  // "updatedAt", in this order; date-times as date-time texts.
  [[nodiscard]] Json toMap() const;
};

}  // namespace vt
