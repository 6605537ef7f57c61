/*
 * Tests the plan's controller without widgets, through its getters and the repository calls it
 * causes. Each test pins the clock, seeds the store through f.local where it needs rows, and then
 * builds a Plan, which starts the controller and waits for its cycle. Seeding through f.local adds
 * nothing to the recorded to-do writes, so those come from the controller. Changes to the to-dos
 * are written after a pause, so a test spins the event loop for less than the pause to show that
 * nothing is written yet, or waits until the write turns up.
 */
#include "features/twelve_plan/application/twelve_plan_controller.h"

#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "features/cycle/domain/cycle_sheet_rules.h"
#include "tests/support/recording_planner_repository.h"
#include "tests/support/wait.h"

#include <QTest>

using vt::Clock;
using vt::CycleSheetRules;
using vt::DateTime;
using vt::GoalTodoEditor;
using vt::Json;
using vt::TwelvePlanController;
using vt::test::PlannerFixture;
using vt::test::spin;
using vt::test::wait;

namespace {

bool waitFor(const std::function<bool()>& condition, int ms = 3000) {
  return QTest::qWaitFor(condition, ms);
}

// The fallback covers a missing key only: a null value, or a row that is a bare string, makes
// value() throw.
QString textOf(const Json& row) { return QString::fromStdString(row.value("text", "")); }
QString idOf(const Json& row) { return QString::fromStdString(row.value("id", "")); }

// A started controller over the fixture. It keeps a reference to the fixture, and so does the
// repository callback, so the fixture has to be declared before the Plan and outlive it. The
// controller sits in a unique_ptr, which lets a test destroy it early and still read the recorded
// calls.
struct Plan {
  PlannerFixture& f;
  std::unique_ptr<TwelvePlanController> c;
  explicit Plan(PlannerFixture& fixture) : f(fixture) {
    TwelvePlanController::Dependencies d;
    d.repository = [&fixture] { return fixture.repository(); };
    c = std::make_unique<TwelvePlanController>(std::move(d));
    c->start();
    settle();
  }
  void settle() {
    // Throws because this also runs inside the constructor, where a failing QVERIFY would only
    // return and let the test go on without a cycle.
    if (!waitFor([this] { return c->cycle().has_value(); }))
      throw vt::Error(std::string("the cycle did not arrive"));
    spin(60);  // the write-back of padded to-dos and its re-emission
  }
  std::vector<vt::test::RecordedCall> todoWrites() const {
    return f.repo->callsOf("saveCycleGoalTodos");
  }
};

// The cycle record has to exist before its list is saved. Index 1 is the record called cycle_1,
// the one shown for the clock date the to-do tests use.
void storeTodos(PlannerFixture& f, const char* json) {
  wait(f.local->ensureCycleExists(1, DateTime::local(2026, 1, 5)));
  wait(f.local->saveCycleGoalTodos("cycle_1", Json::parse(json)));
}

}  // namespace

class TwelvePlanControllerTest : public QObject {
  Q_OBJECT

 private slots:
  // Each step recomputes the index from the new start: the record watched and created is the
  // one that names the shown dates.
  void steppingKeepsIndexAndRecordTogether() {
    Clock::Override clock(DateTime::local(2026, 1, 7, 9));
    PlannerFixture f;
    Plan p(f);
    QVERIFY(p.c->cycleStart() == DateTime::local(2026, 1, 5));
    QCOMPARE(p.c->cycleIndex(), 1);
    QCOMPARE(p.c->weekLine(), QString("W1 / 13"));
    QVERIFY(p.c->isCurrentWeek(0));
    QCOMPARE(p.c->cycle()->id, QString("cycle_1"));

    p.c->moveCycle(-1);
    // The new start and index are there at once, but the old record is dropped until the new one
    // arrives. 13 weeks before 5 January 2026 is 6 October 2025, and the index wraps from 1 to 4.
    QVERIFY(!p.c->cycle().has_value());
    QVERIFY(p.c->cycleStart() == DateTime::local(2025, 10, 6));
    QCOMPARE(p.c->cycleIndex(), 4);
    QVERIFY(p.c->weekLine().isEmpty());
    p.settle();
    QCOMPARE(p.c->cycle()->id, QString("cycle_4"));
    QVERIFY(p.c->cycle()->startDate == DateTime::local(2025, 10, 6));
    // A plain 1 - 1 would ask for a record 0, so no such key may turn up among the calls.
    for (const auto& call : f.repo->callsOf("ensureCycleExists")) QVERIFY(call.key != "0");

    // Two steps with no wait between them go from 4 over 1 to 2. The first step's record need not
    // have arrived for the second to count from the right start.
    p.c->moveCycle(+1);
    p.c->moveCycle(+1);
    QVERIFY(p.c->cycleStart() == DateTime::local(2026, 4, 6));
    QCOMPARE(p.c->cycleIndex(), 2);
    p.settle();
    QCOMPARE(p.c->cycle()->id, QString("cycle_2"));
    const auto cycles = wait(f.local->getAllCycles());
    QCOMPARE(cycles.size(), std::size_t(3));
  }

