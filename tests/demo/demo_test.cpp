/*
 * Tests the demo session from the start request to the read-only store. The controller runs
 * against recorded callbacks, the service against a fake backend, and the page inside an
 * off-screen router; further classes check which store a demo claim leads to and how the write
 * guard answers before any token state is there. One class signs in against the Authentication
 * emulator and needs its host in the environment. The main function at the end runs the classes
 * one after another in a single process and adds up their failures.
 */
#include "core/backend/cloud_backend.h"
#include "core/backend/cloud_backend_provider.h"
#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/utils/argument_error.h"
#include "core/utils/state_error.h"
#include "core/widgets/message_bar.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "features/demo/application/demo_session_controller.h"
#include "features/demo/application/demo_session_service.h"
#include "features/demo/application/demo_write_guard.h"
#include "features/demo/data/demo_mode_provider.h"
#include "features/demo/presentation/demo_session_page.h"
#include "platform/errors/error.h"
#include "platform/firebase/auth/file_token_store.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/firebase/auth/rest_firebase_auth.h"
#include "platform/logging/log.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "tests/composition/composition_fixture.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>

using namespace vt;
using namespace vt::test;

// Lets an exception pointer be a column of a test table: addColumn and QFETCH need the type known
// to the meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

// A backend whose "startDemoSession" answers what the test says, recording the requests.
class FakeBackend final : public CloudBackend {
 public:
  Json answer = Json::object();
  std::exception_ptr failure;
  std::vector<std::pair<QString, Json>> calls;

  // The call is recorded before the failure is thrown, so a test can also count refused calls. The
  // answer is handed out as a copy and stays the same for the next call.
  QCoro::Task<Json> callFunction(QString name, Json data) override {
    calls.emplace_back(name, data);
    if (failure) std::rethrow_exception(failure);
    co_return Json(answer);
  }
};

// What the start sequence asked of the screen.
struct Recorder {
  // One list for all callbacks, so a comparison checks the order of the steps as well as their
  // presence.
  QStringList steps;
  bool agree = true;
  std::exception_ptr startFailure;
  std::exception_ptr signOutFailure;
  std::optional<firebase::AuthUser> user;
  bool korean = false;

  // The callbacks capture this and read the fields when they are called, not when deps() runs. The
  // Recorder must therefore be alive whenever one of them is called.
  DemoSessionController::Dependencies deps() {
    DemoSessionController::Dependencies d;
    d.korean = [this] { return korean; };
    d.currentUser = [this] { return user; };
    d.signOut = [this]() -> QCoro::Task<> {
      // Noted before the failure is thrown, so the list shows the attempt. The user field is left
      // as it was, even after a sign-out that succeeds.
      steps << QStringLiteral("sign out");
      if (signOutFailure) std::rethrow_exception(signOutFailure);
      co_return;
    };
    d.startSession = [this](QString slug) -> QCoro::Task<> {
      steps << QStringLiteral("start ") + slug;
      if (startFailure) std::rethrow_exception(startFailure);
      co_return;
    };
    d.notice = [this](QString text) { steps << QStringLiteral("notice ") + text; };
    d.confirmSwitch = [this](QString name, bool) -> QCoro::Task<bool> {
      steps << QStringLiteral("ask ") + name;
      co_return agree;
    };
    d.showInfo = [this](QString name, bool) -> QCoro::Task<> {
      steps << QStringLiteral("info ") + name;
      co_return;
    };
    d.go = [this](QString location) { steps << QStringLiteral("go ") + location; };
    return d;
  }
};

firebase::AuthUser userOf(const QString& uid, const QString& email) {
  firebase::AuthUser user;
  user.uid = uid;
  user.email = email;
  return user;
}

}  // namespace

// Compares the whole list of steps a run asks for, so an extra step, a missing one or a changed
// order fails alike.
class DemoSessionControllerTest : public QObject {
  Q_OBJECT

 private slots:
  // Slugs such as "developer" are looked up in the persona table, which has to be filled before
  // the first controller is made.
  void initTestCase() { installDemoPersonas(); }

