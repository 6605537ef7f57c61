// The authentication client against the Authentication emulator named by
// FIREBASE_AUTH_EMULATOR_HOST (scripts/test.sh starts one). Without it the test skips, or fails
// under CI=true.
#include "platform/firebase/auth/file_token_store.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/firebase/auth/rest_firebase_auth.h"
#include "tests/firebase_auth/auth_test_support.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

using vt::Json;
using vt::firebase::AuthUser;
using vt::firebase::EmailAuthCredential;
using vt::firebase::FileTokenStore;
using vt::firebase::FirebaseAuthException;
using vt::firebase::RestFirebaseAuth;

namespace {

// No test here deletes the accounts it creates, so a fixed address would collide with one left by
// an earlier test or run. The Id128 form is 32 hex digits without braces or dashes, which keeps
// the local part of the address plain.
QString uniqueEmail() {
  return QStringLiteral("user-") + QUuid::createUuid().toString(QUuid::Id128) +
         QStringLiteral("@example.com");
}

// The code of the FirebaseAuthException that `task` ends with ("" when it succeeds).
template <typename T>
QString failureCode(QCoro::Task<T> task) {
  // Only FirebaseAuthException is turned into a code. Other exceptions pass through to the caller,
  // so an unrelated failure cannot be mistaken for an expected code.
  try {
    if constexpr (std::is_void_v<T>) {
      vt::test::wait(std::move(task));
    } else {
      (void)vt::test::wait(std::move(task));
    }
  } catch (const FirebaseAuthException& e) {
    return QString::fromStdString(e.code());
  }
  // An unexpected success yields an empty string, which then fails the comparison with the
  // expected code.
  return {};
}

}  // namespace

class FirebaseAuthEmulatorTest : public QObject {
  Q_OBJECT

 private:
  // Set once in initTestCase and read by makeClient for every client.
  QString host_;
  // Holds the session files and removes them when the test object is destroyed.
  QTemporaryDir dir_;
  // Milliseconds added to the real time by the clock of every client, including clients that
  // already exist when it changes.
  qint64 clockOffsetMs_ = 0;
  // Not reset between tests, so a store path is never handed out twice in one run.
  int storeCount_ = 0;

  // The counter is raised first, giving session-1.json, session-2.json and so on. Two clients
  // share a saved session only when a test passes the same path to both.
  QString newStorePath() {
    return dir_.filePath(QStringLiteral("session-%1.json").arg(++storeCount_));
  }

  // Returns a client whose start() has completed, so a test can look at currentUser() straight
  // away. The default margin is 300000 ms, five minutes.
  std::unique_ptr<RestFirebaseAuth> makeClient(const QString& storePath,
                                               qint64 refreshMarginMs = 5 * 60 * 1000) {
    RestFirebaseAuth::Config config;
    config.apiKey = QStringLiteral("demo-api-key");
    config.emulatorHost = host_;
    config.tokenStore = std::make_shared<FileTokenStore>(storePath);
    // Captures the test object and reads the offset on each call, so the test object must outlive
    // the client and a test can move time forward under a running client.
    config.clock = [this]() { return QDateTime::currentMSecsSinceEpoch() + clockOffsetMs_; };
    config.refreshMarginMs = refreshMarginMs;
    config.requestTimeoutMs = 10000;
    auto client = std::make_unique<RestFirebaseAuth>(std::move(config));
    vt::test::wait(client->start());
    return client;
  }

  // A new e-mail account; returns its e-mail (password "secret1").
  QString signUp(RestFirebaseAuth& client) {
    // The client passed in is left signed in as the new account, which the tests rely on when they
    // read currentUser() next.
    const QString email = uniqueEmail();
    (void)vt::test::wait(client.createUserWithEmailAndPassword(email, QStringLiteral("secret1")));
    return email;
  }

 private Q_SLOTS:
  void initTestCase() {
    host_ = RestFirebaseAuth::emulatorHostFromEnvironment();
    if (host_.isEmpty())
      VT_WITHOUT_SERVICE(vt::test::unsetVariable({"FIREBASE_AUTH_EMULATOR_HOST"}));
    QVERIFY(dir_.isValid());
  }

