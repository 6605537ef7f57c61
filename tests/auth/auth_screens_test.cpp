// The root route's choice (backend, sign-in state with its fallback, a new gate only after a
// signed-out phase) and the login page's state and actions: the form checks before any call, the
// messages by error code for e-mail, Google and Apple, busy, the mode switch and the backend that
// is not configured.
#include "data/services/async_gate.h"
#include "features/auth/application/auth_gate_controller.h"
#include "features/auth/application/login_controller.h"
#include "platform/async/stream.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/logging/log.h"
#include "tests/support/wait.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using vt::AuthGateController;
using vt::LoginController;
using vt::firebase::AuthUser;
using vt::firebase::FirebaseAuthException;
using vt::firebase::UserCredential;
using View = AuthGateController::View;

namespace {

// Sets the uid and leaves the other fields at their defaults, so two users in these tests differ
// by uid alone.
AuthUser user(const char* uid) {
  AuthUser u;
  u.uid = QString::fromLatin1(uid);
  return u;
}

UserCredential credential(const char* uid) { return UserCredential{user(uid), false, {}}; }

// The login page's services as fakes: each records its call and answers with `result`, or
// fails with `error`, or waits for `hold` when set.
struct LoginFakes {
  // The lambdas from make() read these fields when the controller calls them, not when make()
  // runs, so a change to a field also reaches a controller that is already built.
  bool ready = true;
  bool korean = false;
  QStringList calls;
  // Takes precedence over `result`: answer() checks it first, so a test that sets it need not
  // clear the credential.
  std::exception_ptr error;
  // When reset, answer() returns a default UserCredential, which stands for a browser sign-in that
  // ended without a user.
  std::optional<UserCredential> result = credential("u1");
  // Null by default, and then answer() does not wait. With a gate set, the call stays pending
  // until the test opens it, which makes the busy state observable.
  std::shared_ptr<vt::AsyncGate> hold;
  // A user is signed in when the call fails (the preparation after the client's sign-in failed).
  bool signedInAfterFailure = false;

  // The common body of the four sign-in fakes. The text is taken by value because the coroutine
  // may suspend, and a reference to the caller's temporary would be dangling by then. It also uses
  // `this` after the wait, so the fakes must outlive the running task.
  QCoro::Task<UserCredential> answer(QString call) {
    // Recorded before the wait, so a test can check which call was made while it is still held.
    calls << call;
    if (hold) co_await hold->opened();
    // Thrown inside the coroutine, so the exception is kept in the task and reaches the controller
    // where it awaits the task, as a real service failure would.
    if (error) std::rethrow_exception(error);
    co_return result.value_or(UserCredential{});
  }

  // The lambdas capture `this`, so the fakes must outlive the controller built from them. The
  // tests declare the fakes first and the controller after them.
  LoginController::Dependencies make() {
    LoginController::Dependencies d;
    d.backendReady = [this] { return ready; };
    d.korean = [this] { return korean; };
    d.signInWithEmail = [this](QString email, QString password) {
      return answer(QStringLiteral("sign in ") + email + QLatin1Char('/') + password);
    };
    d.signUpWithEmail = [this](QString email, QString password) {
      return answer(QStringLiteral("sign up ") + email + QLatin1Char('/') + password);
    };
    d.signInWithGoogle = [this] { return answer(QStringLiteral("google")); };
    d.signInWithApple = [this] { return answer(QStringLiteral("apple")); };
    // Read from a separate flag, not derived from the calls, so that a test can combine a failed
    // call with a user who is signed in nevertheless.
    d.hasSignedInUser = [this] { return signedInAfterFailure; };
    return d;
  }
};

// Collects what the page would show or do. The lambdas capture `this`, so an object must stay
// where it was built while the controller can still emit.
struct Notices {
  explicit Notices(LoginController& c) {
    QObject::connect(&c, &LoginController::notice, [this](const QString& text, int ms) {
      texts << text;
      durations << ms;
    });
    QObject::connect(&c, &LoginController::signedIn, [this] { ++signedIn; });
  }
  // Grows in step with `durations`: the entries at the same index belong to the same notice.
  QStringList texts;
  QList<int> durations;
  int signedIn = 0;
};

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot without that ending, which then runs once per row, so the two must be renamed together.
class AuthScreensTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- The root route ----

