/*
 * Checks how time blocks are cut into per-day segments of 15-minute slots, how overlapping
 * segments share columns, which durations are offered and how many minutes a block shares with a
 * range. Tables of rows feed most tests: a function ending in _data fills the rows and its
 * namesake runs once per row. The splitting tests turn the result into one line of text with
 * describe(), so a row states days, slots and continuation flags together. The column tests skip
 * splitting, build segments straight from slot numbers and look results up by segment key, which
 * joins block id and day.
 */
#include "core/utils/day_segments.h"
#include "core/utils/sleep_block_rules.h"
#include "core/utils/slot_utils.h"

#include <QTest>

using vt::DateTime;
using vt::PlannerTimeBlock;
using vt::TimeBlockColumn;
using vt::TimeBlockDaySegment;

namespace {

PlannerTimeBlock block(const QString& id, const DateTime& start, const DateTime& end,
                       const QString& category = QStringLiteral("impact_direct")) {
  PlannerTimeBlock b;
  b.blockId = id;
  b.title = id;
  b.category = category;
  b.priority = 1;
  b.startAt = start;
  b.endAt = end;
  b.status = QStringLiteral("planned");
  return b;
}

// "day:start-end:flags" per segment, flags "<" continues from the previous day, ">" to the next.
QString describe(const std::vector<TimeBlockDaySegment>& segments) {
  QStringList parts;
  for (const auto& s : segments) {
    parts << QStringLiteral("%1:%2-%3:%4%5")
                 .arg(s.day.toIso8601String().left(10))
                 .arg(s.startSlot)
                 .arg(s.endSlot)
                 .arg(s.continuesFromPreviousDay ? "<" : "")
                 .arg(s.continuesToNextDay ? ">" : "");
    // No expected text holds this mark, so a segment whose day is in UTC or not at midnight fails
    // the comparison even when its date and slots are right.
    if (s.day.hour() != 0 || s.day.minute() != 0 || s.day.isUtc()) parts.last() += "!notmidnight";
  }
  return parts.join(QLatin1Char(' '));
}

// A segment of its own (no block needed) at slots [start, end) of 9 March 2026.
TimeBlockDaySegment segment(const QString& id, int start, int end) {
  const DateTime day = DateTime::local(2026, 3, 9);
  // The block's times are derived from the slots so that both agree: slots 4 to 8 give a block
  // from 01:00 to 02:00.
  return {block(id, day.addMinutes(start * 15), day.addMinutes(end * 15)),
          day,
          start,
          end,
          false,
          false};
}

}  // namespace

class DaySegmentsTest : public QObject {
  Q_OBJECT

 private slots:
  void splitsAtLocalMidnights_data() {
    QTest::addColumn<DateTime>("start");
    QTest::addColumn<DateTime>("end");
    QTest::addColumn<QString>("segments");
    const auto at = [](int d, int h, int m = 0) { return DateTime::local(2026, 3, d, h, m); };
    // 22:00 is slot 22 * 4 = 88 and a day ends at slot 96, so 8 of the 12 slots fall on the 9th
    // and 4 on the 10th.
    QTest::newRow("one midnight") << at(9, 22) << at(10, 1)
                                  << "2026-03-09:88-96:> 2026-03-10:0-4:<";
    // 65 minutes round to 4 slots, which fill 92 to 96 and leave nothing for the 10th, although
    // the block ends after midnight.
    QTest::newRow("rounded length stays on first day")
        << at(9, 23) << at(10, 0, 5) << "2026-03-09:92-96:";
    // 70 minutes round to 5 slots, one more than the 9th can hold, so the 10th gets slot 0.
    QTest::newRow("ten minutes after midnight")
        << at(9, 23) << at(10, 0, 10) << "2026-03-09:92-96:> 2026-03-10:0-1:<";
    QTest::newRow("23:50 to 00:05") << at(9, 23, 50) << at(10, 0, 5) << "2026-03-09:95-96:";
    QTest::newRow("two midnights, ends at midnight")
        << at(9, 22) << at(11, 0) << "2026-03-09:88-96:> 2026-03-10:0-96:<";
    // 26 hours and 5 minutes round to 104 slots, used up by 8 on the 9th and 96 on the 10th. No
    // empty segment appears for the 11th, and the 10th has no ">" flag.
    QTest::newRow("two midnights, final day gets nothing")
        << at(9, 22) << at(11, 0, 5) << "2026-03-09:88-96:> 2026-03-10:0-96:<";
    // A block without length still takes one slot, so that it has a place in the day; the row
    // below expects the same of a negative length.
    QTest::newRow("zero length") << at(9, 9) << at(9, 9) << "2026-03-09:36-37:";
    QTest::newRow("end before start") << at(9, 9) << at(9, 8) << "2026-03-09:36-37:";
    QTest::newRow("seconds are ignored for the start slot")
        << at(9, 9, 14).addSeconds(59) << at(9, 10) << "2026-03-09:36-39:";
    // New York changes to daylight saving time on 8 March 2026 (a 23-hour day) and back on
    // 1 November 2026 (25 hours); in other zones these are ordinary days.
    QTest::newRow("over the spring change")
        << at(7, 22) << at(9, 1) << "2026-03-07:88-96:> 2026-03-08:0-96:<> 2026-03-09:0-4:<";
    QTest::newRow("over the autumn change")
        << DateTime::local(2026, 10, 31, 22) << DateTime::local(2026, 11, 2, 1)
        << "2026-10-31:88-96:> 2026-11-01:0-96:<> 2026-11-02:0-4:<";
  }
  void splitsAtLocalMidnights() {
    QFETCH(DateTime, start);
    QFETCH(DateTime, end);
    QFETCH(QString, segments);
    QCOMPARE(describe(vt::splitBlockByLocalDay(block("b", start, end))), segments);
  }

