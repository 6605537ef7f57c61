// The authentication client against a fake Identity Toolkit server: error codes, sessions kept
// and ended, token refresh, token stores. Needs no emulator.
#include "platform/firebase/auth/file_token_store.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/firebase/auth/id_token_decoder.h"
#include "platform/firebase/auth/keychain_token_store.h"
#include "platform/firebase/auth/rest_firebase_auth.h"
#include "platform/firebase/auth/system_token_store.h"
#include "platform/logging/log.h"
#include "tests/firebase_auth/auth_test_support.h"
#include "tests/firebase_auth/fake_identity_server.h"
#include "tests/support/wait.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using vt::Json;
using vt::firebase::AuthUser;
using vt::firebase::FileTokenStore;
using vt::firebase::FirebaseAuthException;
using vt::firebase::RestFirebaseAuth;
using vt::firebase::TokenStore;
using vt::test::closedPortHost;
using vt::test::FakeIdentityServer;

namespace {

// Both refresh tokens contain the word SECRET so that a search of the log lines can find either of
// them.
constexpr const char* kRefreshToken = "refresh-SECRET-1";
constexpr const char* kRefreshToken2 = "refresh-SECRET-2";

// Builds an ID token that lasts one hour: issued at 1700000000, it expires at 1700003600. The
// issue time is part of the text, so tests pass small numbers such as 42 or 7 simply to get a
// token that differs from the sign-in token.
QByteArray idTokenFor(const QString& uid, qint64 issuedAtSecs, const Json& extraClaims = {}) {
  Json payload = Json::object();
  payload["iss"] = "https://securetoken.google.com/demo-vantrel";
  payload["aud"] = "demo-vantrel";
  payload["auth_time"] = issuedAtSecs;
  payload["user_id"] = uid.toStdString();
  payload["sub"] = uid.toStdString();
  payload["iat"] = issuedAtSecs;
  payload["exp"] = issuedAtSecs + 3600;
  payload["firebase"] = Json{{"sign_in_provider", "password"}};
  // Extra claims are merged last and therefore replace a standard claim of the same name. Anything
  // but an object, such as the default argument, adds nothing.
  if (extraClaims.is_object()) {
    for (const auto& [key, value] : extraClaims.items()) payload[key] = value;
  }
  return vt::test::unsignedJwt(payload).toLatin1();
}

QByteArray signInAnswer(const QByteArray& idToken, const char* refreshToken) {
  Json json = Json::object();
  json["localId"] = "u1";
  json["email"] = "kim@example.com";
  json["idToken"] = idToken.toStdString();
  json["refreshToken"] = refreshToken;
  // The lifetime is sent as text, not as a number, so the client has to parse it.
  json["expiresIn"] = "3600";
  return QByteArray::fromStdString(json.dump());
}

// The times are milliseconds since 1970, written as text. The sign-in test expects createdAt to
// come back as exactly this number.
QByteArray lookupAnswer() {
  return R"({"users":[{"localId":"u1","email":"kim@example.com","emailVerified":false,)"
         R"("displayName":"Kim","providerUserInfo":[{"providerId":"password","email":)"
         R"("kim@example.com"}],"createdAt":"1700000000000","lastLoginAt":"1700000001000"}]})";
}

// The token endpoint spells its fields with underscores (id_token), unlike the sign-in answer with
// its idToken, so the two builders cannot share one body.
QByteArray tokenAnswer(const QByteArray& idToken, const char* refreshToken) {
  Json json = Json::object();
  json["id_token"] = idToken.toStdString();
  json["refresh_token"] = refreshToken;
  json["expires_in"] = "3600";
  json["user_id"] = "u1";
  return QByteArray::fromStdString(json.dump());
}

// A keychain stand-in: unavailable, or a map in memory.
class FakeKeychain final : public TokenStore {
 public:
  explicit FakeKeychain(bool available) : available_(available) {}
  QCoro::Task<std::optional<QByteArray>> load() override {
    // Thrown inside a coroutine, the exception is kept in the task and reaches the caller at
    // co_await, not at the call of load().
    check();
    co_return value_;
  }
  QCoro::Task<> save(QByteArray value) override {
    check();
    value_ = value;
    co_return;
  }
  QCoro::Task<> clear() override {
    check();
    value_.reset();
    co_return;
  }
  int calls = 0;