  void theStartSequence_data() {
    QTest::addColumn<QString>("slug");      // "<none>": no query key
    QTest::addColumn<QString>("signedIn");  // "", "real" or "demo"
    QTest::addColumn<bool>("agree");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("nobody signed in")
        << "developer"
        << "" << true << QStringList{"start developer", "info The Developer", "go /home"};
    // The slug is trimmed and lowered before the lookup: " Developer " takes the same path as
    // "developer".
    QTest::newRow("capital letters and blanks resolve")
        << " Developer "
        << "" << true << QStringList{"start developer", "info The Developer", "go /home"};
    QTest::newRow("unknown persona")
        << "nobody"
        << "real" << true << QStringList{"notice Unknown demo.", "go /"};
    QTest::newRow("no query key") << "<none>"
                                  << "" << true << QStringList{"notice Unknown demo.", "go /"};
    // Cancelling leads home without a sign-out or a start, so the real account stays signed in.
    QTest::newRow("real account says cancel")
        << "academic"
        << "real" << false << QStringList{"ask The Academic", "go /home"};
    // The question comes before the sign-out and the sign-out before the start; the info is shown
    // only once the session has started.
    QTest::newRow("real account agrees")
        << "academic"
        << "real" << true
        << QStringList{"ask The Academic", "sign out", "start academic", "info The Academic",
                       "go /home"};
    // An account that is already a demo one goes straight to the start, with neither a question
    // nor a sign-out.
    QTest::newRow("a demo account is not asked")
        << "freelancer"
        << "demo" << true << QStringList{"start freelancer", "info The Freelancer", "go /home"};
  }
  void theStartSequence() {
    QFETCH(QString, slug);
    QFETCH(QString, signedIn);
    QFETCH(bool, agree);
    QFETCH(QStringList, steps);
    Recorder r;
    r.agree = agree;
    if (signedIn == "real") r.user = userOf("u1", "u1@example.com");
    if (signedIn == "demo") r.user = userOf(kDemoUid, kDemoEmail);
    std::optional<QString> query;
    if (slug != "<none>") query = slug;
    DemoSessionController controller(query, r.deps());
    wait(controller.run());
    QCOMPARE(r.steps, steps);
    QVERIFY(!controller.errorText());
    // A second run does nothing.
    wait(controller.run());
    // Compared with the same list again: a repeated step would make the recorded one longer.
    QCOMPARE(r.steps, steps);
  }

  // The error view names the cause in the run's language; the failure's own text goes to the log.
  void aFailedStartShowsItsCause_data() {
    QTest::addColumn<std::exception_ptr>("failure");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QString>("text");
    // Each failure is used with both language settings, which shows that the text depends on the
    // kind of error and the language together.
    const auto noToken =
        std::make_exception_ptr(StateError(QStringLiteral("Demo token was not returned.")));
    const auto desktop = std::make_exception_ptr(vt::CloudFunctionsError(
        QStringLiteral("unimplemented"),
        QStringLiteral(
            "Cloud function \"startDemoSession\" is not available in the desktop app.")));
    QTest::newRow("no token") << noToken << false << "Demo token was not returned.";
    QTest::newRow("no token, Korean")
        << noToken << true << "샘플 세션을 시작할 토큰을 받지 못했습니다.";
    QTest::newRow("desktop") << desktop << false << "This feature is not available on this device.";
    QTest::newRow("desktop, Korean")
        << desktop << true << "이 기기에서는 사용할 수 없는 기능입니다.";
    QTest::newRow("sign-in refused, Korean")
        << std::make_exception_ptr(vt::firebase::FirebaseAuthException(
               "invalid-custom-token", QStringLiteral("INVALID_CUSTOM_TOKEN")))
        << true << "샘플 계정에 로그인하지 못했습니다.";
    // An error of no special kind gets the general sentence, so the database wording never reaches
    // the screen; the test body looks for it in the log instead.
    QTest::newRow("anything else, Korean")
        << std::make_exception_ptr(Error(std::string("SQLITE_IOERR while running: SELECT"))) << true
        << "예기치 않은 오류가 발생했습니다.";
  }
  void aFailedStartShowsItsCause() {
    QFETCH(std::exception_ptr, failure);
    QFETCH(bool, korean);
    QFETCH(QString, text);
    Recorder r;
    r.korean = korean;
    r.startFailure = failure;
    DemoSessionController controller(QStringLiteral("developer"), r.deps());
    int changes = 0;
    connect(&controller, &DemoSessionController::changed, this, [&changes] { ++changes; });
    // Must exist before the run, or the line logged during it would be missed.
    vt::log::Capture log;
    // Returns normally although the start throws: the controller catches this failure and turns it
    // into errorText(). A failed sign-out is treated differently, as the next test shows.
    wait(controller.run());
    QCOMPARE(controller.errorText(), std::optional<QString>(text));
    // Nothing follows the failed start: no info and no navigation, so the error view stays in
    // front of the user.
    QCOMPARE(r.steps, QStringList{QStringLiteral("start developer")});
    QVERIFY(changes >= 1);
    QCOMPARE(log.lines().filter("DemoSessionPage: start failed: ").size(), 1);
    QVERIFY(log.lines().join('\n').contains(vt::describeError(failure)));
  }

