/*
 * Converts between milliseconds or Qt date-times and the seconds-plus-nanoseconds form, with
 * fromMillis as the common way in.
 */
#include "platform/firebase/firestore/timestamp.h"

namespace vt::firestore {

namespace {

// Floor division, so that instants before 1970 keep a non-negative nanosecond part.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

// For -1 ms the floor gives second -1 and remainder 999, so nanos is 999000000; toMillis adds
// -1000 and 999 and returns -1 again.
Timestamp Timestamp::fromMillis(std::int64_t msSinceEpoch) {
  const std::int64_t seconds = floorDiv(msSinceEpoch, 1000);
  const auto ms = static_cast<std::int32_t>(msSinceEpoch - seconds * 1000);
  return Timestamp{seconds, ms * 1000000};
}

Timestamp Timestamp::fromDateTime(const QDateTime& dateTime) {
  return fromMillis(dateTime.toMSecsSinceEpoch());
}

Timestamp Timestamp::now() { return fromMillis(QDateTime::currentMSecsSinceEpoch()); }

std::int64_t Timestamp::toMillis() const { return seconds * 1000 + nanos / 1000000; }

QDateTime Timestamp::toDateTime() const {
  return QDateTime::fromMSecsSinceEpoch(toMillis(), Qt::UTC);
}

}  // namespace vt::firestore
