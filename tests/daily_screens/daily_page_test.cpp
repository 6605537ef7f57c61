/*
 * Drives the daily page of the planner as a user would, with taps, drags, typing and resizing,
 * then checks both what the page shows and what reached the database. Each test builds its own
 * Rig, which wires a page to a real local store, a fake sign-in and a shown, active window, so
 * that nothing carries over between tests. Input goes to the grid or to widgets found by object
 * name, the page writes through the counting repository, and the helpers read the result back from
 * the store. Writes finish later than the input that causes them, so most checks wait for a
 * condition before they compare. The failure tests share one course: break the database, see the
 * error and the kept input, lift the fault, and repeat the write.
 */
#include "features/daily/presentation/daily_page.h"
#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/message_bar.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "features/daily/application/daily_page_controller.h"
#include "features/daily/domain/daily_rules.h"
#include "features/daily/presentation/daily_time_grid.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/daily/daily_fixture.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <ctime>
#include <functional>
#include <memory>

// Lets DateTime travel through the QVariant-based test columns (addColumn and QFETCH). It has to
// stand in the global namespace, ahead of the first such use.
Q_DECLARE_METATYPE(vt::DateTime)

using vt::DailyPage;
using vt::DateTime;
using vt::DialogFrame;
using vt::PlannerTimeBlock;
using vt::test::wait;

namespace {

// A day in the middle of its week, so that the following day lies in the same weekly template.
// Tests that need a week boundary use Sunday 15 March instead.
const DateTime kWednesday = DateTime::local(2026, 3, 11);

// While it lives, the process runs in time zone `zone` (the TZ variable, read again at once).
struct ZoneOverride {
  // Both members read the old environment in the initialiser list, before the body overwrites TZ.
  explicit ZoneOverride(const char* zone)
      : had(qEnvironmentVariableIsSet("TZ")), old(qgetenv("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~ZoneOverride() {
    if (had) {
      // An unset TZ and an empty one mean different things to the C library, so the earlier state
      // is restored exactly: a value is put back, and an absent variable is removed again.
      qputenv("TZ", old);
    } else {
      qunsetenv("TZ");
    }
    // The C library keeps the zone it last read. Without this call, later tests would go on in the
    // overridden zone although the variable is back.
    tzset();
  }
  bool had;
  QByteArray old;
};

// The daily page of `date` (11 March 2026 by default) in a themed, active root over a local
// store, with a signed-in user, in the language `locale`.
struct Rig {
  // Builds everything in the order the page depends on: data, preferences, sign-in and settings
  // come first, then the container that hands them out, then the page. On return the window is
  // active and the day's sections accept edits. `locale` is turned into a QString within the
  // constructor, so a pointer into a temporary is enough.
  explicit Rig(int width = 1280, DateTime date = kWednesday,
               const std::function<void(vt::test::DailyFixture&)>& seed = {},
               const char* locale = "en") {
    // Seeding runs before the page exists, so the page's first load already finds the data.
    if (seed) seed(store);
    prefs = wait(vt::SharedPreferences::open(store.dir.filePath("prefs.json")));
    wait(prefs->setString("app_locale", QString::fromLatin1(locale)));
    auth->signIn("alice", "alice@vantrel.test");
    // These hours shape the grid and the dialogs: the start list runs from 05:00 to 22:45, the
    // last quarter hour before 23:00, and a resize ends at 23:00 at the latest.
    wait(store.local->saveUserSettings(vt::Json{{"visibleStartHour", 5}, {"visibleEndHour", 23}}));
    // The overrides put this rig's objects in place of what the providers would otherwise create.
    // The tests can therefore sign out, inject faults and count writes on the very objects the
    // page uses.
    std::vector<vt::Override> overrides;
    overrides.push_back(vt::sharedPrefsProvider.overrideWithValue(prefs));
    overrides.push_back(vt::firebaseAuthProvider.overrideWithValue(
        std::static_pointer_cast<vt::firebase::FirebaseAuth>(auth)));
    overrides.push_back(vt::plannerRepositoryProvider.overrideWithValue(
        std::static_pointer_cast<vt::PlannerRepositoryInterface>(store.repo)));
    container = std::make_unique<vt::ProviderContainer>(std::move(overrides));
    root = std::make_unique<QWidget>();
    scope = new vt::ThemeScope(root.get(), vt::AppTheme::lightTheme());
    vt::MessageBar::markHost(root.get());
    auto* layout = new QVBoxLayout(root.get());
    layout->setContentsMargins(0, 0, 0, 0);
    page = new DailyPage(*container, date, vt::DailyNavigationSource::none);
    layout->addWidget(page);
    root->resize(width, 900);
    root->show();
    // A failed wait ends the whole process. QVERIFY would just return from the constructor, and
    // the test would run on with a half-built rig.
    if (!QTest::qWaitForWindowExposed(root.get())) qFatal("no window");
    QApplication::setActiveWindow(root.get());
    // Keyboard focus in Qt belongs to the active window, so without this wait the tests that check
    // hasFocus() could not rely on it.
    if (!QTest::qWaitForWindowActive(root.get())) qFatal("no active window");
    // The sections stay disabled until the day's template has loaded; typing before that would not
    // be a test of editing.
    if (!QTest::qWaitFor([this] { return page->controller().sectionsEnabled(); }, 5000))
      qFatal("no template");
    vt::test::spin(50);  // the settings
  }
  // The page goes first, then its window, and the members after this body. The container that was
  // passed to the page by reference is thus still there while the page is torn down.
  ~Rig() {
    delete page;
    root.reset();
  }

