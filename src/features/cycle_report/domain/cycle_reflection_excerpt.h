#pragma once

#include "core/utils/date_time.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vt {

// The six day-reflection fields of the weekly template ("day_<d>_" + field), in the fixed order
// every per-field list and map of the report keeps.
[[nodiscard]] const QStringList& reflectionFieldKeys();

// One journal entry of a cycle.
struct CycleReflectionExcerpt {
  DateTime date;     // local midnight of the entry's day
  QString fieldKey;  // one of reflectionFieldKeys()
  QString text;      // trimmed, never empty
};

using CycleReflectionExcerpts = std::vector<CycleReflectionExcerpt>;

// The cycle week (0..12) of `day`: whole calendar days from the local date of `cycleStart` to the
// local date of `day`, divided by 7; -1 when that number is below 0 or above 90.
[[nodiscard]] int cycleWeekOf(const DateTime& cycleStart, const DateTime& day);

}  // namespace vt
