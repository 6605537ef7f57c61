/*
 * Drives the daily page controller against a real temporary database and checks both what the page
 * reports and what was stored. A typical test prepares rows through the local store, opens the
 * page, edits through the controller, waits for a counter or a page value to change, and then
 * reads the store back. Edits to sections are saved after a delay, so those tests poll or flush,
 * while block and sleep actions return tasks that are waited on directly. Times of day are given
 * as quarter-hour slots from midnight, so slot 40 is 10:00.
 */
#include "features/daily/application/daily_page_controller.h"
#include "core/utils/clock.h"
#include "core/utils/day_segments.h"
#include "core/utils/planner_date_utils.h"
#include "features/daily/domain/daily_rules.h"
#include "platform/logging/log.h"
#include "tests/daily/daily_fixture.h"
#include "tests/support/wait.h"

#include <QTest>

#include <memory>

using vt::DailyPageController;
using vt::DateTime;
using vt::Json;
using vt::PlannerTimeBlock;
using vt::TimeBlockList;
using vt::test::DailyFixture;
using vt::test::wait;

namespace {

// A Wednesday and the Monday of its week. Wednesday is day 3 of the week, hence the day_3_ keys
// and the d3 habit mark in the tests below.
const DateTime kWednesday = DateTime::local(2026, 3, 11);
const DateTime kMonday = DateTime::local(2026, 3, 9);

// A started controller on `date` whose first template and blocks have arrived.
std::unique_ptr<DailyPageController> openPage(DailyFixture& f, const DateTime& date) {
  auto page = std::make_unique<DailyPageController>(date, f.deps());
  page->start();
  // sectionsEnabled turns true once the template is there, which makes it the signal to wait for.
  // The short spin afterwards gives the blocks time to arrive as well.
  const bool ready = QTest::qWaitFor([&] { return page->sectionsEnabled(); }, 5000);
  if (!ready) qFatal("the template never arrived");
  vt::test::spin(50);
  return page;
}

// A row without a text key reads as an empty string instead of throwing.
QString text(const Json& row) { return QString::fromStdString(row.value("text", "")); }

struct Times {
  QString start;
  QString end;
};

// Gives both ends as local date and time, such as "2026-03-11 10:00", so a comparison also catches
// a block that landed on the wrong day.
Times localTimes(const PlannerTimeBlock& b) {
  const DateTime s = b.startAt.toLocal();
  const DateTime e = b.endAt.toLocal();
  return {vt::daily::dateLabel(s) + " " + vt::daily::timeText(s.hour(), s.minute()),
          vt::daily::dateLabel(e) + " " + vt::daily::timeText(e.hour(), e.minute())};
}

}  // namespace

// Each test builds its own fixture and so starts from an empty database. Qt Test runs the private
// slots and pairs a slot named with the suffix _data with the test of the same name, which then
// runs once per row.
class DailyPageControllerTest : public QObject {
  Q_OBJECT

 private slots:
  void opensTheRouteDateAtLocalMidnight() {
    DailyFixture f;
    // The afternoon time must be dropped: 15:20 on the 11th selects midnight of the 11th. Before
    // any settings load, the visible rows are 20 to 92, which is 05:00 to 23:00.
    DailyPageController page(DateTime::local(2026, 3, 11, 15, 20), f.deps());
    QCOMPARE(page.selectedDate(), kWednesday);
    QCOMPARE(page.weekStart(), kMonday);
    QCOMPARE(page.visibleStartSlot(), 20);
    QCOMPARE(page.visibleEndSlot(), 92);
  }

  void datesStepInCalendarDays_data() {
    QTest::addColumn<DateTime>("from");
    QTest::addColumn<int>("steps");
    QTest::addColumn<DateTime>("expected");
    // 8 March 2026 and 1 November 2026 are the clock changes of New York.
    QTest::newRow("next over spring forward")
        << DateTime::local(2026, 3, 8) << 1 << DateTime::local(2026, 3, 9);
    QTest::newRow("previous over spring forward")
        << DateTime::local(2026, 3, 9) << -1 << DateTime::local(2026, 3, 8);
    QTest::newRow("next over fall back")
        << DateTime::local(2026, 11, 1) << 1 << DateTime::local(2026, 11, 2);
    QTest::newRow("previous over fall back")
        << DateTime::local(2026, 11, 2) << -2 << DateTime::local(2026, 10, 31);
    QTest::newRow("month end") << DateTime::local(2026, 3, 31) << 1 << DateTime::local(2026, 4, 1);
  }
  void datesStepInCalendarDays() {
    QFETCH(DateTime, from);
    QFETCH(int, steps);
    QFETCH(DateTime, expected);
    DailyFixture f;
    DailyPageController page(from, f.deps());
    // The sign of steps picks the direction and its size the number of single-day moves, so -2
    // calls previousDay twice.
    for (int i = 0; i < std::abs(steps); ++i) steps > 0 ? page.nextDay() : page.previousDay();
    QCOMPARE(page.selectedDate(), expected);
    // Guards against stepping by 24 hours. In New York 8 March 2026 has 23 hours, so midnight plus
    // 24 hours would be 01:00 on the 9th.
    QCOMPARE(page.selectedDate().hour(), 0);
  }

