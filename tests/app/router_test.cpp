// The router layer and the app's route table: redirects, page keys, the page stack, the error
// page, and bad locations.
#include "platform/router/router.h"
#include "app/app_routes.h"
#include "platform/router/router_view.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using vt::app::RedirectInputs;
using vt::router::PageEntry;
using vt::router::Router;
using vt::router::RouterView;
using vt::router::RouteState;

// Lets the `expected` column of redirectRules hold an optional string, where an empty optional
// means that the location stays.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// A page that takes new parameters in place and counts them.
class CountingPage final : public QLabel, public vt::router::RoutedPage {
 public:
  explicit CountingPage(const RouteState& state) : QLabel(state.location) {}
  // Reached when a navigation leads to the same page key: the widget stays and only its text
  // follows the location. Building a page does not count as an update, so `updates` is 0 on a
  // fresh page.
  void routeChanged(const RouteState& state) override {
    setText(state.location);
    ++updates;
  }
  int updates = 0;
};

// The app's route table with a CountingPage for whatever route is asked for. Both callbacks
// capture `this`, so the object must stay where it was made. The inputs are read afresh at each
// call, which lets a test set them after construction and before it navigates. The router is
// declared last and so is destroyed before the members its callbacks use.
struct AppRouter {
  RedirectInputs inputs;
  int built = 0;
  std::unique_ptr<Router> router;

  AppRouter() {
    inputs.backendReady = true;
    router = std::make_unique<Router>(vt::app::appRouterConfig(
        [this](const QString&, const RouteState& state) -> QWidget* {
          ++built;
          return new CountingPage(state);
        },
        [this] { return inputs; }));
  }
};

}  // namespace

class RouterTest : public QObject {
  Q_OBJECT

 private slots:
  // The five flags of a row stand in the order of the members of RedirectInputs, as
  // redirectRules() fills that struct by position. Where several rules could apply, the row shows
  // which one comes first.
  void redirectRules_data() {
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<bool>("gateReady");
    QTest::addColumn<bool>("deletionPending");
    QTest::addColumn<QString>("path");
    QTest::addColumn<std::optional<QString>>("expected");
    const std::optional<QString> stay;
    auto to = [](const char* p) { return std::optional<QString>(QString::fromLatin1(p)); };
    // Backend not ready: only "/" and "/firebase-setup"; nothing else is checked.
    QTest::newRow("not ready /home")
        << false << true << false << true << false << "/home" << to("/firebase-setup");
    QTest::newRow("not ready /") << false << false << false << false << false << "/" << stay;
    QTest::newRow("not ready setup")
        << false << false << false << false << false << "/firebase-setup" << stay;
    // "/login" is open to a signed-out user once the backend is ready, but not before.
    QTest::newRow("not ready /login")
        << false << false << false << false << false << "/login" << to("/firebase-setup");
    QTest::newRow("not ready unknown")
        << false << false << false << false << false << "/nowhere" << to("/firebase-setup");
    // Signed out.
    QTest::newRow("out /weekly") << true << false << false << false << false << "/weekly"
                                 << to("/login");
    QTest::newRow("out /account") << true << false << false << false << false << "/account"
                                  << to("/login");
    QTest::newRow("out /integrations")
        << true << false << false << false << false << "/integrations" << to("/login");
    // The page for a pending deletion is no public page: without a user it leads to the login like
    // the planner paths.
    QTest::newRow("out /pending-deletion")
        << true << false << false << false << false << "/pending-deletion" << to("/login");
    QTest::newRow("out /") << true << false << false << false << false << "/" << stay;
    QTest::newRow("out /login") << true << false << false << false << false << "/login" << stay;
    QTest::newRow("out /demo") << true << false << false << false << false << "/demo" << stay;
    QTest::newRow("out setup") << true << false << false << false << false << "/firebase-setup"
                               << stay;
    // Signed in: "/pending-deletion" always stays.
    QTest::newRow("in pending-deletion, gate not ready")
        << true << true << false << false << false << "/pending-deletion" << stay;
    QTest::newRow("in pending-deletion, pending")
        << true << true << false << true << true << "/pending-deletion" << stay;
    // The migration gate (not for demo accounts).
    QTest::newRow("gate not ready /home")
        << true << true << false << false << false << "/home" << to("/");
    QTest::newRow("gate not ready /account")
        << true << true << false << false << false << "/account" << to("/");
    QTest::newRow("gate not ready /") << true << true << false << false << false << "/" << stay;
    QTest::newRow("demo, gate not ready /home")
        << true << true << true << false << false << "/home" << stay;
    // A demo account skips only the migration gate; the rule for a pending deletion still holds
    // for it.
    QTest::newRow("demo, gate not ready, pending /stats")
        << true << true << true << false << true << "/stats" << to("/pending-deletion");
    // A pending deletion on planner paths only.
    QTest::newRow("pending /stats")
        << true << true << false << true << true << "/stats" << to("/pending-deletion");
    QTest::newRow("pending /search")
        << true << true << false << true << true << "/search" << to("/pending-deletion");
    QTest::newRow("pending /account")
        << true << true << false << true << true << "/account" << stay;
    QTest::newRow("pending /integrations")
        << true << true << false << true << true << "/integrations" << stay;
    // Signed in on "/login".
    QTest::newRow("in /login") << true << true << false << true << false << "/login" << to("/home");
    // The login rule comes before the gate here. The gate then acts on the next step, as "/home"
    // with the gate not ready leads on to "/".
    QTest::newRow("in, gate not ready /login")
        << true << true << false << false << false << "/login" << to("/home");
    QTest::newRow("in /home") << true << true << false << true << false << "/home" << stay;
    QTest::newRow("in /demo") << true << true << false << true << false << "/demo" << stay;
  }
  void redirectRules() {
    QFETCH(bool, ready);
    QFETCH(bool, signedIn);
    QFETCH(bool, demo);
    QFETCH(bool, gateReady);
    QFETCH(bool, deletionPending);
    QFETCH(QString, path);
    QFETCH(std::optional<QString>, expected);
    // appRedirect answers for a single step and does not follow its own result;
    // navigationEndsWhereTheRulesLead covers the whole chain through the router.
    RedirectInputs in{ready, signedIn, demo, gateReady, deletionPending};
    QCOMPARE(vt::app::appRedirect(path, in), expected);
  }

