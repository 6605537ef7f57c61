/*
 * Drives the statistics page as a user would, clicking real widgets and probing the painted chart,
 * over a temporary local database and a fixed clock. The harness replaces the preferences, sign-in
 * and planner store providers before the page is built, so the page finds a signed-in user and the
 * test's own store. Widgets are found by object name, which makes those names part of what the
 * tests rely on. Dialogs and loaded data appear through the event loop, so the tests wait for a
 * state before checking it.
 */
#include "features/stats/presentation/stats_page.h"
#include "core/services/shared_prefs_provider.h"
#include "core/utils/clock.h"
#include "core/widgets/dialog_frame.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "features/stats/application/stats_page_controller.h"
#include "features/stats/presentation/stats_chart_view.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using vt::DateTime;
using vt::StatsPeriod;
using vt::test::wait;

namespace {

// Members are destroyed in reverse order, so the page goes before the container it was built from,
// and the container before the store and the sign-in object that its overrides hand out.
struct Harness {
  vt::Clock::Override clock{DateTime::local(2026, 3, 4, 10, 30)};
  QTemporaryDir dir;
  std::shared_ptr<vt::AppDatabase> database = std::make_shared<vt::AppDatabase>(
      vt::AppDatabase::openConnectionAt(dir.filePath("db.sqlite")));
  vt::AppDatabase& db = *database;
  std::shared_ptr<vt::LocalPlannerRepository> repo =
      std::make_shared<vt::LocalPlannerRepository>(database);
  std::shared_ptr<vt::test::FakeFirebaseAuth> auth = std::make_shared<vt::test::FakeFirebaseAuth>();
  std::unique_ptr<vt::ProviderContainer> container;
  std::unique_ptr<vt::StatsPage> page;

  Harness() {
    // Signing in comes before the page exists, so its first look at the user already finds one.
    auth->signIn(QStringLiteral("u1"));
    auto prefs = wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
    container = std::make_unique<vt::ProviderContainer>(std::vector<vt::Override>{
        vt::sharedPrefsProvider.overrideWithValue(prefs),
        vt::firebaseAuthProvider.overrideWithValue(
            std::shared_ptr<vt::firebase::FirebaseAuth>(auth)),
        vt::plannerRepositoryProvider.overrideWith(
            [this](vt::Ref&) -> std::shared_ptr<vt::PlannerRepositoryInterface> { return repo; })});
  }
  void open() {
    page = std::make_unique<vt::StatsPage>(*container);
    // The chart lays itself out from its width, so the page gets a fixed size before it is shown.
    page->resize(620, 720);
    page->show();
    QVERIFY(QTest::qWaitFor([this] { return !page->controller().loading(); }, 3000));
  }
  // Null while no picker exists. A hidden dialog that is still a child of the page would be found
  // as well, which is why callers also check that it is visible.
  vt::DialogFrame* picker() const {
    return page->findChild<vt::DialogFrame*>(QStringLiteral("stats.weekPicker"));
  }
};

}  // namespace

// The statistics screen's widgets: the period controls, the week picker and the painted list's
// hit-test.
class StatsPageTest : public QObject {
  Q_OBJECT

 private slots:
  void thePillOpensTheWeekPickerInTheWeekPeriodOnly() {
    Harness h;
    h.open();
    auto* pill = h.page->findChild<QPushButton*>(QStringLiteral("stats.navLabel"));
    QCOMPARE(pill->text(), QStringLiteral("Week 9"));
    pill->click();
    QVERIFY(QTest::qWaitFor([&h] { return h.picker() && h.picker()->isVisible(); }, 2000));
    QVERIFY(h.page->controller().pickerOpen());
    auto* chip = h.picker()->findChild<QPushButton*>(QStringLiteral("stats.week.13"));
    QVERIFY(h.picker()->findChild<QPushButton*>(QStringLiteral("stats.week.9"))->isChecked());
    chip->click();
    // The click picks the week and closes the dialog; the controller's flag tells when that has
    // finished, and only then is the position read.
    QVERIFY(QTest::qWaitFor([&h] { return !h.page->controller().pickerOpen(); }, 2000));
    QCOMPARE(h.page->controller().position().weekNumber, 13);
    QCOMPARE(pill->text(), QStringLiteral("Week 13"));

    h.page->findChild<QToolButton*>(QStringLiteral("stats.segment.month"))->click();
    QCOMPARE(h.page->controller().position().period, StatsPeriod::month);
    QCOMPARE(pill->text(), QStringLiteral("2026.03"));
    pill->click();
    vt::test::spin(50);
    // Besides showing that the month label opens nothing, this needs the first dialog to be gone
    // from the page's children, since the lookup finds hidden ones too.
    QVERIFY(!h.picker());
  }