  // Qt Test runs this before every test function and every data row, so the clock shift made by
  // one test does not leak into the next.
  void init() { clockOffsetMs_ = 0; }

  void signUpThenSignInAsTheSameAccount() {
    auto client = makeClient(newStorePath());
    const QString email = uniqueEmail();
    const auto created =
        vt::test::wait(client->createUserWithEmailAndPassword(email, QStringLiteral("secret1")));
    QVERIFY(created.isNewUser);
    QCOMPARE(created.providerId, QStringLiteral("password"));
    QCOMPARE(created.user.email, email);
    QVERIFY(created.user.providerIds.contains(QStringLiteral("password")));
    QVERIFY(created.user.creationTime.has_value());
    QCOMPARE(client->currentUser()->uid, created.user.uid);

    // This client has its own store file and so no session from the first one. The equal uid
    // therefore comes from the account held by the emulator.
    auto other = makeClient(newStorePath());
    const auto signedIn =
        vt::test::wait(other->signInWithEmailAndPassword(email, QStringLiteral("secret1")));
    QVERIFY(!signedIn.isNewUser);
    QCOMPARE(signedIn.user.uid, created.user.uid);
    QCOMPARE(other->currentUser()->email, email);
  }

  // The signUp column picks the call to make, and existingEmail says whether the address is
  // registered beforehand. The weak password row uses an unregistered address, so its five
  // characters are the only reason to be refused.
  void failuresCarryTheClientCodes_data() {
    QTest::addColumn<bool>("signUp");
    QTest::addColumn<bool>("existingEmail");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("code");
    QTest::newRow("wrong password") << false << true << "not-the-password"
                                    << "wrong-password";
    QTest::newRow("unknown e-mail") << false << false << "secret1"
                                    << "user-not-found";
    QTest::newRow("e-mail already in use") << true << true << "secret1"
                                           << "email-already-in-use";
    QTest::newRow("weak password") << true << false << "12345"
                                   << "weak-password";
  }
  void failuresCarryTheClientCodes() {
    QFETCH(bool, signUp);
    QFETCH(bool, existingEmail);
    QFETCH(QString, password);
    QFETCH(QString, code);
    auto owner = makeClient(newStorePath());
    // QFETCH has declared a local bool named signUp that hides the method, hence the explicit
    // this. The account is made through a separate client, so the one being tested has never been
    // signed in.
    const QString email = existingEmail ? this->signUp(*owner) : uniqueEmail();

    auto client = makeClient(newStorePath());
    int events = 0;
    auto sub = client->authStateChanges().listen([&](const auto&) { ++events; });
    // Lets the initial event arrive before the failing call, so that it is not merged with or
    // mistaken for one caused by the failure.
    vt::test::spin(0);
    QCOMPARE(failureCode(signUp ? client->createUserWithEmailAndPassword(email, password)
                                : client->signInWithEmailAndPassword(email, password)),
             code);
    QVERIFY(!client->currentUser());
    vt::test::spin(0);
    QCOMPARE(events, 1);  // only the initial "nobody"
  }

  void customTokenSignInCarriesTheClaims() {
    auto client = makeClient(newStorePath());
    // A new uid on each run, since isNewUser is expected to be true below.
    const QString uid = QStringLiteral("demo-") + QUuid::createUuid().toString(QUuid::Id128);
    Json claims = Json::object();
    claims["demoReadOnly"] = true;
    claims["demoPersona"] = "developer";
    Json payload = Json::object();
    payload["uid"] = uid.toStdString();
    payload["claims"] = claims;
    // The emulator takes the token's payload as plain JSON in place of a signed token.
    const auto credential =
        vt::test::wait(client->signInWithCustomToken(QString::fromStdString(payload.dump())));
    QVERIFY(credential.isNewUser);
    QCOMPARE(credential.user.uid, uid);
    QCOMPARE(credential.providerId, QStringLiteral("custom"));
    // A custom token links no provider to the account, although the sign-in itself reports
    // "custom".
    QVERIFY(credential.user.providerIds.isEmpty());

    // Passing true forces a refresh, so the claims are checked on a renewed token and not just on
    // the one from the sign-in.
    const auto result = vt::test::wait(client->getIdTokenResult(true));
    QVERIFY(result.claims.value("demoReadOnly", Json()) == Json(true));
    QVERIFY(result.claims.value("demoPersona", Json()) == Json("developer"));
    QCOMPARE(QString::fromStdString(result.claims.value("sub", std::string())), uid);
    QCOMPARE(result.signInProvider, QStringLiteral("custom"));
    QVERIFY(result.expirationTime > result.issuedAtTime);
  }