 private:
  void check() {
    // Counted before the availability check, so that refused calls count as well. The fallback
    // test relies on this to see that an unavailable keychain was asked once.
    ++calls;
    if (!available_) throw vt::firebase::KeychainUnavailable(std::string("no secret service"));
  }
  bool available_;
  std::optional<QByteArray> value_;
};

// The permission bits of `path` (-1 when it cannot be read).
int fileMode(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  // The mask drops the file type and the special bits, so a regular file with mode 0100600 is
  // reported as 0600.
  return static_cast<int>(st.st_mode & 0777);
}

// Saved sessions with damage of every kind, and one that is odd but readable. (moc counts the
// braces inside strings: keep each case's braces balanced.)
struct SavedSessionCase {
  const char* name;
  QByteArray saved;
  // True when the client must restore user "u1" from these bytes, false when it must start signed
  // out and delete the file.
  bool readable;
};

std::vector<SavedSessionCase> savedSessionCases() {
  std::vector<SavedSessionCase> cases;
  // The common end of a session without its opening brace or version, so a case puts only its own
  // version in front: {"version":2, followed by this text and a closing brace.
  const QByteArray rest = R"("refreshToken":"r","user":{"localId":"u1"})";
  cases.push_back({"version is a text", R"({"version":"1",)" + rest + "}", false});
  cases.push_back({"version is null", R"({"version":null,)" + rest + "}", false});
  cases.push_back({"version is a real", R"({"version":1.5,)" + rest + "}", false});
  cases.push_back({"version is a list", R"({"version":[1],)" + rest + "}", false});
  cases.push_back({"no version", "{" + rest + "}", false});
  cases.push_back({"later version", R"({"version":2,)" + rest + "}", false});
  // This is the largest unsigned 64-bit number. It must be refused as it is and not be cut down to
  // a smaller integer that might look like a known version.
  cases.push_back({"huge version", R"({"version":18446744073709551615,)" + rest + "}", false});
  cases.push_back(
      {"user is a list", QByteArray(R"({"version":1,"refreshToken":"r","user":[1]})"), false});
  cases.push_back({"uid is a number",
                   QByteArray(R"({"version":1,"refreshToken":"r","user":{"localId":7}})"), false});
  cases.push_back({"refresh token is a number",
                   QByteArray(R"({"version":1,"refreshToken":5,"user":{"localId":"u1"}})"), false});
  cases.push_back({"a text", QByteArray(R"("session")"), false});
  // Thirty bytes end right after the letter r of the refresh token, before its closing quote, so
  // the text breaks off inside a string.
  cases.push_back(
      {"truncated", QByteArray(R"({"version":1,"refreshToken":"r","user":{}})").left(30), false});
  // The length is given because the data contains a zero byte, at which a plain C string would
  // end.
  cases.push_back({"binary", QByteArray("\xff\xfe\x00\x01", 4), false});
  // The one readable case. The numeric e-mail must become empty, the provider list must keep just
  // "password", and "soon" must give no creation time, while the session itself stays usable.
  cases.push_back({"odd provider list and times",
                   QByteArray(R"({"version":1,"refreshToken":"r","user":{"localId":"u1","email":3,)"
                              R"("providerIds":[1,"password",null],"createdAt":"soon",)"
                              R"("lastLoginAt":18446744073709551615}})"),
                   true});
  return cases;
}

}  // namespace

