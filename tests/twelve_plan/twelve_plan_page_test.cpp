/*
 * Tests the twelve plan page with keys and clicks on its real widgets, and the column layout on
 * its own. Results are read from the recorded repository calls, the page's controller and the
 * widgets. PageFixture seeds cycle 1 and shows the page in an active window, since typing needs
 * the keyboard focus and a field saves when it loses it. Fields are looked up by keys that hold a
 * date or a cycle id, so a test can see whether the field of one week still exists after a step.
 */
#include "features/twelve_plan/presentation/twelve_plan_page.h"

#include "core/services/shared_prefs_provider.h"
#include "core/utils/clock.h"
#include "core/widgets/planner_sheet_widgets.h"
#include "features/twelve_plan/application/plan_table_layout.h"
#include "features/twelve_plan/application/twelve_plan_controller.h"
#include "platform/state/provider_container.h"
#include "tests/support/recording_planner_repository.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using vt::Clock;
using vt::DateTime;
using vt::InlineEditField;
using vt::Json;
using vt::PlanTableLayout;
using vt::TwelvePlanPage;
using vt::test::PlannerFixture;
using vt::test::spin;
using vt::test::wait;

namespace {

struct PageFixture {
  // The order of the members counts: the container takes data.prefs while it is built, and on the
  // way out window, which owns the page, goes before the container and the data the page uses.
  Clock::Override clock{DateTime::local(2026, 3, 4, 10, 30)};
  PlannerFixture data;
  vt::ProviderContainer container{{vt::sharedPrefsProvider.overrideWithValue(data.prefs)}};
  QWidget window;
  QPointer<TwelvePlanPage> page;

  explicit PageFixture(int width = 1280) {
    // The locale is fixed because a title is compared as English text. The seeded rows have ids
    // and number three, so opening the page writes no to-dos of its own.
    wait(data.prefs->setString("app_locale", "en"));
    wait(data.local->ensureCycleExists(1, DateTime::local(2026, 1, 5)));
    wait(data.local->saveCycleGoalTodos(
        "cycle_1", Json::parse("[{\"id\":\"[#00001]\",\"text\":\"a\",\"done\":false},"
                               "{\"id\":\"[#00002]\",\"text\":\"b\",\"done\":false},"
                               "{\"id\":\"[#00003]\",\"text\":\"c\",\"done\":false}]")));
    page = new TwelvePlanPage(
        container, [this] { return data.repository(); }, &window);
    page->resize(width, 3000);
    window.resize(width, 3000);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitFor([this] { return page->controller().cycle().has_value(); }))
      throw vt::Error(std::string("the page did not load"));
    spin(80);
  }
  InlineEditField* field(const QString& key) const { return page->field(key); }
  void type(InlineEditField* f, const QString& text) {
    f->editor()->setFocus();
    QTRY_VERIFY(f->editor()->hasFocus());
    QTest::keyClicks(f->editor(), text);
  }
  // Clicking the title takes the focus out of the field, which makes the field save.
  void clickOutside() {
    QTest::mouseClick(page->findChild<QLabel*>("twelvePlan.nav.title"), Qt::LeftButton);
    QApplication::processEvents();
  }
};

}  // namespace

class TwelvePlanPageTest : public QObject {
  Q_OBJECT

