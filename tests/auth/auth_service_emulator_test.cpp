// The account service against the Authentication emulator that scripts/test.sh starts
// (FIREBASE_AUTH_EMULATOR_HOST): e-mail sign-up and sign-in, the client's errors, the
// post-sign-in preparation in its order, sign-out in its order, a restart still signed in,
// re-authentication and the password change (then signing in with the new password), and the Google
// sign-in through the loopback server with the test as the browser (it hands over an emulator
// custom token). Without the emulator the test skips, or fails under CI=true.
#include "data/repositories/local_first.h"
#include "features/auth/application/auth_service.h"
#include "platform/async/task.h"
#include "platform/firebase/auth/file_token_store.h"
#include "platform/firebase/auth/rest_firebase_auth.h"
#include "platform/json/json.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"

#include <QCoro/QCoroAbstractSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QUuid>

using namespace std::chrono_literals;
using vt::AuthService;
using vt::AuthServiceParts;
using vt::SharedPreferences;
using vt::firebase::FirebaseAuthException;
using vt::firebase::RestFirebaseAuth;

namespace {

// The emulator keeps its accounts from one test to the next, so a fixed address would fail with
// "email-already-in-use" on its second sign-up. Id128 gives the UUID as 32 hex digits without
// braces or dashes, which fits an address.
QString uniqueEmail() {
  return QStringLiteral("acct-") + QUuid::createUuid().toString(QUuid::Id128) +
         QStringLiteral("@example.com");
}

template <typename T>
QString failureCode(QCoro::Task<T> task) {
  // Waits for the task and turns its outcome into a text: the code of an authentication error, a
  // marked message for another exception, or an empty text for success. A comparison with an
  // expected code then shows on failure what happened instead.
  try {
    if constexpr (std::is_void_v<T>) {
      vt::test::wait(std::move(task));
    } else {
      (void)vt::test::wait(std::move(task));
    }
  } catch (const FirebaseAuthException& e) {
    return QString::fromStdString(e.code());
  } catch (const std::exception& e) {
    return QStringLiteral("not an authentication error: ") + QString::fromUtf8(e.what());
  }
  return {};
}

// The test's browser: calls the loopback server back with the right state.
QCoro::Task<> callBack(QUrl page, QString query) {
  // Port and state come from the page address that the service opened. The state has to be sent
  // back unchanged, since it ties the answer to this sign-in. Both parameters are taken by value
  // because the coroutine is spawned and outlives its caller's arguments.
  const QUrlQuery pageQuery(page);
  QTcpSocket socket;
  socket.connectToHost(
      QHostAddress::LocalHost,
      static_cast<quint16>(pageQuery.queryItemValue(QStringLiteral("port")).toUInt()));
  // Awaited, not blocking: the service under test runs in the same process and needs the event
  // loop to accept this connection.
  if (!co_await qCoro(socket).waitForConnected(2000)) co_return;
  // The query is inserted as it stands, so the caller must have percent-encoded its values
  // already.
  socket.write("GET /?state=" + pageQuery.queryItemValue(QStringLiteral("state")).toUtf8() + "&" +
               query.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  // Reads the reply until the server closes the connection or nothing arrives for three seconds,
  // so the socket is not dropped while the server is still answering.
  while (socket.state() == QAbstractSocket::ConnectedState) {
    if (!co_await qCoro(socket).waitForReadyRead(3000)) break;
    socket.readAll();
  }
}

}  // namespace

class AuthServiceEmulatorTest : public QObject {
  Q_OBJECT