// One object runs all tests, so the folder and the clock offset are shared between them and init()
// resets what a test may have changed. Tests queue answers in a fake server, point a client at it,
// and wait for the client's tasks, which also turns the event loop the server depends on.
class FirebaseAuthClientTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  // Added to the real time whenever a client asks its clock. A positive value moves a running
  // client into the future without waiting.
  qint64 clockOffsetMs_ = 0;

  // The auth folder is not created here. The first save has to make it, and the sign-in test
  // checks its permissions.
  QString storePath() const { return dir_.filePath(QStringLiteral("auth/session.json")); }

  // Returns a client that has finished start(), so a session in the file is already restored. All
  // clients use the same file, which means that a second call after a sign-in behaves like a
  // restart of the app. The client's clock captures this test object and must not be used after
  // it.
  std::unique_ptr<RestFirebaseAuth> makeClient(const QString& host) {
    RestFirebaseAuth::Config config;
    config.apiKey = QStringLiteral("fake-api-key");
    config.emulatorHost = host;
    config.tokenStore = std::make_shared<FileTokenStore>(storePath());
    config.clock = [this]() { return QDateTime::currentMSecsSinceEpoch() + clockOffsetMs_; };
    // Limits how long a request may take, so a missing answer ends in an error and not in a
    // hanging test.
    config.requestTimeoutMs = 5000;
    auto client = std::make_unique<RestFirebaseAuth>(std::move(config));
    vt::test::wait(client->start());
    return client;
  }

  // Signs in "u1" through the fake server.
  void signIn(FakeIdentityServer& server, RestFirebaseAuth& client) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Both answers must be queued before the call. The client signs in and then looks up the
    // profile; without the second answer the server would reply 404 to the lookup.
    server.answer(QStringLiteral("accounts:signInWithPassword"), 200,
                  signInAnswer(idTokenFor(QStringLiteral("u1"), now), kRefreshToken));
    server.answer(QStringLiteral("accounts:lookup"), 200, lookupAnswer());
    (void)vt::test::wait(client.signInWithEmailAndPassword(QStringLiteral("kim@example.com"),
                                                           QStringLiteral("secret1")));
  }

 private Q_SLOTS:
  // Called before each test and before each data row. A session file left by the previous one
  // would otherwise be restored by makeClient and start the next test signed in.
  void init() {
    QVERIFY(dir_.isValid());
    QFile::remove(storePath());
    clockOffsetMs_ = 0;
  }

  void serviceErrorsReachCallersAsClientCodes_data() {
    QTest::addColumn<QString>("serverMessage");
    QTest::addColumn<QString>("code");
    QTest::newRow("unknown e-mail") << "EMAIL_NOT_FOUND"
                                    << "user-not-found";
    QTest::newRow("wrong password (emulator)") << "INVALID_PASSWORD"
                                               << "wrong-password";
    QTest::newRow("wrong credentials (production)") << "INVALID_LOGIN_CREDENTIALS"
                                                    << "invalid-credential";
    QTest::newRow("e-mail taken") << "EMAIL_EXISTS"
                                  << "email-already-in-use";
    // The service may add an explanation after " : ". Only the part before it decides the code, so
    // this row must give plain weak-password.
    QTest::newRow("detail after the code")
        << "WEAK_PASSWORD : Password should be at least 6 characters"
        << "weak-password";
    QTest::newRow("throttled") << "TOO_MANY_ATTEMPTS_TRY_LATER"
                               << "too-many-requests";
    QTest::newRow("disabled account") << "USER_DISABLED"
                                      << "user-disabled";
    // An unknown condition is not lost: it is put in lower case with hyphens for underscores, so
    // SOME_NEW_CONDITION becomes some-new-condition.
    QTest::newRow("code without a mapping") << "SOME_NEW_CONDITION"
                                            << "some-new-condition";
  }
  void serviceErrorsReachCallersAsClientCodes() {
    QFETCH(QString, serverMessage);
    QFETCH(QString, code);
    FakeIdentityServer server;
    auto client = makeClient(server.host());
    server.fail(QStringLiteral("accounts:signInWithPassword"), 400, serverMessage);
    try {
      (void)vt::test::wait(client->signInWithEmailAndPassword(QStringLiteral("kim@example.com"),
                                                              QStringLiteral("secret1")));
      // Ends the test when no exception came. QFAIL returns and does not throw, so the catch block
      // cannot take it for the expected error.
      QFAIL("sign-in succeeded");
    } catch (const FirebaseAuthException& e) {
      QCOMPARE(QString::fromStdString(e.code()), code);
      QVERIFY(!e.message().isEmpty());
    }
    QVERIFY(!client->currentUser());
    // A refused sign-in must stop there: no profile request is sent and no user is set.
    QCOMPARE(server.count(QStringLiteral("accounts:lookup")), 0);
  }

  void unreadableErrorAnswerIsInternalError() {
    FakeIdentityServer server;
    auto client = makeClient(server.host());
    // The body is not JSON, as a proxy in between might send it. There is no service code to read,
    // so the HTTP status has to appear in the message instead.
    server.answer(QStringLiteral("accounts:signUp"), 502, "<html>Bad gateway</html>");
    try {
      (void)vt::test::wait(client->createUserWithEmailAndPassword(QStringLiteral("kim@example.com"),
                                                                  QStringLiteral("secret1")));
      QFAIL("sign-up succeeded");
    } catch (const FirebaseAuthException& e) {
      QCOMPARE(e.code(), std::string("internal-error"));
      QVERIFY(e.message().contains(QLatin1String("502")));
    }
  }

  void unreachableServiceIsNetworkRequestFailed() {
    // The connection is refused, so there is no HTTP answer at all; this must be told apart from
    // an error that the service itself reports.
    auto client = makeClient(closedPortHost());
    try {
      (void)vt::test::wait(client->signInWithEmailAndPassword(QStringLiteral("kim@example.com"),
                                                              QStringLiteral("secret1")));
      QFAIL("sign-in succeeded");
    } catch (const FirebaseAuthException& e) {
      QCOMPARE(e.code(), std::string("network-request-failed"));
    }
  }

  void signInTakesTheProfileAndKeepsTheSessionPrivate() {
    FakeIdentityServer server;
    // Starts before the client is made, so lines logged during its start and its sign-in are
    // examined too.
    vt::log::Capture logs;
    auto client = makeClient(server.host());
    signIn(server, *client);

    const auto user = client->currentUser();
    QVERIFY(user);
    QCOMPARE(user->uid, QStringLiteral("u1"));
    QCOMPARE(user->displayName, QStringLiteral("Kim"));
    QCOMPARE(user->providerIds, QStringList{QStringLiteral("password")});
    QCOMPARE(user->creationTime->toMSecsSinceEpoch(), 1700000000000);

    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Shows that the session really is on disk before its permissions are checked.
    QVERIFY(file.readAll().contains(kRefreshToken));
    // Readable and writable by the owner alone; the folder around it also needs the execute bit to
    // be entered, hence 0700 below.
    QCOMPARE(fileMode(storePath()), 0600);
    QCOMPARE(fileMode(QFileInfo(storePath()).absolutePath()), 0700);

    // Refresh too, then check that no token ever reached a log line.
    server.answer(QStringLiteral("token"), 200,
                  tokenAnswer(idTokenFor(QStringLiteral("u1"), 1), kRefreshToken2));
    (void)vt::test::wait(client->getIdToken(true));
    // Looks for two marks. SECRET is part of both refresh tokens, and eyJ is how base64 renders
    // the opening brace, quote and first letter of a JSON object, with which the ID tokens here
    // begin.
    for (const QString& line : logs.lines()) {
      QVERIFY2(!line.contains(QLatin1String("SECRET")), qPrintable(line));
      QVERIFY2(!line.contains(QLatin1String("eyJ")), qPrintable(line));
    }
  }

  void tokenIsRefreshedWhenItExpiresSoon() {
    FakeIdentityServer server;
    auto client = makeClient(server.host());
    signIn(server, *client);
    int tokenEvents = 0;
    auto sub = client->idTokenChanges().listen([&](const auto&) { ++tokenEvents; });
    // Lets the event caused by subscribing arrive first. The counter is then set to zero, so that
    // it counts only what the refresh causes.
    vt::test::spin(0);
    tokenEvents = 0;

    const QString first = vt::test::wait(client->getIdToken(false));
    // The token was issued a moment ago for an hour, so it is returned without asking the service.
    QCOMPARE(server.count(QStringLiteral("token")), 0);

    // Four minutes before expiry (inside the five-minute margin) the next call refreshes first.
    clockOffsetMs_ = (3600 - 240) * 1000LL;
    // The clock now stands 3360 of 3600 seconds ahead. This token's own exp claim is 3642, long
    // past, so the later call without a refresh can succeed only if the lifetime is counted from
    // the time of receipt.
    const QByteArray fresh = idTokenFor(QStringLiteral("u1"), 42);
    server.answer(QStringLiteral("token"), 200, tokenAnswer(fresh, kRefreshToken2));
    const QString second = vt::test::wait(client->getIdToken(false));
    QCOMPARE(server.count(QStringLiteral("token")), 1);
    QCOMPARE(second.toLatin1(), fresh);
    // The last request must carry the refresh token from the sign-in, because the new one is known
    // only from its answer.
    QVERIFY(server.requests().constLast().body.contains(kRefreshToken));
    vt::test::spin(0);
    // One refresh tells listeners once; the call before it, which needed no refresh, told them
    // nothing.
    QCOMPARE(tokenEvents, 1);

    // The refreshed token counts from now again; the rotated refresh token is what is saved.
    QCOMPARE(vt::test::wait(client->getIdToken(false)), second);
    QCOMPARE(server.count(QStringLiteral("token")), 1);
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A service may stop accepting the old refresh token after handing out a new one, so keeping
    // the old one on disk could break the next start.
    QVERIFY(file.readAll().contains(kRefreshToken2));
  }

  void overlappingTokenRequestsShareOneRefresh() {
    FakeIdentityServer server;
    auto client = makeClient(server.host());
    signIn(server, *client);
    // A single answer is queued on purpose. A second refresh request would get 404 and fail the
    // test instead of passing unnoticed.
    server.answer(QStringLiteral("token"), 200,
                  tokenAnswer(idTokenFor(QStringLiteral("u1"), 7), kRefreshToken2));
    // The client comes in as a parameter and not as a capture: parameters are copied into the
    // coroutine's frame, while captures stay in the lambda object and are lost with it.
    auto both = [](RestFirebaseAuth* c) -> QCoro::Task<QStringList> {
      // Both tasks begin running when they are called, before either is awaited, so the second
      // request meets the first refresh still under way.
      auto a = c->getIdToken(true);
      auto b = c->getIdToken(true);
      QStringList tokens;
      tokens << co_await std::move(a);
      tokens << co_await std::move(b);
      co_return tokens;
    };
    const QStringList tokens = vt::test::wait(both(client.get()));
    QCOMPARE(tokens.size(), 2);
    QCOMPARE(tokens[0], tokens[1]);
    QCOMPARE(server.count(QStringLiteral("token")), 1);
  }

  // The caller that joined a failed refresh gets that failure, also when the first caller
  // retried at once and a new refresh is under way.
  void joinedRefreshFailureReachesEveryWaiter() {
    FakeIdentityServer server;
    auto client = makeClient(server.host());
    signIn(server, *client);
    // The token from the sign-in. It is kept to prove that the joined caller does not quietly
    // receive this old one when the refresh fails.
    const QString before = vt::test::wait(client->getIdToken(false));
    // Queue order matters: the first refresh gets this 503, and the retry gets the good answer
    // queued after it.
    server.fail(QStringLiteral("token"), 503, QStringLiteral("UNAVAILABLE"));
    const QByteArray fresh = idTokenFor(QStringLiteral("u1"), 9);
    server.answer(QStringLiteral("token"), 200, tokenAnswer(fresh, kRefreshToken2));
    struct Outcome {
      QString first;
      QString joined;
      QString retried;
    };
    auto run = [](RestFirebaseAuth* c) -> QCoro::Task<Outcome> {
      Outcome out;
      auto first = c->getIdToken(true);
      auto joined = c->getIdToken(true);
      // Empty unless the first call fails. It also carries the new task out of the catch block,
      // because C++ allows no co_await inside a handler.
      std::optional<QCoro::Task<QString>> retry;
      try {
        out.first = co_await std::move(first);
      } catch (const FirebaseAuthException& e) {
        out.first = QString::fromStdString(e.code());
        // Starts the new refresh before the joined task is awaited. That is the critical moment:
        // the joined caller must not be moved on to this second refresh or be given its result.
        retry.emplace(c->getIdToken(true));
      }
      try {
        out.joined = co_await std::move(joined);
      } catch (const FirebaseAuthException& e) {
        out.joined = QString::fromStdString(e.code());
      }
      if (retry) out.retried = co_await std::move(*retry);
      co_return out;
    };
    const Outcome out = vt::test::wait(run(client.get()));
    QCOMPARE(out.first, QStringLiteral("unavailable"));
    QCOMPARE(out.joined, out.first);
    QVERIFY(out.joined != before);
    QCOMPARE(out.retried.toLatin1(), fresh);
    // One request for the failure that two callers shared and one for the retry. Three would mean
    // that the joined caller had sent its own.
    QCOMPARE(server.count(QStringLiteral("token")), 2);
  }

  // All four answers say that the session cannot be used again, whether because of the account or
  // of its token, and must have the same effect.
  void restoredSessionEndsWhenTheServiceRejectsIt_data() {
    QTest::addColumn<QString>("serverMessage");
    QTest::newRow("account deleted") << "USER_NOT_FOUND";
    QTest::newRow("account disabled") << "USER_DISABLED";
    QTest::newRow("token revoked") << "TOKEN_EXPIRED";
    QTest::newRow("token invalid") << "INVALID_REFRESH_TOKEN";
  }
  void restoredSessionEndsWhenTheServiceRejectsIt() {
    QFETCH(QString, serverMessage);
    FakeIdentityServer server;
    {
      // This client is destroyed at the end of the block and leaves its session file behind for
      // the next one to restore.
      auto first = makeClient(server.host());
      signIn(server, *first);
    }
    // Queued before the second client exists, because restoring the session starts a refresh
    // without a further call from the test.
    server.fail(QStringLiteral("token"), 400, serverMessage);
    auto client = makeClient(server.host());
    vt::test::StateLog states;
    auto sub =
        client->authStateChanges().listen([&](const auto& u) { states.events.push_back(u); });
    // The saved user is current at once; the background refresh then ends the session.
    QVERIFY(client->currentUser());
    QTRY_VERIFY(!client->currentUser());
    // Two events in this order: the restored user, then no user.
    QTRY_COMPARE(states.events.size(), std::size_t(2));
    QCOMPARE(states.events.front()->uid, QStringLiteral("u1"));
    QVERIFY(!states.events.back());
    // Waited for separately from the event, so the test does not depend on whether the file is
    // deleted before or after listeners are told.
    QTRY_VERIFY(!QFile::exists(storePath()));
  }

  void restoredSessionSurvivesAnUnreachableService() {
    {
      // The server lives in this block too. Afterwards only the saved file remains, and the new
      // client is given an address where nobody listens.
      FakeIdentityServer server;
      auto first = makeClient(server.host());
      signIn(server, *first);
    }
    auto client = makeClient(closedPortHost());
    QVERIFY(client->currentUser());
    QCOMPARE(client->currentUser()->email, QStringLiteral("kim@example.com"));
    try {
      (void)vt::test::wait(client->getIdToken(false));
      QFAIL("token without a service");
    } catch (const FirebaseAuthException& e) {
      QCOMPARE(e.code(), std::string("network-request-failed"));
    }
    // Being offline says nothing about the account. Unlike a refusal by the service, it must leave
    // both the user and the saved session in place.
    QVERIFY(client->currentUser());
    QVERIFY(QFile::exists(storePath()));
  }

  void unreadableSavedSessionCountsAsSignedOut() {
    // QFile creates the file but no folders, and this test may run when no sign-in has made the
    // auth folder yet.
    QDir().mkpath(QFileInfo(storePath()).absolutePath());
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{not json");
    file.close();
    auto client = makeClient(closedPortHost());
    QVERIFY(!client->currentUser());
    vt::test::StateLog states;
    auto sub =
        client->authStateChanges().listen([&](const auto& u) { states.events.push_back(u); });
    // Listeners get an event even when nobody is signed in, so a user interface waiting for the
    // first state is not left hanging.
    QTRY_COMPARE(states.events.size(), std::size_t(1));
    QVERIFY(!states.events.front());
    QTRY_VERIFY(!QFile::exists(storePath()));
  }

  // A saved session damaged in any way is dropped with one log line and the client starts
  // signed out; odd values inside a readable session are read as far as they go.
  void damagedSavedSession_data() {
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<bool>("readable");
    for (const SavedSessionCase& c : savedSessionCases()) {
      QTest::newRow(c.name) << c.saved << c.readable;
    }
  }
  void damagedSavedSession() {
    QFETCH(QByteArray, saved);
    QFETCH(bool, readable);
    // Written through the store and not by hand, so folder and permissions are as in real use and
    // just the content is damaged. The temporary store lives until wait() returns.
    vt::test::wait(FileTokenStore(storePath()).save(saved));
    vt::log::Capture capture;
    auto client = makeClient(closedPortHost());
    vt::test::StateLog states;
    auto sub =
        client->authStateChanges().listen([&](const auto& u) { states.events.push_back(u); });
    QTRY_COMPARE(states.events.size(), std::size_t(1));
    QCOMPARE(states.lastUid(), readable ? QStringLiteral("u1") : QString());
    // A damaged session is reported once, not once per failed field, and the readable one with odd
    // values causes no report.
    QCOMPARE(capture.lines().filter(QStringLiteral("saved session")).size(), readable ? 0 : 1);
    if (readable) {
      // The saved list was [1,"password",null]; entries that are not text are left out and the
      // rest is kept.
      QCOMPARE(client->currentUser()->providerIds, QStringList{QStringLiteral("password")});
      QVERIFY(client->currentUser()->email.isEmpty());
      QVERIFY(!client->currentUser()->creationTime);
    } else {
      QVERIFY(!client->currentUser());
      QTRY_VERIFY(!QFile::exists(storePath()));
    }
  }

  // The refused ids contain a slash, so used as part of a path they would lead to a folder other
  // than the intended one.
  void sessionStoreRefusesAProjectIdThatIsNoPlainId_data() {
    QTest::addColumn<QString>("projectId");
    QTest::newRow("parent folder") << "../../outside";
    QTest::newRow("folder") << "a/b";
    QTest::newRow("absolute") << "/tmp/x";
  }
  void sessionStoreRefusesAProjectIdThatIsNoPlainId() {
    QFETCH(QString, projectId);
    // The refusal must come when the store is made, not at the first load or save.
    QVERIFY_THROWS_EXCEPTION(vt::Error,
                             (void)vt::firebase::SystemTokenStore::forProject(projectId));
    // The counterpart with an ordinary id, hyphen included, so that refusing every id would not
    // pass the test.
    QVERIFY(vt::firebase::SystemTokenStore::forProject(QStringLiteral("demo-vantrel")));
  }

  void operationsWithoutUserFailWithNoCurrentUser() {
    auto client = makeClient(closedPortHost());
    // Takes tasks of different result types, hence the auto parameter. It gives false both when
    // the operation succeeds and when it fails with another code.
    const auto expectNoUser = [](auto task) {
      try {
        (void)vt::test::wait(std::move(task));
        return false;
      } catch (const FirebaseAuthException& e) {
        return e.code() == "no-current-user";
      }
    };
    QVERIFY(expectNoUser(client->getIdToken(false)));
    QVERIFY(expectNoUser(client->updatePassword(QStringLiteral("another1"))));
    vt::firebase::EmailAuthCredential credential{QStringLiteral("a@b.cd"), QStringLiteral("x")};
    // The credential is never compared with anything: the missing user has to be noticed before a
    // request goes out, since at this address a request would fail with the network code instead.
    QVERIFY(expectNoUser(client->reauthenticateWithCredential(credential)));
  }

  void idTokenClaimsAreDecoded() {
    Json claims = Json::object();
    claims["demoReadOnly"] = true;
    claims["demoPersona"] = "developer";
    const QString token = QString::fromLatin1(idTokenFor(QStringLiteral("u9"), 1700000000, claims));
    const auto result = vt::firebase::decodeIdToken(token);
    QCOMPARE(result.token, token);
    // Custom claims must be found in the same map as standard ones such as sub, with their JSON
    // types kept: true stays a boolean and does not become text.
    QVERIFY(result.claims.at("demoReadOnly") == Json(true));
    QVERIFY(result.claims.at("demoPersona") == Json("developer"));
    QVERIFY(result.claims.at("sub") == Json("u9"));
    QCOMPARE(result.signInProvider, QStringLiteral("password"));
    QCOMPARE(result.issuedAtTime.toSecsSinceEpoch(), 1700000000);
    QCOMPARE(result.expirationTime.toSecsSinceEpoch(), 1700003600);
    // The kind of time is checked on its own, because the seconds above would be equal for a local
    // time as well.
    QCOMPARE(result.expirationTime.timeSpec(), Qt::UTC);
  }

  void malformedIdTokensAreRefused_data() {
    QTest::addColumn<QString>("token");
    QTest::newRow("two parts") << "eyJhbGciOiJub25lIn0.eyJzdWIiOiJ1In0";
    // The asterisk is outside the base64 alphabet. Qt's decoder skips such characters unless told
    // to report errors, so the decoder under test has to be strict to refuse this.
    QTest::newRow("payload not base64") << "a.b*c.d";
    QTest::newRow("payload not an object") << "a.WzFd.";  // [1]
    QTest::newRow("empty") << "";
  }
  void malformedIdTokensAreRefused() {
    QFETCH(QString, token);
    // The two functions report failure differently: the payload decoder returns null, while
    // decodeIdToken throws. A payload that is valid JSON but no object fails in both.
    QVERIFY(vt::firebase::decodeJwtPayload(token).is_null());
    QVERIFY_THROWS_EXCEPTION(FirebaseAuthException, vt::firebase::decodeIdToken(token));
  }

  void fileStoreRoundTripAndClear() {
    // Neither folder in this path exists yet, so the first save has to create them.
    FileTokenStore store(dir_.filePath(QStringLiteral("new/folder/s.json")));
    // A missing file means that nothing is saved; it is an empty result and no error.
    QVERIFY(!vt::test::wait(store.load()));
    vt::test::wait(store.clear());  // nothing saved: not an error
    vt::test::wait(store.save(QByteArrayLiteral("one")));
    // The second save must replace the first value completely, and the permissions checked below
    // must hold after overwriting too.
    vt::test::wait(store.save(QByteArrayLiteral("two")));
    QCOMPARE(*vt::test::wait(store.load()), QByteArrayLiteral("two"));
    QCOMPARE(fileMode(store.path()), 0600);
    vt::test::wait(store.clear());
    QVERIFY(!QFile::exists(store.path()));
  }

  void systemStoreFallsBackToTheFileWithoutKeychain() {
    auto keychain = std::make_unique<FakeKeychain>(false);
    // Ownership moves to the store in the next statement. This pointer is for reading the call
    // count and is valid as long as the store lives.
    auto* keychainView = keychain.get();
    vt::firebase::SystemTokenStore store(
        std::move(keychain), std::make_unique<FileTokenStore>(dir_.filePath("fallback.json")));
    // The keychain throws KeychainUnavailable here, and the caller must not notice: the store
    // turns to the file and completes the save.
    vt::test::wait(store.save(QByteArrayLiteral("v")));
    QVERIFY(store.usingFile());
    QVERIFY(QFile::exists(dir_.filePath("fallback.json")));
    QCOMPARE(*vt::test::wait(store.load()), QByteArrayLiteral("v"));
    QCOMPARE(keychainView->calls, 1);  // asked once, then left alone
    vt::test::wait(store.clear());
    // Clearing has to reach the fallback file as well, or a signed-out session would stay on disk.
    QVERIFY(!QFile::exists(dir_.filePath("fallback.json")));
  }

  void systemStorePrefersTheKeychainAndTakesOverAFileSession() {
    const QString path = dir_.filePath("earlier.json");
    // Sets up the situation after a run without a keychain: the session lies in the file and the
    // keychain is empty.
    vt::test::wait(FileTokenStore(path).save(QByteArrayLiteral("from-file")));
    vt::firebase::SystemTokenStore store(std::make_unique<FakeKeychain>(true),
                                         std::make_unique<FileTokenStore>(path));
    // The empty keychain alone must not count as signed out; the store also has to look into the
    // file.
    QCOMPARE(*vt::test::wait(store.load()), QByteArrayLiteral("from-file"));
    vt::test::wait(store.save(QByteArrayLiteral("in-keychain")));
    QVERIFY(!store.usingFile());
    // After the save, the copy in the file must be gone, so that an outdated session cannot be
    // picked up later. The last load then shows that the value comes from the keychain.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(*vt::test::wait(store.load()), QByteArrayLiteral("in-keychain"));
  }
};

// Creates a QCoreApplication, which provides the event loop for sockets and tasks without needing
// a display. The moc include has to follow the class that it describes.
QTEST_GUILESS_MAIN(FirebaseAuthClientTest)
#include "firebase_auth_client_test.moc"