  void todayIsLocalMidnightOfNow() {
    // Ten minutes before midnight, so a mistake in cutting the time off or in the day's length
    // would show as another date or hour.
    vt::Clock::Override clock(DateTime::local(2026, 3, 8, 23, 50));
    DailyFixture f;
    DailyPageController page(DateTime::local(2026, 1, 2), f.deps());
    page.goToday();
    QCOMPARE(page.selectedDate(), DateTime::local(2026, 3, 8));
    QVERIFY(page.isToday());
    page.nextDay();
    QVERIFY(!page.isToday());
  }

  void settingsSetTheVisibleRows_data() {
    QTest::addColumn<Json>("settings");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // Hours become slots by a factor of 4: 6 gives 24 and 22 gives 88.
    QTest::newRow("both") << Json{{"visibleStartHour", 6}, {"visibleEndHour", 22}} << 24 << 88;
    QTest::newRow("no end shows the day to 24:00") << Json{{"visibleStartHour", 7}} << 28 << 96;
    // An empty settings object still moves the end from 92 to 96, because a missing end hour means
    // the whole day. The start stays at 20.
    QTest::newRow("none") << Json::object() << 20 << 96;
    // The hour is the string "6", not a number, so it is ignored and the start remains 20 instead
    // of 24.
    QTest::newRow("not integers") << Json{{"visibleStartHour", "6"}} << 20 << 96;
  }
  void settingsSetTheVisibleRows() {
    QFETCH(Json, settings);
    QFETCH(int, start);
    QFETCH(int, end);
    DailyFixture f;
    wait(f.local->saveUserSettings(settings));
    auto page = openPage(f, kWednesday);
    // 92 is the end before settings arrive and no data row expects it, so a different value proves
    // that they have been applied.
    QVERIFY(QTest::qWaitFor([&] { return page->visibleEndSlot() != 92; }, 3000));
    QCOMPARE(page->visibleStartSlot(), start);
    QCOMPARE(page->visibleEndSlot(), end);
  }

  void settingsArrivingUnderADialogAreDropped() {
    DailyFixture f;
    wait(f.local->saveUserSettings(Json{{"visibleStartHour", 6}, {"visibleEndHour", 22}}));
    DailyPageController page(kWednesday, f.deps());
    // The dialog must be open before start, since the settings are read after that. The values
    // match those of the "both" row above, which would give 24 and 88.
    page.setModalOpen(true);
    page.start();
    vt::test::spin(300);
    QCOMPARE(page.visibleStartSlot(), 20);
    QCOMPARE(page.visibleEndSlot(), 92);
  }

  // --- Sections ---------------------------------------------------------------------------

  void twoActionsEditsWithinTheDelayMakeOneWrite() {
    DailyFixture f;
    // The first argument picks the section: true edits the day_3_todo rows, false the day_3_event
    // rows.
    auto page = openPage(f, kWednesday);
    page->editRowText(true, 0, "Write the draft");
    page->setRowStatus(0, "important");
    page->editRowText(true, 2, "Call the bank");
    // The edits have only started the delay, so nothing may have been written yet.
    QCOMPARE(f.repo->sectionSaves, 0);
    QVERIFY(QTest::qWaitFor([&] { return f.repo->sectionSaves > 0; }, 3000));
    // Waits on after the first write, so that a second one from a timer left running would be
    // counted.
    vt::test::spin(700);
    QCOMPARE(f.repo->sectionSaves, 1);
    const Json stored = f.weekTemplate(kMonday);
    const Json rows = stored["day_3_todo"];
    // The list is stored at its full length of six, although the edits touched rows 0 and 2 alone.
    QCOMPARE(rows.size(), std::size_t(6));
    QCOMPARE(text(rows[0]), QString("Write the draft"));
    QCOMPARE(QString::fromStdString(rows[0]["status"]), QString("important"));
    QCOMPARE(text(rows[2]), QString("Call the bank"));
  }

  void focusAndReflectionWaitIndependently() {
    DailyFixture f;
    auto page = openPage(f, kWednesday);
    page->editRowText(false, 0, "Ship it");
    // The text is stored trimmed: the spaces around "small win" are gone when it is read back.
    page->editReflection("wins", "  small win  ");
    // A section edit and a reflection edit have separate pending saves. Neither may cancel or
    // replace the other, so one write of each kind is expected.
    QVERIFY(QTest::qWaitFor([&] { return f.repo->fieldSaves == 1 && f.repo->sectionSaves == 1; },
                            3000));
    const Json stored = f.weekTemplate(kMonday);
    QCOMPARE(text(stored["day_3_event"][0]), QString("Ship it"));
    QCOMPARE(QString::fromStdString(stored["day_3_reflection_wins"]), QString("small win"));
  }