  void backendNotReadyShowsTheSetupPage() {
    // Neither a stream nor a current user is given: the missing backend alone must decide the
    // view, and already in the constructor, because the check follows without a turn of the event
    // loop.
    AuthGateController::Inputs in;
    in.backendReady = false;
    AuthGateController gate(in);
    QCOMPARE(gate.view(), View::setup);
  }

  void silentClientFallsBackToTheCurrentUser_data() {
    QTest::addColumn<bool>("signedIn");
    // The view is stored as an int, so the test casts gate.view() to int as well before comparing.
    QTest::addColumn<int>("expected");
    QTest::newRow("nobody") << false << int(View::landing);
    QTest::newRow("a user") << true << int(View::migrationGate);
  }
  void silentClientFallsBackToTheCurrentUser() {
    QFETCH(bool, signedIn);
    QFETCH(int, expected);
    AuthGateController::Inputs in;
    in.backendReady = true;
    in.authStates = vt::Stream<std::optional<AuthUser>>();  // never emits
    // The return type is spelled out because the two return statements have different types,
    // nullopt and AuthUser, and the lambda could not deduce a common one.
    in.currentUser = [signedIn]() -> std::optional<AuthUser> {
      if (!signedIn) return std::nullopt;
      return user("u1");
    };
    in.fallback = 40ms;
    AuthGateController gate(in);
    // Loading must hold right after construction and also after a short spin. This shows that the
    // gate waits for the fallback time and does not ask for the current user at once.
    QCOMPARE(gate.view(), View::loading);
    vt::test::spin(10);
    QCOMPARE(gate.view(), View::loading);
    // Polls for up to a second while events are processed, so a slow machine does not fail the
    // test as a fixed wait of about 40 ms could.
    QTRY_COMPARE_WITH_TIMEOUT(int(gate.view()), expected, 1000);
  }

  // gateRun() counts the starts of the gate. The events a, b, signed out, a must give the counts
  // 1, 1, 1 and 2: a sign-in counts only when it is the first or follows a signed-out phase.
  void aNewGateOnlyAfterASignedOutPhase() {
    vt::BroadcastController<std::optional<AuthUser>> states(true);
    AuthGateController::Inputs in;
    in.backendReady = true;
    in.authStates = states.stream();
    in.currentUser = [] { return std::nullopt; };
    // Long enough not to fire during the test, so the view changes come from the stream alone.
    in.fallback = 10s;
    AuthGateController gate(in);
    states.add(user("a"));
    // The spin gives the event loop time to deliver the event, so the checks hold whether the
    // stream delivers at once or later.
    vt::test::spin(5);
    QCOMPARE(gate.view(), View::migrationGate);
    QCOMPARE(gate.gateRun(), 1);
    states.add(user("b"));  // another user without a signed-out event keeps the gate
    vt::test::spin(5);
    QCOMPARE(gate.gateRun(), 1);
    states.add(std::nullopt);
    vt::test::spin(5);
    QCOMPARE(gate.view(), View::landing);
    // The same uid as at the start, yet a new run: the signed-out phase decides, not a change of
    // user.
    states.add(user("a"));
    vt::test::spin(5);
    QCOMPARE(gate.gateRun(), 2);
  }

  void streamErrorShowsTheLandingPage() {
    vt::BroadcastController<std::optional<AuthUser>> states(true);
    AuthGateController::Inputs in;
    in.backendReady = true;
    in.authStates = states.stream();
    in.currentUser = [] { return std::nullopt; };
    AuthGateController gate(in);
    // The error is the first thing the stream delivers, so there is no earlier user whose view
    // could be kept. It has to lead to the same page as a signed-out state.
    states.addError(std::make_exception_ptr(vt::Error(std::string("broken"))));
    vt::test::spin(5);
    QCOMPARE(gate.view(), View::landing);
  }

  // ---- Login: e-mail ----

