/*
 * Shows the real search page inside a router and works it as a user would: a location with a q
 * parameter opens it, key and mouse clicks drive it, and taps on result tiles lead to labels that
 * show their own location. Page and test share one provider container, so a test can compare the
 * search state with what the widgets show. After opening the page a test spins the event loop so
 * that the page can pass its query on, then calls runPause to let the search run; until both are
 * done the page is still in an earlier state.
 */
#include "features/search/presentation/search_page.h"
#include "core/services/shared_prefs_provider.h"
#include "core/utils/clock.h"
#include "core/utils/scheduler_provider.h"
#include "data/repositories/planner_repository_providers.h"
#include "features/search/application/search_providers.h"
#include "features/search/presentation/search_result_list.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "tests/search/search_fixture.h"
#include "tests/support/manual_scheduler.h"
#include "tests/support/wait.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

using vt::DateTime;
using vt::Json;
using vt::test::wait;
using namespace std::chrono_literals;

namespace {

// The search page under a router with stand-in pages for its targets.
struct Harness {
  vt::Clock::Override clock{DateTime::local(2026, 3, 4, 10, 30)};
  std::shared_ptr<vt::test::ManualScheduler> scheduler =
      std::make_shared<vt::test::ManualScheduler>(&clock);
  // Holds the preferences file and deletes the folder when destroyed, which comes after the
  // container because it is declared before it.
  QTemporaryDir prefsDir;
  vt::test::SearchStore store;
  std::unique_ptr<vt::ProviderContainer> container;
  std::unique_ptr<vt::router::Router> router;
  // Destroyed first, since the view was built over the router and its search page was given the
  // container by reference.
  std::unique_ptr<vt::router::RouterView> view;

  Harness() {
    auto prefs = wait(vt::SharedPreferences::open(prefsDir.filePath("prefs.json")));
    // Both values are stored before the container exists because expected texts depend on them:
    // the English wording, and "Study" as the name of the growth category at the end of a meta
    // line.
    wait(prefs->setString("app_locale", "en"));
    wait(prefs->setString("categoryCustomName_growth", "Study"));
    container = std::make_unique<vt::ProviderContainer>(std::vector<vt::Override>{
        vt::sharedPrefsProvider.overrideWithValue(prefs),
        vt::schedulerProvider.overrideWithValue(std::shared_ptr<vt::Scheduler>(scheduler)),
        vt::plannerRepositoryProvider.overrideWith(
            [this](vt::Ref&) -> std::shared_ptr<vt::PlannerRepositoryInterface> {
              return store.repo;
            })});
    vt::router::Router::Config config;
    // The page under each pushed location, so that pop has something to go back to.
    config.initialLocation = QStringLiteral("/home");
    for (const char* path : {"/home", "/daily", "/weekly", "/twelve-plan", "/cycle"}) {
      config.routes.push_back(
          {QString::fromLatin1(path),
           QString::fromLatin1(path),
           [](const vt::router::RouteState& s) -> QWidget* { return new QLabel(s.location); },
           {}});
    }
    config.routes.push_back({QStringLiteral("/search"),
                             QStringLiteral("search"),
                             [this](const vt::router::RouteState& s) -> QWidget* {
                               return new vt::SearchPage(*container, s.query(QStringLiteral("q")));
                             },
                             {}});
    router = std::make_unique<vt::router::Router>(config);
    view = std::make_unique<vt::router::RouterView>(*router);
    view->resize(620, 720);
    view->show();
  }