  vt::DailyTimeGrid& grid() const { return page->grid(); }
  // Waits until the grid shows `count` tiles.
  bool tiles(std::size_t count) {
    // A new block arrives through the event loop, so the grid is polled for up to 3 seconds. False
    // means that the count was never met; callers check this before they take tiles().front().
    return QTest::qWaitFor(
        [&] {
          // The refresh brings the tiles up to date with the blocks loaded so far, so that each
          // poll counts current tiles.
          grid().refresh();
          return grid().tiles().size() == count;
        },
        3000);
  }
  // Waits up to 3 seconds for the named dialog to exist and be visible, and gives null otherwise.
  // The search is repeated on each poll because the dialog may not have been created yet when the
  // wait starts.
  DialogFrame* dialog(const char* name) {
    DialogFrame* found = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
          found = page->findChild<DialogFrame*>(QString::fromLatin1(name));
          return found && found->isVisible();
        },
        3000);
    return shown ? found : nullptr;
  }
  // Finds a button by its exact label, so the caller has to pass the text in the rig's language.
  // Null when no label matches.
  QPushButton* button(DialogFrame* dialog, const QString& text) {
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
  // The text of the message bar shown now, if any.
  QString message() const {
    vt::MessageBar* bar = vt::MessageBar::current(page);
    return bar ? bar->text() : QString();
  }
  // Sends one left-button event straight to the grid, handled before the call returns. Unlike
  // QTest's mouse functions it goes through no window, and it lets each event of a gesture carry
  // its own modifiers, which the Alt tests need.
  void mouse(QEvent::Type type, const QPointF& at, Qt::KeyboardModifiers modifiers = {}) {
    QWidget& target = grid();
    const QPointF global = target.mapToGlobal(at);
    // Qt reports the buttons still held after the event: none once the left button is released,
    // the left one during a press or a move.
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, global, Qt::LeftButton, buttons, modifiers);
    QApplication::sendEvent(&target, &event);
  }
  // A full gesture with the same modifiers throughout. The stop halfway gives the grid a move to
  // start the drag with before the one that reaches the target.
  void drag(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers = {}) {
    mouse(QEvent::MouseButtonPress, from, modifiers);
    mouse(QEvent::MouseMove, (from + to) / 2, modifiers);
    mouse(QEvent::MouseMove, to, modifiers);
    mouse(QEvent::MouseButtonRelease, to, modifiers);
  }

  // Declared first and so destroyed last: the container, which holds the store's repository, is
  // gone by then.
  vt::test::DailyFixture store;
  std::shared_ptr<vt::SharedPreferences> prefs;
  std::shared_ptr<vt::test::FakeFirebaseAuth> auth = std::make_shared<vt::test::FakeFirebaseAuth>();
  std::unique_ptr<vt::ProviderContainer> container;
  std::unique_ptr<QWidget> root;
  // Owned by the root widget as its Qt parent; it is kept here so that a test can switch the
  // theme.
  vt::ThemeScope* scope = nullptr;
  // Placed in the root's layout, yet deleted explicitly by the destructor, which comes before the
  // root is reset.
  DailyPage* page = nullptr;
};

// What the store holds for day `day` under the daily key suffix `suffix` ("_todo", "_event" or
// a reflection field): the text of the first row of a section, or the field's text.
QString storedText(vt::test::DailyFixture& store, const DateTime& day, const QString& suffix) {
  // Templates are stored per week, so the day first leads to the start of its week and then,
  // through its weekday number, to a key inside that week.
  const vt::Json week = store.weekTemplate(vt::daily::weekStartForDate(day));
  const std::string key = QStringLiteral("day_%1%2").arg(day.weekday()).arg(suffix).toStdString();
  const auto it = week.find(key);
  // A missing key, a section without rows and a first row without text all give an empty string,
  // so a caller can wait for text to appear without handling these cases.
  if (it == week.end()) return {};
  if (it->is_string()) return QString::fromStdString(it->get<std::string>());
  // Sections are stored as arrays of rows and reflection fields as plain strings; the stored type
  // decides which way the text is read.
  if (it->is_array() && !it->empty() && (*it)[0].contains("text"))
    return QString::fromStdString((*it)[0]["text"].get<std::string>());
  return {};
}

// The stored sleep hours of `day`, -1 when none are stored.
double storedSleep(vt::test::DailyFixture& store, const DateTime& day) {
  // The result is looked up by the key of the day itself, so an entry for the following day, if
  // the range returned one, would not be mistaken for it.
  const vt::SleepHours hours =
      wait(store.local->getSleepHoursForRange(day, vt::daily::addDays(day, 1)));
  const auto it = hours.find(vt::PlannerDateUtils::dateKey(day));
  return it == hours.end() ? -1 : it->second;
}

// The status of the first row of a section. It is empty when the section is missing or has no
// rows, and also for a reflection field, which is a string and has no status.
QString storedStatus(vt::test::DailyFixture& store, const DateTime& day, const QString& suffix) {
  const vt::Json week = store.weekTemplate(vt::daily::weekStartForDate(day));
  const std::string key = QStringLiteral("day_%1%2").arg(day.weekday()).arg(suffix).toStdString();
  const auto it = week.find(key);
  if (it == week.end() || !it->is_array() || it->empty() || !(*it)[0].contains("status")) return {};
  return QString::fromStdString((*it)[0]["status"].get<std::string>());
}

// Stores `text` for `day` under the suffix, as the first row (status "important") of a section
// or as a reflection field.
void storeText(vt::test::DailyFixture& store, const DateTime& day, const QString& suffix,
               const QString& text) {
  const DateTime week = vt::daily::weekStartForDate(day);
  const QString key = QStringLiteral("day_%1%2").arg(day.weekday()).arg(suffix);
  if (suffix == "_todo" || suffix == "_event") {
    // A section is saved as a whole, so its blank rows are written too: "_todo" gets the text and
    // five empty rows, six in all, while "_event" has the single row and the loop does not run.
    vt::SectionRows rows;
    rows.push_back(vt::Json{{"text", text.toStdString()}, {"status", "important"}});
    for (int i = 1; i < (suffix == "_todo" ? 6 : 1); ++i)
      rows.push_back(vt::Json{{"text", ""}, {"status", "none"}});
    wait(store.local->saveWeeklyTemplateSection(rows, key, week));
  } else {
    wait(store.local->saveWeeklyTemplateField(key, text, week));
  }
}

// The text of a one-line or multi-line editor.
QString editorText(QWidget* editor) {
  if (auto* line = qobject_cast<QLineEdit*>(editor)) return line->text();
  if (auto* multi = qobject_cast<QPlainTextEdit*>(editor)) return multi->toPlainText();
  return {};
}

// The local start time as the dialogs write it, such as "09:15". Blocks come back from the store
// in UTC, so the conversion must come before the hour is taken.
QString startOf(const PlannerTimeBlock& b) {
  const DateTime s = b.startAt.toLocal();
  return vt::daily::timeText(s.hour(), s.minute());
}