  void navigationEndsWhereTheRulesLead_data() {
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("gateReady");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("final");
    // The redirect replaces the whole location, so the query "week=2" does not reach the login
    // page.
    QTest::newRow("signed out, week 2") << false << false << "/weekly?week=2"
                                        << "/login";
    QTest::newRow("signed in, gate not ready") << true << false << "/home"
                                               << "/";
    QTest::newRow("signed in on login") << true << true << "/login"
                                        << "/home";
    QTest::newRow("query kept") << true << true << "/search?q=abc"
                                << "/search?q=abc";
  }
  void navigationEndsWhereTheRulesLead() {
    QFETCH(bool, signedIn);
    QFETCH(bool, gateReady);
    QFETCH(QString, location);
    // `final` is a keyword only in class and virtual function declarations, so it can name a
    // variable here. It has to match the name of the column, by which QFETCH looks the value up.
    QFETCH(QString, final);
    AppRouter app;
    app.inputs.signedIn = signedIn;
    app.inputs.migrationGateReady = gateReady;
    app.router->go(location);
    QCOMPARE(app.router->location(), final);
    QVERIFY(!app.router->stack().back().isError);
  }

  void readsTheQueryAsGiven() {
    // The query is split before it is decoded: "%26" becomes an "&" inside the value and does not
    // start a new parameter. Of two parameters with the same name the first one wins.
    const RouteState search = RouteState::parse("/search?q=a%20b%26c&q=second");
    QCOMPARE(search.query("q"), std::optional<QString>("a b&c"));
    QCOMPARE(RouteState::parse("/demo").query("persona"), std::optional<QString>());
    // A location without a path, empty or only a query, counts as the root.
    QCOMPARE(RouteState::parse("").path, QString("/"));
    QCOMPARE(RouteState::parse("?x=1").path, QString("/"));
  }

  // The key decides whether a navigation keeps the page or builds a new one. It joins the page
  // name, the week or date, and the `from` value, with "null" where `from` is absent. `mode` is
  // left out, so changing it keeps the page.
  void pageKeys_data() {
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("key");
    QTest::newRow("week") << "/weekly?week=3"
                          << "weekly-3-null";
    QTest::newRow("week from search") << "/weekly?week=3&from=search"
                                      << "weekly-3-search";
    QTest::newRow("week, mode first") << "/weekly?week=3&mode=first"
                                      << "weekly-3-null";
    // With both parameters given, the key takes weekStart and drops the week number 3.
    QTest::newRow("weekStart wins") << "/weekly?week=3&weekStart=2026-01-05"
                                    << "weekly-2026-01-05-null";
    QTest::newRow("current") << "/weekly"
                             << "weekly-current-null";
    // The key holds the raw text, even where the value is no number or no known source. Reading it
    // into typed values is a separate step, tested in weeklyAndDailyParameters.
    QTest::newRow("raw bad week") << "/weekly?week=abc&from=x"
                                  << "weekly-abc-x";
    QTest::newRow("daily today") << "/daily"
                                 << "daily-today-null";
    QTest::newRow("daily date from weekly") << "/daily?date=2026-03-02&from=weekly"
                                            << "daily-2026-03-02-weekly";
  }
  void pageKeys() {
    QFETCH(QString, location);
    QFETCH(QString, key);
    AppRouter app;
    // Signed in and past the gate, so that no rule leads away from the location; otherwise the key
    // would be that of the page redirected to.
    app.inputs.signedIn = true;
    app.inputs.migrationGateReady = true;
    QCOMPARE(app.router->resolve(location).pageKey, key);
  }

