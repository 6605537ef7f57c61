/*
 * Drives the review page through a router and checks both the screen and what reaches the planner
 * store. Each test builds one Rig, whose constructor returns only once the page has finished its
 * first load, then finds widgets by object name, acts on them and waits for the outcome. The
 * repository's counters and the recorded report date show what the page did behind the screen. The
 * clock stands at 4 March 2026, so the tests expect the shown cycle to start on 5 January and the
 * next one on 6 April.
 */
#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/utils/clock.h"
#include "core/widgets/message_bar.h"
#include "data/repositories/planner_repository_providers.h"
#include "features/demo/data/demo_mode_provider.h"
#include "features/review/application/review_week_controller.h"
#include "features/review/presentation/review_week_page.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/state/provider_container.h"
#include "tests/daily/daily_fixture.h"
#include "tests/support/wait.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <memory>

using vt::DateTime;
using vt::ReviewWeekPage;
using vt::router::Router;
using vt::router::RouterView;
using vt::test::wait;

namespace {

// "/review-week" and "/home" in a router over a local store; the report builder records the
// cycle it was asked for.
struct Rig {
  // The order counts: the locale is stored before the page exists because the tests compare
  // English texts, and the container is built before the router because the route builder
  // dereferences it. The builders capture this, so a Rig must stay where it was constructed.
  explicit Rig(bool demo = false) {
    prefs = wait(vt::SharedPreferences::open(store.dir.filePath("prefs.json")));
    wait(prefs->setString("app_locale", "en"));
    std::vector<vt::Override> overrides;
    overrides.push_back(vt::sharedPrefsProvider.overrideWithValue(prefs));
    overrides.push_back(vt::plannerRepositoryProvider.overrideWithValue(
        std::static_pointer_cast<vt::PlannerRepositoryInterface>(store.repo)));
    if (demo) {
      overrides.push_back(vt::demoModeProvider.overrideWith([](vt::Ref&) {
        vt::DemoModeState state;
        state.isReadOnly = true;
        return vt::Stream<vt::DemoModeState>::value(state);
      }));
    }
    container = std::make_unique<vt::ProviderContainer>(std::move(overrides));
    Router::Config config;
    config.routes.push_back({"/review-week",
                             "reviewWeek",
                             [this](const vt::router::RouteState&) -> QWidget* {
                               auto* page = new ReviewWeekPage(*container, [this](DateTime start) {
                                 reportStart = start;
                                 auto* report = new QLabel("report");
                                 report->setObjectName("test.report");
                                 return static_cast<QWidget*>(report);
                               });
                               this->page = page;
                               return page;
                             },
                             {}});
    config.routes.push_back({"/home",
                             "home",
                             [](const vt::router::RouteState&) -> QWidget* {
                               auto* home = new QLabel("home");
                               home->setObjectName("test.home");
                               return home;
                             },
                             {}});
    config.initialLocation = "/review-week";
    router = std::make_unique<Router>(config);
    view = std::make_unique<RouterView>(*router);
    scope = new vt::ThemeScope(view.get(), vt::AppTheme::lightTheme());
    vt::MessageBar::markHost(view.get());
    view->resize(1000, 800);
    view->show();
    // The page pointer is null until the route builder has run, so it is tested first. A QVERIFY
    // here would only return from the constructor and let the test go on with a page that is not
    // ready, hence the abort.
    if (!QTest::qWaitFor([this] { return page && !page->controller().loading(); }, 5000))
      qFatal("no review");
  }

  // Members are destroyed from the bottom up: the view goes before the router it shows, the router
  // before the container its page refers to, and the store last. Keep this order when adding
  // fields.
  vt::test::DailyFixture store;
  std::shared_ptr<vt::SharedPreferences> prefs;
  std::unique_ptr<vt::ProviderContainer> container;
  std::unique_ptr<Router> router;
  std::unique_ptr<RouterView> view;
  vt::ThemeScope* scope = nullptr;
  // Becomes null by itself when the page widget is deleted, while a raw pointer would dangle.
  QPointer<ReviewWeekPage> page;
  std::optional<DateTime> reportStart;
};

}  // namespace

class ReviewPageTest : public QObject {
  Q_OBJECT

 private slots:
  // The Rig is local to a test, so it is gone before cleanup() gives the clock back.
  void init() { clock_ = std::make_unique<vt::Clock::Override>(DateTime::local(2026, 3, 4, 10)); }
  void cleanup() { clock_.reset(); }

