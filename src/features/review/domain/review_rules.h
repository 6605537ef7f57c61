#pragma once

#include "core/utils/date_time.h"

#include <QColor>
#include <QString>

#include <optional>

namespace vt::review {

// The review page's small rules. Pure; any thread.

// The band colour of an achievement value: 80 and up green, 60 up orange, 40 up dark yellow,
// 1 up red; none below 1 (the theme's muted text colour).
[[nodiscard]] std::optional<QColor> achievementBand(int value);
// "Y Cycle n" for a cycle start: 91-day steps from the Monday on or before 1 January, or
// "Y-1 Cycle 4" before that Monday.
[[nodiscard]] QString cycleTitle(const DateTime& start);
// "M/d" of the date (unpadded).
[[nodiscard]] QString monthDay(const DateTime& date);
// The start and the start + 90 days, "M/d" each, joined by `separator`.
[[nodiscard]] QString cycleRange(const DateTime& start, const QString& separator);

}  // namespace vt::review
