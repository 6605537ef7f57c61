// The weekly grid's geometry: tiles placed from day segments and overlap columns by their
// identity, sleep tiles and derived overlays, badges, labels and the current-time marker; the
// widget's hit-test over the same layout.
#include "features/weekly/application/weekly_grid_layout.h"
#include "features/weekly/application/weekly_grid_layouter.h"
#include "features/weekly/presentation/weekly_grid_widget.h"

#include "core/utils/day_segments.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/sleep_block_rules.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>

using vt::DateTime;
using vt::Json;
using vt::PlannerTimeBlock;
using namespace vt::weekly;

namespace {

// Monday 6 January 2025 .. Sunday 12 January.
std::vector<DateTime> week() {
  std::vector<DateTime> days;
  // The day number runs from 6 to 12, so no month end is crossed. The index is also the grid
  // column the tests count with: 0 is Monday the 6th, 3 is Thursday the 9th, 6 is Sunday the 12th.
  for (int i = 0; i < 7; ++i) days.push_back(DateTime::local(2025, 1, 6 + i));
  return days;
}

// Takes a local start and a length in minutes but stores both times in UTC, so the code under test
// has to find the local day and slot again. The title is read as UTF-8, the id and the category as
// Latin-1. Fields not set here keep their defaults.
PlannerTimeBlock block(const char* id, const char* category, DateTime start, int minutes,
                       const char* title = "Block") {
  PlannerTimeBlock b;
  b.blockId = QString::fromLatin1(id);
  b.title = QString::fromUtf8(title);
  b.category = QString::fromLatin1(category);
  b.startAt = start.toUtc();
  b.endAt = start.addMinutes(minutes).toUtc();
  b.status = QStringLiteral("planned");
  return b;
}

// Holds the data that a GridInput only points to, with defaults the expected numbers rest on:
// 05:00 to 23:00 shown, which is slots 20 to 92 of 15 minutes, 11 pixels high each. A test changes
// the members and then calls layout().
struct Grid {
  std::vector<PlannerTimeBlock> blocks;
  vt::SleepHours sleep;
  Json tmpl = Json::object();
  GridInput input;
  Grid() {
    input.days = week();
    // 854 pixels over seven days give 122 a day. A tile area starts 18 pixels into its column and
    // is 100 wide, which leaves 4 at the right edge; a test that sets fewer days has to scale the
    // width to keep these numbers.
    input.width = 7 * 122;                        // day width 122: tile area 100 wide
    input.now = DateTime::local(2025, 1, 1, 12);  // outside the week
    input.korean = false;
  }
  // Sets the three pointers on each call, so they refer to this object's own members even if the
  // Grid was copied. The result is a fresh layout of the whole input, which the tests of the
  // layouter take as their reference.
  GridLayout layout() {
    input.blocks = &blocks;
    input.sleepHoursByDate = &sleep;
    input.weekTemplate = &tmpl;
    return layoutWeeklyGrid(input);
  }
};

// Spells a tile's key for a day of January 2025. Month and day have no leading zeros: keyOf("a",
// 7) is block-a@2025-1-7. A block across midnight has one key for each day it touches.
QString keyOf(const char* id, int day) {
  return QStringLiteral("block-%1@2025-1-%2").arg(id).arg(day);
}

// Every field of a layout, one line per tile and overlay, for comparing two layouts.
QStringList describe(const GridLayout& l) {
  // Coordinates go through the default number format of arg(), six significant digits, which is
  // enough for pixel positions but hides smaller differences.
  const auto rect = [](const QRectF& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  // The frame line holds what belongs to no single tile: the visible slots, the day width, the
  // height and the marker. A layout without a marker prints a dash, so a missing marker and a
  // marker at zero stay apart.
  QStringList lines{QStringLiteral("frame %1-%2 %3 %4 marker %5")
                        .arg(l.visibleStartSlot)
                        .arg(l.visibleEndSlot)
                        .arg(l.dayWidth)
                        .arg(l.height)
                        .arg(l.timeMarker ? rect(*l.timeMarker) : QStringLiteral("-"))};
  for (const GridTile& t : l.tiles) {
    const PlannerTimeBlock& b = t.block;
    // The tile carries its block, so the block's stored fields are listed beside the drawn ones.
    // That way a layout that kept a stale block, for example one with old notes, differs from a
    // fresh one even if both look the same on screen.
    lines << QStringLiteral("tile %1 [%2|%3|%4|%5|%6|%7|%8|%9|%10|%11] ")
                     .arg(t.key, b.blockId, b.title, b.category, QString::number(b.priority),
                          b.startAt.toIso8601String(), b.endAt.toIso8601String(), b.status,
                          b.notes.value_or(QStringLiteral("-")),
                          b.externalEventId.value_or(QStringLiteral("-")))
                     .append(b.syncHash.value_or(QStringLiteral("-"))) +
                 QStringLiteral(
                     " day %1/%2 slots %3-%4 (%5) column %6/%7 %8 %9 %10 lines %11 "
                     "badge %12")
                     .arg(t.day.toIso8601String())
                     .arg(t.dayIndex)
                     .arg(t.startSlot)
                     .arg(t.endSlot)
                     .arg(t.visibleSlots)
                     .arg(t.columnIndex)
                     .arg(t.columnCount)
                     .arg(rect(t.rect), t.color.name(QColor::HexArgb), t.title)
                     .arg(t.maxLines)
                     .arg(t.badge.value_or(QStringLiteral("-"))) +
                 QStringLiteral(" flags %1%2%3%4%5%6 handle %7")
                     .arg(int(t.managedSleep))
                     .arg(int(t.continuesFromPreviousDay))
                     .arg(int(t.continuesToNextDay))
                     .arg(int(t.hasTopHandle))
                     .arg(int(t.hasBottomHandle))
                     .arg(int(t.draggable))
                     .arg(t.handleHeight);
  }
  // Overlays come after the tiles in list order, so two layouts with the same overlays in another
  // order count as different.
  for (const GridOverlay& o : l.overlays) {
    lines << QStringLiteral("overlay %1 %2-%3 %4")
                 .arg(o.column)
                 .arg(o.fromSlot)
                 .arg(o.toSlot)
                 .arg(rect(o.rect));
  }
  return lines;
}

// A week with something of every kind on it: overlap groups, a block across midnight and one
// over three days, managed nights, legacy sleep blocks hidden by them and one not, derived
// nights (one reaching into the evening before, one of the day after the week), badges.
struct Crowded : Grid {
  // Wednesday 8 January at 10:30 lies inside the week and the visible hours, so this layout has a
  // time marker, unlike that of a plain Grid.
  Crowded() {
    input.now = DateTime::local(2025, 1, 8, 10, 30);
    // The template counts days from Monday as 1, so day_2 is Tuesday and matches the title of
    // "focus", and day_4 is Thursday and matches "call". A change that moves or renames a block
    // can therefore change its badge too.
    tmpl["day_2_event"] = Json::array({Json{{"text", "Focus"}}});
    tmpl["day_4_todo"] = Json::array({Json{{"text", "Call"}, {"status", "important"}}});
    // Lengths to keep in mind: "late" runs 240 minutes from Tuesday 22:00 to Wednesday 02:00,
    // "long" runs 36 hours from Wednesday 20:00 to Friday 08:00. On Monday "a" meets "b" and "b"
    // meets "c", but "a" ends at 10:00 just as "c" starts.
    blocks = {
        block("m1", "_managed_sleep_", DateTime::local(2025, 1, 6, 0), 420, "Sleep"),
        block("legacy1", "sleep", DateTime::local(2025, 1, 6, 4), 120, "sleep"),
        block("a", "growth", DateTime::local(2025, 1, 6, 9), 60, "Alpha"),
        block("b", "life", DateTime::local(2025, 1, 6, 9, 30), 60, "Beta"),
        block("c", "dream", DateTime::local(2025, 1, 6, 10), 30, "Gamma"),
        block("focus", "impact_direct", DateTime::local(2025, 1, 7, 7), 60, "Focus"),
        block("late", "relationship", DateTime::local(2025, 1, 7, 22), 240, "Late"),
        block("long", "dark_gray", DateTime::local(2025, 1, 8, 20), 2160, "Long"),
        block("w1", "life", DateTime::local(2025, 1, 8, 8), 45, "Wed one"),
        block("w2", "growth", DateTime::local(2025, 1, 8, 8), 90, "Wed two"),
        block("call", "relationship", DateTime::local(2025, 1, 9, 11), 30, "Call"),
        block("legacy2", "sleep", DateTime::local(2025, 1, 10, 2), 300, "Sleep"),
        block("f1", "impact_indirect", DateTime::local(2025, 1, 10, 8), 60, "Fri"),
        block("auto", "_auto_sleep_", DateTime::local(2025, 1, 11, 0), 420, "Sleep"),
        block("s1", "brown_mocha", DateTime::local(2025, 1, 11, 6), 30, "Sat"),
        block("m2", "_managed_sleep_", DateTime::local(2025, 1, 11, 23), 60, "Sleep"),
        block("u1", "life", DateTime::local(2025, 1, 12, 9), 60, "Sun"),
        block("next", "growth", DateTime::local(2025, 1, 13, 4), 60, "Monday after"),
    };
    // 7.5 hours before Tuesday's first block at 07:00 is Monday 23:30, past the visible end at
    // 23:00, so no evening part shows yet. For the 13th, 7 hours before 04:00 is Sunday 21:00,
    // slot 84, which falls in the last column.
    sleep["2025-01-07"] = 7.5;
    sleep["2025-01-08"] = 9;
    sleep["2025-01-12"] = 8;
    sleep["2025-01-13"] = 7;
    // The list above is not fully in order: "long" at 20:00 stands before "w1" at 08:00 on the
    // same day. Sorting here gives each test the same ordered starting point.
    sortByStart();
  }
  // Returns a reference into the vector, good until blocks are added, removed or sorted. With a
  // repeated id it finds the first one. An unknown id ends the run through qFatal, which does not
  // return, so no value is needed after it.
  PlannerTimeBlock& named(const char* id) {
    for (PlannerTimeBlock& b : blocks) {
      if (b.blockId == QLatin1String(id)) return b;
    }
    qFatal("no block %s", id);
  }
  // Shifts both ends, so the length stays the same. The vector is not sorted again here; a change
  // that may pass another block calls sortByStart() afterwards.
  void moveBy(const char* id, int minutes) {
    PlannerTimeBlock& b = named(id);
    b.startAt = b.startAt.addMinutes(minutes);
    b.endAt = b.endAt.addMinutes(minutes);
  }
  // Takes out the first block with this id. The id has to be in the list, since the result of the
  // search goes straight to erase.
  void remove(const char* id) {
    blocks.erase(std::find_if(blocks.begin(), blocks.end(),
                              [id](const auto& b) { return b.blockId == QLatin1String(id); }));
  }
  // The sort is stable, so blocks of one start keep their list order: "w1" stays before "w2", and
  // a twin pushed to the back lands after the block it was copied from.
  void sortByStart() {
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const auto& x, const auto& y) { return x.startAt.isBefore(y.startAt); });
  }
};

