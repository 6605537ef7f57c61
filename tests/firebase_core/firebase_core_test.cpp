// The options file, the default app and the Firebase plug-ins' channel objects.
#include "platform/firebase/auth/file_token_store.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/firebase/core/firebase_core_client.h"
#include "platform/firebase/core/firebase_exception.h"
#include "platform/firebase/core/firebase_options.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/firebase/plugins/firebase_plugins.h"
#include "platform/logging/log.h"
#include "tests/firebase_auth/auth_test_support.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using vt::firebase::FirebaseApp;
using vt::firebase::FirebaseCoreClient;
using vt::firebase::FirebaseException;
using vt::firebase::FirebaseOptions;
using vt::firebase::FirebasePlugins;
using vt::test::closedPortHost;

namespace {

// The four required fields are filled and measurementId is left empty, which must be accepted.
const char* kCompleteOptions = R"({
  "apiKey": "demo-api-key", "appId": "1:1:web:1", "messagingSenderId": "1",
  "projectId": "demo-vantrel", "authDomain": "demo-vantrel.firebaseapp.com",
  "storageBucket": "demo-vantrel.appspot.com", "measurementId": ""
})";

// Replaces what the file held. It is closed when `file` leaves the scope, so a client started
// right after the call reads the full content.
void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// The code of the FirebaseException `f` throws ("" when it does not throw).
template <typename F>
QString failureCode(F f) {
  // Only FirebaseException is turned into a code. Another type passes through and fails the test,
  // so an unexpected error can't look like "nothing thrown".
  try {
    f();
  } catch (const FirebaseException& e) {
    return QString::fromStdString(e.code());
  }
  return {};
}

}  // namespace

class FirebaseCoreTest : public QObject {
  Q_OBJECT

 private:
  // Shared by all the tests of the class, so session files keep their content from one test to the
  // next. The tests use different names for this reason, and none.json is never written.
  QTemporaryDir dir_;

  QString optionsPath() const { return dir_.filePath(QStringLiteral("firebase_options.json")); }

  // The path is captured by value because the factory runs only when the app is created, long
  // after this function has returned.
  FirebasePlugins::Config pluginConfig(const QString& sessionPath) const {
    FirebasePlugins::Config config;
    config.optionsPath = optionsPath();
    config.tokenStore = [sessionPath](const FirebaseApp&) {
      return std::make_unique<vt::firebase::FileTokenStore>(sessionPath);
    };
    config.authEmulatorHost = closedPortHost();
    config.firestoreFactory = &vt::firestore::createGrpcFirestore;
    return config;
  }

 private Q_SLOTS:
  // Every test and row starts without an options file. The "no file" row and
  // aFailedStartCanBeRetried depend on it.
  void init() { QFile::remove(optionsPath()); }

