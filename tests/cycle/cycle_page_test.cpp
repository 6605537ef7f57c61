/*
 * Runs the cycle page as a user would, with real clicks, key presses and a drag, and checks both
 * the widgets and the writes that result. The fixture shows the page in an active window on a
 * local store with a fixed date. Input goes through the page to its controller and on to the
 * recording repository, and the stored cycle then flows back into the widgets. Tests that count
 * habit writes clear the record first, because loading may already have written padded rows.
 */
#include "features/cycle/presentation/cycle_page.h"

#include "core/services/category_names_service.h"
#include "core/services/shared_prefs_provider.h"
#include "core/utils/clock.h"
#include "core/widgets/message_bar.h"
#include "core/widgets/planner_sheet_widgets.h"
#include "features/cycle/application/cycle_page_controller.h"
#include "platform/state/provider_container.h"
#include "tests/support/recording_planner_repository.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using vt::Clock;
using vt::CyclePage;
using vt::DateTime;
using vt::Json;
using vt::test::PlannerFixture;
using vt::test::spin;
using vt::test::wait;

namespace {

QString textOf(const Json& row) { return QString::fromStdString(row.value("text", "")); }

// The page on a local store, shown in an active window, today Wednesday 4 March 2026.
struct PageFixture {
  // The member order matters. The clock is fixed before anything reads the date, and the
  // preferences exist before the container takes them. In reverse, the window deletes its page
  // while the container and the repository are still alive.
  Clock::Override clock{DateTime::local(2026, 3, 4, 10, 30)};
  PlannerFixture data;
  vt::ProviderContainer container{{vt::sharedPrefsProvider.overrideWithValue(data.prefs)}};
  QWidget window;
  // The window owns the page. This pointer turns null when a test deletes the page early, and the
  // window then no longer has it as a child.
  QPointer<CyclePage> page;

  // The locale is stored before the page is built so that its first texts are already in that
  // language. A page that does not load throws, since QVERIFY would only leave the constructor.
  explicit PageFixture(const char* locale = "en") {
    wait(data.prefs->setString("app_locale", locale));
    vt::MessageBar::markHost(&window);
    page = new CyclePage(
        container, [this] { return data.repository(); }, &window);
    page->resize(1100, 2400);
    window.resize(1100, 2400);
    window.show();
    // Qt gives keyboard focus only inside an active window, and the editing tests depend on fields
    // gaining and losing it.
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitFor([this] {
          return page->controller().cycle().has_value() && !page->controller().settingsLoading();
        }))
      throw vt::Error(std::string("the page did not load"));
    spin(80);
  }
  template <typename T>
  T* find(const QString& name) const {
    // Yields null when no child has that name and type, so callers that use the result directly
    // need a name that exists.
    return page->findChild<T*>(name);
  }
  QString label(const char* name) const { return find<QLabel>(QString::fromLatin1(name))->text(); }
  std::vector<vt::test::RecordedCall> habitWrites() const {
    return data.repo->callsOf("saveCycleHabitItems");
  }
  // Field names contain the row's id, so the index is looked up in the rows of the moment: after
  // an add, delete or move the same index may give another widget. The fixed cycle_1 in the name
  // ties this to the cycle shown at the start.
  QLineEdit* habitField(int row) const {
    const Json& rows = page->controller().habitRows();
    const QString id = QString::fromStdString(rows[static_cast<std::size_t>(row)]["id"]);
    return find<QLineEdit>(QStringLiteral("cycle.habit_cycle_1_") + id);
  }
  QWidget* habitRow(int row) const {
    const Json& rows = page->controller().habitRows();
    return find<QWidget>(QStringLiteral("cycle.habit.") +
                         QString::fromStdString(rows[static_cast<std::size_t>(row)]["id"]));
  }
  // Clicking the title takes the focus from the field, which finishes the edit. Pending events are
  // handled before returning, so the caller can check the focus at once.
  void clickOutside() {
    QTest::mouseClick(find<QLabel>("cycle.nav.title"), Qt::LeftButton);
    QApplication::processEvents();
  }
};

}  // namespace

class CyclePageTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheCycleOfToday() {
    PageFixture f;
    QCOMPARE(f.label("cycle.title"), QString("Cycle Settings"));
    QCOMPARE(f.label("cycle.nav.title"), QString("2026 Cycle 1"));
    QCOMPARE(f.label("cycle.nav.range"), QString::fromUtf8("1/5 – 4/5"));
    QCOMPARE(f.label("cycle.nav.week"), QString("W9 / 13"));
    // The title changes with the click itself, while the cycle behind it arrives later and has to
    // be waited for. Today is not in cycle 2, so the week label is hidden.
    QTest::mouseClick(f.find<QToolButton>("cycle.nav.next"), Qt::LeftButton);
    QCOMPARE(f.label("cycle.nav.title"), QString("2026 Cycle 2"));
    QVERIFY(f.find<QLabel>("cycle.nav.week")->isHidden());
    QVERIFY(QTest::qWaitFor([&] { return f.page->controller().cycle()->id == "cycle_2"; }));
  }

  void koreanTexts() {
    PageFixture f("ko");
    QCOMPARE(f.label("cycle.title"), QString("사이클 설정"));
    QCOMPARE(f.find<QToolButton>("cycle.nav.previous")->toolTip(), QString("이전 사이클"));
    QCOMPARE(f.habitField(0)->placeholderText(), QString("습관을 입력하세요"));
  }

  void weekBlocksHitTestToTheirWeek() {
    PageFixture f;
    vt::CycleWeekGrid* grid = f.page->weekGrid();
    QCOMPARE(grid->blocks().size(), std::size_t(13));
    QVERIFY(grid->blocks()[8].current);
    QCOMPARE(grid->blocks()[12].label, QString("Review"));
    QSignalSpy tapped(grid, &vt::CycleWeekGrid::tapped);
    // The blocks are areas of one widget, so the click needs a position. The signal carries the
    // block's position counted from zero: 2 stands for week 3.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->blockRect(2).center());
    QCOMPARE(tapped.size(), 1);
    QCOMPARE(tapped[0][0].toInt(), 2);
    // A gap between blocks is no block.
    QCOMPARE(grid->hitTest(grid->blockRect(0).topRight() + QPoint(4, 10)), -1);
  }

  void typingThenClickingOutsideSavesAfterTheDelay() {
    PageFixture f;
    f.data.repo->calls.clear();
    QLineEdit* field = f.habitField(0);
    field->setFocus();
    // Focus may arrive a few events after the request, and typing before that would be lost.
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, "meditate");
    f.clickOutside();
    QVERIFY(!field->hasFocus());
    // Leaving the field only starts the delay, so at this moment nothing is written yet.
    QVERIFY(f.habitWrites().empty());
    QTRY_COMPARE(f.habitWrites().size(), std::size_t(1));
    QCOMPARE(textOf(f.habitWrites()[0].value[0]), QString("meditate"));
    // The field keeps its widget (and text) when the written list comes back.
    QTRY_COMPARE(textOf(f.page->controller().cycle()->habitItems[0]), QString("meditate"));
    // Comparing the pointers shows that the row was updated in place. A rebuilt field would lose
    // the cursor and focus of someone still typing.
    QCOMPARE(f.habitField(0), field);
    QCOMPARE(field->text(), QString("meditate"));
  }

  void addDeleteAndDragReorderWriteAtOnce() {
    PageFixture f;
    f.data.repo->calls.clear();
    const Json before = f.page->controller().habitRows();
    // Adding first makes six rows, so the delete below leaves five and no padded list is written
    // in between. That is why the three writes can be read by position: add, delete, move.
    QTest::mouseClick(f.find<QPushButton>("cycle.habits.add"), Qt::LeftButton);
    QTRY_COMPARE(f.habitWrites().size(), std::size_t(1));
    QCOMPARE(f.habitWrites()[0].value.size(), std::size_t(6));
    QTRY_COMPARE(f.page->controller().cycle()->habitItems.size(), std::size_t(6));
    // Lets the list settle before row widgets are looked up, as pointers taken earlier could
    // belong to replaced rows.
    spin(50);

    QWidget* first = f.habitRow(0);
    auto* remove = first->findChild<QToolButton*>();
    QTest::mouseClick(remove, Qt::LeftButton);
    QTRY_VERIFY(f.habitWrites().size() >= 2);
    QCOMPARE(f.habitWrites()[1].value.size(), std::size_t(5));
    QVERIFY(f.habitWrites()[1].value[0]["id"] == before[1]["id"]);
    QTRY_COMPARE(f.page->controller().cycle()->habitItems.size(), std::size_t(5));
    spin(50);

    // Drag the first row's handle below the second row.
    const Json rows = f.page->controller().habitRows();
    QWidget* row0 = f.habitRow(0);
    QWidget* row1 = f.habitRow(1);
    auto* handle = row0->findChild<QLabel*>(row0->objectName() + ".handle");
    auto* list = row0->parentWidget();
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
    // A point just above the lower edge of the second row, in the list's coordinates. Being in the
    // lower half, it selects the gap after that row.
    const QPoint below = row1->geometry().center() + QPoint(0, row1->height() / 2 - 2);
    // Sent by hand so that the move reports the left button as held, which makes it a drag. The
    // position is converted by way of the screen into the handle's own coordinates, since the
    // handle receives the event.
    QMouseEvent move(QEvent::MouseMove, handle->mapFromGlobal(list->mapToGlobal(below)),
                     list->mapToGlobal(below), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    // Gap 2 lies below the second row. Dropping there takes the first row out and puts it at
    // position 1, so rows 0, 1, 2 become 1, 0, 2.
    QCOMPARE(static_cast<vt::ReorderList*>(list)->dropIndicator(), 2);
    QTest::mouseRelease(handle, Qt::LeftButton, {},
                        handle->mapFromGlobal(list->mapToGlobal(below)));
    QTRY_COMPARE(f.habitWrites().size(), std::size_t(3));
    const Json moved = f.habitWrites()[2].value;
    QVERIFY(moved[0]["id"] == rows[1]["id"]);
    QVERIFY(moved[1]["id"] == rows[0]["id"]);
    QVERIFY(moved[2]["id"] == rows[2]["id"]);
  }

  void anEditThenAnAddKeepsBoth() {
    PageFixture f;
    f.data.repo->calls.clear();
    QLineEdit* field = f.habitField(1);
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, "journal");
    // Return finishes the edit as leaving the field does, so a delayed write is waiting when the
    // add is clicked. The add must carry the text along in its own write, and the wait shows that
    // no second one follows.
    QTest::keyClick(field, Qt::Key_Return);
    QTest::mouseClick(f.find<QPushButton>("cycle.habits.add"), Qt::LeftButton);
    spin(500);
    QCOMPARE(f.habitWrites().size(), std::size_t(1));
    QCOMPARE(textOf(f.habitWrites()[0].value[1]), QString("journal"));
    QCOMPARE(f.habitWrites()[0].value.size(), std::size_t(6));
  }

  void settingsLoadAndSave() {
    PageFixture f;
    auto* start = f.find<QComboBox>("cycle.range.start");
    auto* end = f.find<QComboBox>("cycle.range.end");
    QCOMPARE(start->currentText(), QString("5:00"));
    QCOMPARE(end->currentText(), QString("23:00"));
    QCOMPARE(start->count(), 24);
    QCOMPARE(end->itemText(end->count() - 1), QString("24:00"));
    // A start at the end hour is refused and the shown value goes back.
    start->setCurrentIndex(start->findData(23));
    emit start->activated(start->findData(23));
    QCOMPARE(start->currentText(), QString("5:00"));
    end->setCurrentIndex(end->findData(24));
    emit end->activated(end->findData(24));
    auto* label = f.find<QLineEdit>("cycle.label.growth");
    label->setFocus();
    QTest::keyClicks(label, " Books ");
    QTest::mouseClick(f.find<QPushButton>("cycle.labels.save"), Qt::LeftButton);
    // The save runs asynchronously. The message marks its end, so the store is read only after it
    // appears.
    QTRY_VERIFY(vt::MessageBar::current(f.page) != nullptr);
    QCOMPARE(vt::MessageBar::current(f.page)->text(), QString("Settings saved."));
    const Json stored = wait(f.data.local->getUserSettings());
    // The typed " Books " is stored trimmed, and labels that were not edited are left out of the
    // record.
    QVERIFY2(stored == (Json{{"visibleStartHour", 5},
                             {"visibleEndHour", 24},
                             {"categoryLabel_growth", "Books"}}),
             stored.dump().c_str());
    QCOMPARE(f.data.prefs->getString(vt::CategoryNamesService::preferenceKey("growth")),
             std::optional<QString>("Books"));
  }

  void leavingThePageWritesTheWaitingEdit() {
    PageFixture f;
    f.data.repo->calls.clear();
    QLineEdit* field = f.habitField(2);
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, "walk");
    f.clickOutside();
    // The delay is still running when the page goes. The write is checked without waiting, so
    // deleting the page has to issue it. The record belongs to the fixture and outlives the page.
    delete f.page;
    QCOMPARE(f.habitWrites().size(), std::size_t(1));
    QCOMPARE(textOf(f.habitWrites()[0].value[2]), QString("walk"));
  }
};

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(CyclePageTest)
#include "cycle_page_test.moc"
