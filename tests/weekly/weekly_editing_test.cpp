// The weekly page as a user edits it, over a local database file in a temporary folder, with real
// mouse, wheel and key events: short tiles, drops outside the cells, dialogs across a rebuild,
// long stored titles, resizes of managed sleep, the sleep and settings dialogs and failed writes.
// Blocks are read back from the store.
#include "features/weekly/application/grid_edit_controller.h"
#include "features/weekly/presentation/weekly_grid_editing.h"
#include "features/weekly/presentation/weekly_grid_widget.h"
#include "features/weekly/presentation/weekly_page.h"

#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/message_bar.h"
#include "core/widgets/section_text_item.h"
#include "features/common/domain/write_failure.h"
#include "platform/async/task.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/sql/sql_error.h"
#include "platform/state/provider_container.h"
#include "tests/daily/daily_fixture.h"
#include "tests/support/manual_scheduler.h"
#include "tests/support/wait.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

using vt::DateTime;
using vt::DialogFrame;
using vt::PlannerTimeBlock;
using vt::WeeklyGridWidget;
using vt::WeeklyPage;
using vt::test::wait;

namespace {

// Drives a weekly page and its database together: most tests build a Rig, which seeds the store,
// shows the page at a fixed time and aims events at points worked out from the grid's own layout.
// An edit then runs from the grid or a dialog through the page to the repository, and the test
// reads the store directly, so a page that only looks right does not pass. Seeding comes before
// the page is made, and a tile or dialog has to be waited for before it is used. Tests of failed
// writes set the fault after the dialog is open and lift it before saving again. The last test
// needs no page and checks the wording of failures alone.
const DateTime kWednesday = DateTime::local(2025, 1, 8);
const DateTime kThursday = DateTime::local(2025, 1, 9);

// The weekly page of Wednesday 8 January 2025 in a themed root, over a local database, in English
// or Korean.
struct Rig {
  // Declared first because the scheduler below takes its address and has to find it alive. Members
  // are destroyed in reverse order, so the clock goes last.
  vt::Clock::Override clock{DateTime::local(2025, 1, 8, 10, 30)};
  // Time passes here only when a test calls advance, so a delayed save runs at a chosen moment and
  // the test need not sleep through the delay.
  std::shared_ptr<vt::test::ManualScheduler> scheduler =
      std::make_shared<vt::test::ManualScheduler>(&clock);
  // Stands before the container and the widgets so that the database outlives all that may still
  // read it while the Rig is torn down.
  vt::test::DailyFixture store;
  std::shared_ptr<vt::SharedPreferences> prefs;
  std::unique_ptr<vt::ProviderContainer> container;
  std::unique_ptr<QWidget> root;
  // Owned by the root widget through its layout, though the destructor deletes it by hand, ahead
  // of the root.
  WeeklyPage* page = nullptr;
  // Turns null by itself when the dialog is destroyed, which is how the tests tell that a dialog
  // has closed. The observer fills it for dialogs of the grid editing; tests of the sleep and
  // settings dialogs assign it themselves.
  QPointer<DialogFrame> dialog;

  // The seed runs before the page exists, so the page's first load already has the seeded blocks
  // and hours. The language goes in twice, as the stored preference and as the page's own option,
  // and both have to agree.
  explicit Rig(const std::function<void(vt::test::DailyFixture&)>& seed = {}, bool korean = false) {
    if (seed) seed(store);
    prefs = wait(vt::SharedPreferences::open(store.dir.filePath("prefs.json")));
    wait(prefs->setString("app_locale", korean ? "ko" : "en"));
    container = std::make_unique<vt::ProviderContainer>(
        std::vector<vt::Override>{vt::sharedPrefsProvider.overrideWithValue(prefs)});
    root = std::make_unique<QWidget>();
    new vt::ThemeScope(root.get(), vt::AppTheme::darkTheme());
    vt::MessageBar::markHost(root.get());
    auto* layout = new QVBoxLayout(root.get());
    layout->setContentsMargins(0, 0, 0, 0);
    WeeklyPage::Options options;
    auto repo = store.repo;
    // The page writes through the same repository object whose updates counter the tests read, so
    // a count of 0 or 1 is the page's own doing.
    options.deps.repository = [repo] { return repo; };
    options.deps.readOnlyGuard = []() -> QCoro::Task<bool> { co_return false; };
    options.deps.currentUserId = [] { return std::optional<QString>(QStringLiteral("u1")); };
    options.deps.backendReady = [] { return true; };
    options.deps.korean = [korean] { return korean; };
    options.deps.scheduler = scheduler;
    page = new WeeklyPage(*container, std::move(options));
    layout->addWidget(page);
    // Wide enough for the wide layout, which one test leaves by shrinking to 620, and low enough
    // that the page still has something to scroll.
    root->resize(1280, 900);
    root->show();
    // Stops the whole program, because a QVERIFY here would only return from the constructor and
    // the test would go on with a half-built Rig.
    if (!QTest::qWaitForWindowExposed(root.get())) qFatal("no window");
    // Key events and focus checks depend on the active window, and a section row would otherwise
    // never report that it has the focus.
    QApplication::setActiveWindow(root.get());
    // Captures this, so a Rig must stay where it was built. The page is deleted before the dialog
    // pointer goes, which keeps the observer from writing into a dead member.
    page->gridEditing()->setDialogObserver([this](DialogFrame* d) { dialog = d; });
    vt::test::spin(50);
  }
  // The page goes first, while the root, the container it was given by reference and the store are
  // still there. Deleting it also takes it out of the root's children, so resetting the root does
  // not delete it again.
  ~Rig() {
    delete page;
    root.reset();
  }