 private:
  // Filled once by initTestCase() and shared by the tests, unlike the client, preferences and
  // steps, which init() renews.
  QString host_;
  QTemporaryDir dir_;
  int count_ = 0;
  // Kept so that a test can open a second client on the same saved session, which is how a restart
  // is played.
  QString sessionPath_;
  std::shared_ptr<RestFirebaseAuth> client_;
  std::shared_ptr<SharedPreferences> prefs_;
  // The hooks from makeService() append to this list when the service calls them, so comparing it
  // checks both which steps ran and their order.
  QStringList steps_;
  // This flag and the next are read when the hook runs, so they may be set before or after
  // makeService().
  bool failCloudSeed_ = false;
  bool failReset_ = false;
  // What the played browser sends back, read when the service opens the page. It must be set
  // before signInWithGoogle().
  QString browserQuery_;

  // Waits for start() before returning, so a session saved under `path` is already restored and
  // currentUser() can be checked at once.
  std::shared_ptr<RestFirebaseAuth> makeClient(const QString& path) {
    RestFirebaseAuth::Config config;
    config.apiKey = QStringLiteral("demo-api-key");
    config.emulatorHost = host_;
    config.tokenStore = std::make_shared<vt::firebase::FileTokenStore>(path);
    config.requestTimeoutMs = 10000;
    auto client = std::make_shared<RestFirebaseAuth>(std::move(config));
    vt::test::wait(client->start());
    return client;
  }

  // Builds the service on the test's client and preferences, with hooks that record their call in
  // steps_. The hooks capture `this` and look up client_ and prefs_ when they run.
  std::unique_ptr<AuthService> makeService() {
    AuthServiceParts parts;
    parts.auth = client_;
    parts.prefs = prefs_;
    parts.resetLocalPlannerForOwner = [this](QString uid) -> QCoro::Task<> {
      // Recorded before the possible failure, so a failed reset still shows in steps_.
      steps_ << QStringLiteral("reset ") + uid;
      if (failReset_) throw vt::Error(std::string("disk full"));
      // Removes the uid's local-first mark. If a later step reports local-first=true, the service
      // must have set the mark after the reset, not before it.
      co_await prefs_->remove(vt::localFirstKeyForUid(uid));
      co_await prefs_->setString(QStringLiteral("current_db_owner_uid"), uid);
    };
    parts.seedCloud = [this](vt::firebase::AuthUser user) -> QCoro::Task<> {
      steps_ << QStringLiteral("cloud seed ") + user.uid;
      if (failCloudSeed_) throw vt::Error(std::string("unavailable"));
      co_return;
    };
    parts.seedLocal = [this]() -> QCoro::Task<> {
      // Writes down the mark as it is at this moment, so the test can tell that it was set before
      // the local seeding and not only by the end. The current user is read without a check, so
      // the hook needs a signed-in client.
      steps_ << QStringLiteral("local seed, local-first=") +
                    (vt::isUserLocalFirst(*prefs_, client_->currentUser()->uid)
                         ? QStringLiteral("true")
                         : QStringLiteral("false"));
      co_return;
    };
    parts.startDiagnostics = [this](QString reason) {
      steps_ << QStringLiteral("diagnostics ") + reason;
    };
    parts.stopCloudMirror = [this]() -> QCoro::Task<> {
      // Records whether the client still has its user, because the mirror must be stopped before
      // the client signs out.
      steps_ << QStringLiteral("stop mirror, signed in=") +
                    (client_->currentUser() ? QStringLiteral("yes") : QStringLiteral("no"));
      co_return;
    };
    parts.resetAccountState = [this]() { steps_ << QStringLiteral("reset account state"); };
    parts.browser.pageHost = QStringLiteral("auth.example.test");
    parts.browser.timeout = 10s;
    parts.browser.canOpenUrl = [](QUrl) -> QCoro::Task<bool> { co_return true; };
    parts.browser.openUrl = [this](QUrl page) -> QCoro::Task<> {
      steps_ << QStringLiteral("open ") +
                    QUrlQuery(page).queryItemValue(QStringLiteral("provider"));
      // Started without waiting for it, as with a real browser: openUrl returns and the service
      // can go on to wait for the answer.
      vt::spawn(callBack(page, browserQuery_));
      co_return;
    };
    return std::make_unique<AuthService>(std::move(parts));
  }