  void aFailedSignOutKeepsTheLoadingView() {
    Recorder r;
    r.user = userOf("u1", "u1@example.com");
    r.signOutFailure = std::make_exception_ptr(Error(std::string("keychain locked")));
    DemoSessionController controller(QStringLiteral("developer"), r.deps());
    // Unlike a failed start, this error leaves run() as an exception and sets no error text. The
    // start is not reached, so no demo session is opened while the real account may still be
    // signed in.
    QVERIFY_THROWS_EXCEPTION(Error, wait(controller.run()));
    QVERIFY(!controller.errorText());
    QCOMPARE(r.steps, (QStringList{"ask The Developer", "sign out"}));
  }

  void koreanTwinsUseTheirKoreanNames() {
    Recorder r;
    r.korean = true;
    r.user = userOf("u1", "u1@example.com");
    DemoSessionController controller(QStringLiteral("kr-academic"), r.deps());
    wait(controller.run());
    QVERIFY(controller.persona());
    // The name is read from the persona itself, so the test does not depend on how the table
    // spells it. Only the slug "kr-academic" is fixed.
    const QString name = controller.persona()->displayName;
    QCOMPARE(r.steps.first(), QStringLiteral("ask ") + name);
    QVERIFY(r.steps.contains(QStringLiteral("start kr-academic")));
    QCOMPARE(DemoSessionController::loadingTitle(name, true),
             name + QStringLiteral("의 12주 청사진을 불러오는 중입니다..."));
  }

  void texts() {
    QCOMPARE(DemoSessionController::loadingTitle(QStringLiteral("The Developer"), false),
             QStringLiteral("Loading The Developer's 12-week blueprint..."));
    QCOMPARE(DemoSessionController::infoBody(QStringLiteral("X"), false),
             QStringLiteral("You are entering the [X] sample. You can explore all pages, but "
                            "edits are not saved."));
    QCOMPARE(DemoSessionController::switchBody(QStringLiteral("X"), false),
             QStringLiteral("We will sign out of the current account first, then open the "
                            "read-only X sample. Your real account server data will not be "
                            "changed."));
    // A slug without a persona has no name of its own, so displayName() falls back to a general
    // word in the language asked for.
    DemoSessionController unknown(QStringLiteral("nobody"), Recorder().deps());
    QCOMPARE(unknown.displayName(true), QStringLiteral("샘플"));
    QCOMPARE(unknown.displayName(false), QStringLiteral("Demo"));
  }
};

