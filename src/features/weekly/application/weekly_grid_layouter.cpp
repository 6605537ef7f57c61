#include "features/weekly/application/weekly_grid_layouter.h"

#include "core/utils/day_segments.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/sleep_block_rules.h"
#include "core/utils/slot_utils.h"
#include "data/models/weekly_template_record.h"
#include "features/common/domain/tile_handles.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringBuilder>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace vt::weekly {

namespace {

int slotOf(const DateTime& local) { return local.hour() * 4 + local.minute() / 15; }

// The calendar day of the fields `t` carries, as one number: equal for two values exactly when
// their year, month and day are. The fields are worked out once (each alone converts again).
qint64 dayNumber(const DateTime& t) {
  const QDate date = t.date();
  if (date.isValid()) return date.toJulianDay();
  // Year 0, which QDate lacks: below every Julian day a date of the time range can have.
  constexpr qint64 kBelowAll = std::numeric_limits<qint64>::min() / 2;
  return kBelowAll + (qint64(t.year()) * 10000 + t.month() * 100 + t.day());
}

// "y-m-d" of `day` without zero padding, as in a segment's key.
QString unpaddedDay(const DateTime& day) {
  const QDate date = day.date();
  return QString::number(date.year()) + QLatin1Char('-') + QString::number(date.month()) +
         QLatin1Char('-') + QString::number(date.day());
}

bool sameBlock(const PlannerTimeBlock& a, const PlannerTimeBlock& b) {
  return a.blockId == b.blockId && a.title == b.title && a.category == b.category &&
         a.priority == b.priority && a.startAt == b.startAt && a.endAt == b.endAt &&
         a.status == b.status && a.notes == b.notes && a.externalEventId == b.externalEventId &&
         a.syncHash == b.syncHash;
}

bool samePreview(const std::optional<ResizePreview>& a, const std::optional<ResizePreview>& b) {
  if (!a || !b) return !a && !b;
  return a->blockId == b->blockId && a->startSlot == b->startSlot &&
         a->durationSlots == b->durationSlots;
}

// The bed slot b of a day's derived night (may be negative) and its wake slot, or none: from the
// day's first real block.
std::optional<std::pair<int, int>> derivedNight(const PlannerTimeBlock* first, double hours) {
  if (!(hours > 0) || !first) return std::nullopt;
  const DateTime start = first->startAt.toLocal();
  if (start.hour() < 1 || start.hour() > 12) return std::nullopt;
  const int wake = slotOf(start);
  const int length = static_cast<int>(std::lround(hours * 60.0 / 15.0));
  return std::make_pair(wake - length, wake);
}

const Json& templateOf(const GridInput& in) {
  static const Json noTemplate = Json::object();
  return in.weekTemplate ? *in.weekTemplate : noTemplate;
}

}  // namespace

bool GridLayouter::sameBadges(const Json& a, const Json& b) {
  return &a == &b || badgeRules(a) == badgeRules(b);
}

std::array<GridLayouter::BadgeRule, 8> GridLayouter::badgeRules(const Json& weekTemplate) {
  std::array<BadgeRule, 8> rules;
  for (int d = 1; d <= 7; ++d) {
    BadgeRule& rule = rules[static_cast<size_t>(d)];
    const SectionRows focus =
        WeeklyTemplateRecord::readSection(weekTemplate, WeeklyTemplateRecord::dayEventKey(d), 1);
    rule.focus = QString::fromStdString(focus.front().value("text", "")).trimmed();
    for (const SectionRow& row :
         WeeklyTemplateRecord::readSection(weekTemplate, WeeklyTemplateRecord::dayTodoKey(d), 6)) {
      const std::string status = row.value("status", "");
      if (status != "important" && status != "important_done") continue;
      rule.important.push_back(QString::fromStdString(row.value("text", "")).trimmed());
      if (rule.important.size() == 2) break;
    }
  }
  return rules;
}

