/*
 * Checks the date rules of the planner: reading and writing route dates and week keys, numbering
 * cycles of 13 weeks and finding a day's week within its cycle, plus the reading of the navigation
 * source from a query. Results are mostly compared as ISO text, which shows a wrong hour or a UTC
 * value as well as a wrong date. Expectations that depend on the time zone come from Qt's own
 * conversion, so the tests don't need a fixed zone.
 */
#include "core/utils/planner_date_utils.h"
#include "core/utils/cycle_position.h"
#include "core/utils/daily_navigation_source.h"
#include "core/utils/format_error.h"
#include "core/utils/template_keys.h"

#include <QDateTime>
#include <QTest>

using vt::CyclePosition;
using vt::DailyNavigationSource;
using vt::DailyNavigationSourceParsing;
using vt::DateTime;
using vt::PlannerDateUtils;
using vt::TemplateKeys;

namespace {

DateTime localDate(const QString& isoDate) {
  const QDate d = QDate::fromString(isoDate, Qt::ISODate);
  return DateTime::local(d.year(), d.month(), d.day());
}

// The local calendar date of a UTC instant, read through Qt as an independent oracle.
QString oracleLocalDate(const QString& utcText) {
  return QDateTime::fromString(utcText, Qt::ISODateWithMs)
      .toLocalTime()
      .date()
      .toString(Qt::ISODate);
}

}  // namespace

class PlannerDateUtilsTest : public QObject {
  Q_OBJECT

 private slots:
  void calendarDateIsLocalMidnight() {
    // Every part below the day is non-zero, so one that isn't cleared shows up in the text
    // compared below.
    const DateTime t = DateTime::local(2026, 3, 9, 22, 45, 10, 5);
    const DateTime d = PlannerDateUtils::toLocalCalendarDate(t);
    QVERIFY(!d.isUtc());
    QCOMPARE(d.toIso8601String(), QStringLiteral("2026-03-09T00:00:00.000"));
  }

  void parsesRouteDates_data() {
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("text");
    // An empty text here means that no date may come back, which the test checks before it reads
    // the result.
    QTest::addColumn<QString>("expected");  // local midnight text, or empty for none
    QTest::newRow("plain date") << true << "2026-03-09"
                                << "2026-03-09T00:00:00.000";
    QTest::newRow("empty") << true << ""
                           << "";
    QTest::newRow("none") << false << ""
                          << "";
    // Route dates need two digits for month and day; parseWeekKey further down accepts the same
    // text.
    QTest::newRow("one-digit month and day") << true << "2026-3-9"
                                             << "";
    // Parts out of range are carried over, not refused: month 13 of 2026 is January 2027, and day
    // 0 of March is the last day of February.
    QTest::newRow("month 13 rolls over") << true << "2026-13-01"
                                         << "2027-01-01T00:00:00.000";
    QTest::newRow("day 0 rolls back") << true << "2026-03-00"
                                      << "2026-02-28T00:00:00.000";
    // The time is dropped even one minute before midnight, with no rounding to the next day.
    QTest::newRow("local date-time") << true << "2026-03-09T23:59:00"
                                     << "2026-03-09T00:00:00.000";
    QTest::newRow("words") << true << "today"
                           << "";
  }
  void parsesRouteDates() {
    QFETCH(bool, given);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const auto parsed =
        PlannerDateUtils::parseRouteDate(given ? std::optional<QString>(text) : std::nullopt);
    if (expected.isEmpty()) {
      QVERIFY(!parsed);
    } else {
      QVERIFY(parsed);
      QCOMPARE(parsed->toIso8601String(), expected);
    }
  }

  void routeDateWithZoneTakesTheLocalDayOfTheInstant() {
    const QString text = QStringLiteral("2026-03-08T20:00:00.000Z");
    const auto parsed = PlannerDateUtils::parseRouteDate(text);
    QVERIFY(parsed);
    QCOMPARE(parsed->hour(), 0);
    QCOMPARE(parsed->date().toString(Qt::ISODate), oracleLocalDate(text));
    // 20:00 UTC is 05:00 on the 9th in Seoul, nine hours ahead. The fixed days are checked only
    // when TZ names these zones; the check against Qt above holds in others too.
    if (qgetenv("TZ") == "Asia/Seoul") QCOMPARE(parsed->day(), 9);
    if (qgetenv("TZ") == "UTC") QCOMPARE(parsed->day(), 8);
  }

