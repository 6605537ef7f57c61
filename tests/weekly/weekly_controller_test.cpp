// The weekly page's state without widgets: the displayed week and its moves, the route inputs,
// the live views, the loads, the write path with managed sleep, the debounced sections, the
// habit tracker and the settings save, against the in-memory store with its call log.
#include "features/weekly/application/weekly_page_controller.h"

#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "features/weekly/domain/managed_sleep.h"
#include "platform/logging/log.h"
#include "tests/support/fake_planner_repository.h"
#include "tests/support/manual_scheduler.h"
#include "tests/support/wait.h"

#include <QRegularExpression>
#include <QTest>

using vt::DateTime;
using vt::Json;
using vt::WeeklyPageController;
using vt::test::FakePlannerRepository;
using Mode = WeeklyPageController::Mode;

// Compares the two sides as dumped text. The expected literal is parsed and dumped first, so its
// spacing doesn't matter, while its values and their types do: "5" and 5 differ. On a failure both
// texts are printed.
#define JSON_EQ(actual, expected)                   \
  QCOMPARE(QString::fromStdString((actual).dump()), \
           QString::fromStdString(Json::parse(expected).dump()))

namespace {

QString key(const DateTime& t) { return vt::PlannerDateUtils::dateKey(t); }

// A controller wired to the in-memory store, a manual scheduler and a fixed clock, with its
// messages recorded. The dependency lambdas hold the address of this object, so a Page must stay
// where it was built for as long as its controller lives.
struct Page {
  // With startNow false the controller exists but has loaded nothing. Tests use that to put
  // records in the store, or to arrange a failure or a held call, before start() sends the first
  // reads.
  explicit Page(DateTime now, WeeklyPageController::RouteInput route = {}, bool startNow = true)
      : clock(now), scheduler(std::make_shared<vt::test::ManualScheduler>(&clock)) {
    make(std::move(route), startNow);
  }

  // Can be called again to replace the controller. The new one is built from the current fields,
  // which is how a test gets a page on another store: assign repo, then call make.
  void make(WeeklyPageController::RouteInput route, bool startNow = true) {
    WeeklyPageController::Deps deps;
    // The store is captured by value here, so assigning page.repo later doesn't reach a controller
    // already made. The read-only flag, the user id and the language are read through this at each
    // call, so a test can change those while the page runs.
    deps.repository = [r = repo] { return r; };
    deps.readOnlyGuard = [this]() -> QCoro::Task<bool> { co_return readOnly; };
    deps.currentUserId = [this] { return uid; };
    deps.backendReady = [] { return true; };
    deps.korean = [this] { return korean; };
    deps.scheduler = scheduler;
    controller = std::make_unique<WeeklyPageController>(deps, std::move(route));
    // Connected before start(), so messages sent during the first loads are recorded too. The list
    // isn't cleared between actions: a test compares everything said since the page was made.
    QObject::connect(controller.get(), &WeeklyPageController::messageRequested,
                     [this](const QString& text, int ms) {
                       messages << text;
                       lastMessageMs = ms;
                     });
    if (startNow) {
      controller->start();
      settle();
    }
  }

  // Lets pending coroutines and store deliveries run. It doesn't move the manual scheduler, so a
  // debounced save stays pending however often this is called; use advance() for that.
  void settle() { vt::test::spin(20); }
  // Fires the timers that fall due within ms, then settles so that the writes they started have
  // finished when the test looks at the call log.
  void advance(int ms) {
    scheduler->advance(std::chrono::milliseconds(ms));
    settle();
  }
  // Runs an action through the controller's write path and waits for its result. The days are
  // those whose night is derived again after the action. The result is false if the write path
  // refuses, if the action fails or if that derivation fails.
  bool write(std::function<QCoro::Task<>()> action, std::vector<DateTime> days = {}) {
    return vt::test::wait(controller->runWriteAction(std::move(action), std::move(days)));
  }

  // Declared before the scheduler because the scheduler is built with the clock's address: members
  // are initialised in the order of declaration and destroyed in reverse, so the clock outlives
  // its user.
  vt::Clock::Override clock;
  std::shared_ptr<vt::test::ManualScheduler> scheduler;
  std::shared_ptr<FakePlannerRepository> repo = std::make_shared<FakePlannerRepository>();
  bool readOnly = false;
  // No value stands for a signed-out user; the write path then refuses and asks for a new login.
  std::optional<QString> uid = QStringLiteral("u1");
  bool korean = false;
  QStringList messages;
  int lastMessageMs = 0;
  // Declared last so that it is destroyed first. Its destructor still writes pending sections, and
  // for that it needs the store, the scheduler and the message fields above to be alive.
  std::unique_ptr<WeeklyPageController> controller;
};

// Builds a planned block from a local start and a length, with both ends stored in UTC. A length
// of 60 from 23:00 ends exactly at midnight, which is how the tests build the evening piece of a
// night. No id is set here; addBlock returns the one to use.
vt::PlannerTimeBlock block(const QString& title, const QString& category, DateTime start,
                           int minutes) {
  vt::PlannerTimeBlock b;
  b.title = title;
  b.category = category;
  b.startAt = start.toUtc();
  b.endAt = start.addMinutes(minutes).toUtc();
  b.status = QStringLiteral("planned");
  return b;
}

vt::PlannerCycle cycleRecord(int index, DateTime start, Json habits = Json::array()) {
  vt::PlannerCycle c;
  c.id = QStringLiteral("cycle_%1").arg(index);
  c.cycleIndex = index;
  c.startDate = start;
  // The end date is the last day of the cycle, not the day after it: 13 weeks are 91 days, so a
  // cycle from 30 December 2024 ends 90 days later, on 30 March 2025.
  c.endDate = vt::PlannerDateUtils::localMidnightPlusDays(start, 90);
  c.habitItems = std::move(habits);
  return c;
}

// The Monday of this week is 30 December 2024, so the week crosses the turn of the year. Tests
// that expect 2024-12-30 as the week start rely on this date.
const DateTime kThursday = DateTime::local(2025, 1, 2, 10, 0);

// A page of kThursday's week, made but not started, with 8 hours of sleep stored for that day.
struct NightPage : Page {
  // The member day has its value already, since default member initialisers run before the
  // constructor body. The hours are stored before start() because the page loads the sleep hours
  // of its week when it starts.
  NightPage() : Page(kThursday, {}, false) { repo->putSleep(day, 8); }
  void start() {
    controller->start();
    settle();
  }
  // A first real block at 06:00 of that day, written through the write path, which derives the
  // day's night again.
  bool writeFirstBlockAtSix() {
    // The action gets its own shared pointer to the store instead of the page, so the coroutine
    // doesn't depend on what the fixture holds while it is suspended.
    auto r = repo;
    return write(
        [r]() -> QCoro::Task<> {
          const vt::TimeBlockFields fields{"Run", "life", 1, DateTime::local(2025, 1, 2, 6),
                                           DateTime::local(2025, 1, 2, 7)};
          co_await r->createTimeBlock(fields);
        },
        {day});
  }
  const DateTime day = DateTime::local(2025, 1, 2);
};

// The in-memory store whose block and template streams are broadcasts the test sends to.
class BroadcastStreamsRepository : public FakePlannerRepository {
 public:
  // The range is ignored: whatever the test sends reaches every listener, whichever week or mode
  // the page shows. Nothing is delivered until the test calls add.
  vt::Stream<vt::TimeBlockList> watchTimeBlocksForRange(DateTime, DateTime) override {
    return blocks.stream();
  }
  vt::Stream<Json> watchWeeklyTemplate(DateTime) override { return templates.stream(); }
  vt::BroadcastController<vt::TimeBlockList> blocks;
  vt::BroadcastController<Json> templates;
};

}  // namespace

class WeeklyControllerTest : public QObject {
  Q_OBJECT

