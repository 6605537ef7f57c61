/*
 * Drives the cycle settings logic without a window: cycle dates and week links, habit rows, and
 * the stored settings. A typical test fixes the clock, builds a fixture and a controller on it,
 * then reads what reached the recording repository. Seeding and reading back go through `local`,
 * so those calls stay out of the recorded list. A habit edit travels from typed text through a
 * delayed or an immediate write into the store, and comes back as the watched cycle. The fixture
 * has to outlive the controller, which still writes while it is being destroyed.
 */
#include "features/cycle/application/cycle_page_controller.h"

#include "core/services/category_names_service.h"
#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "features/cycle/domain/cycle_sheet_rules.h"
#include "platform/logging/log.h"
#include "tests/support/recording_planner_repository.h"
#include "tests/support/wait.h"

#include <QTest>

// Lets DateTime travel through addColumn and QFETCH, which carry values as QVariant. The macro has
// to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(vt::DateTime)

using vt::Clock;
using vt::CyclePageController;
using vt::CycleSheetRules;
using vt::DateTime;
using vt::Json;
using vt::test::PlannerFixture;
using vt::test::spin;
using vt::test::wait;

namespace {

// The lambdas hold the fixture by reference, so it must live longer than the controller. The demo
// flag is read through its pointer at each guard call, so a test can change it after construction;
// a null pointer means the guard answers false.
CyclePageController::Dependencies depsOf(PlannerFixture& f, bool* demo = nullptr) {
  CyclePageController::Dependencies d;
  d.repository = [&f] { return f.repository(); };
  d.preferences = [&f] { return f.prefs; };
  d.demoGuard = [demo]() -> QCoro::Task<bool> { co_return demo != nullptr&&* demo; };
  return d;
}

// Keeps the event loop running while it polls, so timers and store signals can fire. It returns
// false after the time limit instead of failing the test, so the result has to be checked.
bool waitFor(const std::function<bool()>& condition, int ms = 3000) {
  return QTest::qWaitFor(condition, ms);
}

// A row without a text key reads as an empty string.
QString textOf(const Json& row) { return QString::fromStdString(row.value("text", "")); }

// A controller on the cycle of today, started, with its habit rows shown.
struct Started {
  PlannerFixture& f;
  // Held by pointer so that a test can destroy the controller with reset() and then inspect the
  // fixture, which is still alive.
  std::unique_ptr<CyclePageController> c;
  // Throws on a timeout because QVERIFY would return from this constructor only, and the test
  // would go on with a controller that has no cycle.
  explicit Started(PlannerFixture& fixture, bool* demo = nullptr)
      : f(fixture), c(std::make_unique<CyclePageController>(depsOf(fixture, demo))) {
    c->start();
    if (!waitFor([this] { return c->cycle().has_value() && !c->settingsLoading(); }))
      throw vt::Error(std::string("the cycle did not arrive"));
    spin(50);  // the write-back of padded rows and its re-emission
  }
};

}  // namespace

// The class has no data members: what a test needs lives on its own stack. Declaration order is
// therefore teardown order reversed: the controller goes first, then the fixture, then the clock
// override.
class CyclePageControllerTest : public QObject {
  Q_OBJECT