  void formChecksRunBeforeAnyCall_data() {
    // The values of a row must follow in the order of these columns. Each row breaks one rule and
    // fills in valid values for the checks before it, so its notice can come from that rule only.
    QTest::addColumn<bool>("signUp");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty password") << false << "a@b.co"
                                    << ""
                                    << ""
                                    << "Email and password are required.";
    QTest::newRow("bad e-mail") << false << "a@b"
                                << "secret1"
                                << ""
                                << "Please enter a valid email address.";
    // The text has nine characters but only five without the blanks, so the length has to be
    // counted after trimming.
    QTest::newRow("short in blanks") << false << "a@b.co"
                                     << "  12345  "
                                     << ""
                                     << "Password must be at least 6 characters.";
    // A confirmation of blanks counts as missing, so the notice asks for it and does not report a
    // mismatch.
    QTest::newRow("sign-up without confirmation") << true << "a@b.co"
                                                  << "secret1"
                                                  << "  "
                                                  << "Please confirm your password.";
    QTest::newRow("sign-up mismatch") << true << "a@b.co"
                                      << "secret1"
                                      << "secret2"
                                      << "Passwords do not match.";
  }
  void formChecksRunBeforeAnyCall() {
    QFETCH(bool, signUp);
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, notice);
    LoginFakes fakes;
    LoginController c(fakes.make());
    Notices n(c);
    // The controller starts in sign-in mode. The switch comes before the fields are set because it
    // empties the confirmation.
    if (signUp) c.toggleMode();
    c.setEmail(email);
    c.setPassword(password);
    c.setConfirmation(confirmation);
    vt::test::wait(c.submitEmail());
    // Compares the whole list, so exactly one notice may appear: the first failed check has to end
    // the submission.
    QCOMPARE(n.texts, QStringList{notice});
    QVERIFY(fakes.calls.isEmpty());
    // A refused form must not leave the page locked.
    QVERIFY(!c.busy());
  }

  void submissionSendsTrimmedTextsAndGoesHome_data() {
    QTest::addColumn<bool>("signUp");
    QTest::addColumn<QString>("call");
    QTest::newRow("sign in") << false << "sign in a@b.co/secret1";
    QTest::newRow("sign up, confirmation differing by blanks") << true << "sign up a@b.co/secret1";
  }
  void submissionSendsTrimmedTextsAndGoesHome() {
    QFETCH(bool, signUp);
    QFETCH(QString, call);
    LoginFakes fakes;
    // Keeps the service call pending, so the test can look at the page in the middle of a
    // submission.
    fakes.hold = std::make_shared<vt::AsyncGate>();
    LoginController c(fakes.make());
    Notices n(c);
    if (signUp) c.toggleMode();
    c.setEmail(QStringLiteral(" a@b.co "));
    c.setPassword(QStringLiteral(" secret1 "));
    // The raw texts " secret1 " and "secret1  " differ, but both trim to "secret1". The sign-up
    // row passes only if the comparison is made on the trimmed texts.
    c.setConfirmation(QStringLiteral("secret1  "));
    // The task is kept, not awaited: it runs up to the held call and the test goes on. Waiting
    // here would never end, because the gate is opened further down.
    QCoro::Task<> running = c.submitEmail();
    vt::test::spin(5);
    QVERIFY(c.busy());
    QCOMPARE(c.mainButtonText(), QStringLiteral("Please wait..."));
    // While busy every action does nothing.
    vt::test::wait(c.signInWithGoogle());
    // One entry shows two things: the e-mail call got trimmed texts, and the Google sign-in tried
    // while busy never reached its service.
    QCOMPARE(fakes.calls, QStringList{call});
    fakes.hold->open();
    vt::test::wait(std::move(running));
    QCOMPARE(n.signedIn, 1);
    QVERIFY(n.texts.isEmpty());
    QVERIFY(!c.busy());
  }

  void modeSwitchEmptiesOnlyTheConfirmation() {
    LoginFakes fakes;
    fakes.korean = true;
    LoginController c(fakes.make());
    QCOMPARE(c.title(), QStringLiteral("로그인"));
    c.setEmail(QStringLiteral("a@b.co"));
    c.setPassword(QStringLiteral("secret1"));
    c.toggleMode();
    // Set after the first switch, so that the second switch has something to empty.
    c.setConfirmation(QStringLiteral("secret1"));
    QCOMPARE(c.title(), QStringLiteral("계정 만들기"));
    QCOMPARE(c.modeSwitchText(), QStringLiteral("이미 계정이 있으신가요? 로그인"));
    c.toggleMode();
    QCOMPARE(c.confirmation(), QString());
    QCOMPARE(c.email(), QStringLiteral("a@b.co"));
    QCOMPARE(c.password(), QStringLiteral("secret1"));
  }

  // The same code may read differently by action: "invalid-credential" means a wrong password for
  // e-mail and Google but has its own text for Apple, and "user-cancelled" gives a notice for
  // Google and none for Apple.
  void messagesByCode_data() {
    QTest::addColumn<QString>("action");  // "email", "google", "apple"
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QString>("notice");  // empty: none
    QTest::newRow("wrong password") << "email"
                                    << "wrong-password" << false << "Incorrect password.";
    QTest::newRow("production's wrong credentials")
        << "email"
        << "invalid-credential" << false << "Incorrect password.";
    QTest::newRow("taken, Korean")
        << "email"
        << "email-already-in-use" << true << "이미 사용 중인 이메일입니다.";
    // A code without a text of its own is shown as it is after "Auth error: ", so a new server
    // code still leaves a trace for the user.
    QTest::newRow("unknown code") << "email"
                                  << "quota-exceeded" << false << "Auth error: quota-exceeded";
    QTest::newRow("google timed out") << "google"
                                      << "user-cancelled" << false << "Sign-in was cancelled.";
    QTest::newRow("google bad state") << "google"
                                      << "invalid-state" << false << "Auth error: invalid-state";
    QTest::newRow("google no token") << "google"
                                     << "invalid-credential" << false << "Incorrect password.";
    QTest::newRow("apple timed out") << "apple"
                                     << "user-cancelled" << false << "";
    QTest::newRow("apple no token") << "apple"
                                    << "invalid-credential" << false
                                    << "Apple credentials could not be verified. Please try again.";
    QTest::newRow("apple falls back to the first table")
        << "apple"
        << "too-many-requests" << true << "로그인 시도가 너무 많습니다. 잠시 후 다시 시도하세요.";
    QTest::newRow("apple browser failed")
        << "apple"
        << "browser-launch-failed" << false << "Auth error: browser-launch-failed";
  }
  void messagesByCode() {
    QFETCH(QString, action);
    QFETCH(QString, code);
    QFETCH(bool, korean);
    QFETCH(QString, notice);
    LoginFakes fakes;
    fakes.korean = korean;
    // The exception's own text is "service text", which no row expects: the notice must be chosen
    // by the code alone.
    fakes.error = std::make_exception_ptr(
        FirebaseAuthException(code.toStdString(), QStringLiteral("service text")));
    LoginController c(fakes.make());
    Notices n(c);
    c.setEmail(QStringLiteral("a@b.co"));
    c.setPassword(QStringLiteral("secret1"));
    if (action == QLatin1String("email")) vt::test::wait(c.submitEmail());
    if (action == QLatin1String("google")) vt::test::wait(c.signInWithGoogle());
    if (action == QLatin1String("apple")) vt::test::wait(c.signInWithApple());
    // An empty notice in the table means that no notice is emitted at all, not that an empty one
    // is.
    QCOMPARE(n.texts, notice.isEmpty() ? QStringList() : QStringList{notice});
    QCOMPARE(n.signedIn, 0);
    QVERIFY(!c.busy());
  }

  void existingAccountOfAnotherMethodLeavesSignUpMode_data() {
    QTest::addColumn<bool>("apple");
    QTest::addColumn<QString>("notice");
    QTest::newRow("google") << false
                            << "This email is already registered with a password. Sign in with "
                               "email, then link Google in settings.";
    QTest::newRow("apple") << true
                           << "This email is already registered with another sign-in method. "
                              "Sign in with the existing method, then link Apple in Account "
                              "Settings.";
  }
  // Starts in sign-up mode and expects the failure to switch back to sign-in, because the notice
  // tells the user to sign in with the method that already exists.
  void existingAccountOfAnotherMethodLeavesSignUpMode() {
    QFETCH(bool, apple);
    QFETCH(QString, notice);
    LoginFakes fakes;
    fakes.error = std::make_exception_ptr(FirebaseAuthException(
        "account-exists-with-different-credential", QStringLiteral("exists")));
    LoginController c(fakes.make());
    Notices n(c);
    c.toggleMode();
    vt::test::wait(apple ? c.signInWithApple() : c.signInWithGoogle());
    QVERIFY(!c.signUpMode());
    QCOMPARE(n.texts, QStringList{notice});
    // These texts carry instructions, so they must be emitted with the long duration, and only
    // once.
    QCOMPARE(n.durations, QList<int>{LoginController::kLongNoticeMs});
  }

  // A failure that is no authentication error names a short cause in the page's language; its
  // own text is for the log. With the user signed in all the same, the page is left.
  void otherFailuresNameTheirCause_data() {
    // `signedIn` is what hasSignedInUser answers after the failure. Without a user the notice
    // names the method that failed; with one the text is the same for all three methods.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("notice");
    QTest::newRow("email") << "email" << false << false
                           << "Sign-in failed: An unexpected error occurred.";
    QTest::newRow("google, Korean")
        << "google" << true << false << "Google 로그인 실패: 예기치 않은 오류가 발생했습니다.";
    QTest::newRow("apple") << "apple" << false << false
                           << "Apple sign-in failed: An unexpected error occurred.";
    QTest::newRow("email, signed in, Korean") << "email" << true << true
                                              << "로그인되었지만 이 기기의 플래너를 준비하지 "
                                                 "못했습니다. 예기치 않은 오류가 발생했습니다.";
    QTest::newRow("google, signed in")
        << "google" << false << true
        << "You are signed in, but the planner on this device could not be prepared. An "
           "unexpected error occurred.";
    QTest::newRow("apple, signed in")
        << "apple" << false << true
        << "You are signed in, but the planner on this device could not be prepared. An "
           "unexpected error occurred.";
  }
  void otherFailuresNameTheirCause() {
    QFETCH(QString, action);
    QFETCH(bool, korean);
    QFETCH(bool, signedIn);
    QFETCH(QString, notice);
    LoginFakes fakes;
    fakes.korean = korean;
    fakes.signedInAfterFailure = signedIn;
    // Not a FirebaseAuthException, so there is no code to look up. "disk full" must turn up in the
    // log but not in the notice, which gives a general cause instead.
    fakes.error = std::make_exception_ptr(vt::Error(std::string("disk full")));
    LoginController c(fakes.make());
    Notices n(c);
    vt::log::Capture log;
    c.setEmail(QStringLiteral("a@b.co"));
    c.setPassword(QStringLiteral("secret1"));
    if (action == QLatin1String("email")) vt::test::wait(c.submitEmail());
    if (action == QLatin1String("google")) vt::test::wait(c.signInWithGoogle());
    if (action == QLatin1String("apple")) vt::test::wait(c.signInWithApple());
    QCOMPARE(n.texts, QStringList{notice});
    // With a user signed in, the failed call still emits signedIn along with the notice, so the
    // page is left although the preparation failed.
    QCOMPARE(n.signedIn, signedIn ? 1 : 0);
    QVERIFY(log.contains(QStringLiteral("unexpected error: disk full")));
    QVERIFY(!c.busy());
  }

  void browserSignInWithoutCredentialDoesNothingMore() {
    LoginFakes fakes;
    // answer() then returns a default credential. The controller must take it as nobody signed in:
    // no signal, and no notice either, since nothing failed.
    fakes.result.reset();
    LoginController c(fakes.make());
    Notices n(c);
    vt::test::wait(c.signInWithGoogle());
    QCOMPARE(n.signedIn, 0);
    QVERIFY(n.texts.isEmpty());
  }

  void backendNotConfiguredOnlyShowsTheNotice() {
    LoginFakes fakes;
    fakes.ready = false;
    // Korean is on, yet the expected notice is English: this text is the same in both languages.
    fakes.korean = true;
    LoginController c(fakes.make());
    Notices n(c);
    c.setEmail(QStringLiteral("a@b.co"));
    c.setPassword(QStringLiteral("secret1"));
    vt::test::wait(c.submitEmail());
    vt::test::wait(c.signInWithGoogle());
    vt::test::wait(c.signInWithApple());
    // Three equal entries, one for each action tried.
    QCOMPARE(n.texts, QStringList(3, QStringLiteral("Firebase is not configured yet.")));
    QVERIFY(fakes.calls.isEmpty());
  }

  void pageGoneDuringTheCallEndsQuietly() {
    LoginFakes fakes;
    fakes.hold = std::make_shared<vt::AsyncGate>();
    // Held by pointer so the test can destroy the controller while its call is still pending.
    auto c = std::make_unique<LoginController>(fakes.make());
    int arrivals = 0;
    QObject::connect(c.get(), &LoginController::signedIn, [&arrivals] { ++arrivals; });
    QCoro::Task<> running = c->signInWithGoogle();
    vt::test::spin(5);
    // The coroutine is suspended in the fake at this point and resumes once the gate opens, with
    // its controller already destroyed. After the await, signInWithGoogle must find that out
    // before it touches a member or emits.
    c.reset();
    fakes.hold->open();
    vt::test::wait(std::move(running));
    QCOMPARE(arrivals, 0);
  }
};

// Runs on a QCoreApplication: the event loop the coroutines need is there, but no display is
// required.
QTEST_GUILESS_MAIN(AuthScreensTest)
#include "auth_screens_test.moc"