 private slots:
  // Two dates six days apart fall in different cycles. 2 January 2025 belongs to the cycle from
  // Monday 30 December, while 8 January is week 1 of the cycle from Monday 6 January.
  void initialWeekByCyclePosition_data() {
    QTest::addColumn<DateTime>("now");
    QTest::addColumn<int>("week");
    QTest::addColumn<DateTime>("cycleStart");
    QTest::newRow("2 January 2025") << kThursday << 1 << DateTime::local(2024, 12, 30);
    QTest::newRow("8 January 2025")
        << DateTime::local(2025, 1, 8, 9) << 1 << DateTime::local(2025, 1, 6);
    // 4 March is 58 days after Monday 5 January 2026. 58 / 7 gives 8 full weeks, so the date lies
    // in week 9.
    QTest::newRow("4 March 2026") << DateTime::local(2026, 3, 4, 10, 30) << 9
                                  << DateTime::local(2026, 1, 5);
  }
  void initialWeekByCyclePosition() {
    QFETCH(DateTime, now);
    QFETCH(int, week);
    QFETCH(DateTime, cycleStart);
    Page page(now);
    QCOMPARE(page.controller->currentWeek(), week);
    QCOMPARE(key(page.controller->cycleStart()), key(cycleStart));
    QCOMPARE(key(page.controller->weekOneStart()), key(cycleStart));
    QCOMPARE(page.controller->mode(), Mode::all);
  }

  // Previous and next wrap with the cycle start, also from route week numbers outside 1..13;
  // week numbers whose week start is no date count as absent.
  void previousAndNext_data() {
    // The route week is 64 bits wide because the last row doesn't fit in an int. cycleShiftDays is
    // the move of the cycle start: 91 days, or 13 weeks, when a step leaves 1..13, and 0
    // otherwise.
    QTest::addColumn<qint64>("routeWeek");
    QTest::addColumn<int>("shownWeek");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("week");
    QTest::addColumn<int>("cycleShiftDays");
    QTest::newRow("13 next") << qint64(13) << 13 << 1 << 1 << 91;
    QTest::newRow("1 previous") << qint64(1) << 1 << -1 << 13 << -91;
    QTest::newRow("5 next") << qint64(5) << 5 << 1 << 6 << 0;
    QTest::newRow("20 next") << qint64(20) << 20 << 1 << 1 << 91;
    // Even one step back from 20 gives 19, which is still past 13, so it lands on week 1 of the
    // next cycle just as a step forward does. In the same way, 0 previous goes below 1 and lands
    // on week 13 of the cycle before.
    QTest::newRow("20 previous") << qint64(20) << 20 << -1 << 1 << 91;
    QTest::newRow("0 next") << qint64(0) << 0 << 1 << 1 << 0;
    QTest::newRow("0 previous") << qint64(0) << 0 << -1 << 13 << -91;
    // An absent week number leaves the page on today's week, which is week 1 for kThursday, so a
    // step forward shows week 2 of the same cycle.
    QTest::newRow("int max is absent") << qint64(2147483647) << 1 << 1 << 2 << 0;
    QTest::newRow("int min is absent") << qint64(-2147483648LL) << 1 << 1 << 2 << 0;
    QTest::newRow("huge is absent") << qint64(4611686018427387904LL) << 1 << 1 << 2 << 0;
  }
  void previousAndNext() {
    QFETCH(qint64, routeWeek);
    QFETCH(int, shownWeek);
    QFETCH(int, step);
    QFETCH(int, week);
    QFETCH(int, cycleShiftDays);
    // The route input holds the week number, the week start and the mode, in that order.
    Page page(kThursday, {routeWeek, std::nullopt, std::nullopt});
    auto& c = *page.controller;
    // Taken before the move. The expected cycle start and the unchanged week one are both measured
    // from it.
    const DateTime start = c.cycleStart();
    QCOMPARE(c.currentWeek(), shownWeek);
    // A week number outside 1..13 is shown as it is until the first step. Week 20 starts 19 * 7 =
    // 133 days after the cycle start, and week 0 starts 7 days before it.
    QCOMPARE(key(c.weekStart()),
             key(vt::PlannerDateUtils::localMidnightPlusDays(start, (shownWeek - 1) * 7)));
    // Calls of watchCycleByIndex up to now. The step may add one only if it moves to another
    // cycle; a step within the cycle must keep the view it has.
    const int listeners = page.repo->count("watchCycleByIndex");
    c.moveWeek(step);
    page.settle();
    QCOMPARE(c.currentWeek(), week);
    QCOMPARE(key(c.cycleStart()),
             key(vt::PlannerDateUtils::localMidnightPlusDays(start, cycleShiftDays)));
    // Stepping across a cycle moves the shown cycle start but leaves the user's week one where it
    // was. Today's position is counted from week one, so a step that changed it would send goToday
    // to a wrong week.
    QCOMPARE(key(c.weekOneStart()), key(start));
    QCOMPARE(page.repo->count("watchCycleByIndex"), listeners + (cycleShiftDays ? 1 : 0));
    // The sleep hours of the new week are loaded.
    QVERIFY(!page.repo->callsStartingWith("getSleepHoursForRange " + key(c.weekStart())).isEmpty());
  }

  // Picking a week stays inside the shown cycle, so the mode is kept and the cycle isn't watched
  // again.
  void pickerChangesOnlyTheWeek() {
    Page page(kThursday, {std::nullopt, std::nullopt, QStringLiteral("second")});
    const int listeners = page.repo->count("watchCycleByIndex");
    page.controller->pickWeek(7);
    page.settle();
    QCOMPARE(page.controller->currentWeek(), 7);
    QCOMPARE(page.controller->mode(), Mode::second);
    QCOMPARE(page.repo->count("watchCycleByIndex"), listeners);
    QCOMPARE(key(page.controller->cycleStart()), QStringLiteral("2024-12-30"));
  }

  void todayCountsFromWeekOne() {
    Page page(kThursday, {qint64(4), std::nullopt, QStringLiteral("first")});
    // Today returns to the full week as well: the mode from the route is dropped along with week
    // 4.
    page.controller->goToday();
    QCOMPARE(page.controller->currentWeek(), 1);
    QCOMPARE(page.controller->mode(), Mode::all);
    // Week 1 starting one week after today's Monday: today is week 13 of the cycle before.
    auto choice = page.controller->settingsDraft();
    choice.weekOneStart = DateTime::local(2025, 1, 9);  // a Thursday: its Monday is 6 January
    vt::test::wait(page.controller->saveSettings(choice));
    QCOMPARE(key(page.controller->weekOneStart()), QStringLiteral("2025-01-06"));
    // Saving goes to week 1 of the new numbering even though today lies before that week. Only
    // goToday brings back the week that holds today.
    QCOMPARE(page.controller->currentWeek(), 1);
    page.controller->goToday();
    // Today's Monday is 7 days before week one, so it falls in the cycle that starts 91 days
    // before 6 January, on 7 October 2024. Week 13 of that cycle starts 84 days later, on 30
    // December.
    QCOMPARE(page.controller->currentWeek(), 13);
    QCOMPARE(key(page.controller->weekStart()), QStringLiteral("2024-12-30"));
    QCOMPARE(key(page.controller->cycleStart()), QStringLiteral("2024-10-07"));
  }

  // 20 March is 17 days after the Monday of 3 March, so 17 / 7 = 2 full weeks give week 3. 2 June
  // is 91 days after it, which would be week 14; the stored cycle still covers that date, so the
  // week is held at 13.
  void routeWeekStart_data() {
    QTest::addColumn<DateTime>("weekStart");
    QTest::addColumn<int>("week");
    QTest::addColumn<QString>("cycleStart");
    QTest::addColumn<int>("mode");
    // The stored cycle starts on Wednesday 5 March 2025: its Monday is 3 March.
    QTest::newRow("inside") << DateTime::local(2025, 3, 20) << 3 << "2025-03-03" << int(Mode::all);
    QTest::newRow("beyond 13 weeks")
        << DateTime::local(2025, 6, 2) << 13 << "2025-03-03" << int(Mode::all);
    // With no cycle around the date, the page opens on today's week and the route's mode counts.
    // In the rows above the date was found, and the page shows the full week although the route
    // asks for the first half.
    QTest::newRow("no stored cycle")
        << DateTime::local(2025, 8, 20) << 1 << "2024-12-30" << int(Mode::first);
  }
  void routeWeekStart() {
    QFETCH(DateTime, weekStart);
    QFETCH(int, week);
    QFETCH(QString, cycleStart);
    QFETCH(int, mode);
    vt::Clock::Override clock(kThursday);
    // Not started yet: the cycle has to be in the store before the controller looks for the one
    // that holds the route's date.
    Page page(kThursday, {std::nullopt, weekStart, QStringLiteral("first")}, false);
    auto c = cycleRecord(5, DateTime::local(2025, 3, 5));
    c.endDate = DateTime::local(2025, 6, 3);
    page.repo->putCycle(c);
    page.controller->start();
    page.settle();
    QCOMPARE(page.controller->currentWeek(), week);
    QCOMPARE(key(page.controller->cycleStart()), cycleStart);
    QCOMPARE(int(page.controller->mode()), mode);
  }