  void splitsUtcBlocksOnTheirLocalDays() {
    // A stored block carries UTC instants; its segments are on local days.
    const DateTime localStart = DateTime::local(2026, 3, 9, 22);
    // The end is three hours after the start, so the block crosses local midnight whatever the UTC
    // offset is.
    const auto b = block("b", localStart.toUtc(), localStart.addSeconds(3 * 3600).toUtc());
    const auto segments = vt::splitBlockByLocalDay(b);
    QCOMPARE(describe(segments), QStringLiteral("2026-03-09:88-96:> 2026-03-10:0-4:<"));
    // Noon is accepted because isOnDay looks at the calendar day, not at the exact midnight held
    // in the segment.
    QVERIFY(segments[0].isOnDay(DateTime::local(2026, 3, 9, 12)));
    QVERIFY(!segments[0].isOnDay(DateTime::local(2026, 3, 10)));
  }

  void resizePreviewReplacesStartAndEnd() {
    const auto b = block("b", DateTime::local(2026, 3, 9, 9), DateTime::local(2026, 3, 9, 10));
    // The nullopt leaves the block's own start at 09:00, slot 36, while the given end of 12:00
    // takes the place of 10:00 and moves the end to slot 48.
    const auto segments =
        vt::splitBlockByLocalDay(b, std::nullopt, DateTime::local(2026, 3, 9, 12));
    QCOMPARE(describe(segments), QStringLiteral("2026-03-09:36-48:"));
  }

