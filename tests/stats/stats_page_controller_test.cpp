/*
 * Runs the statistics controller over a real local database in a temporary folder, with the clock
 * fixed so that date ranges can be compared exactly. The controller reads through a forwarding
 * store that notes each block range asked for and can be told to fail, while the tests write
 * straight to the local store underneath. Block, settings and sleep results may arrive at
 * different times, so a test waits for loading to end and then separately for the other data it
 * checks. Failure switches have to be set before the controller is opened.
 */
#include "features/stats/application/stats_page_controller.h"
#include "core/utils/clock.h"
#include "data/local/app_database.h"
#include "data/repositories/forwarding_planner_repository.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/errors/error.h"
#include "tests/support/wait.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using vt::DateTime;
using vt::Json;
using vt::StatsPageController;
using vt::StatsPeriod;
using vt::test::wait;
using Body = StatsPageController::Body;

namespace {

// A store whose block stream can fail and whose reads are counted.
class Repository : public vt::ForwardingPlannerRepository {
 public:
  using vt::ForwardingPlannerRepository::ForwardingPlannerRepository;
  bool failBlocks = false;
  bool failSettings = false;
  std::vector<std::pair<DateTime, DateTime>> watched;

  // The range is noted before the failure check, so a watch that fails is counted too. The switch
  // is read when the stream is requested; changing it later does not affect a stream already
  // handed out.
  vt::Stream<vt::TimeBlockList> watchTimeBlocksForRange(DateTime start, DateTime end) override {
    watched.emplace_back(start, end);
    if (failBlocks) {
      return vt::Stream<vt::TimeBlockList>::error(
          std::make_exception_ptr(vt::Error(std::string("stream failed"))));
    }
    return vt::ForwardingPlannerRepository::watchTimeBlocksForRange(start, end);
  }
  // This is a coroutine, so the exception is kept in the task and reaches the caller when it
  // awaits the result, not at the call itself.
  QCoro::Task<Json> getUserSettings() override {
    if (failSettings) throw vt::Error(std::string("settings failed"));
    co_return co_await vt::ForwardingPlannerRepository::getUserSettings();
  }
};

// Member order matters: the clock override comes first, so it is in force before anything else is
// built and is lifted last, and the folder is declared before the database, so it is removed after
// it.
struct Harness {
  // A Wednesday; its week runs from Monday 2 March up to, but not including, Monday 9 March.
  vt::Clock::Override clock{DateTime::local(2026, 3, 4, 10, 30)};
  QTemporaryDir dir;
  std::shared_ptr<vt::AppDatabase> database = std::make_shared<vt::AppDatabase>(
      vt::AppDatabase::openConnectionAt(dir.filePath("db.sqlite")));
  vt::AppDatabase& db = *database;
  std::shared_ptr<vt::LocalPlannerRepository> local =
      std::make_shared<vt::LocalPlannerRepository>(database);
  std::shared_ptr<Repository> repo = std::make_shared<Repository>(local);
  bool signedIn = true;
  std::unique_ptr<StatsPageController> controller;

  // Reads still on their way when a test ends hold the store, and the database closing after its
  // folder went could make the folder again: the folder goes once the database is let go.
  ~Harness() {
    controller.reset();
    repo.reset();
    local.reset();
    (void)QTest::qWaitFor([this] { return database.use_count() == 1; }, 5000);
  }

  void open() {
    StatsPageController::Dependencies deps;
    deps.repository = [this] { return std::shared_ptr<vt::PlannerRepositoryInterface>(repo); };
    // The flag is read through the callback on each call, which lets a test sign out after loading
    // just by changing the member.
    deps.signedIn = [this] { return signedIn; };
    controller = std::make_unique<StatsPageController>(std::move(deps));
    controller->start();
  }
  bool waitLoaded() {
    return QTest::qWaitFor([this] { return !controller->loading(); }, 3000);
  }
};

}  // namespace

// The statistics screen's state over a local store: loading, the body it shows, the period
// changes, the week picker and failed reads.
class StatsPageControllerTest : public QObject {
  Q_OBJECT

 private slots:
  void loadsTheWeekOfToday() {
    Harness h;
    wait(h.local->createTimeBlock(vt::TimeBlockFields{
        "late", "growth", 1, DateTime::local(2026, 3, 1, 23), DateTime::local(2026, 3, 2, 1)}));
    // If this block were loaded, its two hours after midnight on 2 March would add 120 minutes of
    // "life" to the summary.
    wait(h.local->createTimeBlock(vt::TimeBlockFields{
        "too early", "life", 1, DateTime::local(2026, 2, 28, 22), DateTime::local(2026, 3, 2, 2)}));
    // Of these four settings one should survive as a custom name: an empty label, the "other"
    // label and a key without the label prefix are left out.
    wait(h.local->saveUserSettings(Json{{"categoryLabel_growth", "Study"},
                                        {"categoryLabel_life", ""},
                                        {"categoryLabel_other", "x"},
                                        {"visibleStartHour", 5}}));
    h.open();
    QCOMPARE(h.controller->body(), Body::loading);
    QVERIFY(h.waitLoaded());
    // The watch starts one day before the week, 1 March instead of 2 March, to catch blocks that
    // run over midnight into Monday. The end is exclusive.
    QVERIFY(h.repo->watched.front() ==
            std::make_pair(DateTime::local(2026, 3, 1), DateTime::local(2026, 3, 9)));
    // Settings are read apart from the blocks, so the end of loading does not mean that the names
    // have arrived.
    QVERIFY(QTest::qWaitFor([&h] { return !h.controller->customNames().empty(); }, 3000));
    QVERIFY(h.controller->customNames() == (Json{{"growth", "Study"}}));
    QCOMPARE(h.controller->body(), Body::list);
    const auto s = h.controller->summary();
    // The block from the evening before counts its hour inside the week; the one starting more
    // than a day before is not loaded.
    QCOMPARE(s.minutesByCategory.size(), std::size_t(1));
    QCOMPARE(s.minutesByCategory[0], (std::pair<QString, double>{"growth", 60.0}));
  }