  void formatsRouteDatesAndDateKeys() {
    QCOMPARE(PlannerDateUtils::formatRouteDate(DateTime::local(2026, 3, 9, 10, 30)),
             QStringLiteral("2026-03-09"));
    // Month and day are padded to two digits, but the year isn't padded to four.
    QCOMPARE(PlannerDateUtils::dateKey(DateTime::local(999, 1, 5)), QStringLiteral("999-01-05"));
    // The date key reads the fields as the value carries them; the route date converts first.
    const DateTime utcEvening = DateTime::utc(2026, 3, 8, 20);
    QCOMPARE(PlannerDateUtils::dateKey(utcEvening), QStringLiteral("2026-03-08"));
    QCOMPARE(PlannerDateUtils::formatRouteDate(utcEvening),
             oracleLocalDate(QStringLiteral("2026-03-08T20:00:00.000Z")));
  }

  void parsesWeekKeys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");  // empty: fails
    QTest::newRow("padded") << "2026-03-09"
                            << "2026-03-09T00:00:00.000";
    QTest::newRow("single-digit parts") << "2026-3-9"
                                        << "2026-03-09T00:00:00.000";
    QTest::newRow("two parts") << "2026-03"
                               << "";
    QTest::newRow("not a number") << "2026-0x-09"
                                  << "";
    // Two hyphens in a row give three parts with an empty one in the middle, which fails like a
    // part that isn't a number.
    QTest::newRow("empty part") << "2026--09"
                                << "";
  }
  void parsesWeekKeys() {
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Bad week keys throw a FormatError, whereas parseRouteDate answers bad text with no value, so
    // callers have to handle the two differently.
    if (expected.isEmpty()) {
      QVERIFY_THROWS_EXCEPTION(vt::FormatError, (void)TemplateKeys::parseWeekKey(key));
    } else {
      QCOMPARE(TemplateKeys::parseWeekKey(key).toIso8601String(), expected);
    }
  }

  void cycleIndexOfStart_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("index");
    QTest::newRow("2024-12-30") << "2024-12-30" << 5;
    // January 2025 and January 2026 both start at 1. From 2027 the numbers run on over the years:
    // January 2027 gives 5 and January 2028 gives 9.
    QTest::newRow("2025-01-06") << "2025-01-06" << 1;
    QTest::newRow("2025-10-06") << "2025-10-06" << 4;
    QTest::newRow("2025-12-29") << "2025-12-29" << 5;
    QTest::newRow("2026-01-05") << "2026-01-05" << 1;
    QTest::newRow("2026-04-06") << "2026-04-06" << 2;
    QTest::newRow("2026-07-06") << "2026-07-06" << 3;
    QTest::newRow("2026-10-05") << "2026-10-05" << 4;
    // The last Monday of 2026 already has number 5, the same as 4 January 2027 a week later, so an
    // index doesn't identify a single start date.
    QTest::newRow("2026-12-28") << "2026-12-28" << 5;
    QTest::newRow("2027-01-04") << "2027-01-04" << 5;
    QTest::newRow("2027-04-05") << "2027-04-05" << 6;
    QTest::newRow("2027-10-04") << "2027-10-04" << 8;
    QTest::newRow("2027-12-27") << "2027-12-27" << 9;
    QTest::newRow("2028-01-03") << "2028-01-03" << 9;
    // 1 January 2029 is a Monday: the second cycle starts exactly 91 days later, after the
    // spring daylight-saving change of zones that have one.
    QTest::newRow("2029-04-02 after a spring change") << "2029-04-02" << 14;
    // 1 April is 90 days after 1 January and still in the first cycle. On 2 April a spring change
    // makes the elapsed time an hour short of 91 full days, so dividing hours by 24 would give 90
    // and the wrong index, 13 in place of 14.
    QTest::newRow("2029-04-01 day before") << "2029-04-01" << 13;
  }
  void cycleIndexOfStart() {
    QFETCH(QString, start);
    QFETCH(int, index);
    QCOMPARE(PlannerDateUtils::cycleIndexForStart(localDate(start)), index);
  }

  void cyclePositionOfDay_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("week");
    QTest::addColumn<QString>("cycleStart");
    // The days before a year's first Monday count as week 1 of a cycle starting on the Monday
    // before them, not as a late week of the old year.
    QTest::newRow("new year's day before first Monday") << "2025-01-01" << 1 << "2024-12-30";
    QTest::newRow("first Monday") << "2025-01-06" << 1 << "2025-01-06";
    QTest::newRow("reset week") << "2025-03-31" << 13 << "2025-01-06";
    QTest::newRow("second cycle") << "2025-04-07" << 1 << "2025-04-07";
    // 31 December 2025 and 1 January 2026 lie in the same week but get different answers: the
    // first is week 13 of the October cycle, the second week 1 from 29 December. The year of the
    // day asked for decides.
    QTest::newRow("last days of the year") << "2025-12-31" << 13 << "2025-10-06";
    QTest::newRow("same Monday, next year") << "2026-01-01" << 1 << "2025-12-29";
    // The Monday of this Sunday is 9 March, 63 days or nine full weeks after 5 January, which
    // makes it week 10.
    QTest::newRow("Sunday belongs to its Monday") << "2026-03-15" << 10 << "2026-01-05";
    QTest::newRow("week after a spring change") << "2029-03-12" << 11 << "2029-01-01";
  }
  void cyclePositionOfDay() {
    QFETCH(QString, day);
    QFETCH(int, week);
    QFETCH(QString, cycleStart);
    // The day is passed as 15:00 to show that the time doesn't matter; the cycle start must still
    // be at midnight.
    const CyclePosition p = CyclePosition::forDay(localDate(day).addSeconds(15 * 3600));
    QCOMPARE(p.weekOfCycle, week);
    QCOMPARE(p.cycleStart.toIso8601String(), localDate(cycleStart).toIso8601String());
  }

  void cyclesShiftByNinetyOneCalendarDays() {
    const DateTime start = localDate(QStringLiteral("2026-01-05"));
    QCOMPARE(CyclePosition::shiftCycleStart(start, 1).toIso8601String(),
             QStringLiteral("2026-04-06T00:00:00.000"));
    QCOMPARE(CyclePosition::shiftCycleStart(start, -1).toIso8601String(),
             QStringLiteral("2025-10-06T00:00:00.000"));
    // Weeks count from 1, so week 13 starts 12 * 7 = 84 days after the cycle start, on 30 March.
    // The midnight in the text also rules out an hour's shift from a clock change in between.
    QCOMPARE(CyclePosition::weekStart(start, 13).toIso8601String(),
             QStringLiteral("2026-03-30T00:00:00.000"));
  }

  void navigationSourceFromQuery_data() {
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("text");
    QTest::newRow("weekly") << true << "weekly"
                            << "DailyNavigationSource.weekly";
    QTest::newRow("search") << true << "search"
                            << "DailyNavigationSource.search";
    // The match is case-sensitive, and an unknown word gives none, just as a missing one does,
    // instead of an error.
    QTest::newRow("other") << true << "Weekly"
                           << "DailyNavigationSource.none";
    QTest::newRow("none") << false << ""
                          << "DailyNavigationSource.none";
  }
  void navigationSourceFromQuery() {
    QFETCH(bool, given);
    QFETCH(QString, from);
    QFETCH(QString, text);
    const DailyNavigationSource source = DailyNavigationSourceParsing::fromQuery(
        given ? std::optional<QString>(from) : std::nullopt);
    QCOMPARE(DailyNavigationSourceParsing::toText(source), text);
  }
};

QTEST_GUILESS_MAIN(PlannerDateUtilsTest)
#include "planner_date_utils_test.moc"