  void placesOverlapsInColumns_data() {
    QTest::addColumn<QList<int>>("ranges");   // start, end pairs, in the order given
    QTest::addColumn<QList<int>>("columns");  // column index, count pairs per segment
    // The first and third segments only touch, but the second overlaps both and joins them in one
    // cluster. All three therefore get a count of 2, and the third goes back to column 0, free
    // again from slot 4.
    QTest::newRow("chain of three") << QList<int>{0, 4, 2, 6, 4, 8} << QList<int>{0, 2, 1, 2, 0, 2};
    // Ends are exclusive: a segment ending at slot 4 and one starting there don't overlap, so each
    // has the full width.
    QTest::newRow("touching segments") << QList<int>{0, 4, 4, 8} << QList<int>{0, 1, 0, 1};
    // Columns follow start order, not input order: 0-4 takes column 0, 2-6 takes column 1, and
    // 4-8, given first, reuses column 0.
    QTest::newRow("unsorted input") << QList<int>{4, 8, 0, 4, 2, 6} << QList<int>{0, 2, 0, 2, 1, 2};
    QTest::newRow("three at once") << QList<int>{0, 8, 1, 3, 2, 4} << QList<int>{0, 3, 1, 3, 2, 3};
    // The segment 4-6 takes column 1 after 1-3 has left it. The count stays at 2, the most that
    // overlap at one time.
    QTest::newRow("reuses freed column")
        << QList<int>{0, 10, 1, 3, 4, 6} << QList<int>{0, 2, 1, 2, 1, 2};
  }
  void placesOverlapsInColumns() {
    QFETCH(QList<int>, ranges);
    QFETCH(QList<int>, columns);
    std::vector<TimeBlockDaySegment> segments;
    for (int i = 0; i < ranges.size(); i += 2) {
      // Each segment needs its own id, because all share one day and equal keys would merge their
      // results.
      segments.push_back(segment(QStringLiteral("s%1").arg(i / 2), ranges[i], ranges[i + 1]));
    }
    const auto result = vt::computeSegmentColumns(segments, {});
    QCOMPARE(result.size(), qsizetype(segments.size()));
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const TimeBlockColumn c = result.value(vt::timeBlockSegmentKey(segments[i]));
      QCOMPARE(c.columnIndex, columns[int(2 * i)]);
      QCOMPARE(c.columnCount, columns[int(2 * i + 1)]);
    }
  }

  void managedSleepTakesNoColumn() {
    const DateTime day = DateTime::local(2026, 3, 9);
    auto sleep = block("sleep", day, day.addSeconds(7 * 3600), QStringLiteral("_managed_sleep_"));
    // Sleep covers slots 0 to 28 and thus all of the work segment at 4 to 8. Were it counted, work
    // would have to share its width.
    std::vector<TimeBlockDaySegment> segments = {{sleep, day, 0, 28, false, false},
                                                 segment("work", 4, 8)};
    const auto result = vt::computeSegmentColumns(segments, vt::isManagedSleepBlock);
    QCOMPARE(result.size(), 1);
    // Absence is tested with contains, since value() would hand back a default column for a
    // missing key.
    QVERIFY(!result.contains(vt::timeBlockSegmentKey(segments[0])));
    QCOMPARE(result.value(vt::timeBlockSegmentKey(segments[1])), (TimeBlockColumn{0, 1}));
  }

  void segmentsOfDifferentDaysDoNotShareClusters() {
    auto first = segment("a", 0, 8);
    auto second = segment("b", 2, 6);
    // Only the segment's day changes; its block keeps its times on the 9th. The two slot ranges
    // overlap, so separate columns show that clusters are formed by the segment's day.
    second.day = DateTime::local(2026, 3, 10);
    const auto result = vt::computeSegmentColumns({first, second}, {});
    QCOMPARE(result.value(QStringLiteral("a@2026-3-9")), (TimeBlockColumn{0, 1}));
    QCOMPARE(result.value(QStringLiteral("b@2026-3-10")), (TimeBlockColumn{0, 1}));
  }

  void offersDurations_data() {
    QTest::addColumn<int>("current");  // -1: not given
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("mustContain");
    QTest::newRow("no current") << -1 << 48 << 96;
    // 25 isn't among the 48 standard durations and is added to them. After clamping, 200 and 0
    // become 96 and 1, which are already in the list, so the count stays at 48.
    QTest::newRow("current 25") << 25 << 49 << 25;
    QTest::newRow("current 200 clamps to 96") << 200 << 48 << 96;
    QTest::newRow("current 0 clamps to 1") << 0 << 48 << 1;
    QTest::newRow("current 50") << 50 << 49 << 50;
  }
  void offersDurations() {
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, mustContain);
    const auto options =
        vt::timeBlockDurationOptions(current < 0 ? std::nullopt : std::optional<int>(current));
    QCOMPARE(int(options.size()), count);
    QVERIFY(std::is_sorted(options.begin(), options.end()));
    // adjacent_find sees only neighbours, so it proves that there are no duplicates just because
    // the list was found sorted before.
    QVERIFY(std::adjacent_find(options.begin(), options.end()) == options.end());
    QVERIFY(std::find(options.begin(), options.end(), mustContain) != options.end());
  }

  void countsOverlapMinutes_data() {
    QTest::addColumn<int>("rangeStartHour");
    QTest::addColumn<int>("rangeEndHour");
    QTest::addColumn<qint64>("minutes");
    // The block runs from 09:00 to 10:30, so a range from 10:00 shares 30 minutes with it. A range
    // that begins after the block gives 0, not a negative number.
    QTest::newRow("partial") << 10 << 12 << qint64(30);
    QTest::newRow("after the block") << 11 << 12 << qint64(0);
    QTest::newRow("covers the block") << 8 << 12 << qint64(90);
  }
  void countsOverlapMinutes() {
    QFETCH(int, rangeStartHour);
    QFETCH(int, rangeEndHour);
    QFETCH(qint64, minutes);
    const auto b = block("b", DateTime::local(2026, 3, 9, 9), DateTime::local(2026, 3, 9, 10, 30));
    QCOMPARE(vt::overlapMinutes(b, DateTime::local(2026, 3, 9, rangeStartHour),
                                DateTime::local(2026, 3, 9, rangeEndHour)),
             minutes);
  }
};

QTEST_GUILESS_MAIN(DaySegmentsTest)
#include "day_segments_test.moc"