// Checks the service alone: what it sends, which answers it accepts and which error type each
// refusal has. The callers see these types, so changing one also changes the text the controller
// picks.
class DemoSessionServiceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installDemoPersonas(); }

  void theRequestCarriesTheResolvedSlug() {
    auto backend = std::make_shared<FakeBackend>();
    backend->answer["token"] = "custom-token";
    auto auth = std::make_shared<FakeTokenAuth>();
    DemoSessionService service(backend, auth);
    // The fake client refuses custom tokens: the call was made before.
    QVERIFY_THROWS_EXCEPTION(Error, wait(service.start(QStringLiteral(" KR-Developer "))));
    // The start fails at the sign-in, after the backend was asked, so the request can still be
    // examined. Exactly one call also rules out a silent retry.
    QCOMPARE(backend->calls.size(), std::size_t(1));
    QCOMPARE(backend->calls[0].first, QStringLiteral("startDemoSession"));
    // The whole object is compared, so an added key would fail too. " KR-Developer " must arrive
    // as "kr-developer".
    QVERIFY(backend->calls[0].second == Json::parse(R"({"persona":"kr-developer"})"));
  }

  void unusableAnswersFail_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("code");
    // A map with a missing, empty or non-text token gives "state_error" each time. An answer that
    // is no map at all gives "type_error", since there is no token to look up in it.
    QTest::newRow("no token") << R"({})"
                              << "state_error";
    QTest::newRow("empty token") << R"({"token":""})"
                                 << "state_error";
    QTest::newRow("token not a text") << R"({"token":5})"
                                      << "state_error";
    QTest::newRow("not a map") << R"(["token"])"
                               << "type_error";
  }
  void unusableAnswersFail() {
    QFETCH(QString, answer);
    QFETCH(QString, code);
    auto backend = std::make_shared<FakeBackend>();
    backend->answer = Json::parse(answer.toStdString());
    DemoSessionService service(backend, std::make_shared<FakeTokenAuth>());
    try {
      (void)wait(service.start(QStringLiteral("developer")));
      QFAIL("the start succeeded");
    } catch (const Error& e) {
      QCOMPARE(QString::fromStdString(e.code()), code);
      // The message is fixed only for the token errors; for the wrong shape the code alone counts.
      if (code == "state_error")
        QCOMPARE(e.message(), QStringLiteral("Demo token was not returned."));
    }
  }

  void anUnknownPersonaIsRefusedBeforeAnyCall() {
    auto backend = std::make_shared<FakeBackend>();
    DemoSessionService service(backend, std::make_shared<FakeTokenAuth>());
    try {
      (void)wait(service.start(QStringLiteral("nobody")));
      QFAIL("the start succeeded");
    } catch (const ArgumentError& e) {
      QCOMPARE(e.name(), QStringLiteral("slug"));
      QCOMPARE(e.value(), QStringLiteral("nobody"));
      QCOMPARE(e.message(), QStringLiteral("Invalid demo persona."));
    }
    // The slug is checked before the backend is asked, so a wrong one costs no request.
    QVERIFY(backend->calls.empty());
  }

  void theDesktopBackendCannotStartADemo() {
    DemoSessionService service(std::make_shared<DesktopCloudBackend>(),
                               std::make_shared<FakeTokenAuth>());
    try {
      (void)wait(service.start(QStringLiteral("developer")));
      QFAIL("the start succeeded");
    } catch (const CloudFunctionsError& e) {
      // This is the code that the controller tests above turn into "This feature is not available
      // on this device."
      QCOMPARE(e.functionCode(), QStringLiteral("unimplemented"));
    }
  }
};

// The custom token of a demo session against the Authentication emulator.
class DemoEmulatorTest : public QObject {
  Q_OBJECT

 private:
  QString host_;
  QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    installDemoPersonas();
    host_ = firebase::RestFirebaseAuth::emulatorHostFromEnvironment();
    // An empty host means that the variable is not set, and the macro is given its name as the
    // reason.
    if (host_.isEmpty()) VT_WITHOUT_SERVICE(unsetVariable({"FIREBASE_AUTH_EMULATOR_HOST"}));
  }

  // Follows one sign-in from the token to the demo state: the fake backend hands out a token, the
  // service signs in with it at the emulator, and the claims must show up both in the ID token and
  // in the state stream.
  void aSessionCarriesItsClaims() {
    firebase::RestFirebaseAuth::Config config;
    config.apiKey = QStringLiteral("demo-api-key");
    config.emulatorHost = host_;
    config.tokenStore = std::make_shared<firebase::FileTokenStore>(dir_.filePath("session.json"));
    config.requestTimeoutMs = 10000;
    auto auth = std::make_shared<firebase::RestFirebaseAuth>(std::move(config));
    wait(auth->start());
    // Declared before the subscription, so it is destroyed after it; the listener writes into this
    // vector by reference.
    std::vector<DemoModeState> states;
    auto subscription =
        demoModeStates(auth).listen([&states](const DemoModeState& s) { states.push_back(s); });

    // The emulator takes unsigned custom tokens: what the backend would mint.
    const QString uid = QStringLiteral("demo-") + QUuid::createUuid().toString(QUuid::Id128);
    // The uid is random, so runs against the same emulator do not meet each other's users.
    Json token = Json::object();
    token["uid"] = uid.toStdString();
    token["claims"]["demoReadOnly"] = true;
    token["claims"]["demoPersona"] = "kr-freelancer";
    auto backend = std::make_shared<FakeBackend>();
    backend->answer["token"] = token.dump();
    DemoSessionService service(backend, auth);
    (void)wait(service.start(QStringLiteral("freelancer")));

    QCOMPARE(auth->currentUser()->uid, uid);
    const firebase::IdTokenResult result = wait(auth->getIdTokenResult(false));
    QVERIFY(result.claims.value("demoReadOnly", Json(false)) == Json(true));
    // The state arrives through the stream some time after the sign-in, so it is polled. The last
    // entry counts, because earlier ones may describe the signed-out time.
    QTRY_VERIFY(!states.empty() && states.back().isReadOnly);
    QVERIFY(states.back().persona);
    // The session was started as "freelancer" but the token claims "kr-freelancer". Getting the
    // latter proves that the persona comes from the claim and not from the request.
    QCOMPARE(states.back().persona->slug, QStringLiteral("kr-freelancer"));
    wait(auth->signOut());
  }
};

