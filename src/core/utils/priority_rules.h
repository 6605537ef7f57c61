#pragma once

#include <QtGlobal>

namespace vt {

// The range of a time block's priority and how a write and a read bring a value into it. The
// record itself reads stored values with these, so they sit below the planner records; the
// planner rules offer them as their own (PlannerRules derives from this). Pure; any thread.
class PriorityRules {
 public:
  PriorityRules() = delete;

  static constexpr int kMinPriority = 1;
  static constexpr int kMaxPriority = 10;

  // The priority a write stores: `priority` clamped to 1..10.
  [[nodiscard]] static int clampPriority(qint64 priority);
  // The priority a read gives for a stored integer: the value itself when it fits an int (stored
  // values are not clamped again), else clamped to 1..10.
  [[nodiscard]] static int storedPriority(qint64 stored);
};

}  // namespace vt
