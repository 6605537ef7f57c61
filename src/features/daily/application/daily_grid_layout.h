#pragma once

#include "core/utils/date_time.h"
#include "core/utils/time_block_day_segment.h"
#include "data/models/planner_time_block.h"
#include "platform/json/json.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace vt::daily {

// Geometry of the day's time grid (logical pixels) and the pure layout of what it draws. Any
// thread.
inline constexpr double kSlotHeight = 13.0;
inline constexpr double kTileLeft = 24.0;
inline constexpr double kTileRightInset = 6.0;
inline constexpr double kHandleHeight = 10.0;
inline constexpr double kHandleInset = 6.0;

// The block whose edge is being dragged, drawn at its preview start and length.
struct ResizePreview {
  QString blockId;
  int startSlot = 0;  // from local midnight of the block's own start date
  int slotCount = 1;
};

// One drawn tile: a block's segment on the selected day.
struct GridTile {
  QString id;  // "block-" + the segment key
  PlannerTimeBlock block;
  TimeBlockDaySegment segment;
  QRectF rect;
  int visibleSlots = 1;
  bool managed = false;  // a managed sleep block
  bool legacy = false;   // a legacy sleep block
  bool draggable = false;
  bool topHandle = false;
  bool bottomHandle = false;
  QString badge;  // "P1", "P2", "P3" or empty
  int maxLines = 1;

  // 10, or less on a tile too short for two handles and a body (a third of its height each).
  [[nodiscard]] double handleHeight() const;
  [[nodiscard]] QRectF topHandleRect() const;
  [[nodiscard]] QRectF bottomHandleRect() const;
  // The tile less its handles: where a tap or a drag lands on the tile itself.
  [[nodiscard]] QRectF bodyRect() const;
};

struct GridInputs {
  std::vector<PlannerTimeBlock> blocks;  // the two-day window, by start
  DateTime selectedDate;
  int visibleStartSlot = 20;
  int visibleEndSlot = 92;
  double width = 0.0;
  Json tmpl = Json::object();  // the week's template (badges)
  std::optional<ResizePreview> resize;
};

// The tiles in drawing order (later above earlier): hidden legacy duplicates and "_auto_sleep_"
// blocks left out, managed sleep over the full tile width, the others in overlap columns.
// Equal to placeTiles(daySegments(in), in).
[[nodiscard]] std::vector<GridTile> layoutTiles(const GridInputs& in);

// The segments on the selected day in drawing order with their keys and overlap columns: what
// the tiles are made of, from the blocks, the selected date and the resize preview of `in`
// alone (not its width, visible slots or template).
struct DaySegment {
  TimeBlockDaySegment segment;
  QString key;  // timeBlockSegmentKey(segment)
  int columnIndex = 0;
  int columnCount = 1;
};
[[nodiscard]] std::vector<DaySegment> daySegments(const GridInputs& in);
// The tiles of `segments` in the width, visible slots and template badges of `in`.
[[nodiscard]] std::vector<GridTile> placeTiles(const std::vector<DaySegment>& segments,
                                               const GridInputs& in);

// A virtual sleep box from slot `from` to `to` (exclusive).
struct SleepBox {
  int from = 0;
  int to = 0;
  friend bool operator==(const SleepBox&, const SleepBox&) = default;
};

// Up to two boxes: before the day's first real block (from the stored hours of the day, unless
// the day has managed sleep) and tonight (from the next day's hours and first real block when
// that night begins before midnight).
[[nodiscard]] std::vector<SleepBox> sleepBoxes(const std::vector<PlannerTimeBlock>& dayBlocks,
                                               std::optional<double> sleepHoursToday,
                                               std::optional<double> sleepHoursTomorrow,
                                               std::optional<DateTime> tomorrowFirstBlockStart,
                                               int visibleStartSlot, int visibleEndSlot);

// The current-time position in slotCount when the line shows: on today only, between the visible
// start and end.
[[nodiscard]] std::optional<double> currentTimePosition(const DateTime& selectedDate,
                                                        const DateTime& now, int visibleStartSlot,
                                                        int visibleEndSlot);

// An edge drag in progress and its clamps.
class ResizeSession {
 public:
  // Starts on `segment` of `block` at pointer height `y`.
  ResizeSession(const PlannerTimeBlock& block, bool fromTop, const TimeBlockDaySegment& segment,
                double y, int visibleStartSlot, int visibleEndSlot);

  // Moves the pointer to `y`; true when the preview changed.
  bool update(double y);

  [[nodiscard]] const QString& blockId() const { return blockId_; }
  [[nodiscard]] bool fromTop() const { return fromTop_; }
  [[nodiscard]] int previewStartSlot() const { return previewStart_; }
  [[nodiscard]] int previewSlots() const { return previewSlots_; }
  [[nodiscard]] int minSlots() const { return minSlots_; }
  [[nodiscard]] int maxSlots() const { return maxSlots_; }
  [[nodiscard]] ResizePreview preview() const { return {blockId_, previewStart_, previewSlots_}; }
  // True when the preview differs from the block as stored.
  [[nodiscard]] bool changed() const {
    return previewStart_ != initialStart_ || previewSlots_ != initialSlots_;
  }

 private:
  QString blockId_;
  bool fromTop_ = false;
  double startY_ = 0.0;
  int visibleStart_ = 20;
  int initialStart_ = 0;
  int initialSlots_ = 1;
  int previewStart_ = 0;
  int previewSlots_ = 1;
  int minSlots_ = 1;
  int maxSlots_ = 96;
};

}  // namespace vt::daily