  void emptyAndSignedOut() {
    Harness h;
    h.open();
    QVERIFY(h.waitLoaded());
    QCOMPARE(h.controller->body(), Body::empty);
    // No reload follows: the body is worked out from the flag at the moment it is asked for, and
    // being signed out wins over being empty.
    h.signedIn = false;
    QCOMPARE(h.controller->body(), Body::signedOut);
  }

  void storedSleepAloneShowsTheList() {
    Harness h;
    wait(h.local->setSleepHoursForDay(DateTime::local(2026, 3, 3), 7.5));
    h.open();
    QVERIFY(h.waitLoaded());
    // Sleep hours can arrive after the blocks have ended loading. 7.5 hours then give 450 minutes,
    // enough for the list although there are no blocks.
    QVERIFY(QTest::qWaitFor([&h] { return !h.controller->sleepHours().empty(); }, 3000));
    QCOMPARE(h.controller->body(), Body::list);
    QCOMPARE(h.controller->summary().sleepMinutes, 450.0);
  }

  void aFailedStreamEndsLoadingQuietly() {
    Harness h;
    h.repo->failBlocks = true;
    h.repo->failSettings = true;
    h.open();
    QVERIFY(h.waitLoaded());
    QCOMPARE(h.controller->body(), Body::empty);
    QVERIFY(h.controller->blocks().empty());
    h.signedIn = false;
    QCOMPARE(h.controller->body(), Body::signedOut);
  }

  void periodChangesListenAnew() {
    Harness h;
    h.open();
    QVERIFY(h.waitLoaded());
    h.controller->selectPeriod(StatsPeriod::week);  // the current one: nothing
    QCOMPARE(h.repo->watched.size(), std::size_t(1));
    h.controller->selectPeriod(StatsPeriod::month);
    QVERIFY(h.controller->loading());
    // March with its extra leading day: 28 February up to 1 April.
    QVERIFY(h.repo->watched.back() ==
            std::make_pair(DateTime::local(2026, 2, 28), DateTime::local(2026, 4, 1)));
    h.controller->previous();
    QVERIFY(h.repo->watched.back() ==
            std::make_pair(DateTime::local(2026, 1, 31), DateTime::local(2026, 3, 1)));
    h.controller->selectPeriod(StatsPeriod::twelveWeeks);
    h.controller->next();
    // The next cycle starts on 6 April and twelve weeks are 84 days, so the range ends on 29 June;
    // the extra day moves the start to 5 April.
    QVERIFY(h.repo->watched.back() ==
            std::make_pair(DateTime::local(2026, 4, 5), DateTime::local(2026, 6, 29)));
    h.controller->selectPeriod(StatsPeriod::week);
    // Week 13 comes out as 30 March to 6 April, in today's cycle, although the twelve-week view
    // had just moved on to the April one.
    h.controller->pickWeek(13);
    QCOMPARE(h.controller->position().weekNumber, 13);
    QVERIFY(h.repo->watched.back() ==
            std::make_pair(DateTime::local(2026, 3, 29), DateTime::local(2026, 4, 6)));
    const auto before = h.repo->watched.size();
    h.controller->pickWeek(std::nullopt);
    QCOMPARE(h.repo->watched.size(), before);
    // One watch from opening, then month, previous, twelve weeks, next, week and the picked week
    // make seven. Choosing the current period or no week adds none.
    QCOMPARE(h.repo->watched.size(), std::size_t(7));
  }

  void emissionsWhileThePickerIsOpenAreDropped() {
    Harness h;
    h.open();
    QVERIFY(h.waitLoaded());
    h.controller->setPickerOpen(true);
    wait(h.local->createTimeBlock(vt::TimeBlockFields{
        "hidden", "growth", 1, DateTime::local(2026, 3, 3, 9), DateTime::local(2026, 3, 3, 10)}));
    vt::test::spin(100);
    h.controller->setPickerOpen(false);
    vt::test::spin(50);
    QVERIFY(h.controller->blocks().empty());  // also after closing without a choice
    wait(h.local->createTimeBlock(vt::TimeBlockFields{
        "next", "life", 1, DateTime::local(2026, 3, 4, 9), DateTime::local(2026, 3, 4, 10)}));
    // The dropped emission is not replayed, but an emission carries the full list, so the next one
    // brings the hidden block along with the new one.
    QVERIFY(QTest::qWaitFor([&h] { return h.controller->blocks().size() == 2; }, 3000));
  }
};

QTEST_GUILESS_MAIN(StatsPageControllerTest)
#include "stats_page_controller_test.moc"