  void sameKeyKeepsThePageAndAnotherKeyBuildsANewOne() {
    AppRouter app;
    app.inputs.signedIn = true;
    app.inputs.migrationGateReady = true;
    RouterView view(*app.router);
    app.router->go("/weekly?week=3&mode=first");
    auto* first = dynamic_cast<CountingPage*>(view.currentPage());
    QVERIFY(first);
    const int built = app.built;
    // Both locations have the key "weekly-3-null". The page is told of the new location once and
    // the factory is not called again.
    app.router->go("/weekly?week=3&mode=all");
    QCOMPARE(view.currentPage(), first);
    QCOMPARE(first->updates, 1);
    QCOMPARE(first->text(), QString("/weekly?week=3&mode=all"));
    QCOMPARE(app.built, built);
    // `from` is part of the key, which turns from "weekly-3-null" into "weekly-3-search", so
    // exactly one more page is built.
    app.router->go("/weekly?week=3&from=search");
    QVERIFY(view.currentPage() != first);
    QCOMPARE(app.built, built + 1);
  }

  void weeklyAndDailyParameters() {
    // Each parameter is read by itself: the unreadable weekStart comes out empty and leaves the
    // week, the mode and the source as given. A negative week is a valid number.
    const auto weekly = vt::app::weeklyRouteParams(
        RouteState::parse("/weekly?week=-4&weekStart=not-a-date&mode=second&from=weekly"));
    QCOMPARE(weekly.week, std::optional<qint64>(-4));
    QVERIFY(!weekly.weekStart);
    QCOMPARE(weekly.mode, std::optional<QString>("second"));
    QCOMPARE(weekly.from, vt::DailyNavigationSource::weekly);
    // Any integer is passed on, beyond 32 bits too; only a number outside 64 bits is unreadable.
    const auto beyond32 = vt::app::weeklyRouteParams(RouteState::parse("/weekly?week=2147483648"));
    // 2147483648 is one more than the largest 32-bit integer, and -2147483649 below is one less
    // than the smallest. Narrowing the value on the way would change both.
    QCOMPARE(beyond32.week, std::optional<qint64>(2147483648LL));
    const auto below32 = vt::app::weeklyRouteParams(RouteState::parse("/weekly?week=-2147483649"));
    QCOMPARE(below32.week, std::optional<qint64>(-2147483649LL));
    const auto huge = vt::app::weeklyRouteParams(RouteState::parse("/weekly?week=99999999999999"));
    QCOMPARE(huge.week, std::optional<qint64>(99999999999999LL));
    // Twenty digits, while the largest 64-bit value, 9223372036854775807, has nineteen. The week
    // comes out empty and is not clamped.
    const auto tooHuge =
        vt::app::weeklyRouteParams(RouteState::parse("/weekly?week=99999999999999999999"));
    QVERIFY(!tooHuge.week);
    // An unreadable date comes out empty and an unknown source becomes `none`; neither is an
    // error.
    const auto daily = vt::app::dailyRouteParams(RouteState::parse("/daily?date=soon&from=q"));
    QVERIFY(!daily.date);
    QCOMPARE(daily.from, vt::DailyNavigationSource::none);
    const auto dated = vt::app::dailyRouteParams(RouteState::parse("/daily?date=2026-03-02"));
    QVERIFY(dated.date);
  }

  void pushAndPopOverTheStack() {
    AppRouter app;
    app.inputs.signedIn = true;
    app.inputs.migrationGateReady = true;
    RouterView view(*app.router);
    app.router->go("/home");
    QWidget* home = view.currentPage();
    app.router->push("/search");
    QCOMPARE(app.router->stack().size(), std::size_t(2));
    QCOMPARE(app.router->location(), QString("/search"));
    // A pushed widget has no location of its own, so the router goes on reporting that of the page
    // beneath, while the view shows the widget.
    app.router->pushWidget([] { return new QLabel("stand-by"); }, "legal");
    QCOMPARE(app.router->location(), QString("/search"));
    QCOMPARE(qobject_cast<QLabel*>(view.currentPage())->text(), QString("stand-by"));
    // The first pop takes the widget off, the second "/search". The home page underneath was kept
    // all along: the same widget comes back, not a rebuilt one.
    app.router->pop();
    app.router->pop();
    QCOMPARE(view.currentPage(), home);
    QVERIFY(!app.router->canPop());
    // With a single entry left, pop() changes nothing, so the stack never runs empty here.
    app.router->pop();
    QCOMPARE(app.router->location(), QString("/home"));
  }

