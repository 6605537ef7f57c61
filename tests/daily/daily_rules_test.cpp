/*
 * Checks the daily page's pure rules (labels, cycle starts, badges, sleep sums) and its grid
 * geometry against hand-worked values, with no widget or event loop. Times are counted in slots of
 * 15 minutes, 96 to a day, so 05:00 is slot 20 and 23:00 is slot 92. Grid tests fill a GridInputs,
 * run layoutTiles and compare pixel rectangles, where one slot is 13 pixels high and y = 0 is the
 * visible start. Resize tests drive a ResizeSession with pointer positions and read back its
 * preview. No state is shared between tests, and the sample blocks come from the two helpers at
 * the top.
 */
#include "features/daily/domain/daily_rules.h"
#include "core/utils/day_segments.h"
#include "features/daily/application/daily_grid_layout.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using vt::DateTime;
using vt::Json;
using vt::PlannerTimeBlock;
using namespace vt::daily;

namespace {

// This day is a Wednesday, which is why the templates below use keys that start with day_3. Moving
// it to another weekday would leave the badges without a match, and the literal day 11 passed to
// at() must move with it.
const DateTime kWednesday = DateTime::local(2026, 3, 11);

// The end is derived from the length, so a block can run past midnight: 22:00 with 240 minutes
// ends at 02:00 on the next day. Category decides most of what the tests look at; the status is
// the same for all sample blocks.
PlannerTimeBlock block(const QString& id, const QString& title, const QString& category,
                       const DateTime& start, int minutes) {
  PlannerTimeBlock b;
  b.blockId = id;
  b.title = title;
  b.category = category;
  b.status = "planned";
  b.startAt = start;
  b.endAt = start.addMinutes(minutes);
  return b;
}

// Year and month are fixed, so `day` is a day of March 2026 and the result is local time.
DateTime at(int day, int hour, int minute = 0) {
  return DateTime::local(2026, 3, day, hour, minute);
}

}  // namespace

// Qt Test runs the private slots as tests and calls the slot with the suffix _data first to fill
// the table for its partner. A column name there must equal the variable name in QFETCH, with the
// same type, or the fetch fails at run time.
class DailyRulesTest : public QObject {
  Q_OBJECT