  // Asked anew at each use, since a rebuild of the page can replace the grid; a pointer kept
  // across a resize could dangle. It may be null, which tile() checks.
  WeeklyGridWidget* grid() const { return page->grid(); }
  // The tile of the block titled `title` on `day` (waits for it).
  const vt::weekly::GridTile* tile(const QString& title, const DateTime& day) {
    // Points into the grid's current layout, so it is good only until the next layout: callers
    // copy the rectangle before they send events. Null after 3 seconds without a match.
    const vt::weekly::GridTile* found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
          // Cleared on each poll, because the tile found a moment ago may belong to a layout that
          // has since been replaced.
          found = nullptr;
          if (!grid()) return false;
          for (const auto& t : grid()->layout().tiles) {
            if (t.block.title == title && t.day.day() == day.day()) found = &t;
          }
          return found != nullptr;
        },
        3000);
    return found;
  }
  // The only block on `day` titled `title`, read back from the store.
  std::optional<PlannerTimeBlock> stored(const QString& title, const DateTime& day) {
    // Gives the first match, or nothing. Callers that dereference the result at once must already
    // know the block is there, from the seed or from a wait.
    for (const PlannerTimeBlock& b : store.blocksOn(day))
      if (b.title == title) return b;
    return std::nullopt;
  }
  // Matches by day of the month, which is enough as no week holds the same number twice. Gives -1
  // for a day not shown, and cellPoint would then aim left of the grid.
  int dayIndex(const DateTime& day) const {
    const auto& days = grid()->data().days;
    for (std::size_t i = 0; i < days.size(); ++i)
      if (days[i].day() == day.day()) return static_cast<int>(i);
    return -1;
  }
  // Slots are quarter hours from midnight, so 11:00 is slot 44. In a grid that starts at slot 24,
  // slot 44 is 20 rows down; the point is the middle of the day's column, 5 pixels below the top
  // of that row.
  QPoint cellPoint(const DateTime& day, int slot) const {
    const auto& l = grid()->layout();
    return QPointF(l.dayWidth * dayIndex(day) + l.dayWidth / 2,
                   (slot - l.visibleStartSlot) * vt::weekly::kRowHeight + 5)
        .toPoint();
  }
  // Positions are in the grid's own coordinates and rounded to whole pixels, as are those of
  // moveTo and release.
  void press(const QPointF& at) { QTest::mousePress(grid(), Qt::LeftButton, {}, at.toPoint()); }
  void moveTo(const QPointF& at) { QTest::mouseMove(grid(), at.toPoint()); }
  void release(const QPointF& at) { QTest::mouseRelease(grid(), Qt::LeftButton, {}, at.toPoint()); }
  // Goes 6 pixels towards the target before the long move, so the grid sees the pointer leave the
  // pressed spot gradually, as with a real mouse. A level drag, such as one to another day at the
  // same height, takes the downward step.
  void drag(const QPointF& from, const QPointF& to) {
    press(from);
    moveTo(from + QPointF(0, 6) * (to.y() >= from.y() ? 1 : -1));
    moveTo(to);
    release(to);
  }
  // Being set is not enough: the observer may report a dialog before it is on screen, so
  // visibility is waited for too. Gives false after 3 seconds.
  bool waitDialog() {
    return QTest::qWaitFor([this] { return !dialog.isNull() && dialog->isVisible(); }, 3000);
  }
  // Null both without a dialog and for an unknown name. Tests that look a widget up before it is
  // sure to exist check the result first.
  template <typename T>
  T* field(const char* name) const {
    return dialog ? dialog->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }
  // Found by its visible text, so the caller has to use the language the Rig was built with:
  // "Delete" in English, "삭제" in Korean.
  QPushButton* button(const QString& text) const {
    if (!dialog) return nullptr;
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
  // The text of the message bar shown now, if any.
  QString message() const {
    vt::MessageBar* bar = vt::MessageBar::current(page);
    return bar ? bar->text() : QString();
  }
  // Makes the store's writes fail: "readonly" or "locked" (by another program, while the result
  // lives).
  std::unique_ptr<vt::test::DailyFixture::AnotherProgram> fail(const QString& fault) {
    // A lock is held only as long as the returned object lives, so the caller must keep it until
    // mend. The read-only fault returns null: it is a switch on the store's own connection that
    // refuses writes and still lets reads through, so the tests can look at the store while it is
    // on.
    if (fault == "locked") return store.lockedByAnotherProgram();
    wait(store.db->execute(QStringLiteral("PRAGMA query_only = 1")));
    return nullptr;
  }
  // Takes the same fault name as fail() and, for a lock, the object it returned. Dropping that
  // object releases the lock; the read-only switch has to be turned back explicitly.
  void mend(const QString& fault, std::unique_ptr<vt::test::DailyFixture::AnotherProgram> other) {
    if (fault == "locked") {
      other.reset();
    } else {
      wait(store.db->execute(QStringLiteral("PRAGMA query_only = 0")));
    }
  }
  QScrollBar* scrollBar() const { return page->findChild<QScrollArea*>()->verticalScrollBar(); }
  // Opens the create dialog on the cell of `day` and `slot` and types `title`.
  bool openCreate(const DateTime& day, int slot, const QString& title) {
    // The cell has to be empty, since a click on a tile opens that block for editing. False means
    // the dialog did not show, and nothing was typed then.
    QTest::mouseClick(grid(), Qt::LeftButton, {}, cellPoint(day, slot));
    if (!waitDialog()) return false;
    QTest::keyClicks(field<QLineEdit>("weekly.blockDialog.title"), title);
    return true;
  }
};

}  // namespace

// A slot named with _data lists rows, and Qt Test runs its partner once per row. A fresh Rig, with
// its own store, is built in the runs that use the page, so no row sees what another one wrote.
class WeeklyEditingTest : public QObject {
  Q_OBJECT

