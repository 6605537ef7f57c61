// The day's grid paints from pictures it keeps across pages: what it paints after a change of
// theme, size, blocks, sleep, language or fonts is what it paints with nothing kept, and a page
// opened again on the same day shows the kept picture of its grid.
#include "features/daily/presentation/daily_time_grid.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/utils/clock.h"
#include "features/daily/application/daily_page_controller.h"
#include "platform/json/json.h"
#include "tests/daily/daily_fixture.h"
#include "tests/support/wait.h"

#include <QTest>
#include <QVBoxLayout>

#include <memory>

using vt::DailyPageController;
using vt::DailyTimeGrid;
using vt::DateTime;
using vt::test::DailyFixture;

namespace {

const DateTime kWednesday = DateTime::local(2026, 3, 11);

// A grid over a started controller of a day with tiles of several colours, lengths and titles,
// in a themed window.
struct Rig {
  // `showLaidOut`: the window is shown once the day is laid out, as a page is revealed once its
  // data is in.
  Rig(bool dark, int width, int startHour = 5, bool showLaidOut = false) {
    vt::test::wait(f.local->saveUserSettings(
        vt::Json{{"visibleStartHour", startHour}, {"visibleEndHour", 23}}));
    f.addBlock("Deep work on the quarterly planning document", "impact_direct", kWednesday, 9, 0,
               90);
    f.addBlock("Run", "growth", kWednesday, 9, 30, 30);
    f.addBlock("Lunch with the design team at the river", "relationship", kWednesday, 12, 0, 60);
    f.addBlock("Read", "dream", kWednesday, 14, 15, 15);
    controller = std::make_unique<DailyPageController>(kWednesday, f.deps());
    root = std::make_unique<QWidget>();
    scope = new vt::ThemeScope(root.get(), theme(dark));
    auto* layout = new QVBoxLayout(root.get());
    layout->setContentsMargins(0, 0, 0, 0);
    grid = new DailyTimeGrid(*controller, root.get());
    layout->addWidget(grid);
    layout->addStretch(1);
    QObject::connect(controller.get(), &DailyPageController::changed, grid,
                     [g = grid] { g->refresh(); });
    controller->start();
    root->resize(width, 1000);
    if (showLaidOut) {
      if (!QTest::qWaitFor([this] { return grid->tiles().size() == 4; }, 5000)) qFatal("no tiles");
      vt::test::spin(50);
    }
    root->show();
    if (!QTest::qWaitForWindowExposed(root.get())) qFatal("no window");
    if (!QTest::qWaitFor([this] { return grid->tiles().size() == 4; }, 5000)) qFatal("no tiles");
    vt::test::spin(50);
  }
  [[nodiscard]] QString idOf(const QString& title) {
    for (const vt::PlannerTimeBlock& b : f.blocksOn(kWednesday)) {
      if (b.title == title) return b.blockId;
    }
    qFatal("no block");
  }
  static const vt::ThemeData& theme(bool dark) {
    return dark ? vt::AppTheme::darkTheme() : vt::AppTheme::lightTheme();
  }

  vt::Clock::Override clock{DateTime::local(2026, 3, 12, 8, 0)};  // no current-time line
  DailyFixture f;
  std::unique_ptr<DailyPageController> controller;
  std::unique_ptr<QWidget> root;
  vt::ThemeScope* scope = nullptr;
  DailyTimeGrid* grid = nullptr;
};

}  // namespace

class DailyTimeGridTest : public QObject {
  Q_OBJECT

 private slots:
  void keptPicturesFollowThemeAndSize_data() {
    QTest::addColumn<bool>("fromDark");
    QTest::addColumn<int>("fromWidth");
    QTest::addColumn<bool>("toDark");
    QTest::addColumn<int>("toWidth");
    QTest::newRow("light to dark") << false << 420 << true << 420;
    QTest::newRow("dark to light") << true << 420 << false << 420;
    QTest::newRow("wider") << false << 320 << false << 520;
    QTest::newRow("narrower") << true << 520 << true << 300;
    QTest::newRow("both") << false << 520 << true << 360;
  }
  void keptPicturesFollowThemeAndSize() {
    QFETCH(bool, fromDark);
    QFETCH(int, fromWidth);
    QFETCH(bool, toDark);
    QFETCH(int, toWidth);
    DailyTimeGrid::dropKeptPictures();
    Rig rig(fromDark, fromWidth);
    const QImage before = rig.grid->grab().toImage();
    rig.scope->setTheme(Rig::theme(toDark), false);
    rig.root->resize(toWidth, 1000);
    QTRY_COMPARE(rig.grid->width(), toWidth);
    vt::test::spin(20);
    const QImage shown = rig.grid->grab().toImage();
    DailyTimeGrid::dropKeptPictures();
    const QImage fresh = rig.grid->grab().toImage();
    QVERIFY(shown != before);
    QCOMPARE(shown, fresh);
  }