  // Below a width of 740 the page opens on the half of the week that holds today: Wednesday still
  // gives the first half, Thursday the second. From 740 on it shows the full week. A route mode
  // counts only if it is a known one, so "daily" and "week" act like no mode.
  void compactDefaultMode_data() {
    QTest::addColumn<DateTime>("now");
    QTest::addColumn<QString>("routeMode");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    QTest::newRow("thursday narrow") << kThursday << "" << 620 << int(Mode::second);
    QTest::newRow("monday narrow")
        << DateTime::local(2025, 1, 6, 9) << "" << 739 << int(Mode::first);
    QTest::newRow("wednesday narrow")
        << DateTime::local(2025, 1, 8, 9) << "daily" << 620 << int(Mode::first);
    QTest::newRow("wide") << kThursday << "" << 740 << int(Mode::all);
    QTest::newRow("route mode wins") << kThursday << "all" << 620 << int(Mode::all);
    QTest::newRow("unknown ignored") << kThursday << "week" << 620 << int(Mode::second);
  }
  void compactDefaultMode() {
    QFETCH(DateTime, now);
    QFETCH(QString, routeMode);
    QFETCH(int, width);
    QFETCH(int, mode);
    // An empty text in the data row means that the route carries no mode at all.
    Page page(now, {std::nullopt, std::nullopt,
                    routeMode.isEmpty() ? std::nullopt : std::optional<QString>(routeMode)});
    page.controller->resolveInitialMode(width);
    // Thursday at this width would give the second half, so the wide row would fail here if a
    // later call still decided the mode.
    page.controller->resolveInitialMode(300);  // later calls do nothing
    QCOMPARE(int(page.controller->mode()), mode);
  }

  void modeRangesAndRouteChanges() {
    Page page(kThursday);
    auto& c = *page.controller;
    QCOMPARE(c.shownDays().size(), size_t(7));
    c.setMode(Mode::first);
    QCOMPARE(c.shownDays().size(), size_t(3));
    // The block range is wider than the shown days. The first half shows 30 December to 1 January,
    // and its range runs from the day before, 29 December, to 3 January; the second half starts
    // its range on 1 January in the same way.
    QCOMPARE(key(c.blockRange().first), QStringLiteral("2024-12-29"));
    QCOMPARE(key(c.blockRange().second), QStringLiteral("2025-01-03"));
    c.routeChanged(QStringLiteral("second"));
    QCOMPARE(c.mode(), Mode::second);
    QCOMPARE(key(c.shownDays().front()), QStringLiteral("2025-01-02"));
    QCOMPARE(key(c.blockRange().first), QStringLiteral("2025-01-01"));
    QCOMPARE(key(c.blockRange().second), QStringLiteral("2025-01-07"));
    // An unknown mode in the route changes nothing; the second half stays shown.
    c.routeChanged(QStringLiteral("daily"));
    QCOMPARE(c.mode(), Mode::second);
    // A static function, so the date in the location comes from the current clock, which the page
    // has fixed, and not from the shown week.
    QCOMPARE(WeeklyPageController::dailyLocation(),
             QStringLiteral("/daily?date=2025-01-02&from=weekly"));
  }

  // The views follow their arguments: new data, ticks and redraws reuse them.
  void streamsMadeOncePerArguments() {
    Page page(kThursday);
    auto& c = *page.controller;
    QCOMPARE(page.repo->count("watchWeeklyTemplate"), 1);
    QCOMPARE(page.repo->count("watchTimeBlocksForRange"), 1);
    int redraws = 0;
    connect(&c, &WeeklyPageController::changed, [&redraws] { ++redraws; });
    page.repo->addBlock(block("Run", "life", DateTime::local(2025, 1, 2, 9), 60));
    page.repo->putTemplate(c.weekStart(), Json::object({{"dontForget", Json::array()}}));
    page.settle();
    QVERIFY(redraws >= 2);
    QCOMPARE(c.blocks().size(), size_t(1));
    // Setting the mode or week that is already shown asks for the same arguments again, so the
    // counts below must stay at one.
    c.setMode(Mode::all);
    c.pickWeek(c.currentWeek());
    QCOMPARE(page.repo->count("watchWeeklyTemplate"), 1);
    QCOMPARE(page.repo->count("watchTimeBlocksForRange"), 1);
    c.setMode(Mode::first);  // the block range changes, the week does not
    QCOMPARE(page.repo->count("watchWeeklyTemplate"), 1);
    QCOMPARE(page.repo->count("watchTimeBlocksForRange"), 2);
    // Both arguments change: the template belongs to the week, and the block range moves with it.
    // Each view is opened once more.
    c.moveWeek(1);
    QCOMPARE(page.repo->count("watchWeeklyTemplate"), 2);
    QCOMPARE(page.repo->count("watchTimeBlocksForRange"), 3);
  }

  // A followed neighbour's data is there when the week steps to it, with what another device
  // changed in it after it was followed; the week left becomes a followed neighbour in turn, and
  // only the two weeks next to the shown one stay followed.
  void followedNeighbourShowsAtOnce_data() {
    QTest::addColumn<int>("step");
    QTest::newRow("the week before") << -1;
    QTest::newRow("the week after") << 1;
  }
  void followedNeighbourShowsAtOnce() {
    QFETCH(int, step);
    Page page(kThursday);
    auto& c = *page.controller;
    const DateTime shown = c.weekStart();
    // The week before for a step of -1, the week after for 1. Everything below is written in terms
    // of this week, so both rows run the same steps.
    const DateTime other = vt::PlannerDateUtils::localMidnightPlusDays(shown, 7 * step);
    page.repo->addBlock(block("Before", "life", other.addCalendarDays(1).addMinutes(9 * 60), 60));
    page.repo->putTemplate(other, Json::object({{"dontForget", Json::array({{{"text", "T"}}})}}));
    page.settle();
    QVERIFY(!c.neighbour(step));
    c.followNeighbours();
    page.settle();
    // The log counts views opened since the page was made, not those still open. The shown week
    // opened one and its two neighbours one each, which makes three.
    QCOMPARE(page.repo->count("watchTimeBlocksForRange"), 3);
    QCOMPARE(page.repo->count("watchWeeklyTemplate"), 3);
    const auto followed = c.neighbour(step);
    QVERIFY(followed);
    QCOMPARE(followed->blocks->size(), std::size_t(1));
    QCOMPARE(followed->days.front(), other);
    QCOMPARE(followed->days.size(), std::size_t(7));
    c.followNeighbours();  // already followed: nothing more is read
    QCOMPARE(page.repo->count("watchTimeBlocksForRange"), 3);

    // Another device adds a block to the followed week.
    page.repo->addBlock(block("Remote", "life", other.addCalendarDays(2).addMinutes(8 * 60), 30));
    page.settle();
    // The step's first redraw has the week's data.
    std::vector<std::size_t> shownAtRedraw;
    // Records how many blocks each redraw would show, with 0 for a redraw that still waits for
    // data. The first entry tells whether the user would see an empty week for a moment after the
    // step.
    connect(&c, &WeeklyPageController::changed,
            [&] { shownAtRedraw.push_back(c.waitingForData() ? 0 : c.blocks().size()); });
    c.moveWeek(step);
    QCOMPARE(c.weekStart(), other);
    QVERIFY(!c.waitingForData());
    QVERIFY(!shownAtRedraw.empty());
    QCOMPARE(shownAtRedraw.front(), std::size_t(2));
    QCOMPARE(c.blocks().size(), std::size_t(2));
    QCOMPARE(c.sectionItems(QStringLiteral("dontForget"), 1).at(0).value("text", std::string()),
             std::string("T"));
    // The step takes over the views that were already open for the neighbour. Opening new ones
    // would raise the count and leave the page waiting for their first delivery.
    QCOMPARE(page.repo->count("watchTimeBlocksForRange"), 3);
    QCOMPARE(page.repo->count("watchWeeklyTemplate"), 3);
    // The week left is a neighbour now; the one beyond opens at the next call, and the week on
    // the far side was closed.
    QVERIFY(c.neighbour(-step));
    QCOMPARE(c.neighbour(-step)->days.front(), shown);
    QVERIFY(!c.neighbour(step));
    c.followNeighbours();
    page.settle();
    // Only the week beyond is new. The week just left keeps the view it had as the shown week, so
    // the count rises by one and not by two.
    QCOMPARE(page.repo->count("watchTimeBlocksForRange"), 4);
    QCOMPARE(page.repo->count("watchWeeklyTemplate"), 4);
    QVERIFY(c.neighbour(step));
    // The shown week keeps following its own changes.
    page.repo->addBlock(block("Later", "life", other.addCalendarDays(3).addMinutes(10 * 60), 30));
    page.settle();
    QCOMPARE(c.blocks().size(), std::size_t(3));

    // Another mode asks for other ranges: the neighbours' block views close.
    c.setMode(Mode::first);
    // The neighbours' blocks were read for the ranges of the full week, which don't fit a half
    // week. They stay absent until followNeighbours is called again.
    QVERIFY(!c.neighbour(step));
    QVERIFY(!c.neighbour(-step));
  }

