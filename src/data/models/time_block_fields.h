#pragma once

#include "core/utils/date_time.h"

#include <QString>

namespace vt {

// What a caller gives to create a time block or to rewrite one: the fields a user edits. The
// store keeps the rest (id, status, notes, the calendar export's fields, creation time).
struct TimeBlockFields {
  QString title;
  QString category;  // a category key
  int priority = 2;  // clamped to 1..10 by every store
  DateTime startAt;
  DateTime endAt;  // exclusive
};

}  // namespace vt
