#pragma once

#include "core/utils/time_block_day_segment.h"
#include "features/weekly/application/weekly_grid_layout.h"

#include <array>
#include <optional>
#include <vector>

namespace vt::weekly {

// Lays out the weekly grid and keeps what it worked out, so that the next input over the same
// frame (days, visible hours, width, compactness, language and the template's badge texts) lays out
// again only the days a change touches: the days of the old and new segments of every block that
// was added, removed or changed (a legacy sleep block whose start day saw a change counts as
// changed, since a managed night there may hide it). The other days keep their tiles; the sleep
// overlays are worked out again from facts kept per block. Every result equals layoutWeeklyGrid's
// on the same input. Not thread-safe; any one thread.
class GridLayouter {
 public:
  // Whether the layouter keeps room for the next update (none: it lays out once).
  enum class Spare { kept, none };
  explicit GridLayouter(Spare spare = Spare::kept) : keepsSpare_(spare == Spare::kept) {}

  [[nodiscard]] GridLayout layout(const GridInput& in);
  // Lays `in` out into `layout`, which holds what this layouter gave last (by layout() or
  // update(); a layout of another tile count is laid out whole): the tiles of the days not laid
  // out again are moved over, not copied. With a margin, returns where the drawing changed, as
  // changedArea(before, after, margin) gives it, comparing only the tiles of the days laid out
  // again; none without a margin or when it cannot tell (another width, visible hours or days,
  // or nothing known before). After an update(), the next layout() lays out every day.
  std::optional<std::vector<QRectF>> update(const GridInput& in, GridLayout& layout,
                                            std::optional<qreal> margin);

  // How many shown days the last call laid out (all of them after a change of frame).
  [[nodiscard]] int daysLaidOut() const { return daysLaidOut_; }
  // The two templates give every block the same badges: the layout reads nothing else of them.
  [[nodiscard]] static bool sameBadges(const Json& a, const Json& b);

 private:
  struct Segment {
    TimeBlockDaySegment segment;
    int dayIndex = 0;
    bool visible = false;  // reaches into the visible hours: has a tile
  };
  // What the layout uses of one block.
  struct Entry {
    PlannerTimeBlock block;
    std::optional<ResizePreview> resize;  // the preview applied to this block
    qint64 startDay = 0;                  // the calendar day of its local start, as a number
    bool real = false;                    // a real schedule block (the derived nights)
    bool moonNight = false;               // marks its start day as having a night
    bool legacyMoon = false;
    std::vector<Segment> segments;  // the drawn segments on shown days, in day order
    size_t firstTile = 0;           // its first tile in the layout given last
  };
  // A weekday's badges: its Focus text and its first two important Actions rows, trimmed.
  struct BadgeRule {
    QString focus;
    std::vector<QString> important;

    friend bool operator==(const BadgeRule&, const BadgeRule&) = default;
  };
  struct Frame {
    std::vector<DateTime> days;
    int visibleStartSlot = 0;
    int visibleEndSlot = 0;
    qreal width = 0;
    bool compact = false;
    bool korean = true;
    std::array<BadgeRule, 8> badges;  // by weekday, 1 Monday

    friend bool operator==(const Frame&, const Frame&) = default;
  };

  [[nodiscard]] static std::array<BadgeRule, 8> badgeRules(const Json& weekTemplate);
  [[nodiscard]] std::optional<QString> badgeFor(const PlannerTimeBlock& block) const;
  [[nodiscard]] Entry entryFor(const PlannerTimeBlock& block, const GridInput& in) const;
  // The drawn segments of `entry` on the shown days (none when it is hidden or not drawn).
  void placeSegments(Entry& entry, const std::vector<PlannerTimeBlock>& sameStartDay);
  // A calendar day's local midnight and its day number, worked out once per build.
  struct Midnight {
    qint64 of = 0;  // the day number asked for
    DateTime time;
    qint64 number = 0;  // the day number of `time`
  };
  // The midnight of the day of `local` (a local time), whose day number is `number`.
  const Midnight& midnightOf(qint64 number, const DateTime& local);
  void layOutDay(int dayIndex, const GridInput& in, std::vector<GridTile>& tiles);
  // Lays `in` out into `out`; `previousKnown`: `out` holds the layout given last. The changed
  // area is worked out only with a margin.
  std::optional<std::vector<QRectF>> build(const GridInput& in, GridLayout& out,
                                           std::optional<qreal> margin, bool previousKnown);

  // Makes the spare storage big enough for the next update over about as many blocks.
  void keepSpareRoom();

  bool keepsSpare_ = true;
  std::optional<Frame> frame_;
  std::vector<qint64> dayNumbers_;  // the shown days' calendar days, as numbers
  std::vector<Entry> entries_;
  // Empty, with the capacity the next build fills (the storage of the entries and tiles before).
  std::vector<Entry> spareEntries_;
  std::vector<GridTile> spareTiles_;
  size_t givenTiles_ = 0;  // the tiles of the layout given last
  // Scratch of layOutDay, kept for its capacity.
  std::vector<const TimeBlockDaySegment*> daySegments_;
  std::vector<const TimeBlockDaySegment*> sortedSegments_;
  std::vector<int> columnEnds_;
  std::vector<int> columnOf_;
  std::vector<Midnight> midnights_;
  // The layout layout() gave last (current unless update() was called since).
  GridLayout kept_;
  bool keptCurrent_ = false;
  int daysLaidOut_ = 0;
};

}  // namespace vt::weekly