std::optional<QString> GridLayouter::badgeFor(const PlannerTimeBlock& b) const {
  const int d = std::clamp(b.startAt.toLocal().weekday(), 1, 7);
  const BadgeRule& rule = frame_->badges[static_cast<size_t>(d)];
  const QString title = b.title.trimmed();
  if (!rule.focus.isEmpty() && rule.focus == title) return QStringLiteral("P1");
  if (!rule.important.empty() && rule.important[0] == title) return QStringLiteral("P2");
  if (rule.important.size() > 1 && rule.important[1] == title) return QStringLiteral("P3");
  return std::nullopt;
}

GridLayouter::Entry GridLayouter::entryFor(const PlannerTimeBlock& b, const GridInput& in) const {
  Entry e;
  e.block = b;
  if (in.resize && in.resize->blockId == b.blockId) e.resize = in.resize;
  e.startDay = dayNumber(b.startAt.toLocal());
  e.real = isRealScheduleBlock(b.category);
  // Only sleep blocks mark a night (a real block never does).
  e.moonNight = !e.real && hasMoonManagedSleepOnDay({b});
  e.legacyMoon = isLegacyMoonSleepBlock(b);
  return e;
}

void GridLayouter::placeSegments(Entry& e, const std::vector<PlannerTimeBlock>& sameStartDay) {
  e.segments.clear();
  const PlannerTimeBlock& b = e.block;
  if (e.legacyMoon && shouldHideDuplicateLegacyMoonBlock(b, sameStartDay)) return;
  if (b.category == QLatin1String(kAutoSleepCategory)) return;
  const int vs = frame_->visibleStartSlot;
  const int ve = frame_->visibleEndSlot;
  const auto place = [&](TimeBlockDaySegment&& seg, qint64 day) {
    const auto shown = std::find(dayNumbers_.begin(), dayNumbers_.end(), day);
    if (shown == dayNumbers_.end()) return;
    const auto index = static_cast<int>(shown - dayNumbers_.begin());
    const bool visible = std::min(ve, seg.endSlot) - std::max(seg.startSlot, vs) > 0;
    e.segments.push_back({std::move(seg), index, visible});
  };
  if (!e.resize) {
    // Most blocks end on the day they start: one segment, as splitBlockByLocalDay gives it,
    // with that day's midnight worked out once for all blocks of the day.
    const DateTime s = b.startAt.toLocal();
    const int startSlot = s.hour() * kSlotsPerHour + s.minute() / kMinutesPerSlot;
    const qint64 minutes = b.endAt.microsecondsSince(b.startAt) / 60'000'000;
    const int length =
        std::max(1, static_cast<int>(std::round(static_cast<double>(minutes) / kMinutesPerSlot)));
    if (startSlot + length <= kSlotsPerDay) {
      const Midnight& day = midnightOf(e.startDay, s);
      place({b, day.time, startSlot, startSlot + length, false, false}, day.number);
      return;
    }
  }
  std::vector<TimeBlockDaySegment> parts;
  if (e.resize) {
    const DateTime startDate = PlannerDateUtils::toLocalCalendarDate(b.startAt);
    const DateTime s = startDate.addMinutes(qint64(e.resize->startSlot) * kMinutesPerSlot);
    const DateTime end = s.addMinutes(qint64(e.resize->durationSlots) * kMinutesPerSlot);
    parts = splitBlockByLocalDay(b, s, end);
  } else {
    parts = splitBlockByLocalDay(b);
  }
  for (auto& seg : parts) {
    const qint64 day = dayNumber(seg.day);
    place(std::move(seg), day);
  }
}

const GridLayouter::Midnight& GridLayouter::midnightOf(qint64 number, const DateTime& local) {
  // The blocks come by start: the day asked for is mostly the one asked for last.
  if (!midnights_.empty() && midnights_.back().of == number) return midnights_.back();
  for (const Midnight& m : midnights_) {
    if (m.of == number) return m;
  }
  const DateTime time = PlannerDateUtils::toLocalCalendarDate(local);
  midnights_.push_back({number, time, dayNumber(time)});
  return midnights_.back();
}

