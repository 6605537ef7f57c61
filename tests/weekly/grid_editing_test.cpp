// The weekly grid's editing gestures driven on the real grid widget of the weekly page over the
// in-memory store: create, edit, delete, move, copy and resize, and the dialogs' choices.
#include "features/weekly/application/grid_edit_controller.h"
#include "features/weekly/presentation/weekly_grid_editing.h"
#include "features/weekly/presentation/weekly_page.h"

#include "core/services/shared_prefs_provider.h"
#include "core/utils/clock.h"
#include "core/widgets/dialog_frame.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/fake_planner_repository.h"
#include "tests/support/manual_scheduler.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using vt::DateTime;
using vt::DialogFrame;
using vt::PlannerTimeBlock;
using vt::WeeklyGridWidget;
using vt::WeeklyPage;
using Kind = vt::WeeklyGridWidget::Hit::Kind;
// Lets QTest carry a DateTime in a data column; it has to come at global scope and before the
// first addColumn or QFETCH of that type.
Q_DECLARE_METATYPE(vt::DateTime)

namespace {

// Times are given in local time and stored in UTC, so the tests compare moments, not fields.
// Priority 3 differs from the 1 that a new block gets, which shows whether an edit or a copy kept
// it.
PlannerTimeBlock block(const QString& id, const DateTime& start, int minutes,
                       const QString& category = QStringLiteral("life")) {
  PlannerTimeBlock b;
  b.blockId = id;
  b.title = QStringLiteral("Run");
  b.category = category;
  b.priority = 3;
  b.startAt = start.toUtc();
  b.endAt = start.addMinutes(minutes).toUtc();
  return b;
}

// The weekly page of Wednesday 8 January 2025 with a block "run" on that day 09:00-10:00.
struct Fixture {
  // The clock comes first because the scheduler takes its address, and the directory comes before
  // the preferences kept in it. Members are destroyed in reverse order, so the page goes before
  // the container and the store behind it.
  vt::Clock::Override clock{DateTime::local(2025, 1, 8, 10, 30)};
  std::shared_ptr<vt::test::ManualScheduler> scheduler =
      std::make_shared<vt::test::ManualScheduler>(&clock);
  QTemporaryDir dir;
  std::shared_ptr<vt::SharedPreferences> prefs =
      vt::test::wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
  std::unique_ptr<vt::ProviderContainer> container;
  std::shared_ptr<vt::test::FakePlannerRepository> repo =
      std::make_shared<vt::test::FakePlannerRepository>();
  std::unique_ptr<WeeklyPage> page;
  // Turns null when the dialog is destroyed, so waitDialog() does not take an old one for a new
  // one.
  QPointer<DialogFrame> dialog;

  explicit Fixture(const std::function<void(vt::test::FakePlannerRepository&)>& seed = {}) {
    // Seeds before the page exists, so its first load already finds them.
    if (seed) seed(*repo);
    vt::test::wait(prefs->setString("app_locale", "en"));
    container = std::make_unique<vt::ProviderContainer>(
        std::vector<vt::Override>{vt::sharedPrefsProvider.overrideWithValue(prefs)});
    repo->addBlock(block("run", DateTime::local(2025, 1, 8, 9), 60));
    WeeklyPage::Options options;
    options.deps.repository = [r = repo] { return r; };
    // Answers false without waiting, and under that answer the edits in these tests go through.
    options.deps.readOnlyGuard = []() -> QCoro::Task<bool> { co_return false; };
    options.deps.currentUserId = [] { return std::optional<QString>(QStringLiteral("u1")); };
    options.deps.backendReady = [] { return true; };
    options.deps.korean = [] { return false; };
    options.deps.scheduler = scheduler;
    page = std::make_unique<WeeklyPage>(*container, std::move(options));
    page->resize(1280, 2000);
    page->show();
    QApplication::setActiveWindow(page.get());
    // The gestures do not hand back the dialog they open, so the tests get hold of it through this
    // observer.
    editing()->setDialogObserver([this](DialogFrame* d) { dialog = d; });
    // The tile means that the block has been loaded and laid out, which the gestures need. The key
    // ends in the day without leading zeros.
    if (!QTest::qWaitFor([this] { return grid()->tile("block-run@2025-1-8") != nullptr; }))
      throw vt::Error(std::string("no tile"));
  }