 private slots:
  void titleRangeAndWeekForFixedDays_data() {
    QTest::addColumn<DateTime>("today");
    QTest::addColumn<DateTime>("start");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("week");
    QTest::addColumn<int>("index");
    // 5 January to 4 March is 58 days, which is 8 full weeks and 2 days, so the ninth week is
    // running. Thirteen weeks are 91 days, so the last day shown is 4/5 and the next cycle starts
    // on 4/6.
    QTest::newRow("march") << DateTime::local(2026, 3, 4, 10, 30) << DateTime::local(2026, 1, 5)
                           << "2026 Cycle 1" << QString::fromUtf8("1/5 – 4/5") << "W9 / 13" << 1;
    // 86 days after 6 October is 12 full weeks and 2 days, hence the thirteenth and last week.
    QTest::newRow("reset week") << DateTime::local(2025, 12, 31, 9) << DateTime::local(2025, 10, 6)
                                << "2025 Cycle 4" << QString::fromUtf8("10/6 – 1/4") << "W13 / 13"
                                << 4;
    // The first days of a year that starts on a Thursday belong to the cycle of the Monday
    // before, titled with the previous year.
    QTest::newRow("new year") << DateTime::local(2026, 1, 1, 12) << DateTime::local(2025, 12, 29)
                              << "2025 Cycle 5" << QString::fromUtf8("12/29 – 3/29") << "W1 / 13"
                              << 5;
    // Four days after the previous row the start moves on to the new year's first Monday and the
    // count begins again at 1, although the range of cycle 5 reaches to 3/29.
    QTest::newRow("first monday") << DateTime::local(2026, 1, 5, 8) << DateTime::local(2026, 1, 5)
                                  << "2026 Cycle 1" << QString::fromUtf8("1/5 – 4/5") << "W1 / 13"
                                  << 1;
  }
  void titleRangeAndWeekForFixedDays() {
    QFETCH(DateTime, today);
    QFETCH(DateTime, start);
    // The clock is fixed before the controller exists, so any date it reads is the row's. The
    // controller is not started: start, title, range and week must be right before a cycle has
    // been loaded.
    Clock::Override clock(today);
    PlannerFixture f;
    CyclePageController c(depsOf(f));
    QVERIFY(c.cycleStart() == start);
    // QTEST looks up the expected value by column name in the current row, so the name and type
    // must match those given to addColumn.
    QTEST(c.title(), "title");
    QTEST(c.rangeLine(), "range");
    QTEST(c.weekLine(), "week");
    QTEST(c.cycleIndex(), "index");
  }

  void titleOfAStartBeforeTheYearsAnchor() {
    // 1 January 2029 is a Monday; a start on Sunday 31 December 2028 cannot exist as a cycle
    // start, but the plan page's title rule still names it.
    QCOMPARE(CycleSheetRules::cycleTitle(DateTime::local(2029, 1, 1)), QString("2029 Cycle 1"));
    QCOMPARE(CycleSheetRules::cycleTitle(DateTime::local(2028, 12, 25)), QString("2028 Cycle 5"));
  }