 private slots:
  // A tile 1 to 4 slots high: a tap anywhere opens the block; a drag from its middle moves it to
  // another day; a drag from either end resizes it.
  void shortTiles_data() {
    // Six rows for each length, three taps, one move and two resizes, make 24 in all. The short
    // lengths matter most: in a tile one row high the two ends and the middle lie close together,
    // and the gesture has to be told apart by more than position.
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("gesture");
    for (int n = 1; n <= 4; ++n) {
      for (const char* where : {"top", "middle", "bottom"}) {
        QTest::addRow("%d slots, tap at the %s", n, where) << n << where << "tap";
      }
      QTest::addRow("%d slots, drag from the middle", n) << n << "middle"
                                                         << "move";
      QTest::addRow("%d slots, drag the top end up", n) << n << "top"
                                                        << "resize";
      QTest::addRow("%d slots, drag the bottom end down", n) << n << "bottom"
                                                             << "resize";
    }
  }
  void shortTiles() {
    QFETCH(int, length);
    QFETCH(QString, where);
    QFETCH(QString, gesture);
    // 10:00 is slot 40, and a slot is 15 minutes, so a length of 3 gives a block of 45 minutes
    // that ends at 10:45.
    Rig rig([&](vt::test::DailyFixture& s) {
      s.addBlock("Call", "growth", kWednesday, 10, 0, length * 15);
    });
    const vt::weekly::GridTile* t = rig.tile("Call", kWednesday);
    QVERIFY(t);
    const QRectF r = t->rect;
    // One row per slot, with no minimum height. Were short tiles drawn taller, the points below
    // would miss the ends they aim at.
    QCOMPARE(r.height(), length * vt::weekly::kRowHeight);
    // One pixel inside either edge, so the press is still on the tile and as close to its end as
    // it can be.
    const qreal y = where == "top"      ? r.top() + 1
                    : where == "bottom" ? r.bottom() - 1
                                        : r.center().y();
    const QPointF at(r.center().x(), y);
    // Copied now because the resize changes the stored block, and the last check needs the old
    // start.
    const PlannerTimeBlock before = *rig.stored("Call", kWednesday);
    if (gesture == "tap") {
      QTest::mouseClick(rig.grid(), Qt::LeftButton, {}, at.toPoint());
      QVERIFY(rig.waitDialog());
      QCOMPARE(rig.field<QLineEdit>("weekly.blockDialog.title")->text(), QString("Call"));
      rig.button("Cancel")->click();
      vt::test::spin(20);
      // Opening a block and cancelling must leave the store alone, even when the tap fell where a
      // resize could begin.
      QCOMPARE(rig.store.repo->updates, 0);
      return;
    }
    if (gesture == "move") {
      // The slot given to cellPoint is of no account, as only the column's x is taken; the height
      // stays that of the press.
      const QPointF to(rig.cellPoint(kThursday, 0).x(), at.y());
      // The block is expected to start at the slot under the pointer, not to keep the distance
      // from where it was grabbed. A tile of 3 slots from 10:00 is held by its middle, in its
      // second row, so it lands at slot 41, 10:15. The grid is asked before the drag, while
      // nothing is moving.
      const int landing = rig.grid()->hitTest(to).slot;
      rig.drag(at, to);
      QVERIFY(QTest::qWaitFor([&] { return rig.stored("Call", kThursday).has_value(); }, 3000));
      const PlannerTimeBlock moved = *rig.stored("Call", kThursday);
      QCOMPARE(vt::weekly::slotOf(moved.startAt), landing);
      QCOMPARE(moved.durationSlots(), length);
      // Tells a move from a copy: the block must be gone from its old day.
      QVERIFY(!rig.stored("Call", kWednesday));
      return;
    }
    const bool top = where == "top";
    // One full row outwards at either end adds one slot. The top end pulls the start back to slot
    // 39, 09:45; the bottom end leaves it at 40 and makes the block end later.
    rig.drag(at, at + QPointF(0, top ? -vt::weekly::kRowHeight : vt::weekly::kRowHeight));
    // Exactly one write for the whole gesture. A grid that wrote at each mouse move would pass 1
    // before the wait ends or fail the wait.
    QVERIFY(QTest::qWaitFor([&] { return rig.store.repo->updates == 1; }, 3000));
    const PlannerTimeBlock resized = *rig.stored("Call", kWednesday);
    QCOMPARE(resized.durationSlots(), length + 1);
    QCOMPARE(vt::weekly::slotOf(resized.startAt), top ? 39 : 40);
    // A slot number says only where in the day the block starts, so the moment itself is compared
    // too, whatever time zone either value is kept in.
    QVERIFY(
        resized.startAt.isAtSameMomentAs(top ? before.startAt.addMinutes(-15) : before.startAt));
  }

  // A drop on the sleep row above the grid or below its last row writes nothing; over a cell the
  // landing cell is highlighted.
  void aDropOutsideTheCellsWritesNothing_data() {
    QTest::addColumn<qreal>("dy");
    QTest::newRow("above the grid (the sleep row)") << qreal(-14);
    QTest::newRow("below the grid") << qreal(30);
  }
  // The block starts out on Thursday and is carried over a Wednesday cell first, so the drop that
  // follows ends a drag which could have written.
  void aDropOutsideTheCellsWritesNothing() {
    QFETCH(qreal, dy);
    Rig rig([](vt::test::DailyFixture& s) { s.addBlock("Run", "life", kThursday, 10, 0, 60); });
    const vt::weekly::GridTile* t = rig.tile("Run", kThursday);
    QVERIFY(t);
    const QPointF from = t->rect.center();
    rig.press(from);
    rig.moveTo(from + QPointF(0, 8));
    const QPoint cell = rig.cellPoint(kWednesday, 50);
    rig.moveTo(cell);
    // Shows that the drag is live and that slot 50, 12:30, would take the block. Without this, the
    // empty highlight further down would prove nothing.
    QCOMPARE(rig.grid()->dropHover(),
             std::make_optional(std::make_pair(rig.dayIndex(kWednesday), 50)));
    // A negative dy is used as the height itself, so -14 is above the grid's top edge; a positive
    // one is counted from the bottom edge.
    const QPointF outside(cell.x(), dy < 0 ? dy : rig.grid()->height() + dy);
    rig.moveTo(outside);
    // The drop layer stays while the pointer is outside and only the highlighted cell goes, so
    // leaving the cells does not end the drag.
    QVERIFY(rig.grid()->dropLayerShown());
    QVERIFY(!rig.grid()->dropHover());
    rig.release(outside);
    // A write that should not happen cannot be waited for, so the event loop gets 100 milliseconds
    // in which a wrong one would show up.
    vt::test::spin(100);
    QCOMPARE(rig.store.repo->updates, 0);
    const auto run = rig.stored("Run", kThursday);
    QVERIFY(run);
    QCOMPARE(vt::weekly::slotOf(run->startAt), 40);
    QVERIFY(!rig.grid()->dropLayerShown());
  }

  // The create dialog stays open with its text while the page rebuilds (narrow and wide again),
  // and Save writes the block.
  void aDialogSurvivesARebuild() {
    Rig rig;
    QVERIFY(rig.openCreate(kWednesday, 44, "Deep work"));
    // A guarded pointer to the content as it is now. It turns null once the narrow layout has
    // replaced that content, which proves a rebuild took place; otherwise the test could pass with
    // the page untouched.
    QPointer<QWidget> content = rig.page->findChild<QWidget*>("weeklyContent");
    rig.root->resize(620, 900);
    QTRY_VERIFY(content.isNull());
    rig.root->resize(1280, 900);
    vt::test::spin(50);
    QVERIFY(rig.dialog && rig.dialog->isVisible());
    QCOMPARE(rig.field<QLineEdit>("weekly.blockDialog.title")->text(), QString("Deep work"));
    rig.button("Save")->click();
    QVERIFY(QTest::qWaitFor([&] { return rig.stored("Deep work", kWednesday).has_value(); }, 3000));
    QCOMPARE(vt::weekly::slotOf(rig.stored("Deep work", kWednesday)->startAt), 44);
    // The dialog is gone, not just hidden, as the pointer clears only when the object is
    // destroyed.
    QTRY_VERIFY(!rig.dialog);
  }