  // The page keeps what the store delivered, the same object every other listener of that
  // delivery reads: a delivery of the week's blocks or of its template copies nothing.
  void keepsTheDeliveredValuesUncopied_data() {
    QTest::addColumn<bool>("blocks");
    QTest::newRow("the week's blocks") << true;
    QTest::newRow("the week's template") << false;
  }

  void keepsTheDeliveredValuesUncopied() {
    QFETCH(bool, blocks);
    Page page(kThursday, {}, false);
    auto repo = std::make_shared<BroadcastStreamsRepository>();
    // The first controller holds the old store, so the page needs a new controller after the swap.
    // The first one was never started and has opened no views.
    page.repo = repo;
    page.make({});
    // Addresses of the delivered values, taken by a second listener on the same stream. If the
    // page kept a copy, its address would differ from the last entry even though the content is
    // equal.
    std::vector<const void*> seen;
    auto otherBlocks =
        repo->blocks.stream().listen([&seen](const vt::TimeBlockList& v) { seen.push_back(&v); });
    auto otherTemplates =
        repo->templates.stream().listen([&seen](const Json& v) { seen.push_back(&v); });
    // Two rounds, because the second delivery must replace the kept value. A page that held on to
    // the first object would pass the first round and fail the second.
    for (int i = 0; i < 2; ++i) {
      const QString title = QStringLiteral("Run %1").arg(i);
      if (blocks) {
        repo->blocks.add(
            vt::TimeBlockList{block(title, "life", DateTime::local(2025, 1, 2, 9 + i), 60)});
      } else {
        repo->templates.add(
            Json::object({{"dontForget", Json::array({{{"text", title.toStdString()}}})}}));
      }
      page.settle();
      QCOMPARE(seen.size(), std::size_t(i + 1));
      const auto& c = *page.controller;
      if (blocks) {
        QCOMPARE(static_cast<const void*>(&c.blocks()), seen.back());
        QCOMPARE(c.blocks().at(0).title, title);
      } else {
        QCOMPARE(static_cast<const void*>(&c.weekTemplate()), seen.back());
        const Json row = c.sectionItems(QStringLiteral("dontForget"), 1).at(0);
        QCOMPARE(QString::fromStdString(row.value("text", std::string())), title);
      }
    }
  }

  void settingsLoad() {
    vt::Clock::Override clock(kThursday);
    Page page(kThursday, {}, false);
    // A start hour stored as text isn't taken, so the default of 5 stays, while the numeric end
    // hour next to it is used. An empty label counts as no label, but one of two spaces is kept as
    // it is.
    page.repo->putSettings(Json::object({{"visibleStartHour", "7"},
                                         {"visibleEndHour", 21},
                                         {"categoryLabel_growth", "  "},
                                         {"categoryLabel_life", ""},
                                         {"categoryLabel_dream", "Big"}}));
    page.controller->start();
    page.settle();
    QCOMPARE(page.controller->visibleStartHour(), 5);
    QCOMPARE(page.controller->visibleEndHour(), 21);
    const auto labels = page.controller->categoryLabels();
    QCOMPARE(labels.size(), size_t(2));
    QCOMPARE(labels[0].first, QStringLiteral("growth"));
    QCOMPARE(labels[0].second, QStringLiteral("  "));
    QCOMPARE(labels[1].second, QStringLiteral("Big"));
  }

  // Each reason to skip a repaint is shown by itself: a true argument, an open dialog, and a shown
  // week that doesn't hold today. Today is 2 January, and the last move shows the week of 6
  // January.
  void repaintOnlyInsideTheShownWeek() {
    Page page(kThursday);
    QVERIFY(page.controller->shouldRepaint(false));
    QVERIFY(!page.controller->shouldRepaint(true));
    page.controller->setModalOpen(true);
    QVERIFY(!page.controller->shouldRepaint(false));
    page.controller->setModalOpen(false);
    page.controller->moveWeek(1);
    QVERIFY(!page.controller->shouldRepaint(false));
  }

  // ---- Write path.

  void writePathStops_data() {
    // The two stops differ in what they tell: read-only ends the write without a message or a log
    // line, while a missing user id gives both. In neither case may the action run.
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("log");
    QTest::newRow("read-only demo") << true << true << ""
                                    << "";
    QTest::newRow("signed out") << false << false
                                << "Login session expired. Please refresh and log in again."
                                << "WeeklyPage write: uid=null, fbReady=true";
  }
  void writePathStops() {
    QFETCH(bool, readOnly);
    QFETCH(bool, signedIn);
    QFETCH(QString, message);
    QFETCH(QString, log);
    Page page(kThursday);
    page.readOnly = readOnly;
    if (!signedIn) page.uid.reset();
    vt::log::Capture capture;
    // A false result alone wouldn't prove that nothing was written, since a failing action returns
    // false as well. The flag shows that the action was never started.
    bool ran = false;
    QVERIFY(!page.write([&ran]() -> QCoro::Task<> {
      ran = true;
      co_return;
    }));
    QVERIFY(!ran);
    QCOMPARE(page.messages.join("|"), message);
    if (log.isEmpty()) {
      QVERIFY(!capture.contains("WeeklyPage write"));
    } else {
      QVERIFY(capture.contains(log));
      QCOMPARE(page.lastMessageMs, 6000);
    }
  }

  void writeFailureIsReported() {
    Page page(kThursday);
    // Set after the page has started: the language is asked for when the message is made, so a
    // change takes effect without a new controller.
    page.korean = true;
    vt::log::Capture capture;
    page.repo->failNext("createTimeBlock");
    auto repo = page.repo;
    QVERIFY(!page.write([repo]() -> QCoro::Task<> {
      const vt::TimeBlockFields fields{"Run", "life", 1, DateTime::local(2025, 1, 2, 9),
                                       DateTime::local(2025, 1, 2, 10)};
      co_await repo->createTimeBlock(fields);
    }));
    QCOMPARE(page.messages, QStringList{"저장에 실패했습니다. 다시 시도해주세요."});
    // This line is logged for a signed-in user too, before the action runs; the line of the
    // failure comes in addition. The check below stops at the colon because the store's own error
    // text follows.
    QVERIFY(capture.contains("WeeklyPage write: uid=u1, fbReady=true"));
    QVERIFY(capture.contains("Weekly write failed (uid=u1): "));
  }