 private slots:
  // The arguments are slots, not hours: slot 37 is 37 * 15 = 555 minutes, so 09:15, and slot 97
  // wraps to slot 1, 00:15. A row off the full hour has an empty hour label. Sleep hours round to
  // the nearest quarter: 7.3 * 4 = 29.2, rounded to 29, gives 7.25.
  void labels_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slot 37") << slotLabel(37) << "09:15";
    QTest::newRow("slot 96 wraps") << slotLabel(97) << "00:15";
    QTest::newRow("hour row") << hourLabel(20) << "5";
    QTest::newRow("half hour row") << hourLabel(22) << "";
    QTest::newRow("hour 13") << hourLabel(52) << "13";
    QTest::newRow("sleep 7") << formatSleepHours(7) << "7h";
    QTest::newRow("sleep 7.5") << formatSleepHours(7.5) << "7.5h";
    QTest::newRow("sleep 7.3 rounds to quarters") << formatSleepHours(7.3) << "7.25h";
    QTest::newRow("sleep 10") << formatSleepHours(10) << "10h";
    QTest::newRow("sleep 0") << formatSleepHours(0) << "0h";
    QTest::newRow("duration 1") << durationLabel(1) << "15m";
    QTest::newRow("duration 4") << durationLabel(4) << "1h";
    QTest::newRow("duration 5") << durationLabel(5) << "1h 15m";
    QTest::newRow("duration 0") << durationLabel(0) << "0m";
    QTest::newRow("date label") << dateLabel(DateTime::local(2026, 3, 9, 13)) << "2026-03-09";
    QTest::newRow("one decimal") << oneDecimalHours(8) << "8.0h";
  }
  void labels() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
  }

  // The expected starts are all Mondays. 9 March is nine weeks after 5 January and still belongs
  // to that cycle, while 6 April, thirteen weeks after it, opens its own. A day before the first
  // Monday of January goes back into the old year.
  void cycleStarts_data() {
    QTest::addColumn<DateTime>("day");
    QTest::addColumn<DateTime>("start");
    QTest::newRow("1 January 2026") << DateTime::local(2026, 1, 1) << DateTime::local(2025, 12, 29);
    QTest::newRow("5 January 2026") << DateTime::local(2026, 1, 5) << DateTime::local(2026, 1, 5);
    QTest::newRow("9 March 2026") << DateTime::local(2026, 3, 9) << DateTime::local(2026, 1, 5);
    QTest::newRow("6 April 2026") << DateTime::local(2026, 4, 6) << DateTime::local(2026, 4, 6);
  }
  void cycleStarts() {
    QFETCH(DateTime, day);
    QFETCH(DateTime, start);
    QCOMPARE(cycleStartFor(day), start);
  }

  void chartLabelsEndWithToday() {
    // Seven days, oldest first, without leading zeros, and the last one carries a second line. The
    // parentheses around the list keep the macro from splitting it at its commas.
    QCOMPARE(chartLabels(DateTime::local(2026, 3, 15)),
             (QStringList{"3/9", "3/10", "3/11", "3/12", "3/13", "3/14", "3/15\nToday"}));
  }

  void priorityBadges_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("badge");
    QTest::newRow("focus") << " Ship "
                           << "P1";
    QTest::newRow("first important") << "Plan"
                                     << "P2";
    QTest::newRow("second important (done)") << "Call"
                                             << "P3";
    QTest::newRow("third important") << "Later"
                                     << "";
    QTest::newRow("not important") << "Plain"
                                   << "";
    QTest::newRow("case matters") << "ship"
                                  << "";
  }
  void priorityBadges() {
    QFETCH(QString, title);
    QFETCH(QString, badge);
    const Json tmpl{
        {"day_3_event", Json::array({Json{{"text", "Ship"}}})},
        {"day_3_todo", Json::array({Json{{"text", "Plain"}, {"status", "done"}},
                                    Json{{"text", "Plan"}, {"status", "important"}},
                                    Json{{"text", "Call"}, {"status", "important_done"}},
                                    Json{{"text", "Later"}, {"status", "important"}}})}};
    QCOMPARE(priorityBadge(block("b", title, "growth", at(11, 9), 15), tmpl, 3), badge);
  }

  // A bedtime of 23:00 counts as the evening before, which gives 8 hours. 08:00 stays on the same
  // day as the wake time, so the result is -1 and is not clamped to zero. A time that can't be
  // parsed gives 0.
  void theNightFromTimes_data() {
    QTest::addColumn<QString>("bed");
    QTest::addColumn<QString>("wake");
    QTest::addColumn<double>("hours");
    QTest::newRow("23 to 7") << "23:00"
                             << "07:00" << 8.0;
    QTest::newRow("same day after wake is negative") << "08:00"
                                                     << "07:00" << -1.0;
    QTest::newRow("unreadable") << "x"
                                << "07:00" << 0.0;
  }
  void theNightFromTimes() {
    QFETCH(QString, bed);
    QFETCH(QString, wake);
    QFETCH(double, hours);
    QCOMPARE(nightFromTimes(bed, wake, kWednesday), hours);
  }

  // Block b has the right category but lies on the day before, and c is on the day but is managed
  // sleep, not a nap. What is left is a, 30 minutes or 0.5 hours.
  void napsCountOnlySleepBlocksOfTheDay() {
    const std::vector<PlannerTimeBlock> blocks{
        block("a", "Nap", "sleep", at(11, 14), 30), block("b", "Nap", "sleep", at(10, 14), 60),
        block("c", "Sleep", "_managed_sleep_", at(11, 0), 420)};
    QCOMPARE(napHours(blocks, kWednesday), 0.5);
  }

  void habitIds() {
    const QString id = newHabitId();
    QVERIFY2(QRegularExpression("^\\[#[0-9a-f]{5}\\]$").match(id).hasMatch(), qPrintable(id));
  }

  // --- Grid layout ------------------------------------------------------------------------

  void overlappingBlocksShareTheWidthAndSleepKeepsIt() {
    GridInputs in;
    in.selectedDate = kWednesday;
    in.width = 330;
    in.blocks = {block("s", "Sleep", "_managed_sleep_", at(11, 5), 180),
                 block("a", "A", "growth", at(11, 6), 60),
                 block("b", "B", "life", at(11, 6, 30), 60),
                 block("auto", "x", "_auto_sleep_", at(11, 7), 60)};
    const auto tiles = layoutTiles(in);
    QCOMPARE(tiles.size(), std::size_t(3));
    // The id joins the block id and the day of the segment, without zero padding, so the two
    // halves of a block over midnight can be told apart.
    QCOMPARE(tiles[0].id, QString("block-s@2026-3-11"));
    // Managed sleep takes the full 300 pixels from x = 24 and is left out of the sharing. 05:00 is
    // slot 20, the visible start, so it begins at y = 0 and its 180 minutes fill 12 rows. The
    // "_auto_sleep_" block yields no tile, hence three tiles from four blocks.
    QCOMPARE(tiles[0].rect, QRectF(24, 0, 300, 12 * 13));
    QVERIFY(tiles[0].managed && !tiles[0].draggable);
    // Two overlapping blocks split the 300 pixels into lanes of 150, each drawn 2 narrower as a
    // gap: x = 24 and x = 24 + 150 = 174. 06:00 is slot 24, four rows below the start; 06:30 is
    // two rows further down.
    QCOMPARE(tiles[1].rect, QRectF(24, 4 * 13, 148, 4 * 13));
    QCOMPARE(tiles[2].rect, QRectF(174, 6 * 13, 148, 4 * 13));
  }

  // The day's segments, made once, place as a full layout does in another width, other visible
  // hours or with the template's badges.
  void segmentsPlaceAsAFullLayout_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("visibleStart");
    QTest::addColumn<bool>("badges");
    QTest::newRow("wider") << 520.0 << 20 << false;
    QTest::newRow("narrower") << 200.0 << 20 << false;
    QTest::newRow("from midnight") << 330.0 << 0 << false;
    QTest::newRow("from nine") << 330.0 << 36 << false;
    QTest::newRow("badges") << 330.0 << 20 << true;
  }
  void segmentsPlaceAsAFullLayout() {
    QFETCH(double, width);
    QFETCH(int, visibleStart);
    QFETCH(bool, badges);
    GridInputs in;
    in.selectedDate = kWednesday;
    in.width = 330;
    // The set covers the hard cases: a block that comes in from the day before, managed sleep,
    // three blocks that all overlap from 06:45 to 07:00, and one from 08:00 to 10:00 that a start
    // at nine (slot 36) cuts in half.
    in.blocks = {block("n", "Night shift", "growth", at(10, 22), 240),
                 block("s", "Sleep", "_managed_sleep_", at(11, 5), 180),
                 block("a", "Ship", "growth", at(11, 6), 60),
                 block("b", "Plan", "life", at(11, 6, 30), 60),
                 block("c", "Call", "dream", at(11, 6, 45), 30),
                 block("e", "Early", "growth", at(11, 8), 120)};
    // The segments must be made before width, visible start and template change below. That order
    // is the point of the test: placeTiles has to take those three from its inputs, not from what
    // held when the segments were made.
    const std::vector<DaySegment> segments = daySegments(in);
    in.width = width;
    in.visibleStartSlot = visibleStart;
    if (badges) {
      in.tmpl =
          Json{{"day_3_event", Json::array({Json{{"text", "Ship"}}})},
               {"day_3_todo", Json::array({Json{{"text", "Plan"}, {"status", "important"}},
                                           Json{{"text", "Call"}, {"status", "important"}}})}};
    }
    const auto placed = placeTiles(segments, in);
    const auto full = layoutTiles(in);
    // A failed comparison leaves the test here, so the loop can index both lists with the same i.
    QCOMPARE(placed.size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
      QCOMPARE(placed[i].id, full[i].id);
      QCOMPARE(placed[i].rect, full[i].rect);
      QCOMPARE(placed[i].visibleSlots, full[i].visibleSlots);
      QCOMPARE(placed[i].badge, full[i].badge);
      QCOMPARE(placed[i].maxLines, full[i].maxLines);
      QCOMPARE(placed[i].topHandle, full[i].topHandle);
      QCOMPARE(placed[i].bottomHandle, full[i].bottomHandle);
      QCOMPARE(placed[i].draggable, full[i].draggable);
    }
    // Equal badges on both sides could also mean that both are empty, so one known badge is
    // checked by value.
    if (badges) {
      const auto ship = std::find_if(full.begin(), full.end(),
                                     [](const GridTile& t) { return t.block.blockId == "a"; });
      QVERIFY(ship != full.end());
      QCOMPARE(ship->badge, QString("P1"));
    }
  }

  // The block runs from 22:00 to 02:00. A day gets the handle for the end that lies in it: the top
  // on the 10th, the bottom on the 11th. Dragging is possible on the day of the start alone. On
  // the 11th the tile begins at midnight and is 2 hours, or 8 rows, high.
  void aBlockOverMidnightHasHandlesPerDay() {
    GridInputs in;
    in.width = 330;
    in.visibleStartSlot = 0;
    in.visibleEndSlot = 96;
    in.blocks = {block("n", "Night shift", "growth", at(10, 22), 240)};
    in.selectedDate = DateTime::local(2026, 3, 10);
    auto first = layoutTiles(in);
    QCOMPARE(first.size(), std::size_t(1));
    QVERIFY(first[0].topHandle && !first[0].bottomHandle && first[0].draggable);
    in.selectedDate = kWednesday;
    auto second = layoutTiles(in);
    QCOMPARE(second.size(), std::size_t(1));
    QVERIFY(!second[0].topHandle && second[0].bottomHandle && !second[0].draggable);
    QCOMPARE(second[0].rect.top(), 0.0);
    QCOMPARE(second[0].rect.height(), 8 * 13.0);
  }

  // "Early" covers slots 16 to 24 and is cut at the default visible start, slot 20, which leaves 4
  // slots; the line limit of 2 goes with that visible part. "Late" starts at slot 92, where the
  // visible hours end, and gets no tile.
  void aBlockAboveTheVisibleStartIsCut() {
    GridInputs in;
    in.selectedDate = kWednesday;
    in.width = 330;
    in.blocks = {block("e", "Early", "growth", at(11, 4), 120),
                 block("l", "Late", "growth", at(11, 23), 30)};
    const auto tiles = layoutTiles(in);
    QCOMPARE(tiles.size(), std::size_t(1));
    QCOMPARE(tiles[0].rect.top(), 0.0);
    QCOMPARE(tiles[0].visibleSlots, 4);
    QCOMPARE(tiles[0].maxLines, 2);
  }

  void shortTilesKeepATapArea() {
    GridInputs in;
    in.selectedDate = kWednesday;
    in.width = 330;
    in.blocks = {block("s", "Short", "growth", at(11, 9), 15),
                 block("l", "Long", "growth", at(11, 12), 60)};
    const auto tiles = layoutTiles(in);
    QCOMPARE(tiles.size(), std::size_t(2));
    // One slot is 13 pixels high, so full handles of 10 pixels at both ends would leave no body.
    // Each shrinks to a third, about 4.3 pixels, and the body keeps the same amount.
    QCOMPARE(tiles[0].handleHeight(), 13.0 / 3);
    QVERIFY(tiles[0].bodyRect().height() > 4);
    QCOMPARE(tiles[1].handleHeight(), 10.0);
    // 12:00 is 7 hours, or 28 rows, below 05:00. The body is the 52 pixel tile less 10 pixels of
    // handle at both ends, and a block without neighbours is still 2 pixels narrower than the 300.
    QCOMPARE(tiles[1].bodyRect(), QRectF(24, 7 * 4 * 13 + 10, 300 - 2, 4 * 13 - 20));
  }

  // Blocks from the store carry UTC starts: in Seoul a night from midnight, in New York an
  // evening lies on another UTC date than its local one.
  void aLegacySleepBlockUnderManagedSleepIsHidden_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("asStored");
    QTest::newRow("morning, local values") << 5 << 120 << false;
    QTest::newRow("morning, as stored") << 5 << 120 << true;
    QTest::newRow("from midnight, as stored") << 0 << 540 << true;
    QTest::newRow("evening, as stored") << 21 << 120 << true;
  }
  void aLegacySleepBlockUnderManagedSleepIsHidden() {
    QFETCH(int, hour);
    QFETCH(int, minutes);
    QFETCH(bool, asStored);
    // Seoul is nine hours ahead, so its midnight of the 11th is 15:00 UTC on the 10th. A layout
    // that read the date straight from the stored value would put the block on the wrong day.
    const auto stored = [asStored](const DateTime& t) { return asStored ? t.toUtc() : t; };
    GridInputs in;
    in.selectedDate = kWednesday;
    in.width = 330;
    // The second block starts 30 minutes later and is 30 minutes shorter, so both end together and
    // it lies wholly inside the managed one.
    in.blocks = {block("m", "수면", "_managed_sleep_", stored(at(11, hour)), minutes),
                 block("l", "sleep", "sleep", stored(at(11, hour, 30)), minutes - 30)};
    const auto tiles = layoutTiles(in);
    QCOMPARE(tiles.size(), std::size_t(1));
    QCOMPARE(tiles[0].block.blockId, QString("m"));
  }

  // Zero hours and an hour of -1 stand for "not given". The morning box runs from the visible
  // start to the first block: 07:00 is slot 28. The evening box starts at tomorrow's first hour
  // less the sleep: 06:00 less 8 hours is 22:00, slot 88. With 07:00 less 5 hours, bedtime is
  // 02:00, past midnight, so this day shows no box.
  void sleepBoxes_data() {
    QTest::addColumn<int>("firstBlockHour");
    QTest::addColumn<double>("today");
    QTest::addColumn<double>("tomorrow");
    QTest::addColumn<int>("tomorrowHour");
    QTest::addColumn<QList<int>>("boxes");  // from, to pairs
    QTest::newRow("morning box from the visible start")
        << 7 << 8.0 << 0.0 << -1 << QList<int>{20, 28};
    QTest::newRow("evening box to the visible end") << -1 << 0.0 << 8.0 << 6 << QList<int>{88, 92};
    QTest::newRow("no evening box after noon") << -1 << 0.0 << 8.0 << 14 << QList<int>{};
    QTest::newRow("short night starts after midnight") << -1 << 0.0 << 5.0 << 7 << QList<int>{};
    QTest::newRow("both") << 9 << 7.0 << 9.0 << 7 << QList<int>{20, 36, 88, 92};
  }
  void sleepBoxes() {
    QFETCH(int, firstBlockHour);
    QFETCH(double, today);
    QFETCH(double, tomorrow);
    QFETCH(int, tomorrowHour);
    QFETCH(QList<int>, boxes);
    std::vector<PlannerTimeBlock> day;
    if (firstBlockHour >= 0)
      day.push_back(block("w", "Work", "growth", at(11, firstBlockHour), 60));
    std::optional<DateTime> tomorrowStart;
    if (tomorrowHour >= 0) tomorrowStart = at(12, tomorrowHour);
    // The full name is needed because the test slot has the same name and would hide the function.
    const auto result = vt::daily::sleepBoxes(day, today > 0 ? std::optional(today) : std::nullopt,
                                              tomorrow > 0 ? std::optional(tomorrow) : std::nullopt,
                                              tomorrowStart, 20, 92);
    QList<int> flat;
    for (const SleepBox& b : result) flat << b.from << b.to;
    QCOMPARE(flat, boxes);
  }

  // The position is in slots from midnight, not from the visible start: 10:30 is 42. Another day,
  // 04:00 (slot 16) and 23:10 (past slot 92) give no position at all, rather than one clamped to
  // the edge.
  void theCurrentTimeLineShowsOnTodayOnly() {
    QCOMPARE(currentTimePosition(kWednesday, at(11, 10, 30), 20, 92), std::optional<double>(42.0));
    QCOMPARE(currentTimePosition(kWednesday, at(12, 10, 30), 20, 92), std::nullopt);
    QCOMPARE(currentTimePosition(kWednesday, at(11, 4, 0), 20, 92), std::nullopt);
    QCOMPARE(currentTimePosition(kWednesday, at(11, 23, 10), 20, 92), std::nullopt);
  }

  // Dragging the top keeps the end fixed: 06:00 to 07:00 is slots 24 to 28, and a top stopped at
  // 20 leaves 8 slots. Dragging the bottom keeps the start, so from slot 40 to the visible end at
  // 92 there are 52. A block that already starts above the visible hours is not pulled down to
  // them. 6.5 pixels are half a row and count as one; 6.4 count as none.
  void resizeClamps_data() {
    QTest::addColumn<int>("startHour");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("fromTop");
    QTest::addColumn<double>("dy");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("slotCount");
    QTest::newRow("top moves up to the visible start") << 6 << 60 << true << -40 * 13.0 << 20 << 8;
    QTest::newRow("top stops one slot before the end") << 10 << 60 << true << 40 * 13.0 << 43 << 1;
    QTest::newRow("top of a block above the visible start stays")
        << 4 << 120 << true << -13.0 << 16 << 8;
    QTest::newRow("bottom keeps one slot") << 10 << 60 << false << -20 * 13.0 << 40 << 1;
    QTest::newRow("bottom stops at the visible end") << 10 << 60 << false << 80 * 13.0 << 40 << 52;
    QTest::newRow("half a row rounds away from zero") << 10 << 60 << false << 6.5 << 40 << 5;
    QTest::newRow("under half a row stays") << 10 << 60 << false << 6.4 << 40 << 4;
  }
  void resizeClamps() {
    QFETCH(int, startHour);
    QFETCH(int, minutes);
    QFETCH(bool, fromTop);
    QFETCH(double, dy);
    QFETCH(int, start);
    QFETCH(int, slotCount);
    const PlannerTimeBlock b = block("r", "R", "growth", at(11, startHour), minutes);
    const auto segment = vt::splitBlockByLocalDay(b).front();
    // The session is given the pointer's y at the press and update() takes its current y, so only
    // the difference counts; 200 is an arbitrary start.
    ResizeSession session(b, fromTop, segment, 200.0, 20, 92);
    session.update(200.0 + dy);
    QCOMPARE(session.previewStartSlot(), start);
    QCOMPARE(session.previewSlots(), slotCount);
  }

  // Sizes count from the block's real start at 22:00 on the day before, not from the top of the
  // segment being dragged. Fewer than 9 slots would end the block by midnight and take away the
  // segment under the pointer. The upper limit is 96 slots, one whole day, although the visible
  // end of the second day lies 8 + 92 = 100 slots from the start.
  void resizeOnTheSecondDayKeepsASlotOfThatDay() {
    const PlannerTimeBlock b = block("n", "N", "growth", at(10, 22), 240);
    const auto segments = vt::splitBlockByLocalDay(b);
    QCOMPARE(segments.size(), std::size_t(2));
    ResizeSession session(b, false, segments[1], 0.0, 20, 92);
    QCOMPARE(session.minSlots(), 9);  // 8 slotCount to midnight, then one of the next day
    session.update(-100 * 13.0);
    QCOMPARE(session.previewSlots(), 9);
    QCOMPARE(session.maxSlots(), 96);
  }
};

// A core application is enough here, as the tiles are compared as plain values and nothing is
// painted. The include below brings in the meta-object code, needed because a class with Q_OBJECT
// is defined in this source file.
QTEST_GUILESS_MAIN(DailyRulesTest)
#include "daily_rules_test.moc"