  void flushWritesPendingSavesAtOnce() {
    DailyFixture f;
    auto page = openPage(f, kWednesday);
    page->editRowText(true, 1, "Pending");
    page->editReflection("thanks", "Thanks");
    // One pending save for the section and one for the reflection field. The flush must empty the
    // count at once, even though the writes themselves finish later.
    QCOMPARE(page->pendingSaveCount(), 2);
    page->flushPendingSaves();
    QCOMPARE(page->pendingSaveCount(), 0);
    QVERIFY(QTest::qWaitFor([&] { return f.repo->fieldSaves == 1 && f.repo->sectionSaves == 1; },
                            2000));
    vt::test::spin(700);  // the cancelled timers write nothing more
    QCOMPARE(f.repo->sectionSaves, 1);
    QCOMPARE(f.repo->fieldSaves, 1);
  }

  void closingThePageWritesWhatIsPending() {
    DailyFixture f;
    {
      // The inner scope destroys the page while its edit is still pending. The fixture lives on,
      // so the write started by the closing page can finish and be counted.
      auto page = openPage(f, kWednesday);
      page->editReflection("next", "Tomorrow");
    }
    QVERIFY(QTest::qWaitFor([&] { return f.repo->fieldSaves == 1; }, 2000));
    QCOMPARE(QString::fromStdString(f.weekTemplate(kMonday)["day_3_reflection_next"]),
             QString("Tomorrow"));
  }

  void habitToggleChangesOnlyItsDay() {
    DailyFixture f;
    // Two stored habits: "Run" is marked on day 1 and "Read" on day 3. Toggling both on Wednesday
    // must set one mark and clear the other.
    wait(f.local->saveWeeklyTemplateSection(
        {Json{{"text", "Run"}, {"status", "none"}, {"d1", "x"}},
         Json{{"text", "Read"}, {"status", "none"}, {"d3", "x"}}},
        "checkHabit", kMonday));
    auto page = openPage(f, kWednesday);
    page->toggleHabit(0);
    page->toggleHabit(1);
    // Both toggles fall within the same delay and are expected to share a single write.
    QVERIFY(QTest::qWaitFor([&] { return f.repo->sectionSaves == 1; }, 3000));
    const Json rows = f.weekTemplate(kMonday)["checkHabit"];
    // The two stored habits come back as a list of five, filled up with further rows.
    QCOMPARE(rows.size(), std::size_t(5));
    QCOMPARE(QString::fromStdString(rows[0]["d1"]), QString("x"));
    QCOMPARE(QString::fromStdString(rows[0]["d3"]), QString("x"));
    // Clearing a mark stores an empty string under d3 rather than an x. The d1 mark of the other
    // row has to survive the rewrite.
    QCOMPARE(QString::fromStdString(rows[1]["d3"]), QString(""));
    QCOMPARE(text(rows[1]), QString("Read"));
  }

  void sectionsStayClosedUntilTheTemplateArrives() {
    DailyFixture f;
    wait(f.local->saveWeeklyTemplateSection({Json{{"text", "Keep"}, {"status", "important"}},
                                             Json{{"text", "Also"}, {"status", "done"}}},
                                            "day_3_todo", kMonday));
    wait(f.local->saveWeeklyTemplateSection({Json{{"text", "Run"}, {"d1", "x"}}}, "checkHabit",
                                            kMonday));
    DailyPageController page(kWednesday, f.deps());
    page.start();
    // Before the first template value every edit is refused: an empty template would erase the
    // week's other rows and days.
    QVERIFY(!page.sectionsEnabled());
    // One early edit of each kind: a habit, a row and a reflection. None may leave a save pending,
    // or it would be written from an empty template later.
    page.toggleHabit(0);
    page.editRowText(true, 3, "Typed early");
    page.editReflection("wins", "early");
    QCOMPARE(page.pendingSaveCount(), 0);
    QVERIFY(QTest::qWaitFor([&] { return page.sectionsEnabled(); }, 3000));
    // Row 3 lies beyond the two stored rows. Saving it rewrites the list, so "Keep" and "Also" in
    // rows 0 and 1 show that the loaded template was the base.
    page.editRowText(true, 3, "Typed later");
    page.flushPendingSaves();
    QVERIFY(QTest::qWaitFor([&] { return f.repo->sectionSaves == 1; }, 2000));
    vt::test::spin(50);
    const Json stored = f.weekTemplate(kMonday);
    QCOMPARE(text(stored["day_3_todo"][0]), QString("Keep"));
    QCOMPARE(text(stored["day_3_todo"][1]), QString("Also"));
    QCOMPARE(text(stored["day_3_todo"][3]), QString("Typed later"));
    // The habit toggle made too early must not have reached the store, and the old mark is still
    // there.
    QCOMPARE(QString::fromStdString(stored["checkHabit"][0]["d1"]), QString("x"));
  }