  void passwordChangeThenSignInWithTheNewPassword() {
    auto client = makeClient(newStorePath());
    const QString email = signUp(*client);
    const QString uid = client->currentUser()->uid;
    vt::test::wait(client->updatePassword(QStringLiteral("another2")));
    QCOMPARE(client->currentUser()->uid, uid);
    // The forced refresh shows that the session is still usable after the password change.
    QVERIFY(!vt::test::wait(client->getIdToken(true)).isEmpty());

    auto other = makeClient(newStorePath());
    QCOMPARE(failureCode(other->signInWithEmailAndPassword(email, QStringLiteral("secret1"))),
             QStringLiteral("wrong-password"));
    QCOMPARE(vt::test::wait(other->signInWithEmailAndPassword(email, QStringLiteral("another2")))
                 .user.uid,
             uid);
  }

  void reauthenticationChecksTheCredential() {
    auto stranger = makeClient(newStorePath());
    const QString strangerEmail = signUp(*stranger);
    auto client = makeClient(newStorePath());
    const QString email = signUp(*client);
    const QString uid = client->currentUser()->uid;
    int tokenEvents = 0;
    auto sub = client->idTokenChanges().listen([&](const auto&) { ++tokenEvents; });
    vt::test::spin(0);
    // The initial event has been delivered by now and is dropped from the count, so the 1 expected
    // below belongs to the reauthentication alone.
    tokenEvents = 0;

    const auto again = vt::test::wait(client->reauthenticateWithCredential(
        EmailAuthCredential{email, QStringLiteral("secret1")}));
    QCOMPARE(again.user.uid, uid);
    vt::test::spin(0);
    QCOMPARE(tokenEvents, 1);

    QCOMPARE(failureCode(client->reauthenticateWithCredential(
                 EmailAuthCredential{email, QStringLiteral("wrong-one")})),
             QStringLiteral("wrong-password"));
    // These credentials are valid but belong to another account, so the call must fail without
    // switching the user, as the last check confirms.
    QCOMPARE(failureCode(client->reauthenticateWithCredential(
                 EmailAuthCredential{strangerEmail, QStringLiteral("secret1")})),
             QStringLiteral("user-mismatch"));
    QCOMPARE(client->currentUser()->uid, uid);
  }

  void signOutEndsAndForgetsTheSession() {
    const QString store = newStorePath();
    auto client = makeClient(store);
    signUp(*client);
    vt::test::StateLog states;
    auto sub =
        client->authStateChanges().listen([&](const auto& u) { states.events.push_back(u); });
    vt::test::wait(client->signOut());
    QVERIFY(!client->currentUser());
    // One event for the state on listening and one for the sign-out. The cast is there because
    // QCOMPARE wants both sides to have the same type.
    QTRY_COMPARE(states.events.size(), std::size_t(2));
    QVERIFY(!states.events.back());
    QCOMPARE(failureCode(client->getIdToken(false)), QStringLiteral("no-current-user"));

    // The first client is destroyed before another opens the same store, as in a real restart, so
    // the result depends only on what the file holds.
    client.reset();
    auto restarted = makeClient(store);
    QVERIFY(!restarted->currentUser());
  }

