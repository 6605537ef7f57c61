/*
 * Clamps priorities for writing, but lets a stored value that fits an int through, so 42 reads as
 * 42 and 3'000'000'000 as 10.
 */
#include "core/utils/priority_rules.h"

#include <algorithm>
#include <limits>

namespace vt {

int PriorityRules::clampPriority(qint64 priority) {
  return static_cast<int>(std::clamp<qint64>(priority, kMinPriority, kMaxPriority));
}

int PriorityRules::storedPriority(qint64 stored) {
  if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max()) {
    return clampPriority(stored);
  }
  return static_cast<int>(stored);
}

}  // namespace vt