  void closingThePickerWithoutAChoiceKeepsTheWeek() {
    Harness h;
    h.open();
    h.page->pickWeek();
    QVERIFY(QTest::qWaitFor([&h] { return h.picker() && h.picker()->isVisible(); }, 2000));
    // Rejecting closes the dialog without a week, so the position has to stay on 9 while the open
    // flag is still cleared.
    h.picker()->reject();
    QVERIFY(QTest::qWaitFor([&h] { return !h.page->controller().pickerOpen(); }, 2000));
    QCOMPARE(h.page->controller().position().weekNumber, 9);
  }

  void previousAndNextStepTheWeek() {
    Harness h;
    h.open();
    auto* next = h.page->findChild<QToolButton*>(QStringLiteral("stats.next"));
    for (int i = 0; i < 5; ++i) next->click();  // 9 -> 13 -> 1 of the next cycle
    QCOMPARE(h.page->controller().position().weekNumber, 1);
    // Five weeks after Monday 2 March is Monday 6 April, the first day of the next cycle. The
    // total below is 7 days of 24 hours.
    QCOMPARE(h.page->controller().range().start, DateTime::local(2026, 4, 6));
    QCOMPARE(h.page->findChild<QLabel*>(QStringLiteral("stats.totalLabel"))->text(),
             QStringLiteral("Total 168h (1 week)"));
  }

  void theListsHitTest() {
    Harness h;
    wait(h.repo->createTimeBlock(vt::TimeBlockFields{"Deep work", "impact_direct", 1,
                                                     DateTime::local(2026, 3, 3, 9),
                                                     DateTime::local(2026, 3, 3, 12)}));
    wait(h.repo->setSleepHoursForDay(DateTime::local(2026, 3, 3), 7));
    h.open();
    // Sleep may come in after the blocks have ended loading, and without it the chart would lack
    // the sleep row.
    QVERIFY(
        QTest::qWaitFor([&h] { return h.page->controller().summary().sleepMinutes > 0; }, 3000));
    vt::StatsChartView& chart = h.page->chart();
    QVERIFY(chart.isVisible());
    // Computing the layout from the same width and row count as the chart gives the rectangles to
    // probe, so no pixel positions are fixed here.
    const auto layout = vt::StatsChartLayout::compute(chart.width(), int(chart.rows().size()));
    QCOMPARE(int(chart.rows().size()), 3);
    // Rows put the category before sleep although sleep is longer, 420 minutes against 180; the
    // bar and the pie start with sleep instead.
    QCOMPARE(chart.hitTest(layout.rows[0].box.center()), QStringLiteral("impact_direct"));
    QCOMPARE(chart.hitTest(layout.rows[1].box.center()), QStringLiteral("__sleep__"));
    QCOMPARE(chart.hitTest(layout.rows[2].box.center()), QStringLiteral("__unscheduled__"));
    // The bar starts with the largest entry (sleep, 420 minutes) and ends with the rest.
    QCOMPARE(chart.hitTest(layout.stackedBar.topLeft() + QPointF(1, 5)),
             QStringLiteral("__sleep__"));
    QCOMPARE(chart.hitTest(layout.stackedBar.topRight() + QPointF(-1, 5)),
             QStringLiteral("__unscheduled__"));
    // Clockwise from 12 o'clock: sleep first; the far left of the pie is unscheduled.
    const QPointF centre = layout.pie.center();
    const double r = vt::statsPieRadius(layout.pie.width());
    // Sleep is 420 of the week's 10080 minutes, a slice of 15 degrees, so a point two pixels right
    // of the vertical falls inside it. The pie answers with a label after "slice:", where rows and
    // bar answer with the category key.
    QCOMPARE(chart.hitTest(centre + QPointF(2, -r / 2)), QStringLiteral("slice:Sleep"));
    QCOMPARE(chart.hitTest(centre + QPointF(-r / 2, 0)), QStringLiteral("slice:Unscheduled"));
    // The corner lies outside the rows, bar and pie, and a miss gives an empty string.
    QCOMPARE(chart.hitTest(QPointF(1, 1)), QString());
  }
};

QTEST_MAIN(StatsPageTest)
#include "stats_page_test.moc"