  // A first real block at 06:00 on a day with 8 stored hours derives the night 22:00 to 06:00.
  void writeDerivesTheNight() {
    vt::Clock::Override clock(kThursday);
    NightPage page;
    page.start();
    vt::log::Capture capture;
    auto repo = page.repo;
    QVERIFY(page.writeFirstBlockAtSix());
    // The template belongs to the week of Monday 30 December, and its days count from 1 for
    // Monday, so Thursday 2 January is day_4. 06:00 less 8 hours gives the bedtime of 22:00 on the
    // day before.
    const Json record = repo->templateFor(DateTime::local(2024, 12, 30));
    QCOMPARE(QString::fromStdString(record.value("day_4_bedtime", "")), QStringLiteral("22:00"));
    QCOMPARE(QString::fromStdString(record.value("day_4_waketime", "")), QStringLiteral("06:00"));
    // A night that crosses midnight is stored as two blocks cut at 00:00, so each block lies
    // within one day.
    QCOMPARE(repo->callsStartingWith("replaceTimeBlocks:createTimeBlock Sleep"),
             (QStringList{"replaceTimeBlocks:createTimeBlock Sleep _managed_sleep_ "
                          "2025-01-01T22:00 2025-01-02T00:00",
                          "replaceTimeBlocks:createTimeBlock Sleep _managed_sleep_ "
                          "2025-01-02T00:00 2025-01-02T06:00"}));
    QVERIFY(capture.contains("[DEBUG_SLEEP] Weekly: _autoSyncSleepFromFirstBlock: date="));
    // A day without stored hours is not derived.
    const int calls = repo->calls.size();
    QVERIFY(page.write([]() -> QCoro::Task<> { co_return; }, {DateTime::local(2025, 1, 3)}));
    QCOMPARE(repo->calls.size(), calls);
  }

  // The night derived after a write replaces the old night as one change: a live view of its
  // days shows the old night or the new one, never a half-written night.
  void derivedNightIsOneChange() {
    vt::Clock::Override clock(kThursday);
    NightPage page;
    // The old night runs from 23:00 to 07:00 in two pieces, 60 minutes before midnight and 420
    // after it.
    page.repo->addBlock(block("Sleep", "_managed_sleep_", DateTime::local(2025, 1, 1, 23), 60));
    page.repo->addBlock(block("Sleep", "_managed_sleep_", DateTime::local(2025, 1, 2, 0), 420));
    page.start();
    std::vector<QStringList> seen;
    vt::Subscription live =
        page.repo->watchTimeBlocksForRange(DateTime::local(2025, 1, 1), DateTime::local(2025, 1, 3))
            .listen([&seen](const vt::TimeBlockList& blocks) {
              QStringList shown;
              for (const auto& b : blocks) {
                shown << b.title + " " + vt::test::localStamp(b.startAt) + " " +
                             vt::test::localStamp(b.endAt);
              }
              seen.push_back(shown);
            });
    page.settle();
    // Drops the delivery of the state before the write, so that the list holds only what a
    // listener sees from the write on.
    seen.clear();
    QVERIFY(page.writeFirstBlockAtSix());
    page.settle();
    // Between the two changes the new block stands beside the old, complete night. This is a
    // permitted state: the block write and the replacement of the night are separate changes, and
    // only the second must be whole.
    const QStringList written{"Sleep 2025-01-01T23:00 2025-01-02T00:00",
                              "Sleep 2025-01-02T00:00 2025-01-02T07:00",
                              "Run 2025-01-02T06:00 2025-01-02T07:00"};
    const QStringList derived{"Sleep 2025-01-01T22:00 2025-01-02T00:00",
                              "Sleep 2025-01-02T00:00 2025-01-02T06:00",
                              "Run 2025-01-02T06:00 2025-01-02T07:00"};
    QVERIFY(!seen.empty());
    QCOMPARE(seen.back(), derived);
    for (const QStringList& shown : seen) {
      QVERIFY2(shown == written || shown == derived, qPrintable(shown.join(", ")));
    }
  }

  void deriveFailureAfterWriteKeepsTheBlock() {
    vt::Clock::Override clock(kThursday);
    NightPage page;
    page.start();
    // The action itself succeeds and then saving the derived bed and wake times fails. A false
    // result therefore doesn't mean that nothing was stored: the user's block stays, and no sleep
    // blocks are made.
    page.repo->failNext("saveWeeklyTemplateFields");
    QVERIFY(!page.writeFirstBlockAtSix());
    QCOMPARE(page.repo->liveBlocks().size(), size_t(1));
    QCOMPARE(page.messages, QStringList{"Save failed. Please try again."});
  }

  // ---- Managed sleep.

  void managedSleepPieces_data() {
    QTest::addColumn<QString>("bed");
    QTest::addColumn<QString>("wake");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("23:00 to 07:00")
        << "23:00"
        << "07:00"
        << QStringList{"2025-01-06T23:00 2025-01-07T00:00", "2025-01-07T00:00 2025-01-07T07:00"};
    QTest::newRow("00:00 to 07:00") << "00:00"
                                    << "07:00" << QStringList{"2025-01-07T00:00 2025-01-07T07:00"};
    QTest::newRow("17:00 to 07:00")
        << "17:00"
        << "07:00"
        << QStringList{"2025-01-06T17:00 2025-01-07T00:00", "2025-01-07T00:00 2025-01-07T07:00"};
    // A wake time of 00:00 leaves nothing on the day itself, just as a bedtime of 00:00 leaves
    // nothing on the day before. The empty half is dropped instead of giving a block of no length.
    QTest::newRow("22:00 to 00:00") << "22:00"
                                    << "00:00" << QStringList{"2025-01-06T22:00 2025-01-07T00:00"};
    // Equal times mean no sleep, not a full day of it.
    QTest::newRow("no sleep") << "07:00"
                              << "07:00" << QStringList{};
    // A bedtime after the wake time began the day before.
    QTest::newRow("11:00 to 01:00")
        << "11:00"
        << "01:00"
        << QStringList{"2025-01-06T11:00 2025-01-07T00:00", "2025-01-07T00:00 2025-01-07T01:00"};
  }
  void managedSleepPieces() {
    QFETCH(QString, bed);
    QFETCH(QString, wake);
    QFETCH(QStringList, pieces);
    QStringList got;
    // The date passed in is the day of waking. The bedtime lies on the day before, unless it is
    // 00:00.
    for (const auto& p : vt::weekly::managedSleepPieces(bed, DateTime::local(2025, 1, 7), wake)) {
      got << vt::test::localStamp(p.start) + " " + vt::test::localStamp(p.end);
    }
    QCOMPARE(got, pieces);
  }

  // Saving 14 hours for a day whose first block wakes at 01:00 rebuilds the night from 11:00
  // the day before: the new blocks and the old one's deletion in one write.
  void sleepSaveRebuildsCreateFirst() {
    vt::Clock::Override clock(kThursday);
    Page page(kThursday, {}, false);
    const DateTime tuesday = DateTime::local(2024, 12, 31);
    // The first real block fixes the wake time at 01:00, and 14 hours back from there is 11:00 on
    // 30 December.
    page.repo->addBlock(block("Early", "life", DateTime::local(2024, 12, 31, 1), 30));
    // The old night has a Korean title while the new blocks are called "Sleep". It is still found
    // and replaced, so the titles needn't match. Its id is kept for the check of the deletion.
    const QString old =
        page.repo->addBlock(block("수면", "_managed_sleep_", DateTime::local(2024, 12, 31, 0), 60));
    page.controller->start();
    page.settle();
    QVERIFY(vt::test::wait(page.controller->saveSleepHoursForDay(tuesday, 14)));
    QCOMPARE(page.controller->sleepHoursFor(tuesday), std::optional<double>(14));
    // Keeps the calls that change blocks, in the order they were made. The creations have to come
    // before the deletion, and all of them inside one replaceTimeBlocks.
    QStringList writes;
    for (const QString& call : page.repo->calls) {
      if (call.contains("createTimeBlock") || call.contains("deleteTimeBlock") ||
          call.startsWith("replaceTimeBlocks"))
        writes << call;
    }
    QCOMPARE(writes, (QStringList{
                         "replaceTimeBlocks",
                         "replaceTimeBlocks:createTimeBlock Sleep _managed_sleep_ 2024-12-30T11:00 "
                         "2024-12-31T00:00",
                         "replaceTimeBlocks:createTimeBlock Sleep _managed_sleep_ 2024-12-31T00:00 "
                         "2024-12-31T01:00",
                         "replaceTimeBlocks:deleteTimeBlock " + old}));
  }