void GridLayouter::layOutDay(int dayIndex, const GridInput& in, std::vector<GridTile>& tiles) {
  // The day's segments, in block order.
  std::vector<const TimeBlockDaySegment*>& segments = daySegments_;
  segments.clear();
  for (const Entry& e : entries_) {
    for (const Segment& s : e.segments) {
      if (s.dayIndex == dayIndex) segments.push_back(&s.segment);
    }
  }
  tiles.clear();
  if (segments.empty()) return;
  // Every segment of a shown day lies on its calendar day: the day's part of the keys is the same
  // for all of them.
  const QString dayText = unpaddedDay(segments.front()->day);

  // Overlap columns without the managed sleep blocks (computeSegmentColumns over one day): by
  // start slot, ties by the block's start, in clusters of overlapping segments, each segment in
  // the first column free at its start. Keyed by block id as the segment keys are, so that a
  // later segment of the same id gives its column to all of them.
  std::vector<const TimeBlockDaySegment*>& sorted = sortedSegments_;
  sorted.clear();
  for (const TimeBlockDaySegment* seg : segments) {
    if (!isManagedSleepCategory(seg->block.category)) sorted.push_back(seg);
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
    if (a->startSlot != b->startSlot) return a->startSlot < b->startSlot;
    return a->block.startAt.isBefore(b->block.startAt);
  });
  QHash<QStringView, TimeBlockColumn> columns;
  columns.reserve(static_cast<qsizetype>(sorted.size()));
  std::vector<int>& columnEnds = columnEnds_;  // end slot of the last segment in each column
  std::vector<int>& columnOf = columnOf_;
  size_t i = 0;
  while (i < sorted.size()) {
    // One cluster: every segment that starts before the cluster's largest end so far.
    size_t end = i;
    int maxEnd = -1;
    while (end < sorted.size() && (end == i || sorted[end]->startSlot < maxEnd)) {
      maxEnd = std::max(maxEnd, sorted[end]->endSlot);
      ++end;
    }
    columnEnds.clear();
    columnOf.assign(end - i, 0);
    for (size_t k = i; k < end; ++k) {
      const TimeBlockDaySegment* seg = sorted[k];
      size_t column = 0;
      while (column < columnEnds.size() && columnEnds[column] > seg->startSlot) ++column;
      if (column == columnEnds.size()) {
        columnEnds.push_back(seg->endSlot);
      } else {
        columnEnds[column] = seg->endSlot;
      }
      columnOf[k - i] = static_cast<int>(column);
    }
    const int count = static_cast<int>(columnEnds.size());
    for (size_t k = i; k < end; ++k) {
      columns.insert(QStringView(sorted[k]->block.blockId), {columnOf[k - i], count});
    }
    i = end;
  }

  const int vs = frame_->visibleStartSlot;
  const int ve = frame_->visibleEndSlot;
  const qreal dayWidth = in.width / static_cast<qreal>(in.days.size());
  const QString sleepText = in.korean ? QStringLiteral("수면") : QStringLiteral("Sleep");
  for (const TimeBlockDaySegment* segment : segments) {
    const TimeBlockDaySegment& seg = *segment;
    const int t = std::max(seg.startSlot, vs);
    const int n = std::min(ve, seg.endSlot) - t;
    if (n <= 0) continue;
    const TimeBlockColumn column = columns.value(QStringView(seg.block.blockId), TimeBlockColumn{});
    GridTile& tile = tiles.emplace_back();
    tile.key = QStringLiteral("block-") % seg.block.blockId % QLatin1Char('@') % dayText;
    tile.block = seg.block;
    tile.day = seg.day;
    tile.dayIndex = dayIndex;
    tile.startSlot = seg.startSlot;
    tile.endSlot = seg.endSlot;
    tile.visibleSlots = n;
    tile.columnIndex = column.columnIndex;
    tile.columnCount = std::max(1, column.columnCount);
    const qreal w = (dayWidth - kTileLeftInset - kTileRightInset) / tile.columnCount;
    tile.rect = QRectF(dayWidth * tile.dayIndex + kTileLeftInset + tile.columnIndex * w,
                       (t - vs) * kRowHeight, w, n * kRowHeight);
    tile.color = categoryColor(seg.block.category);
    tile.managedSleep = isManagedSleepBlock(seg.block);
    const bool sleepTitle = tile.managedSleep || isLegacyMoonSleepBlock(seg.block);
    tile.title = sleepTitle ? sleepText : seg.block.title;
    tile.maxLines = n > 2 ? 2 : 1;
    if (!sleepTitle) tile.badge = badgeFor(seg.block);
    tile.continuesFromPreviousDay = seg.continuesFromPreviousDay;
    tile.continuesToNextDay = seg.continuesToNextDay;
    tile.hasTopHandle = !seg.continuesFromPreviousDay;
    tile.hasBottomHandle = !seg.continuesToNextDay;
    // On a short tile the handles shrink so that a press in its middle still moves or opens it.
    const qreal nominal = in.compact ? std::min(20.0, 0.3 * tile.rect.height()) : 6.0;
    tile.handleHeight = tileHandleHeight(
        nominal, tile.rect.height(), (tile.hasTopHandle ? 1 : 0) + (tile.hasBottomHandle ? 1 : 0));
    tile.draggable = !tile.managedSleep && !seg.continuesFromPreviousDay;
  }
}

