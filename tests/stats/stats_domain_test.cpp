/*
 * Checks the calendar arithmetic, labels and figures behind a statistics page against values
 * worked out by hand. The helpers build complete positions and time blocks, and most tests take
 * their cases from a table in the matching _data function. A position gives a range, and the range
 * with blocks and stored sleep gives a summary, from which the rows, bar segments and pie slices
 * are derived. Dates are in local time and no test sets the zone, so one run covers only the zone
 * of its process.
 */
#include "core/utils/planner_date_utils.h"
#include "features/stats/domain/stats_period.h"
#include "features/stats/domain/stats_summary.h"

#include <QTest>

#include <cmath>
#include <numbers>

using vt::DateTime;
using vt::Json;
using vt::StatsPeriod;
using vt::StatsPosition;

// Lets a position be stored in the columns of a Qt Test table, which keep their values as meta
// types.
Q_DECLARE_METATYPE(StatsPosition)

namespace {

// Fills the fields that the chosen period does not use as well, because steps() compares whole
// positions and a stray difference in an unused field would fail it.
StatsPosition at(StatsPeriod period, int week, const DateTime& cycleStart, const DateTime& month,
                 const DateTime& twelve) {
  StatsPosition p;
  p.period = period;
  p.weekNumber = week;
  p.cycleStart = cycleStart;
  p.monthStart = month;
  p.twelveWeekStart = twelve;
  return p;
}

// The month is a fixed filler, and the twelve-week start follows the cycle start.
StatsPosition week(int n, const DateTime& cycleStart) {
  return at(StatsPeriod::week, n, cycleStart, DateTime::local(2026, 3, 1), cycleStart);
}
// The week number and both cycle dates are fixed fillers, so two month positions differ only in
// the month.
StatsPosition month(int year, int m) {
  return at(StatsPeriod::month, 1, DateTime::local(2026, 1, 5), DateTime::local(year, m, 1),
            DateTime::local(2026, 1, 5));
}
StatsPosition twelve(const DateTime& start) {
  return at(StatsPeriod::twelveWeeks, 1, DateTime::local(2026, 1, 5), DateTime::local(2026, 3, 1),
            start);
}

// Takes a local start and stores both ends in UTC. The id is made of title, category and start, so
// blocks that differ in one of these get different ids.
vt::PlannerTimeBlock block(const QString& category, const DateTime& start, int minutes,
                           const QString& title = QStringLiteral("b")) {
  vt::PlannerTimeBlock b;
  b.blockId = title + category + QString::number(start.microsecondsSinceEpoch());
  b.title = title;
  b.category = category;
  b.startAt = start.toUtc();
  b.endAt = start.addMinutes(minutes).toUtc();
  b.status = QStringLiteral("planned");
  return b;
}

// Built from its code point because this space looks like an ordinary one in source text, where a
// mix-up in an expected label would be hard to spot.
const QString kEnSpace = QString(QChar(0x2002));

}  // namespace

// The statistics page's periods, ranges, labels and figures, in three time zones: New York's
// clock changes (8 March, 1 November 2026) fall inside some of the ranges.
class StatsDomainTest : public QObject {
  Q_OBJECT

 private slots:
  void startingPosition_data() {
    QTest::addColumn<DateTime>("now");
    QTest::addColumn<int>("week");
    QTest::addColumn<DateTime>("cycleStart");
    QTest::addColumn<DateTime>("monthStart");
    // 1 January 2026 is a Thursday: week 1 of the cycle starting the Monday before.
    QTest::newRow("new year's day") << DateTime::local(2026, 1, 1, 8) << 1
                                    << DateTime::local(2025, 12, 29) << DateTime::local(2026, 1, 1);
    // 4 March is 58 days after 5 January, that is 8 full weeks and 2 days, hence week 9.
    QTest::newRow("march") << DateTime::local(2026, 3, 4, 10, 30) << 9
                           << DateTime::local(2026, 1, 5) << DateTime::local(2026, 3, 1);
    // 63 calendar days after 5 January, so week 10 has just begun. Where the clock went forward
    // the day before, only 62 days and 23.25 hours have passed, and dividing elapsed time would
    // still give week 9.
    QTest::newRow("monday after the spring change")
        << DateTime::local(2026, 3, 9, 0, 15) << 10 << DateTime::local(2026, 1, 5)
        << DateTime::local(2026, 3, 1);
    // Day 85 after the start, past twelve full weeks (84 days) but inside the cycle of 13 weeks
    // (91 days), so the cycle start does not move on yet.
    QTest::newRow("reset week") << DateTime::local(2026, 3, 31, 23, 59) << 13
                                << DateTime::local(2026, 1, 5) << DateTime::local(2026, 3, 1);
  }
  void startingPosition() {
    QFETCH(DateTime, now);
    QFETCH(int, week);
    QFETCH(DateTime, cycleStart);
    QFETCH(DateTime, monthStart);
    const StatsPosition p = StatsPosition::startingAt(now);
    QCOMPARE(p.period, StatsPeriod::week);
    QCOMPARE(p.weekNumber, week);
    QCOMPARE(p.cycleStart, cycleStart);
    // A new position starts with the twelve-week view on the same cycle as the week view.
    QCOMPARE(p.twelveWeekStart, cycleStart);
    QCOMPARE(p.monthStart, monthStart);
  }