  void unknownLocationShowsTheErrorPageThenRoot() {
    AppRouter app;
    RouterView view(*app.router);
    view.resize(300, 200);
    view.show();
    app.router->go("/nowhere");
    // Checked right after go(), before the event loop runs again: the error page is there at once,
    // and the way back to "/" is taken only while QTRY_COMPARE below processes events.
    QVERIFY(app.router->stack().back().isError);
    QCOMPARE(view.currentPage()->objectName(), QString("router.error"));
    QTRY_COMPARE(app.router->location(), QString("/"));
    QVERIFY(!app.router->stack().back().isError);
  }

  void redirectLoopShowsTheErrorPageThenRoot() {
    int calls = 0;
    Router::Config config =
        vt::app::appRouterConfig([](const QString&, const RouteState&) { return new QWidget(); },
                                 [] {
                                   return RedirectInputs{true, true, false, true, false};
                                 });
    // A rule pair that sends /stats and /cycle to each other.
    config.redirect = [&calls](const RouteState& state) -> std::optional<QString> {
      ++calls;
      if (state.path == "/stats") return QString("/cycle");
      if (state.path == "/cycle") return QString("/stats");
      return std::nullopt;
    };
    Router router(config);
    RouterView view(router);
    view.show();
    router.go("/stats");
    QVERIFY(router.stack().back().isError);
    // The text tells a detected loop from a chain that is merely too long, which is an error page
    // as well.
    QVERIFY(router.stack().back().errorText.contains("loop"));
    QTRY_COMPARE(router.location(), QString("/"));
    // The count covers both the loop and the later trip to "/", so the loop has to be noticed
    // after a few steps.
    QVERIFY(calls < 10);
  }

  // A chain that visits no location twice, so that the limit on the number of redirects is what
  // stops it and not the loop check.
  void moreThanFiveRedirectsShowTheErrorPage() {
    Router::Config config;
    // The routes run up to and including "/r7", where the chain ends. Without that route "/r2"
    // would end on an unknown location and be an error too.
    for (int i = 0; i <= 7; ++i) {
      config.routes.push_back({QString("/r%1").arg(i), QString("r%1").arg(i), {}, {}});
    }
    config.routes.push_back({"/", "root", {}, {}});
    config.redirect = [](const RouteState& state) -> std::optional<QString> {
      if (!state.path.startsWith("/r")) return std::nullopt;
      // The number after "/r" picks the next step: "/r3" gives 3 and leads to "/r4".
      const int n = state.path.mid(2).toInt();
      if (n >= 7) return std::nullopt;
      return QString("/r%1").arg(n + 1);
    };
    Router router(config);
    QVERIFY(!router.resolve("/r2").isError);  // 5 redirects: r2 .. r7
    QVERIFY(router.resolve("/r1").isError);   // 6 redirects
  }

  void badLocationsNeverCrash_data() {
    QTest::addColumn<QString>("location");
    QTest::newRow("huge week") << "/weekly?week=999999999999999999999999";
    QTest::newRow("negative week") << "/weekly?week=-2147483649";
    QTest::newRow("bad date") << "/daily?date=2026-02-30";
    // The escapes decode to a zero byte and to two bytes that are not valid UTF-8.
    QTest::newRow("garbage date") << "/daily?date=%00%ff%fe";
    QTest::newRow("scheme") << "vantrel://today";
    QTest::newRow("spaces") << "   ";
    QTest::newRow("double slash") << "//evil.example/home";
    QTest::newRow("trailing slash") << "/home/";
    QTest::newRow("fragment") << "/home#x";
    // Decodes to "/../../etc".
    QTest::newRow("percent path") << "/%2e%2e/%2e%2e/etc";
    QTest::newRow("long") << QString("/").repeated(10000);
  }
  void badLocationsNeverCrash() {
    QFETCH(QString, location);
    AppRouter app;
    app.inputs.signedIn = true;
    app.inputs.migrationGateReady = true;
    RouterView view(*app.router);
    view.show();
    app.router->go(location);
    // The row does not say which page has to come, only that some page is shown, whichever way the
    // location was read.
    QVERIFY(view.currentPage());
    // Either a page of the table or the error page, which leads back to "/".
    if (app.router->stack().back().isError) {
      // The return from the error page needs the event loop, hence the waiting form of the
      // comparison.
      QTRY_COMPARE(app.router->location(), QString("/"));
    }
  }
};

int main(int argc, char** argv) {
  // Widgets need the application object, so it is made before the tests run. The result of qExec
  // becomes the exit code and is 0 only if no test failed.
  QApplication application(argc, argv);
  RouterTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "router_test.moc"
