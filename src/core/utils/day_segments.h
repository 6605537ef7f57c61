#pragma once

#include "core/utils/date_time.h"
#include "core/utils/time_block_column.h"
#include "core/utils/time_block_day_segment.h"
#include "data/models/planner_time_block.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vt {

// Splits a block into the pieces that fall on each local day, in day order; never empty.
// `startAt`/`endAt` replace the block's own start and end (a resize preview). A block whose
// rounded length does not reach past the end of its first day is cut at that day's end; the
// following days are stepped by calendar days in local time, so days of 23 or 25 hours split at
// their real midnights.
[[nodiscard]] std::vector<TimeBlockDaySegment> splitBlockByLocalDay(
    const PlannerTimeBlock& block, const std::optional<DateTime>& startAt = std::nullopt,
    const std::optional<DateTime>& endAt = std::nullopt);

// The overlap columns of the segments, per day: segments sorted by start slot (ties by the
// block's start) sweep into clusters of overlapping segments; inside a cluster each segment takes
// the first column whose last segment ended at or before its start. Segments whose block
// `isExcluded` accepts take no column and have no entry. Keyed by timeBlockSegmentKey.
[[nodiscard]] QHash<QString, TimeBlockColumn> computeSegmentColumns(
    const std::vector<TimeBlockDaySegment>& segments,
    const std::function<bool(const PlannerTimeBlock&)>& isExcluded);

// Block id, "@", year "-" month "-" day of the segment's day, numbers not padded.
[[nodiscard]] QString timeBlockSegmentKey(const TimeBlockDaySegment& segment);

}  // namespace vt