  // Gives null while another page is current, since the target pages are plain labels. The helpers
  // and tests use the result directly, so they call it only with the search page on top.
  vt::SearchPage* page() const { return qobject_cast<vt::SearchPage*>(view->currentPage()); }
  // Tells the page's state by looking for a known object name below the current widget of its
  // stack. findChild does not test the widget it is called on, so the named widget has to be a
  // descendant. The first name in the list that is found wins, and an empty string means none was.
  QString shownName() const {
    auto* area = page()->findChild<QStackedWidget*>();
    const QWidget* current = area->currentWidget();
    for (const char* name : {"search.prompt", "search.loading", "search.failure", "search.header",
                             "search.noResults"}) {
      if (current->findChild<QWidget*>(QString::fromLatin1(name))) return QString::fromLatin1(name);
    }
    return {};
  }
  // Moves scheduler time through the pause, then waits in real time for the run to end, and last
  // spins so that the widgets can follow the new state. If nothing is loading, the wait ends at
  // once.
  void runPause() {
    scheduler->advance(300ms);
    (void)QTest::qWaitFor([this] { return !container->read(vt::searchProvider).loading; }, 3000);
    vt::test::spin(20);
  }
};

vt::SectionRows rows(std::initializer_list<const char*> texts) {
  vt::SectionRows out;
  for (const char* t : texts) out.push_back(Json{{"text", t}, {"status", "none"}});
  return out;
}

}  // namespace

// The search page: what opening it with or without a query does, its states, the tiles and where
// each tap leads.
class SearchPageTest : public QObject {
  Q_OBJECT

 private slots:
  void openedWithASearchableQuery() {
    Harness h;
    h.router->push(QStringLiteral("/search?q=ab"));
    QCOMPARE(h.page()->field().text(), QStringLiteral("ab"));
    QCOMPARE(h.container->read(vt::searchProvider).query, QString());  // not before the frame
    vt::test::spin(20);
    QCOMPARE(h.container->read(vt::searchProvider).query, QStringLiteral("ab"));
    // Loading shows during the pause already: the scheduler has not moved, so no search has
    // started.
    QCOMPARE(h.shownName(), QStringLiteral("search.loading"));
    h.runPause();
    QCOMPARE(h.shownName(), QStringLiteral("search.noResults"));
    QCOMPARE(h.page()->findChild<QLabel*>("search.noResults")->text(),
             QStringLiteral("No results for 'ab'."));
  }

  void openedWithAShortQueryOrNone() {
    Harness h;
    h.router->push(QStringLiteral("/search?q=a"));
    vt::test::spin(20);
    QCOMPARE(h.page()->field().text(), QStringLiteral("a"));
    // One letter is kept in the field but is too short to search, so no pause is begun and the
    // prompt stays.
    QCOMPARE(h.scheduler->pendingCount(), 0);
    QCOMPARE(h.shownName(), QStringLiteral("search.prompt"));
    h.router->pop();
    h.router->push(QStringLiteral("/search"));
    // A widget has keyboard focus only while its window is active, so the window is activated and
    // waited for before the focus is checked.
    h.view->activateWindow();
    vt::test::spin(20);
    QVERIFY(h.page()->field().text().isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(h.view.get()));
    QVERIFY(QTest::qWaitFor([&h] { return h.page()->field().hasFocus(); }, 1000));
  }

  void typingClearingAndTheTrailingButton() {
    Harness h;
    h.router->push(QStringLiteral("/search"));
    vt::test::spin(20);
    auto* clear = h.page()->findChild<QToolButton*>("search.clear");
    // isHidden reports the button's own flag, so the answer does not depend on whether the window
    // around it is on screen.
    QVERIFY(clear->isHidden());
    QTest::keyClicks(&h.page()->field(), "pl");
    QVERIFY(!clear->isHidden());
    QCOMPARE(h.container->read(vt::searchProvider).query, QStringLiteral("pl"));
    // One click has to empty the field, hide the button, reset the query and cancel the pause that
    // typing "pl" began.
    clear->click();
    QVERIFY(h.page()->field().text().isEmpty());
    QVERIFY(clear->isHidden());
    QCOMPARE(h.container->read(vt::searchProvider).query, QString());
    QCOMPARE(h.scheduler->pendingCount(), 0);
  }