 private slots:
  void columnsAtTheBreakpoint_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<int>("columns");
    // The breakpoint lies between 617 and 618: two columns below it, nine from there on.
    QTest::newRow("617") << 617 << true << 2;
    QTest::newRow("618") << 618 << false << 9;
    QTest::newRow("1200") << 1200 << false << 9;
  }
  void columnsAtTheBreakpoint() {
    QFETCH(int, width);
    const PlanTableLayout layout = PlanTableLayout::forWidth(width);
    QTEST(layout.compact, "compact");
    QTEST(static_cast<int>(layout.widths.size()), "columns");
    QCOMPARE(layout.widths.front(), 44);
    int sum = 0;
    for (std::size_t i = 0; i < layout.widths.size(); ++i) {
      // Each column begins where the one before ends, and the widths add up to the full width, so
      // rounding leaves neither a gap nor an overhang.
      QCOMPARE(layout.x[i], sum);
      sum += layout.widths[i];
    }
    QCOMPARE(sum, width);
    // Leaves room for rounding: with 57 pixels in column 1, the last may measure from 162 to 180.
    if (!layout.compact) QVERIFY(std::abs(layout.widths.back() - 3 * layout.widths[1]) <= 9);
  }

  void theTableFollowsItsOwnWidth() {
    PageFixture f(1280);
    auto* table = f.page->findChild<QWidget*>("twelvePlan.table");
    QVERIFY(!f.page->compactTable());
    QVERIFY(f.field("appt_2026-03-04")->isVisible());
    f.page->resize(600, 3000);
    f.window.resize(600, 3000);
    QTRY_VERIFY(table->width() < 618);
    QTRY_VERIFY(f.page->compactTable());
    // The narrow table hides the day's field but does not drop it: field() still finds it.
    QVERIFY(!f.field("appt_2026-03-04")->isVisible());
    QVERIFY(f.field("one_2026-03-02")->isVisible());
  }

  void aFieldSavesItsTrimmedTextOncePerChange() {
    PageFixture f;
    InlineEditField* goal = f.field("goal_cycle_1");
    QVERIFY(goal);
    f.type(goal, "  Launch  ");
    f.clickOutside();
    QVERIFY(!goal->editor()->hasFocus());
    QTRY_COMPARE(f.data.repo->callsOf("saveCycleGoal").size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(f.data.repo->callsOf("saveCycleGoal")[0].value),
             QString("Launch"));
    // Leaving again without a change saves nothing.
    goal->editor()->setFocus();
    QTRY_VERIFY(goal->editor()->hasFocus());
    f.clickOutside();
    spin(50);
    QCOMPARE(f.data.repo->callsOf("saveCycleGoal").size(), std::size_t(1));
    QTRY_COMPARE(f.page->controller().cycle()->goal, QString("Launch"));
    QCOMPARE(f.field("goal_cycle_1"), goal);  // the same field across the redraw
  }

  void anOwnerTextDuringAnEditIsNotApplied() {
    PageFixture f;
    InlineEditField* one = f.field("one_2026-03-02");
    f.type(one, "mine");
    // Goes past the recorder, as a change from elsewhere would, so the last recorded write below
    // is the field's own.
    wait(f.data.local->saveWeeklyTemplateSection({Json{{"text", "theirs"}, {"status", "none"}}},
                                                 "dontForget", DateTime::local(2026, 3, 2)));
    // Week index 8 begins on 2 March, 56 days after 5 January. The field keeping its text proves
    // something only once the controller holds the new one.
    QTRY_COMPARE(f.page->controller().oneThing(8), QString("theirs"));
    QCOMPARE(one->currentText(), QString("mine"));
    QVERIFY(one->editor()->hasFocus());
    f.clickOutside();
    QTRY_VERIFY(!f.data.repo->callsOf("saveWeeklyTemplateSection").empty());
    const auto writes = f.data.repo->callsOf("saveWeeklyTemplateSection");
    QCOMPARE(writes.back().key, QString("dontForget"));
    QVERIFY(writes.back().value == Json::parse("[{\"text\":\"mine\",\"status\":\"none\"}]"));
  }

  void eachFieldWritesItsWholeList() {
    PageFixture f;
    f.data.repo->calls.clear();
    f.type(f.field("sub_2026-01-19_1"), "draft");
    f.clickOutside();
    f.type(f.field("appt_2026-03-05"), "gym");
    f.clickOutside();
    QTRY_COMPARE(f.data.repo->callsOf("saveWeeklyTemplateSection").size(), std::size_t(2));
    const auto writes = f.data.repo->callsOf("saveWeeklyTemplateSection");
    QCOMPARE(writes[0].key, QString("plan_subgoals"));
    QCOMPARE(writes[0].week, QString("2026-01-19"));
    QCOMPARE(writes[0].value.size(), std::size_t(3));
    QVERIFY(writes[0].value[1] == (Json{{"text", "draft"}, {"status", "none"}}));
    // 5 March is a Thursday, day 4 of the week that starts on 2 March.
    QCOMPARE(writes[1].key, QString("day_4_event"));
    QCOMPARE(writes[1].week, QString("2026-03-02"));
  }

  void aTickAfterAnEditIsWrittenWithIt() {
    PageFixture f;
    f.data.repo->calls.clear();
    auto* row = f.page->findChild<QWidget*>("twelvePlan.todos.row.[#00002]");
    QVERIFY(row);
    auto* text = row->findChild<InlineEditField*>();
    f.type(text, "x");
    f.clickOutside();
    QElapsedTimer sinceTick;
    // Started before the click, so the reading is never less than the time since the tick: under
    // 450 ms, the pause cannot have run out.
    sinceTick.start();
    QTest::mouseClick(row->findChild<QCheckBox*>(), Qt::LeftButton);
    spin(300);
    // Nothing is written before the 500 ms pause has passed (a slow build may take longer here).
    if (sinceTick.elapsed() < 450) QVERIFY(f.data.repo->callsOf("saveCycleGoalTodos").empty());
    QTRY_COMPARE(f.data.repo->callsOf("saveCycleGoalTodos").size(), std::size_t(1));
    const Json written = f.data.repo->callsOf("saveCycleGoalTodos")[0].value;
    // The key went in at the start of the field, so x before b gives xb.
    QVERIFY2(written[1] == (Json{{"id", "[#00002]"}, {"text", "xb"}, {"done", true}}),
             written.dump().c_str());
    QVERIFY(row->findChild<QCheckBox*>()->isChecked());
  }

  void dragFirstToDoBelowTheSecond() {
    PageFixture f;
    f.data.repo->calls.clear();
    auto* list = f.page->findChild<vt::ReorderList*>("twelvePlan.todos.list");
    QSignalSpy moved(list, &vt::ReorderList::moved);
    auto* row0 = f.page->findChild<QWidget*>("twelvePlan.todos.row.[#00001]");
    auto* row1 = f.page->findChild<QWidget*>("twelvePlan.todos.row.[#00002]");
    auto* handle = row0->findChild<QLabel*>("twelvePlan.todos.row.[#00001].handle");
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
    // Three pixels below the middle of the second row the drop falls into the gap after it, gap 2,
    // and the move then puts the first row at index 1. The point goes through global coordinates
    // because the events are sent to the handle.
    const QPoint below = list->mapToGlobal(row1->geometry().center() + QPoint(0, 3));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(below));
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved[0][0].toInt(), 0);
    QCOMPARE(moved[0][1].toInt(), 2);
    f.page->controller().todos().flush();
    const Json written = f.data.repo->callsOf("saveCycleGoalTodos")[0].value;
    QCOMPARE(QString::fromStdString(written[0]["id"]), QString("[#00002]"));
    QCOMPARE(QString::fromStdString(written[1]["id"]), QString("[#00001]"));
  }

  void deleteButtonsFollowTheRowRule() {
    PageFixture f;
    wait(f.data.local->saveCycleGoalTodos(
        "cycle_1", Json::parse("[{\"id\":\"[#00001]\",\"text\":\"a\",\"done\":false},"
                               "{\"id\":\"[#00002]\",\"text\":\" \",\"done\":false},"
                               "{\"id\":\"[#00003]\",\"text\":\"\",\"done\":false}]")));
    // A text of one space counts as blank, so with three rows that row gets no delete button
    // either.
    QTRY_VERIFY(f.page->controller().todos().rows()[1]["text"] == Json(" "));
    const auto deleteOf = [&](const char* id) {
      return f.page->findChild<QWidget*>(QStringLiteral("twelvePlan.todos.row.%1.delete").arg(id));
    };
    QVERIFY(deleteOf("[#00001]")->isVisible());
    QVERIFY(!deleteOf("[#00002]")->isVisible());
    QVERIFY(!deleteOf("[#00003]")->isVisible());
    QTest::mouseClick(f.page->findChild<QPushButton*>("twelvePlan.todos.add"), Qt::LeftButton);
    // Four rows are more than the minimum of three, so the blank ones can be deleted too.
    for (const char* id : {"[#00001]", "[#00002]", "[#00003]"}) QVERIFY(deleteOf(id)->isVisible());
  }

  void leavingWritesTheWaitingToDos() {
    PageFixture f;
    f.data.repo->calls.clear();
    auto* row = f.page->findChild<QWidget*>("twelvePlan.todos.row.[#00003]");
    QTest::mouseClick(row->findChild<QCheckBox*>(), Qt::LeftButton);
    spin(200);
    // Deleting the page takes it out of the window's children, so it is not deleted twice. The
    // count follows with no wait, so the write has to be made during the destruction.
    delete f.page;
    QCOMPARE(f.data.repo->callsOf("saveCycleGoalTodos").size(), std::size_t(1));
    QVERIFY(f.data.repo->callsOf("saveCycleGoalTodos")[0].value[2]["done"] == true);
  }

  void steppingMakesNewFieldsForTheNewWeeks() {
    PageFixture f;
    QVERIFY(f.field("one_2026-01-05"));
    f.page->findChild<QWidget*>("twelvePlan.nav.next");
    f.page->controller().moveCycle(+1);
    // 6 April is 13 weeks after 5 January. A field is tied to its date by its key, so a step
    // replaces the fields instead of filling the old ones with new texts.
    QTRY_VERIFY(f.field("one_2026-04-06") != nullptr);
    QTRY_VERIFY(f.field("one_2026-01-05") == nullptr);
    QTRY_VERIFY(f.field("goal_cycle_2") != nullptr);
    QCOMPARE(f.page->findChild<QLabel*>("twelvePlan.nav.title")->text(), QString("2026 Cycle 2"));
  }
};

QTEST_MAIN(TwelvePlanPageTest)
#include "twelve_plan_page_test.moc"
