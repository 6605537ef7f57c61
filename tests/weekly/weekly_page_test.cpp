// The weekly page's widgets over the in-memory store: navigation controls, the mode segments,
// the grid's tiles, the sleep row and dialogs, the settings dialog and section fields.
#include "features/weekly/presentation/weekly_page.h"

#include "core/services/shared_prefs_provider.h"
#include "core/utils/clock.h"
#include "features/weekly/presentation/weekly_grid_widget.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/fake_planner_repository.h"
#include "tests/support/manual_scheduler.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using vt::DateTime;
using vt::WeeklyGridWidget;
using vt::WeeklyPage;

namespace {

// Drives a real weekly page with mouse and key events and checks the result on two sides: the
// page's controller for what is shown, the fake repository for what was written. A test builds a
// Fixture, which holds the clock at Wednesday 8 January 2025, 10:30, and seeds one block and one
// sleep entry. It may add more data before open() creates the page over that store. Widgets are
// then looked up by object name. Loading and saving are asynchronous, so steps are followed by
// spin, wait or a QTRY check, and delayed section saves need the manual scheduler to be advanced.
struct Fixture {
  Fixture()
      : clock(DateTime::local(2025, 1, 8, 10, 30)),
        scheduler(std::make_shared<vt::test::ManualScheduler>(&clock)) {
    prefs = vt::test::wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
    // The tests look for English texts such as Save, Cancel, Done and Default, so the locale is
    // stored before the container and the page are built.
    vt::test::wait(prefs->setString("app_locale", "en"));
    container = std::make_unique<vt::ProviderContainer>(
        std::vector<vt::Override>{vt::sharedPrefsProvider.overrideWithValue(prefs)});
    vt::PlannerTimeBlock b;
    b.title = QStringLiteral("Run");
    b.category = QStringLiteral("life");
    // The hours are given in local time and stored as UTC, so the tile's expected place holds in
    // whatever time zone the test runs.
    b.startAt = DateTime::local(2025, 1, 8, 9).toUtc();
    b.endAt = DateTime::local(2025, 1, 8, 10).toUtc();
    b.blockId = QStringLiteral("run");
    repo->addBlock(b);
    // Tuesday's entry of 7.5 hours is the value the sleep dialog test expects to find on the
    // slider.
    repo->putSleep(DateTime::local(2025, 1, 7), 7.5);
  }

  WeeklyPage* open(int width = 1280) {
    WeeklyPage::Options options;
    // The lambda holds its own shared pointer, so the store stays alive for the page however long
    // the page keeps the callback.
    options.deps.repository = [r = repo] { return r; };
    options.deps.readOnlyGuard = []() -> QCoro::Task<bool> { co_return false; };
    options.deps.currentUserId = [] { return std::optional<QString>(QStringLiteral("u1")); };
    options.deps.backendReady = [] { return true; };
    options.deps.korean = [] { return false; };
    // With this scheduler the delay before a section is written passes when a test calls advance,
    // not in real time.
    options.deps.scheduler = scheduler;
    page = std::make_unique<WeeklyPage>(*container, std::move(options));
    page->resize(width, 720);
    page->show();
    // Runs the event loop for a moment so that the first load and layout can happen before a test
    // looks at widgets.
    vt::test::spin(50);
    return page.get();
  }

  // Searches the page's whole widget tree. The result is null when no child has both the name and
  // the type T, and dialogs that are not children of the page need openDialog instead.
  template <typename T>
  T* find(const QString& name) {
    return page->findChild<T*>(name);
  }