  QString uidOf(const QString& what) const { return what.section(QLatin1Char(' '), -1); }

 private slots:
  void initTestCase() {
    host_ = RestFirebaseAuth::emulatorHostFromEnvironment();
    if (host_.isEmpty())
      VT_WITHOUT_SERVICE(vt::test::unsetVariable({"FIREBASE_AUTH_EMULATOR_HOST"}));
    QVERIFY(dir_.isValid());
  }

  void init() {
    // Runs before each test and each data row. The new number gives fresh files, session-1.json
    // and prefs-1.json, then session-2.json and prefs-2.json, so no session or owner carries over.
    ++count_;
    sessionPath_ = dir_.filePath(QStringLiteral("session-%1.json").arg(count_));
    client_ = makeClient(sessionPath_);
    prefs_ = vt::test::wait(
        SharedPreferences::open(dir_.filePath(QStringLiteral("prefs-%1.json").arg(count_))));
    steps_.clear();
    failCloudSeed_ = false;
    failReset_ = false;
  }

  void signUpPreparesANewOwnerInOrder_data() {
    QTest::addColumn<bool>("cloudSeedFails");
    QTest::newRow("cloud seed works") << false;
    QTest::newRow("cloud seed fails") << true;
  }

  void signUpPreparesANewOwnerInOrder() {
    QFETCH(bool, cloudSeedFails);
    failCloudSeed_ = cloudSeedFails;
    vt::log::Capture log;
    // Another owner is on record, so the sign-up has to reset the local planner before it seeds
    // anything.
    vt::test::wait(
        prefs_->setString(QStringLiteral("current_db_owner_uid"), QStringLiteral("someone-else")));
    auto service = makeService();
    const auto credential =
        vt::test::wait(service->signUpWithEmail(uniqueEmail(), QStringLiteral("secret1")));
    const QString uid = credential.user.uid;
    QVERIFY(!uid.isEmpty());
    // The same list for both rows: a failed cloud seed must not stop the local seed or the
    // diagnostics after it.
    QCOMPARE(steps_,
             (QStringList{QStringLiteral("reset ") + uid, QStringLiteral("cloud seed ") + uid,
                          QStringLiteral("local seed, local-first=true"),
                          QStringLiteral("diagnostics auth_post_seed")}));
    QVERIFY(vt::isUserLocalFirst(*prefs_, uid));
    // Compares the search result with the flag, so the message must be there when the seed fails
    // and must be absent when it works.
    QCOMPARE(log.contains(
                 QStringLiteral("Firestore ensureInitialData failed (non-blocking): unavailable")),
             cloudSeedFails);
  }

  void signInAgainKeepsTheOwnersDataAndIsNotLocalFirst() {
    auto service = makeService();
    const QString email = uniqueEmail();
    const QString uid =
        vt::test::wait(service->signUpWithEmail(email, QStringLiteral("secret1"))).user.uid;
    vt::test::wait(service->signOut());
    // Cleared so that the check at the end can tell whether the second sign-in sets the mark
    // again. The owner stays on record, which is why no reset is expected below.
    vt::test::wait(prefs_->remove(vt::localFirstKeyForUid(uid)));
    steps_.clear();
    // Blanks around the password are the form's business; the service sends what it is given.
    const auto again = vt::test::wait(service->signInWithEmail(email, QStringLiteral("secret1")));
    QCOMPARE(again.user.uid, uid);
    QCOMPARE(steps_, (QStringList{QStringLiteral("cloud seed ") + uid,
                                  QStringLiteral("diagnostics auth_post_seed")}));
    QVERIFY(!vt::isUserLocalFirst(*prefs_, uid));
  }