  // Just the absent file gives "not-configured"; a file that exists but can't be used gives
  // "invalid-options", with a message that names the culprit.
  void incompleteConfigurationIsRefused_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("messageNames");
    QTest::newRow("no file") << QByteArray() << "not-configured"
                             << "firebase_options.json";
    QTest::newRow("not JSON") << QByteArray("apiKey=1") << "invalid-options"
                              << "JSON object";
    QTest::newRow("JSON but no object") << QByteArray("[1,2]") << "invalid-options"
                                        << "JSON object";
    QTest::newRow("no API key") << QByteArray(
                                       R"({"appId":"a","messagingSenderId":"1","projectId":"p"})")
                                << "invalid-options"
                                << "apiKey";
    // Two spaces are not empty, yet they must count as a missing value.
    QTest::newRow("blank project id")
        << QByteArray(R"({"apiKey":"k","appId":"a","messagingSenderId":"1","projectId":"  "})")
        << "invalid-options"
        << "projectId";
    // The id is non-empty text, so this row fails on its form alone, the one plainProjectIds
    // covers in detail.
    QTest::newRow("project id reaching outside")
        << QByteArray(R"({"apiKey":"k","appId":"a","messagingSenderId":"1","projectId":"../../x"})")
        << "invalid-options"
        << "projectId";
    // The number 1 in place of the text "1": values are not converted.
    QTest::newRow("sender id not a text")
        << QByteArray(R"({"apiKey":"k","appId":"a","messagingSenderId":1,"projectId":"p"})")
        << "invalid-options"
        << "messagingSenderId";
  }
  void incompleteConfigurationIsRefused() {
    QFETCH(QByteArray, content);
    QFETCH(QString, code);
    QFETCH(QString, messageNames);
    if (!content.isEmpty()) writeFile(optionsPath(), content);
    FirebaseCoreClient core(optionsPath());
    try {
      vt::test::wait(core.initializeDefaultApp());
      QFAIL("initialised");
    } catch (const FirebaseException& e) {
      QCOMPARE(QString::fromStdString(e.code()), code);
      QCOMPARE(e.plugin(), QStringLiteral("core"));
      QVERIFY2(e.message().contains(messageNames), qPrintable(e.message()));
    }
    // A refused start leaves no app behind, so a later attempt is not stopped as a duplicate.
    QVERIFY(!core.hasDefaultApp());
  }

  void plainProjectIds_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("plain");
    QTest::newRow("demo project") << "demo-vantrel" << true;
    QTest::newRow("one letter") << "p" << true;
    // An id may carry a domain before a colon; the dots belong to that part.
    QTest::newRow("domain-scoped") << "example.com:planner-1" << true;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("path") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("upper case") << "Demo" << false;
    QTest::newRow("leading digit") << "1demo" << false;
    QTest::newRow("trailing hyphen") << "demo-" << false;
    QTest::newRow("space") << "demo x" << false;
    QTest::newRow("empty domain") << ":demo" << false;
    // The two dots enclose an empty label, so a domain must be well formed and not merely present.
    QTest::newRow("domain with dots only") << "a..b:demo" << false;
    // 64 letters that are each allowed, so only the length can refuse it.
    QTest::newRow("too long") << QString(64, QLatin1Char('a')) << false;
    QTest::newRow("not ASCII") << QString::fromUtf8("d\xc3\xa9mo") << false;
  }
  void plainProjectIds() {
    QFETCH(QString, id);
    QFETCH(bool, plain);
    QCOMPARE(vt::firebase::isPlainProjectId(id), plain);
  }

  // Initializers run in the order they were added, each with the finished app, and only for the
  // call that creates it.
  void completeConfigurationCreatesTheDefaultAppOnce() {
    writeFile(optionsPath(), kCompleteOptions);
    FirebaseCoreClient core(optionsPath());
    QStringList started;
    // This lambda is no coroutine itself. It records at once and returns the task of an inner
    // coroutine that captures nothing, so no suspended frame can hold on to `started` or `app`.
    core.addAppInitializer([&started](const FirebaseApp& app) -> QCoro::Task<> {
      started << QStringLiteral("first:") + app.options.projectId;
      return []() -> QCoro::Task<> { co_return; }();
    });
    core.addAppInitializer([&started](const FirebaseApp& app) -> QCoro::Task<> {
      started << QStringLiteral("second:") + app.name;
      return []() -> QCoro::Task<> { co_return; }();
    });
    vt::test::wait(core.initializeDefaultApp());
    QVERIFY(core.hasDefaultApp());
    const FirebaseOptions& options = core.defaultApp()->options;
    QCOMPARE(options.apiKey, QStringLiteral("demo-api-key"));
    QCOMPARE(options.appId, QStringLiteral("1:1:web:1"));
    QCOMPARE(options.messagingSenderId, QStringLiteral("1"));
    QCOMPARE(options.authDomain, QStringLiteral("demo-vantrel.firebaseapp.com"));
    QCOMPARE(options.storageBucket, QStringLiteral("demo-vantrel.appspot.com"));
    QVERIFY(options.measurementId.isEmpty());
    QCOMPARE(started, (QStringList{"first:demo-vantrel", "second:[DEFAULT]"}));

    QCOMPARE(failureCode([&]() { vt::test::wait(core.initializeDefaultApp()); }),
             QStringLiteral("duplicate-app"));
    // Still the two entries of the first call: the refused second call ran no initializer.
    QCOMPARE(started.size(), 2);
  }

  // The options file is read anew on each attempt, so writing it after the first failure is enough
  // for the same client object to succeed.
  void aFailedStartCanBeRetried() {
    FirebaseCoreClient core(optionsPath());
    QCOMPARE(failureCode([&]() { vt::test::wait(core.initializeDefaultApp()); }),
             QStringLiteral("not-configured"));
    writeFile(optionsPath(), kCompleteOptions);
    vt::test::wait(core.initializeDefaultApp());
    QVERIFY(core.hasDefaultApp());
  }

  // The plug-ins exist before the app does. Until then there is no user, and token and database
  // calls fail with "no-app"; creating the app attaches the auth client, which loads the session
  // file.
  void creatingTheAppRestoresTheSavedSession() {
    writeFile(optionsPath(), kCompleteOptions);
    const QString session = dir_.filePath(QStringLiteral("session.json"));
    writeFile(session,
              R"({"version":1,"refreshToken":"r","user":{"localId":"u7","email":"u7@example.com",)"
              R"("providerIds":["password"]}})");
    FirebasePlugins plugins(pluginConfig(session));
    auto auth = plugins.auth();
    QVERIFY(!auth->currentUser());
    QCOMPARE(failureCode([&]() { (void)vt::test::wait(auth->getIdToken(false)); }),
             QStringLiteral("no-app"));
    QCOMPARE(failureCode([&]() { (void)plugins.firestore()->instance(); }),
             QStringLiteral("no-app"));

    vt::test::wait(plugins.core()->initializeDefaultApp());
    QVERIFY(auth->attached());
    QVERIFY(auth->currentUser());
    QCOMPARE(auth->currentUser()->uid, QStringLiteral("u7"));
    QCOMPARE(auth->currentUser()->providerIds, QStringList{QStringLiteral("password")});
    std::vector<QString> uids;
    // Listening starts after the restore, so the one event expected is the current user, told to a
    // late listener.
    auto sub = auth->authStateChanges().listen(
        [&](const auto& user) { uids.push_back(user ? user->uid : QString()); });
    // The event may arrive through the event loop, which QTRY_COMPARE keeps running while it
    // waits.
    QTRY_COMPARE(uids.size(), std::size_t(1));
    QCOMPARE(uids.front(), QStringLiteral("u7"));
  }

  // A damaged saved session is dropped: every layer starts and the user is signed out.
  void damagedSessionStartsEveryLayerSignedOut() {
    writeFile(optionsPath(), kCompleteOptions);
    const QString session = dir_.filePath(QStringLiteral("damaged.json"));
    // The version is the text "1" where the valid session above has the number 1, and that is
    // enough to make it unreadable.
    writeFile(session, R"({"version":"1","refreshToken":"r","user":{"localId":"u7"}})");
    FirebasePlugins plugins(pluginConfig(session));
    std::vector<QString> uids;
    // Listens before the app exists, unlike the test above. Comparing the whole list with one
    // "nobody" shows that u7 was never announced, not even briefly.
    auto sub = plugins.auth()->authStateChanges().listen(
        [&](const auto& user) { uids.push_back(user ? user->uid : QStringLiteral("nobody")); });
    vt::test::wait(plugins.core()->initializeDefaultApp());
    QVERIFY(plugins.auth()->attached());
    QVERIFY(!plugins.auth()->currentUser());
    QTRY_COMPARE(uids, std::vector<QString>{QStringLiteral("nobody")});
    QVERIFY(plugins.firestore()->instance());
    QTRY_VERIFY(!QFile::exists(session));
  }

  // A layer that fails to start fails the start-up, and the layers after it start all the same.
  void aLayerThatFailsToStartLeavesTheOthersStarted() {
    writeFile(optionsPath(), kCompleteOptions);
    FirebasePlugins::Config config = pluginConfig(dir_.filePath(QStringLiteral("none.json")));
    // The return type is spelled out because a body that only throws would make it void, which
    // doesn't fit the factory's type.
    config.tokenStore = [](const FirebaseApp&) -> std::unique_ptr<vt::firebase::TokenStore> {
      throw vt::Error(std::string("no session store"));
    };
    FirebasePlugins plugins(std::move(config));
    vt::log::Capture capture;
    try {
      vt::test::wait(plugins.core()->initializeDefaultApp());
      QFAIL("the start-up succeeded");
    } catch (const vt::Error& e) {
      QCOMPARE(e.message(), QStringLiteral("no session store"));
    }
    QVERIFY(capture.contains(
        QStringLiteral("FirebaseCore: a client layer failed to start: no session store")));
    // The app stays although its start-up reported an error, so trying again ends in
    // "duplicate-app". This differs from a refused options file, after which no app exists.
    QVERIFY(plugins.core()->hasDefaultApp());
    QVERIFY(plugins.firestore()->instance());
    QCOMPARE(failureCode([&]() { vt::test::wait(plugins.core()->initializeDefaultApp()); }),
             QStringLiteral("duplicate-app"));
  }

  void databaseClientTakesTheProjectAndTheSignedInUsersToken() {
    writeFile(optionsPath(), kCompleteOptions);
    FirebasePlugins plugins(pluginConfig(dir_.filePath(QStringLiteral("none.json"))));
    vt::test::wait(plugins.core()->initializeDefaultApp());
    // The settings read further down are present only after this call.
    vt::test::wait(plugins.firestore()->applySettings());
    const auto client = plugins.firestore()->instance();
    QVERIFY(client);
    QCOMPARE(plugins.firestore()->instance(), client);  // one client per app
    const auto& settings = *plugins.firestore()->settings();
    QCOMPARE(settings.projectId, QStringLiteral("demo-vantrel"));
    // Nobody signed in: requests go without authorization.
    QCOMPARE(vt::test::wait(settings.idToken(false)), QString());
  }
};

QTEST_GUILESS_MAIN(FirebaseCoreTest)
#include "firebase_core_test.moc"