  void resultsTilesAndTheirTargets() {
    Harness h;
    const DateTime week = DateTime::local(2026, 3, 2);
    // Cycle 1 starts on 5 January and is current on the clock's 4 March. The six texts stored
    // below belong to it, which gives "6 results · 6 in current cycle".
    wait(h.store.local->ensureCycleExists(1, DateTime::local(2026, 1, 5)));
    wait(h.store.local->saveCycleGoalTodos("cycle_1", Json::array({{{"text", "tabs todo"}}})));
    wait(h.store.local->saveCycleHabitItems("cycle_1",
                                            Json::array({{{"id", "h"}, {"text", "tabs habit"}}})));
    wait(h.store.local->createTimeBlock(vt::TimeBlockFields{
        "TABS", "growth", 1, DateTime::local(2026, 3, 4, 9), DateTime::local(2026, 3, 4, 10, 30)}));
    wait(h.store.local->saveWeeklyTemplateSection(rows({"tabs one"}), "dontForget", week));
    wait(h.store.local->saveWeeklyTemplateSection(rows({"tabs row"}), "checkHabit", week));
    // Day 5 of the week starting Monday 2 March is Friday, 2 + 4 = 6 March, the date in the
    // expected target of "tabs day".
    wait(h.store.local->saveWeeklyTemplateSection(rows({"tabs day"}), "day_5_todo", week));
    // The encoded spaces make the query "  ab ", which is trimmed for the search and matches
    // "TABS" whatever the case.
    h.router->push(QStringLiteral("/search?q=%20%20ab%20"));
    vt::test::spin(20);
    h.runPause();
    QCOMPARE(h.shownName(), QStringLiteral("search.header"));
    QCOMPARE(h.page()->findChild<QLabel*>("search.header")->text(),
             QStringLiteral("6 results · 6 in current cycle"));
    vt::SearchResultList& list = h.page()->results();
    QCOMPARE(int(list.results().size()), 6);
    QCOMPARE(list.results()[0].text, QStringLiteral("TABS"));
    QCOMPARE(list.metaLine(0), QStringLiteral("3/4 (Wed) 09:00") + QChar(0x2013) +
                                   QStringLiteral("10:30 · Cycle 1 · Study"));

    // Keyed by text, so the loop does not depend on the order of the results. An unexpected text
    // makes at() throw, which fails the test.
    const std::map<QString, QString> expected = {
        {"TABS", "/daily?date=2026-03-04&from=search"},
        {"tabs day", "/daily?date=2026-03-06&from=search"},
        {"tabs one", "/weekly?weekStart=2026-03-02&from=search"},
        {"tabs row", "/cycle"},
        {"tabs todo", "/twelve-plan"},
        {"tabs habit", "/cycle"},
    };
    for (int i = 0; i < int(list.results().size()); ++i) {
      const QString text = list.results()[static_cast<std::size_t>(i)].text;
      QVERIFY(h.page());
      // The list is looked up again in each round, because the tap and the pop before it changed
      // the current page.
      vt::SearchResultList* shown = &h.page()->results();
      QTest::mouseClick(shown, Qt::LeftButton, {}, shown->tileRect(i).center().toPoint());
      QCOMPARE(h.router->location(), expected.at(text));
      h.router->pop();
      // Back on the same search page, with its results.
      QCOMPARE(int(h.page()->results().results().size()), 6);
    }
  }

  void aFailedSearch() {
    Harness h;
    // Set before the page is pushed, so the flag is in place when its search runs.
    h.store.repo->failCycles = true;
    h.router->push(QStringLiteral("/search?q=plan"));
    vt::test::spin(20);
    h.runPause();
    QCOMPARE(h.shownName(), QStringLiteral("search.failure"));
    QCOMPARE(h.page()->findChild<QLabel*>("search.failure")->text(),
             QStringLiteral("Search failed."));
  }
};

// The page is made of widgets and needs a QApplication, which this macro creates; the guiless
// variant would not.
QTEST_MAIN(SearchPageTest)
#include "search_page_test.moc"