  // The edit dialog's write goes to the block as it is when Save is pressed: a priority changed
  // by another device meanwhile is kept.
  void anEditWritesToTheBlockAsItIsThen() {
    Rig rig([](vt::test::DailyFixture& s) { s.addBlock("Run", "life", kWednesday, 9, 0, 60); });
    const vt::weekly::GridTile* t = rig.tile("Run", kWednesday);
    QVERIFY(t);
    QTest::mouseClick(rig.grid(), Qt::LeftButton, {}, t->rect.center().toPoint());
    QVERIFY(rig.waitDialog());
    const PlannerTimeBlock b = *rig.stored("Run", kWednesday);
    // Written to the local store straight away, past the page, the way a change from elsewhere
    // arrives. All fields are passed as they were except the priority, now 3.
    wait(rig.store.local->updateTimeBlock(
        b.blockId, vt::TimeBlockFields{b.title, b.category, 3, b.startAt, b.endAt}));
    // The open dialog still has the old block, so the page must be seen to have the new priority
    // before Save is pressed. The tile is looked up again for the second part, as the layout may
    // have changed in between.
    QTRY_VERIFY(rig.tile("Run", kWednesday) && rig.tile("Run", kWednesday)->block.priority == 3);
    auto* title = rig.field<QLineEdit>("weekly.blockDialog.title");
    // Selected first so that typing replaces the old title; otherwise the new text would be added
    // to it.
    title->selectAll();
    QTest::keyClicks(title, "Long run");
    rig.button("Save")->click();
    QVERIFY(QTest::qWaitFor([&] { return rig.stored("Long run", kWednesday).has_value(); }, 3000));
    QCOMPARE(rig.stored("Long run", kWednesday)->priority, 3);
  }

  // A stored title of 1,000 characters survives an Update that did not touch it; typing stops at
  // 200 characters.
  void anUntouchedLongTitleIsKept() {
    // The last character differs from the rest, so a title that lost its end cannot be mistaken
    // for the stored one.
    const QString longTitle = QString(999, QLatin1Char('a')) + QLatin1Char('z');
    Rig rig(
        [&](vt::test::DailyFixture& s) { s.addBlock(longTitle, "life", kWednesday, 9, 0, 60); });
    const vt::weekly::GridTile* t = rig.tile(longTitle, kWednesday);
    QVERIFY(t);
    QTest::mouseClick(rig.grid(), Qt::LeftButton, {}, t->rect.center().toPoint());
    QVERIFY(rig.waitDialog());
    // The limit of 200 holds for typing only. A field that cut the text when it was filled would
    // lose 800 characters at the next save.
    QCOMPARE(rig.field<QLineEdit>("weekly.blockDialog.title")->text().size(), 1000);
    // Moved an hour later, title untouched.
    auto* start = rig.field<QComboBox>("weekly.blockDialog.start");
    // The entries carry slot numbers as data: 9:00 is slot 36 and 10:00 is 40. Changing the start
    // gives Save something to write, and the title travels along in that write.
    start->setCurrentIndex(start->findData(40));
    rig.button("Save")->click();
    QVERIFY(QTest::qWaitFor([&] { return rig.store.repo->updates == 1; }, 3000));
    const auto kept = rig.stored(longTitle, kWednesday);
    QVERIFY(kept);
    QCOMPARE(kept->title, longTitle);
    QCOMPARE(vt::weekly::slotOf(kept->startAt), 40);

    // 205 characters typed into an empty cell at slot 60, 15:00; the last five are refused.
    QVERIFY(rig.openCreate(kWednesday, 60, QString(205, QLatin1Char('b'))));
    QCOMPARE(rig.field<QLineEdit>("weekly.blockDialog.title")->text().size(), 200);
  }

  // The wheel does not scroll the page while a handle is dragged, and does otherwise.
  void theWheelDoesNotScrollDuringAResize() {
    Rig rig([](vt::test::DailyFixture& s) { s.addBlock("Plan", "growth", kWednesday, 12, 0, 60); });
    const vt::weekly::GridTile* t = rig.tile("Plan", kWednesday);
    QVERIFY(t);
    QScrollBar* bar = rig.scrollBar();
    // With nothing to scroll the bar would stand still in any case, and the first half of the test
    // would be empty.
    QVERIFY(bar->maximum() > 0);
    // The middle leaves room below, so the last turn of the wheel has somewhere to go.
    bar->setValue(bar->maximum() / 2);
    const int before = bar->value();
    // A wheel over the grid that the grid leaves reaches the page's scroll viewport (a sent event
    // is not passed up, so it is sent where it arrives).
    QWidget* viewport = rig.page->findChild<QScrollArea*>()->viewport();
    // Sends one notch downwards (-120, in eighths of a degree). The point is given in the grid's
    // coordinates and mapped, first to the viewport and then to the screen, as the event needs
    // both.
    auto wheel = [&](const QPointF& at) {
      const QPointF there = rig.grid()->mapTo(viewport, at);
      QWheelEvent event(there, viewport->mapToGlobal(there), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &event);
    };
    const QPointF handle(t->rect.center().x(), t->rect.bottom() - 2);
    rig.press(handle);
    rig.moveTo(handle + QPointF(0, 11));
    // Confirms that the press took hold of the handle; an ordinary drag of the block would not
    // test the resize.
    QVERIFY(rig.page->gridEditing()->controller().resizing());
    wheel(handle + QPointF(0, 11));
    QCOMPARE(bar->value(), before);
    rig.release(handle + QPointF(0, 11));
    QVERIFY(QTest::qWaitFor([&] { return rig.store.repo->updates == 1; }, 3000));
    // Read again after the release, because the write redraws the grid and the comparison should
    // rest on the position just before the second turn.
    const int after = bar->value();
    wheel(handle);
    QVERIFY(bar->value() > after);
  }

  // A managed sleep tile's bottom handle moves the wake time: 07:00 becomes 07:30.
  void aManagedSleepTileResizesTo0730() {
    // The category makes this block managed sleep, not its title. It runs from midnight for 420
    // minutes, to 07:00.
    Rig rig([](vt::test::DailyFixture& s) {
      s.addBlock("Sleep", "_managed_sleep_", kWednesday, 0, 0, 7 * 60);
    });
    const vt::weekly::GridTile* t = nullptr;
    // Looked up again on each try, because the tile may be drawn before it is marked as managed
    // sleep, and an earlier pointer may be stale by then.
    QTRY_VERIFY((t = rig.tile("Sleep", kWednesday)) && t->managedSleep);
    QVERIFY(t->hasBottomHandle);
    const QPointF handle(t->rect.center().x(), t->rect.bottom() - 2);
    // Two rows are two slots, 30 minutes, which takes the end from 07:00 to 07:30 while midnight
    // stays the start.
    rig.drag(handle, handle + QPointF(0, 2 * vt::weekly::kRowHeight));
    QVERIFY(QTest::qWaitFor([&] { return rig.store.repo->updates == 1; }, 3000));
    const PlannerTimeBlock night = rig.store.blocksOn(kWednesday).front();
    QCOMPARE(night.category, QString("_managed_sleep_"));
    QVERIFY(night.startAt.isAtSameMomentAs(kWednesday));
    QVERIFY(night.endAt.isAtSameMomentAs(DateTime::local(2025, 1, 8, 7, 30)));
  }