  void backWritesTheEditBeforeHome() {
    Rig rig;
    rig.page->findChild<QSlider*>("review.slider.3")->setValue(6);
    QCOMPARE(rig.page->findChild<QLabel*>("review.value.3")->text(), QString("60%"));
    // -1 means that home never opened, which keeps that case apart from 0, home opened with
    // nothing saved yet.
    int savesWhenHomeOpened = -1;
    QObject::connect(rig.router.get(), &Router::stackChanged, [&] {
      // The counter is read at the moment of navigation. A page that left first and saved
      // afterwards would give 0 here, even if the write arrived in the end.
      if (rig.router->location() == "/home") savesWhenHomeOpened = rig.store.repo->reviewSaves;
    });
    rig.page->findChild<QAbstractButton*>("review.back")->click();
    QVERIFY(QTest::qWaitFor([&] { return rig.router->location() == "/home"; }, 3000));
    QCOMPARE(savesWhenHomeOpened, 1);
    const vt::Json stored = wait(rig.store.local->getReviewData(DateTime::local(2026, 1, 5)));
    // Slider steps are tens of percent: position 6 on slider 3 shows 60% and is stored as 60 at
    // index 3.
    QCOMPARE(stored["weeklyAchievement"][3].get<int>(), 60);
  }

  void theReportButtonPushesTheShownCycle() {
    Rig rig;
    rig.page->findChild<QAbstractButton*>("review.next")->click();
    QVERIFY(QTest::qWaitFor([&] { return !rig.page->controller().loading(); }, 3000));
    rig.page->findChild<QAbstractButton*>("review.report")->click();
    QVERIFY(QTest::qWaitFor([&] { return rig.router->stack().size() == 2; }, 2000));
    // The cycles lie 13 weeks apart: 5 January plus 91 days is 6 April. Getting January here would
    // mean that the button ignored the step to the next cycle.
    QCOMPARE(rig.reportStart, std::optional<DateTime>(DateTime::local(2026, 4, 6)));
    QVERIFY(rig.view->findChild<QLabel*>("test.report"));
  }

  void aDemoEditShowsTheNoticeAndWritesNothing() {
    Rig rig(true);
    QVERIFY(rig.page->findChild<QWidget*>("review.demoBanner")->isVisibleTo(rig.page));
    rig.page->findChild<QSlider*>("review.slider.0")->setValue(8);
    QVERIFY(QTest::qWaitFor([&] { return vt::MessageBar::current(rig.page) != nullptr; }, 3000));
    vt::MessageBar* bar = vt::MessageBar::current(rig.page);
    QVERIFY(bar->persistent());
    vt::DemoModeState demo;
    demo.isReadOnly = true;
    // The first comparison ties the bar to the state's own message, the second pins the wording.
    // Neither state has a persona, so the name in brackets is the general "Demo".
    QCOMPARE(bar->text(), demo.readOnlyMessage(false));
    QCOMPARE(
        bar->text(),
        QString("You are viewing the [Demo] sample. You can explore, but edits are not saved."));
    QCOMPARE(rig.store.repo->reviewSaves, 0);
  }

  void aFailedLoadOffersARetry() {
    Rig rig;
    // Armed after the Rig's first load, so the failure hits the load of the next cycle and the
    // retry is expected to succeed.
    rig.store.repo->failReviewReads = 1;
    rig.page->findChild<QAbstractButton*>("review.next")->click();
    QVERIFY(QTest::qWaitFor([&] { return rig.page->controller().loadFailed(); }, 3000));
    QWidget* error = rig.page->findChild<QWidget*>("review.loadError");
    QVERIFY(error->isVisibleTo(rig.page));
    QVERIFY(!rig.page->findChild<QSlider*>("review.slider.0")->isEnabled());
    rig.page->findChild<QAbstractButton*>("review.retry")->click();
    QVERIFY(QTest::qWaitFor([&] { return rig.page->controller().editable(); }, 3000));
    QVERIFY(!error->isVisibleTo(rig.page));
    QVERIFY(rig.page->findChild<QSlider*>("review.slider.0")->isEnabled());
  }

 private:
  std::unique_ptr<vt::Clock::Override> clock_;
};

QTEST_MAIN(ReviewPageTest)
#include "review_page_test.moc"
