/*
 * Compares calendar fields only, so the time of day is ignored and neither value is converted to
 * another zone.
 */
#include "core/utils/time_block_day_segment.h"

namespace vt {

bool TimeBlockDaySegment::isOnDay(const DateTime& date) const {
  return day.year() == date.year() && day.month() == date.month() && day.day() == date.day();
}

}  // namespace vt