  void steppingCyclesFollowsTodayAndTheIndex() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    Started s(f);
    QCOMPARE(s.c->weekLine(), QString("W9 / 13"));
    // One step is 13 weeks: 5 January plus 91 days is 6 April. The dates change at once, while the
    // cycle itself arrives later. Today lies outside the new range, so there is no current week:
    // -1, an empty line and no marked block.
    s.c->moveCycle(+1);
    QVERIFY(s.c->cycleStart() == DateTime::local(2026, 4, 6));
    QCOMPARE(s.c->currentWeek(), -1);
    QVERIFY(s.c->weekLine().isEmpty());
    for (const auto& b : s.c->weekBlocks()) QVERIFY(!b.current);
    // Testing the index as well as presence keeps a cycle still held from before the step from
    // passing as the new one.
    QVERIFY(waitFor([&] { return s.c->cycle() && s.c->cycle()->cycleIndex == 2; }));
    // The second step follows without waiting for the cycle of the first, so what must settle in
    // the end is the cycle of October and not the one passed on the way.
    s.c->moveCycle(-1);
    s.c->moveCycle(-1);
    QVERIFY(s.c->cycleStart() == DateTime::local(2025, 10, 6));
    QCOMPARE(s.c->currentWeek(), -1);
    // The earlier year's cycle is watched and created under the index its start names.
    QVERIFY(waitFor([&] { return s.c->cycle() && s.c->cycle()->id == "cycle_4"; }));
    // The last recorded call is the one for the cycle now shown: its key is the index as text and
    // its value the start date in year-month-day form.
    const auto ensured = f.repo->callsOf("ensureCycleExists");
    QVERIFY(!ensured.empty());
    QCOMPARE(ensured.back().key, QString("4"));
    QCOMPARE(QString::fromStdString(ensured.back().value.get<std::string>()),
             QString("2025-10-06"));
    // Back on 5 January the week is found again. Week 9 sits at position 8, because weeks count
    // from one and blocks from zero.
    s.c->moveCycle(+1);
    QCOMPARE(s.c->weekLine(), QString("W9 / 13"));
    QVERIFY(s.c->weekBlocks()[8].current);
  }

  void weekBlocksLinkToTheirOwnWeeks() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    // The second argument is the current week counted from one; -1 marks no block. The result
    // depends on the arguments, so no controller is needed.
    const auto blocks = CyclePageController::weekBlocks(DateTime::local(2026, 1, 5), 9);
    QCOMPARE(blocks.size(), std::size_t(13));
    QCOMPARE(blocks[0].label, QString("W1"));
    QCOMPARE(blocks[0].dates, QString::fromUtf8("1/5–1/11"));
    // Week 3 starts 14 days after 5 January, on the 19th. The link carries both the week number
    // and that Monday.
    QCOMPARE(blocks[2].link, QString("/weekly?week=3&weekStart=2026-01-19"));
    QVERIFY(blocks[8].current);
    QCOMPARE(blocks[12].label, QString("Review"));
    // The thirteenth block bears the review label in place of W13 but still links as week 13,
    // starting 84 days after the cycle does.
    QVERIFY(blocks[12].review && !blocks[12].current);
    QCOMPARE(blocks[12].link, QString("/weekly?week=13&weekStart=2026-03-30"));
    // Another cycle's blocks open that cycle's weeks.
    const auto later = CyclePageController::weekBlocks(DateTime::local(2026, 4, 6), -1);
    QCOMPARE(later[0].link, QString("/weekly?week=1&weekStart=2026-04-06"));
  }

  void storedHabitListsAreShownAndWrittenBack_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("written");
    // The `rows` column is the number shown after loading, and `written` tells whether loading has
    // to store a corrected list. An empty list is padded to five rows, which must be saved so that
    // the new ids last.
    QTest::newRow("empty") << QByteArray("[]") << 5 << true;
    // Five is a minimum and not a limit: seven complete rows stay as they are and cause no write.
    QTest::newRow("seven with ids")
        << QByteArray(
               "[{\"id\":\"[#00001]\",\"text\":\"a\"},{\"id\":\"[#00002]\",\"text\":\"b\"},{\"id\":"
               "\"[#00003]\",\"text\":\"c\"},{\"id\":\"[#00004]\",\"text\":\"d\"},{\"id\":\"[#"
               "00005]\",\"text\":\"e\"},{\"id\":\"[#00006]\",\"text\":\"f\"},{\"id\":\"[#00007]\","
               "\"text\":\"g\"}]")
        << 7 << false;
    // One row lacks the id key and another holds null; both count as having no id. The length is
    // already five, so the missing ids alone cause the write.
    QTest::newRow("one without id")
        << QByteArray(
               "[{\"id\":\"[#00001]\",\"text\":\"a\"},{\"text\":\"b\"},{\"id\":null,\"text\":\"c\"}"
               ",{\"id\":\"[#00004]\",\"text\":\"d\"},{\"id\":\"[#00005]\",\"text\":\"e\"}]")
        << 5 << true;
    // Six entries, one of them plain text. Dropping it leaves five objects, so no padding is
    // needed, yet the cleaned list is still written.
    QTest::newRow("not a map")
        << QByteArray(
               "[{\"id\":\"[#00001]\",\"text\":\"a\"},\"plain\",{\"id\":\"[#00002]\",\"text\":"
               "\"b\"},{\"id\":\"[#00003]\",\"text\":\"c\"},{\"id\":\"[#00004]\",\"text\":\"d\"},{"
               "\"id\":\"[#00005]\",\"text\":\"e\"}]")
        << 5 << true;
  }
  void storedHabitListsAreShownAndWrittenBack() {
    QFETCH(QByteArray, stored);
    QFETCH(int, rows);
    QFETCH(bool, written);
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    // The cycle is created before its habits are saved. Both calls go to `local`, so the recorded
    // saves counted below come from the controller.
    wait(f.local->ensureCycleExists(1, DateTime::local(2026, 1, 5)));
    wait(f.local->saveCycleHabitItems("cycle_1", Json::parse(stored)));
    Started s(f);
    QCOMPARE(static_cast<int>(s.c->habitRows().size()), rows);
    for (const Json& row : s.c->habitRows()) {
      QVERIFY(row.is_object());
      // A row carries either a generated id, which isRowId accepts, or one of the seeded ids that
      // start with [#0000.
      QVERIFY(CycleSheetRules::isRowId(QString::fromStdString(row["id"].get<std::string>())) ||
              QString::fromStdString(row["id"].get<std::string>()).startsWith("[#0000"));
    }
    // The corrected list comes back through the watch after it is stored. The extra wait shows
    // that it is then taken as complete and not written again.
    spin(100);
    const auto saves = f.repo->callsOf("saveCycleHabitItems");
    QCOMPARE(saves.size(), std::size_t(written ? 1 : 0));
    if (written) {
      QCOMPARE(static_cast<int>(saves[0].value.size()), rows);
      for (const Json& row : saves[0].value) QVERIFY(row.is_object() && row["id"].is_string());
      QVERIFY(saves[0].value == s.c->habitRows());
    }
  }

  void aFinishedEditIsWrittenAfterTheDelay() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    Started s(f);
    // Starting may already have written padded rows; clearing the record makes the counts below
    // cover the edit alone.
    f.repo->calls.clear();
    s.c->editHabitText(1, "  stretch ");
    spin(400);
    QVERIFY(f.repo->callsOf("saveCycleHabitItems").empty());  // typing alone writes nothing
    // Finishing the edit starts the delay. Nothing may be written within the first 150 ms, and one
    // write must follow after that.
    s.c->finishHabitEdit();
    spin(150);
    QVERIFY(f.repo->callsOf("saveCycleHabitItems").empty());
    QVERIFY(waitFor([&] { return f.repo->callsOf("saveCycleHabitItems").size() == 1; }));
    const Json written = f.repo->callsOf("saveCycleHabitItems")[0].value;
    QCOMPARE(textOf(written[1]), QString("  stretch "));  // kept as typed
    QVERIFY(waitFor([&] { return textOf(s.c->cycle()->habitItems[1]) == "  stretch "; }));
  }

  // An add, delete or move right after a finished edit writes once, with the edit in it, and
  // no later timer writes the older list over it.
  void anImmediateWriteCarriesTheWaitingEdit_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("rows");
    // The `rows` column is the size of the first write. From five shown rows an add makes six, a
    // delete leaves four and a move keeps five.
    QTest::newRow("add") << "add" << 6;
    QTest::newRow("delete") << "delete" << 4;
    QTest::newRow("move") << "move" << 5;
  }
  void anImmediateWriteCarriesTheWaitingEdit() {
    QFETCH(QString, action);
    QFETCH(int, rows);
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    Started s(f);
    f.repo->calls.clear();
    const Json before = s.c->habitRows();
    s.c->editHabitText(0, "read");
    s.c->finishHabitEdit();
    QVERIFY(s.c->habitSavePending());
    if (action == "add") wait(s.c->addHabit());
    // Deletes the last row, so the edited one keeps position 0.
    if (action == "delete") wait(s.c->deleteHabit(4));
    if (action == "move") wait(s.c->moveHabit(0, 2));
    // The immediate write has to take over the waiting one; a delay left running would save a
    // second time.
    QVERIFY(!s.c->habitSavePending());
    // Long enough for a leftover delay to run out, so that a late write would show up in the
    // count.
    spin(500);
    const auto saves = f.repo->callsOf("saveCycleHabitItems");
    QVERIFY(!saves.empty());
    QCOMPARE(static_cast<int>(saves[0].value.size()), rows);
    // The move target is a gap counted before the row is taken out. Moving row 0 to gap 2 turns a,
    // b, c into b, a, c, so the edited row ends at position 1.
    const int at = action == "move" ? 1 : 0;
    QCOMPARE(textOf(saves[0].value[at]), QString("read"));
    if (action == "move") QVERIFY(saves[0].value[0]["id"] == before[1]["id"]);
    // Only the list padded back to five after the delete may follow.
    QCOMPARE(saves.size(), std::size_t(action == "delete" ? 2 : 1));
    QVERIFY(waitFor([&] { return s.c->cycle()->habitItems.size() >= 5; }));
    QCOMPARE(textOf(s.c->cycle()->habitItems[at]), QString("read"));
  }

  void aDeletedRowIsPaddedBackAndWrittenAgain() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    Started s(f);
    f.repo->calls.clear();
    const Json before = s.c->habitRows();
    // Deleting row 2 first stores the four rows left, with the former row 3 moved up to position
    // 2. That list comes back one short of the minimum, is padded, and is stored again with five.
    wait(s.c->deleteHabit(2));
    QVERIFY(waitFor([&] { return f.repo->callsOf("saveCycleHabitItems").size() == 2; }));
    const auto saves = f.repo->callsOf("saveCycleHabitItems");
    QCOMPARE(saves[0].value.size(), std::size_t(4));
    QVERIFY(saves[0].value[2]["id"] == before[3]["id"]);
    QCOMPARE(saves[1].value.size(), std::size_t(5));
  }

  void leavingWritesTheWaitingEditAtOnce() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    Started s(f);
    f.repo->calls.clear();
    s.c->editHabitText(3, "walk");
    s.c->finishHabitEdit();
    // The record is read straight after destruction with no event loop in between, so the
    // destructor itself has to issue the waiting write and not leave it to a timer.
    s.c.reset();
    const auto saves = f.repo->callsOf("saveCycleHabitItems");
    QCOMPARE(saves.size(), std::size_t(1));
    QCOMPARE(textOf(saves[0].value[3]), QString("walk"));
  }

  void leavingDuringAnEditWritesTheTypedText() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    Started s(f);
    f.repo->calls.clear();
    // The edit is not finished here, so no delay has begun; the typed text alone must be enough
    // for the destructor to write.
    s.c->editHabitText(2, "floss");
    s.c.reset();
    const auto saves = f.repo->callsOf("saveCycleHabitItems");
    QCOMPARE(saves.size(), std::size_t(1));
    QCOMPARE(textOf(saves[0].value[2]), QString("floss"));
  }

  void settingsLoadRules_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QByteArray>("labels");
    QTest::newRow("nothing") << QByteArray("{}") << 5 << 23 << QByteArray("{}");
    QTest::newRow("integers") << QByteArray("{\"visibleStartHour\":7,\"visibleEndHour\":21}") << 7
                              << 21 << QByteArray("{}");
    // Only whole numbers are taken. The text "7" and the fraction 20.5 are both passed over, and
    // each hour falls back to its default of 5 or 23.
    QTest::newRow("text and fraction")
        << QByteArray("{\"visibleStartHour\":\"7\",\"visibleEndHour\":20.5}") << 5 << 23
        << QByteArray("{}");
    // Of the five labels two are kept, under keys without the prefix. The empty text and the
    // number are dropped, and so is the stored "Lavender" for growth.
    QTest::newRow("labels") << QByteArray(
                                   "{\"categoryLabel_growth\":\"Lavender\",\"categoryLabel_life\":"
                                   "\"Home\",\"categoryLabel_dream\":\"\",\"categoryLabel_sleep\":"
                                   "3,\"categoryLabel_impact_direct\":\"Work\"}")
                            << 5 << 23
                            << QByteArray("{\"impact_direct\":\"Work\",\"life\":\"Home\"}");
  }
  void settingsLoadRules() {
    QFETCH(QByteArray, stored);
    PlannerFixture f;
    wait(f.local->saveUserSettings(Json::parse(stored)));
    CyclePageController c(depsOf(f));
    // The flag is set from construction on, so a page built before the load can tell defaults from
    // loaded values.
    QVERIFY(c.settingsLoading());
    wait(c.loadSettings());
    QVERIFY(!c.settingsLoading());
    QTEST(c.visibleStartHour(), "start");
    QTEST(c.visibleEndHour(), "end");
    QFETCH(QByteArray, labels);
    QVERIFY2(c.customLabels() == Json::parse(labels), c.customLabels().dump().c_str());
  }

  void hourChoicesKeepStartBeforeEnd_data() {
    QTest::addColumn<bool>("isStart");
    QTest::addColumn<int>("hour");
    QTest::addColumn<bool>("accepted");
    // Nothing is loaded, so each row starts from 5 and 23. The start must stay strictly below the
    // end: 22 is accepted against 23, while 23 is refused. The end may go up to 24.
    QTest::newRow("end 24") << false << 24 << true;
    QTest::newRow("end at start") << false << 5 << false;
    QTest::newRow("end below start") << false << 4 << false;
    QTest::newRow("start 0") << true << 0 << true;
    QTest::newRow("start at end") << true << 23 << false;
    QTest::newRow("start 22") << true << 22 << true;
  }
  void hourChoicesKeepStartBeforeEnd() {
    QFETCH(bool, isStart);
    QFETCH(int, hour);
    QFETCH(bool, accepted);
    PlannerFixture f;
    CyclePageController c(depsOf(f));
    const bool taken = isStart ? c.chooseStartHour(hour) : c.chooseEndHour(hour);
    QCOMPARE(taken, accepted);
    // A refused hour leaves the earlier value in place.
    QCOMPARE(isStart ? c.visibleStartHour() : c.visibleEndHour(),
             accepted ? hour : (isStart ? 5 : 23));
  }

  void saveWritesTheRecordWholeAndThePreferenceCopy() {
    PlannerFixture f;
    // The seed covers the ways a key can fare: growth is not loaded as a label, life will be
    // blanked by an edit, and dream exists as a preference only.
    wait(f.local->saveUserSettings(
        Json{{"categoryLabel_growth", "Lavender"}, {"categoryLabel_life", "Home"}}));
    wait(f.prefs->setString(vt::CategoryNamesService::preferenceKey("dream"), "Trips"));
    CyclePageController c(depsOf(f));
    wait(c.loadSettings());
    QVERIFY(c.chooseEndHour(24));
    c.setLabel("relationship", "  Family ");
    c.setLabel("life", "   ");
    QVERIFY(wait(c.saveSettings()));
    // The record is replaced and not merged, so growth is gone from it. The label with spaces is
    // trimmed to "Family", and a blanked label is stored as empty text, not left out.
    const Json expected{{"visibleStartHour", 5},
                        {"visibleEndHour", 24},
                        {"categoryLabel_life", ""},
                        {"categoryLabel_relationship", "Family"}};
    const Json stored = wait(f.local->getUserSettings());
    QVERIFY2(stored == expected, stored.dump().c_str());
    QCOMPARE(f.prefs->getString(vt::CategoryNamesService::preferenceKey("relationship")),
             std::optional<QString>("Family"));
    QCOMPARE(f.prefs->getString(vt::CategoryNamesService::preferenceKey("life")),
             std::optional<QString>(""));
    // Keys without an edit keep their preference copy.
    QCOMPARE(f.prefs->getString(vt::CategoryNamesService::preferenceKey("dream")),
             std::optional<QString>("Trips"));
  }

  void theDemoGuardStopsTheSave() {
    PlannerFixture f;
    bool demo = true;
    CyclePageController c(depsOf(f, &demo));
    wait(c.loadSettings());
    c.setLabel("growth", "Books");
    // The guard must answer before anything is stored: the save returns false, and neither the
    // repository nor the preference copy has been touched.
    QVERIFY(!wait(c.saveSettings()));
    QVERIFY(f.repo->callsOf("saveUserSettings").empty());
    QVERIFY(!f.prefs->getString(vt::CategoryNamesService::preferenceKey("growth")).has_value());
  }

  void aFailingLoadKeepsTheDefaults() {
    PlannerFixture f;
    CyclePageController::Dependencies d = depsOf(f);
    // Getting the repository fails, before any read. The load has to absorb the error and still
    // clear its loading flag, or a page would wait for ever.
    d.repository = []() -> std::shared_ptr<vt::PlannerRepositoryInterface> {
      throw vt::Error(std::string("no store"));
    };
    CyclePageController c(std::move(d));
    wait(c.loadSettings());
    QVERIFY(!c.settingsLoading());
    QCOMPARE(c.visibleStartHour(), 5);
    QCOMPARE(c.visibleEndHour(), 23);
  }
};

// No widgets are used, so a core application is enough; it supplies the event loop that timers and
// waits need.
QTEST_GUILESS_MAIN(CyclePageControllerTest)
#include "cycle_page_controller_test.moc"