void GridLayouter::keepSpareRoom() {
  // Room for a few more blocks than now, touched (constructed once) when it is made: the first
  // update after a layout of this size, mostly a delivery of one changed block, then finds its
  // pages resident instead of faulting them in on the UI thread.
  if (!keepsSpare_) return;
  const auto room = [](size_t n) { return n + n / 8 + 16; };
  if (spareEntries_.capacity() < entries_.size() + 8) {
    spareEntries_ = std::vector<Entry>(room(entries_.size()));
    spareEntries_.clear();
  }
  if (spareTiles_.capacity() < givenTiles_ + 8) {
    spareTiles_ = std::vector<GridTile>(room(givenTiles_));
    spareTiles_.clear();
  }
}

GridLayout GridLayouter::layout(const GridInput& in) {
  (void)build(in, kept_, std::nullopt, keptCurrent_);
  keptCurrent_ = true;
  return kept_;
}

std::optional<std::vector<QRectF>> GridLayouter::update(const GridInput& in, GridLayout& layout,
                                                        std::optional<qreal> margin) {
  if (&layout != &kept_ && keptCurrent_) {
    keptCurrent_ = false;
    kept_ = GridLayout{};
  }
  return build(in, layout, margin, true);
}

std::optional<std::vector<QRectF>> GridLayouter::build(const GridInput& in, GridLayout& out,
                                                       std::optional<qreal> margin,
                                                       bool previousKnown) {
  const int vs = std::clamp(in.visibleStartHour, 0, 24) * 4;
  const int ve = std::clamp(in.visibleEndHour, 0, 24) * 4;
  const int dayCount = static_cast<int>(in.days.size());
  daysLaidOut_ = 0;
  // The tiles held are those given last (a count that differs means another layout).
  const bool known = previousKnown && frame_ && out.tiles.size() == givenTiles_;
  // Tiles can be compared with those held only over the same days, hours and width.
  const bool comparable = margin && known && frame_->days == in.days &&
                          frame_->visibleStartSlot == vs && frame_->visibleEndSlot == ve &&
                          frame_->width == in.width;
  if (dayCount == 0) {
    frame_.reset();
    entries_.clear();
    out = GridLayout{};
    out.visibleStartSlot = vs;
    out.visibleEndSlot = ve;
    out.height = std::max(0, ve - vs) * kRowHeight;
    givenTiles_ = 0;
    return std::nullopt;
  }
  const qreal dayWidth = in.width / dayCount;
  static const std::vector<PlannerTimeBlock> noBlocks;
  static const SleepHours noSleep;
  const auto& blocks = in.blocks ? *in.blocks : noBlocks;
  const auto& sleep = in.sleepHoursByDate ? *in.sleepHoursByDate : noSleep;

  dayNumbers_.clear();
  for (const DateTime& day : in.days) dayNumbers_.push_back(dayNumber(day));
  midnights_.clear();
  Frame frame{in.days, vs, ve, in.width, in.compact, in.korean, badgeRules(templateOf(in))};
  const bool sameFrame = known && *frame_ == frame;
  if (!sameFrame) {
    frame_ = std::move(frame);
    entries_.clear();
  }

  // The kept entries of the blocks that are still the same, in the same order; the others are
  // worked out again and the days of their old and new segments laid out again.
  std::vector<bool> dirtyDay(static_cast<size_t>(dayCount), !sameFrame);
  const auto markDays = [&](const Entry& e) {
    for (const Segment& s : e.segments) dirtyDay[static_cast<size_t>(s.dayIndex)] = true;
  };
  std::vector<bool> reused(entries_.size(), false);
  // A block's kept entry, not yet reused. A new list mostly holds the kept blocks in the same
  // order, so the search walks the kept entries along with the list: the entry at the walk's
  // place, the few after it (the walk moves past them; a block that moved later is found among
  // the ones passed), and only for a block found in neither, every entry by id. The views point
  // into the ids of the blocks, which keep their text when an entry is moved into `next`.
  constexpr size_t kLookAhead = 8;
  constexpr size_t kMostPassed = 32;
  size_t walk = 0;
  std::vector<size_t> passed;
  QHash<QStringView, size_t> byId;
  bool byIdBuilt = false;
  const auto findKept = [&](const QString& id) -> std::optional<size_t> {
    if (!byIdBuilt) {
      const size_t end = std::min(walk + kLookAhead, entries_.size());
      for (size_t j = walk; j < end; ++j) {
        if (reused[j] || entries_[j].block.blockId != id) continue;
        for (size_t k = walk; k < j; ++k) passed.push_back(k);
        walk = j + 1;
        return j;
      }
      if (passed.size() <= kMostPassed) {
        for (auto it = passed.begin(); it != passed.end(); ++it) {
          if (reused[*it] || entries_[*it].block.blockId != id) continue;
          const size_t found = *it;
          passed.erase(it);
          return found;
        }
        // Every entry not reused is behind the walk, among the ones passed.
        if (walk >= entries_.size()) return std::nullopt;
      }
      byIdBuilt = true;
      byId.reserve(static_cast<qsizetype>(entries_.size()));
      for (size_t i = 0; i < entries_.size(); ++i) {
        if (!reused[i]) byId.insert(QStringView(entries_[i].block.blockId), i);
      }
    }
    if (walk < entries_.size() && !reused[walk] && entries_[walk].block.blockId == id) {
      return walk++;
    }
    const auto it = byId.constFind(QStringView(id));
    if (it == byId.constEnd() || reused[it.value()]) return std::nullopt;
    if (it.value() >= walk) walk = it.value() + 1;
    return it.value();
  };
  // The entries and tiles are built into the storage of the ones given before last, so that an
  // update writes into memory the process already touched rather than into fresh pages.
  std::vector<Entry> next = std::move(spareEntries_);
  next.clear();
  next.reserve(blocks.size());
  std::vector<bool> fresh;
  fresh.reserve(blocks.size());
  QSet<qint64> changedStartDays;
  int lastReused = -1;
  bool inOrder = true;
  for (const PlannerTimeBlock& b : blocks) {
    if (const std::optional<size_t> found = findKept(b.blockId)) {
      Entry& kept = entries_[*found];
      std::optional<ResizePreview> preview;
      if (in.resize && in.resize->blockId == b.blockId) preview = in.resize;
      if (sameBlock(kept.block, b) && samePreview(kept.resize, preview)) {
        const int index = static_cast<int>(*found);
        if (index < lastReused) inOrder = false;
        lastReused = index;
        reused[*found] = true;
        next.push_back(std::move(kept));
        fresh.push_back(false);
        continue;
      }
    }
    next.push_back(entryFor(b, in));
    fresh.push_back(true);
    changedStartDays.insert(next.back().startDay);
  }
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (reused[i]) continue;
    markDays(entries_[i]);
    changedStartDays.insert(entries_[i].startDay);
  }
  if (!inOrder) {
    // The kept blocks changed their order: every day's tiles may have.
    std::fill(dirtyDay.begin(), dirtyDay.end(), true);
  }
  spareEntries_ = std::exchange(entries_, std::move(next));
  spareEntries_.clear();

  // A legacy sleep block is hidden by a managed night of its start day: where that day saw a
  // change, it is placed again.
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!fresh[i] && entries_[i].legacyMoon && changedStartDays.contains(entries_[i].startDay)) {
      markDays(entries_[i]);
      fresh[i] = true;
    }
  }
  QHash<qint64, std::vector<PlannerTimeBlock>> byStartDay;  // filled when a legacy block needs it
  static const std::vector<PlannerTimeBlock> none;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!fresh[i]) continue;
    Entry& e = entries_[i];
    if (e.legacyMoon && byStartDay.isEmpty()) {
      for (const Entry& o : entries_) byStartDay[o.startDay].push_back(o.block);
    }
    placeSegments(e, e.legacyMoon ? byStartDay[e.startDay] : none);
    markDays(e);
  }

  std::vector<std::vector<GridTile>> dayTiles(static_cast<size_t>(dayCount));
  for (int d = 0; d < dayCount; ++d) {
    if (!dirtyDay[static_cast<size_t>(d)]) continue;
    layOutDay(d, in, dayTiles[static_cast<size_t>(d)]);
    ++daysLaidOut_;
  }

  // The old tiles of the days laid out again, by key, to compare with the new ones.
  QHash<QString, int> beforeIndex;
  if (comparable) {
    for (size_t i = 0; i < out.tiles.size(); ++i) {
      const GridTile& t = out.tiles[i];
      if (dirtyDay[static_cast<size_t>(t.dayIndex)]) beforeIndex.insert(t.key, static_cast<int>(i));
    }
  }

  // The tiles in block order, each block's segments in day order: a kept day's tiles are moved
  // over from the layout before (each kept block's tiles are its own tiles there, in order).
  std::vector<size_t> cursor(static_cast<size_t>(dayCount), 0);
  std::vector<GridTile> tiles = std::move(spareTiles_);
  tiles.clear();
  tiles.reserve(out.tiles.size() + 8);
  std::vector<int> movedFrom;  // per tile: its index before when moved over from a kept day
  movedFrom.reserve(out.tiles.size() + 8);
  for (Entry& e : entries_) {
    const size_t first = tiles.size();
    size_t k = 0;
    for (const Segment& s : e.segments) {
      if (!s.visible) continue;
      const auto day = static_cast<size_t>(s.dayIndex);
      if (dirtyDay[day]) {
        tiles.push_back(std::move(dayTiles[day][cursor[day]++]));
        movedFrom.push_back(-1);
      } else {
        const size_t from = e.firstTile + k;
        tiles.push_back(std::move(out.tiles[from]));
        movedFrom.push_back(static_cast<int>(from));
      }
      ++k;
    }
    e.firstTile = first;
  }

  // Where the drawing changed: changedArea over the days laid out again. The moved tiles draw
  // alike; only their order is checked.
  std::optional<std::vector<QRectF>> area;
  if (comparable) {
    area.emplace();
    const auto grown = [m = *margin](const QRectF& r) { return r.adjusted(-m, -m, m, m); };
    std::vector<bool> kept(out.tiles.size(), false);
    int lastKept = -1;
    for (size_t j = 0; j < tiles.size() && area; ++j) {
      const GridTile& t = tiles[j];
      int before = movedFrom[j];
      if (before < 0) {
        const auto it = beforeIndex.constFind(t.key);
        if (it == beforeIndex.constEnd()) {
          area->push_back(grown(t.rect));
          continue;
        }
        before = it.value();
        const GridTile& old = out.tiles[static_cast<size_t>(before)];
        if (!drawsAlike(old, t)) {
          area->push_back(grown(old.rect));
          area->push_back(grown(t.rect));
          kept[static_cast<size_t>(before)] = true;
          continue;
        }
      }
      if (before < lastKept) {
        area.reset();
        break;
      }
      lastKept = before;
      kept[static_cast<size_t>(before)] = true;
    }
    if (area) {
      for (size_t i = 0; i < out.tiles.size(); ++i) {
        if (!kept[i] && dirtyDay[static_cast<size_t>(out.tiles[i].dayIndex)]) {
          area->push_back(grown(out.tiles[i].rect));
        }
      }
    }
  }
  spareTiles_ = std::exchange(out.tiles, std::move(tiles));
  spareTiles_.clear();
  givenTiles_ = out.tiles.size();
  keepSpareRoom();
  out.visibleStartSlot = vs;
  out.visibleEndSlot = ve;
  out.height = std::max(0, ve - vs) * kRowHeight;
  out.dayWidth = dayWidth;

  // Sleep overlays: each day's derived night from its first real block.
  std::vector<GridOverlay> overlays;
  auto overlay = [&](int column, int from, int to) {
    GridOverlay o;
    o.column = column;
    o.fromSlot = from;
    o.toSlot = to;
    o.rect = QRectF(dayWidth * column + kTileLeftInset, (from - vs) * kRowHeight,
                    dayWidth - kTileLeftInset - kTileRightInset, (to - from) * kRowHeight);
    overlays.push_back(o);
  };
  auto hoursOf = [&](const DateTime& day) -> double {
    auto it = sleep.find(PlannerDateUtils::dateKey(day));
    return it == sleep.end() ? 0.0 : it->second;
  };
  struct Night {
    bool moon = false;
    const PlannerTimeBlock* first = nullptr;
  };
  std::vector<Night> nights(static_cast<size_t>(dayCount) + 1);
  QHash<qint64, int> nightIndex;
  for (int i = 0; i < dayCount; ++i) nightIndex.insert(dayNumber(in.days[i]), i);
  const DateTime after = PlannerDateUtils::localMidnightPlusDays(in.days.back(), 1);
  nightIndex.insert(dayNumber(after), dayCount);
  for (const Entry& e : entries_) {
    const auto it = nightIndex.constFind(e.startDay);
    if (it == nightIndex.constEnd()) continue;
    Night& n = nights[static_cast<size_t>(it.value())];
    n.moon = n.moon || e.moonNight;
    if (e.real && (!n.first || e.block.startAt.isBefore(n.first->startAt))) n.first = &e.block;
  }
  for (int i = 0; i < dayCount; ++i) {
    const Night& n = nights[static_cast<size_t>(i)];
    if (n.moon) continue;
    const auto night = derivedNight(n.first, hoursOf(in.days[i]));
    if (!night) continue;
    const auto [bed, wake] = *night;
    const int from = std::max({bed, 0, vs});
    const int to = std::min(wake, ve);
    if (from < to) overlay(i, from, to);
    if (bed < 0 && i > 0 && bed + 96 < ve) overlay(i - 1, std::max(bed + 96, vs), ve);
  }
  {
    const auto night = derivedNight(nights.back().first, hoursOf(after));
    if (night && night->first < 0 && night->first + 96 < ve) {
      overlay(dayCount - 1, std::max(night->first + 96, vs), ve);
    }
  }
  if (area) {
    // Overlays (a pen of half a pixel reaches just outside their rects).
    const auto sameOverlay = [](const GridOverlay& a, const GridOverlay& b) {
      return a.rect == b.rect;
    };
    for (const GridOverlay& o : out.overlays) {
      if (std::none_of(overlays.begin(), overlays.end(),
                       [&](const GridOverlay& n) { return sameOverlay(o, n); })) {
        area->push_back(o.rect.adjusted(-2, -2, 2, 2));
      }
    }
    for (const GridOverlay& n : overlays) {
      if (std::none_of(out.overlays.begin(), out.overlays.end(),
                       [&](const GridOverlay& o) { return sameOverlay(o, n); })) {
        area->push_back(n.rect.adjusted(-2, -2, 2, 2));
      }
    }
  }
  out.overlays = std::move(overlays);

  out.timeMarker = timeMarkerFor(in.days, vs, ve, dayWidth, in.now);
  return area;
}

}  // namespace vt::weekly
