#pragma once

#include "core/utils/date_time.h"
#include "data/models/planner_time_block.h"
#include "data/repositories/planner_repository_interface.h"
#include "platform/json/json.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace vt::weekly {

// The geometry of the weekly schedule grid: shown days side by side, 15-minute rows of 11 px over
// the visible hours, tiles placed from the blocks' day segments and overlap columns, derived
// sleep overlays and the current-time marker. Pure functions of their arguments, the device's
// time zone and nothing else; any thread.

inline constexpr qreal kRowHeight = 11.0;
inline constexpr qreal kTileLeftInset = 18.0;
inline constexpr qreal kTileRightInset = 4.0;

// The category colour: the nine categories and the two app-made sleep categories by key, the
// Material blue grey (shade 500) for any other key.
[[nodiscard]] QColor categoryColor(const QString& categoryKey);

// How a row cell is filled.
enum class RowFill { band, odd, even };
// Slots 16..31, 48..51 and 68..95 are bands; else odd or even.
[[nodiscard]] RowFill rowFill(int slot);

// "09:45" for slot 39.
[[nodiscard]] QString slotLabel(int slot);
// "9" for slot 36, "13" for 52, "" when the slot is not on the full hour.
[[nodiscard]] QString timeLabel(int slot);
// "Wed 3/5".
[[nodiscard]] QString dayLabel(const DateTime& day);
// The sleep-hours text: "-" for none, else the hours rounded to the nearest quarter (halves up)
// with trailing zeros removed, and "h": 7h, 7.5h, 6.25h.
[[nodiscard]] QString sleepHoursText(std::optional<double> hours);

// The badge of a block on a day from the week's template: "P1" when its trimmed title equals the
// day's trimmed Focus text, "P2"/"P3" when it equals the first/second Actions row marked
// "important" or "important_done"; else none.
[[nodiscard]] std::optional<QString> resolvePriorityBadge(const PlannerTimeBlock& block,
                                                          const DateTime& day,
                                                          const Json& weekTemplate);

// A block being resized: its previewed start slot (on its local start date) and length.
struct ResizePreview {
  QString blockId;
  int startSlot = 0;
  int durationSlots = 1;
};

struct GridInput {
  const std::vector<PlannerTimeBlock>* blocks = nullptr;  // by start
  std::vector<DateTime> days;                             // local midnights, in order
  int visibleStartHour = 5;
  int visibleEndHour = 23;  // exclusive
  const SleepHours* sleepHoursByDate = nullptr;
  const Json* weekTemplate = nullptr;
  qreal width = 0;
  bool compact = false;
  bool korean = true;
  DateTime now;
  std::optional<ResizePreview> resize;
};

// One drawn tile: a block's segment on a shown day, clipped to the visible hours.
struct GridTile {
  QString key;  // "block-" + the segment key (block id "@" y-m-d)
  PlannerTimeBlock block;
  DateTime day;
  int dayIndex = 0;
  int startSlot = 0;  // the segment's own slots
  int endSlot = 0;
  int visibleSlots = 0;
  int columnIndex = 0;
  int columnCount = 1;
  QRectF rect;
  QColor color;
  QString title;  // "수면"/"Sleep" for sleep blocks
  int maxLines = 1;
  std::optional<QString> badge;
  bool managedSleep = false;
  bool continuesFromPreviousDay = false;
  bool continuesToNextDay = false;
  bool hasTopHandle = false;
  bool hasBottomHandle = false;
  qreal handleHeight = 6;
  // A drag may start on the tile (not managed sleep, not a continuation).
  bool draggable = false;
};

struct GridOverlay {
  int column = 0;
  int fromSlot = 0;
  int toSlot = 0;
  QRectF rect;
};

struct GridLayout {
  int visibleStartSlot = 20;
  int visibleEndSlot = 92;
  qreal dayWidth = 0;
  qreal height = 0;
  std::vector<GridTile> tiles;  // bottom to top
  std::vector<GridOverlay> overlays;
  std::optional<QRectF> timeMarker;  // the whole 13 px mark; the dot is its left 11 px

  [[nodiscard]] const GridTile* tile(const QString& key) const;
};

[[nodiscard]] GridLayout layoutWeeklyGrid(const GridInput& input);

// Whether two tiles draw the same pixels: place, colour, status, title, lines and badge.
[[nodiscard]] bool drawsAlike(const GridTile& a, const GridTile& b);

// Where the drawing of `after` differs from that of `before` (both laid out at the same width
// over the same visible hours and days): the old and new places of every tile and overlay that
// appeared, went or is drawn differently, each grown by `margin` (how far a tile's drawing
// reaches outside its rect). None when the tiles drawn alike in both changed their order (a
// tile drawn earlier is drawn later now), which may change pixels where they overlap: then all
// must be drawn again.
[[nodiscard]] std::optional<std::vector<QRectF>> changedArea(const GridLayout& before,
                                                             const GridLayout& after, qreal margin);

// The current-time mark: none when no shown day is today or the time lies outside
// [vs, ve] slots; else 13 px high across today's column, centred on the time.
[[nodiscard]] std::optional<QRectF> timeMarkerFor(const std::vector<DateTime>& days,
                                                  int visibleStartSlot, int visibleEndSlot,
                                                  qreal dayWidth, const DateTime& now);

}  // namespace vt::weekly