  void sessionIsRestoredAfterARestart() {
    const QString store = newStorePath();
    QString uid;
    QString email;
    {
      // The inner scope destroys this client before the restart, leaving the store file as the
      // only link between the two.
      auto client = makeClient(store);
      email = signUp(*client);
      uid = client->currentUser()->uid;
    }
    auto restarted = makeClient(store);
    QVERIFY(restarted->currentUser());
    QCOMPARE(restarted->currentUser()->uid, uid);
    QCOMPARE(restarted->currentUser()->email, email);
    const auto token = vt::test::wait(restarted->getIdTokenResult(false));
    QCOMPARE(QString::fromStdString(token.claims.value("user_id", std::string())), uid);
    vt::test::spin(200);
    QCOMPARE(restarted->currentUser()->uid, uid);  // the background refresh kept the session
  }

  // The sign-up happens before either listener is attached, so the single event each one gets is
  // the current state and not a replayed change.
  void newListenersReceiveTheCurrentUser() {
    auto client = makeClient(newStorePath());
    signUp(*client);
    const QString uid = client->currentUser()->uid;
    vt::test::StateLog authStates;
    vt::test::StateLog tokenStates;
    auto a =
        client->authStateChanges().listen([&](const auto& u) { authStates.events.push_back(u); });
    auto t =
        client->idTokenChanges().listen([&](const auto& u) { tokenStates.events.push_back(u); });
    QTRY_COMPARE(authStates.events.size(), std::size_t(1));
    QCOMPARE(authStates.lastUid(), uid);
    QTRY_COMPARE(tokenStates.events.size(), std::size_t(1));
    QCOMPARE(tokenStates.lastUid(), uid);
  }

  void tokenIsRefreshedOnDemandBeforeItExpires() {
    auto client = makeClient(newStorePath());
    signUp(*client);
    int tokenEvents = 0;
    auto sub = client->idTokenChanges().listen([&](const auto&) { ++tokenEvents; });
    vt::test::spin(0);
    tokenEvents = 0;
    (void)vt::test::wait(client->getIdToken(false));
    vt::test::spin(0);
    QCOMPARE(tokenEvents, 0);  // fresh: no refresh

    // Of the token's 60 minutes about 4 remain, less than the 5 minute margin, so the next
    // getIdToken(false) must refresh. The emulator's clock is not shifted: judged by its expiry
    // time, the new token would again seem to have 4 minutes left and be refreshed once more. The
    // final count of 1 requires its lifetime to be counted from the client's own clock.
    clockOffsetMs_ = 56LL * 60 * 1000;  // four minutes before the hour is up
    const QString token = vt::test::wait(client->getIdToken(false));
    vt::test::spin(0);
    QCOMPARE(tokenEvents, 1);
    QVERIFY(!token.isEmpty());
    (void)vt::test::wait(client->getIdToken(false));  // counts from the refresh again
    vt::test::spin(0);
    QCOMPARE(tokenEvents, 1);
  }

  void tokenIsRefreshedAheadOfTimeWhileSignedIn() {
    // A margin one and a half seconds short of the token's hour: the refresh falls due at once.
    auto client = makeClient(newStorePath(), 3600LL * 1000 - 1500);
    signUp(*client);
    int tokenEvents = 0;
    auto sub = client->idTokenChanges().listen([&](const auto&) { ++tokenEvents; });
    vt::test::spin(0);
    tokenEvents = 0;
    // The margin is 3598500 ms, so each token falls due about 1.5 seconds after it was obtained.
    // Two refreshes take roughly 3 seconds, well inside the 10 second limit, and the second shows
    // that a refresh schedules the next.
    QTRY_VERIFY_WITH_TIMEOUT(tokenEvents >= 2, 10000);
    QVERIFY(client->currentUser());
    vt::test::wait(client->signOut());
    const int atSignOut = tokenEvents;
    // Longer than the 1.5 second refresh interval, so a refresh still scheduled after sign-out
    // would show up as a higher count.
    vt::test::spin(2500);
    QCOMPARE(tokenEvents, atSignOut);
  }
};

// Creates a QCoreApplication, so there is an event loop for network replies and timers but no need
// for a display. The .moc include is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(FirebaseAuthEmulatorTest)
#include "firebase_auth_emulator_test.moc"