// The changes a delivery of the week can bring, each applied to the crowded week.
using Change = std::function<void(Crowded&)>;

// A week of blocks made by `fill`, for the layouts checked against the day-segment helpers.
using Blocks = std::function<std::vector<PlannerTimeBlock>()>;

// About 40 blocks a day in tight groups: starts in the same slot a few minutes apart (the tie
// goes to the earlier start), lengths of one slot to a few hours, every 13th across midnight,
// managed nights over the early blocks, some of them outside the visible hours.
std::vector<PlannerTimeBlock> crowdedWeek() {
  static const char* categories[] = {"growth", "life", "dream", "_managed_sleep_", "relationship"};
  std::vector<PlannerTimeBlock> blocks;
  unsigned seed = 11;
  // A small generator with a fixed seed in place of a random source, so a failing run can be
  // repeated. Unsigned arithmetic wraps without undefined behaviour, and the upper 16 bits are
  // used because the low bits of such a generator repeat quickly.
  const auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  // 280 blocks over seven days make about 40 a day.
  for (int i = 0; i < 280; ++i) {
    const int day = static_cast<int>(next(7));
    // Starts lie in slots 12 to 87, that is 03:00 to 21:45, plus zero to two minutes. Slot 37 with
    // one extra minute gives 09:16, which is still slot 37.
    const int slot = 12 + static_cast<int>(next(76));
    // Ordinary lengths run from 15 to 150 minutes. The 300 minutes of each 13th block reach past
    // midnight only from a late start: 21:45 ends at 02:45, while 09:00 ends at 14:00 on its own
    // day.
    const int minutes = i % 13 == 0 ? 300 : 15 * (1 + static_cast<int>(next(10)));
    // The id's bytes are needed only during the call, because block() converts them to a QString
    // of its own.
    const QByteArray id = "r" + QByteArray::number(i);
    blocks.push_back(block(id.constData(), categories[next(5)],
                           DateTime::local(2025, 1, 6 + day, slot / 4, (slot % 4) * 15 +
                                                                           static_cast<int>(next(3))),
                           minutes, "Tile"));
  }
  // Puts the generated blocks in start order, as a delivered week would be in the other tests
  // here; equal starts keep the order in which they were made.
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const auto& x, const auto& y) { return x.startAt.isBefore(y.startAt); });
  return blocks;
}

}  // namespace

// Lets the two std::function types travel through QVariant as columns of test data. The macro
// specialises a template of Qt's, so it has to stand at global scope, after the unnamed namespace
// that holds the aliases.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Blocks)

class GridLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void tilesByIdentity() {
    Grid g;
    // "a" covers slots 36 to 40 and "b" 38 to 42, so they share 09:30 to 10:00 and split the 100
    // pixels. "c" starts exactly at the first visible slot, which puts it at the top, one slot
    // high.
    g.blocks = {block("a", "impact_direct", DateTime::local(2025, 1, 7, 9), 60),
                block("b", "growth", DateTime::local(2025, 1, 7, 9, 30), 60),
                block("c", "life", DateTime::local(2025, 1, 8, 5), 15)};
    const GridLayout l = g.layout();
    QCOMPARE(l.height, 72 * 11.0);
    // The pointers refer into the local layout, so it has to outlive them; calling tile() on a
    // temporary layout and keeping the pointer would leave it dangling.
    const GridTile* a = l.tile(keyOf("a", 7));
    const GridTile* b = l.tile(keyOf("b", 7));
    const GridTile* c = l.tile(keyOf("c", 8));
    QVERIFY(a && b && c);
    // Tuesday is column 1; overlapping blocks share the tile area in two columns of 50.
    QCOMPARE(a->rect, QRectF(122 + 18, (36 - 20) * 11, 50, 4 * 11));
    QCOMPARE(b->rect, QRectF(122 + 18 + 50, (38 - 20) * 11, 50, 4 * 11));
    QCOMPARE(c->rect, QRectF(244 + 18, 0, 100, 11));
    // The number of text lines follows the tile's height: four slots, 44 pixels, hold two lines,
    // and a single slot of 11 pixels still gets one.
    QCOMPARE(a->maxLines, 2);
    QCOMPARE(c->maxLines, 1);
    QCOMPARE(a->color, QColor(0xFF, 0x9F, 0x1C));
  }

  // With the default hours, 22:00 to 06:00 is two tiles: the first with a top handle only and
  // draggable, the second with a bottom handle only.
  void blockAcrossMidnight() {
    Grid g;
    g.blocks = {block("n", "dream", DateTime::local(2025, 1, 7, 22), 480)};
    const GridLayout l = g.layout();
    // The block covers slots 88 to 96 on Tuesday and 0 to 24 on Wednesday. Clipped to 20 to 92,
    // each part keeps four visible slots, which is why both counts below are 4 although the parts
    // last two and six hours.
    QCOMPARE(l.tiles.size(), size_t(2));
    const GridTile* evening = l.tile(keyOf("n", 7));
    const GridTile* morning = l.tile(keyOf("n", 8));
    QVERIFY(evening && morning);
    QCOMPARE(evening->rect.top(), (88 - 20) * 11.0);
    QCOMPARE(evening->visibleSlots, 4);
    QVERIFY(evening->hasTopHandle && !evening->hasBottomHandle && evening->draggable);
    QCOMPARE(morning->rect.top(), 0.0);
    QCOMPARE(morning->visibleSlots, 4);
    QVERIFY(!morning->hasTopHandle && morning->hasBottomHandle && !morning->draggable);
  }

  void hiddenBlocksStillNarrow() {
    Grid g;
    // "early" ends at 04:45, before the first visible hour, and gets no tile. It still overlaps
    // "seen" from 04:00 to 04:45, so "seen" keeps half the width although nothing is drawn beside
    // it. Columns are thus settled before hidden parts are dropped.
    g.blocks = {block("early", "life", DateTime::local(2025, 1, 6, 2), 165),
                block("seen", "growth", DateTime::local(2025, 1, 6, 4), 120)};
    const GridLayout l = g.layout();
    QVERIFY(!l.tile(keyOf("early", 6)));
    const GridTile* seen = l.tile(keyOf("seen", 6));
    QVERIFY(seen);
    QCOMPARE(seen->columnCount, 2);
    QCOMPARE(seen->rect.width(), 50.0);
    // "seen" runs from 04:00 to 06:00, but only slots 20 to 24 are inside the visible hours, hence
    // four slots of height and not eight.
    QCOMPARE(seen->rect.height(), 4 * 11.0);
  }

  void sleepTiles() {
    Grid g;
    g.input.korean = true;
    // Thursday has a managed night next to a real block, an automatic one and a legacy one; Friday
    // has a legacy block with no managed night, and a category the palette does not know.
    g.blocks = {block("m", "_managed_sleep_", DateTime::local(2025, 1, 9, 0), 420, "x"),
                block("r", "life", DateTime::local(2025, 1, 9, 5), 60),
                block("auto", "_auto_sleep_", DateTime::local(2025, 1, 9, 5), 60),
                block("legacy", "sleep", DateTime::local(2025, 1, 9, 1), 300, "sleep"),
                block("other", "sleep", DateTime::local(2025, 1, 10, 5), 60, "Sleep"),
                block("odd", "unknown_key", DateTime::local(2025, 1, 10, 8), 60)};
    const GridLayout l = g.layout();
    const GridTile* managed = l.tile(keyOf("m", 9));
    const GridTile* real = l.tile(keyOf("r", 9));
    QVERIFY(managed && real);
    QVERIFY(!l.tile(keyOf("auto", 9)));
    QVERIFY(!l.tile(keyOf("legacy", 9)));  // hidden under the managed block of its day
    QCOMPARE(managed->rect.width(), 100.0);
    QCOMPARE(real->rect.width(), 100.0);  // not narrowed by sleep
    // The stored title "x" is not shown: a sleep tile takes the word for sleep in the grid's
    // language. The legacy block on Friday does the same although it is not a managed one.
    QCOMPARE(managed->title, QStringLiteral("수면"));
    // A managed night has a resize handle without being draggable, so the two flags must not be
    // derived from each other.
    QVERIFY(managed->managedSleep && !managed->draggable && managed->hasTopHandle);
    QCOMPARE(l.tile(keyOf("other", 10))->title, QStringLiteral("수면"));
    // An unknown category falls back to a fixed colour and still gets its tile.
    QCOMPARE(l.tile(keyOf("odd", 10))->color, QColor(0x60, 0x7D, 0x8B));
  }

  void resizePreviewMovesTheTile() {
    Grid g;
    g.blocks = {block("a", "life", DateTime::local(2025, 1, 6, 9), 60)};
    // The preview gives the block's id, a start slot and a length in slots. Slot 40 and 6 slots
    // draw 10:00 to 11:30, at 220 pixels and 66 high, while the stored block stays at 09:00 to
    // 10:00.
    g.input.resize = ResizePreview{QStringLiteral("a"), 40, 6};
    const GridLayout l = g.layout();
    const GridTile* a = l.tile(keyOf("a", 6));
    QVERIFY(a);
    QCOMPARE(a->rect.top(), (40 - 20) * 11.0);
    QCOMPARE(a->rect.height(), 6 * 11.0);
  }

  void compactHandles() {
    Grid g;
    g.input.compact = true;
    g.blocks = {block("a", "life", DateTime::local(2025, 1, 6, 9), 30),
                block("b", "life", DateTime::local(2025, 1, 7, 9), 300)};
    const GridLayout l = g.layout();
    // In compact mode a handle takes 30 percent of the tile's height, up to 20 pixels. Two slots
    // are 22 pixels and give 6.6; twenty slots are 220 pixels and would give 66, so the limit
    // applies.
    QCOMPARE(l.tile(keyOf("a", 6))->handleHeight, 0.3 * 22);
    QCOMPARE(l.tile(keyOf("b", 7))->handleHeight, 20.0);
  }

  void badges_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("todos");  // "status:text"
    QTest::addColumn<QString>("badge");
    // Spaces around the title are ignored in the comparison with the focus, which wins the highest
    // badge.
    QTest::newRow("focus") << " Run "
                           << "Run" << QStringList{} << "P1";
    QTest::newRow("first important") << "Run"
                                     << "" << QStringList{"important:Run"} << "P2";
    QTest::newRow("important done counts")
        << "Run"
        << "" << QStringList{"done:Run", "important_done:Run"} << "P2";
    // The rank counts important rows and not list positions: "Read" is the first, the "none" row
    // is passed over, and "Run" is the second, which gives P3.
    QTest::newRow("second important")
        << "Run"
        << "" << QStringList{"important:Read", "none:Run", "important:Run"} << "P3";
    QTest::newRow("case matters") << "run"
                                  << "Run" << QStringList{"important:Run"} << "";
    // An empty title equals an empty focus as text, but this must not earn a badge, or untitled
    // blocks would be marked on days without a focus.
    QTest::newRow("empty focus") << ""
                                 << "" << QStringList{} << "";
  }
  void badges() {
    QFETCH(QString, title);
    QFETCH(QString, focus);
    QFETCH(QStringList, todos);
    QFETCH(QString, badge);
    Json tmpl = Json::object();
    tmpl["day_3_event"] = Json::array({Json{{"text", focus.toStdString()}}});
    Json rows = Json::array();
    for (const QString& t : todos) {
      // The split is at the first colon: the part before it is the status, and the whole rest is
      // the text.
      rows.push_back(Json{{"text", t.section(':', 1).toStdString()},
                          {"status", t.section(':', 0, 0).toStdString()}});
    }
    tmpl["day_3_todo"] = rows;
    PlannerTimeBlock b = block("a", "life", DateTime::local(2025, 1, 8, 9), 60);
    b.title = title;
    // No badge becomes a null QString here, which compares equal to the empty string in the table,
    // so an empty expected value stands for no badge.
    QCOMPARE(resolvePriorityBadge(b, DateTime::local(2025, 1, 8), tmpl).value_or(QString()), badge);
  }

  // Overlays from the stored hours and the day's first real block.
  void sleepOverlays_data() {
    QTest::addColumn<double>("hours");
    QTest::addColumn<int>("firstHour");
    QTest::addColumn<int>("firstMinute");
    QTest::addColumn<QStringList>("overlays");  // "column:from-to"
    // The derived night ends at the first block and starts the stored hours earlier. Eight hours
    // before 07:00 is 23:00, exactly the visible end, so nothing shows on the evening before; nine
    // hours start at 22:00 and add slots 88 to 92 in the previous column.
    QTest::newRow("8 hours, 07:00") << 8.0 << 7 << 0 << QStringList{"3:20-28"};
    QTest::newRow("9 hours, 07:00") << 9.0 << 7 << 0 << QStringList{"3:20-28", "2:88-92"};
    // A night ending at 00:30 has nothing to draw from 05:00 on. The row also fixes that its
    // evening part, from 16:30, is not drawn.
    QTest::newRow("first block 00:30") << 8.0 << 0 << 30 << QStringList{};
    // Taken literally, eight hours before 13:00 would cover 05:00 to 13:00. The expected list is
    // empty, so a first block this late gives no derived night at all.
    QTest::newRow("first block 13:00") << 8.0 << 13 << 0 << QStringList{};
    QTest::newRow("no hours") << 0.0 << 7 << 0 << QStringList{};
  }
  void sleepOverlays() {
    QFETCH(double, hours);
    QFETCH(int, firstHour);
    QFETCH(int, firstMinute);
    QFETCH(QStringList, overlays);
    Grid g;
    g.blocks = {block("a", "life", DateTime::local(2025, 1, 9, firstHour, firstMinute), 60),
                block("s", "sleep", DateTime::local(2025, 1, 9, 20), 60, "Nap")};
    g.sleep["2025-01-09"] = hours;
    QStringList got;
    // The loop binds to a member of the temporary layout, which keeps the whole temporary alive
    // until the loop ends. Going through a function that returns a reference would not.
    for (const auto& o : g.layout().overlays) {
      got << QStringLiteral("%1:%2-%3").arg(o.column).arg(o.fromSlot).arg(o.toSlot);
    }
    QCOMPARE(got, overlays);
  }

  void overlayRules() {
    Grid g;
    g.input.days = {DateTime::local(2025, 1, 6), DateTime::local(2025, 1, 7),
                    DateTime::local(2025, 1, 8)};
    g.input.width = 3 * 122;
    // The first shown day has no evening part; a managed night hides the day's overlay; the day
    // after the last shown day gives the last column's evening even with managed sleep.
    g.blocks = {block("a", "life", DateTime::local(2025, 1, 6, 7), 60),
                block("b", "life", DateTime::local(2025, 1, 7, 7), 60),
                block("m", "_managed_sleep_", DateTime::local(2025, 1, 7, 0), 60),
                block("c", "life", DateTime::local(2025, 1, 9, 7), 60),
                block("m2", "_managed_sleep_", DateTime::local(2025, 1, 9, 0), 60)};
    g.sleep["2025-01-06"] = 9;
    g.sleep["2025-01-07"] = 9;
    g.sleep["2025-01-09"] = 9;
    QStringList got;
    for (const auto& o : g.layout().overlays) {
      got << QStringLiteral("%1:%2-%3").arg(o.column).arg(o.fromSlot).arg(o.toSlot);
    }
    // Thursday the 9th is not a column itself, but its night starts at 22:00 on Wednesday, the
    // last column, which gives "2:88-92".
    QCOMPARE(got, (QStringList{"0:20-28", "2:88-92"}));
  }

  void timeMarker_data() {
    QTest::addColumn<DateTime>("now");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<qreal>("top");
    // 10:30 is slot 42, 22 slots below the start, so the line is at 242 pixels. The marker's
    // rectangle starts 6 pixels higher and is 13 high, which puts the line in its middle.
    QTest::newRow("10:30 Wednesday")
        << DateTime::local(2025, 1, 8, 10, 30) << true << 22 * 11.0 - 6;
    // The visible end belongs to the marker's range, so at 23:00 it sits on the bottom edge; one
    // minute later it is gone. The start is included by the same logic, and 04:59 is before it.
    QTest::newRow("at the end hour") << DateTime::local(2025, 1, 8, 23, 0) << true << 72 * 11.0 - 6;
    QTest::newRow("a minute later") << DateTime::local(2025, 1, 8, 23, 1) << false << 0.0;
    QTest::newRow("before the start") << DateTime::local(2025, 1, 8, 4, 59) << false << 0.0;
    QTest::newRow("other week") << DateTime::local(2025, 1, 13, 10) << false << 0.0;
  }
  void timeMarker() {
    QFETCH(DateTime, now);
    QFETCH(bool, shown);
    QFETCH(qreal, top);
    Grid g;
    g.input.now = now;
    const GridLayout l = g.layout();
    QCOMPARE(l.timeMarker.has_value(), shown);
    if (shown) {
      QVERIFY(qAbs(l.timeMarker->top() - top) < 1e-9);
      QCOMPARE(l.timeMarker->left(), 2 * 122.0);
      QCOMPARE(l.timeMarker->height(), 13.0);
    }
  }

  void labels() {
    // Slot 39 is 9 hours and 3 quarters. The axis label is given for whole hours only and has no
    // leading zero, so slot 36 reads "9" and slot 37 stays empty.
    QCOMPARE(slotLabel(39), QStringLiteral("09:45"));
    QCOMPARE(timeLabel(36), QStringLiteral("9"));
    QCOMPARE(timeLabel(52), QStringLiteral("13"));
    QCOMPARE(timeLabel(37), QString());
    QCOMPARE(dayLabel(DateTime::local(2025, 3, 5)), QStringLiteral("Wed 3/5"));
    // Rows at slots 16, 51 and 68, that is 04:00, 12:45 and 17:00, are in a band, which goes
    // before the even and odd shading. The values are compared as int so that a failure prints
    // numbers for the scoped enum.
    QCOMPARE(int(rowFill(16)), int(RowFill::band));
    QCOMPARE(int(rowFill(32)), int(RowFill::even));
    QCOMPARE(int(rowFill(33)), int(RowFill::odd));
    QCOMPARE(int(rowFill(51)), int(RowFill::band));
    QCOMPARE(int(rowFill(68)), int(RowFill::band));
  }

  void sleepTexts_data() {
    QTest::addColumn<double>("hours");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");
    // A missing value and a stored zero are told apart: the first reads "-", the second "0h".
    QTest::newRow("none") << 0.0 << false << "-";
    QTest::newRow("0") << 0.0 << true << "0h";
    QTest::newRow("7") << 7.0 << true << "7h";
    QTest::newRow("7.5") << 7.5 << true << "7.5h";
    QTest::newRow("6.25") << 6.25 << true << "6.25h";
    // Hours are rounded to the nearest quarter, halves upwards: 7.125 is 28.5 quarters, becomes 29
    // and reads 7.25. 7.3 is 29.2 quarters and ends at the same text. Trailing zeros are left out.
    QTest::newRow("7.125") << 7.125 << true << "7.25h";
    QTest::newRow("7.3") << 7.3 << true << "7.25h";
    QTest::newRow("10") << 10.0 << true << "10h";
  }
  void sleepTexts() {
    QFETCH(double, hours);
    QFETCH(bool, present);
    QFETCH(QString, text);
    QCOMPARE(sleepHoursText(present ? std::optional<double>(hours) : std::nullopt), text);
  }

  // The widget's hit-test names tiles by identity, their handles and the cells.
  void widgetHitTest() {
    vt::WeeklyGridWidget grid;
    // The same size as the Grid's 7 by 122 by 72 by 11, so the pixel positions below follow the
    // same arithmetic as in the layout tests.
    grid.resize(7 * 122, 72 * 11);
    vt::WeeklyGridWidget::Data data;
    data.days = week();
    data.korean = false;
    data.blocks = std::make_shared<const std::vector<PlannerTimeBlock>>(
        std::vector{block("a", "life", DateTime::local(2025, 1, 7, 9), 60),
                    block("m", "_managed_sleep_", DateTime::local(2025, 1, 8, 5), 60)});
    grid.setData(data);
    using Kind = vt::WeeklyGridWidget::Hit::Kind;
    // The rectangle is copied, so it stays usable however the widget rebuilds its tiles later.
    const QRectF a = grid.tile(keyOf("a", 7))->rect;
    auto hit = grid.hitTest(a.center());
    QCOMPARE(int(hit.kind), int(Kind::tile));
    QCOMPARE(hit.tileKey, keyOf("a", 7));
    // Two pixels inside the upper or lower edge of a tall enough tile count as its handle, while
    // the centre counts as the tile. The handles have to be tested before the body, which also
    // contains these points.
    QCOMPARE(int(grid.hitTest(a.topLeft() + QPointF(5, 2)).kind), int(Kind::topHandle));
    QCOMPARE(int(grid.hitTest(a.bottomLeft() + QPointF(5, -2)).kind), int(Kind::bottomHandle));
    // x is 548, and 548 / 122 gives column 4; y is 115, and 115 / 11 gives row 10, which is slot
    // 30 after adding the first visible slot 20.
    hit = grid.hitTest(QPointF(122 * 4 + 60, 11 * 10 + 5));
    QCOMPARE(int(hit.kind), int(Kind::cell));
    QCOMPARE(hit.dayIndex, 4);
    QCOMPARE(hit.slot, 30);

    QSignalSpy empty(&grid, &vt::WeeklyGridWidget::emptySlotClicked);
    QSignalSpy tiles(&grid, &vt::WeeklyGridWidget::tileClicked);
    QSignalSpy sleep(&grid, &vt::WeeklyGridWidget::sleepTileClicked);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPointF(122 * 4 + 60, 11 * 10 + 5).toPoint());
    QCOMPARE(empty.size(), 1);
    // The second argument of the signal is the slot, counted from midnight and not from the first
    // visible row.
    QCOMPARE(empty.at(0).at(1).toInt(), 30);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, a.center().toPoint());
    QCOMPARE(tiles.size(), 1);
    // A click on a managed night goes out through a signal of its own that carries the day, here
    // the 8th.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.tile(keyOf("m", 8))->rect.center().toPoint());
    QCOMPARE(sleep.size(), 1);
    QCOMPARE(sleep.at(0).at(0).value<DateTime>().day(), 8);
  }

  // Where two layouts draw differently: the places of the tiles that appeared, went or changed,
  // grown by the margin; none when tiles drawn alike changed their order.
  void changedArea_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("redrawAll");
    QTest::addColumn<QList<QRectF>>("expected");
    const QRectF a(140, 176, 100, 44);  // "a", Tuesday 09:00-10:00, grown by 2 below
    const QRectF c(262, 0, 100, 11);    // "c", Wednesday 05:00-05:15
    const auto grown = [](QRectF r) { return r.adjusted(-2, -2, 2, 2); };
    QTest::newRow("nothing") << "none" << false << QList<QRectF>{};
    // A changed tile contributes its old place and then its new one, so a new title at the same
    // place lists the same rectangle twice. The order matters, since the test compares the lists
    // entry by entry.
    QTest::newRow("retitle") << "retitle" << false << QList<QRectF>{grown(a), grown(a)};
    QTest::newRow("move") << "move" << false << QList<QRectF>{grown(a), grown(a.translated(0, 11))};
    QTest::newRow("remove") << "remove" << false << QList<QRectF>{grown(c)};
    QTest::newRow("add") << "add" << false << QList<QRectF>{grown(QRectF(18, 0, 100, 11))};
    // Here no value at all is expected, which asks for a full redraw. That is different from the
    // "nothing" row, where there is a value and it is empty. Order counts because later tiles are
    // painted over earlier ones.
    QTest::newRow("order of unchanged tiles") << "reorder" << true << QList<QRectF>{};
    QTest::newRow("overlay") << "overlay" << false
                             << QList<QRectF>{QRectF(262, 0, 100, 22).adjusted(-2, -2, 2, 2)};
  }
  void changedArea() {
    QFETCH(QString, change);
    QFETCH(bool, redrawAll);
    QFETCH(QList<QRectF>, expected);
    Grid g;
    g.blocks = {block("a", "growth", DateTime::local(2025, 1, 7, 9), 60),
                block("c", "life", DateTime::local(2025, 1, 8, 5), 15)};
    const GridLayout before = g.layout();
    // The second layout is edited by hand rather than laid out, so each row differs from the first
    // in one known thing. Tile 0 is "a" on Tuesday and tile 1 is "c" on Wednesday.
    GridLayout after = before;
    if (change == QLatin1String("retitle")) after.tiles[0].title = QStringLiteral("Other");
    if (change == QLatin1String("move")) after.tiles[0].rect.translate(0, 11);
    if (change == QLatin1String("remove")) after.tiles.pop_back();
    if (change == QLatin1String("add")) {
      GridTile t = before.tiles[1];
      // The new key is what makes this an added tile. With the copied key there would be two tiles
      // of one identity.
      t.key = QStringLiteral("block-new@2025-1-6");
      t.rect = QRectF(18, 0, 100, 11);
      after.tiles.push_back(t);
    }
    if (change == QLatin1String("reorder")) std::swap(after.tiles[0], after.tiles[1]);
    if (change == QLatin1String("overlay")) {
      GridOverlay o;
      o.rect = QRectF(262, 0, 100, 22);
      after.overlays.push_back(o);
    }
    // The qualified name is needed: inside this class a plain changedArea would find the test
    // function of that name and hide the one under test.
    const auto area = vt::weekly::changedArea(before, after, 2);
    QCOMPARE(!area.has_value(), redrawAll);
    if (area) QCOMPARE(QList<QRectF>(area->begin(), area->end()), expected);
  }

  // Each tile is the segment the day-segment helpers give for its block on its day (day, slots,
  // continuations), with their key and overlap column among all segments of that day (the
  // managed nights taking no column), also where blocks share an id: the key is the segment's,
  // and the column the one of the last segment of that key in the day's order.
  void tilesOfTheDaySegments_data() {
    QTest::addColumn<Blocks>("blocks");
    QTest::addColumn<DateTime>("monday");
    const DateTime january = DateTime::local(2025, 1, 6);
    QTest::newRow("crowded week") << Blocks(crowdedWeek) << january;
    // Both "x" blocks lie on the 7th, so their segments share one key and a map by key can hold
    // one column for the two. The tiles are still two, told apart by their start times.
    QTest::newRow("blocks of one id on one day") << Blocks([] {
      return std::vector<PlannerTimeBlock>{
          block("x", "life", DateTime::local(2025, 1, 7, 9), 60, "First"),
          block("y", "growth", DateTime::local(2025, 1, 7, 9, 15), 60),
          block("x", "dream", DateTime::local(2025, 1, 7, 9, 30), 60, "Second"),
          block("z", "growth", DateTime::local(2025, 1, 7, 11), 30)};
    }) << january;
    // On the 8th the night and the "growth" block share the id "n" and so the key, although the
    // night takes no column. On the 9th the night is alone under its key, so no column is recorded
    // for it.
    QTest::newRow("a managed night of a block's id") << Blocks([] {
      return std::vector<PlannerTimeBlock>{
          block("n", "_managed_sleep_", DateTime::local(2025, 1, 8, 0), 420, "Sleep"),
          block("e", "life", DateTime::local(2025, 1, 8, 5), 60),
          block("n", "growth", DateTime::local(2025, 1, 8, 5, 30), 60),
          block("n", "_managed_sleep_", DateTime::local(2025, 1, 9, 0), 420, "Sleep")};
    }) << january;
    // 09:10, 09:05 and 09:00 all fall in slot 36, and the list gives them backwards. Ordering by
    // slot alone would keep the list order; the real start time has to decide. "after" starts in
    // slot 37, just as "first" ends.
    QTest::newRow("one slot, starts out of list order") << Blocks([] {
      return std::vector<PlannerTimeBlock>{
          block("late", "life", DateTime::local(2025, 1, 10, 9, 10), 30),
          block("early", "growth", DateTime::local(2025, 1, 10, 9, 5), 60),
          block("first", "dream", DateTime::local(2025, 1, 10, 9), 15),
          block("after", "life", DateTime::local(2025, 1, 10, 9, 15), 15)};
    }) << january;
    // Days of 23 and 25 hours where the clocks change (New York's on 9 March and 2 November).
    const auto aroundTheChange = [](int month, int day) {
      // The two numbers are captured by value, because the returned function runs in the test,
      // long after this lambda's parameters are gone.
      return Blocks([month, day] {
        return std::vector<PlannerTimeBlock>{
            block("eve", "life", DateTime::local(2025, month, day - 1, 22), 240),
            block("night", "dream", DateTime::local(2025, month, day, 0, 30), 150),
            block("two", "growth", DateTime::local(2025, month, day, 1, 30), 60),
            block("long", "life", DateTime::local(2025, month, day, 5), 23 * 60),
            block("end", "growth", DateTime::local(2025, month, day, 23, 30), 30)};
      });
    };
    // The change day is the Sunday of the week, so "long", from 05:00 for 23 hours, runs on into a
    // day that has no column. In a time zone without a change on these dates the rows check
    // ordinary days.
    QTest::newRow("spring forward") << aroundTheChange(3, 9) << DateTime::local(2025, 3, 3);
    QTest::newRow("fall back") << aroundTheChange(11, 2) << DateTime::local(2025, 10, 27);
  }
  void tilesOfTheDaySegments() {
    QFETCH(Blocks, blocks);
    QFETCH(DateTime, monday);
    Grid g;
    // Showing all 24 hours means no segment is clipped away, so tiles and segments can be matched
    // one to one.
    g.input.visibleStartHour = 0;
    g.input.visibleEndHour = 24;
    g.input.days.clear();
    for (int i = 0; i < 7; ++i) {
      // Goes by local midnights and not by adding 24 hours, which would miss midnight after a day
      // of 23 or 25 hours.
      g.input.days.push_back(vt::PlannerDateUtils::localMidnightPlusDays(monday, i));
    }
    g.blocks = blocks();
    const GridLayout l = g.layout();
    int checked = 0;
    for (size_t d = 0; d < g.input.days.size(); ++d) {
      std::vector<vt::TimeBlockDaySegment> segments;
      // Collects the day's segments in block order, which is the order the tiles are expected in.
      // Parts on other days are skipped, including those outside the week.
      for (const PlannerTimeBlock& b : g.blocks) {
        for (const auto& seg : vt::splitBlockByLocalDay(b)) {
          if (seg.isOnDay(g.input.days[d])) segments.push_back(seg);
        }
      }
      // The predicate marks the blocks that take no column, so a managed night never narrows the
      // blocks beside it. The columns are worked out from the whole day at once, because each
      // depends on its neighbours.
      const auto columns = vt::computeSegmentColumns(segments, [](const PlannerTimeBlock& b) {
        return vt::isManagedSleepCategory(b.category);
      });
      size_t next = 0;
      for (const GridTile& t : l.tiles) {
        if (t.dayIndex != static_cast<int>(d)) continue;
        // The day's tiles are its segments, in order (all hours are shown; no block is hidden).
        QVERIFY2(next < segments.size(), qPrintable(t.key));
        // Id and start time together tell which block the tile came from; the key alone would not
        // where blocks share an id.
        const vt::TimeBlockDaySegment& seg = segments[next];
        QCOMPARE(t.block.blockId, seg.block.blockId);
        QCOMPARE(t.block.startAt, seg.block.startAt);
        QCOMPARE(t.day, seg.day);
        QCOMPARE(t.startSlot, seg.startSlot);
        QCOMPARE(t.endSlot, seg.endSlot);
        QCOMPARE(t.continuesFromPreviousDay, seg.continuesFromPreviousDay);
        QCOMPARE(t.continuesToNextDay, seg.continuesToNextDay);
        const QString segmentKey = vt::timeBlockSegmentKey(seg);
        QCOMPARE(t.key, QStringLiteral("block-") + segmentKey);
        const vt::TimeBlockColumn column = columns.value(segmentKey);
        QCOMPARE(t.columnIndex, column.columnIndex);
        // A segment that takes no column has no entry of its own, and value() then returns a
        // default one. The tile still fills one whole column, hence the lower bound of 1.
        QCOMPARE(t.columnCount, std::max(1, column.columnCount));
        ++next;
        ++checked;
      }
      // The check inside the loop catches a surplus tile, this one a missing one.
      QCOMPARE(next, segments.size());
    }
    // Tiles whose day index fits no column would be skipped by each pass of the loop; comparing
    // the totals catches them.
    QCOMPARE(static_cast<size_t>(checked), l.tiles.size());
  }

  // A layout after a change lays out again only the days the change touches, and gives exactly
  // what laying out the changed week afresh gives.
  void relayoutAfterAChange_data() {
    // The change is a function and not finished data, because the test needs the week both before
    // and after it, with the layouter run in between.
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("days");  // how many days are laid out again
    QTest::newRow("nothing") << Change([](Crowded&) {}) << 0;
    QTest::newRow("retitle in a group")
        << Change([](Crowded& g) { g.named("b").title = QStringLiteral("Renamed"); }) << 1;
    QTest::newRow("status") << Change([](Crowded& g) {
      g.named("w1").status = QStringLiteral("done");
    }) << 1;
    // Nothing about the tile's place changes, but the tile carries the block, so the day has to be
    // laid out again for the new notes to arrive.
    QTest::newRow("notes only") << Change([](Crowded& g) {
      g.named("f1").notes = QStringLiteral("bring the slides");
    }) << 1;
    // Monday loses the block and its group there closes up; Tuesday gains it with a title equal to
    // that day's focus.
    QTest::newRow("title becomes the focus (badge)") << Change([](Crowded& g) {
      g.named("a").title = QStringLiteral("Focus");
      g.named("a").startAt = DateTime::local(2025, 1, 7, 9).toUtc();
      g.named("a").endAt = DateTime::local(2025, 1, 7, 10).toUtc();
      g.sortByStart();
    }) << 2;
    QTest::newRow("move within its day, out of the group") << Change([](Crowded& g) {
      g.moveBy("c", 180);
      g.sortByStart();
    }) << 1;
    QTest::newRow("move to another day") << Change([](Crowded& g) {
      g.moveBy("call", 24 * 60);
      g.sortByStart();
    }) << 2;
    // Moving "a" from Monday to Saturday 09:00 passes twelve blocks in the sorted list, from "b"
    // to "s1". Only the two days it leaves and enters may be laid out again, however far it moves
    // in the list.
    QTest::newRow("move past more than eight blocks") << Change([](Crowded& g) {
      g.moveBy("a", 5 * 24 * 60);
      g.sortByStart();
    }) << 2;
    // After sorting, these nine stand next to each other. They touch Monday to Friday, because
    // "long" reaches Friday morning, which makes five days.
    QTest::newRow("nine blocks in a row removed") << Change([](Crowded& g) {
      for (const char* id : {"a", "b", "c", "focus", "late", "long", "w1", "w2", "call"}) {
        g.remove(id);
      }
    }) << 5;
    // The end goes from 02:00 to 04:00 on Wednesday, still before the visible hours. Wednesday
    // counts all the same, since hidden parts can narrow others.
    QTest::newRow("across midnight, longer")
        << Change([](Crowded& g) { g.named("late").endAt = g.named("late").endAt.addMinutes(120); })
        << 2;
    QTest::newRow("across midnight, back onto one day") << Change([](Crowded& g) {
      g.named("late").endAt = DateTime::local(2025, 1, 7, 23).toUtc();
    }) << 2;
    // The block now ends on Thursday. Friday counts because it loses its part, Wednesday and
    // Thursday because their tiles carry the changed end.
    QTest::newRow("three days, one shorter") << Change([](Crowded& g) {
      g.named("long").endAt = DateTime::local(2025, 1, 9, 20).toUtc();
    }) << 3;
    QTest::newRow("added into a group") << Change([](Crowded& g) {
      g.blocks.push_back(block("new", "dream", DateTime::local(2025, 1, 8, 8, 30), 60, "New"));
      g.sortByStart();
    }) << 1;
    QTest::newRow("removed from a group") << Change([](Crowded& g) { g.remove("w2"); }) << 1;
    // The places stay the same but the ids and so the keys change; a layouter that compared only
    // times and categories would keep tiles with the old keys.
    QTest::newRow("night written again: new blocks in the old places") << Change([](Crowded& g) {
      for (const char* id : {"m1", "m2"}) {
        PlannerTimeBlock& b = g.named(id);
        b.blockId += QStringLiteral("-new");
      }
    }) << 2;
    QTest::newRow("move to another week") << Change([](Crowded& g) {
      g.moveBy("u1", 7 * 24 * 60);
      g.sortByStart();
    }) << 1;
    QTest::newRow("managed night removed: the legacy block under it shows")
        << Change([](Crowded& g) { g.remove("m1"); }) << 1;
    QTest::newRow("managed night added over a legacy block") << Change([](Crowded& g) {
      g.blocks.push_back(
          block("m3", "_managed_sleep_", DateTime::local(2025, 1, 10, 1), 360, "Sleep"));
      g.sortByStart();
    }) << 1;
    // From 05:00, 7.5 hours back is Monday 21:30, slot 86, so an overlay appears in Monday's
    // column. Monday is not counted, because overlays are worked out apart from the days' tiles.
    QTest::newRow("first block earlier: the derived night reaches the evening before")
        << Change([](Crowded& g) {
             g.moveBy("focus", -120);
             g.sortByStart();
           })
        << 1;
    // This block is on Monday the 13th, which has no column. It affects the derived night of the
    // last evening and no tile, hence no day.
    QTest::newRow("the first block of the day after the week") << Change([](Crowded& g) {
      g.moveBy("next", -180);
      g.sortByStart();
    }) << 0;
    QTest::newRow("sleep hours") << Change([](Crowded& g) {
      g.sleep["2025-01-08"] = 5;
      g.sleep["2025-01-10"] = 8;
    }) << 0;
    // The contents of two neighbours with the same start are exchanged, and no sort follows, as it
    // would not change their order. The expected count is the whole week, although both blocks lie
    // on Wednesday.
    QTest::newRow("two blocks of one start swap places")
        << Change([](Crowded& g) { std::swap(g.named("w1"), g.named("w2")); }) << 7;
    QTest::newRow("a second block of the same id") << Change([](Crowded& g) {
      PlannerTimeBlock twin = g.named("s1");
      twin.title = QStringLiteral("Twin");
      g.blocks.push_back(twin);
      g.sortByStart();
    }) << 1;
    // The stored blocks stay as they are; the preview alone makes both days of "late" count.
    QTest::newRow("resize preview") << Change([](Crowded& g) {
      g.input.resize = ResizePreview{QStringLiteral("late"), 84, 6};
    }) << 2;
    // Only Wednesday's focus differs, but the template is treated as one input for the whole week,
    // as are the language, the width and the hours below.
    QTest::newRow("template") << Change([](Crowded& g) {
      g.tmpl["day_3_event"] = Json::array({Json{{"text", "Wed one"}}});
    }) << 7;
    QTest::newRow("language") << Change([](Crowded& g) { g.input.korean = true; }) << 7;
    QTest::newRow("width") << Change([](Crowded& g) { g.input.width = 7 * 150; }) << 7;
    QTest::newRow("hours") << Change([](Crowded& g) { g.input.visibleStartHour = 3; }) << 7;
    // The marker is worked out separately from the tiles, so the passing of time lays out no day.
    QTest::newRow("time") << Change([](Crowded& g) {
      g.input.now = DateTime::local(2025, 1, 9, 14);
    }) << 0;
    QTest::newRow("everything") << Change([](Crowded& g) {
      for (PlannerTimeBlock& b : g.blocks) b.title += QStringLiteral("!");
    }) << 7;
  }
  void relayoutAfterAChange() {
    QFETCH(Change, change);
    QFETCH(int, days);
    Crowded g;
    GridLayouter layouter;
    g.input.blocks = &g.blocks;
    g.input.sleepHoursByDate = &g.sleep;
    g.input.weekTemplate = &g.tmpl;
    // The first call has nothing to keep and lays out seven days. From here on the blocks change
    // in place behind the same pointers, so the layouter has to notice changes by content.
    QCOMPARE(describe(layouter.layout(g.input)), describe(g.layout()));
    QCOMPARE(layouter.daysLaidOut(), 7);
    change(g);
    QCOMPARE(describe(layouter.layout(g.input)), describe(g.layout()));
    QCOMPARE(layouter.daysLaidOut(), days);
    // And back: the kept days serve the next change as well.
    Crowded original;
    // Only the blocks and the sleep hours go back; a changed width, language, preview or template
    // stays. Both sides read the same input, so the comparison holds for those rows too.
    g.blocks = original.blocks;
    g.sleep = original.sleep;
    QCOMPARE(describe(layouter.layout(g.input)), describe(g.layout()));
  }

  // Laid out into the layout before, a change gives the changed week's layout, and the area it
  // reports drawn again is what changedArea finds between the two; none where the two cannot be
  // compared (another width or hours).
  void updateAfterAChange_data() { relayoutAfterAChange_data(); }
  void updateAfterAChange() {
    QFETCH(Change, change);
    QFETCH(int, days);
    Crowded g;
    GridLayouter layouter;
    g.input.blocks = &g.blocks;
    g.input.sleepHoursByDate = &g.sleep;
    g.input.weekTemplate = &g.tmpl;
    GridLayout kept;
    // An empty layout has nothing to compare with, so the first update fills it and reports no
    // area.
    QVERIFY(!layouter.update(g.input, kept, 2));
    QCOMPARE(describe(kept), describe(g.layout()));
    // A copy is needed, since update() writes into the kept layout and the old state would be lost
    // for the comparison.
    const GridLayout before = kept;
    change(g);
    const auto area = layouter.update(g.input, kept, 2);
    const GridLayout after = g.layout();
    QCOMPARE(describe(kept), describe(after));
    QCOMPARE(layouter.daysLaidOut(), days);
    // With another day width or other visible slots the old and new places do not share one scale,
    // so a list of changed rectangles would mean nothing and a full redraw is expected.
    const bool sameGeometry = before.dayWidth == after.dayWidth &&
                              before.visibleStartSlot == after.visibleStartSlot &&
                              before.visibleEndSlot == after.visibleEndSlot;
    const auto expected = vt::weekly::changedArea(before, after, 2);
    if (!sameGeometry) {
      QVERIFY(!area);
    } else {
      // Where the geometry is the same, even the absence of a value has to match, so update() may
      // ask for a full redraw only where changedArea does. After that the rectangles have to agree
      // in order as well.
      QCOMPARE(area.has_value(), expected.has_value());
      if (area) {
        QCOMPARE(QList<QRectF>(area->begin(), area->end()),
                 QList<QRectF>(expected->begin(), expected->end()));
      }
    }
    // And back, into the same layout; then a layout of its own lays out every day.
    Crowded original;
    g.blocks = original.blocks;
    g.sleep = original.sleep;
    (void)layouter.update(g.input, kept, std::nullopt);
    QCOMPARE(describe(kept), describe(g.layout()));
    QCOMPARE(describe(layouter.layout(g.input)), describe(g.layout()));
    QCOMPARE(layouter.daysLaidOut(), 7);
  }
};

// Supplies main() with an application object, which the widget in the hit-test needs. The include
// after it brings in the generated meta-object code, required because the Q_OBJECT class is
// declared in a source file.
QTEST_MAIN(GridLayoutTest)
#include "grid_layout_test.moc"
