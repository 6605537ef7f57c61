#pragma once

#include <QDateTime>

#include <compare>
#include <cstdint>

namespace vt::firestore {

// A point in time as the service stores it: seconds since 1970-01-01T00:00:00Z and a
// nanosecond part in [0, 999999999].
struct Timestamp {
  std::int64_t seconds = 0;
  std::int32_t nanos = 0;

  [[nodiscard]] static Timestamp fromMillis(std::int64_t msSinceEpoch);
  [[nodiscard]] static Timestamp fromDateTime(const QDateTime& dateTime);
  [[nodiscard]] static Timestamp now();

  // Whole milliseconds since the epoch, rounded down.
  [[nodiscard]] std::int64_t toMillis() const;
  // A UTC date-time with millisecond precision.
  [[nodiscard]] QDateTime toDateTime() const;

  friend auto operator<=>(const Timestamp&, const Timestamp&) = default;
};

}  // namespace vt::firestore