  // A page opened after another paints what it paints with nothing kept.
  void aNewPagePaintsAsWithNothingKept_data() {
    QTest::addColumn<bool>("firstDark");
    QTest::addColumn<int>("firstStartHour");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("startHour");
    QTest::newRow("the same again") << true << 5 << true << 5;
    QTest::newRow("later hours") << false << 5 << false << 8;
    QTest::newRow("earlier hours") << false << 8 << false << 0;
    QTest::newRow("other theme") << false << 5 << true << 5;
  }
  void aNewPagePaintsAsWithNothingKept() {
    QFETCH(bool, firstDark);
    QFETCH(int, firstStartHour);
    QFETCH(bool, dark);
    QFETCH(int, startHour);
    DailyTimeGrid::dropKeptPictures();
    {
      Rig first(firstDark, 420, firstStartHour);
      QTRY_COMPARE(first.controller->visibleStartSlot(), firstStartHour * 4);
      (void)first.grid->grab();
    }
    Rig rig(dark, 420, startHour);
    QTRY_COMPARE(rig.controller->visibleStartSlot(), startHour * 4);
    const QImage shown = rig.grid->grab().toImage();
    DailyTimeGrid::dropKeptPictures();
    QCOMPARE(shown, rig.grid->grab().toImage());
  }

  // A page opened again on the same day shows its grid from the picture the first one kept, and
  // the picture's current-time line is the one of the moment it is shown.
  void aPageOpenedAgainShowsTheKeptPicture() {
    DailyTimeGrid::dropKeptPictures();
    QImage first;
    {
      Rig rig(false, 420);
      first = rig.grid->grab().toImage();
    }
    const int draws = DailyTimeGrid::pictureDraws();
    Rig again(false, 420, 5, true);
    const QImage shown = again.grid->grab().toImage();
    QCOMPARE(DailyTimeGrid::pictureDraws(), draws);
    QCOMPARE(shown, first);
    DailyTimeGrid::dropKeptPictures();
    QCOMPARE(again.grid->grab().toImage(), shown);
    QCOMPARE(DailyTimeGrid::pictureDraws(), draws + 1);

    // Now on the day shown: the line moves over the same picture.
    vt::Clock::Override morning(DateTime::local(2026, 3, 11, 9, 40));
    const QImage atMorning = again.grid->grab().toImage();
    vt::Clock::Override noon(DateTime::local(2026, 3, 11, 12, 40));
    const QImage atNoon = again.grid->grab().toImage();
    QCOMPARE(DailyTimeGrid::pictureDraws(), draws + 1);
    QVERIFY(atMorning != shown);
    QVERIFY(atNoon != atMorning);
    DailyTimeGrid::dropKeptPictures();
    QCOMPARE(again.grid->grab().toImage(), atNoon);
  }

  // After each change the grid shows what it paints with nothing kept, never the kept picture
  // of before.
  void aChangeNeverShowsAStalePicture_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("theme") << "theme";
    QTest::newRow("renamed block") << "rename";
    QTest::newRow("moved block") << "move";
    QTest::newRow("new block") << "add";
    QTest::newRow("deleted block") << "delete";
    QTest::newRow("night added") << "night";
    QTest::newRow("language of the sleep tiles") << "language";
    QTest::newRow("font") << "font";
  }
  void aChangeNeverShowsAStalePicture() {
    QFETCH(QString, change);
    DailyTimeGrid::dropKeptPictures();
    Rig rig(false, 420, 0);
    if (change == "language") {
      vt::test::wait(rig.controller->updateSleepBlocks("22:00", kWednesday, "06:00"));
      QTRY_VERIFY(rig.grid->tiles().size() > 4);
    }
    const QImage before = rig.grid->grab().toImage();
    const auto settled = [&] { return rig.grid->grab().toImage() != before; };
    if (change == "theme") {
      rig.scope->setTheme(Rig::theme(true), false);
    } else if (change == "rename") {
      const QString id = rig.idOf("Run");
      vt::test::wait(rig.f.local->updateTimeBlock(
          id, {"Run along the river", "growth", 1, DateTime::local(2026, 3, 11, 9, 30),
               DateTime::local(2026, 3, 11, 10, 0)}));
    } else if (change == "move") {
      const QString id = rig.idOf("Read");
      vt::test::wait(rig.f.local->updateTimeBlock(
          id, {"Read", "dream", 1, DateTime::local(2026, 3, 11, 15, 15),
               DateTime::local(2026, 3, 11, 15, 30)}));
    } else if (change == "add") {
      rig.f.addBlock("Call", "life", kWednesday, 16, 0, 30);
    } else if (change == "delete") {
      vt::test::wait(rig.f.local->deleteTimeBlock(rig.idOf("Read")));
    } else if (change == "night") {
      vt::test::wait(rig.controller->updateSleepBlocks("22:00", kWednesday, "06:00"));
    } else if (change == "language") {
      rig.f.korean = true;
    } else if (change == "font") {
      QFont serif = rig.root->font();
      serif.setFamilies({QStringLiteral("DejaVu Serif")});
      rig.root->setFont(serif);
    }
    QTRY_VERIFY(settled());
    vt::test::spin(20);
    const QImage shown = rig.grid->grab().toImage();
    DailyTimeGrid::dropKeptPictures();
    const QImage fresh = rig.grid->grab().toImage();
    QCOMPARE(shown, fresh);
  }
};

QTEST_MAIN(DailyTimeGridTest)
#include "daily_time_grid_test.moc"
