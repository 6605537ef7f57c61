// Cloud client start-up: the backend-ready flag, the kept error and the log lines, over a
// scripted backend and over the real Firebase plug-ins.
#include "data/services/firebase_bootstrap.h"
#include "engine/api/plugin_channels.h"
#include "engine/plugin_registrar.h"
#include "platform/firebase/auth/file_token_store.h"
#include "platform/firebase/core/firebase_exception.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/firebase/plugins/firebase_plugins.h"
#include "platform/logging/log.h"
#include "tests/support/registrar_channels.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

// The data tables below carry callables, and addColumn and QFETCH pass their values through Qt's
// meta-type system, so the type has to be declared to it.
Q_DECLARE_METATYPE(std::function<void()>)

using vt::FirebaseBootstrap;
using vt::firebase::FirebaseException;

namespace {

constexpr const char* kDuplicateLine =
    "Firebase already initialized natively (FirebaseException). Continuing.";
constexpr const char* kGenericDuplicateLine =
    "Firebase already initialized natively (generic duplicate-app). Continuing.";
// Just the fixed start of the line: rows that know the error's text append it, such as "no options
// file", and the bare start also serves to check that a good start-up logged no skip.
constexpr const char* kSkippedLine =
    "Firebase initialization skipped. Configure native/Web Firebase settings to enable backend "
    "features. Error: ";

// What the scripted backend does on each call, and what it was asked.
struct Script {
  // Read at the moment of each call, so a test can flip it between two attempts.
  bool hasApp = false;
  std::function<void()> onInitialize;  // may throw
  std::function<void()> onSettings;    // may throw
  int initializeCalls = 0;
  int settingsCalls = 0;
  int hasAppCalls = 0;
};

// Being a coroutine, it keeps what `step` throws inside the returned task, and the error comes out
// where the task is awaited, as it would from a real asynchronous call. `step` is taken by value
// so that the coroutine owns its copy. An empty function is skipped and the task simply succeeds.
QCoro::Task<> runStep(std::function<void()> step) {
  if (step) step();
  co_return;
}

// The three callables share ownership of the script, so it lives as long as the backend does, and
// the test still reads the counters through its own pointer.
FirebaseBootstrap::Backend scripted(std::shared_ptr<Script> script) {
  FirebaseBootstrap::Backend backend;
  backend.hasDefaultApp = [script]() {
    ++script->hasAppCalls;
    return script->hasApp;
  };
  backend.initializeDefaultApp = [script]() {
    ++script->initializeCalls;
    return runStep(script->onInitialize);
  };
  backend.applyDocumentSettings = [script]() {
    ++script->settingsCalls;
    // The step is picked up at call time, which lets aLaterCallRetriesAndClearsTheError replace a
    // throwing step with none for the second attempt.
    return runStep(script->onSettings);
  };
  return backend;
}

using vt::test::RegistrarChannels;

}  // namespace

class FirebaseBootstrapTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // QtTest runs this before every test function and every data row. The bootstrap's state is
  // static, and after one success ensureInitialized() no longer calls the backend, so without the
  // reset a row would inherit the outcome of the row before it.
  void init() { FirebaseBootstrap::resetForTesting(); }
  void cleanupTestCase() { FirebaseBootstrap::resetForTesting(); }

  // The first three columns script the backend and the others hold what must come out of it. The
  // call counts show how far the start-up got: 0 settings calls means it stopped at the initialize
  // step.
  void startUpOutcomes_data() {
    QTest::addColumn<bool>("hasApp");
    QTest::addColumn<std::function<void()>>("onInitialize");
    QTest::addColumn<std::function<void()>>("onSettings");
    QTest::addColumn<bool>("initialized");
    QTest::addColumn<int>("initializeCalls");
    QTest::addColumn<int>("settingsCalls");
    QTest::addColumn<QString>("logLine");  // a line that must be logged ("" for none)
    const std::function<void()> none;
    QTest::newRow("fresh start") << false << none << none << true << 1 << 1 << "";
    // An existing app skips initialization (0 calls), yet the document settings are still applied.
    QTest::newRow("app made natively") << true << none << none << true << 0 << 1 << "";
    // A duplicate is told by the exception's code and counts as success, so the start-up goes on
    // to the settings.
    QTest::newRow("duplicate app") << false << std::function<void()>([]() {
      throw FirebaseException("core", "duplicate-app", QStringLiteral("exists"));
    }) << none << true << 1 << 1 << kDuplicateLine;
    // An exception that carries no code is judged by its text: here the quoted app name, in the
    // next row the duplicate-app code.
    QTest::newRow("other error naming the default app") << false << std::function<void()>([]() {
      throw std::runtime_error("App named '[DEFAULT]' already exists");
    }) << none << true << 1 << 1 << kGenericDuplicateLine;
    QTest::newRow("other error naming duplicate-app") << false << std::function<void()>([]() {
      throw std::runtime_error("[core/duplicate-app] x");
    }) << none << true << 1 << 1 << kGenericDuplicateLine;
    // The text names the default app, but a FirebaseException is judged by its code, so "no-app"
    // remains a failure and the settings are not tried.
    QTest::newRow("other Firebase error naming the default app")
        << false << std::function<void()>([]() {
             throw FirebaseException("core", "no-app", QStringLiteral("No app \"[DEFAULT]\""));
           })
        << none << false << 1 << 0 << kSkippedLine;
    QTest::newRow("configuration missing") << false << std::function<void()>([]() {
      throw FirebaseException("core", "not-configured", QStringLiteral("no options file"));
    }) << none << false << 1 << 0 << QString(kSkippedLine) + "no options file";
    // The app was made, yet the start-up as a whole fails when the settings do: both steps ran
    // once and the flag stays false.
    QTest::newRow("settings fail") << false << none << std::function<void()>([]() {
      throw std::runtime_error("settings refused");
    }) << false << 1 << 1 << QString(kSkippedLine) + "settings refused";
    // An int has no message, so only the fixed start of the line can be expected; the row shows
    // that such a throw is caught too.
    QTest::newRow("not an exception type") << false << std::function<void()>([]() { throw 42; })
                                           << none << false << 1 << 0 << kSkippedLine;
  }
  void startUpOutcomes() {
    QFETCH(bool, hasApp);
    QFETCH(std::function<void()>, onInitialize);
    QFETCH(std::function<void()>, onSettings);
    QFETCH(bool, initialized);
    QFETCH(int, initializeCalls);
    QFETCH(int, settingsCalls);
    QFETCH(QString, logLine);
    auto script = std::make_shared<Script>();
    script->hasApp = hasApp;
    script->onInitialize = onInitialize;
    script->onSettings = onSettings;
    FirebaseBootstrap::setBackend(scripted(script));
    // Must exist before the call below, since it collects the lines logged while it is alive.
    vt::log::Capture logs;

    vt::test::wait(FirebaseBootstrap::ensureInitialized());  // never throws

    QCOMPARE(FirebaseBootstrap::initialized(), initialized);
    // Flag and kept error exclude each other: a start-up leaves either the flag set or an error to
    // read.
    QCOMPARE(bool(FirebaseBootstrap::initError()), !initialized);
    QCOMPARE(script->initializeCalls, initializeCalls);
    QCOMPARE(script->settingsCalls, settingsCalls);
    if (!logLine.isEmpty()) QVERIFY2(logs.contains(logLine), qPrintable(logs.lines().join('\n')));
    // Checked in both directions, so the duplicate rows, which do log a line, must not log this
    // one.
    QCOMPARE(logs.contains(QString::fromLatin1(kSkippedLine)), !initialized);
  }

  // Both steps are empty, so the first call succeeds. The count of 1 for hasAppCalls shows that
  // the second returns before it even asks whether an app exists.
  void aSecondCallAfterSuccessTouchesNothing() {
    auto script = std::make_shared<Script>();
    FirebaseBootstrap::setBackend(scripted(script));
    vt::test::wait(FirebaseBootstrap::ensureInitialized());
    vt::test::wait(FirebaseBootstrap::ensureInitialized());
    QCOMPARE(script->hasAppCalls, 1);
    QCOMPARE(script->initializeCalls, 1);
    QCOMPARE(script->settingsCalls, 1);
  }

  // The first attempt gets through initialization and fails at the settings, leaving "offline" as
  // the kept error. The second finds the app, applies the settings, sets the flag and must drop
  // that error.
  void aLaterCallRetriesAndClearsTheError() {
    auto script = std::make_shared<Script>();
    script->onSettings = []() { throw std::runtime_error("offline"); };
    FirebaseBootstrap::setBackend(scripted(script));
    vt::test::wait(FirebaseBootstrap::ensureInitialized());
    QVERIFY(!FirebaseBootstrap::initialized());
    QCOMPARE(vt::describeError(FirebaseBootstrap::initError()), QStringLiteral("offline"));

    script->hasApp = true;  // the first attempt made the app
    script->onSettings = nullptr;
    vt::test::wait(FirebaseBootstrap::ensureInitialized());
    QVERIFY(FirebaseBootstrap::initialized());
    QVERIFY(!FirebaseBootstrap::initError());
  }

  // Relies on init() having removed every backend: none is set here, and the call must report this
  // as a kept error instead of throwing.
  void withoutPlugInsTheBackendIsNotReady() {
    vt::test::wait(FirebaseBootstrap::ensureInitialized());
    QVERIFY(!FirebaseBootstrap::initialized());
    QCOMPARE(vt::describeError(FirebaseBootstrap::initError()),
             QStringLiteral("Firebase plug-ins are not registered"));
  }

  void throughThePlugIns_data() {
    QTest::addColumn<QByteArray>("options");  // empty: no file
    QTest::addColumn<QByteArray>("session");  // the saved session; empty: none
    QTest::addColumn<bool>("initialized");
    QTest::addColumn<QString>("errorNames");
    const QByteArray complete(R"({"apiKey":"k","appId":"1:1:web:1","messagingSenderId":"1",)"
                              R"("projectId":"demo-vantrel"})");
    QTest::newRow("no options file")
        << QByteArray() << QByteArray() << false << "firebase_options.json";
    // The message has to list the missing fields together and in this order, not stop at the
    // first.
    QTest::newRow("incomplete options")
        << QByteArray(R"({"apiKey":"k","projectId":"demo-vantrel"})") << QByteArray() << false
        << "appId, messagingSenderId";
    QTest::newRow("complete options") << complete << QByteArray() << true << "";
    // A session that can't be read must not keep the backend from starting: only the options
    // decide the outcome.
    QTest::newRow("complete options, damaged session")
        << complete << QByteArray(R"({"version":null,"refreshToken":"r","user":{}})") << true << "";
  }
  // Runs the bootstrap over real plug-in objects, reached through registrars as in the engine. The
  // files must be in place first, because initialization reads them.
  void throughThePlugIns() {
    QFETCH(QByteArray, options);
    QFETCH(QByteArray, session);
    QFETCH(bool, initialized);
    QFETCH(QString, errorNames);
    QTemporaryDir dir;
    const QString optionsPath = dir.filePath(QStringLiteral("firebase_options.json"));
    // No file is written for an empty column. The inner scope closes the file, so its content is
    // on disk before the plug-ins read it.
    if (!options.isEmpty()) {
      QFile file(optionsPath);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(options);
    }
    const QString sessionPath = dir.filePath(QStringLiteral("session.json"));
    if (!session.isEmpty()) {
      QFile file(sessionPath);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(session);
    }
    vt::firebase::FirebasePlugins::Config config;
    config.optionsPath = optionsPath;
    config.tokenStore = [sessionPath](const vt::firebase::FirebaseApp&) {
      return std::make_unique<vt::firebase::FileTokenStore>(sessionPath);
    };
    config.authEmulatorHost = QStringLiteral("127.0.0.1:9");
    config.firestoreFactory = &vt::firestore::createGrpcFirestore;
    vt::firebase::FirebasePlugins plugins(config);
    RegistrarChannels channels;
    auto core = std::make_unique<vt::engine::PluginRegistrar>("FirebaseCorePluginCApi");
    core->addChannel<vt::firebase::FirebaseCore>(
        std::shared_ptr<vt::firebase::FirebaseCore>(plugins.core()));
    auto firestore = std::make_unique<vt::engine::PluginRegistrar>("CloudFirestorePluginCApi");
    firestore->addChannel<vt::firebase::CloudFirestoreApi>(
        std::shared_ptr<vt::firebase::CloudFirestoreApi>(plugins.firestore()));
    channels.registrars.push_back(std::move(core));
    channels.registrars.push_back(std::move(firestore));
    // The backend looks its plug-ins up in `channels`, so both registrars have to be in place
    // first.
    FirebaseBootstrap::setBackend(FirebaseBootstrap::pluginBackend(channels));

    vt::test::wait(FirebaseBootstrap::ensureInitialized());
    QCOMPARE(FirebaseBootstrap::initialized(), initialized);
    if (!initialized) {
      const QString error = vt::describeError(FirebaseBootstrap::initError());
      QVERIFY2(error.contains(errorNames), qPrintable(error));
    } else {
      // Settings are present only if the start-up got past the app and reached the database
      // plug-in.
      QVERIFY(plugins.firestore()->settings().has_value());
    }
    // The backend was built from objects local to this function, so it is let go before they are
    // destroyed.
    FirebaseBootstrap::resetForTesting();
  }

  // With no registrar to search, the lookup itself fails. That must end as a kept error naming the
  // channel, not as an exception out of ensureInitialized().
  void aMissingPlugInIsAFailedStartUp() {
    RegistrarChannels channels;  // nothing registered
    FirebaseBootstrap::setBackend(FirebaseBootstrap::pluginBackend(channels));
    vt::test::wait(FirebaseBootstrap::ensureInitialized());
    QVERIFY(!FirebaseBootstrap::initialized());
    QVERIFY(vt::describeError(FirebaseBootstrap::initError())
                .contains(QLatin1String("vantrel.firebase_core")));
    FirebaseBootstrap::resetForTesting();
  }
};

QTEST_GUILESS_MAIN(FirebaseBootstrapTest)
#include "firebase_bootstrap_test.moc"