  // The open dialog's button with `text`.
  static QPushButton* dialogButton(const QString& text) {
    // Dialogs are windows of their own, so the search starts from the application's top-level
    // widgets. Hidden ones are skipped, since a closed dialog may still exist.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      for (auto* b : w->findChildren<QPushButton*>()) {
        // The object name prefix keeps a button of the page itself with the same text from being
        // taken for the dialog's. Null is returned when nothing matches.
        if (b->text() == text && b->objectName().startsWith("shell.dialog.button")) return b;
      }
    }
    return nullptr;
  }
  static QWidget* openDialog(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && w->objectName() == name) return w;
    }
    return nullptr;
  }

  // Members are built in this order and destroyed in reverse. The clock comes first because the
  // scheduler takes its address, and the folder comes before the preferences file opened in it.
  vt::Clock::Override clock;
  std::shared_ptr<vt::test::ManualScheduler> scheduler;
  QTemporaryDir dir;
  std::shared_ptr<vt::SharedPreferences> prefs;
  std::unique_ptr<vt::ProviderContainer> container;
  std::shared_ptr<vt::test::FakePlannerRepository> repo =
      std::make_shared<vt::test::FakePlannerRepository>();
  // Declared last so that the page goes first, while the container it was given by reference still
  // exists.
  std::unique_ptr<WeeklyPage> page;
};

}  // namespace

// QTest calls each private slot as a test, and a slot ending in _data fills the table for the slot
// of the same name. Each test makes its own Fixture, so no stored data or page carries over.
class WeeklyPageTest : public QObject {
  Q_OBJECT

 private slots:
  void navigationAndModes() {
    Fixture f;
    f.open();
    auto* chip = f.find<QPushButton>("weekly.weekChip");
    QVERIFY(chip);
    QVERIFY(chip->text().startsWith("W1"));  // 8 January 2025: week 1 of the 6 January cycle
    QTest::mouseClick(f.find<QToolButton>("weekly.previous"), Qt::LeftButton);
    // One step back from week 1 leaves the cycle of 6 January, so the number becomes 13 rather
    // than 0.
    QVERIFY(chip->text().startsWith("W13"));
    QTest::mouseClick(f.find<QPushButton>("weekly.today"), Qt::LeftButton);
    QVERIFY(chip->text().startsWith("W1"));
    QTest::mouseClick(f.find<QPushButton>("weekly.mode.first"), Qt::LeftButton);
    QCOMPARE(f.page->controller().mode(), vt::WeeklyPageController::Mode::first);
    QVERIFY(f.find<QPushButton>("weekly.mode.first")->isChecked());
    // The panel button belongs to the compact layout. In the wide one it exists but stays hidden,
    // also when half a week is shown.
    QVERIFY(!f.find<QToolButton>("weekly.panel")->isVisible());
  }

  void compactStartsWithTodaysHalf() {
    Fixture f;
    f.open(620);
    // Wednesday: the first half.
    QCOMPARE(f.page->controller().mode(), vt::WeeklyPageController::Mode::first);
    QVERIFY(f.find<QToolButton>("weekly.panel")->isVisible());
    // A null result means the section was not built at all, which is stricter than being hidden.
    QVERIFY(!f.page->findChild<QWidget*>("weekly.section.weeklyMeeting"));
  }

  void gridShowsTheWeeksTiles() {
    Fixture f;
    f.open();
    vt::WeeklyGridWidget* grid = f.page->grid();
    QVERIFY(grid);
    // Tile ids join the block id and the day without zero padding. The tile appears once the data
    // has arrived, so the check is retried, and the rect may be read only after it has passed.
    QTRY_VERIFY(grid->tile("block-run@2025-1-8"));
    const QRectF rect = grid->tile("block-run@2025-1-8")->rect;
    // Rows count quarter hours: 9:00 is 9 * 4 = 36, and the default first hour, 5:00, is 20. That
    // leaves 16 quarters above the tile, or 176 at 11 each.
    QCOMPARE(rect.top(), (36 - 20) * 11.0);
    // Wednesday is the third column of a week that starts on Monday, so two day widths lie to its
    // left.
    QCOMPARE(rect.left(), grid->layout().dayWidth * 2 + 18);
    // The held clock falls inside the shown week, so the layout has a marker for the current time.
    QVERIFY(grid->layout().timeMarker.has_value());
  }