// The local end time, converted in the same way as the start.
QString endOf(const PlannerTimeBlock& b) {
  const DateTime e = b.endAt.toLocal();
  return vt::daily::timeText(e.hour(), e.minute());
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot with the added `_data` suffix first
// to fill its table, once per test; the test then runs once for each row. A failed check returns
// from the slot, and the Rig's destructor still cleans up.
class DailyPageTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutFollowsTheWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wide");
    QTest::newRow("three columns") << 1280 << true;
    // The breakpoint itself counts as wide: 660 pixels already give the wide layout.
    QTest::newRow("at the breakpoint") << 660 << true;
    QTest::newRow("one column") << 620 << false;
  }
  void layoutFollowsTheWidth() {
    QFETCH(int, width);
    QFETCH(bool, wide);
    Rig rig(width);
    QCOMPARE(rig.page->wideLayout(), wide);
    // The sleep card has to be there in either layout, so a change of columns must not drop it.
    QVERIFY(rig.page->findChild<QWidget*>("daily.sleepCard")->isVisible());
  }

  void aTapOnTheQuarterPastNineRowCreatesThere() {
    // Fixes the present at 08:00 on the tested day. It is declared before the rig, so it holds
    // from the building of the page until after its end.
    vt::Clock::Override clock(DateTime::local(2026, 3, 11, 8, 0));
    Rig rig;
    // Rows are numbered in quarter hours from midnight, whatever the first visible hour is: row 37
    // is 37 × 15 = 555 minutes, which is 09:15. The 4 pixels keep the tap inside the row and off
    // its upper edge.
    rig.mouse(QEvent::MouseButtonPress, QPointF(100, rig.grid().rowTop(37) + 4));
    rig.mouse(QEvent::MouseButtonRelease, QPointF(100, rig.grid().rowTop(37) + 4));
    DialogFrame* dialog = rig.dialog("daily.createDialog");
    QVERIFY(dialog);
    auto* start = dialog->findChild<QComboBox*>("daily.createDialog.start");
    auto* duration = dialog->findChild<QComboBox*>("daily.createDialog.duration");
    auto* category = dialog->findChild<QComboBox*>("daily.createDialog.category");
    QCOMPARE(start->currentText(), QString("09:15"));
    QCOMPARE(start->itemText(0), QString("05:00"));
    QCOMPARE(start->itemText(start->count() - 1), QString("22:45"));
    QCOMPARE(duration->currentText(), QString("15m"));
    QCOMPARE(category->currentText(), QString("Neon Amber"));
    // The controller has to know that a dialog is open while it is shown, and must be told again
    // when it closes; the last check of this test covers the second half.
    QVERIFY(rig.page->controller().modalOpen());
    // The spaces around the title must be gone once the block is stored.
    dialog->findChild<QLineEdit*>("daily.createDialog.title")->setText("  Standup  ");
    QTest::mouseClick(rig.button(dialog, "Save"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return rig.store.blocksOn(kWednesday).size() == 1; }, 3000));
    const PlannerTimeBlock block = rig.store.blocksOn(kWednesday).front();
    QCOMPARE(block.title, QString("Standup"));
    QCOMPARE(startOf(block), QString("09:15"));
    QCOMPARE(endOf(block), QString("09:30"));
    QVERIFY(!rig.page->controller().modalOpen());
  }

  void tapsOpenTheRightDialogs_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("a block opens the editor") << "growth"
                                              << "daily.editDialog";
    QTest::newRow("managed sleep opens the sleep dialog") << "_managed_sleep_"
                                                          << "daily.sleepDialog";
  }
  void tapsOpenTheRightDialogs() {
    QFETCH(QString, category);
    QFETCH(QString, dialog);
    Rig rig;
    rig.store.addBlock("Tile", category, kWednesday, 10, 0, 60);
    QVERIFY(rig.tiles(1));
    const QPointF centre = rig.grid().tiles().front().bodyRect().center();
    rig.mouse(QEvent::MouseButtonPress, centre);
    rig.mouse(QEvent::MouseButtonRelease, centre);
    DialogFrame* shown = rig.dialog(dialog.toLatin1().constData());
    QVERIFY(shown);
    shown->reject();
    QVERIFY(QTest::qWaitFor([&] { return !rig.page->controller().modalOpen(); }, 2000));
    // Closing without saving writes nothing. The block that addBlock stored does not show in these
    // counters, so zero is the right sum even though the day has one.
    QCOMPARE(rig.store.repo->updates + rig.store.repo->creates, 0);
  }

  void dragMovesAndAltDragCopies_data() {
    QTest::addColumn<bool>("altAtStart");
    QTest::addColumn<bool>("altAtDrop");
    // Alt makes a copy when it is held at the start or at the drop; one of the two is enough. A
    // copy leaves the original in place, hence two blocks.
    QTest::addColumn<int>("count");
    QTest::newRow("move") << false << false << 1;
    QTest::newRow("alt at the start copies") << true << false << 2;
    QTest::newRow("alt at the drop copies") << false << true << 2;
  }
  void dragMovesAndAltDragCopies() {
    QFETCH(bool, altAtStart);
    QFETCH(bool, altAtDrop);
    QFETCH(int, count);
    Rig rig;
    // 20 minutes is no whole number of slots. After the drop the block runs from 14:00 to 14:15,
    // so a drag also brings the length down to whole quarter hours.
    rig.store.addBlock("Write", "growth", kWednesday, 10, 0, 20);
    QVERIFY(rig.tiles(1));
    const vt::daily::GridTile tile = rig.grid().tiles().front();
    const QPointF from = tile.bodyRect().center();
    // Row 56 is 56 / 4 = 14:00, and the pointer ends 3 pixels below its top.
    const QPointF to(from.x(), rig.grid().rowTop(56) + 3);
    rig.mouse(QEvent::MouseButtonPress, from, altAtStart ? Qt::AltModifier : Qt::NoModifier);
    rig.mouse(QEvent::MouseMove, from + QPointF(0, 20),
              altAtStart ? Qt::AltModifier : Qt::NoModifier);
    QVERIFY(rig.grid().dragging());
    // This move carries no modifier. In the "alt at the start" row the grid therefore has to
    // remember the key from the beginning of the drag, as the release does not show it either.
    rig.mouse(QEvent::MouseMove, to);
    rig.mouse(QEvent::MouseButtonRelease, to, altAtDrop ? Qt::AltModifier : Qt::NoModifier);
    QVERIFY(!rig.grid().dragging());
    // Waits for exactly one write in total. A copy that also rewrote its original would count two.
    QVERIFY(QTest::qWaitFor([&] { return rig.store.repo->updates + rig.store.repo->creates == 1; },
                            3000));
    const auto blocks = rig.store.blocksOn(kWednesday);
    QCOMPARE(int(blocks.size()), count);
    // The last block of the day is the one that was dropped: the moved block itself, or the copy
    // at 14:00 after the original at 10:00.
    QCOMPARE(startOf(blocks.back()), QString("14:00"));
    QCOMPARE(endOf(blocks.back()), QString("14:15"));
  }

  void aHandleDragResizesWithinItsClamps() {
    Rig rig;
    rig.store.addBlock("Plan", "growth", kWednesday, 22, 0, 30);
    QVERIFY(rig.tiles(1));
    const QRectF handle = rig.grid().tiles().front().bottomHandleRect();
    QVERIFY(!handle.isEmpty());
    // The pull goes 260 pixels down although two slots are left between the block's end at 22:30
    // and the end of the visible day, so the new end has to stop at 23:00.
    rig.drag(handle.center(), handle.center() + QPointF(0, 20 * 13));
    QVERIFY(QTest::qWaitFor([&] { return rig.store.repo->updates == 1; }, 3000));
    QCOMPARE(endOf(rig.store.blocksOn(kWednesday).front()), QString("23:00"));
  }

  // A tile 1 to 4 slots high, driven with QTest's mouse: a tap anywhere on it (its handles
  // included) opens the editor, a drag from its middle moves it, a drag from an end resizes it.
  void shortTilesStayUsable_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("gesture");
    // Each length gets three taps and three drags, which makes 24 rows for the four lengths. The
    // short tiles matter most, since the handles there take up space that a tap or a move needs
    // too.
    for (int n = 1; n <= 4; ++n) {
      for (const char* where : {"top", "middle", "bottom"})
        QTest::addRow("%d slots, tap at the %s", n, where) << n << where << "tap";
      QTest::addRow("%d slots, drag from the middle", n) << n << "middle"
                                                         << "move";
      QTest::addRow("%d slots, drag the top end up", n) << n << "top"
                                                        << "resize";
      QTest::addRow("%d slots, drag the bottom end down", n) << n << "bottom"
                                                             << "resize";
    }
  }
  void shortTilesStayUsable() {
    QFETCH(int, length);
    QFETCH(QString, where);
    QFETCH(QString, gesture);
    Rig rig;
    rig.store.addBlock("Call", "growth", kWednesday, 10, 0, length * 15);
    QVERIFY(rig.tiles(1));
    const QRectF r = rig.grid().tiles().front().rect;
    // One pixel inside the tile's edge, which is where a handle has to react to a drag and still
    // let a plain tap through to the editor.
    const qreal y = where == "top"      ? r.top() + 1
                    : where == "bottom" ? r.bottom() - 1
                                        : r.center().y();
    const QPoint at = QPointF(r.center().x(), y).toPoint();
    QWidget* grid = &rig.grid();
    if (gesture == "tap") {
      QTest::mouseClick(grid, Qt::LeftButton, {}, at);
      DialogFrame* shown = rig.dialog("daily.editDialog");
      QVERIFY(shown);
      shown->reject();
      QVERIFY(QTest::qWaitFor([&] { return !rig.page->controller().modalOpen(); }, 2000));
      QCOMPARE(rig.store.repo->updates, 0);
      return;
    }
    // A move goes 8 rows down, which is two hours. A resize goes one row outwards: up (-1) for the
    // top end, down for the bottom end.
    const int rows = gesture == "move" ? 8 : (where == "top" ? -1 : 1);
    const QPoint to = at + QPoint(0, static_cast<int>(rows * vt::daily::kSlotHeight));
    QTest::mousePress(grid, Qt::LeftButton, {}, at);
    // A short first step in the direction of the drag lets it begin close to where the button went
    // down, and so on the part of the tile under test.
    QTest::mouseMove(grid, at + QPoint(0, rows > 0 ? 6 : -6));
    QTest::mouseMove(grid, to);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
    QVERIFY(QTest::qWaitFor([&] { return rig.store.repo->updates == 1; }, 3000));
    const PlannerTimeBlock b = rig.store.blocksOn(kWednesday).front();
    if (gesture == "move") {
      // The block starts at the slot under the pointer, wherever the tile was grabbed. A longer
      // tile has its middle further down, so the expected time is computed from the pointer: slot
      // 50, for instance, gives hour 50 / 4 = 12 and minute 50 % 4 × 15 = 30, hence 12:30.
      QCOMPARE(startOf(b), vt::daily::timeText(rig.grid().slotAt(to.y()) / 4,
                                               rig.grid().slotAt(to.y()) % 4 * 15));
      QCOMPARE(b.durationSlots(), length);
    } else {
      QCOMPARE(b.durationSlots(), length + 1);
      // Pulling the top end moves the start one slot earlier, from 10:00 to 09:45, and leaves the
      // end alone; pulling the bottom end leaves the start alone. Either way the block grows by
      // one slot.
      QCOMPARE(startOf(b), QString(where == "top" ? "09:45" : "10:00"));
    }
  }

  // A drop above or below the grid's rows writes nothing; the block stays.
  void aDropOutsideTheRowsWritesNothing_data() {
    QTest::addColumn<bool>("above");
    QTest::newRow("above") << true;
    QTest::newRow("below") << false;
  }
  void aDropOutsideTheRowsWritesNothing() {
    QFETCH(bool, above);
    Rig rig;
    rig.store.addBlock("Write", "growth", kWednesday, 10, 0, 30);
    QVERIFY(rig.tiles(1));
    QWidget* grid = &rig.grid();
    const QPoint from = rig.grid().tiles().front().bodyRect().center().toPoint();
    // 20 pixels outside the grid on the tested side. The mouse is still held, so the grid goes on
    // receiving the moves.
    const QPoint to(from.x(), above ? -20 : grid->height() + 20);
    QTest::mousePress(grid, Qt::LeftButton, {}, from);
    QTest::mouseMove(grid, from + QPoint(0, 10));
    QVERIFY(rig.grid().dragging());
    // Shows first that a drop inside the rows does have a target, so that the missing target
    // outside means something.
    QVERIFY(rig.grid().dropSlotAt(from + QPoint(0, 10)).has_value());
    QTest::mouseMove(grid, to);
    QVERIFY(!rig.grid().dropSlotAt(to));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
    // There is no event to wait for when nothing should happen, so a mistaken write gets 100
    // milliseconds to show up before the counters are read.
    vt::test::spin(100);
    QCOMPARE(rig.store.repo->updates + rig.store.repo->creates, 0);
    QCOMPARE(startOf(rig.store.blocksOn(kWednesday).front()), QString("10:00"));
  }

  // The create dialog keeps what was typed while the page changes between its narrow and wide
  // layouts, and Save writes the block.
  void aDialogSurvivesALayoutChange() {
    Rig rig;
    QTest::mouseClick(&rig.grid(), Qt::LeftButton, {},
                      QPointF(100, rig.grid().rowTop(44) + 4).toPoint());
    DialogFrame* dialog = rig.dialog("daily.createDialog");
    QVERIFY(dialog);
    // Turns null if the layout change destroys the dialog. A plain pointer would dangle, and the
    // check below could not tell.
    QPointer<DialogFrame> guard(dialog);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("daily.createDialog.title"), "Deep work");
    // 620 is below the breakpoint and 1280 above it, so the page changes its layout twice. The
    // event loop runs after each resize to let the change take effect.
    rig.root->resize(620, 900);
    vt::test::spin(50);
    rig.root->resize(1280, 900);
    vt::test::spin(50);
    QVERIFY(guard && guard->isVisible());
    QCOMPARE(guard->findChild<QLineEdit*>("daily.createDialog.title")->text(),
             QString("Deep work"));
    QTest::mouseClick(rig.button(guard, "Save"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return rig.store.blocksOn(kWednesday).size() == 1; }, 3000));
    QCOMPARE(rig.store.blocksOn(kWednesday).front().title, QString("Deep work"));
  }

  // A stored title of 1,000 characters survives an Update that did not touch it.
  void anUntouchedLongTitleIsKept() {
    // The last character differs from the rest, so a title that lost its end is visible as such in
    // the comparison.
    const QString longTitle = QString(999, QLatin1Char('a')) + QLatin1Char('z');
    Rig rig;
    rig.store.addBlock(longTitle, "growth", kWednesday, 10, 0, 60);
    QVERIFY(rig.tiles(1));
    QTest::mouseClick(&rig.grid(), Qt::LeftButton, {},
                      rig.grid().tiles().front().bodyRect().center().toPoint());
    DialogFrame* dialog = rig.dialog("daily.editDialog");
    QVERIFY(dialog);
    // The editor must load the whole title; a field that cut it on opening would save the short
    // text on Update.
    QCOMPARE(dialog->findChild<QLineEdit*>("daily.editDialog.title")->text(), longTitle);
    QPushButton* update = nullptr;
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == "Update") update = b;
    QTest::mouseClick(update, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return rig.store.repo->updates == 1; }, 3000));
    QCOMPARE(rig.store.blocksOn(kWednesday).front().title, longTitle);
  }

  void losingTheWindowFocusWritesPendingSaves() {
    Rig rig;
    rig.page->controller().editRowText(true, 0, "Call the bank");
    // The edit is held back at first rather than written at once, which is what makes the next
    // step worth testing.
    QCOMPARE(rig.page->controller().pendingSaveCount(), 1);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(rig.root.get(), &deactivate);
    // The queue must be empty as soon as the event has been handled, since the application may not
    // get another chance. The write itself finishes later, so it is waited for.
    QCOMPARE(rig.page->controller().pendingSaveCount(), 0);
    QVERIFY(QTest::qWaitFor([&] { return rig.store.repo->sectionSaves == 1; }, 2000));
  }

  void theAppBarStepsTheDate() {
    Rig rig;
    rig.page->findChild<QAbstractButton*>("daily.next")->click();
    QCOMPARE(rig.page->controller().selectedDate(), DateTime::local(2026, 3, 12));
    rig.page->findChild<QAbstractButton*>("daily.previous")->click();
    // Two steps back from the 12th pass the starting day and end on the 10th, so both directions
    // are tested away from the start as well.
    rig.page->findChild<QAbstractButton*>("daily.previous")->click();
    QCOMPARE(rig.page->controller().selectedDate(), DateTime::local(2026, 3, 10));
    // A page opened without a navigation source shows the home button in place of the back button.
    QVERIFY(rig.page->findChild<QWidget*>("daily.home")->isVisibleTo(rig.page));
    QVERIFY(!rig.page->findChild<QWidget*>("daily.back")->isVisibleTo(rig.page));
  }

  // The icons of the bar and of the sleep chip are drawn once per colour: each theme switch,
  // also back to the first theme, shows them in that theme's colours.
  void theIconsFollowEveryThemeSwitch() {
    Rig rig;
    // Takes the colour of the most opaque pixel. Strokes have half-transparent edges, so any other
    // pixel could be a blend; rgb() leaves the alpha out of the comparison.
    const auto ink = [](const QAbstractButton* button) {
      const QImage image = button->icon().pixmap(button->iconSize()).toImage();
      QColor strongest;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QColor c = image.pixelColor(x, y);
          if (!strongest.isValid() || c.alpha() > strongest.alpha()) strongest = c;
        }
      }
      return strongest.rgb();
    };
    const auto* chip = rig.page->findChild<QPushButton*>("daily.sleepChip");
    // The rig starts in the light theme, so every pass is a real switch. The third returns to a
    // theme whose icons were already drawn once, where an icon kept from another theme would show
    // up.
    for (const bool dark : {true, false, true}) {
      const vt::ThemeData& theme = dark ? vt::AppTheme::darkTheme() : vt::AppTheme::lightTheme();
      rig.scope->setTheme(theme, false);
      QApplication::processEvents();
      QCOMPARE(ink(chip), theme.colors().sleepText.rgb());
      for (const char* name : {"daily.home", "daily.previous", "daily.next", "daily.back"})
        QCOMPARE(ink(rig.page->findChild<QToolButton*>(name)), theme.colors().textPrimary.rgb());
    }
  }

  // A field is clicked into and typed in, then ">" is clicked while it keeps the focus: what was
  // typed is stored for the day it was typed on; the field shows the next day's stored text, and
  // typing goes on from it.
  void aFieldFocusedAcrossNextKeepsEachDaysText_data() {
    QTest::addColumn<DateTime>("from");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("suffix");
    // The day after this one belongs to the next week's template, so stepping forward has to load
    // another template as well as another day.
    const DateTime sunday = DateTime::local(2026, 3, 15);
    QTest::newRow("affirmation, into the next week") << sunday << "daily.reflection.affirmation"
                                                     << "_reflection_affirmation";
    QTest::newRow("affirmation, in the week") << kWednesday << "daily.reflection.affirmation"
                                              << "_reflection_affirmation";
    QTest::newRow("action, in the week") << kWednesday << "daily.action.0.editor"
                                         << "_todo";
    QTest::newRow("action, into the next week") << sunday << "daily.action.0.editor"
                                                << "_todo";
    QTest::newRow("focus, into the next week") << sunday << "daily.focus.editor"
                                               << "_event";
  }
  void aFieldFocusedAcrossNextKeepsEachDaysText() {
    QFETCH(DateTime, from);
    QFETCH(QString, editor);
    QFETCH(QString, suffix);
    const DateTime next = vt::PlannerDateUtils::toLocalCalendarDate(from.addCalendarDays(1));
    // Just the next day has stored text. The first day's field starts out empty, so "Old day" is
    // all it should hold later.
    Rig rig(1280, from,
            [&](vt::test::DailyFixture& store) { storeText(store, next, suffix, "Stored plan"); });
    auto* field = rig.page->findChild<QWidget*>(editor);
    QVERIFY(field);
    auto* multi = qobject_cast<QPlainTextEdit*>(field);
    // A multi-line editor takes its mouse input through its viewport, a one-line editor directly.
    QTest::mouseClick(multi ? multi->viewport() : field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, "Old day");

    // The click changes the day while the edit is still in the field. The field must hand "Old
    // day" over to the first day before it takes on the text of the next.
    QTest::mouseClick(rig.page->findChild<QAbstractButton*>("daily.next"), Qt::LeftButton);
    QCOMPARE(rig.page->controller().selectedDate(), next);
    QTRY_COMPARE(editorText(field), QString("Stored plan"));
    // The button does not take the focus, so typing goes on in the same editor, now at the end of
    // "Stored plan" and for the new day.
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, " too");
    QCOMPARE(editorText(field), QString("Stored plan too"));
    if (!multi) QTest::keyClick(field, Qt::Key_Return);  // a one-line row hands over on submit

    QTRY_COMPARE(storedText(rig.store, next, suffix), QString("Stored plan too"));
    // The first day is read last: typing and saving on the second day must not have changed what
    // was stored for the first.
    QTRY_COMPARE(storedText(rig.store, from, suffix), QString("Old day"));
    // The seeded row was marked important, and editing its text must keep that mark.
    if (!multi) QCOMPARE(storedStatus(rig.store, next, suffix), QString("important"));
  }

  // Blocks read back from the store carry UTC starts; a legacy sleep block under the managed
  // night of its local day is hidden in every zone, and each block is drawn once.
  void aLegacySleepBlockUnderTheManagedNightIsDrawnOnce_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minutes");
    // Both rows choose hours at which the UTC date differs from the local one. Midnight on 11
    // March in Seoul is 15:00 UTC on the 10th; 21:00 on 11 March in New York, on daylight time, is
    // 01:00 UTC on the 12th. Matching the blocks by UTC day would therefore go wrong.
    QTest::newRow("Seoul, a night from midnight") << QByteArray("Asia/Seoul") << 0 << 540;
    QTest::newRow("New York, an evening") << QByteArray("America/New_York") << 21 << 120;
  }
  void aLegacySleepBlockUnderTheManagedNightIsDrawnOnce() {
    QFETCH(QByteArray, zone);
    QFETCH(int, hour);
    QFETCH(int, minutes);
    // The zone has to be in force before any local date is made. The shared kWednesday was made
    // before this switch, so the test makes its own date below.
    const ZoneOverride inZone(zone.constData());
    const DateTime wednesday = DateTime::local(2026, 3, 11);
    Rig rig(1280, wednesday);
    rig.store.addBlock("Sleep", "_managed_sleep_", wednesday, hour, 0, minutes);
    // Starts half an hour into the managed night and ends together with it. In Seoul that is 00:30
    // to 09:00 under 00:00 to 09:00.
    rig.store.addBlock("Sleep", "sleep", wednesday, hour, 30, minutes - 30);
    rig.store.addBlock("Read", "growth", wednesday, 14, 0, 30);
    QVERIFY(rig.store.blocksOn(wednesday).front().startAt.isUtc());
    // All three blocks reach the controller; the legacy one is left out later, when the grid makes
    // its tiles.
    QVERIFY(QTest::qWaitFor([&] { return rig.page->controller().blocks().size() == 3; }, 3000));
    rig.grid().refresh();
    QStringList drawn;
    for (const vt::daily::GridTile& tile : rig.grid().tiles()) {
      drawn << QStringLiteral("%1@%2").arg(tile.block.category).arg(tile.segment.startSlot);
    }
    drawn.sort();
    // The slots are local: midnight is 0 and 21:00 is 84. The night in Seoul keeps slot 0 although
    // the visible hours begin at 5. After sorting, "_" comes before "g", so the managed night is
    // listed first.
    QCOMPARE(drawn, (QStringList{QStringLiteral("_managed_sleep_@%1").arg(hour * 4), "growth@56"}));
  }

  // The grid draws only what a paint exposes; painted strip by strip it gives the same pixels as
  // in one paint (tiles that cross a strip's edge, their glow and the hour labels included).
  void aPaintOfPartOfTheGridDrawsWhatTheWholePaintDraws() {
    Rig rig(1280, kWednesday);
    const char* categories[] = {"impact_direct", "growth", "rest", "_managed_sleep_"};
    // Starts spread from 05:00 to 22:45 with lengths from 15 to 75 minutes, and some blocks
    // overlap: number 3 runs from 07:45 to 08:45 and number 4 from 08:00 to 09:15. Tiles drawn
    // side by side are covered too.
    for (int i = 0; i < 24; ++i) {
      rig.store.addBlock(QStringLiteral("Block %1 with a longer title").arg(i),
                         QString::fromLatin1(categories[i % 4]), kWednesday, 5 + (i * 3) / 4,
                         (i % 4) * 15, 15 + 15 * (i % 5));
    }
    QVERIFY(QTest::qWaitFor([&] { return rig.page->controller().blocks().size() == 24; }, 3000));
    rig.grid().refresh();
    vt::DailyTimeGrid& grid = rig.grid();
    const qreal dpr = grid.devicePixelRatioF();
    QImage whole(grid.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(dpr);
    // Both images start out white, so pixels that the grid leaves unpainted compare as equal.
    whole.fill(Qt::white);
    grid.render(&whole);
    QImage strips(whole.size(), whole.format());
    strips.setDevicePixelRatio(dpr);
    strips.fill(Qt::white);
    constexpr int kStrip = 37;
    for (int y = 0; y < grid.height(); y += kStrip) {
      // The target offset equals the top of the region, so each strip lands where it lies in the
      // whole picture. The last strip may reach past the grid's lower edge.
      grid.render(&strips, QPoint(0, y), QRegion(0, y, grid.width(), kStrip));
    }
    QCOMPARE(strips, whole);
  }

  // A block write that fails keeps its dialog open with what was typed, the failure and its cause
  // under the fields and in the message bar; once the fault is gone the same button writes.
  void aFailedBlockWriteKeepsTheDialogWithItsCause_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("message");
    // The text in brackets is the cause. The Korean rows expect both the sentence and the cause in
    // Korean.
    const QString en = "Save failed. Please try again. (%1)";
    const QString ko = "저장에 실패했습니다. 다시 시도해주세요. (%1)";
    const QString full = en.arg("disk full");
    const QString readOnly = en.arg("the database is read-only");
    const QString inUse = en.arg("the database is in use by another program");
    auto row = [](const char* name, const char* action, const char* fault, const char* locale,
                  const QString& message) {
      QTest::newRow(name) << QString(action) << QString(fault) << QString(locale) << message;
    };
    row("create, disk full", "create", "full", "en", full);
    row("create, read-only", "create", "readonly", "en", readOnly);
    row("create, in use by another program", "create", "locked", "en", inUse);
    row("update, read-only, Korean", "update", "readonly", "ko",
        ko.arg("데이터베이스가 읽기 전용입니다"));
    row("update, in use by another program", "update", "locked", "en", inUse);
    row("delete, read-only", "delete", "readonly", "en", readOnly);
  }
  void aFailedBlockWriteKeepsTheDialogWithItsCause() {
    QFETCH(QString, action);
    QFETCH(QString, fault);
    QFETCH(QString, locale);
    QFETCH(QString, message);
    const QString title = QString(150, QLatin1Char('t'));
    Rig rig(1280, kWednesday, {}, locale.toLatin1().constData());
    const bool create = action == "create";
    if (!create) {
      // Update and delete need an existing block; create starts from an empty day and taps the
      // free 11:00 row (44 / 4) instead.
      rig.store.addBlock("Plan", "growth", kWednesday, 10, 0, 60);
      QVERIFY(rig.tiles(1));
    }
    QTest::mouseClick(&rig.grid(), Qt::LeftButton, {},
                      create ? QPointF(100, rig.grid().rowTop(44) + 4).toPoint()
                             : rig.grid().tiles().front().bodyRect().center().toPoint());
    const char* name = create ? "daily.createDialog" : "daily.editDialog";
    // A QPointer, because the end of the test waits for it to turn null once the dialog is gone.
    QPointer<DialogFrame> dialog = rig.dialog(name);
    QVERIFY(dialog);
    auto* titleField = dialog->findChild<QLineEdit*>(QString::fromLatin1(name) + ".title");
    if (action != "delete") {
      // The typed title replaces the stored one in the editor and not merely extends it.
      titleField->selectAll();
      QTest::keyClicks(titleField, title);
    }
    // Keeps the database locked for as long as it lives. Declared after the rig, it is also
    // released before the store closes if a check fails early.
    std::unique_ptr<vt::test::DailyFixture::AnotherProgram> other;
    if (fault == "full") {
      // The fault comes in after the dialog has been opened and filled, so it is the write alone
      // that meets it.
      rig.store.fillTheDisk(title.size());
    } else if (fault == "readonly") {
      // With this SQLite setting the connection refuses to write but still reads, so the store can
      // be checked while the fault lasts.
      wait(rig.store.db->execute(QStringLiteral("PRAGMA query_only = 1")));
    } else {
      other = rig.store.lockedByAnotherProgram();
    }
    // "Update" is looked up in English in the Korean row too: that label is the same in both
    // languages.
    const QString buttonText = create ? "Save" : action == "update" ? "Update" : "Delete";
    QTest::mouseClick(rig.button(dialog, buttonText), Qt::LeftButton);
    auto* error = dialog->findChild<QLabel*>(QString::fromLatin1(name) + ".error");
    QVERIFY(error);
    QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), 10000);
    QCOMPARE(error->text(), message);
    QCOMPARE(rig.message(), message);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(titleField->text(), action == "delete" ? QString("Plan") : title);
    // The dialog has grown to hold the line: no field is squeezed.
    QTRY_VERIFY(titleField->height() >= titleField->minimumSizeHint().height());
    QVERIFY(rig.button(dialog, buttonText)->isEnabled());
    // A failed write must leave no trace: no block after a create, the old title after an update,
    // and the block still there after a delete.
    const auto stored = rig.store.blocksOn(kWednesday);
    QCOMPARE(int(stored.size()), create ? 0 : 1);
    if (!create) QCOMPARE(stored.front().title, QString("Plan"));

    if (fault == "full") {
      // Raises the limit on the number of database pages, so that the file can grow again and the
      // write finds room.
      wait(rig.store.db->execute(QStringLiteral("PRAGMA max_page_count = 1000000")));
    } else if (fault == "readonly") {
      wait(rig.store.db->execute(QStringLiteral("PRAGMA query_only = 0")));
    } else {
      other.reset();
    }
    // The same dialog and button are used again with nothing typed anew, so what gets stored is
    // the input kept from the failed attempt.
    QTest::mouseClick(rig.button(dialog, buttonText), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 5000);
    const auto written = rig.store.blocksOn(kWednesday);
    if (action == "delete") {
      QVERIFY(written.empty());
    } else {
      QCOMPARE(int(written.size()), 1);
      QCOMPARE(written.front().title, title);
    }
    QTRY_VERIFY(!rig.page->controller().modalOpen());
  }

  // A sleep write that fails keeps the sleep dialog open with the chosen value, the failure and
  // its cause under the slider and in the message bar; once the fault is gone the same button
  // writes.
  void aFailedSleepWriteKeepsTheDialogWithItsCause_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("message");
    const QString en = "Save failed. Please try again. (%1)";
    const QString ko = "저장에 실패했습니다. 다시 시도해주세요. (%1)";
    QTest::newRow("save, read-only") << "Save"
                                     << "readonly"
                                     << "en" << en.arg("the database is read-only");
    QTest::newRow("save, in use by another program, Korean")
        << "Save"
        << "locked"
        << "ko" << ko.arg("다른 프로그램이 데이터베이스를 사용 중입니다");
    QTest::newRow("delete, read-only, Korean") << "삭제"
                                               << "readonly"
                                               << "ko" << ko.arg("데이터베이스가 읽기 전용입니다");
    QTest::newRow("delete, in use by another program")
        << "Delete"
        << "locked"
        << "en" << en.arg("the database is in use by another program");
  }
  void aFailedSleepWriteKeepsTheDialogWithItsCause() {
    QFETCH(QString, button);
    QFETCH(QString, fault);
    QFETCH(QString, locale);
    QFETCH(QString, message);
    // The delete button's label depends on the language, while "Save" is the same in both, so
    // anything other than "Save" is a delete.
    const bool remove = button != "Save";
    Rig rig(1280, kWednesday, {}, locale.toLatin1().constData());
    QTest::mouseClick(rig.page->findChild<QPushButton*>("daily.sleepChip"), Qt::LeftButton);
    QPointer<DialogFrame> dialog = rig.dialog("daily.sleepDialog");
    QVERIFY(dialog);
    // The first round saves the dialog's initial 7 hours. This gives a delete something to remove,
    // and a failed save an old value that must stay.
    QTest::mouseClick(rig.button(dialog, "Save"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 5000);
    QTRY_COMPARE(storedSleep(rig.store, kWednesday), 7.0);
    QTRY_VERIFY(!rig.page->controller().modalOpen());

    QTest::mouseClick(rig.page->findChild<QPushButton*>("daily.sleepChip"), Qt::LeftButton);
    dialog = rig.dialog("daily.sleepDialog");
    QVERIFY(dialog);
    auto* slider = dialog->findChild<QSlider*>("daily.sleepDialog.slider");
    auto* value = dialog->findChild<QLabel*>("daily.sleepDialog.value");
    QVERIFY(slider && value);
    QTest::keyClick(slider, Qt::Key_Left);
    QTest::keyClick(slider, Qt::Key_Left);
    const QString chosen = value->text();
    // The slider counts quarter hours: 7 hours are 28 steps, two presses of the left key make 26,
    // and 26 / 4 = 6.5 is the value stored at the end.
    QCOMPARE(slider->value(), 26);
    std::unique_ptr<vt::test::DailyFixture::AnotherProgram> other;
    if (fault == "readonly") {
      wait(rig.store.db->execute(QStringLiteral("PRAGMA query_only = 1")));
    } else {
      other = rig.store.lockedByAnotherProgram();
    }
    QTest::mouseClick(rig.button(dialog, button), Qt::LeftButton);
    auto* error = dialog->findChild<QLabel*>("daily.sleepDialog.error");
    QVERIFY(error);
    QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), 10000);
    QCOMPARE(error->text(), message);
    QCOMPARE(rig.message(), message);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(slider->value(), 26);
    QCOMPARE(value->text(), chosen);
    QVERIFY(rig.button(dialog, button)->isEnabled());
    QCOMPARE(storedSleep(rig.store, kWednesday), 7.0);
    // While the dialog stays open after the failure, the controller must still treat it as open.
    QVERIFY(rig.page->controller().modalOpen());

    if (fault == "readonly") {
      wait(rig.store.db->execute(QStringLiteral("PRAGMA query_only = 0")));
    } else {
      other.reset();
    }
    QTest::mouseClick(rig.button(dialog, button), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 5000);
    // After a delete the day holds 0 hours. It is not missing from the store, for which
    // storedSleep would give -1.
    QTRY_COMPARE(storedSleep(rig.store, kWednesday), remove ? 0.0 : 6.5);
    QTRY_VERIFY(!rig.page->controller().modalOpen());
  }

  // A row or field edit whose write fails shows the failure with its cause; the field keeps
  // what was typed, and the edit is written once the fault is gone.
  void aFailedFieldWriteShowsItsCauseAndKeepsTheText_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("message");
    QTest::newRow("action row, read-only")
        << "daily.action.0.editor"
        << "_todo"
        << "readonly"
        << "en"
        << "Save failed. Please try again. (the database is read-only)";
    QTest::newRow("focus row, in use by another program, Korean")
        << "daily.focus.editor"
        << "_event"
        << "locked"
        << "ko"
        << "저장에 실패했습니다. 다시 시도해주세요. (다른 프로그램이 데이터베이스를 사용 중입니다)";
    QTest::newRow("affirmation, read-only, Korean")
        << "daily.reflection.affirmation"
        << "_reflection_affirmation"
        << "readonly"
        << "ko"
        << "저장에 실패했습니다. 다시 시도해주세요. (데이터베이스가 읽기 전용입니다)";
  }
  void aFailedFieldWriteShowsItsCauseAndKeepsTheText() {
    QFETCH(QString, editor);
    QFETCH(QString, suffix);
    QFETCH(QString, fault);
    QFETCH(QString, locale);
    QFETCH(QString, message);
    Rig rig(1280, kWednesday, {}, locale.toLatin1().constData());
    auto* field = rig.page->findChild<QWidget*>(editor);
    QVERIFY(field);
    std::unique_ptr<vt::test::DailyFixture::AnotherProgram> other;
    // The fault is in place before anything is typed, because a field hands over its edit by
    // itself and not through a button.
    if (fault == "readonly") {
      wait(rig.store.db->execute(QStringLiteral("PRAGMA query_only = 1")));
    } else {
      other = rig.store.lockedByAnotherProgram();
    }
    auto* multi = qobject_cast<QPlainTextEdit*>(field);
    QTest::mouseClick(multi ? multi->viewport() : field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, "Call the bank");
    // A one-line row hands its edit over on Return, a multi-line field when the focus leaves.
    if (multi) {
      // Any other editor would do; taking the focus makes the multi-line field give up its edit.
      rig.page->findChild<QWidget*>("daily.action.5.editor")->setFocus();
    } else {
      QTest::keyClick(field, Qt::Key_Return);
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.message(), message, 10000);
    QCOMPARE(editorText(field), QString("Call the bank"));
    // The first attempt must not have reached the store.
    QCOMPARE(storedText(rig.store, kWednesday, suffix), QString());

    if (fault == "readonly") {
      wait(rig.store.db->execute(QStringLiteral("PRAGMA query_only = 0")));
    } else {
      other.reset();
    }
    // The page shows the day again (a block arrives) with the field no longer focused: it still
    // holds the edit; leaving the window writes it.
    field->clearFocus();
    rig.store.addBlock("Other", "growth", kWednesday, 8, 0, 30);
    // The new tile proves that the page has taken in the change, so the text compared next is what
    // the field holds after that update.
    QVERIFY(rig.tiles(1));
    QCOMPARE(editorText(field), QString("Call the bank"));
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(rig.root.get(), &deactivate);
    // The kept edit is written without being typed again, now that the database accepts writes.
    QTRY_COMPARE(storedText(rig.store, kWednesday, suffix), QString("Call the bank"));
  }

  void signedOutWritesShowTheExpiredNotice() {
    Rig rig;
    rig.auth->signOutNow();
    // Calls the controller directly, so the refusal is shown to come from there and not from a
    // dialog.
    wait(rig.page->controller().createBlock("Blocked", "growth", 40, 1));
    QVERIFY(vt::MessageBar::current(rig.page));
    QCOMPARE(vt::MessageBar::current(rig.page)->text(),
             QString("Login expired. Cannot save. Please log in again."));
    // The write is turned down before it gets to the repository.
    QCOMPARE(rig.store.repo->creates, 0);
  }
};

// Supplies main() with an application object for the widgets and runs the class. The moc file is
// included after it because a class with Q_OBJECT in a source file needs its generated code
// compiled into that same file.
QTEST_MAIN(DailyPageTest)
#include "daily_page_test.moc"