  void aFailedSectionWriteIsShownAndWrittenAgain() {
    DailyFixture f;
    auto page = openPage(f, kWednesday);
    // One refusal only, so the delayed save fails and the next attempt goes through.
    f.repo->failSectionSaves = 1;
    page->editRowText(true, 0, "Important work");
    QVERIFY(QTest::qWaitFor([&] { return !f.messages.isEmpty(); }, 3000));
    QCOMPARE(f.messages.last(), QString("Save failed. Please try again."));
    // The failed edit stays pending, which is what lets the flush write it again without the user
    // typing anything.
    QCOMPARE(page->pendingSaveCount(), 1);
    page->flushPendingSaves();
    // The count is 2 because the refused save counts as well as the good one.
    QVERIFY(QTest::qWaitFor([&] { return f.repo->sectionSaves == 2; }, 2000));
    vt::test::spin(50);
    QCOMPARE(text(f.weekTemplate(kMonday)["day_3_todo"][0]), QString("Important work"));
  }

  void renamingAHabitWritesTheCycleList() {
    DailyFixture f;
    const DateTime cycleStart = vt::daily::cycleStartFor(kWednesday);
    // The cycle row must exist before its habits can be saved, and its id is built from the index
    // of the cycle that contains the Wednesday.
    const int index = vt::PlannerDateUtils::cycleIndexForStart(cycleStart);
    wait(f.local->ensureCycleExists(index, cycleStart));
    wait(f.local->saveCycleHabitItems("cycle_" + QString::number(index),
                                      Json::array({Json{{"id", "[#00001]"}, {"text", "Run"}},
                                                   Json{{"id", "[#00002]"}, {"text", "Read"}},
                                                   Json{{"id", "[#00003]"}, {"text", "Write"}}})));
    auto page = openPage(f, kWednesday);
    // The cycle loads separately from the template, so openPage alone does not guarantee that it
    // is there. Renaming needs it.
    QVERIFY(QTest::qWaitFor([&] { return page->cycle().has_value(); }, 3000));
    QCOMPARE(page->habitRows().size(), std::size_t(3));
    QCOMPARE(text(page->habitRows()[1]), QString("Read"));
    wait(page->renameHabit(1, "Study"));
    // The three habits become five once the rename has been written, which tells the new list from
    // the one loaded before.
    QVERIFY(QTest::qWaitFor([&] { return page->habitRows().size() == 5; }, 3000));
    const Json habits = page->cycle()->habitItems;
    QCOMPARE(QString::fromStdString(habits[0]["text"]), QString("Run"));
    QCOMPARE(QString::fromStdString(habits[1]["text"]), QString("Study"));
    // A rename keeps the id of the habit. The rows added to reach five have an empty text but get
    // an id of their own.
    QCOMPARE(QString::fromStdString(habits[1]["id"]), QString("[#00002]"));
    QCOMPARE(QString::fromStdString(habits[4]["text"]), QString(""));
    QVERIFY(QString::fromStdString(habits[4]["id"]).startsWith("[#"));
  }

  // --- Block writes -----------------------------------------------------------------------