  void clientErrorsPassThroughAndAreLogged() {
    auto service = makeService();
    const QString email = uniqueEmail();
    (void)vt::test::wait(service->signUpWithEmail(email, QStringLiteral("secret1")));
    vt::test::wait(service->signOut());
    vt::log::Capture log;
    const QString wrong = failureCode(service->signInWithEmail(email, QStringLiteral("wrong-1")));
    // Either code is accepted for a wrong password, and the log is then searched for the one that
    // came back.
    QVERIFY2(
        wrong == QStringLiteral("wrong-password") || wrong == QStringLiteral("invalid-credential"),
        qPrintable(wrong));
    QVERIFY(log.contains(QStringLiteral("Email Sign-In failed: [") + wrong + QStringLiteral("] ")));
    // The address already has an account from the start of this test, so a second sign-up is
    // refused even with a different password.
    QCOMPARE(failureCode(service->signUpWithEmail(email, QStringLiteral("secret2"))),
             QStringLiteral("email-already-in-use"));
    QVERIFY(log.contains(QStringLiteral("Email Sign-Up failed: [email-already-in-use] ")));
    QVERIFY(!client_->currentUser());
  }

  void aFailedOwnerResetFailsTheSignInAfterTheClientSignedIn() {
    // The account is created and the client signed in before this hook fails, so the sign-up ends
    // with an error and a user at the same time. The login page asks hasSignedInUser for this
    // case.
    failReset_ = true;
    auto service = makeService();
    vt::log::Capture log;
    try {
      (void)vt::test::wait(service->signUpWithEmail(uniqueEmail(), QStringLiteral("secret1")));
      QFAIL("the sign-up should fail");
    } catch (const vt::Error& e) {
      // The exception arrives with its type and text unchanged; it is not wrapped in an
      // authentication error.
      QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("disk full"));
    }
    QCOMPARE(steps_.size(), 1);  // no seeding after the failed reset
    QVERIFY(client_->currentUser());
    QVERIFY(log.contains(QStringLiteral("Email Sign-Up unexpected error: disk full")));
  }

  void signOutRunsInOrderAndARestartStaysSignedIn() {
    auto service = makeService();
    const QString uid =
        vt::test::wait(service->signUpWithEmail(uniqueEmail(), QStringLiteral("secret1"))).user.uid;

    // A restart: a new client on the same saved session.
    const auto restarted = makeClient(sessionPath_);
    QVERIFY(restarted->currentUser());
    QCOMPARE(restarted->currentUser()->uid, uid);

    steps_.clear();
    vt::test::wait(service->signOut());
    // "signed in=yes" is the point of the order: the mirror is stopped while the user is still
    // there, and the account state is reset after that.
    QCOMPARE(steps_, (QStringList{QStringLiteral("stop mirror, signed in=yes"),
                                  QStringLiteral("reset account state")}));
    QVERIFY(!client_->currentUser());
    // Sign-out keeps the database's owner.
    QCOMPARE(prefs_->getString(QStringLiteral("current_db_owner_uid")),
             std::optional<QString>(uid));
    // Another client on the same path finds nobody, so sign-out also ended the saved session and
    // not just the one in memory.
    QVERIFY(!makeClient(sessionPath_)->currentUser());
  }

