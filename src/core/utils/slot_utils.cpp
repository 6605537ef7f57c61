/*
 * Works out the block lengths a dialog can offer and the time a block spends inside a range.
 */
#include "core/utils/slot_utils.h"

#include <algorithm>

namespace vt {

std::vector<int> timeBlockDurationOptions(std::optional<int> current) {
  std::vector<int> options;
  for (int n = 1; n <= 24; ++n) options.push_back(n);
  for (int n = 26; n <= 48; n += 2) options.push_back(n);
  for (int n = 52; n <= 96; n += 4) options.push_back(n);
  if (current) {
    const int c = std::clamp(*current, 1, kSlotsPerDay);
    // The list is ascending, so 25 finds 26 and goes in before it, while 24 finds itself and is
    // not added twice.
    auto it = std::lower_bound(options.begin(), options.end(), c);
    if (it == options.end() || *it != c) options.insert(it, c);
  }
  return options;
}

qint64 overlapMinutes(const PlannerTimeBlock& block, const DateTime& rangeStart,
                      const DateTime& rangeEnd) {
  const DateTime& lo = block.startAt.isAfter(rangeStart) ? block.startAt : rangeStart;
  const DateTime& hi = block.endAt.isBefore(rangeEnd) ? block.endAt : rangeEnd;
  // Covers blocks wholly outside the range and those that only touch its edge, so the result is
  // never negative.
  if (!hi.isAfter(lo)) return 0;
  return hi.microsecondsSince(lo) / 60'000'000;
}

}  // namespace vt