  void todayInTheReviewWeek() {
    Clock::Override clock(DateTime::local(2026, 4, 1, 9));  // week 13 of the cycle of 5 January
    PlannerFixture f;
    Plan p(f);
    // currentWeek() counts from 1 while isCurrentWeek() and dayOf() take a week index from 0, so
    // week 13 is index 12. Days count from 1 on Monday, which makes Wednesday 1 April day 3.
    QCOMPARE(p.c->currentWeek(), 13);
    QVERIFY(p.c->isCurrentWeek(12));
    QVERIFY(TwelvePlanController::isToday(p.c->dayOf(12, 3)));
    QVERIFY(!TwelvePlanController::isToday(p.c->dayOf(12, 2)));
  }

  void weekTextsReadAndWriteWholeLists() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    const DateTime week3 = DateTime::local(2026, 1, 19);
    vt::SectionRows five;
    for (int i = 0; i < 5; ++i)
      five.push_back(Json{{"text", QString("goal %1").arg(i).toStdString()}, {"status", "done"}});
    wait(f.local->saveWeeklyTemplateSection(five, "plan_subgoals", week3));
    // The first entry is a bare string, which reads as an empty text; the object after it is not
    // used in its place.
    wait(f.local->saveWeeklyTemplateSection({Json("plain"), Json{{"text", "x"}}}, "dontForget",
                                            week3));
    wait(f.local->saveWeeklyTemplateSection(
        {Json{{"text", "gym"}, {"status", "done"}}, Json{{"text", "second"}}}, "day_2_event",
        week3));
    Plan p(f);
    QVERIFY(waitFor([&] { return p.c->dayFocus(2, 2) == "gym"; }));
    QCOMPARE(p.c->subGoals(2), QStringList({"goal 0", "goal 1", "goal 2"}));
    QCOMPARE(p.c->oneThing(2), QString());
    QCOMPARE(p.c->subGoals(3), QStringList({"", "", ""}));