// The page offscreen in a router.
class DemoSessionPageTest : public QObject {
  Q_OBJECT

  struct Screen {
    // The composition comes first and so is destroyed last, after the window with its pages and
    // the router. The pages hold a reference to its container.
    Composition c;
    std::unique_ptr<router::Router> router;
    QWidget window;
    ThemeScope scope{&window, AppTheme::lightTheme()};
    int signOuts = 0;

    explicit Screen(const QString& location) {
      wait(c.container->notifier(localeProvider)->setLocale(QStringLiteral("en")));
      ProviderContainer* container = c.container.get();
      router::Router::Config config;
      config.initialLocation = location;
      config.routes = {
          {QStringLiteral("/"),
           QStringLiteral("root"),
           [](const router::RouteState&) { return new QWidget(); },
           {}},
          {QStringLiteral("/home"),
           QStringLiteral("home"),
           [](const router::RouteState&) { return new QWidget(); },
           {}},
          {QStringLiteral("/demo"),
           QStringLiteral("demo"),
           [this, container](const router::RouteState& state) -> QWidget* {
             // The sign-out only counts its calls, which lets a test show that the page did not
             // ask for one.
             return new DemoSessionPage(*container, state.query(QStringLiteral("persona")),
                                        [this]() -> QCoro::Task<> {
                                          ++signOuts;
                                          co_return;
                                        });
           },
           {}},
      };
      router = std::make_unique<router::Router>(std::move(config));
      // Makes the window the place where message bars appear; the notice test looks for the bar
      // there.
      MessageBar::markHost(&window);
      auto* layout = new QVBoxLayout(&window);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->addWidget(new router::RouterView(*router, &window));
      window.resize(800, 600);
      window.show();
    }
  };

 private slots:
  void initTestCase() { installDemoPersonas(); }

  void theDesktopShowsTheErrorView() {
    Screen s(QStringLiteral("/demo?persona=developer"));
    auto* page = s.window.findChild<DemoSessionPage*>();
    QVERIFY(page);
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("demo.loadingTitle"))->text(),
             QStringLiteral("Loading The Developer's 12-week blueprint..."));
    // The page starts its session by itself, and the desktop backend refuses it, so the test only
    // has to wait for the error.
    QTRY_VERIFY(page->controller().errorText());
    auto* error = page->findChild<QLabel*>(QStringLiteral("demo.errorText"));
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), QStringLiteral("This feature is not available on this device."));
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("demo.error"))->text(),
             QStringLiteral("Could not start demo."));
    QVERIFY(!page->findChild<QWidget*>(QStringLiteral("demo.blueprint"))->isVisible());
    // A failed start keeps the address with its query; only the button leads away from the error
    // view.
    QCOMPARE(s.router->location(), QStringLiteral("/demo?persona=developer"));
    page->findChild<QPushButton*>(QStringLiteral("demo.backToLanding"))->click();
    QTRY_COMPARE(s.router->location(), QStringLiteral("/"));
  }

  void anUnknownPersonaGoesBackWithANotice() {
    Screen s(QStringLiteral("/demo?persona=nobody"));
    // The page leaves by itself, so the notice must live on the window and not on the page that is
    // going away.
    QTRY_COMPARE(s.router->location(), QStringLiteral("/"));
    MessageBar* bar = MessageBar::current(&s.window);
    QVERIFY(bar);
    QCOMPARE(bar->text(), QStringLiteral("Unknown demo."));
    QCOMPARE(s.signOuts, 0);
  }
};

