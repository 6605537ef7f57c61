/*
 * Runs a ReviewWeekController over the daily fixture's repository at a fixed time, and checks
 * which cycle it opens on, what it loads and what it saves. Tests usually open a loaded page, edit
 * it, then let the event loop run until the delayed save arrives. They follow that save through
 * the repository's counters and read the stored record back through the fixture's local store.
 * Delays here are real time, so a wait before asserting that nothing was written is part of the
 * check. The last tests call the review rules directly, without a page.
 */
#include "features/review/application/review_week_controller.h"
#include "core/utils/clock.h"
#include "core/utils/cycle_position.h"
#include "core/utils/planner_date_utils.h"
#include "features/review/domain/review_rules.h"
#include "tests/daily/daily_fixture.h"
#include "tests/support/wait.h"

#include <QTest>

#include <memory>

using vt::DateTime;
using vt::Json;
using vt::ReviewWeekController;
using vt::test::DailyFixture;
using vt::test::wait;

namespace {

const DateTime kCycleStart = DateTime::local(2026, 1, 5);

// The page works on the fixture's repository, so the counters and failure switches the tests use
// on f.repo apply to it. Tests declare the fixture before the page, so the page is destroyed
// first.
ReviewWeekController::Dependencies deps(DailyFixture& f) {
  ReviewWeekController::Dependencies d;
  const auto daily = f.deps();
  d.repository = daily.repository;
  d.demoGuard = daily.demoGuard;
  return d;
}

// Runs the event loop until loading ends, for up to 5 seconds. A failed load also ends loading, so
// callers that expect one check loadFailed themselves. qFatal is used because QVERIFY returns
// without a value and can't stand in a function that returns one.
std::unique_ptr<ReviewWeekController> openReview(DailyFixture& f) {
  auto page = std::make_unique<ReviewWeekController>(deps(f));
  page->start();
  if (!QTest::qWaitFor([&] { return !page->loading(); }, 5000)) qFatal("no load");
  return page;
}

}  // namespace

class ReviewWeekControllerTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and each data row, so a row that moves the clock doesn't affect the
  // next.
  void init() { clock_ = std::make_unique<vt::Clock::Override>(DateTime::local(2026, 3, 4, 10)); }
  void cleanup() { clock_.reset(); }

  void opensOnTheCycleOfToday_data() {
    QTest::addColumn<DateTime>("today");
    QTest::addColumn<DateTime>("start");
    QTest::addColumn<int>("week");
    // 4 March is 58 days after 5 January: 8 whole weeks have passed, so it is in week 9.
    QTest::newRow("4 March") << DateTime::local(2026, 3, 4, 10) << kCycleStart << 9;
    // 5 January hasn't come yet, so the day belongs to the cycle that began on Monday 29 December.
    QTest::newRow("1 January, a Thursday")
        << DateTime::local(2026, 1, 1, 9) << DateTime::local(2025, 12, 29) << 1;
  }
  void opensOnTheCycleOfToday() {
    QFETCH(DateTime, today);
    QFETCH(DateTime, start);
    QFETCH(int, week);
    // The clock is set before the page is built. The page is never started here, so cycle and week
    // must be right without a load.
    clock_->set(today);
    DailyFixture f;
    ReviewWeekController page(deps(f));
    QCOMPARE(page.cycleStart(), start);
    QCOMPARE(page.currentWeekNum(), week);
  }

  void cyclesStepAndComeBack() {
    DailyFixture f;
    auto page = openReview(f);
    page->moveCycle(1);
    // A cycle step is 13 weeks, 91 days. Adding 91 times 24 hours would give 01:00 in New York,
    // where clocks go forward in March.
    QCOMPARE(page->cycleStart(), DateTime::local(2026, 4, 6));
    // 4 March lies outside the cycle shown, so there is no current week.
    QCOMPARE(page->currentWeekNum(), -1);
    page->moveCycle(-1);
    QCOMPARE(page->cycleStart(), kCycleStart);
    QCOMPARE(page->currentWeekNum(), 9);
    // Over the clock changes of New York the start stays at local midnight.
    for (int i = 0; i < 4; ++i) page->moveCycle(1);
    // Four steps of 91 days are 364 days, from 5 January 2026 to 4 January 2027.
    QCOMPARE(page->cycleStart(), DateTime::local(2027, 1, 4));
    QCOMPARE(page->cycleStart().hour(), 0);
  }

  void aSliderEditWritesTheFiveKeysAfterTheDelay() {
    DailyFixture f;
    auto page = openReview(f);
    page->setAchievement(2, 70);
    page->setReflection(0, "  Shipped the beta  ");
    // Both edits are still unsaved after 300 ms, and then go out together in one save.
    vt::test::spin(300);
    QCOMPARE(f.repo->reviewSaves, 0);
    QVERIFY(QTest::qWaitFor([&] { return f.repo->reviewSaves == 1; }, 3000));
    const Json stored = wait(f.local->getReviewData(kCycleStart));
    // The whole record is written, not just the edited entry: 13 weeks and 6 reflections, with the
    // text trimmed.
    QCOMPARE(stored["weeklyAchievement"].size(), std::size_t(13));
    QCOMPARE(stored["weeklyAchievement"][2].get<int>(), 70);
    QCOMPARE(QString::fromStdString(stored["reflections"][0]), QString("Shipped the beta"));
    QCOMPARE(stored["reflections"].size(), std::size_t(6));
    for (const char* key : {"overallAchievement", "nextCycleGoal", "nextCycleActions"})
      QVERIFY2(stored.contains(key), key);
    QCOMPARE(QString::fromStdString(stored["cycleKey"]), QString("2026-01-05"));
  }

  void nextCycleWithinTheDelayWritesTheCycleLeft() {
    DailyFixture f;
    auto page = openReview(f);
    page->setText(ReviewWeekController::Text::nextGoal, "Run a marathon");
    // The move comes while the goal is still unsaved. The write must keep the key of the cycle it
    // was typed in, not the one now shown.
    page->moveCycle(1);
    QVERIFY(QTest::qWaitFor([&] { return f.repo->reviewSaves == 1; }, 2000));
    QCOMPARE(f.repo->reviewWrites.front().first, QString("2026-01-05"));
    QCOMPARE(QString::fromStdString(f.repo->reviewWrites.front().second["nextCycleGoal"]),
             QString("Run a marathon"));
    QVERIFY(QTest::qWaitFor([&] { return !page->loading(); }, 3000));
    // Gives a save still waiting from before the move time to fire; it would raise the count to 2
    // or put the goal into April's record.
    vt::test::spin(1000);
    QCOMPARE(f.repo->reviewSaves, 1);
    QVERIFY(wait(f.local->getReviewData(DateTime::local(2026, 4, 6))).empty());
    QVERIFY(page->text(ReviewWeekController::Text::nextGoal).isEmpty());
  }

  void flushWritesBeforeLeaving() {
    DailyFixture f;
    auto page = openReview(f);
    page->setAchievement(0, 90);
    QVERIFY(page->savePending());
    wait(page->flush());
    QCOMPARE(f.repo->reviewSaves, 1);
    QVERIFY(!page->savePending());
    // With nothing pending, a second flush writes nothing.
    wait(page->flush());
    QCOMPARE(f.repo->reviewSaves, 1);
  }

  void storedRecordsAreRead_data() {
    QTest::addColumn<Json>("weekly");
    QTest::addColumn<QList<int>>("expected");
    // The last two entries, 40 and 50, are dropped.
    QTest::newRow("15 entries fill 13 rows")
        << Json::array({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 10, 20, 30, 40, 50})
        << QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 10, 20, 30};
    // A null counts as 0, and 30.7 is cut to 30, not rounded to 31.
    QTest::newRow("5 entries leave the rest at 0")
        << Json::array({10, nullptr, 30.7, 40, 50})
        << QList<int>{10, 0, 30, 40, 50, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("not a list is ignored") << Json("80") << QList<int>(13, 0);
  }
  void storedRecordsAreRead() {
    QFETCH(Json, weekly);
    QFETCH(QList<int>, expected);
    DailyFixture f;
    // Reflections are read leniently too: null becomes empty text and the number 3 becomes "3".
    wait(f.local->saveReviewData(kCycleStart, Json{{"weeklyAchievement", weekly},
                                                   {"reflections", Json::array({"a", nullptr, 3})},
                                                   {"nextCycleGoal", "Goal"}}));
    // 12 January starts the second week of the cycle, so its text is expected at index 1 of
    // oneThings.
    wait(f.local->saveWeeklyTemplateSection({Json{{"text", "Launch"}, {"status", "none"}}},
                                            "dontForget", DateTime::local(2026, 1, 12)));
    auto page = openReview(f);
    QList<int> values;
    for (int v : page->achievement()) values << v;
    QCOMPARE(values, expected);
    QCOMPARE(page->reflections()[0], QString("a"));
    QCOMPARE(page->reflections()[1], QString(""));
    QCOMPARE(page->reflections()[2], QString("3"));
    QCOMPARE(page->text(ReviewWeekController::Text::nextGoal), QString("Goal"));
    QCOMPARE(page->oneThings()[1], QString("Launch"));
    QCOMPARE(page->oneThings()[0], QString(""));
  }

  void aFailedLoadKeepsEditingClosedUntilARetry() {
    DailyFixture f;
    wait(f.local->saveReviewData(kCycleStart, Json{{"reflections", Json::array({"Keep me"})}}));
    // Just one read fails, so the retry below succeeds.
    f.repo->failReviewReads = 1;
    auto page = openReview(f);
    QVERIFY(page->loadFailed());
    QVERIFY(!page->editable());
    // Edits made while the page isn't editable are dropped. Saving them would replace the stored
    // reflection with a record that was never loaded.
    page->setAchievement(0, 50);
    page->setReflection(1, "typed");
    vt::test::spin(1000);
    QCOMPARE(f.repo->reviewSaves, 0);
    QCOMPARE(page->achievement()[0], 0);
    wait(page->retry());
    QVERIFY(page->editable());
    QCOMPARE(page->reflections()[0], QString("Keep me"));
    page->setAchievement(0, 50);
    QVERIFY(QTest::qWaitFor([&] { return f.repo->reviewSaves == 1; }, 3000));
    QCOMPARE(QString::fromStdString(wait(f.local->getReviewData(kCycleStart))["reflections"][0]),
             QString("Keep me"));
  }

  void aDemoAccountIsToldAndNothingIsWritten() {
    DailyFixture f;
    f.demo = true;
    auto page = openReview(f);
    page->setAchievement(4, 30);
    QVERIFY(QTest::qWaitFor([&] { return f.demoNotices == 1; }, 3000));
    vt::test::spin(100);
    QCOMPARE(f.repo->reviewSaves, 0);
  }

  void averagesCountOnlyRatedWeeks() {
    DailyFixture f;
    auto page = openReview(f);
    QCOMPARE(page->average(), 0.0);
    page->setAchievement(0, 90);
    page->setAchievement(5, 70);
    // (90 + 70) / 2 = 80; dividing by all 13 weeks would give about 12.3. With no week rated the
    // average is 0.
    QCOMPARE(page->average(), 80.0);
    wait(page->flush());
  }

  void bands_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("colour");
    QTest::newRow("0 muted") << 0 << "";
    QTest::newRow("30 red") << 30 << "#d32f2f";
    QTest::newRow("50 dark yellow") << 50 << "#f57f17";
    QTest::newRow("70 orange") << 70 << "#ef6c00";
    QTest::newRow("90 green") << 90 << "#2e7d32";
    QTest::newRow("80 green") << 80 << "#2e7d32";
  }
  void bands() {
    QFETCH(int, value);
    QFETCH(QString, colour);
    // A value without a band, such as 0, is compared as an empty name.
    const auto band = vt::review::achievementBand(value);
    QCOMPARE(band ? band->name() : QString(), colour);
  }

  void cycleTitles_data() {
    QTest::addColumn<DateTime>("start");
    QTest::addColumn<QString>("title");
    QTest::newRow("first of 2026") << kCycleStart << "2026 Cycle 1";
    QTest::newRow("second of 2026") << DateTime::local(2026, 4, 6) << "2026 Cycle 2";
    // The title takes the year in which the cycle starts, although 1 January 2026 falls in this
    // one.
    QTest::newRow("the last days of December") << DateTime::local(2025, 12, 29) << "2025 Cycle 5";
  }
  void cycleTitles() {
    QFETCH(DateTime, start);
    QFETCH(QString, title);
    QCOMPARE(vt::review::cycleTitle(start), title);
  }

 private:
  // Held by pointer so that cleanup can end the override between tests.
  std::unique_ptr<vt::Clock::Override> clock_;
};

QTEST_GUILESS_MAIN(ReviewWeekControllerTest)
#include "review_week_controller_test.moc"