  void rangesAndLabels_data() {
    QTest::addColumn<StatsPosition>("position");
    QTest::addColumn<DateTime>("start");
    QTest::addColumn<DateTime>("end");
    QTest::addColumn<double>("totalHours");
    QTest::addColumn<QString>("nav");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("total");
    // Week 9 starts 56 days after 5 January. The end is exclusive, 9 March, while the label shows
    // the last day inside, 8 March. The total counts 7 days of 24 hours, though in New York this
    // week has 167.
    QTest::newRow("week across the spring change")
        << week(9, DateTime::local(2026, 1, 5)) << DateTime::local(2026, 3, 2)
        << DateTime::local(2026, 3, 9) << 168.0 << "Week 9"
        << "Week 9  " + kEnSpace + "2026.03.02 ~ 2026.03.08"
        << "Total 168h (1 week)";
    // Here the change on 1 November lies between the cycle start and the week. Adding 28 times 24
    // hours to 5 October would land at 23:00 on 1 November, so the start has to be counted in
    // calendar days.
    QTest::newRow("week across the autumn change")
        << week(5, DateTime::local(2026, 10, 5)) << DateTime::local(2026, 11, 2)
        << DateTime::local(2026, 11, 9) << 168.0 << "Week 5"
        << "Week 5  " + kEnSpace + "2026.11.02 ~ 2026.11.08"
        << "Total 168h (1 week)";
    // 29 days of 24 hours make 696, against 672 for the 28 days of the next row.
    QTest::newRow("leap february") << month(2028, 2) << DateTime::local(2028, 2, 1)
                                   << DateTime::local(2028, 3, 1) << 696.0 << "2028.02"
                                   << "2028 Feb"
                                   << "Total 696h (29 days)";
    QTest::newRow("plain february") << month(2026, 2) << DateTime::local(2026, 2, 1)
                                    << DateTime::local(2026, 3, 1) << 672.0 << "2026.02"
                                    << "2026 Feb"
                                    << "Total 672h (28 days)";
    // The exclusive end falls in the following year, so the month after December has to carry
    // over.
    QTest::newRow("december") << month(2026, 12) << DateTime::local(2026, 12, 1)
                              << DateTime::local(2027, 1, 1) << 744.0 << "2026.12"
                              << "2026 Dec"
                              << "Total 744h (31 days)";
    // Covers 84 days, 12 weeks of the 13-week cycle, and ends on 30 March, leaving the last week
    // of the cycle out. The short label has no year, the long one has.
    QTest::newRow("twelve weeks across the spring change")
        << twelve(DateTime::local(2026, 1, 5)) << DateTime::local(2026, 1, 5)
        << DateTime::local(2026, 3, 30) << 2016.0 << "01.05 ~ 03.29"
        << "2026.01.05 ~ 2026.03.29 (12-week cycle)"
        << "Total 2016h (12 weeks)";
    QTest::newRow("twelve weeks across the autumn change")
        << twelve(DateTime::local(2026, 10, 5)) << DateTime::local(2026, 10, 5)
        << DateTime::local(2026, 12, 28) << 2016.0 << "10.05 ~ 12.27"
        << "2026.10.05 ~ 2026.12.27 (12-week cycle)"
        << "Total 2016h (12 weeks)";
  }
  void rangesAndLabels() {
    QFETCH(StatsPosition, position);
    QFETCH(DateTime, start);
    QFETCH(DateTime, end);
    QFETCH(double, totalHours);
    QFETCH(QString, nav);
    QFETCH(QString, period);
    QFETCH(QString, total);
    const vt::StatsRange range = vt::statsRange(position);
    QCOMPARE(range.start, start);
    QCOMPARE(range.end, end);
    QCOMPARE(vt::statsTotalHours(position), totalHours);
    QCOMPARE(vt::statsNavLabel(position), nav);
    QCOMPARE(vt::statsPeriodLabel(position), period);
    QCOMPARE(vt::statsPeriodTotalLabel(position), total);
    // Loading starts one day before the range, 1 March for week 9. That is early enough to include
    // a block that starts the evening before and runs past midnight, like the first one in
    // figures().
    QCOMPARE(vt::statsLoadStart(range), vt::PlannerDateUtils::localMidnightPlusDays(start, -1));
  }