  void failedRebuildKeepsTheOldNight() {
    vt::Clock::Override clock(kThursday);
    Page page(kThursday, {}, false);
    const DateTime tuesday = DateTime::local(2024, 12, 31);
    const QString old = page.repo->addBlock(
        block("수면", "_managed_sleep_", DateTime::local(2024, 12, 31, 0), 420));
    page.controller->start();
    page.settle();
    page.repo->failNext("replaceTimeBlocks");
    QVERIFY(!vt::test::wait(page.controller->saveSleepHoursForDay(tuesday, 8)));
    QCOMPARE(page.repo->liveBlocks().size(), size_t(1));
    // The id shows that this is the old block itself and not a new one of the same length.
    QCOMPARE(page.repo->liveBlocks().front().blockId, old);
    QCOMPARE(page.messages, QStringList{"Save failed. Please try again."});
  }

  // The sleep dialog's Save passes the write path and shows the hours only once stored.
  void sleepSaveGoesThroughTheWritePath_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QString>("message");
    QTest::newRow("read-only") << true << true << false << "";
    QTest::newRow("signed out") << false << false << false
                                << "Login session expired. Please refresh and log in again.";
    QTest::newRow("store fails") << false << true << true << "Save failed. Please try again.";
  }
  void sleepSaveGoesThroughTheWritePath() {
    QFETCH(bool, readOnly);
    QFETCH(bool, signedIn);
    QFETCH(bool, fail);
    QFETCH(QString, message);
    Page page(kThursday);
    page.readOnly = readOnly;
    if (!signedIn) page.uid.reset();
    if (fail) page.repo->failNext("setSleepHoursForDay");
    const DateTime day = DateTime::local(2025, 1, 2);
    QVERIFY(!vt::test::wait(page.controller->saveSleepHoursForDay(day, 6.5)));
    // Hours shown before they are stored would stay on the page after a refused or failed save.
    // The page must still have no value for the day, and the store must be empty too.
    QCOMPARE(page.controller->sleepHoursFor(day), std::nullopt);
    QVERIFY(page.repo->sleep().empty());
    QCOMPARE(page.messages.join("|"), message);
  }

  void sleepSaveShownOnlyAfterStored() {
    Page page(kThursday);
    const DateTime day = DateTime::local(2025, 1, 2);
    // The store's answer is held back until release(). This opens the gap between sending and
    // storing, in which the page must not show the new hours yet.
    page.repo->holdNext("setSleepHoursForDay");
    // The coroutine runs up to the held call as soon as it is made; the task is kept and waited
    // for after the release.
    auto task = page.controller->saveSleepHoursForDay(day, 6.5);
    page.settle();
    QCOMPARE(page.controller->sleepHoursFor(day), std::nullopt);
    page.repo->release("setSleepHoursForDay");
    QVERIFY(vt::test::wait(std::move(task)));
    QCOMPARE(page.controller->sleepHoursFor(day), std::optional<double>(6.5));
  }

  void deleteSetsZeroOnlyAfterSuccess_data() {
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("zero");
    QTest::newRow("succeeds") << "" << true;
    QTest::newRow("delete fails") << "deleteTimeBlock" << false;
    QTest::newRow("hours fail") << "setSleepHoursForDay" << false;
  }
  void deleteSetsZeroOnlyAfterSuccess() {
    QFETCH(QString, failing);
    QFETCH(bool, zero);
    vt::Clock::Override clock(kThursday);
    Page page(kThursday, {}, false);
    const DateTime day = DateTime::local(2025, 1, 2);
    page.repo->putSleep(day, 7);
    page.repo->addBlock(block("Sleep", "_managed_sleep_", DateTime::local(2025, 1, 1, 23), 60));
    page.repo->addBlock(block("Sleep", "_managed_sleep_", DateTime::local(2025, 1, 2, 0), 360));
    // An afternoon block of the day before with the plain category "sleep". Deleting the night
    // removes it together with the two managed pieces, as the empty store at the end shows.
    page.repo->addBlock(block("sleep", "sleep", DateTime::local(2025, 1, 1, 15), 60));
    page.controller->start();
    page.settle();
    if (!failing.isEmpty()) page.repo->failNext(failing);
    QCOMPARE(vt::test::wait(page.controller->deleteManagedSleepForDay(day)), zero);
    // A failure in either step keeps the 7 hours on the page. After a success the value is 0,
    // stored as such, and not an absent entry.
    QCOMPARE(page.controller->sleepHoursFor(day), std::optional<double>(zero ? 0 : 7));
    if (zero) {
      QVERIFY(page.repo->liveBlocks().empty());
      QCOMPARE(page.repo->sleep().at("2025-01-02"), 0.0);
    }
  }

  // ---- Loads while a dialog is open.

  void loadsDuringADialogApplyWhenItCloses() {
    vt::Clock::Override clock(kThursday);
    Page page(kThursday, {}, false);
    page.repo->putSettings(Json::object(
        {{"visibleStartHour", 6}, {"visibleEndHour", 20}, {"categoryLabel_life", "Home"}}));
    page.repo->putSleep(DateTime::local(2025, 1, 2), 7.5);
    // Both loads are held so that they are still under way when the dialog opens.
    page.repo->holdNext("getUserSettings");
    page.repo->holdNext("getSleepHoursForRange");
    page.controller->start();
    page.settle();
    // The dialog opens before the settings arrive: its working values are the defaults.
    page.controller->setModalOpen(true);
    const auto draft = page.controller->settingsDraft();
    QCOMPARE(draft.startHour, 5);
    page.repo->release("getUserSettings");
    page.repo->release("getSleepHoursForRange");
    page.settle();
    // The answers have arrived, but values that changed under an open dialog would no longer match
    // what it shows. They wait until setModalOpen(false) and are then applied together.
    QCOMPARE(page.controller->visibleStartHour(), 5);
    QCOMPARE(page.controller->sleepHoursFor(DateTime::local(2025, 1, 2)), std::nullopt);
    page.controller->setModalOpen(false);
    QCOMPARE(page.controller->visibleStartHour(), 6);
    QCOMPARE(page.controller->sleepHoursFor(DateTime::local(2025, 1, 2)),
             std::optional<double>(7.5));
    // Save without touching anything keeps the stored hours and labels.
    vt::test::wait(page.controller->saveSettings(draft));
    const Json saved = page.repo->settings();
    QCOMPARE(saved.value("visibleStartHour", 0), 6);
    QCOMPARE(saved.value("visibleEndHour", 0), 20);
    QCOMPARE(QString::fromStdString(saved.value("categoryLabel_life", "")), QStringLiteral("Home"));
  }

  void saveBeforeSettingsArriveReadsThemFirst() {
    vt::Clock::Override clock(kThursday);
    Page page(kThursday, {}, false);
    page.repo->putSettings(Json::object({{"visibleStartHour", 6}, {"categoryLabel_life", "Home"}}));
    // With this failure the page knows only defaults. If saveSettings trusted them, it would
    // overwrite the stored start hour of 6 and the label "Home"; it has to read the settings again
    // before it writes.
    page.repo->failNext("getUserSettings");  // the page's own load fails
    page.controller->start();
    page.settle();
    auto draft = page.controller->settingsDraft();
    draft.labels[0].second = "Focus";
    // Changing the label isn't enough: the save takes over only the labels named in this list. The
    // first entry of the labels is the one for impact_direct.
    draft.labelsTouched << "impact_direct";
    vt::test::wait(page.controller->saveSettings(draft));
    const Json saved = page.repo->settings();
    QCOMPARE(saved.value("visibleStartHour", 0), 6);
    QCOMPARE(QString::fromStdString(saved.value("categoryLabel_life", "")), QStringLiteral("Home"));
    QCOMPARE(QString::fromStdString(saved.value("categoryLabel_impact_direct", "")),
             QStringLiteral("Focus"));
  }

  void sleepLoadForAnotherWeekIsDropped() {
    vt::Clock::Override clock(kThursday);
    Page page(kThursday, {}, false);
    page.repo->putSleep(DateTime::local(2025, 1, 2), 8);
    page.repo->holdNext("getSleepHoursForRange");
    page.controller->start();
    page.settle();
    page.controller->moveWeek(1);  // its own load answers at once (nothing stored)
    page.settle();
    // The answer for the week of 30 December arrives while the week of 6 January is shown. Its 8
    // hours must not enter the map of a week they don't belong to.
    page.repo->release("getSleepHoursForRange");
    page.settle();
    QVERIFY(page.controller->sleepHoursByDate().empty());
  }

  // ---- Sections.

  void saveKeyNamesWeekAndSection() {
    // The week start is part of the key, so the same section edited in two weeks has two pending
    // entries and neither replaces the other.
    QCOMPARE(WeeklyPageController::sectionSaveKey(DateTime::local(2025, 1, 6), "studyBook"),
             QStringLiteral("2025-01-06T00:00:00.000_studyBook"));
  }

  void editsWithinTheDebounceMerge() {
    Page page(kThursday);
    auto& c = *page.controller;
    // The arguments are the section, its number of rows, the row and the new text. The row count
    // matters for what is written: untouched rows are filled in up to it, so one edit here saves
    // nine rows.
    c.editRowText("weeklyMeeting", 9, 1, "Team sync");
    page.advance(300);
    c.setRowStatus("weeklyMeeting", 9, 3, "important");
    c.setRowStatus("weeklyMeeting", 9, 1, "done");
    // The edits at 300 ms started the wait anew. At 799 ms nothing is written yet, and the next
    // millisecond completes 500 ms since the last edit.
    page.advance(499);
    QCOMPARE(page.repo->count("saveWeeklyTemplateSection"), 0);
    QVERIFY(c.hasPendingSection("weeklyMeeting"));
    QCOMPARE(QString::fromStdString(c.latestSectionItems("weeklyMeeting", 9)[1].value("text", "")),
             QStringLiteral("Team sync"));
    page.advance(1);
    const QStringList writes = page.repo->callsStartingWith("saveWeeklyTemplateSection");
    QCOMPARE(writes.size(), 1);
    // A logged call reads as name, week, section and JSON, separated by spaces. Taking everything
    // from the fourth part on keeps the spaces inside the JSON, such as the one in "Team sync".
    const Json rows = Json::parse(writes[0].section(' ', 3, -1).toStdString());
    QCOMPARE(rows.size(), size_t(9));
    JSON_EQ(rows[1], "{\"text\":\"Team sync\",\"status\":\"done\"}");
    JSON_EQ(rows[3], "{\"text\":\"\",\"status\":\"important\"}");
  }

  void editThenNextWeekWritesTheEarlierWeek() {
    Page page(kThursday);
    auto& c = *page.controller;
    c.editRowText("studyBook", 3, 0, "Book");
    // Moving on doesn't write the pending edit at once. It keeps the week it was made in, so the
    // later timer must write it to 30 December and not to the week then shown.
    c.moveWeek(1);
    c.editRowText("studyBook", 3, 0, "Other");
    page.advance(500);
    const QStringList writes = page.repo->callsStartingWith("saveWeeklyTemplateSection");
    QCOMPARE(writes.size(), 2);
    QVERIFY(writes[0].startsWith("saveWeeklyTemplateSection 2024-12-30 studyBook"));
    QVERIFY(writes[0].contains("Book"));
    QVERIFY(writes[1].startsWith("saveWeeklyTemplateSection 2025-01-06 studyBook"));
  }

  void leavingFlushesAtOnce() {
    Page page(kThursday);
    page.controller->editRowText("dontForget", 1, 0, "Call mom");
    page.controller->editRowText("day_4_event", 1, 0, "Run");
    // Destroying the controller stands for leaving the page. No time is advanced here, so the
    // writes can only come from the flush, and no timer may be left that would fire into a
    // destroyed object.
    page.controller.reset();
    page.settle();
    const QStringList writes = page.repo->callsStartingWith("saveWeeklyTemplateSection");
    QCOMPARE(writes.size(), 2);
    QVERIFY(writes[0].contains("dontForget"));
    QVERIFY(writes[1].contains("day_4_event"));
    QCOMPARE(page.scheduler->pendingCount(), 0);
  }

  void storedRowsAreNormalised() {
    Page page(kThursday);
    auto& c = *page.controller;
    Json record = Json::object();
    // Six stored entries for a section of three rows. The plain string is no object and is
    // skipped, the number 5 becomes the text "5", and a missing status becomes "none". The rows
    // left are 5, b and c; d and e go beyond the count.
    record["studyBook"] = Json::parse(
        "[\"plain\", {\"text\": 5}, {\"text\":\"b\",\"status\":\"done\"}, {\"text\":\"c\"}, "
        "{\"text\":\"d\"}, {\"text\":\"e\"}]");
    page.repo->putTemplate(c.weekStart(), record);
    page.settle();
    const auto rows = c.sectionItems("studyBook", 3);
    QCOMPARE(QString::fromStdString(rows[0].value("text", "")), QStringLiteral("5"));
    QCOMPARE(QString::fromStdString(rows[0].value("status", "")), QStringLiteral("none"));
    c.setRowStatus("studyBook", 3, 0, "done");  // the same status writes the section again
    page.advance(500);
    const QStringList writes = page.repo->callsStartingWith("saveWeeklyTemplateSection");
    QCOMPARE(writes.size(), 1);
    const Json rowsWritten = Json::parse(writes[0].section(' ', 3, -1).toStdString());
    // The section is written as it was shown, with three rows, so the entries that were left out
    // on reading are gone from the store after the first edit.
    QCOMPARE(rowsWritten.size(), size_t(3));
    JSON_EQ(rowsWritten[0], "{\"text\":\"5\",\"status\":\"done\"}");
  }

  void failedTimedWriteStaysPending() {
    Page page(kThursday);
    auto& c = *page.controller;
    // The failed call is in the log as well, so the counts below include it: one failed and one
    // good write make two, and the second failure and the flush make four.
    page.repo->failNext("saveWeeklyTemplateSection");
    vt::log::Capture capture;
    c.editRowText("weeklyMeeting", 9, 0, "Plan");
    page.advance(500);
    QCOMPARE(page.messages, QStringList{"Save failed. Please try again."});
    QVERIFY(capture.contains("WeeklyPage: saveWeeklyTemplateSection failed for weeklyMeeting: "));
    // A failed write doesn't start a new attempt by itself. The rows stay pending until the next
    // edit or until the page is left, so the text isn't lost in between.
    QVERIFY(c.hasPendingSection("weeklyMeeting"));
    // The next edit starts from the pending rows and writes both.
    c.editRowText("weeklyMeeting", 9, 1, "Review");
    page.advance(500);
    const QStringList writes = page.repo->callsStartingWith("saveWeeklyTemplateSection");
    QCOMPARE(writes.size(), 2);
    QVERIFY(writes[1].contains("Plan") && writes[1].contains("Review"));
    QVERIFY(!c.hasPendingSection("weeklyMeeting"));
    // A failure followed by leaving: the flush writes it.
    page.repo->failNext("saveWeeklyTemplateSection");
    c.editRowText("weeklyMeeting", 9, 2, "Retro");
    page.advance(500);
    page.controller.reset();
    page.settle();
    const QStringList all = page.repo->callsStartingWith("saveWeeklyTemplateSection");
    QCOMPARE(all.size(), 4);
    QVERIFY(all[3].contains("Retro"));
  }

  // ---- Habits.

  void habitRenamePadsTheCycleList() {
    vt::Clock::Override clock(kThursday);
    Page page(kThursday, {}, false);
    // The page looks up its cycle by index, so the record needs the index that belongs to the
    // cycle start of 30 December; under another index it wouldn't be found.
    const int index = vt::PlannerDateUtils::cycleIndexForStart(DateTime::local(2024, 12, 30));
    page.repo->putCycle(cycleRecord(
        index, DateTime::local(2024, 12, 30),
        Json::parse(
            "[{\"id\":\"[#aaaaa]\",\"text\":\"Read\"},{\"id\":\"[#bbbbb]\",\"text\":\"Walk\"}]")));
    page.controller->start();
    page.settle();
    auto& c = *page.controller;
    QCOMPARE(c.habitRowCount(), 2);
    QCOMPARE(QString::fromStdString(c.habitRows()[1].value("text", "")), QStringLiteral("Walk"));
    // A rename is stored in two places: in the cycle's habit list at once, and in the week's
    // section after the debounce. The test waits for the first here and advances the scheduler for
    // the second further down.
    vt::test::wait(c.renameHabit(1, "Swim"));
    const QStringList writes = page.repo->callsStartingWith("saveCycleHabitItems");
    QCOMPARE(writes.size(), 1);
    const Json items = Json::parse(writes[0].section(' ', 2, -1).toStdString());
    // The cycle held two habits and the write holds five. The first two keep their ids, and the
    // added rows have empty texts and new ids of their own.
    QCOMPARE(items.size(), size_t(5));
    JSON_EQ(items[0], "{\"id\":\"[#aaaaa]\",\"text\":\"Read\"}");
    JSON_EQ(items[1], "{\"id\":\"[#bbbbb]\",\"text\":\"Swim\"}");
    QStringList ids;
    for (size_t i = 2; i < 5; ++i) {
      QCOMPARE(items[i].value("text", "x"), std::string());
      const QString id = QString::fromStdString(items[i].value("id", ""));
      QVERIFY2(QRegularExpression("^\\[#[0-9a-f]{5}\\]$").match(id).hasMatch(), qPrintable(id));
      ids << id;
    }
    // Removing duplicates must leave all three, since rows that shared an id couldn't be told
    // apart.
    ids.removeDuplicates();
    QCOMPARE(ids.size(), 3);
    page.advance(500);
    QVERIFY(page.repo->callsStartingWith("saveWeeklyTemplateSection").value(0).contains("Swim"));
  }

  void habitRenameWithoutCycleWritesOnlyTheWeek() {
    vt::Clock::Override clock(kThursday);
    Page page(kThursday, {}, false);
    // A single failure would allow a later attempt to create the cycle, so the failure is arranged
    // for 100 calls.
    page.repo->failNext("ensureCycleExists", 100);  // keep the cycle absent
    page.controller->start();
    page.settle();
    auto& c = *page.controller;
    // Without a cycle list to count, the tracker shows five empty rows.
    QCOMPARE(c.habitRowCount(), 5);
    vt::test::wait(c.renameHabit(2, "Stretch"));
    page.advance(500);
    QCOMPARE(page.repo->count("saveCycleHabitItems"), 0);
    QCOMPARE(page.repo->callsStartingWith("saveWeeklyTemplateSection").size(), 1);
  }

  void twoQuickTapsLeaveTheDayMarked() {
    Page page(kThursday);
    auto& c = *page.controller;
    c.setRowStatus("checkHabit", 5, 0, "in_progress");
    // A tap decides from the state shown, not from the pending rows. The store hasn't delivered
    // the first mark yet, so the second tap sees an unmarked day and marks it again instead of
    // clearing it.
    c.toggleHabitDay(0, 3);
    c.toggleHabitDay(0, 3);
    page.advance(500);
    const QStringList writes = page.repo->callsStartingWith("saveWeeklyTemplateSection");
    QCOMPARE(writes.size(), 1);
    const Json rows = Json::parse(writes[0].section(' ', 3, -1).toStdString());
    JSON_EQ(rows[0], "{\"text\":\"\",\"status\":\"in_progress\",\"d3\":\"x\"}");
    // Lets the written rows come back through the template view, so that the next tap sees the day
    // as marked.
    page.settle();
    c.toggleHabitDay(0, 3);  // shown marked now: unmarks
    page.advance(500);
    const Json again = Json::parse(page.repo->callsStartingWith("saveWeeklyTemplateSection")[1]
                                       .section(' ', 3, -1)
                                       .toStdString());
    // Unmarking writes an empty text for the day rather than removing its entry; a missing entry
    // would give the "?" here.
    QCOMPARE(QString::fromStdString(again[0].value("d3", "?")), QString());
  }

  // ---- Settings.

  void hourRules_data() {
    // The chosen hour wins, and the other one gives way only if the start would no longer lie
    // before the end. A start of 23 with an end of 23 moves the end to 24; an end of 3 with a
    // start of 23 moves the start to 2.
    QTest::addColumn<bool>("isStart");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("newStart");
    QTest::addColumn<int>("newEnd");
    QTest::newRow("start 23 pushes end") << true << 5 << 23 << 23 << 23 << 24;
    QTest::newRow("end 3 pushes start") << false << 23 << 24 << 3 << 2 << 3;
    QTest::newRow("start 23 under 24") << true << 5 << 24 << 23 << 23 << 24;
    QTest::newRow("end 1 over 0") << false << 0 << 23 << 1 << 0 << 1;
    QTest::newRow("plain start") << true << 5 << 23 << 7 << 7 << 23;
  }
  void hourRules() {
    QFETCH(bool, isStart);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, chosen);
    QFETCH(int, newStart);
    QFETCH(int, newEnd);
    const auto result = isStart ? WeeklyPageController::chooseStartHour(start, end, chosen)
                                : WeeklyPageController::chooseEndHour(start, end, chosen);
    QCOMPARE(result.first, newStart);
    QCOMPARE(result.second, newEnd);
  }

  void settingsSaveWritesEveryKeyAndMovesToWeekOne() {
    Page page(kThursday, {qint64(6), std::nullopt, QStringLiteral("second")});
    auto& c = *page.controller;
    auto draft = c.settingsDraft();
    draft.startHour = 7;
    draft.endHour = 22;
    // Without this mark the save would keep the stored hours and ignore the two values set above.
    draft.hoursTouched = true;
    // Clears every label, with one of them set to spaces. The written text below has an empty
    // value for growth too, so spaces are trimmed on saving, and a cleared label is written as
    // empty instead of being left out.
    for (auto& [k, label] : draft.labels) {
      label = k == "growth" ? QStringLiteral("  ") : QString();
      draft.labelsTouched << k;
    }
    vt::test::wait(c.saveSettings(draft));
    // Saving leaves week 6 for week 1 but keeps the mode from the route, unlike goToday, which
    // resets both.
    QCOMPARE(c.currentWeek(), 1);
    QCOMPARE(c.mode(), Mode::second);
    QCOMPARE(c.visibleStartHour(), 7);
    const QString written = page.repo->callsStartingWith("saveUserSettings").value(0);
    QCOMPARE(
        written,
        QStringLiteral("saveUserSettings "
                       "{\"visibleStartHour\":7,\"visibleEndHour\":22,\"categoryLabel_impact_"
                       "direct\":\"\",\"categoryLabel_impact_indirect\":\"\",\"categoryLabel_"
                       "growth\":\"\",\"categoryLabel_life\":\"\",\"categoryLabel_relationship\":"
                       "\"\",\"categoryLabel_dream\":\"\",\"categoryLabel_dark_gray\":\"\","
                       "\"categoryLabel_brown_mocha\":\"\",\"categoryLabel_sleep\":\"\"}"));
  }
};

// Runs the tests with a core application and no window system. An event loop is still needed,
// since the coroutines and deliveries run on it.
QTEST_GUILESS_MAIN(WeeklyControllerTest)
#include "weekly_controller_test.moc"