  void reauthenticationAndPasswordChecksBeforeTheServer() {
    try {
      // init() gave this test a new session file and nobody signs in here, so these calls have to
      // fail with the codes below.
      auto service = makeService();
      QCOMPARE(failureCode(service->reauthenticateWithEmail(QStringLiteral("x"))),
               QStringLiteral("no-current-user"));
      QCOMPARE(failureCode(service->changePassword(QStringLiteral("a"), QStringLiteral("b"))),
               QStringLiteral("no-current-user"));
      // Without a user, the browser methods answer with a different code than the e-mail and
      // password calls above.
      QCOMPARE(failureCode(service->reauthenticateWithGoogle()),
               QStringLiteral("operation-not-allowed"));
      QCOMPARE(failureCode(service->reauthenticateWithApple()),
               QStringLiteral("operation-not-allowed"));

    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
  }

  void reauthenticateThenChangePasswordAndSignInWithTheNewOne() {
    auto service = makeService();
    const QString email = uniqueEmail();
    const QString uid =
        vt::test::wait(service->signUpWithEmail(email, QStringLiteral("secret1"))).user.uid;
    // Returns nothing; a refusal would throw and fail the test here.
    vt::test::wait(service->reauthenticateWithEmail(QStringLiteral("secret1")));
    // A wrong password keeps the session.
    const QString wrong = failureCode(service->reauthenticateWithEmail(QStringLiteral("wrong-1")));
    QVERIFY2(
        wrong == QStringLiteral("wrong-password") || wrong == QStringLiteral("invalid-credential"),
        qPrintable(wrong));
    QCOMPARE(client_->currentUser()->uid, uid);
    // The current password comes first and the new one second. The uid must stay the same
    // afterwards, because the change keeps the session.
    vt::test::wait(service->changePassword(QStringLiteral("secret1"), QStringLiteral("secret2")));
    QCOMPARE(client_->currentUser()->uid, uid);
    // The session goes on with the tokens of the change.
    QVERIFY(!vt::test::wait(client_->getIdToken(true)).isEmpty());
    vt::test::wait(service->signOut());
    // The old password has to be refused and the new one accepted for the same uid; together they
    // show that the change reached the server.
    const QString old = failureCode(service->signInWithEmail(email, QStringLiteral("secret1")));
    QVERIFY2(old == QStringLiteral("wrong-password") || old == QStringLiteral("invalid-credential"),
             qPrintable(old));
    QCOMPARE(vt::test::wait(service->signInWithEmail(email, QStringLiteral("secret2"))).user.uid,
             uid);
  }

  void googleSignInThroughTheBrowser_data() {
    // A text and not a bool, because it goes into the callback's query as it is.
    QTest::addColumn<QString>("isNewUser");
    QTest::addColumn<bool>("localFirst");
    QTest::newRow("page created the account") << "true" << true;
    QTest::newRow("existing account") << "false" << false;
  }

  void googleSignInThroughTheBrowser() {
    QFETCH(QString, isNewUser);
    QFETCH(bool, localFirst);
    const QString uid = QStringLiteral("browser-") + QUuid::createUuid().toString(QUuid::Id128);
    // The emulator accepts plain JSON with a uid as a custom token, so no signing key is needed.
    vt::Json payload = vt::Json::object();
    payload["uid"] = uid.toStdString();
    // The JSON has braces and quotes that may not stand in a request line as they are: {" becomes
    // %7B%22.
    browserQuery_ =
        QStringLiteral("customToken=") +
        QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(payload.dump()))) +
        QStringLiteral("&isNewUser=") + isNewUser;
    auto service = makeService();
    vt::log::Capture log;
    const auto credential = vt::test::wait(service->signInWithGoogle());
    QCOMPARE(credential.user.uid, uid);
    QVERIFY(log.contains(
        QStringLiteral("Google Sign-In: Windows/Linux detected → using Web Google OAuth")));
    // The reset is expected in both rows because the new preferences have no owner yet. Only an
    // account that the page has just created also gets the local seed and the local-first mark.
    QStringList expected{QStringLiteral("open google.com"), QStringLiteral("reset ") + uid,
                         QStringLiteral("cloud seed ") + uid};
    if (localFirst) expected << QStringLiteral("local seed, local-first=true");
    expected << QStringLiteral("diagnostics auth_post_seed");
    QCOMPARE(steps_, expected);
    QCOMPARE(vt::isUserLocalFirst(*prefs_, uid), localFirst);
    // A custom-token account has no password to change, and the server is not asked.
    QCOMPARE(failureCode(service->changePassword(QStringLiteral("a"), QStringLiteral("b"))),
             QStringLiteral("password-provider-not-linked"));
  }
};

QTEST_GUILESS_MAIN(AuthServiceEmulatorTest)
#include "auth_service_emulator_test.moc"
