#include "features/weekly/application/weekly_grid_layout.h"

#include "core/utils/day_segments.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/sleep_block_rules.h"
#include "core/utils/slot_utils.h"
#include "data/models/weekly_template_record.h"
#include "features/common/domain/tile_handles.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

namespace vt::weekly {

QColor categoryColor(const QString& key) {
  static const QHash<QString, QRgb> colours = {
      {QStringLiteral("impact_direct"), 0xFFFF9F1C},
      {QStringLiteral("impact_indirect"), 0xFFA458EC},
      {QStringLiteral("growth"), 0xFF00E5FF},
      {QStringLiteral("life"), 0xFF00BFA5},
      {QStringLiteral("relationship"), 0xFF4F46E5},
      {QStringLiteral("dream"), 0xFFFF4081},
      {QStringLiteral("dark_gray"), 0xFF2A4856},
      {QStringLiteral("brown_mocha"), 0xFF8D6E63},
      {QStringLiteral("sleep"), 0xFF6D79BE},
      {QStringLiteral("_managed_sleep_"), 0xFF6D79BE},
      {QStringLiteral("_auto_sleep_"), 0xFF6D79BE},
  };
  auto it = colours.constFind(key);
  return QColor::fromRgba(it == colours.constEnd() ? 0xFF607D8B : it.value());
}

RowFill rowFill(int slot) {
  if ((slot >= 16 && slot < 32) || (slot >= 48 && slot < 52) || (slot >= 68 && slot < 96)) {
    return RowFill::band;
  }
  return slot % 2 ? RowFill::odd : RowFill::even;
}

QString slotLabel(int slot) {
  return QStringLiteral("%1:%2")
      .arg(slot / 4, 2, 10, QLatin1Char('0'))
      .arg((slot % 4) * 15, 2, 10, QLatin1Char('0'));
}

QString timeLabel(int slot) { return slot % 4 == 0 ? QString::number(slot / 4) : QString(); }

QString dayLabel(const DateTime& day) {
  static const char* names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  return QStringLiteral("%1 %2/%3")
      .arg(QString::fromLatin1(names[std::clamp(day.weekday(), 1, 7) - 1]))
      .arg(day.month())
      .arg(day.day());
}

QString sleepHoursText(std::optional<double> hours) {
  if (!hours) return QStringLiteral("-");
  const double quarters = std::floor(*hours * 4 + 0.5) / 4;
  QString text = QString::number(quarters, 'f', 2);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text + QLatin1Char('h');
}

std::optional<QString> resolvePriorityBadge(const PlannerTimeBlock& block, const DateTime& day,
                                            const Json& weekTemplate) {
  const int d = day.weekday();
  const QString title = block.title.trimmed();
  const SectionRows focus =
      WeeklyTemplateRecord::readSection(weekTemplate, WeeklyTemplateRecord::dayEventKey(d), 1);
  const QString focusText = QString::fromStdString(focus.front().value("text", "")).trimmed();
  if (!focusText.isEmpty() && focusText == title) return QStringLiteral("P1");
  const SectionRows todos =
      WeeklyTemplateRecord::readSection(weekTemplate, WeeklyTemplateRecord::dayTodoKey(d), 6);
  int important = 0;
  for (const SectionRow& row : todos) {
    const std::string status = row.value("status", "");
    if (status != "important" && status != "important_done") continue;
    ++important;
    const QString text = QString::fromStdString(row.value("text", "")).trimmed();
    if (important == 1 && text == title) return QStringLiteral("P2");
    if (important == 2) {
      if (text == title) return QStringLiteral("P3");
      break;
    }
  }
  return std::nullopt;
}

const GridTile* GridLayout::tile(const QString& key) const {
  for (const GridTile& t : tiles) {
    if (t.key == key) return &t;
  }
  return nullptr;
}

namespace {

int slotOf(const DateTime& local) { return local.hour() * 4 + local.minute() / 15; }

// The calendar day of the fields `t` carries, as one number (y * 10000 + m * 100 + d).
int dayNumber(const DateTime& t) { return t.year() * 10000 + t.month() * 100 + t.day(); }

// The first real block of a day's blocks (by start), or null.
const PlannerTimeBlock* firstRealBlock(const std::vector<PlannerTimeBlock>& dayBlocks) {
  const PlannerTimeBlock* first = nullptr;
  for (const PlannerTimeBlock& b : dayBlocks) {
    if (!isRealScheduleBlock(b.category)) continue;
    if (!first || b.startAt.isBefore(first->startAt)) first = &b;
  }
  return first;
}

// The bed slot b of a day's derived night (may be negative) and its wake slot, or none.
std::optional<std::pair<int, int>> derivedNight(const std::vector<PlannerTimeBlock>& dayBlocks,
                                                double hours) {
  if (!(hours > 0)) return std::nullopt;
  const PlannerTimeBlock* first = firstRealBlock(dayBlocks);
  if (!first) return std::nullopt;
  const DateTime start = first->startAt.toLocal();
  if (start.hour() < 1 || start.hour() > 12) return std::nullopt;
  const int wake = slotOf(start);
  const int length = static_cast<int>(std::lround(hours * 60.0 / 15.0));
  return std::make_pair(wake - length, wake);
}

}  // namespace

GridLayout layoutWeeklyGrid(const GridInput& in) {
  GridLayout out;
  const int vs = std::clamp(in.visibleStartHour, 0, 24) * 4;
  const int ve = std::clamp(in.visibleEndHour, 0, 24) * 4;
  out.visibleStartSlot = vs;
  out.visibleEndSlot = ve;
  out.height = std::max(0, ve - vs) * kRowHeight;
  const int dayCount = static_cast<int>(in.days.size());
  if (dayCount == 0) return out;
  out.dayWidth = in.width / dayCount;
  const qreal dayWidth = out.dayWidth;
  static const std::vector<PlannerTimeBlock> noBlocks;
  static const SleepHours noSleep;
  static const Json noTemplate = Json::object();
  const auto& blocks = in.blocks ? *in.blocks : noBlocks;
  const auto& sleep = in.sleepHoursByDate ? *in.sleepHoursByDate : noSleep;
  const Json& tmpl = in.weekTemplate ? *in.weekTemplate : noTemplate;

  // Blocks by the calendar day of their local start.
  QHash<int, std::vector<PlannerTimeBlock>> byDay;
  for (const PlannerTimeBlock& b : blocks) byDay[dayNumber(b.startAt.toLocal())].push_back(b);
  QHash<int, int> dayIndexByNumber;
  for (int i = 0; i < dayCount; ++i) dayIndexByNumber.insert(dayNumber(in.days[i]), i);
  auto dayIndexOf = [&](const DateTime& day) { return dayIndexByNumber.value(dayNumber(day), -1); };
  // The badge rules of a weekday, read from the template once per layout.
  struct BadgeRule {
    QString focus;
    std::vector<QString> important;  // the first two important rows' trimmed texts
  };
  std::array<std::optional<BadgeRule>, 8> badgeRules;
  auto badgeFor = [&](const PlannerTimeBlock& b) -> std::optional<QString> {
    const int d = std::clamp(b.startAt.toLocal().weekday(), 1, 7);
    if (!badgeRules[d]) {
      BadgeRule rule;
      const SectionRows focus =
          WeeklyTemplateRecord::readSection(tmpl, WeeklyTemplateRecord::dayEventKey(d), 1);
      rule.focus = QString::fromStdString(focus.front().value("text", "")).trimmed();
      for (const SectionRow& row :
           WeeklyTemplateRecord::readSection(tmpl, WeeklyTemplateRecord::dayTodoKey(d), 6)) {
        const std::string status = row.value("status", "");
        if (status != "important" && status != "important_done") continue;
        rule.important.push_back(QString::fromStdString(row.value("text", "")).trimmed());
        if (rule.important.size() == 2) break;
      }
      badgeRules[d] = std::move(rule);
    }
    const BadgeRule& rule = *badgeRules[d];
    const QString title = b.title.trimmed();
    if (!rule.focus.isEmpty() && rule.focus == title) return QStringLiteral("P1");
    if (!rule.important.empty() && rule.important[0] == title) return QStringLiteral("P2");
    if (rule.important.size() > 1 && rule.important[1] == title) return QStringLiteral("P3");
    return std::nullopt;
  };

  // 1. Segments of the drawn blocks on the shown days.
  std::vector<TimeBlockDaySegment> segments;
  std::vector<int> segmentDay;
  for (const PlannerTimeBlock& b : blocks) {
    if (isLegacyMoonSleepBlock(b)) {
      const auto& sameDay = byDay[dayNumber(b.startAt.toLocal())];
      if (shouldHideDuplicateLegacyMoonBlock(b, sameDay)) continue;
    }
    if (b.category == QLatin1String(kAutoSleepCategory)) continue;
    std::vector<TimeBlockDaySegment> parts;
    if (in.resize && in.resize->blockId == b.blockId) {
      const DateTime startDate = PlannerDateUtils::toLocalCalendarDate(b.startAt);
      const DateTime s = startDate.addMinutes(qint64(in.resize->startSlot) * kMinutesPerSlot);
      const DateTime e = s.addMinutes(qint64(in.resize->durationSlots) * kMinutesPerSlot);
      parts = splitBlockByLocalDay(b, s, e);
    } else {
      parts = splitBlockByLocalDay(b);
    }
    for (auto& seg : parts) {
      const int index = dayIndexOf(seg.day);
      if (index < 0) continue;
      segments.push_back(std::move(seg));
      segmentDay.push_back(index);
    }
  }

  // 2. Overlap columns without the managed sleep blocks.
  const QHash<QString, TimeBlockColumn> columns = computeSegmentColumns(
      segments, [](const PlannerTimeBlock& b) { return isManagedSleepCategory(b.category); });

  // 5-6. Tiles.
  out.tiles.reserve(segments.size());
  for (size_t i = 0; i < segments.size(); ++i) {
    const TimeBlockDaySegment& seg = segments[i];
    const int t = std::max(seg.startSlot, vs);
    const int n = std::min(ve, seg.endSlot) - t;
    if (n <= 0) continue;
    const QString segKey = timeBlockSegmentKey(seg);
    const TimeBlockColumn column = columns.value(segKey, TimeBlockColumn{});
    GridTile tile;
    tile.key = QStringLiteral("block-") + segKey;
    tile.block = seg.block;
    tile.day = seg.day;
    tile.dayIndex = segmentDay[i];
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
    tile.title = sleepTitle ? (in.korean ? QStringLiteral("수면") : QStringLiteral("Sleep"))
                            : seg.block.title;
    tile.maxLines = n > 2 ? 2 : 1;
    if (!sleepTitle) {
      tile.badge = badgeFor(seg.block);
    }
    tile.continuesFromPreviousDay = seg.continuesFromPreviousDay;
    tile.continuesToNextDay = seg.continuesToNextDay;
    tile.hasTopHandle = !seg.continuesFromPreviousDay;
    tile.hasBottomHandle = !seg.continuesToNextDay;
    // On a short tile the handles shrink so that a press in its middle still moves or opens it.
    const qreal nominal = in.compact ? std::min(20.0, 0.3 * tile.rect.height()) : 6.0;
    tile.handleHeight = tileHandleHeight(
        nominal, tile.rect.height(), (tile.hasTopHandle ? 1 : 0) + (tile.hasBottomHandle ? 1 : 0));
    tile.draggable = !tile.managedSleep && !seg.continuesFromPreviousDay;
    out.tiles.push_back(std::move(tile));
  }

  // 9-11. Sleep overlays.
  auto overlay = [&](int column, int from, int to) {
    GridOverlay o;
    o.column = column;
    o.fromSlot = from;
    o.toSlot = to;
    o.rect = QRectF(dayWidth * column + kTileLeftInset, (from - vs) * kRowHeight,
                    dayWidth - kTileLeftInset - kTileRightInset, (to - from) * kRowHeight);
    out.overlays.push_back(o);
  };
  auto hoursOf = [&](const DateTime& day) -> double {
    auto it = sleep.find(PlannerDateUtils::dateKey(day));
    return it == sleep.end() ? 0.0 : it->second;
  };
  for (int i = 0; i < dayCount; ++i) {
    const auto& dayBlocks = byDay[dayNumber(in.days[i])];
    if (hasMoonManagedSleepOnDay(dayBlocks)) continue;
    const auto night = derivedNight(dayBlocks, hoursOf(in.days[i]));
    if (!night) continue;
    const auto [bed, wake] = *night;
    const int from = std::max({bed, 0, vs});
    const int to = std::min(wake, ve);
    if (from < to) overlay(i, from, to);
    if (bed < 0 && i > 0 && bed + 96 < ve) overlay(i - 1, std::max(bed + 96, vs), ve);
  }
  {
    const DateTime next = PlannerDateUtils::localMidnightPlusDays(in.days.back(), 1);
    const auto night = derivedNight(byDay[dayNumber(next)], hoursOf(next));
    if (night && night->first < 0 && night->first + 96 < ve) {
      overlay(dayCount - 1, std::max(night->first + 96, vs), ve);
    }
  }

  out.timeMarker = timeMarkerFor(in.days, vs, ve, dayWidth, in.now);
  return out;
}

bool drawsAlike(const GridTile& a, const GridTile& b) {
  return a.rect == b.rect && a.color == b.color && a.block.status == b.block.status &&
         a.title == b.title && a.maxLines == b.maxLines && a.badge == b.badge;
}

std::optional<std::vector<QRectF>> changedArea(const GridLayout& before, const GridLayout& after,
                                               qreal margin) {
  std::vector<QRectF> area;
  const auto grown = [margin](const QRectF& r) {
    return r.adjusted(-margin, -margin, margin, margin);
  };
  QHash<QString, int> beforeIndex;
  beforeIndex.reserve(static_cast<int>(before.tiles.size()));
  for (size_t i = 0; i < before.tiles.size(); ++i) {
    beforeIndex.insert(before.tiles[i].key, static_cast<int>(i));
  }
  std::vector<bool> kept(before.tiles.size(), false);
  int lastKept = -1;
  for (const GridTile& t : after.tiles) {
    const auto it = beforeIndex.constFind(t.key);
    if (it == beforeIndex.constEnd()) {
      area.push_back(grown(t.rect));
      continue;
    }
    const GridTile& old = before.tiles[static_cast<size_t>(it.value())];
    if (!drawsAlike(old, t)) {
      area.push_back(grown(old.rect));
      area.push_back(grown(t.rect));
      kept[static_cast<size_t>(it.value())] = true;
      continue;
    }
    if (it.value() < lastKept) return std::nullopt;
    lastKept = it.value();
    kept[static_cast<size_t>(it.value())] = true;
  }
  for (size_t i = 0; i < before.tiles.size(); ++i) {
    if (!kept[i]) area.push_back(grown(before.tiles[i].rect));
  }
  // Overlays (a pen of half a pixel reaches just outside their rects).
  const auto sameOverlay = [](const GridOverlay& a, const GridOverlay& b) {
    return a.rect == b.rect;
  };
  for (const GridOverlay& o : before.overlays) {
    if (std::none_of(after.overlays.begin(), after.overlays.end(),
                     [&](const GridOverlay& n) { return sameOverlay(o, n); })) {
      area.push_back(o.rect.adjusted(-2, -2, 2, 2));
    }
  }
  for (const GridOverlay& n : after.overlays) {
    if (std::none_of(before.overlays.begin(), before.overlays.end(),
                     [&](const GridOverlay& o) { return sameOverlay(o, n); })) {
      area.push_back(n.rect.adjusted(-2, -2, 2, 2));
    }
  }
  return area;
}

std::optional<QRectF> timeMarkerFor(const std::vector<DateTime>& days, int vs, int ve,
                                    qreal dayWidth, const DateTime& now) {
  const DateTime local = now.toLocal();
  const QString today = PlannerDateUtils::dateKey(local);
  for (size_t i = 0; i < days.size(); ++i) {
    if (PlannerDateUtils::dateKey(days[i]) != today) continue;
    const double p = local.hour() * 4 + local.minute() / 15.0;
    if (p < vs || p > ve) return std::nullopt;
    return QRectF(dayWidth * static_cast<qreal>(i), (p - vs) * kRowHeight - 6, dayWidth, 13);
  }
  return std::nullopt;
}

}  // namespace vt::weekly
