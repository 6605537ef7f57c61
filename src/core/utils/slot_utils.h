#pragma once

#include "core/utils/date_time.h"
#include "data/models/planner_time_block.h"

#include <optional>
#include <vector>

namespace vt {

inline constexpr int kMinutesPerSlot = 15;
inline constexpr int kSlotsPerHour = 4;
inline constexpr int kSlotsPerDay = 96;

// The lengths (in slots) the block dialogs offer: 1..24, 26..48 by 2, 52..96 by 4, plus
// `current` clamped to 1..96 when given; ascending, without duplicates.
[[nodiscard]] std::vector<int> timeBlockDurationOptions(std::optional<int> current = std::nullopt);

// Whole minutes (truncated) the block spends inside [rangeStart, rangeEnd]; 0 when it does not
// reach into the range.
[[nodiscard]] qint64 overlapMinutes(const PlannerTimeBlock& block, const DateTime& rangeStart,
                                    const DateTime& rangeEnd);

}  // namespace vt