  // The weeks next to the shown one are prepared while the user looks at it; a block another
  // device adds to one of them afterwards shows once the page steps there, and the grid draws
  // that week as a grid built afresh over its data does.
  void preparedNeighbourShowsLaterChanges_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("step");
    QTest::newRow("next week") << QStringLiteral("weekly.next") << 1;
    QTest::newRow("previous week") << QStringLiteral("weekly.previous") << -1;
  }
  void preparedNeighbourShowsLaterChanges() {
    QFETCH(QString, button);
    QFETCH(int, step);
    Fixture f;
    // A step of 1 gives Monday 13 January 2025, a step of -1 gives Monday 30 December 2024, so the
    // second case also crosses the year.
    const DateTime monday = DateTime::local(2025, 1, 6).addCalendarDays(7 * step);
    for (int i = 0; i < 12; ++i) {
      vt::PlannerTimeBlock b;
      b.title = QStringLiteral("Prepared %1").arg(i);
      b.category = i % 2 ? QStringLiteral("life") : QStringLiteral("growth");
      b.status = QStringLiteral("planned");
      // Spreads twelve one-hour blocks over the seven days, each starting half an hour later than
      // the one before. Block 2 is on Wednesday from 9:00 to 10:00, and block 9 is on Wednesday
      // again, from 12:30.
      b.startAt = monday.addCalendarDays(i % 7).addMinutes(8 * 60 + 30 * i).toUtc();
      b.endAt = b.startAt.addMinutes(60);
      f.repo->addBlock(b);
    }
    f.open();
    auto* grid = f.page->grid();
    // Both neighbours must be finished before the next block is added. Otherwise the week could be
    // prepared with the block already in it, and the test would not cover a change made
    // afterwards.
    QTRY_COMPARE(grid->preparedWeeks(), 2);
    QTRY_COMPARE(grid->weeksToPrepare(), 0);

    vt::PlannerTimeBlock remote;
    remote.blockId = QStringLiteral("remote");
    remote.title = QStringLiteral("From another device");
    remote.category = QStringLiteral("dream");
    remote.status = QStringLiteral("done");
    // Wednesday 9:00 to 10:30 overlaps block 2, so the prepared layout of that day has to change
    // and not just gain a separate tile.
    remote.startAt = monday.addCalendarDays(2).addMinutes(9 * 60).toUtc();
    remote.endAt = remote.startAt.addMinutes(90);
    f.repo->addBlock(remote);
    vt::test::spin(20);
    QTest::mouseClick(f.find<QToolButton>(button), Qt::LeftButton);
    QCOMPARE(f.page->controller().weekStart(), monday);
    // Checked at once, without a retry: the step to a prepared week must not have to wait for its
    // data.
    QVERIFY(!f.page->controller().waitingForData());
    const DateTime day = monday.addCalendarDays(2);
    // The id is built from the real date because the week varies: it ends in 2025-1-15 for the
    // next week and in 2025-1-1 for the previous one.
    QTRY_VERIFY(grid->tile(
        QStringLiteral("block-remote@%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day())));
    // Twelve prepared blocks and the added one, each with a single tile.
    QCOMPARE(grid->layout().tiles.size(), std::size_t(13));

    auto render = [](WeeklyGridWidget& g) {
      QImage image(g.size(), QImage::Format_ARGB32_Premultiplied);
      // A new QImage holds undefined pixels, so it is filled first. Without that, two equal
      // drawings could compare as different.
      image.fill(Qt::white);
      QPainter p(&image);
      g.paintFrame(p, false);
      return image;
    };
    // The parent widget owns this grid and deletes it with the page. It gets the same size and
    // data as the page's grid, so a difference in pixels can come only from how the shown week was
    // prepared.
    auto* fresh = new WeeklyGridWidget(grid->parentWidget());
    fresh->resize(grid->size());
    fresh->setData(grid->data());
    QCOMPARE(render(*grid), render(*fresh));
  }

  void sleepDialogSavesThroughTheStore() {
    Fixture f;
    f.open();
    // The task ends when the dialog closes, so it is kept and waited for after the click on Save.
    // Waiting here would block the test.
    auto task = f.page->openSleepEditDialog(DateTime::local(2025, 1, 7));
    vt::test::spin(30);
    QWidget* dialog = Fixture::openDialog("weekly.sleepDialog");
    QVERIFY(dialog);
    QVERIFY(f.page->controller().modalOpen());
    auto* slider = dialog->findChild<QSlider*>("weekly.sleepDialog.slider");
    QCOMPARE(slider->value(), 30);  // the stored 7.5 hours
    // The slider counts quarter hours: 7.5 hours is 30, and 26 / 4 gives 6.5.
    slider->setValue(26);
    QCOMPARE(dialog->findChild<QLabel*>("weekly.sleepDialog.hours")->text(),
             QStringLiteral("6.5h"));
    QTest::mouseClick(Fixture::dialogButton("Save"), Qt::LeftButton);
    vt::test::wait(std::move(task));
    QVERIFY(!f.page->controller().modalOpen());
    // The store is checked as well as the controller below, so a value that changed just on the
    // page would not pass.
    QCOMPARE(f.repo->sleep().at("2025-01-07"), 6.5);
    QCOMPARE(f.page->controller().sleepHoursFor(DateTime::local(2025, 1, 7)),
             std::optional<double>(6.5));
  }

  void settingsDialogSavesTheChoices() {
    Fixture f;
    f.open();
    auto task = f.page->openWeeklySettingsDialog();
    vt::test::spin(30);
    QWidget* dialog = Fixture::openDialog("weekly.settingsDialog");
    QVERIFY(dialog);
    auto* start = dialog->findChild<QComboBox*>("weekly.settings.startHour");
    auto* end = dialog->findChild<QComboBox*>("weekly.settings.endHour");
    QCOMPARE(start->currentText(), QStringLiteral("5:00"));
    start->setCurrentIndex(23);
    // Changing the index in code does not emit activated, which QComboBox sends for a user's
    // choice, so the test emits it by hand.
    emit start->activated(23);
    // The end has to lie after the start, and with 23:00 chosen, 24:00 is the one full hour left.
    QCOMPARE(end->currentText(), QStringLiteral("24:00"));
    auto* label = dialog->findChild<QLineEdit*>("weekly.settings.label.growth");
    // The spaces around the word are typed on purpose: the stored label must come out trimmed, as
    // "Study".
    QTest::keyClicks(label, "  Study ");
    QTest::mouseClick(Fixture::dialogButton("Save"), Qt::LeftButton);
    vt::test::wait(std::move(task));
    QCOMPARE(f.page->controller().visibleStartHour(), 23);
    QCOMPARE(f.page->controller().currentWeek(), 1);
    // The fallback 0 turns a missing key into a failed comparison instead of an exception.
    QCOMPARE(f.repo->settings().value("visibleEndHour", 0), 24);
    QCOMPARE(QString::fromStdString(f.repo->settings().value("categoryLabel_growth", "")),
             QStringLiteral("Study"));
  }

  void cancelledSettingsChangeNothing() {
    Fixture f;
    f.open();
    // Moves away from the current week 1 first, so a dialog that reset the week on Cancel would be
    // noticed.
    f.page->controller().pickWeek(5);
    auto task = f.page->openWeeklySettingsDialog();
    vt::test::spin(30);
    QTest::mouseClick(Fixture::dialogButton("Cancel"), Qt::LeftButton);
    vt::test::wait(std::move(task));
    QCOMPARE(f.page->controller().currentWeek(), 5);
    QCOMPARE(f.repo->count("saveUserSettings"), 0);
  }

  // A typed row is written after the debounce, and at once when the page goes.
  void sectionFieldsSave() {
    Fixture f;
    f.open();
    auto* field = f.page->findChild<QLineEdit*>("weekly.section.weeklyMeeting.2.editor");
    QVERIFY(field);
    field->setFocus();
    QTest::keyClicks(field, "Retro");
    QTest::keyClick(field, Qt::Key_Return);
    vt::test::spin(20);
    // Return has committed the text, but the delay has not passed, so the section is still waiting
    // to be written.
    QVERIFY(f.page->controller().hasPendingSection("weeklyMeeting"));
    f.scheduler->advance(std::chrono::milliseconds(500));
    vt::test::spin(20);
    // The call is filed under the week's Monday, 6 January, not under the clock's day. Exactly one
    // write is expected for the whole typed word.
    QCOMPARE(f.repo->callsStartingWith("saveWeeklyTemplateSection 2025-01-06 weeklyMeeting").size(),
             1);
    auto* focus = f.page->findChild<QWidget*>("weekly.section.day_3_event.0.editor");
    QVERIFY(focus);
    focus->setFocus();
    QTest::keyClicks(focus, "Deep work");
    // Neither Return nor the scheduler is used here, so the write must come from the page's
    // destruction. The focus pointer is dangling from this point on, while the repository lives on
    // in the Fixture.
    f.page.reset();
    vt::test::spin(20);
    QCOMPARE(f.repo->callsStartingWith("saveWeeklyTemplateSection 2025-01-06 day_3_event").size(),
             1);
  }

  // The section rows and the habit rows open the same status picker: the row's missing status
  // shows as Default, a choice is written to the row's section and the modal mark goes away.
  void statusPickerOfARow_data() {
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("section");
    // The number of rows asked of the controller when the section is read back, while row is the
    // zero-based one whose circle is clicked.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");
    QTest::newRow("meeting row") << "weekly.status.weeklyMeeting.1"
                                 << "weeklyMeeting" << 9 << 1;
    QTest::newRow("habit row") << "weekly.status.checkHabit.0"
                               << "checkHabit" << 5 << 0;
  }
  void statusPickerOfARow() {
    QFETCH(QString, circle);
    QFETCH(QString, section);
    QFETCH(int, rows);
    QFETCH(int, row);
    Fixture f;
    f.open();
    auto* tap = f.find<QWidget>(circle);
    QVERIFY(tap);
    QTest::mouseClick(tap, Qt::LeftButton);
    QMenu* menu = nullptr;
    // The lookup sits inside the condition so that each retry searches again until the menu exists
    // and is visible.
    QTRY_VERIFY((menu = f.page->findChild<QMenu*>("weekly.statusMenu")) && menu->isVisible());
    QVERIFY(f.page->controller().modalOpen());
    QStringList checked;
    QAction* done = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->isChecked()) checked << action->text();
      if (action->text() == "Done") done = action;
    }
    // Comparing the whole list also proves that no second status is checked.
    QCOMPARE(checked, QStringList{"Default"});
    QVERIFY(done);
    done->trigger();
    // Triggering an action in code does not close its menu as a click would, so the menu is hidden
    // by hand to end the picker.
    menu->hide();
    f.scheduler->advance(std::chrono::milliseconds(500));
    vt::test::spin(20);
    QTRY_VERIFY(!f.page->controller().modalOpen());
    QCOMPARE(f.repo->callsStartingWith("saveWeeklyTemplateSection 2025-01-06 " + section).size(),
             1);
    const auto written = f.page->controller().latestSectionItems(section, rows);
    // The choice must land in the clicked row, so the status is read at that index of the section.
    QCOMPARE(written.at(static_cast<std::size_t>(row)).value("status", ""), std::string("done"));
  }
};

// Supplies main with a QApplication, which widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(WeeklyPageTest)
#include "weekly_page_test.moc"