  void aMoveWritesTheRoundedStartAndLength_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("end");
    // Lengths are rounded to the nearest quarter hour: 20 minutes is 1.33 slots and becomes 15
    // minutes, 25 is 1.67 slots and becomes 30.
    QTest::newRow("20 minutes become one slot") << 20 << false << "2026-03-11 10:15";
    QTest::newRow("25 minutes become two slots") << 25 << false << "2026-03-11 10:30";
    QTest::newRow("a copy keeps the original") << 60 << true << "2026-03-11 11:00";
  }
  void aMoveWritesTheRoundedStartAndLength() {
    QFETCH(int, minutes);
    QFETCH(bool, copy);
    QFETCH(QString, end);
    DailyFixture f;
    // Starts at 14:05, off the quarter-hour grid, so a move that kept the odd minutes would show.
    // The target slot 40 is exactly 10:00.
    f.addBlock("Deep work", "growth", kWednesday, 14, 5, minutes);
    auto page = openPage(f, kWednesday);
    const PlannerTimeBlock block = f.blocksOn(kWednesday).front();
    wait(page->placeBlockAtSlot(block, copy, 40));
    const TimeBlockList after = f.blocksOn(kWednesday);
    // A move leaves one block, a copy leaves two. With two, the one at 10:00 is expected first and
    // the original at 14:05 last.
    QCOMPARE(after.size(), std::size_t(copy ? 2 : 1));
    const PlannerTimeBlock& moved = after.front();
    QCOMPARE(localTimes(moved).start, QString("2026-03-11 10:00"));
    QCOMPARE(localTimes(moved).end, end);
    QCOMPARE(moved.title, QString("Deep work"));
    if (copy) QCOMPARE(localTimes(after.back()).start, QString("2026-03-11 14:05"));
  }

  void aCreateFromTheQuarterPastNineRow() {
    DailyFixture f;
    auto page = openPage(f, kWednesday);
    // Slot 37 is 9 hours of 4 slots plus 1, so 09:15, and one slot of length ends it at 09:30. The
    // title is stored without its outer spaces.
    wait(page->createBlock("  Standup  ", "impact_direct", 37, 1));
    const TimeBlockList blocks = f.blocksOn(kWednesday);
    QCOMPARE(blocks.size(), std::size_t(1));
    QCOMPARE(blocks[0].title, QString("Standup"));
    QCOMPARE(blocks[0].priority, 1);
    QCOMPARE(localTimes(blocks[0]).start, QString("2026-03-11 09:15"));
    QCOMPARE(localTimes(blocks[0]).end, QString("2026-03-11 09:30"));
    // A title of spaces is refused before it reaches the repository: the create counter stays at
    // 1.
    wait(page->createBlock("   ", "impact_direct", 40, 1));
    QCOMPARE(f.repo->creates, 1);
  }

  void aResizeWritesOnlyAChange() {
    DailyFixture f;
    f.addBlock("Review", "life", kWednesday, 10, 0, 60);
    auto page = openPage(f, kWednesday);
    const PlannerTimeBlock block = f.blocksOn(kWednesday).front();
    const auto segment = vt::splitBlockByLocalDay(block).front();
    // The drag begins at position 100 with the default rows 20 to 92 as limits. Moving by 4 is too
    // little to change the length, so finishing must not write.
    vt::daily::ResizeSession unchanged(block, false, segment, 100.0, 20, 92);
    unchanged.update(104.0);
    wait(page->finishResize(block, unchanged));
    QCOMPARE(f.repo->updates, 0);
    vt::daily::ResizeSession longer(block, false, segment, 100.0, 20, 92);
    // A drag of 26 covers two rows of 13, which is two slots: the end goes from 11:00 to 11:30.
    longer.update(100.0 + 2 * 13.0);
    wait(page->finishResize(block, longer));
    QCOMPARE(f.repo->updates, 1);
    QCOMPARE(localTimes(f.blocksOn(kWednesday).front()).end, QString("2026-03-11 11:30"));
  }

  void anUpdateToAnotherDateRederivesBothDays() {
    DailyFixture f;
    const DateTime thursday = vt::daily::addDays(kWednesday, 1);
    // Different sleep hours for the two days, so a bedtime worked out from the wrong day would
    // come out differently.
    wait(f.local->setSleepHoursForDay(kWednesday, 8));
    wait(f.local->setSleepHoursForDay(thursday, 7));
    f.addBlock("Gym", "life", kWednesday, 6, 0, 60);
    f.addBlock("Work", "impact_direct", kWednesday, 9, 0, 60);
    auto page = openPage(f, kWednesday);
    const PlannerTimeBlock gym = f.blocksOn(kWednesday).front();
    // Slot 32 is 08:00 and four slots make an hour. The empty title does not erase the old one,
    // since the block is still found as "Gym" below.
    wait(page->updateBlock(gym, "", "life", thursday, 32, 4));
    // Thursday wakes at 08:00 for its first block, Wednesday at 09:00 for "Work".
    const Json tmpl = f.weekTemplate(kMonday);
    // Bedtime is the wake time less the stored hours: 08:00 minus 7 on Thursday and 09:00 minus 8
    // on Wednesday both give 01:00. Wednesday changes too, because its first block has moved away.
    QCOMPARE(QString::fromStdString(tmpl["day_4_waketime"]), QString("08:00"));
    QCOMPARE(QString::fromStdString(tmpl["day_4_bedtime"]), QString("01:00"));
    QCOMPARE(QString::fromStdString(tmpl["day_3_waketime"]), QString("09:00"));
    QCOMPARE(QString::fromStdString(tmpl["day_3_bedtime"]), QString("01:00"));
    const TimeBlockList moved = f.blocksOn(thursday);
    bool found = false;
    // Searches by title, so the test does not depend on which other blocks the day holds or on
    // their order.
    for (const auto& b : moved) found = found || b.title == "Gym";
    QVERIFY(found);
  }

  // --- Gateway ----------------------------------------------------------------------------

  void theGatewayStopsForDemoAndSignedOut_data() {
    QTest::addColumn<bool>("demo");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("notices");
    QTest::newRow("demo") << true << true << QStringList() << 1;
    // The demo check comes before the sign-in check: a signed-out demo user gets the demo notice
    // and no message about an expired login.
    QTest::newRow("demo signed out") << true << false << QStringList() << 1;
    QTest::newRow("signed out") << false << false
                                << QStringList{"Login expired. Cannot save. Please log in again."}
                                << 0;
  }
  void theGatewayStopsForDemoAndSignedOut() {
    QFETCH(bool, demo);
    QFETCH(bool, signedIn);
    QFETCH(QStringList, messages);
    QFETCH(int, notices);
    DailyFixture f;
    // Written through the local store, so the counters are still zero when the guarded actions
    // begin.
    f.addBlock("Existing", "growth", kWednesday, 10, 0, 30);
    wait(f.local->setSleepHoursForDay(kWednesday, 7));
    auto page = openPage(f, kWednesday);
    // Set after the page has opened, so loading runs as for a normal user and just the actions
    // meet the guard.
    f.demo = demo;
    f.signedIn = signedIn;
    const PlannerTimeBlock block = f.blocksOn(kWednesday).front();
    // Six actions covering creating, moving, deleting and the sleep writes. Each must stop on its
    // own and report once.
    wait(page->createBlock("New", "growth", 40, 1));
    wait(page->placeBlockAtSlot(block, false, 50));
    wait(page->deleteBlock(block));
    wait(page->saveSleepHours(6));
    wait(page->setBedtime("22:00"));
    wait(page->deleteManagedSleepForDay(kWednesday));
    QCOMPARE(f.repo->creates, 0);
    QCOMPARE(f.repo->updates, 0);
    QCOMPARE(f.repo->sleepSaves, 0);
    // The delete has no counter of its own; the block still being there shows that it was stopped.
    QCOMPARE(f.blocksOn(kWednesday).size(), std::size_t(1));
    QStringList expected;
    // The message list is repeated once per action, so a demo row expects an empty list and the
    // signed-out row six equal messages.
    for (int i = 0; i < 6; ++i) expected << messages;
    QCOMPARE(f.messages, expected);
    QCOMPARE(f.demoNotices, notices * 6);
  }

  void aFailedSleepStepAfterAWriteShowsTheMessage() {
    DailyFixture f;
    wait(f.local->setSleepHoursForDay(kWednesday, 8));
    auto page = openPage(f, kWednesday);
    // The create itself succeeds and the refusal hits the sleep hours saved after it.
    f.repo->failSleepSaves = 1;
    // The capture has to exist before the action, since it is there to catch the log line that the
    // failure writes.
    vt::log::Capture log;
    wait(page->createBlock("Work", "impact_direct", 36, 4));
    QCOMPARE(f.messages, QStringList{"Save failed. Please try again."});
    QVERIFY(log.contains("Write action failed: "));
    bool written = false;
    for (const auto& b : f.blocksOn(kWednesday)) written = written || b.title == "Work";
    // The block stays although the later step failed: the message reports the failure but the
    // create is not undone.
    QVERIFY(written);
  }

  // --- Sleep ------------------------------------------------------------------------------

  void aNightIsWrittenInThreePlaces_data() {
    QTest::addColumn<QString>("bedtime");
    QTest::addColumn<QString>("wake");
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<double>("hours");
    // A night that crosses midnight is stored as two blocks, one ending and one starting at 00:00,
    // and its hours add up: 1 plus 7 is 8.
    QTest::newRow("23:00 to 07:00")
        << "23:00"
        << "07:00"
        << QStringList{"2026-03-10 23:00-2026-03-11 00:00", "2026-03-11 00:00-2026-03-11 07:00"}
        << 8.0;
    // A bedtime earlier than the wake time belongs to the same day, so one block of 5.5 hours is
    // enough.
    QTest::newRow("01:30 to 07:00")
        << "01:30"
        << "07:00" << QStringList{"2026-03-11 01:30-2026-03-11 07:00"} << 5.5;
    // 08:00 is later than the wake time but still in the morning, so it is not taken as the
    // evening before. The night has no blocks and zero hours.
    QTest::newRow("08:00 to 07:00") << "08:00"
                                    << "07:00" << QStringList() << 0.0;
    // Waking at midnight leaves nothing for the day itself, and no block of zero length may be
    // written.
    QTest::newRow("22:00 to 00:00")
        << "22:00"
        << "00:00" << QStringList{"2026-03-10 22:00-2026-03-11 00:00"} << 2.0;
    // Noon already counts as the day before: 12 hours up to midnight plus 7 after it make 19.
    QTest::newRow("12:00 to 07:00")
        << "12:00"
        << "07:00"
        << QStringList{"2026-03-10 12:00-2026-03-11 00:00", "2026-03-11 00:00-2026-03-11 07:00"}
        << 19.0;
  }
  void aNightIsWrittenInThreePlaces() {
    QFETCH(QString, bedtime);
    QFETCH(QString, wake);
    QFETCH(QStringList, blocks);
    QFETCH(double, hours);
    DailyFixture f;
    auto page = openPage(f, kWednesday);
    wait(page->updateSleepBlocks(bedtime, kWednesday, wake));
    QStringList written;
    // The day before comes first, so the list is in time order and can be compared with the
    // expected one as a whole.
    for (const DateTime& day : {vt::daily::addDays(kWednesday, -1), kWednesday}) {
      for (const auto& b : f.blocksOn(day)) {
        QCOMPARE(b.category, QString("_managed_sleep_"));
        QCOMPARE(b.title, QString("Sleep"));
        written << localTimes(b).start + "-" + localTimes(b).end;
      }
    }
    QCOMPARE(written, blocks);
    const auto stored =
        wait(f.local->getSleepHoursForRange(kWednesday, vt::daily::addDays(kWednesday, 1)));
    // The hours are stored under the day of waking, even when the night began the evening before.
    QCOMPARE(stored.at("2026-03-11"), hours);
    const Json tmpl = f.weekTemplate(kMonday);
    // The template keeps both texts as given, also in the row whose night has no blocks.
    QCOMPARE(QString::fromStdString(tmpl["day_3_bedtime"]), bedtime);
    QCOMPARE(QString::fromStdString(tmpl["day_3_waketime"]), wake);
  }

  void aNewNightReplacesTheOldAndLegacyOfTheDayStays() {
    DailyFixture f;
    const DateTime tuesday = vt::daily::addDays(kWednesday, -1);
    // Two blocks in the older "sleep" category, one on each side of midnight, since the rebuild
    // treats the two sides differently.
    f.addBlock("Sleep", "sleep", tuesday, 21, 0, 60);   // legacy, evening: cleared
    f.addBlock("수면", "sleep", kWednesday, 2, 0, 60);  // legacy of the day: stays
    auto page = openPage(f, kWednesday);
    wait(page->updateSleepBlocks("23:00", kWednesday, "07:00"));
    // The second night must replace the first. A leftover would show as an extra block at 23:00 on
    // Tuesday.
    wait(page->updateSleepBlocks("22:30", kWednesday, "06:30"));
    QStringList tuesdayBlocks;
    for (const auto& b : f.blocksOn(tuesday)) tuesdayBlocks << localTimes(b).start;
    QCOMPARE(tuesdayBlocks, QStringList{"2026-03-10 22:30"});
    QStringList wednesdayBlocks;
    for (const auto& b : f.blocksOn(kWednesday))
      wednesdayBlocks << b.category + " " + localTimes(b).start;
    QCOMPARE(wednesdayBlocks,
             (QStringList{"_managed_sleep_ 2026-03-11 00:00", "sleep 2026-03-11 02:00"}));
  }

  void aFailedRebuildKeepsTheOldNight() {
    DailyFixture f;
    auto page = openPage(f, kWednesday);
    wait(page->updateSleepBlocks("23:00", kWednesday, "07:00"));
    // 23:00 to 07:00 is 8 hours. Waiting for the page to show them means that the first night has
    // settled before the failure is armed.
    QVERIFY(QTest::qWaitFor([&] { return page->sleepHoursToday() == 8.0; }, 2000));
    // The first create of the new night fails. If the old blocks had been deleted beforehand, both
    // days would be empty now.
    f.repo->failCreates = 1;
    wait(page->saveSleepHours(6));
    QCOMPARE(f.messages, QStringList{"Save failed. Please try again."});
    QStringList night;
    for (const DateTime& day : {vt::daily::addDays(kWednesday, -1), kWednesday}) {
      for (const auto& b : f.blocksOn(day)) night << localTimes(b).start;
    }
    // Both halves of the old night are still there and no part of the shorter one was added.
    QCOMPARE(night, (QStringList{"2026-03-10 23:00", "2026-03-11 00:00"}));
  }

  void sleepSaveFollowsTheFirstRealBlock() {
    DailyFixture f;
    f.addBlock("Work", "impact_direct", kWednesday, 9, 15, 60);
    auto page = openPage(f, kWednesday);
    // The wake time comes from the day's first block, so the page must have loaded it before the
    // save.
    QVERIFY(QTest::qWaitFor([&] { return page->dayBlocks().size() == 1; }, 2000));
    wait(page->saveSleepHours(8));
    QStringList night;
    for (const auto& b : f.blocksOn(kWednesday)) {
      if (b.category == "_managed_sleep_") night << localTimes(b).start + "-" + localTimes(b).end;
    }
    // The night ends where work starts, at 09:15, and begins 8 hours earlier at 01:15. The default
    // wake time of 07:00 is not used.
    QCOMPARE(night, QStringList{"2026-03-11 01:15-2026-03-11 09:15"});
    QCOMPARE(page->sleepHoursToday(), std::optional<double>(8.0));
  }

  void bedAndWakePrecedence_data() {
    QTest::addColumn<QStringList>("managed");  // "day offset HH:mm minutes"
    QTest::addColumn<Json>("tmpl");
    QTest::addColumn<double>("stored");  // < 0: none
    QTest::addColumn<QString>("bed");
    QTest::addColumn<QString>("wake");
    QTest::newRow("nothing recorded") << QStringList() << Json::object() << -1.0 << "23:00"
                                      << "07:00";
    // The second block starts at midnight and lasts 450 minutes, so the wake time is 07:30.
    // Template and stored hours would give other values and are passed over.
    QTest::newRow("managed blocks win over the template")
        << QStringList{"-1 23:00 60", "0 00:00 450"}
        << Json{{"day_3_bedtime", "21:00"}, {"day_3_waketime", "05:00"}} << 8.0 << "23:00"
        << "07:30";
    // With the next row this fixes the limit for evening blocks: 17:30 is ignored and the day's
    // own block at 01:00 gives the bedtime, while 18:00 counts.
    QTest::newRow("a 17:30 block of the day before is no bedtime")
        << QStringList{"-1 17:30 60", "0 01:00 300"} << Json::object() << -1.0 << "01:00"
        << "06:00";
    QTest::newRow("an 18:00 block of the day before is the bedtime")
        << QStringList{"-1 18:00 60", "0 01:00 300"} << Json::object() << -1.0 << "18:00"
        << "06:00";
    // Blocks have to supply both ends. This one ends at midnight and leaves no wake time, so the
    // pair is taken from the template and the 23:00 is dropped.
    QTest::newRow("only a bedtime from blocks falls back to the template")
        << QStringList{"-1 23:00 60"}
        << Json{{"day_3_bedtime", "22:00"}, {"day_3_waketime", "06:00"}} << -1.0 << "22:00"
        << "06:00";
    QTest::newRow("template texts win over stored hours")
        << QStringList() << Json{{"day_3_bedtime", "22:00"}, {"day_3_waketime", "06:00"}} << 5.0
        << "22:00"
        << "06:00";
    // Without a wake text the stored hours win over the lone bedtime: 7 hours back from the
    // default 07:00 gives 00:00, not 21:00.
    QTest::newRow("a bedtime text alone and 7 hours")
        << QStringList() << Json{{"day_3_bedtime", "21:00"}} << 7.0 << "00:00"
        << "07:00";
    // With no hours to count back from, the lone bedtime text is used together with the default
    // wake time.
    QTest::newRow("a bedtime text alone without hours")
        << QStringList() << Json{{"day_3_bedtime", "21:00"}} << -1.0 << "21:00"
        << "07:00";
  }
  void bedAndWakePrecedence() {
    QFETCH(QStringList, managed);
    QFETCH(Json, tmpl);
    QFETCH(double, stored);
    QFETCH(QString, bed);
    QFETCH(QString, wake);
    DailyFixture f;
    for (const QString& night : managed) {
      // "-1 23:00 60" means the day before, 23:00, for 60 minutes.
      const QStringList parts = night.split(' ');
      const QStringList hm = parts[1].split(':');
      f.addBlock("Sleep", "_managed_sleep_", vt::daily::addDays(kWednesday, parts[0].toInt()),
                 hm[0].toInt(), hm[1].toInt(), parts[2].toInt());
    }
    for (const auto& [key, value] : tmpl.items())
      wait(f.local->saveWeeklyTemplateField(
          QString::fromStdString(key), QString::fromStdString(value.get<std::string>()), kMonday));
    // A negative number stands for no entry, so zero could still be stored as a real value.
    if (stored >= 0) wait(f.local->setSleepHoursForDay(kWednesday, stored));
    auto page = openPage(f, kWednesday);
    // Blocks and hours arrive separately, and a result computed too early would fall through to a
    // later source. The block count includes those of the day before.
    QVERIFY(QTest::qWaitFor(
        [&] {
          return page->blocks().size() == std::size_t(managed.size()) &&
                 (stored < 0 || page->sleepHoursToday().has_value());
        },
        3000));
    const auto [shownBed, shownWake] = page->computeBedWake();
    QCOMPARE(shownBed, bed);
    QCOMPARE(shownWake, wake);
  }

  void theSeriesAndAverageCoverSevenDays() {
    DailyFixture f;
    wait(f.local->setSleepHoursForDay(kWednesday, 7));
    // Six days back is the first day of the seven and lies in the week before, so the range must
    // not stop at Monday.
    wait(f.local->setSleepHoursForDay(vt::daily::addDays(kWednesday, -6), 7));
    f.addBlock("Nap", "sleep", kWednesday, 14, 0, 30);
    auto page = openPage(f, kWednesday);
    QVERIFY(QTest::qWaitFor([&] { return page->sleepSeries().size() == 7; }, 3000));
    // Oldest day first. The last entry is the 7 stored hours plus the 30-minute nap, which gives
    // 7.5.
    const std::vector<double> expected{7, 0, 0, 0, 0, 0, 7.5};
    QCOMPARE(page->sleepSeries(), expected);
    // Days without an entry count as zero and stay in the divisor: 7 plus 7.5 over seven days, not
    // over two.
    QCOMPARE(page->sleepAverage(), 14.5 / 7.0);
  }
};

// Runs with a core application and no GUI, which still provides the event loop that the waits
// depend on. The moc include below is needed because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(DailyPageControllerTest)
#include "daily_page_controller_test.moc"