  void steps_data() {
    QTest::addColumn<StatsPosition>("from");
    QTest::addColumn<int>("step");
    QTest::addColumn<StatsPosition>("to");
    const DateTime c = DateTime::local(2026, 1, 5);
    const DateTime next = DateTime::local(2026, 4, 6);   // 91 calendar days, across 8 March
    const DateTime prev = DateTime::local(2025, 10, 6);  // 91 calendar days, across 2 November
    // Leaving the last week moves on to the next cycle instead of giving a week 14.
    QTest::newRow("week 13 to 1") << week(13, c) << 1
                                  << week(1, next).withPeriod(StatsPeriod::week);
    // The reverse case: going back from week 1 lands on the last week of the cycle before, not on
    // week 0.
    QTest::newRow("week 1 to 13") << week(1, c) << -1 << week(13, prev);
    QTest::newRow("week 4 to 5") << week(4, c) << 1 << week(5, c);
    QTest::newRow("december to january") << month(2026, 12) << 1 << month(2027, 1);
    QTest::newRow("january to december") << month(2026, 1) << -1 << month(2025, 12);
    // Steps by a whole cycle of 91 days, not by the 84 days shown, so the view keeps starting
    // where a cycle starts.
    QTest::newRow("twelve weeks forward") << twelve(c) << 1 << twelve(next);
    QTest::newRow("twelve weeks back") << twelve(c) << -1 << twelve(prev);
  }
  void steps() {
    QFETCH(StatsPosition, from);
    QFETCH(int, step);
    QFETCH(StatsPosition, to);
    StatsPosition got = from.stepped(step);
    // For week steps the expected value is copied over this field, which takes it out of the
    // comparison: week() fills it with the cycle start, and that need not match what stepped()
    // leaves there.
    if (from.period == StatsPeriod::week) got.twelveWeekStart = to.twelveWeekStart;
    QCOMPARE(got, to);
  }

  void pickedWeekKeepsTheCycle() {
    const StatsPosition p = week(3, DateTime::local(2026, 1, 5)).withWeek(12);
    QCOMPARE(p.weekNumber, 12);
    QCOMPARE(p.cycleStart, DateTime::local(2026, 1, 5));
    // Week 12 starts 77 days after 5 January. Picking a week changes only the number, and the
    // range follows from it and the unchanged cycle start.
    QCOMPARE(vt::statsRange(p).start, DateTime::local(2026, 3, 23));
  }