    f.repo->calls.clear();
    wait(p.c->saveSubGoal(2, 1, "changed"));
    wait(p.c->saveOneThing(2, "ship"));
    wait(p.c->saveDayFocus(2, 2, ""));
    const auto writes = f.repo->callsOf("saveWeeklyTemplateSection");
    QCOMPARE(writes.size(), std::size_t(3));
    QCOMPARE(writes[0].key, QString("plan_subgoals"));
    QCOMPARE(writes[0].week, QString("2026-01-19"));
    // A save rewrites the list from the three shown texts: goal 3 and goal 4 are dropped, and the
    // status done becomes none, on the rows that were not edited too.
    QVERIFY2(writes[0].value == Json::parse("[{\"text\":\"goal 0\",\"status\":\"none\"},"
                                            "{\"text\":\"changed\",\"status\":\"none\"},"
                                            "{\"text\":\"goal 2\",\"status\":\"none\"}]"),
             writes[0].value.dump().c_str());
    QCOMPARE(writes[1].key, QString("dontForget"));
    QVERIFY(writes[1].value == Json::parse("[{\"text\":\"ship\",\"status\":\"none\"}]"));
    QCOMPARE(writes[2].key, QString("day_2_event"));
    QVERIFY(writes[2].value == Json::parse("[{\"text\":\"\",\"status\":\"none\"}]"));
    QVERIFY(waitFor([&] { return p.c->oneThing(2) == "ship"; }));
  }

  void goalIsWrittenToTheShownCycle() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    Plan p(f);
    wait(p.c->saveGoal("Launch"));
    QVERIFY(waitFor([&] { return p.c->cycle()->goal == "Launch"; }));
    // The step drops the known cycle, so the next save has no record to write to. It must end
    // without a write, and must not fall back on cycle_1.
    p.c->moveCycle(+1);
    wait(p.c->saveGoal("ignored"));  // no cycle known yet
    const auto goals = f.repo->callsOf("saveCycleGoal");
    QCOMPARE(goals.size(), std::size_t(1));
    QCOMPARE(goals[0].key, QString("cycle_1"));
  }

  void storedToDosAreShownAndWrittenBack_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("rows");
    // True where the list shown differs from the stored one and has to be written back: too few
    // rows, a missing or null id, or an entry that is no object. A blank text alone is no reason,
    // and a fourth row is kept.
    QTest::addColumn<bool>("written");
    QTest::newRow("empty") << QByteArray("[]") << 3 << true;
    QTest::newRow("three with ids")
        << QByteArray(
               "[{\"id\":\"[#00001]\",\"text\":\"a\",\"done\":true},{\"id\":\"[#00002]\",\"text\":"
               "\"\","
               "\"done\":false},{\"id\":\"[#00003]\",\"text\":\"c\",\"done\":false}]")
        << 3 << false;
    QTest::newRow("without ids")
        << QByteArray(
               "[{\"text\":\"a\",\"done\":false},{\"id\":\"[#00002]\",\"text\":\"b\"},"
               "{\"id\":null,\"text\":\"c\"},{\"id\":\"[#00004]\",\"text\":\"d\"}]")
        << 4 << true;
    QTest::newRow("a plain text") << QByteArray(
                                         "[{\"id\":\"[#00001]\",\"text\":\"a\"},\"plain\",{\"id\":"
                                         "\"[#00003]\",\"text\":\"c\"}]")
                                  << 3 << true;
  }
  void storedToDosAreShownAndWrittenBack() {
    QFETCH(QByteArray, stored);
    QFETCH(int, rows);
    QFETCH(bool, written);
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    storeTodos(f, stored.constData());
    Plan p(f);
    spin(100);
    const Json shown = p.c->todos().rows();
    QCOMPARE(static_cast<int>(shown.size()), rows);
    for (const Json& row : shown) {
      QVERIFY(CycleSheetRules::isRowId(idOf(row)));
      QVERIFY(!textOf(row).contains("plain"));
    }
    // The write-back makes the store emit again, and that emission must not lead to another write,
    // hence exactly one.
    QCOMPARE(p.todoWrites().size(), std::size_t(written ? 1 : 0));
    if (written) QVERIFY(p.todoWrites()[0].value == shown);
  }

  // A text edit followed by a tick within the delay keeps both, in one write.
  void aBurstOfChangesIsWrittenOnceWithEveryChange() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    storeTodos(
        f,
        "[{\"id\":\"[#00001]\",\"text\":\"a\",\"done\":false},{\"id\":\"[#00002]\","
        "\"text\":\"b\",\"done\":false},{\"id\":\"[#00003]\",\"text\":\"c\",\"done\":false}]");
    Plan p(f);
    GoalTodoEditor& todos = p.c->todos();
    todos.setText("[#00001]", "write tests");
    spin(200);
    todos.setDone("[#00001]", true);
    todos.setDone("[#00003]", true);
    // By the end of this spin 500 ms have gone since the edit but only 300 since the last tick.
    // Nothing may be written yet, because a change starts the pause again.
    spin(300);
    QVERIFY(p.todoWrites().empty());
    QVERIFY(waitFor([&] { return !p.todoWrites().empty(); }));
    spin(600);
    QCOMPARE(p.todoWrites().size(), std::size_t(1));
    const Json written = p.todoWrites()[0].value;
    QVERIFY2(written == Json::parse("[{\"id\":\"[#00001]\",\"text\":\"write tests\",\"done\":true},"
                                    "{\"id\":\"[#00002]\",\"text\":\"b\",\"done\":false},"
                                    "{\"id\":\"[#00003]\",\"text\":\"c\",\"done\":true}]"),
             written.dump().c_str());
    QVERIFY(waitFor([&] { return p.c->cycle()->goalTodos == written; }));
  }

  void rowChanges_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("expected");
    const char* base = "[#00001]";
    (void)base;
    QTest::newRow("move first below second")
        << "move" << QByteArray("[\"[#00002]\",\"[#00001]\",\"[#00003]\"]");
    QTest::newRow("delete a row with text")
        << "delete" << QByteArray("[\"[#00002]\",\"[#00003]\"]");
    QTest::newRow("add") << "add" << QByteArray("[\"[#00001]\",\"[#00002]\",\"[#00003]\",\"new\"]");
  }
  void rowChanges() {
    QFETCH(QString, change);
    QFETCH(QByteArray, expected);
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    storeTodos(f,
               "[{\"id\":\"[#00001]\",\"text\":\"a\",\"done\":false,\"note\":\"kept\"},"
               "{\"id\":\"[#00002]\",\"text\":\"b\",\"done\":false},"
               "{\"id\":\"[#00003]\",\"text\":\"\",\"done\":false}]");
    Plan p(f);
    GoalTodoEditor& todos = p.c->todos();
    QVERIFY(todos.canDelete(0));
    QVERIFY(!todos.canDelete(2));  // blank, and only three rows
    // The second argument is a gap in the list before the move, not the final index: gap 2 lies
    // below the second row, so row 0 ends at index 1.
    if (change == "move") todos.move(0, 2);
    if (change == "delete") todos.remove("[#00001]");
    if (change == "add") todos.add();
    QVERIFY(waitFor([&] { return !p.todoWrites().empty(); }));
    const Json written = p.todoWrites()[0].value;
    const Json ids = Json::parse(expected);
    QCOMPARE(written.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == "new") {
        QVERIFY(CycleSheetRules::isRowId(idOf(written[i])));
        QVERIFY(written[i] == (Json{{"id", written[i]["id"]}, {"text", ""}, {"done", false}}));
      } else {
        QCOMPARE(idOf(written[i]), QString::fromStdString(ids[i].get<std::string>()));
      }
    }
    // The row with an extra entry keeps it while other rows change.
    const int kept = vt::CycleSheetRules::indexOfId(written, "[#00001]");
    if (kept >= 0)
      QCOMPARE(QString::fromStdString(written[kept].value("note", "")), QString("kept"));
    if (change == "add") QVERIFY(waitFor([&] { return p.c->todos().canDelete(2); }));
  }

  void aDeletedRowOfThreeIsPaddedBack() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    storeTodos(f,
               "[{\"id\":\"[#00001]\",\"text\":\"a\",\"done\":false},{\"id\":\"[#00002]\","
               "\"text\":\"\",\"done\":false},{\"id\":\"[#00003]\",\"text\":\"\",\"done\":false}]");
    Plan p(f);
    p.c->todos().remove("[#00001]");
    // The delete is written as it is, with two rows; the list filled up to three again follows as
    // a write of its own.
    QVERIFY(waitFor([&] { return p.todoWrites().size() == 2; }));
    QCOMPARE(p.todoWrites()[0].value.size(), std::size_t(2));
    QCOMPARE(p.todoWrites()[1].value.size(), std::size_t(3));
  }

  void tickingAStoredRowReplacesItWithThreeEntries() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    storeTodos(f,
               "[{\"id\":\"[#00001]\",\"text\":\"a\",\"done\":false,\"note\":\"x\"},"
               "{\"id\":\"[#00002]\",\"text\":\"b\",\"done\":false},"
               "{\"id\":\"[#00003]\",\"text\":\"c\",\"done\":false}]");
    Plan p(f);
    // Ticking builds the row anew from id, text and done, so its note entry is lost, while rows
    // left alone keep theirs.
    p.c->todos().setDone("[#00001]", true);
    p.c->todos().flush();
    QVERIFY(p.todoWrites()[0].value[0] ==
            (Json{{"id", "[#00001]"}, {"text", "a"}, {"done", true}}));
  }

  void leavingWritesTheWaitingListAtOnce() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    Plan p(f);
    // Nothing was seeded, so the three rows come from padding and their ids are known only at run
    // time.
    const QString first = idOf(p.c->todos().rows()[0]);
    f.repo->calls.clear();
    p.c->todos().setDone(first, true);
    spin(200);
    p.c.reset();
    const auto writes = p.todoWrites();
    QCOMPARE(writes.size(), std::size_t(1));
    QVERIFY(writes[0].value[0]["done"] == true);
    // The recorder has the call at once, but the store may finish it after the controller is gone.
    QVERIFY(waitFor([&] {
      const auto cycles = wait(f.local->getAllCycles());
      return !cycles.empty() && cycles[0].goalTodos[0]["done"] == true;
    }));
  }

  void aWaitingListKeepsItsCycleAcrossAStep() {
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PlannerFixture f;
    Plan p(f);
    const QString first = idOf(p.c->todos().rows()[0]);
    f.repo->calls.clear();
    p.c->todos().setText(first, "carry");
    // The step comes before the pause has passed. The waiting list must still go to the cycle it
    // was edited in, not to the one shown when the write happens.
    p.c->moveCycle(+1);
    const auto writesOf = [&](const QString& id) {
      std::vector<vt::test::RecordedCall> out;
      for (const auto& w : p.todoWrites())
        if (w.key == id) out.push_back(w);
      return out;
    };
    QVERIFY(waitFor([&] { return !writesOf("cycle_1").empty(); }));
    QCOMPARE(writesOf("cycle_1").size(), std::size_t(1));
    QCOMPARE(textOf(writesOf("cycle_1")[0].value[0]), QString("carry"));
    // The new cycle's own rows are not touched by it.
    for (const auto& w : writesOf("cycle_2")) QCOMPARE(textOf(w.value[0]), QString());
  }
};

QTEST_GUILESS_MAIN(TwelvePlanControllerTest)
#include "twelve_plan_controller_test.moc"