  // The sleep dialog over stored hours above its 14 h end saves the slider's value; Return saves.
  void theSleepDialogSavesTheSlidersValue_data() {
    // The slider moves in quarter hours: one Left from 56 gives 55, and 55 / 4 is 13.75.
    QTest::addColumn<int>("leftKeys");
    QTest::addColumn<double>("saved");
    QTest::newRow("untouched") << 0 << 14.0;
    QTest::newRow("one step down") << 1 << 13.75;
  }
  void theSleepDialogSavesTheSlidersValue() {
    QFETCH(int, leftKeys);
    QFETCH(double, saved);
    Rig rig([](vt::test::DailyFixture& s) { wait(s.local->setSleepHoursForDay(kWednesday, 16)); });
    spawnSleepDialog(rig);
    auto* dialog = rig.page->findChild<DialogFrame*>("weekly.sleepDialog");
    QVERIFY(dialog);
    auto* slider = dialog->findChild<QSlider*>("weekly.sleepDialog.slider");
    // 16 stored hours would be 64 quarter hours, past the slider's end, so it stands at 56, which
    // is 14 hours. Saving without touching it therefore writes 14 over the 16.
    QCOMPARE(slider->value(), 56);
    QCOMPARE(dialog->findChild<QLabel*>("weekly.sleepDialog.hours")->text(), QString("14h"));
    for (int i = 0; i < leftKeys; ++i) QTest::keyClick(slider, Qt::Key_Left);
    QTest::keyClick(slider, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor(
        [&] {
          const vt::SleepHours hours =
              wait(rig.store.local->getSleepHoursForRange(kWednesday, kThursday));
          const auto it = hours.find(QStringLiteral("2025-01-08"));
          // Comparing the doubles exactly is sound here, since quarters have an exact binary form.
          return it != hours.end() && it->second == saved;
        },
        3000));
  }

  // The settings fields keep their category names as labels once they hold a label.
  void settingsFieldsKeepTheirCategoryNames() {
    Rig rig;
    // Started without waiting for its result, because the dialog has to stay open while the test
    // goes on to use it.
    vt::spawn(rig.page->openWeeklySettingsDialog());
    DialogFrame* dialog = nullptr;
    QTRY_VERIFY((dialog = rig.page->findChild<DialogFrame*>("weekly.settingsDialog")));
    auto* field = dialog->findChild<QLineEdit*>("weekly.settings.label.impact_direct");
    QTest::keyClicks(field, "Client work");
    auto* name = dialog->findChild<QLabel*>("weekly.settings.labelName.impact_direct");
    QVERIFY(name && name->isVisible());
    QCOMPARE(name->text(), QString("Neon Amber"));
    // The buddy ties the name to its field, which is what a screen reader announces for it. The
    // cast is there because QCOMPARE wants the same type on both sides.
    QCOMPARE(name->buddy(), static_cast<QWidget*>(field));
    QCOMPARE(dialog->findChild<QLabel*>("weekly.settings.labelName.sleep")->text(),
             QString("Sleep"));
  }

