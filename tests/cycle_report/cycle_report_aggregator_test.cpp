/*
 * Checks the digest that the aggregator builds for one 91-day cycle, using a real SQLite store in
 * a temporary directory. Each test opens its own database, hands it to a repository, writes known
 * reflections, blocks and sleep hours through that repository, then waits for the aggregator's
 * task and compares the figures. Writes and builds are coroutines, so each is driven to its end
 * with wait before the next step reads what it stored.
 */
#include "features/cycle_report/domain/cycle_report_aggregator.h"
#include "core/utils/planner_date_utils.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "tests/support/wait.h"

#include <QTemporaryDir>
#include <QTest>

using vt::DateTime;
using vt::Json;
using vt::PlannerDateUtils;
using vt::test::wait;

// The digest gathered from a real local store.
class CycleReportAggregatorTest : public QObject {
  Q_OBJECT

 private slots:
  void emptyCycle() {
    QTemporaryDir dir;
    auto db = std::make_shared<vt::AppDatabase>(
        vt::AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
    vt::LocalPlannerRepository repo{db};
    vt::CycleReportAggregator aggregator{repo};
    // The moment passed in need not be a midnight: 15:30 on March 2 gives a cycle that starts at
    // 00:00 that day.
    const auto digest = wait(aggregator.build(DateTime::local(2026, 3, 2, 15, 30)));
    QCOMPARE(digest.cycleStart, DateTime::local(2026, 3, 2));
    // The end is exclusive: 91 days from March 2 is June 1, so the last day inside the cycle is
    // May 31.
    QCOMPARE(digest.cycleEnd, DateTime::local(2026, 6, 1));
    QCOMPARE(digest.cycleEndInclusive(), DateTime::local(2026, 5, 31));
    QCOMPARE(digest.totalDayCount, 91);
    QCOMPARE(digest.journaledDayCount, 0);
    // 91 x 1440 minutes, with nothing taken off for a clock change inside the cycle.
    QCOMPARE(digest.wallClockMinutes, 131040.0);
    QCOMPARE(digest.unscheduledMinutes(), 131040.0);
    QCOMPARE(digest.fillRatePercent(), 0.0);
    QVERIFY(!digest.hasAnyData());
    QCOMPARE(digest.weeklyJournaledDays, std::vector<int>(13, 0));
    // The field counts hold an entry for each of the six fields even when nothing was written,
    // while the word lists leave out fields without text.
    QCOMPARE(digest.reflectionCountsByField.size(), std::size_t(6));
    QVERIFY(digest.wordFrequencyByField.empty());
  }

  void reflectionsBlocksAndSleep() {
    QTemporaryDir dir;
    auto db = std::make_shared<vt::AppDatabase>(
        vt::AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
    vt::LocalPlannerRepository repo{db};
    // A cycle across the New York spring clock change (2026-03-08).
    const DateTime start = DateTime::local(2026, 2, 2);
    // Counted in calendar days: adding 35 x 24 hours across a spring change would land on 01:00
    // instead of midnight.
    const DateTime week6 = PlannerDateUtils::localMidnightPlusDays(start, 35);  // 2026-03-09
    // Two usable texts on one day, then two values that must not count: a blank string and a
    // number. Day 1 is therefore the only journaled day of this week.
    Json first = {{"day_1_reflection_wins", "  코딩을 했다  "},
                  {"day_1_reflection_thanks", "가족과의 저녁"},
                  {"day_3_reflection_growth", "   "},
                  {"day_2_reflection_wins", 5}};
    wait(repo.saveWeeklyTemplateFields(first, start));
    Json later = {{"day_7_reflection_next", "coding coding plan"}};
    wait(repo.saveWeeklyTemplateFields(later, week6));
    // Two hours long, but only the hour after the cycle's start lies inside it, hence the 60
    // logged minutes below.
    wait(repo.createTimeBlock(
        vt::TimeBlockFields{"late", "growth", 1, start.addSeconds(-3600), start.addSeconds(3600)}));
    wait(repo.setSleepHoursForDay(PlannerDateUtils::localMidnightPlusDays(start, 40), 7.5));

    vt::CycleReportAggregator aggregator{repo};
    const auto digest = wait(aggregator.build(start));
    QCOMPARE(digest.excerpts.size(), std::size_t(3));
    QCOMPARE(digest.journaledDayCount, 2);
    QCOMPARE(digest.excerpts.front().text,
             QString("가족과의 저녁"));  // fields in their fixed order
    QCOMPARE(digest.excerpts[1].text, QString("코딩을 했다"));
    // Day 7 of the week starting March 9 is March 15.
    QCOMPARE(digest.excerpts.back().date, DateTime::local(2026, 3, 15));
    QCOMPARE(digest.weeklyJournaledDays[0], 1);
    QCOMPARE(digest.weeklyJournaledDays[5], 1);
    QCOMPARE(digest.reflectionCountsByField[2], (std::pair<QString, int>{"reflection_wins", 1}));
    QCOMPARE(digest.reflectionCountsByField[5], (std::pair<QString, int>{"reflection_growth", 0}));
    // Thanks, wins and next have words; growth held only blanks and gets no entry here, though it
    // keeps a zero in the counts above.
    QCOMPARE(digest.wordFrequencyByField.size(), std::size_t(3));
    QCOMPARE(digest.wordFrequencyByField.back().first, QString("reflection_next"));
    QCOMPARE(digest.wordFrequencyByField.back().second.front(), (vt::WordFrequency{"coding", 2}));
    QCOMPARE(digest.totalLoggedMinutes, 60.0);
    QCOMPARE(digest.weeklyLoggedMinutes[0], 60.0);
    QCOMPARE(digest.sleepDayCount, 1);
    QCOMPARE(digest.totalSleepMinutes, 450.0);
    // Day 40 falls in week index 5 (40 / 7). The average divides by days with recorded sleep, not
    // by seven, so one night of 7.5 hours stays 7.5.
    QCOMPARE(digest.weeklySleepAverageHours[5], 7.5);
    QVERIFY(digest.hasAnyData());
  }
};

// A core application is enough, as nothing is drawn. The .moc include has to follow because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(CycleReportAggregatorTest)
#include "cycle_report_aggregator_test.moc"