// The composed store of an account whose ID token claims demo mode.
class DemoClaimStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void aClaimedDemoAccountGetsTheReadOnlyStore_data() {
    QTest::addColumn<bool>("localFirst");
    QTest::newRow("cloud account") << false;
    QTest::newRow("local-first account") << true;
  }
  // Claims and the local-first setting are in place before the sign-in. Both rows expect the same
  // store: a demo claim outweighs the local-first choice.
  void aClaimedDemoAccountGetsTheReadOnlyStore() {
    QFETCH(bool, localFirst);
    Composition c;
    if (localFirst) c.setLocalFirst(QStringLiteral("claimed"));
    c.auth->setTokenClaims(Json::parse(R"({"demoReadOnly":true})"));
    c.signIn(QStringLiteral("claimed"), QStringLiteral("claimed@example.com"));
    QTRY_VERIFY(c.container->read(demoModeProvider).hasValue() &&
                c.container->read(demoModeProvider).value().isReadOnly);
    QTRY_COMPARE(Composition::describe(c.repository()), QStringLiteral("ReadOnly > Cloud"));
    // The write ends without an exception but must leave no row behind, so a refused edit looks
    // like a finished call to its caller.
    wait(c.repository()->createTimeBlock(
        vt::TimeBlockFields{QStringLiteral("Nope"), QStringLiteral("growth"), 1,
                            DateTime::local(2026, 3, 9, 9), DateTime::local(2026, 3, 9, 10)}));
    QCOMPARE(c.rowCount("local_time_blocks"), std::int64_t(0));
  }

  void anOrdinaryTokenKeepsTheOrdinaryStore() {
    Composition c;
    c.setLocalFirst(QStringLiteral("u1"));
    c.auth->setTokenClaims(Json::object());
    c.signIn(QStringLiteral("u1"), QStringLiteral("u1@example.com"));
    // Waits until the demo state is known, because only then does the ordinary store say anything
    // about an account without the claim.
    QTRY_VERIFY(c.container->read(demoModeProvider).hasValue());
    QCOMPARE(Composition::describe(c.repository()),
             QStringLiteral("WidgetBridging > GoogleCalendarSyncing > Synced > Local"));
  }
};

// The write guard: a persona's account is read-only before any token state has arrived.
class DemoWriteGuardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installDemoPersonas(); }

  void thePersonaTableAnswersBeforeTheTokenState_data() {
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("persona by uid") << kDemoUid << "" << true;
    // The uid matches no persona here, so the e-mail alone decides; its capitals show that case is
    // ignored.
    QTest::newRow("persona by e-mail") << "other" << kDemoEmail.toUpper() << true;
    QTest::newRow("ordinary account") << "u1"
                                      << "u1@example.com" << false;
  }
  void thePersonaTableAnswersBeforeTheTokenState() {
    QFETCH(QString, uid);
    QFETCH(QString, email);
    QFETCH(bool, readOnly);
    auto auth = std::make_shared<FakeTokenAuth>();
    auth->signIn(uid, email);
    QTemporaryDir dir;
    auto prefs = wait(SharedPreferences::open(dir.filePath("prefs.json")));
    // A token state that never arrives.
    ProviderContainer container(
        {sharedPrefsProvider.overrideWithValue(prefs),
         firebaseAuthProvider.overrideWithValue(std::shared_ptr<firebase::FirebaseAuth>(auth)),
         demoModeProvider.overrideWith([](Ref&) {
           // The callback drops its sink and returns an empty function, so the stream stays open
           // without ever giving a value.
           return Stream<DemoModeState>(
               [](Sink<DemoModeState>) { return std::function<void()>(); });
         })});
    // Makes sure the premise holds: with a token state present, the check below would no longer
    // test the persona table.
    QVERIFY(!container.read(demoModeProvider).hasValue());
    const DemoModeState state = demoWriteGuardState(container);
    QCOMPARE(state.isReadOnly, readOnly);
    if (readOnly) QCOMPARE(state.persona->slug, QStringLiteral("developer"));
    QWidget host;
    MessageBar::markHost(&host);
    // The result tells the caller whether the write is blocked, and a bar appears in just that
    // case. For an ordinary account it is false and the host stays empty.
    QCOMPARE(wait(showDemoReadOnlyDialog(&host, container)), readOnly);
    QCOMPARE(MessageBar::current(&host) != nullptr, readOnly);
  }
};

// Written out because QTEST_MAIN runs a single class. Each test object lives in its own block and
// is destroyed before the next begins. The style is fixed so that widgets do not vary with the
// platform, and the exit code is 0 only if no class reports a failure.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  int failures = 0;
  {
    DemoSessionControllerTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  {
    DemoSessionServiceTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  {
    DemoSessionPageTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  {
    DemoWriteGuardTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  {
    DemoClaimStoreTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  {
    DemoEmulatorTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  return failures;
}

#include "demo_test.moc"
