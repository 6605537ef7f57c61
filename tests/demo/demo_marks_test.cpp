// The demo marks of the planner pages: the exit control in the app bars of the weekly, cycle and
// twelve-week plan pages, before the page's own leading controls, and the demo notice first in
// the cycle and twelve-week plan pages' columns; shown for a read-only demo account only.
#include "core/services/shared_prefs_provider.h"
#include "core/utils/clock.h"
#include "features/cycle/presentation/cycle_page.h"
#include "features/demo/data/demo_mode_provider.h"
#include "features/demo/presentation/demo_exit_button.h"
#include "features/twelve_plan/presentation/twelve_plan_page.h"
#include "features/weekly/presentation/weekly_page.h"
#include "platform/state/provider_container.h"
#include "tests/support/recording_planner_repository.h"
#include "tests/support/wait.h"

#include <QTest>
#include <QToolButton>

#include <memory>

using vt::DateTime;

class DemoMarksTest : public QObject {
  Q_OBJECT

 private slots:
  void theExitControlLeadsTheAppBarInDemoMode_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("leading");  // the page's own first leading control
    QTest::addColumn<bool>("demo");
    for (const bool demo : {true, false}) {
      const char* mode = demo ? "demo" : "own account";
      QTest::addRow("weekly, %s", mode) << "weekly"
                                        << "weekly.home" << demo;
      QTest::addRow("cycle, %s", mode) << "cycle"
                                       << "cycle.back" << demo;
      QTest::addRow("twelve-week plan, %s", mode) << "twelvePlan"
                                                  << "twelvePlan.back" << demo;
    }
  }
  void theExitControlLeadsTheAppBarInDemoMode() {
    QFETCH(QString, page);
    QFETCH(QString, leading);
    QFETCH(bool, demo);
    vt::Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    vt::test::PlannerFixture data;
    vt::test::wait(data.prefs->setString("app_locale", "en"));
    std::vector<vt::Override> overrides{vt::sharedPrefsProvider.overrideWithValue(data.prefs)};
    overrides.push_back(vt::demoModeProvider.overrideWith([demo](vt::Ref&) {
      vt::DemoModeState state;
      state.isReadOnly = demo;
      return vt::Stream<vt::DemoModeState>::value(state);
    }));
    vt::ProviderContainer container(std::move(overrides));
    QWidget window;
    const auto repository = [&data] { return data.repository(); };
    QWidget* shown = nullptr;
    if (page == "weekly") {
      vt::WeeklyPage::Options options;
      options.deps.repository = repository;
      shown = new vt::WeeklyPage(container, std::move(options), &window);
    } else if (page == "cycle") {
      shown = new vt::CyclePage(container, repository, &window);
    } else {
      shown = new vt::TwelvePlanPage(container, repository, &window);
    }
    shown->resize(1280, 720);
    window.resize(1280, 720);
    window.show();
    vt::test::spin(50);

    auto* exit = shown->findChild<vt::DemoExitButton*>(QStringLiteral("demo.exitButton"));
    QVERIFY(exit);
    QCOMPARE(exit->isVisible(), demo);
    auto* own = shown->findChild<QWidget*>(leading);
    QVERIFY(own && own->isVisible());
    // The cycle and twelve-week plan pages open their column with the demo notice.
    if (page != "weekly") {
      auto* banner = shown->findChild<QWidget*>(QStringLiteral("demo.banner"));
      QVERIFY(banner);
      QCOMPARE(banner->isVisible(), demo);
    }
    if (demo) {
      QCOMPARE(exit->text(), QStringLiteral("Exit Demo"));
      QVERIFY(exit->mapTo(&window, QPoint(0, 0)).x() < own->mapTo(&window, QPoint(0, 0)).x());
    }
  }
};

QTEST_MAIN(DemoMarksTest)
#include "demo_marks_test.moc"
