/*
 * Works out the labels, colours and row fills of the weekly grid and which parts of it must be
 * drawn again. layoutWeeklyGrid leaves the placing of tiles to GridLayouter and returns the filled
 * layout. changedArea compares two layouts by tile key, with drawsAlike as the test, and yields
 * the rectangles to repaint, or none when only a full repaint will do. timeMarkerFor places the
 * current-time mark, which that comparison does not look at.
 */
#include "features/weekly/application/weekly_grid_layout.h"

#include "core/utils/planner_date_utils.h"
#include "data/models/weekly_template_record.h"
#include "features/weekly/application/weekly_grid_layouter.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace vt::weekly {

QColor categoryColor(const QString& key) {
  // Built on the first call and only read afterwards, so calls from several threads can share it.
  // The three sleep keys have the same colour.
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
  // In hours the bands are 04:00 to 08:00, 12:00 to 13:00 and 17:00 to midnight, each without its
  // end.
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
  // Weekdays count from Monday as 1; the clamp keeps the index inside the seven names.
  return QStringLiteral("%1 %2/%3")
      .arg(QString::fromLatin1(names[std::clamp(day.weekday(), 1, 7) - 1]))
      .arg(day.month())
      .arg(day.day());
}

QString sleepHoursText(std::optional<double> hours) {
  if (!hours) return QStringLiteral("-");
  // Adding 0.5 before the floor rounds halves up: 6.3 * 4 + 0.5 = 25.7 goes down to 25, which is
  // 6.25. Two decimals hold a quarter exactly, and the zeros are cut before the point, so 10.00
  // becomes 10 and not 1.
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
  // Without the check for empty text, an untitled block would get P1 on a day with no focus.
  if (!focusText.isEmpty() && focusText == title) return QStringLiteral("P1");
  const SectionRows todos =
      WeeklyTemplateRecord::readSection(weekTemplate, WeeklyTemplateRecord::dayTodoKey(d), 6);
  // Counts only the marked rows, so the badge follows their order and not the row number: with
  // rows A unmarked, B important and C important_done, a block titled C gets P3. Rows after the
  // second marked one cannot give a badge.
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

// The pointer leads into the tiles vector, so it holds only while the layout lives and its tiles
// are not changed.
const GridTile* GridLayout::tile(const QString& key) const {
  for (const GridTile& t : tiles) {
    if (t.key == key) return &t;
  }
  return nullptr;
}

GridLayout layoutWeeklyGrid(const GridInput& in) {
  // Laid out once: straight into the result, with no room kept for a next update.
  GridLayouter layouter(GridLayouter::Spare::none);
  GridLayout layout;
  (void)layouter.update(in, layout, std::nullopt);
  return layout;
}

// Handles, draggability and the slots themselves are not compared, so a tile that differs only in
// those counts as drawn alike.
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
    // A tile that changed is repainted at both places, so it takes no part in the order check
    // below; marking it kept stops the last tile loop from adding its old place again.
    if (!drawsAlike(old, t)) {
      area.push_back(grown(old.rect));
      area.push_back(grown(t.rect));
      kept[static_cast<size_t>(it.value())] = true;
      continue;
    }
    // Tiles drawn alike must come in rising order of their old index. With A, B before and B, A
    // after, B sets lastKept to 1 and A then has index 0, so the result is none. An empty list, in
    // contrast, means nothing to repaint.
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
    // The position keeps the fraction of a slot, ignoring seconds: 09:50 is 36 + 3.33 = 39.33, and
    // with vs at 20 the mark's top is 19.33 * 11 - 6, about 206.7 px. A time exactly at ve still
    // gets a mark, on the bottom edge.
    const double p = local.hour() * 4 + local.minute() / 15.0;
    if (p < vs || p > ve) return std::nullopt;
    return QRectF(dayWidth * static_cast<qreal>(i), (p - vs) * kRowHeight - 6, dayWidth, 13);
  }
  return std::nullopt;
}

}  // namespace vt::weekly