  WeeklyGridWidget* grid() const { return page->grid(); }
  vt::WeeklyGridEditing* editing() const { return page->gridEditing(); }

  // A point of the grid whose hit has `kind`, day index `day` and slot `slot` (any slot < 0).
  QPointF pointOf(Kind kind, int day, int slot, const QString& tileKey = {}) const {
    // Asks the grid's own hit test instead of computing positions, so the tests do not depend on
    // row heights or header sizes. The scan runs from the top left, so it gives the uppermost
    // pixel row of a slot.
    const auto& layout = grid()->layout();
    for (qreal y = 0; y < grid()->height(); y += 1) {
      for (qreal x = 0; x < grid()->width(); x += 4) {
        const auto hit = grid()->hitTest(QPointF(x, y));
        if (hit.kind == kind && hit.dayIndex == day && (slot < 0 || hit.slot == slot) &&
            (tileKey.isEmpty() || hit.tileKey == tileKey))
          return QPointF(x + 2 < layout.dayWidth ? x + 2 : x, y);
      }
    }
    throw vt::Error(std::string("no such point"));
  }
  // Compares day and month only, and gives -1 when the day is not shown.
  int dayIndexOf(const DateTime& day) const {
    const auto& days = grid()->data().days;
    for (std::size_t i = 0; i < days.size(); ++i)
      if (days[i].day() == day.day() && days[i].month() == day.month()) return static_cast<int>(i);
    return -1;
  }
  void press(const QPointF& p, Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(grid(), Qt::LeftButton, mods, p.toPoint());
  }
  void moveTo(const QPointF& p) {
    // Built by hand to carry the held left button, which makes it part of a drag, and the global
    // position, which a resize follows.
    QMouseEvent move(QEvent::MouseMove, p, grid()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid(), &move);
  }
  void release(const QPointF& p) { QTest::mouseRelease(grid(), Qt::LeftButton, {}, p.toPoint()); }
  void drag(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers mods = {}) {
    press(from, mods);
    moveTo(from + QPointF(0, 6));
    moveTo(to);
    release(to);
  }
  bool waitDialog() {
    return QTest::qWaitFor([this] { return !dialog.isNull(); }, 2000);
  }
  template <typename T>
  T* field(const char* name) const {
    return dialog->findChild<T*>(QString::fromLatin1(name));
  }
  QPushButton* button(const QString& text) const {
    // Buttons are found by their English text, which depends on the locale the fixture sets.
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
  // New blocks and copies get an id the test does not know, so they are looked up by title and
  // start.
  std::optional<PlannerTimeBlock> live(const QString& title, const DateTime& start) const {
    for (const auto& b : repo->liveBlocks())
      if (b.title == title && b.startAt.isAtSameMomentAs(start)) return b;
    return std::nullopt;
  }
  std::optional<PlannerTimeBlock> byId(const QString& id) const {
    for (const auto& b : repo->liveBlocks())
      if (b.blockId == id) return b;
    return std::nullopt;
  }
};

}  // namespace

class GridEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void lengthLabels_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("label");
    // The count is in quarters of an hour, and a zero part is left out: 25 is 375 minutes, so 6h
    // 15m, while 4 is just 1h.
    QTest::newRow("15m") << 1 << "15m";
    QTest::newRow("45m") << 3 << "45m";
    QTest::newRow("1h") << 4 << "1h";
    QTest::newRow("1h 30m") << 6 << "1h 30m";
    QTest::newRow("6h 15m") << 25 << "6h 15m";
    QTest::newRow("24h") << 96 << "24h";
  }
  void lengthLabels() {
    QFETCH(int, count);
    QTEST(vt::weekly::lengthLabel(count), "label");
  }

  void editChoices_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("firstStart");
    QTest::addColumn<int>("lastStart");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("extraLength");
    // Slots are quarters of an hour from midnight, and the visible range 20 to 92 is 05:00 to
    // 23:00. Its last start is 91, 22:45. A block outside stretches the list to its own start:
    // 04:00 is slot 16, 23:30 is slot 94. 09:10 is rounded down to slot 36.
    QTest::newRow("09:10 snaps to 09:00") << 9 << 10 << 60 << 20 << 91 << 36 << false;
    QTest::newRow("04:00 before the visible start") << 4 << 0 << 60 << 16 << 91 << 16 << false;
    QTest::newRow("23:30 after the visible end") << 23 << 30 << 30 << 20 << 94 << 94 << false;
    // 375 minutes are 25 quarters, a length the list has only when the block itself has it.
    QTest::newRow("25 slots") << 9 << 0 << 375 << 20 << 91 << 36 << true;
  }
  void editChoices() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, minutes);
    const auto b = block("b", DateTime::local(2025, 1, 8, hour, minute), minutes);
    std::vector<DateTime> shown;
    for (int d = 6; d <= 12; ++d) shown.push_back(DateTime::local(2025, 1, d));
    const auto c = vt::weekly::editChoices(b, shown, 20, 92);
    QTEST(c.starts.front(), "firstStart");
    QTEST(c.starts.back(), "lastStart");
    QTEST(c.start, "start");
    QCOMPARE(c.dateIndex, 2);
    QCOMPARE(c.dates.size(), std::size_t(7));
    QFETCH(bool, extraLength);
    const bool has25 = std::find(c.durations.begin(), c.durations.end(), 25) != c.durations.end();
    QCOMPARE(has25, extraLength);
    // A block of a day that is not shown puts its day first.
    const auto other =
        vt::weekly::editChoices(block("o", DateTime::local(2025, 1, 20, 9), 60), shown, 20, 92);
    QCOMPARE(other.dates.size(), std::size_t(8));
    QCOMPARE(other.dateIndex, 0);
  }

  void createFromACell() {
    Fixture f;
    const int day = f.dayIndexOf(DateTime::local(2025, 1, 9));
    QTest::mouseClick(f.grid(), Qt::LeftButton, {}, f.pointOf(Kind::cell, day, 40).toPoint());
    QVERIFY(f.waitDialog());
    QVERIFY(f.page->controller().modalOpen());
    QCOMPARE(f.dialog->findChild<QLabel*>("shell.dialog.message")->text(),
             QString::fromUtf8("Thu 1/9 · 10:00"));
    auto* duration = f.field<QComboBox>("weekly.blockDialog.duration");
    QCOMPARE(duration->count(), 48);
    QCOMPARE(duration->currentText(), QString("15m"));
    QCOMPARE(f.field<QComboBox>("weekly.blockDialog.category")->count(), 9);
    // Typing stops at 200 characters.
    QTest::keyClicks(f.field<QLineEdit>("weekly.blockDialog.title"),
                     QString(201, QLatin1Char('x')));
    QCOMPARE(f.field<QLineEdit>("weekly.blockDialog.title")->text().size(), 200);
    // Replaces the 200 letters; the blanks around the word must be gone from the stored title.
    f.field<QLineEdit>("weekly.blockDialog.title")->setText("  Focus  ");
    // The item data is the number of quarters, so 6 means 90 minutes: from 10:00, slot 40, to
    // 11:30.
    duration->setCurrentIndex(duration->findData(6));
    QTest::mouseClick(f.button("Save"), Qt::LeftButton);
    QTRY_VERIFY(f.live("Focus", DateTime::local(2025, 1, 9, 10)).has_value());
    const auto b = *f.live("Focus", DateTime::local(2025, 1, 9, 10));
    QVERIFY(b.endAt.isAtSameMomentAs(DateTime::local(2025, 1, 9, 11, 30)));
    QCOMPARE(b.category, QString("impact_direct"));
    QCOMPARE(b.priority, 1);
    QTRY_VERIFY(!f.page->controller().modalOpen());
    QTRY_VERIFY(f.grid()->tile(QStringLiteral("block-") + b.blockId + "@2025-1-9"));
  }

  void aBlankTitleWritesNothing() {
    Fixture f;
    QTest::mouseClick(f.grid(), Qt::LeftButton, {}, f.pointOf(Kind::cell, 1, 44).toPoint());
    QVERIFY(f.waitDialog());
    f.field<QLineEdit>("weekly.blockDialog.title")->setText("   ");
    QTest::mouseClick(f.button("Save"), Qt::LeftButton);
    // Nothing signals a save that did not happen, so the test gives one time to appear.
    vt::test::spin(100);
    QCOMPARE(f.repo->count("createTimeBlock"), 0);
  }

  void sleepCategoryFillsAnEmptyTitle() {
    Fixture f;
    QTest::mouseClick(f.grid(), Qt::LeftButton, {}, f.pointOf(Kind::cell, 1, 44).toPoint());
    QVERIFY(f.waitDialog());
    auto* category = f.field<QComboBox>("weekly.blockDialog.category");
    const int sleep = category->findData("sleep");
    category->setCurrentIndex(sleep);
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices of the user, so the
    // test emits it to act as one.
    emit category->activated(sleep);
    QCOMPARE(f.field<QLineEdit>("weekly.blockDialog.title")->text(), QString("Sleep"));
    QTest::mouseClick(f.button("Cancel"), Qt::LeftButton);
    vt::test::spin(50);
    QCOMPARE(f.repo->count("createTimeBlock"), 0);
  }

  void editMovesToTheChosenDateAndStart() {
    Fixture f;
    const int day = f.dayIndexOf(DateTime::local(2025, 1, 8));
    QTest::mouseClick(f.grid(), Qt::LeftButton, {},
                      f.pointOf(Kind::tile, day, 38, "block-run@2025-1-8").toPoint());
    QVERIFY(f.waitDialog());
    QCOMPARE(f.dialog->findChild<QLabel*>("shell.dialog.title")->text(),
             QString("Edit / Move Block"));
    auto* date = f.field<QComboBox>("weekly.blockDialog.date");
    auto* start = f.field<QComboBox>("weekly.blockDialog.start");
    QCOMPARE(date->currentText(), QString("Wed 1/8"));
    QCOMPARE(start->currentText(), QString("09:00"));
    // Two entries on from Wednesday is Friday 10 January, and slot 56 is 14:00. The length of 60
    // minutes goes along, so the end follows to 15:00.
    date->setCurrentIndex(date->currentIndex() + 2);
    start->setCurrentIndex(start->findData(56));
    f.field<QLineEdit>("weekly.blockDialog.title")->clear();  // blank keeps the title
    QTest::mouseClick(f.button("Save"), Qt::LeftButton);
    QTRY_VERIFY(f.byId("run")->startAt.isAtSameMomentAs(DateTime::local(2025, 1, 10, 14)));
    const auto b = *f.byId("run");
    QCOMPARE(b.title, QString("Run"));
    QVERIFY(b.endAt.isAtSameMomentAs(DateTime::local(2025, 1, 10, 15)));
    QCOMPARE(b.priority, 3);
  }

  void editDeletes() {
    Fixture f;
    const int day = f.dayIndexOf(DateTime::local(2025, 1, 8));
    QTest::mouseClick(f.grid(), Qt::LeftButton, {},
                      f.pointOf(Kind::tile, day, 38, "block-run@2025-1-8").toPoint());
    QVERIFY(f.waitDialog());
    QTest::mouseClick(f.button("Delete"), Qt::LeftButton);
    QTRY_VERIFY(!f.byId("run").has_value());
    // The store changes first and the grid follows, so the tile gets a wait of its own.
    QTRY_VERIFY(!f.grid()->tile("block-run@2025-1-8"));
  }

  void dragMovesKeepingTheLength() {
    Fixture f;
    const int from = f.dayIndexOf(DateTime::local(2025, 1, 8));
    const int to = f.dayIndexOf(DateTime::local(2025, 1, 9));
    const QPointF grab = f.pointOf(Kind::tile, from, 38, "block-run@2025-1-8");
    f.press(grab);
    // This first short move is enough to turn the press into a drag.
    f.moveTo(grab + QPointF(0, 8));
    QVERIFY(f.editing()->dragFeedback() != nullptr);
    QVERIFY(f.editing()->controller().dragging());
    const QPointF target = f.pointOf(Kind::cell, to, 48);
    f.moveTo(target);
    f.release(target);
    // The feedback goes at the release, without waiting for the store to take the move.
    QVERIFY(f.editing()->dragFeedback() == nullptr);
    QVERIFY(!f.editing()->controller().dragging());
    // The block starts at the slot under the pointer, 48 or 12:00. It was held at slot 38, 09:30,
    // half an hour below its start, and that distance does not count.
    QTRY_VERIFY(f.byId("run")->startAt.isAtSameMomentAs(DateTime::local(2025, 1, 9, 12)));
    QVERIFY(f.byId("run")->endAt.isAtSameMomentAs(DateTime::local(2025, 1, 9, 13)));
    QCOMPARE(f.repo->liveBlocks().size(), std::size_t(1));
  }

  // Alt held at the start copies, and so does Alt pressed only at the drop.
  void copyWithAlt_data() {
    QTest::addColumn<bool>("atStart");
    QTest::newRow("Alt at the start") << true;
    QTest::newRow("Alt at the drop") << false;
  }
  void copyWithAlt() {
    QFETCH(bool, atStart);
    Fixture f;
    // The hook takes the place of the keyboard state and reads this variable by reference, so
    // changing it later changes the answer at the drop.
    bool altNow = false;
    f.editing()->copyModifierPressed = [&altNow] { return altNow; };
    const int from = f.dayIndexOf(DateTime::local(2025, 1, 8));
    const QPointF grab = f.pointOf(Kind::tile, from, 38, "block-run@2025-1-8");
    const QPointF target = f.pointOf(Kind::cell, from + 1, 60);
    f.press(grab, atStart ? Qt::AltModifier : Qt::NoModifier);
    f.moveTo(grab + QPointF(0, 8));
    f.moveTo(target);
    // With Alt at the start this stays false, so the copy has to come from the modifier of the
    // press alone. In the other case the press had none, and only the state at the drop can make
    // it a copy.
    altNow = !atStart;
    f.release(target);
    QTRY_COMPARE(f.repo->liveBlocks().size(), std::size_t(2));
    QVERIFY(f.byId("run")->startAt.isAtSameMomentAs(DateTime::local(2025, 1, 8, 9)));
    const auto copy = f.live("Run", DateTime::local(2025, 1, 9, 15));
    QVERIFY(copy.has_value());
    QCOMPARE(copy->priority, 3);
    QVERIFY(copy->endAt.isAtSameMomentAs(DateTime::local(2025, 1, 9, 16)));
  }

  // Far past the limits: the top handle stops at the visible start, the bottom at the visible
  // end of the day; the other edge stays.
  void resizeToTheLimits_data() {
    QTest::addColumn<bool>("top");
    QTest::addColumn<int>("dy");
    QTest::addColumn<DateTime>("start");
    QTest::addColumn<DateTime>("end");
    // The visible day runs from 05:00 to 23:00. A handle driven towards the other edge stops a
    // quarter of an hour before it, at 09:45 to 10:00 or 09:00 to 09:15, so the block does not
    // become empty.
    QTest::newRow("top up") << true << -2000 << DateTime::local(2025, 1, 8, 5)
                            << DateTime::local(2025, 1, 8, 10);
    QTest::newRow("top down") << true << 2000 << DateTime::local(2025, 1, 8, 9, 45)
                              << DateTime::local(2025, 1, 8, 10);
    QTest::newRow("bottom down") << false << 2000 << DateTime::local(2025, 1, 8, 9)
                                 << DateTime::local(2025, 1, 8, 23);
    QTest::newRow("bottom up") << false << -2000 << DateTime::local(2025, 1, 8, 9)
                               << DateTime::local(2025, 1, 8, 9, 15);
  }
  void resizeToTheLimits() {
    QFETCH(bool, top);
    QFETCH(int, dy);
    QFETCH(DateTime, start);
    QFETCH(DateTime, end);
    Fixture f;
    const int day = f.dayIndexOf(DateTime::local(2025, 1, 8));
    const QPointF handle =
        f.pointOf(top ? Kind::topHandle : Kind::bottomHandle, day, -1, "block-run@2025-1-8");
    f.press(handle);
    // A press on a handle starts the resize at once, with no move needed.
    QVERIFY(f.editing()->controller().resizing());
    // The handle follows the pointer's global position, beyond the widget too.
    QMouseEvent move(QEvent::MouseMove, handle + QPointF(0, dy),
                     f.grid()->mapToGlobal(handle) + QPointF(0, dy), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(f.grid(), &move);
    QVERIFY(f.editing()->controller().preview().has_value());
    f.release(handle + QPointF(0, dy));
    QVERIFY(!f.editing()->controller().resizing());
    QTRY_VERIFY(f.byId("run")->startAt.isAtSameMomentAs(start) &&
                f.byId("run")->endAt.isAtSameMomentAs(end));
  }

  // Managed sleep is derived again for the target day, then the old day, of a move; only for
  // the target of a copy; never for a sleep block.
  void sleepDaysAfterAMoveOrACopy_data() {
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("days");
    // The list is in the order of the writes: 6 January is the target, 8 January the day the block
    // leaves.
    QTest::newRow("move") << false << "life" << QStringList{"2025-01-06", "2025-01-08"};
    QTest::newRow("copy") << true << "life" << QStringList{"2025-01-06"};
    QTest::newRow("sleep block") << false << "sleep" << QStringList{};
  }
  void sleepDaysAfterAMoveOrACopy() {
    QFETCH(bool, copy);
    QFETCH(QString, category);
    QFETCH(QStringList, days);
    Fixture f([](vt::test::FakePlannerRepository& r) {
      r.putSleep(DateTime::local(2025, 1, 6), 7);
      r.putSleep(DateTime::local(2025, 1, 8), 7);
    });
    // Seeing the tile does not prove that the sleep hours have arrived too, so they get a wait of
    // their own.
    QTRY_VERIFY(f.page->controller().sleepHoursFor(DateTime::local(2025, 1, 6)).has_value());
    // Changes a copy only; the stored block keeps its category, and place() goes by the block it
    // is handed.
    auto b = *f.byId("run");
    b.category = category;
    f.repo->calls.clear();
    // Calls the controller directly, with no pointer or dialog; slot 40 is 10:00.
    QVERIFY(
        vt::test::wait(f.editing()->controller().place(b, copy, DateTime::local(2025, 1, 6), 40)));
    QStringList derived;  // the days whose managed sleep was written again, in order
    // The recorded call is split at blanks; its fourth part starts with the date, of which the
    // first ten characters are kept, such as 2025-01-06.
    for (const QString& call :
         f.repo->callsStartingWith("replaceTimeBlocks:createTimeBlock Sleep _managed_sleep_ "))
      derived << call.section(' ', 3, 3).left(10);
    QCOMPARE(derived, days);
  }

  void endingAResizeWhereItBeganWritesNothing() {
    Fixture f;
    const QPointF handle = f.pointOf(Kind::bottomHandle, f.dayIndexOf(DateTime::local(2025, 1, 8)),
                                     -1, "block-run@2025-1-8");
    f.press(handle);
    // Goes 30 pixels off and then back to the start. Without this detour the release would only
    // show that a bare click on the handle writes nothing.
    f.moveTo(handle + QPointF(0, 30));
    f.moveTo(handle);
    f.release(handle);
    vt::test::spin(50);
    QCOMPARE(f.repo->count("updateTimeBlock"), 0);
  }
};

// The grid and the dialogs are widgets, so this needs a full QApplication.
QTEST_MAIN(GridEditingTest)
#include "grid_editing_test.moc"