  void figures() {
    const vt::StatsRange range{DateTime::local(2026, 3, 2), DateTime::local(2026, 3, 9)};
    const std::vector<vt::PlannerTimeBlock> blocks = {
        // 23:00 the evening before to 01:00: 60 minutes in the range.
        block("growth", DateTime::local(2026, 3, 1, 23), 120),
        block("life", DateTime::local(2026, 3, 3, 9), 90),
        block("dream", DateTime::local(2026, 3, 4, 9), 90),
        block("sleep", DateTime::local(2026, 3, 5, 13), 30, QStringLiteral("nap")),
        block("_managed_sleep_", DateTime::local(2026, 3, 6, 0), 420),
        block("custom", DateTime::local(2026, 3, 7, 9), 60),
    };
    // Hours by local date. The first counts, the second gives way to a managed sleep block on the
    // same day, and the third lies on the exclusive end of the range.
    const vt::SleepHours stored = {{"2026-03-02", 8.0}, {"2026-03-06", 5.0}, {"2026-03-09", 9.0}};
    const vt::StatsSummary s = vt::summarizeStats(blocks, range, 168, stored);
    QCOMPARE(s.totalMinutes, 10080.0);
    // Sleep: 8 h stored on the 2nd, the named nap on the 5th, the managed night of the 6th (its
    // stored hours are not used), the 9th outside.
    QCOMPARE(s.sleepMinutes, 480.0 + 30 + 420);
    // The blocks outside sleep give 300 minutes and sleep gives 930, together 1230. That is 20.5
    // hours, and 1230 of 10080 minutes is 12.2%.
    QCOMPARE(s.scheduledMinutes, 60.0 + 90 + 90 + 60 + 930);
    QCOMPARE(s.fillRateText(), QStringLiteral("20.5h / 168h  (12.2%)"));
    QStringList rowKeys;
    for (const auto& [k, m] : s.categoryRows) rowKeys << k;
    // By minutes descending; equal minutes in the order first met.
    QCOMPARE(rowKeys, QStringList({"life", "dream", "growth", "custom"}));
    // Sleep from its three sources is merged into a single entry after the categories, under a key
    // of its own, so it does not appear among the category rows.
    QCOMPARE(s.displayMap.back(), (std::pair<QString, double>{"__sleep__", 930.0}));
    // The second argument maps category keys to display names. It renames life to Family, while
    // custom is not in it and shows its key as the label.
    const auto rows = vt::statsRows(s, Json{{"life", "Family"}});
    // Four categories, then sleep, then the unscheduled rest.
    QCOMPARE(rows.size(), std::size_t(6));
    QCOMPARE(rows[0].label, QStringLiteral("Family"));
    QCOMPARE(rows[0].hoursText, QStringLiteral("1.5h"));
    // 90 of 10080 minutes is 0.893%, so the share refers to the whole period and not to the
    // scheduled time.
    QCOMPARE(rows[0].percentText, QStringLiteral("0.9%"));
    QCOMPARE(rows[3].label, QStringLiteral("custom"));
    QCOMPARE(*rows[3].color, quint32(0xFF607D8B));
    QCOMPARE(rows[4].label, QStringLiteral("Sleep"));
    QCOMPARE(*rows[4].color, quint32(0xFF5C6BC0));
    QCOMPARE(rows[5].label, QStringLiteral("Unscheduled"));
    QVERIFY(rows[5].unscheduled);
    // The color is optional and is left unset for the unscheduled row, so code that draws it must
    // check before dereferencing.
    QVERIFY(!rows[5].color);
    QCOMPARE(rows[5].minutes, 10080.0 - s.scheduledMinutes);
    const auto bar = vt::statsBarSegments(s);
    // The bar begins with sleep, whereas the rows list it after the categories. The unscheduled
    // part comes last in both.
    QCOMPARE(bar.front().key, QStringLiteral("__sleep__"));
    QCOMPARE(bar.back().key, QStringLiteral("__unscheduled__"));
    double sum = 0;
    for (const auto& seg : bar) sum += seg.fraction;
    // The fractions are divided separately and their sum may miss 1 by a rounding error, hence the
    // tolerance.
    QVERIFY(std::abs(sum - 1) < 1e-9);
  }

  void onlyStoredSleepShowsTheList() {
    const vt::StatsRange range{DateTime::local(2026, 3, 2), DateTime::local(2026, 3, 9)};
    // Stored sleep is enough to show the list even without a block, and gives two rows: sleep and
    // the unscheduled rest.
    const vt::StatsSummary s = vt::summarizeStats({}, range, 168, {{"2026-03-04", 7.5}});
    QVERIFY(s.hasList());
    const auto rows = vt::statsRows(s, Json::object());
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(rows[0].key, QStringLiteral("__sleep__"));
    QCOMPARE(rows[1].key, QStringLiteral("__unscheduled__"));
    QVERIFY(!vt::summarizeStats({}, range, 168, {}).hasList());
    // A period with hours but no entries is not the same as no data: its single slice is the
    // unscheduled time, at 100%.
    const auto empty = vt::statsSlices(vt::summarizeStats({}, range, 168, {}), Json::object());
    QCOMPARE(empty.size(), std::size_t(1));  // only unscheduled
    QCOMPARE(empty[0].label, QStringLiteral("Unscheduled"));
    QCOMPARE(empty[0].legendPercent, QStringLiteral("100.0"));
    // With a total of 0 hours there is nothing to divide, so one slice marked noData takes the
    // place of the shares.
    const auto none = vt::statsSlices(vt::summarizeStats({}, range, 0, {}), Json::object());
    QCOMPARE(none.size(), std::size_t(1));
    QVERIFY(none[0].noData);
    QCOMPARE(none[0].label, QStringLiteral("No data"));
  }