  // A write that fails keeps the dialog open with what was typed and the cause; Save then writes.
  void aFailedWriteKeepsTheDialogWithItsCause_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("cause");
    QTest::newRow("disk full") << "full"
                               << "disk full";
    QTest::newRow("read-only") << "readonly"
                               << "the database is read-only";
  }
  void aFailedWriteKeepsTheDialogWithItsCause() {
    QFETCH(QString, fault);
    QFETCH(QString, cause);
    // Below the typing limit of 200, so the text typed is the whole title, and long enough to show
    // that nothing of it is lost across two saves.
    const QString title = QString(150, QLatin1Char('t'));
    Rig rig;
    QVERIFY(rig.openCreate(kWednesday, 48, title));
    if (fault == "full") {
      rig.store.fillTheDisk(title.size());
    } else {
      // Set only now that the dialog is open, so the fault meets the save and nothing before it.
      wait(rig.store.db->execute(QStringLiteral("PRAGMA query_only = 1")));
    }
    rig.button("Save")->click();
    auto* error = rig.field<QLabel>("weekly.blockDialog.error");
    // A missing label fails the check instead of crashing it. The write runs asynchronously, so
    // the line appears some time after the click.
    QTRY_VERIFY(error && error->isVisible());
    QCOMPARE(error->text(), "Save failed. Please try again. (" + cause + ")");
    QVERIFY(rig.dialog && rig.dialog->isVisible());
    QCOMPARE(rig.field<QLineEdit>("weekly.blockDialog.title")->text(), title);
    // The dialog has grown to hold the line: no field is squeezed.
    auto* titleField = rig.field<QLineEdit>("weekly.blockDialog.title");
    // Retried because the layout settles only after the error line has been shown.
    QTRY_VERIFY(titleField->height() >= titleField->minimumSizeHint().height());
    QVERIFY(rig.button("Save")->isEnabled());
    QVERIFY(!rig.stored(title, kWednesday));

    // Each fault has its own cure: SQLite reports a full disk when the file reaches its page
    // limit, so that limit is raised, while the read-only switch is turned off.
    wait(rig.store.db->execute(fault == "full" ? QStringLiteral("PRAGMA max_page_count = 1000000")
                                               : QStringLiteral("PRAGMA query_only = 0")));
    // Nothing is typed again, so what is stored now is what the dialog kept through the failure.
    rig.button("Save")->click();
    QVERIFY(QTest::qWaitFor([&] { return rig.stored(title, kWednesday).has_value(); }, 3000));
    QTRY_VERIFY(!rig.dialog);
  }

  // A sleep write that fails keeps the sleep dialog open with the chosen value, the failure and
  // its cause under the slider and in the message bar; once the fault is gone the same button
  // writes.
  void aFailedSleepWriteKeepsTheDialogWithItsCause_data() {
    // Four rows take in both buttons, both faults and both languages without going through all
    // eight combinations.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QString>("message");
    const QString en = "Save failed. Please try again. (%1)";
    const QString ko = "저장에 실패했습니다. 다시 시도해주세요. (%1)";
    QTest::newRow("save, read-only") << "Save"
                                     << "readonly" << false << en.arg("the database is read-only");
    QTest::newRow("save, in use by another program, Korean")
        << "Save"
        << "locked" << true << ko.arg("다른 프로그램이 데이터베이스를 사용 중입니다");
    QTest::newRow("delete, read-only, Korean")
        << "삭제"
        << "readonly" << true << ko.arg("데이터베이스가 읽기 전용입니다");
    QTest::newRow("delete, in use by another program")
        << "Delete"
        << "locked" << false << en.arg("the database is in use by another program");
  }
  void aFailedSleepWriteKeepsTheDialogWithItsCause() {
    QFETCH(QString, button);
    QFETCH(QString, fault);
    QFETCH(bool, korean);
    QFETCH(QString, message);
    Rig rig([](vt::test::DailyFixture& s) { wait(s.local->setSleepHoursForDay(kWednesday, 7)); },
            korean);
    auto* row = rig.page->findChild<QWidget*>("weekly.sleepRow");
    QVERIFY(row && rig.grid());
    const int days = static_cast<int>(rig.grid()->data().days.size());
    const int index = rig.dayIndex(kWednesday);
    QVERIFY(index >= 0);
    // The middle of the day's column, multiplied before it is divided so that whole numbers lose
    // little. In a row 700 pixels wide with 7 days, index 2 gives 700 * 5 / 14 = 250, halfway
    // between 200 and 300.
    QTest::mouseClick(row, Qt::LeftButton, {},
                      QPoint(row->width() * (2 * index + 1) / (2 * days), row->height() / 2));
    // Assigned by hand so that field() and button() look inside this dialog.
    QTRY_VERIFY((rig.dialog = rig.page->findChild<DialogFrame*>("weekly.sleepDialog")) &&
                rig.dialog->isVisible());
    auto* slider = rig.field<QSlider>("weekly.sleepDialog.slider");
    auto* hours = rig.field<QLabel>("weekly.sleepDialog.hours");
    QVERIFY(slider && hours);
    QCOMPARE(slider->value(), 28);
    // From 28 quarter hours, or 7 hours, two steps down to 26, or 6.5 hours: a value that differs
    // from the stored one, so it is clear later which of the two was kept.
    QTest::keyClick(slider, Qt::Key_Left);
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(hours->text(), QString("6.5h"));
    // Kept in a variable for the whole of the failed attempt; were the result dropped, the lock
    // would end before the click.
    auto other = rig.fail(fault);
    QTest::mouseClick(rig.button(button), Qt::LeftButton);
    auto* error = rig.field<QLabel>("weekly.sleepDialog.error");
    QVERIFY(error);
    // Longer than the other waits because SQLite can wait on a busy database before it gives up.
    QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), 10000);
    QCOMPARE(error->text(), message);
    QCOMPARE(rig.message(), message);
    QVERIFY(rig.dialog && rig.dialog->isVisible());
    QCOMPARE(slider->value(), 26);
    QCOMPARE(hours->text(), QString("6.5h"));
    QVERIFY(rig.button(button)->isEnabled());
    // The page's own state still says 7. Had it taken over 6.5 before the write was done, the page
    // would show hours the store does not hold.
    QCOMPARE(rig.page->controller().sleepHoursFor(kWednesday), std::optional<double>(7));
    // Gives -1 when the day has no entry, so that a missing entry is not taken for 0 hours.
    auto stored = [&] {
      const vt::SleepHours all =
          wait(rig.store.local->getSleepHoursForRange(kWednesday, kThursday));
      const auto it = all.find(QStringLiteral("2025-01-08"));
      return it == all.end() ? -1.0 : it->second;
    };
    QCOMPARE(stored(), 7.0);

    rig.mend(fault, std::move(other));
    QTest::mouseClick(rig.button(button), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.dialog, 5000);
    // Deleting leaves an entry of 0 hours in the store, not a missing one, whatever value the
    // slider shows.
    const double written = button == "Save" ? 6.5 : 0.0;
    QTRY_COMPARE(stored(), written);
    QCOMPARE(rig.page->controller().sleepHoursFor(kWednesday), std::optional<double>(written));
    // The page must also know that no dialog is open any more, which it learns slightly after the
    // dialog is gone.
    QTRY_VERIFY(!rig.page->controller().modalOpen());
  }

  // A settings save that fails keeps the dialog open with the chosen values, the failure and its
  // cause under the fields and in the message bar; once the fault is gone Save writes them.
  void aFailedSettingsSaveKeepsTheDialogWithItsCause_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QString>("message");
    QTest::newRow("read-only") << "readonly" << false
                               << "Save failed. Please try again. (the database is read-only)";
    QTest::newRow("in use by another program, Korean")
        << "locked" << true
        << "저장에 실패했습니다. 다시 시도해주세요. (다른 프로그램이 데이터베이스를 사용 중입니다)";
  }
  void aFailedSettingsSaveKeepsTheDialogWithItsCause() {
    QFETCH(QString, fault);
    QFETCH(bool, korean);
    QFETCH(QString, message);
    Rig rig({}, korean);
    QTest::mouseClick(rig.page->findChild<QWidget*>("weekly.settings"), Qt::LeftButton);
    QTRY_VERIFY((rig.dialog = rig.page->findChild<DialogFrame*>("weekly.settingsDialog")) &&
                rig.dialog->isVisible());
    auto* start = rig.field<QComboBox>("weekly.settings.startHour");
    auto* label = rig.field<QLineEdit>("weekly.settings.label.growth");
    QVERIFY(start && label);
    start->setFocus();
    // One key press picks the next start hour. The text is then read from the box, so the test
    // does not depend on which hour is set by default.
    QTest::keyClick(start, Qt::Key_Down);
    const QString hour = start->currentText();
    QTest::keyClicks(label, "Study");
    auto other = rig.fail(fault);
    QTest::mouseClick(rig.button("Save"), Qt::LeftButton);
    auto* error = rig.field<QLabel>("weekly.settingsDialog.error");
    QVERIFY(error);
    QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), 10000);
    QCOMPARE(error->text(), message);
    QCOMPARE(rig.message(), message);
    QVERIFY(rig.dialog && rig.dialog->isVisible());
    QCOMPARE(start->currentText(), hour);
    QCOMPARE(label->text(), QString("Study"));
    QVERIFY(rig.button("Save")->isEnabled());
    const vt::Json before = wait(rig.store.local->getUserSettings());
    // Read while the fault is still on: a label found here would mean that part of the settings
    // had been written although the dialog reported a failure.
    QVERIFY(!before.contains("categoryLabel_growth"));

    rig.mend(fault, std::move(other));
    QTest::mouseClick(rig.button("Save"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.dialog, 5000);
    const vt::Json after = wait(rig.store.local->getUserSettings());
    QCOMPARE(QString::fromStdString(after.value("categoryLabel_growth", std::string())),
             QString("Study"));
    // The stored hour is a bare number, so 7 is compared as "7:00". A missing entry becomes
    // "-1:00", which matches no choice.
    QCOMPARE(QStringLiteral("%1:00").arg(after.value("visibleStartHour", -1)), hour);
    // The page has taken the new hour over as well; section() cuts the text at the colon and
    // leaves the number.
    QCOMPARE(rig.page->controller().visibleStartHour(), hour.section(':', 0, 0).toInt());
    QTRY_VERIFY(!rig.page->controller().modalOpen());
  }

  // A section row whose write fails shows the failure with its cause and keeps what was typed;
  // the next edit of the row writes the whole text once the fault is gone.
  void aFailedSectionWriteShowsItsCause_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("cause");
    QTest::newRow("read-only") << "readonly"
                               << "the database is read-only";
    QTest::newRow("in use by another program") << "locked"
                                               << "the database is in use by another program";
  }
  void aFailedSectionWriteShowsItsCause() {
    QFETCH(QString, fault);
    QFETCH(QString, cause);
    Rig rig;
    auto* field = rig.page->findChild<QLineEdit*>("weekly.section.day_3_todo.0.editor");
    QVERIFY(field);
    std::unique_ptr<vt::test::DailyFixture::AnotherProgram> other;
    if (fault == "readonly") {
      wait(rig.store.db->execute(QStringLiteral("PRAGMA query_only = 1")));
    } else {
      other = rig.store.lockedByAnotherProgram();
    }
    QTest::mouseClick(field, Qt::LeftButton);
    // The keys go to the row only once the click has given it the focus.
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, "Call the bank");
    QTest::keyClick(field, Qt::Key_Return);
    // Moves the scheduler's time on by half a second, so that a save still waiting for its delay
    // is carried out now.
    rig.scheduler->advance(std::chrono::milliseconds(500));
    auto message = [&] {
      vt::MessageBar* bar = vt::MessageBar::current(rig.page);
      return bar ? bar->text() : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(message(), "Save failed. Please try again. (" + cause + ")", 10000);
    // The row is not put back to its stored, empty text when the write fails.
    QCOMPARE(field->text(), QString("Call the bank"));

    if (fault == "readonly") {
      wait(rig.store.db->execute(QStringLiteral("PRAGMA query_only = 0")));
    } else {
      other.reset();
    }
    // Added at the end of what is already there. The store must then hold both parts, though the
    // first was never written.
    QTest::keyClicks(field, " today");
    QTest::keyClick(field, Qt::Key_Return);
    rig.scheduler->advance(std::chrono::milliseconds(500));
    const DateTime week = rig.page->controller().weekStart();
    // Gives an empty text while the week has no such rows yet, so the check below can be retried
    // until the write arrives.
    auto stored = [&] {
      const vt::Json rows = rig.store.weekTemplate(week).value("day_3_todo", vt::Json::array());
      return rows.is_array() && !rows.empty()
                 ? QString::fromStdString(rows[0].value("text", std::string()))
                 : QString();
    };
    QTRY_COMPARE(stored(), QString("Call the bank today"));
  }

  // The section and habit rows follow each change of what they are read from, with writes of
  // blocks (deliveries of the week's blocks alone) before and after it: a row written to the
  // store outside the page, the cycle's habit names, a row typed and not yet written, the next
  // week's rows.
  void sectionRowsFollowTheirSources_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("row written to the store") << "store"
                                              << "weekly.section.weeklyMeeting.0"
                                              << "Standup";
    QTest::newRow("habit renamed in the cycle") << "cycle"
                                                << "weekly.section.checkHabit.0"
                                                << "Read";
    QTest::newRow("focus typed, not yet written") << "pending"
                                                  << "weekly.section.day_3_event.0"
                                                  << "Deep work";
    QTest::newRow("next week") << "week"
                               << "weekly.section.weeklyMeeting.0"
                               << "Planning";
  }
  void sectionRowsFollowTheirSources() {
    QFETCH(QString, change);
    QFETCH(QString, field);
    QFETCH(QString, text);
    Rig rig;
    auto& c = rig.page->controller();
    // The habit rows and the cycle's id come from it, so nothing is changed before it has loaded.
    QTRY_VERIFY(c.cycle().has_value());
    const DateTime week = c.weekStart();
    int written = 0;
    // Puts a block on Tuesday at the next free hour, 08:00 for the first call and 09:00 for the
    // second, so the two do not overlap. Waiting for its tile makes sure the page has received the
    // new blocks before the test goes on.
    const auto writeBlock = [&] {
      const DateTime start = DateTime::local(2025, 1, 7, 8 + written++);
      wait(rig.store.repo->createTimeBlock(
          vt::TimeBlockFields{QStringLiteral("Block %1").arg(written), QStringLiteral("work"), 2,
                              start.toUtc(), start.addMinutes(30).toUtc()}));
      QVERIFY(rig.tile(QStringLiteral("Block %1").arg(written), DateTime::local(2025, 1, 7)));
    };
    // Lets a delivery of blocks pass before the change, so the rows have already been through an
    // update that did not concern them.
    writeBlock();
    const auto row = [](const char* rowText) {
      return vt::SectionRows{vt::Json{{"text", rowText}, {"status", "none"}}};
    };
    if (change == "store") {
      wait(rig.store.repo->saveWeeklyTemplateSection(row("Standup"), "weeklyMeeting", week));
    } else if (change == "cycle") {
      // As many habits as the rows shown: the box stays, its rows change.
      vt::Json habits = vt::Json::array();
      for (const char* name : {"Read", "Walk", "Stretch", "Water", "Sleep early"}) {
        habits.push_back(vt::Json{{"text", name}});
      }
      QCOMPARE(c.habitRowCount(), static_cast<int>(habits.size()));
      wait(rig.store.repo->saveCycleHabitItems(c.cycle()->id, habits));
    } else if (change == "pending") {
      // Goes through the page's controller, and the scheduler is not moved on, so the text is
      // known to the page and not yet to the store. Rows rebuilt from the store alone would lose
      // it.
      c.saveSection(QStringLiteral("day_3_event"), row("Deep work"));
    } else {
      // Saved under the following week before the page moves there, so the text can only come from
      // that week's rows.
      wait(rig.store.repo->saveWeeklyTemplateSection(
          row("Planning"), "weeklyMeeting", vt::PlannerDateUtils::localMidnightPlusDays(week, 7)));
      c.moveWeek(1);
      QTRY_VERIFY(!c.waitingForData());
    }
    // Looked up after the change, because moving to another week may have made new row widgets.
    auto* shown = rig.page->findChild<vt::SectionTextItem*>(field);
    QVERIFY(shown);
    QTRY_COMPARE(shown->currentText(), text);
    // Left out for the next week, because the block goes on 7 January and its tile would never
    // appear there.
    if (change != "week") writeBlock();
    vt::test::spin(50);
    // The blocks that have just arrived say nothing about this row, so it must not fall back to
    // what it showed before the change.
    QCOMPARE(shown->currentText(), text);
  }

  // The week picker, the status picker and a combo box's list are windows of their own: they take
  // the page's (dark) theme, and the status picker's entries are status circles with names.
  void popupsTakeTheTheme() {
    Rig rig;
    // The expected colours come from the theme itself, so a change of the palette does not break
    // the test; what counts is that the popups agree with it.
    const QColor window = vt::AppTheme::darkTheme().palette().color(QPalette::Window);
    const QColor text = vt::AppTheme::darkTheme().palette().color(QPalette::WindowText);
    QTest::mouseClick(rig.page->findChild<QWidget*>("weekly.weekChip"), Qt::LeftButton);
    QMenu* weeks = nullptr;
    // Searched for again on each try, since the menu is made only after the click.
    QTRY_VERIFY((weeks = rig.page->findChild<QMenu*>("weekly.weekPicker")) && weeks->isVisible());
    QCOMPARE(weeks->palette().color(QPalette::Window), window);
    QCOMPARE(weeks->palette().color(QPalette::WindowText), text);
    weeks->close();

    QTest::mouseClick(rig.page->findChild<QWidget*>("weekly.status.day_3_todo.0"), Qt::LeftButton);
    QMenu* status = nullptr;
    QTRY_VERIFY((status = rig.page->findChild<QMenu*>("weekly.statusMenu")) && status->isVisible());
    QCOMPARE(status->palette().color(QPalette::Window), window);
    auto* entry = status->findChild<QWidget*>("weekly.statusMenu.done.entry");
    QVERIFY(entry && entry->isVisible());
    QCOMPARE(entry->height(), 32);
    QTest::mouseClick(entry, Qt::LeftButton);
    // Choosing an entry must destroy the menu; one left behind would be found again by name the
    // next time.
    QTRY_VERIFY(!rig.page->findChild<QMenu*>("weekly.statusMenu"));
    QCOMPARE(rig.page->controller().latestSectionItems("day_3_todo", 6).front().value("status", ""),
             std::string("done"));

    QVERIFY(rig.openCreate(kWednesday, 44, "x"));
    auto* category = rig.field<QComboBox>("weekly.blockDialog.category");
    category->showPopup();
    // The list lies in a window of its own inside Qt's combo box, so its window and its view are
    // checked separately.
    QTRY_VERIFY(category->view()->window()->isVisible());
    QCOMPARE(category->view()->window()->palette().color(QPalette::Window), window);
    const QPalette dark = vt::AppTheme::darkTheme().palette();
    // Base and Text are the roles an item view paints its rows with, so a dark window alone would
    // still leave a light list.
    QCOMPARE(category->view()->palette().color(QPalette::Base), dark.color(QPalette::Base));
    QCOMPARE(category->view()->palette().color(QPalette::Text), dark.color(QPalette::Text));
    // Its entries are drawn dark too.
    const QImage list = category->view()->grab().toImage();
    // Looks at a painted pixel, 4 in from the bottom right corner, because a style may paint
    // something other than the palette says. On a scale from 0 to 255, less than 100 is dark.
    QVERIFY(qGray(list.pixel(list.width() - 4, list.height() - 4)) < 100);
    category->hidePopup();
  }

  // The causes a user can act on, from SQLite's result codes, in both languages.
  void writeFailureCauses_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("korean");
    QTest::newRow("SQLITE_FULL") << 13 << "disk full"
                                 << "디스크 공간 부족";
    // A cause is given only where the user can do something about it; here both texts are empty.
    QTest::newRow("SQLITE_IOERR") << 10 << ""
                                  << "";
    QTest::newRow("SQLITE_READONLY") << 8 << "the database is read-only"
                                     << "데이터베이스가 읽기 전용입니다";
    // An extended result code holds the basic one in its lowest byte: 8 + 4 * 256 is 1032, and the
    // low byte of that is 8 again. The cause has to be the same as for plain 8.
    QTest::newRow("SQLITE_READONLY_DBMOVED") << (8 | (4 << 8)) << "the database is read-only"
                                             << "데이터베이스가 읽기 전용입니다";
    QTest::newRow("SQLITE_BUSY") << 5 << "the database is in use by another program"
                                 << "다른 프로그램이 데이터베이스를 사용 중입니다";
    QTest::newRow("SQLITE_LOCKED") << 6 << "the database is in use by another program"
                                   << "다른 프로그램이 데이터베이스를 사용 중입니다";
    QTest::newRow("SQLITE_CONSTRAINT") << 19 << ""
                                       << "";
  }
  void writeFailureCauses() {
    QFETCH(int, code);
    QFETCH(QString, english);
    QFETCH(QString, korean);
    const auto error = std::make_exception_ptr(vt::sql::SqlError(code, QStringLiteral("x")));
    QCOMPARE(vt::writeFailureCause(error, false), english);
    QCOMPARE(vt::writeFailureCause(error, true), korean);
    // An error that does not come from SQLite has no cause to name, and its own text is not shown
    // to the user in its place.
    QCOMPARE(vt::writeFailureCause(std::make_exception_ptr(vt::Error(std::string("x"))), false),
             QString());
    // Without a cause the parentheses go too, so the message never ends in an empty pair.
    QCOMPARE(vt::saveFailedMessage(english, false),
             english.isEmpty() ? QString("Save failed. Please try again.")
                               : "Save failed. Please try again. (" + english + ")");
  }

 private:
  // Opens Wednesday's hours directly, without the click on the sleep row, and does not set the
  // Rig's dialog pointer. Running out of the 2 seconds is not reported here, so the caller has to
  // check that the dialog was found.
  static void spawnSleepDialog(Rig& rig) {
    vt::spawn(rig.page->openSleepEditDialog(kWednesday));
    (void)QTest::qWaitFor(
        [&] { return rig.page->findChild<DialogFrame*>("weekly.sleepDialog") != nullptr; }, 2000);
  }
};

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(WeeklyEditingTest)
#include "weekly_editing_test.moc"
