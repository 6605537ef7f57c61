#pragma once

namespace vt {

// The column of a day segment inside the cluster of segments it overlaps.
struct TimeBlockColumn {
  int columnIndex = 0;  // 0-based
  int columnCount = 1;

  friend bool operator==(const TimeBlockColumn&, const TimeBlockColumn&) = default;
};

}  // namespace vt