  void overfullPeriod() {
    const vt::StatsRange range{DateTime::local(2026, 3, 2), DateTime::local(2026, 3, 9)};
    // The first block fills the week and the second overlaps it. Without a clock change that makes
    // 10080 + 60 = 10140 minutes in a period of 10080.
    const std::vector<vt::PlannerTimeBlock> blocks = {
        block("growth", DateTime::local(2026, 3, 2, 0), 7 * 24 * 60),
        block("life", DateTime::local(2026, 3, 2, 0), 60)};
    const vt::StatsSummary s = vt::summarizeStats(blocks, range, 168, {});
    // Capped at 100, and the unscheduled time below stops at 0 instead of going to -60.
    QCOMPARE(s.fillRatePercent, 100.0);
    QCOMPARE(s.unscheduledMinutes(), 0.0);
    const auto rows = vt::statsRows(s, Json::object());
    // The list keeps its unscheduled row even at zero, while the pie drops the slice, which would
    // have no width.
    QCOMPARE(rows.back().hoursText, QStringLiteral("0.0h"));
    for (const auto& slice : vt::statsSlices(s, Json::object())) {
      QVERIFY(slice.label != QStringLiteral("Unscheduled"));
    }
  }

  void pieLabels_data() {
    QTest::addColumn<double>("radians");
    QTest::addColumn<bool>("labelled");
    QTest::newRow("narrow") << 0.30 << false;
    // The limit itself gets no label: the sector must be strictly wider than 0.38 radians.
    QTest::newRow("exactly the threshold") << 0.38 << false;
    QTest::newRow("just wider") << 0.3801 << true;
    QTest::newRow("half") << std::numbers::pi << true;
  }
  void pieLabels() {
    QFETCH(double, radians);
    QFETCH(bool, labelled);
    const double full = 2 * std::numbers::pi;
    // The two values add up to a full turn in radians, so the first one is also the angle of its
    // sector and the table can give the angle directly.
    std::vector<vt::StatsSlice> slices = {{"a", radians, 0xFFFF9F1C, false, {}},
                                          {"b", full - radians, std::nullopt, false, {}}};
    const auto sectors = vt::statsSectors(slices, 100);
    QCOMPARE(sectors[0].labelled, labelled);
    QCOMPARE(sectors[0].startDegrees, 0.0);
    // The second sector starts where the first ends, given in degrees: the half circle makes it
    // start at 180.
    QVERIFY(std::abs(sectors[1].startDegrees - radians * 180 / std::numbers::pi) < 1e-9);
    // The label sits 0.62 x radius out along the sector's middle, clockwise from 12 o'clock.
    const double mid = radians / 2;
    QVERIFY(std::abs(sectors[0].labelCenter.x() - 62 * std::sin(mid)) < 1e-9);
    // y grows downwards on the screen, so a label near 12 o'clock has a negative y. For the half
    // circle the middle is at 3 o'clock and the label at (62, 0).
    QVERIFY(std::abs(sectors[0].labelCenter.y() + 62 * std::cos(mid)) < 1e-9);
  }

  // Dark text is expected on colours with a luminance above 0.5. White is at 1, while amber comes
  // to about 0.46 and so stays just below the limit, though it looks bright.
  void pieTextColourFollowsLuminance_data() {
    QTest::addColumn<quint32>("argb");
    QTest::addColumn<bool>("dark");
    QTest::newRow("cyan") << quint32(0xFF00E5FF) << true;
    QTest::newRow("amber") << quint32(0xFFFF9F1C) << false;
    QTest::newRow("indigo") << quint32(0xFF4F46E5) << false;
    QTest::newRow("white") << quint32(0xFFFFFFFF) << true;
  }
  void pieTextColourFollowsLuminance() {
    QFETCH(quint32, argb);
    QFETCH(bool, dark);
    QCOMPARE(vt::relativeLuminance(argb) > 0.5, dark);
  }

  void pieSizeAndLegendFlow() {
    // The side follows the given width between 200 and 600, so 150 is raised, 420 is kept and 1200
    // is cut.
    QCOMPARE(vt::statsPieSide(150), 200.0);
    QCOMPARE(vt::statsPieSide(420), 420.0);
    QCOMPARE(vt::statsPieSide(1200), 600.0);
    // Half the side less 4: 420 / 2 - 4 = 206.
    QCOMPARE(vt::statsPieRadius(420), 206.0);
    const auto rects = vt::flowItems({100, 120, 90, 300}, 16, 240, 12, 6);
    QCOMPARE(rects[0], QRectF(0, 0, 100, 16));
    QCOMPARE(rects[1], QRectF(112, 0, 120, 16));
    QCOMPARE(rects[2], QRectF(0, 22, 90, 16));
    QCOMPARE(rects[3], QRectF(0, 44, 300, 16));  // wider than the line: a line of its own
  }
};

QTEST_GUILESS_MAIN(StatsDomainTest)
#include "stats_domain_test.moc"
