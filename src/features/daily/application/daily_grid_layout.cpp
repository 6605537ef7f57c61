/*
 * Turns the blocks around one day into the rectangles the time grid draws, and follows an edge
 * drag over them. Blocks are cut at local midnight, the selected day's pieces get overlap columns,
 * and only then are they clipped to the visible slots and given pixels. A drag feeds back through
 * ResizePreview, which replaces the stored times of its block before the cutting, so the preview
 * is split and stacked like a saved block. Results depend on the arguments alone; a slot is 15
 * minutes and a day has 96.
 */
#include "features/daily/application/daily_grid_layout.h"

#include "core/utils/day_segments.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/sleep_block_rules.h"
#include "features/common/domain/tile_handles.h"
#include "features/daily/domain/daily_rules.h"

#include <algorithm>
#include <cmath>

namespace vt::daily {

double GridTile::handleHeight() const {
  return tileHandleHeight(kHandleHeight, rect.height(),
                          (topHandle ? 1 : 0) + (bottomHandle ? 1 : 0));
}

// A missing handle gives a null rectangle, which contains no point, so a hit test needs no
// separate look at the flag.
QRectF GridTile::topHandleRect() const {
  if (!topHandle) return {};
  return QRectF(rect.left() + kHandleInset, rect.top(), rect.width() - 2 * kHandleInset,
                handleHeight());
}

QRectF GridTile::bottomHandleRect() const {
  if (!bottomHandle) return {};
  return QRectF(rect.left() + kHandleInset, rect.bottom() - handleHeight(),
                rect.width() - 2 * kHandleInset, handleHeight());
}

// Both trims take the height from `rect`, not from the shrinking `body`, so the two handles stay
// equally high.
QRectF GridTile::bodyRect() const {
  QRectF body = rect;
  if (topHandle) body.setTop(body.top() + handleHeight());
  if (bottomHandle) body.setBottom(body.bottom() - handleHeight());
  return body;
}

std::vector<GridTile> layoutTiles(const GridInputs& in) {
  return placeTiles(daySegments(in), in);
}

std::vector<DaySegment> daySegments(const GridInputs& in) {
  std::vector<TimeBlockDaySegment> segments;
  for (const PlannerTimeBlock& block : in.blocks) {
    // The day is looked up by the block's local start: stored starts are UTC instants, whose own
    // calendar fields name another day in most zones. Only a legacy sleep block can be hidden,
    // so only its day is gathered.
    if (isLegacyMoonSleepBlock(block) &&
        shouldHideDuplicateLegacyMoonBlock(block,
                                           blocksForLocalDay(in.blocks, block.startAt.toLocal())))
      continue;
    if (block.category == QLatin1String(kAutoSleepCategory)) continue;
    std::vector<TimeBlockDaySegment> parts;
    // The preview start counts from midnight of the block's own date, not of the selected day.
    // Start slot 92 with 8 slots runs 23:00 to 01:00 and is split into two pieces again.
    if (in.resize && in.resize->blockId == block.blockId) {
      const DateTime start = slotTime(block.startAt, in.resize->startSlot);
      parts =
          splitBlockByLocalDay(block, start, start.addMinutes(qint64(in.resize->slotCount) * 15));
    } else {
      parts = splitBlockByLocalDay(block);
    }
    for (TimeBlockDaySegment& s : parts) {
      if (s.isOnDay(in.selectedDate)) segments.push_back(std::move(s));
    }
  }
  // Columns are worked out after the day filter, so pieces on other days cannot narrow the tiles
  // of this one.
  const auto columns = computeSegmentColumns(
      segments, [](const PlannerTimeBlock& b) { return isManagedSleepCategory(b.category); });
  std::vector<DaySegment> out;
  out.reserve(segments.size());
  for (TimeBlockDaySegment& s : segments) {
    DaySegment d;
    // The key is taken before the segment is moved away below. A key without a column entry keeps
    // column 0 of 1.
    d.key = timeBlockSegmentKey(s);
    if (const auto it = columns.find(d.key); it != columns.end()) {
      d.columnIndex = it.value().columnIndex;
      d.columnCount = it.value().columnCount;
    }
    d.segment = std::move(s);
    out.push_back(std::move(d));
  }
  return out;
}

std::vector<GridTile> placeTiles(const std::vector<DaySegment>& segments, const GridInputs& in) {
  // A width below 30, such as 0, would make the area negative; it becomes 0 instead.
  const double area = std::max(0.0, in.width - kTileLeft - kTileRightInset);
  const int weekday = in.selectedDate.toLocal().weekday();
  const BadgeTitles badges = badgeTitles(in.tmpl, weekday);
  std::vector<GridTile> tiles;
  for (const DaySegment& d : segments) {
    const TimeBlockDaySegment& s = d.segment;
    // Clips the piece to the visible range: with slots 20 to 92 shown, a piece from 16 to 28 gives
    // first 20 and count 8, so a tile at y 0 that is 104 high.
    const int first = std::max(s.startSlot, in.visibleStartSlot);
    const int count = std::min(in.visibleEndSlot, s.endSlot) - first;
    if (count < 1) continue;
    GridTile tile;
    tile.segment = s;
    tile.block = s.block;
    tile.id = QStringLiteral("block-") + d.key;
    tile.visibleSlots = count;
    tile.managed = isManagedSleepBlock(s.block);
    tile.legacy = isLegacyMoonSleepBlock(s.block);
    double left = kTileLeft;
    double width = area;
    if (!tile.managed) {
      // With a width of 330 the area is 300; the second of two columns starts at 174 and is 150
      // wide, drawn as 148 to leave a gap.
      const double w = area / std::max(1, d.columnCount);
      left = kTileLeft + d.columnIndex * w;
      width = w;
    }
    tile.rect = QRectF(left, (first - in.visibleStartSlot) * kSlotHeight,
                       tile.managed ? width : width - 2, count * kSlotHeight);
    // A piece that continues from the day before does not show the block's real start, so it can
    // be neither moved nor resized from the top. The bottom handle follows the same rule for the
    // end.
    tile.draggable = !tile.managed && !s.continuesFromPreviousDay;
    tile.topHandle = !s.continuesFromPreviousDay;
    tile.bottomHandle = !s.continuesToNextDay;
    tile.maxLines = count > 2 ? 2 : 1;
    if (!tile.managed && !tile.legacy) tile.badge = badges.badgeFor(s.block.title);
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

std::vector<SleepBox> sleepBoxes(const std::vector<PlannerTimeBlock>& dayBlocks,
                                 std::optional<double> sleepHoursToday,
                                 std::optional<double> sleepHoursTomorrow,
                                 std::optional<DateTime> tomorrowFirstBlockStart,
                                 int visibleStartSlot, int visibleEndSlot) {
  std::vector<SleepBox> boxes;
  if (!hasMoonManagedSleepOnDay(dayBlocks) && sleepHoursToday && *sleepHoursToday > 0) {
    std::vector<PlannerTimeBlock> real;
    for (const PlannerTimeBlock& b : dayBlocks) {
      if (isRealScheduleBlock(b.category)) real.push_back(b);
    }
    std::stable_sort(real.begin(), real.end(),
                     [](const auto& a, const auto& b) { return a.startAt.isBefore(b.startAt); });
    if (!real.empty()) {
      const int b = slotOf(real.front().startAt);
      // Hours become slots, so 7.5 hours are 30. Before a first block at 09:00 (slot 36) the box
      // would start at 6 and is cut to 20 when the grid starts there.
      const int h = static_cast<int>(std::round(*sleepHoursToday * 60.0 / 15.0));
      const int from = std::max(b - h, visibleStartSlot);
      const int to = std::min(visibleEndSlot, b);
      if (from < to) boxes.push_back({from, to});
    }
  }
  if (sleepHoursTomorrow && *sleepHoursTomorrow > 0 && tomorrowFirstBlockStart) {
    const int hour = tomorrowFirstBlockStart->toLocal().hour();
    if (hour >= 1 && hour <= 12) {
      const int c = slotOf(*tomorrowFirstBlockStart);
      const int h = static_cast<int>(std::round(*sleepHoursTomorrow * 60.0 / 15.0));
      // Only a night that begins before midnight belongs on this day. A first block at 07:00 (slot
      // 28) less 8 hours (32 slots) is -4, which becomes slot 92; a grid ending at 92 then gets no
      // box.
      if (c - h < 0) {
        const int from = std::max(c - h + 96, visibleStartSlot);
        const int to = visibleEndSlot;
        if (from < to) boxes.push_back({from, to});
      }
    }
  }
  return boxes;
}

std::optional<double> currentTimePosition(const DateTime& selectedDate, const DateTime& now,
                                          int visibleStartSlot, int visibleEndSlot) {
  if (!sameLocalDay(selectedDate, now)) return std::nullopt;
  const DateTime local = now.toLocal();
  // Minutes give a fraction of a slot: 10:20 is 41.33. Seconds are ignored, and both visible ends
  // count as inside.
  const double p = local.hour() * 4 + local.minute() / 15.0;
  if (p < visibleStartSlot || p > visibleEndSlot) return std::nullopt;
  return p;
}

ResizeSession::ResizeSession(const PlannerTimeBlock& block, bool fromTop,
                             const TimeBlockDaySegment& segment, double y, int visibleStartSlot,
                             int visibleEndSlot)
    : blockId_(block.blockId), fromTop_(fromTop), startY_(y), visibleStart_(visibleStartSlot) {
  const int s0 = slotOf(block.startAt);
  const auto k = static_cast<int>(
      PlannerDateUtils::calendarDaysBetween(block.startAt.toLocal(), segment.day.toLocal()));
  // Slots from the block's start to midnight of the segment's day. A block starting at 22:00 (slot
  // 88), grabbed on the next day, has offset 8 and so a minimum of 9 slots, which keeps its end on
  // that day.
  const int offset = k * 96 - s0;
  const int minCandidate = segment.continuesFromPreviousDay ? offset + 1 : 1;
  // Growth stops at the visible end or at 24 hours, yet a block already longer keeps its length as
  // the limit. The minimum is then held to this maximum, because std::clamp needs ordered bounds.
  const int max = std::max(block.durationSlots(), std::min(offset + visibleEndSlot, 96));
  initialStart_ = previewStart_ = s0;
  initialSlots_ = previewSlots_ = block.durationSlots();
  minSlots_ = std::min(minCandidate, max);
  maxSlots_ = max;
}

bool ResizeSession::update(double y) {
  // The distance is measured from where the drag began, so rounding errors do not add up over many
  // moves. 20 pixels are 1.54 slots and round to 2.
  const int delta = static_cast<int>(std::round((y - startY_) / kSlotHeight));
  if (fromTop_) {
    const int end = initialStart_ + initialSlots_;
    // A top drag keeps the end fixed: a block from 36 to 40 pulled up 3 slots becomes start 33,
    // length 7. The start may not pass above the visible start unless it was already there, and
    // must leave one slot and stay within its own day.
    const int low = std::min(visibleStart_, initialStart_);
    const int high = std::min(end - 1, 95);
    const int start = std::clamp(initialStart_ + delta, low, std::max(low, high));
    const int length = end - start;
    if (start == previewStart_ && length == previewSlots_) return false;
    previewStart_ = start;
    previewSlots_ = length;
    return true;
  }
  const int length = std::clamp(initialSlots_ + delta, minSlots_, maxSlots_);
  if (length == previewSlots_) return false;
  previewSlots_ = length;
  return true;
}

}  // namespace vt::daily
