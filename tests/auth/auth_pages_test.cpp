// The account screens as widgets: the root route's page while the backend is not ready, the
// login page's busy state and mode switch, the migration gate's destinations (also as the
// account's deletion status arrives late, fails or never comes), and the account service's
// sign-out state reset through the app's providers.
#include "core/services/shared_prefs_provider.h"
#include "core/sync/migration_gate_ready_provider.h"
#include "data/repositories/local_first.h"
#include "data/services/async_gate.h"
#include "data/services/firebase_bootstrap.h"
#include "data/services/local_planner_reset.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/auth/application/auth_service_provider.h"
#include "features/auth/presentation/auth_gate_page.h"
#include "features/auth/presentation/login_page.h"
#include "features/auth/presentation/migration_gate_page.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A stand-alone widget that the tests recognize by its object name. It has no parent, so the
// caller of the factory has to take it over.
QWidget* named(const char* name) {
  auto* w = new QWidget();
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// One factory for each place the pages can lead to. Each call makes a new widget, and comparing
// object names shows which factory was used.
vt::GateScreens screens() {
  vt::GateScreens s;
  s.setup = [] { return named("test.setup"); };
  s.landing = [] { return named("test.landing"); };
  s.home = [] { return named("test.home"); };
  s.pendingDeletion = [] { return named("test.pending"); };
  return s;
}

// Preferences and provider container for one test. The member order matters: the file is opened
// inside dir, and the container's override needs prefs. Destruction runs the other way round, so
// the directory is removed last.
struct Container {
  QTemporaryDir dir;
  std::shared_ptr<vt::SharedPreferences> prefs =
      vt::test::wait(vt::SharedPreferences::open(dir.filePath(QStringLiteral("p.json"))));
  // Providers that read the shared preferences get this test's file, and the test can inspect the
  // same object through prefs.
  vt::ProviderContainer container{{vt::sharedPrefsProvider.overrideWithValue(prefs)}};
};

// Dependencies for a signed-in, ordinary user u1 whose migration is complete, with each answer
// given at once. Only the deletion status varies; no value means no request. migrate and
// reportPassed are not set here; PacedCloud sets them.
vt::MigrationGateDependencies passingGate(std::shared_ptr<vt::SharedPreferences> prefs,
                                          std::optional<QString> status) {
  vt::MigrationGateDependencies d;
  d.prefs = std::move(prefs);
  d.currentUid = [] { return std::optional<QString>(QStringLiteral("u1")); };
  d.isDemoAccount = []() -> QCoro::Task<bool> { co_return false; };
  d.readDeletionStatus = [status](QString) -> QCoro::Task<std::optional<QString>> {
    co_return status;
  };
  d.resetLocalPlanner = [](QString) -> QCoro::Task<> { co_return; };
  d.isMigrationComplete = [](const QString&) { return true; };
  // The device reports one cycle and the server no data.
  d.readLocalCounts = []() -> QCoro::Task<vt::PlannerDataCounts> {
    co_return vt::PlannerDataCounts{.cycles = 1};
  };
  d.readServerCounts = [](QString) -> QCoro::Task<vt::PlannerDataCounts> { co_return {}; };
  d.diagnostics = [](QString) -> QCoro::Task<> { co_return; };
  return d;
}

// A gate whose cloud the test paces: the diagnostics line ends a few turns after it began, and
// the deletion status read answers only after that line (late), fails, or never answers.
struct PacedCloud {
  // What the gate asked for, in order; the test reads the overlap of the two cloud calls from it.
  QStringList events;
  // Opened when the diagnostics end. Status reads other than "never" wait for it.
  vt::AsyncGate diagnosed;
  // Holds back the "never" answer until the test opens it during its clean-up.
  vt::AsyncGate never;

  // Starts from passingGate and replaces the parts the test paces. The status read can finish only
  // after the diagnostics do, so a gate that waited for the status before starting the diagnostics
  // would run into the time limit, and one that asked only afterwards would fail the order check.
  // The callbacks hold this object and the container by reference, so both must outlive them.
  vt::MigrationGateDependencies gate(vt::ProviderContainer& container,
                                     std::shared_ptr<vt::SharedPreferences> prefs,
                                     const QString& answer) {
    vt::MigrationGateDependencies d = passingGate(prefs, std::nullopt);
    // Long enough for the diagnostics' 30 ms, short enough that the "never" rows end quickly. The
    // table's timeout message contains this number.
    d.cloudCheckLimit = std::chrono::milliseconds(200);
    // Read from the preferences, so the rows without an own planner count as not migrated: an
    // absent key gives false.
    d.isMigrationComplete = [prefs](const QString& uid) {
      return prefs->getBool(vt::migrationCompleteKeyForUid(uid)).value_or(false);
    };
    d.readDeletionStatus = [this, answer](QString) -> QCoro::Task<std::optional<QString>> {
      events << QStringLiteral("status asked");
      if (answer == QLatin1String("never")) {
        co_await never.opened();
      } else {
        co_await diagnosed.opened();
      }
      // Thrown only after the wait above, so the failure arrives as late as an answer would.
      // "none" falls through to the empty result.
      if (answer == QLatin1String("fails")) throw vt::Error(std::string("offline"));
      if (answer == QLatin1String("pending")) co_return QStringLiteral("pending");
      co_return std::nullopt;
    };
    d.diagnostics = [this](QString reason) -> QCoro::Task<> {
      events << reason;
      vt::AsyncGate later;
      // The timer opens a copy of the gate, which wakes the wait below because copies share their
      // state. The lambda is mutable so that it can call open() on its captured copy.
      QTimer::singleShot(30, [later]() mutable { later.open(); });
      co_await later.opened();
      // Recorded before diagnosed opens, so the event is already listed when the status read goes
      // on.
      events << QStringLiteral("diagnostics end");
      diagnosed.open();
    };
    d.migrate = [this](QString uid, vt::MigrationService::ProgressCallback)
        -> QCoro::Task<vt::FirestoreToLocalSyncResult> {
      events << QStringLiteral("migrate");
      vt::FirestoreToLocalSyncResult result;
      result.uid = uid;
      co_return result;
    };
    d.reportPassed = [&container](bool pending) {
      // The pending flag is set before the ready flag: the test waits for ready and then reads
      // pending at once, so the other order could show it an old value.
      container.notifier(vt::accountDeletionPendingProvider)->set(pending);
      container.notifier(vt::migrationGateReadyProvider)->set(true);
    };
    return d;
  }
};

}  // namespace

// The pages run against replaced dependencies and named screens, each test with its own Container.
// The tests that depend on asynchronous work let the event loop turn before they check the result.
class AuthPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void rootShowsTheSetupPageWhileTheBackendIsNotReady() {
    // The bootstrap state belongs to the process, not to the container, so it is reset explicitly.
    vt::FirebaseBootstrap::resetForTesting();
    Container c;
    vt::AuthGatePage page(c.container, screens());
    // Checked right after construction, without turning the event loop: the setup page must be
    // there from the start.
    QVERIFY(page.current());
    QCOMPARE(page.current()->objectName(), QStringLiteral("test.setup"));
  }

  void gateShowsItsDestinationOncePassed_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no request") << ""
                                << "test.home";
    QTest::newRow("pending deletion") << "pending"
                                      << "test.pending";
  }
  void gateShowsItsDestinationOncePassed() {
    QFETCH(QString, status);
    QFETCH(QString, shown);
    Container c;
    // An empty status in the table becomes no value, that is, no deletion request.
    vt::MigrationGatePage page(
        c.container,
        passingGate(c.prefs, status.isEmpty() ? std::nullopt : std::optional<QString>(status)),
        screens());
    // The gate passes asynchronously, and there is no destination until then.
    QTRY_VERIFY(page.destination());
    QCOMPARE(page.destination()->objectName(), shown);
    // The page itself is never shown, so isVisible() would be false; isVisibleTo() asks whether
    // the destination would appear along with the page.
    QVERIFY(page.destination()->isVisibleTo(&page));
  }

  // What the gate shows and reports follows the account's deletion status however it arrives,
  // and the status read is under way while the diagnostics line is collected: a start waits for
  // the slower of the two cloud answers, not for one behind the other.
  void deletionStatusDecidesTheDestinationHoweverItArrives_data() {
    QTest::addColumn<bool>("ownPlanner");  // the device holds the user's imported planner
    QTest::addColumn<bool>("knownPending");
    QTest::addColumn<QString>("answer");  // "none", "pending", "fails", "never"
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("logged");
    // The two prefixes tell the cases apart: "check" when no pending deletion was known, "verify"
    // when the device had already stored one.
    const QString check =
        QStringLiteral("[MigrationGate] Pending deletion check failed (non-blocking): ");
    const QString verify =
        QStringLiteral("[MigrationGate] Pending deletion verify failed (non-blocking): ");
    const QString timedOut = QStringLiteral("The deletion status read timed out after 200 ms");
    QTest::newRow("own planner, no request, late") << true << false << "none"
                                                   << "test.home"
                                                   << "";
    QTest::newRow("own planner, pending, late") << true << false << "pending"
                                                << "test.pending"
                                                << "";
    // With nothing known, a failed or unanswered read must not keep the user out of the planner.
    // With a known pending deletion, the same failures leave the pending page in place, as the
    // rows below show.
    QTest::newRow("own planner, read fails") << true << false << "fails"
                                             << "test.home" << check + QStringLiteral("offline");
    QTest::newRow("own planner, no answer") << true << false << "never"
                                            << "test.home" << check + timedOut;
    QTest::newRow("own planner, known pending, still pending") << true << true << "pending"
                                                               << "test.pending"
                                                               << "";
    // The only row in which a stored pending flag has to be cleared: the cloud answered, and there
    // is no request any more.
    QTest::newRow("own planner, known pending, gone") << true << true << "none"
                                                      << "test.home"
                                                      << "";
    QTest::newRow("own planner, known pending, read fails")
        << true << true << "fails"
        << "test.pending" << verify + QStringLiteral("offline");
    QTest::newRow("own planner, known pending, no answer") << true << true << "never"
                                                           << "test.pending" << verify + timedOut;
    QTest::newRow("first import, pending, late") << false << false << "pending"
                                                 << "test.pending"
                                                 << "";
    QTest::newRow("first import, read fails") << false << false << "fails"
                                              << "test.home" << check + QStringLiteral("offline");
  }
  void deletionStatusDecidesTheDestinationHoweverItArrives() {
    QFETCH(bool, ownPlanner);
    QFETCH(bool, knownPending);
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(QString, logged);
    const QString uid = QStringLiteral("u1");
    Container c;
    // The local database belongs to u1 in each row, including the first imports; these differ only
    // in the completion and local-first settings.
    vt::test::wait(c.prefs->setString(QStringLiteral("current_db_owner_uid"), uid));
    if (ownPlanner) {
      vt::test::wait(c.prefs->setBool(vt::migrationCompleteKeyForUid(uid), true));
      vt::test::wait(vt::setUserLocalFirst(*c.prefs, uid));
    }
    if (knownPending) vt::test::wait(c.prefs->setBool(vt::deletionPendingKeyForUid(uid), true));
    // Starts before the page exists, so the lines logged by the gate are caught.
    vt::log::Capture log;
    // Declared outside the block so that it outlives the page: a status read still waiting uses
    // its gates and event list.
    PacedCloud cloud;
    {
      vt::MigrationGatePage page(c.container, cloud.gate(c.container, c.prefs, answer), screens());
      QTRY_VERIFY_WITH_TIMEOUT(c.container.read(vt::migrationGateReadyProvider), 5000);
      QVERIFY(page.destination());
      QCOMPARE(page.destination()->objectName(), shown);
      const bool pending = shown == QLatin1String("test.pending");
      QCOMPARE(c.container.read(vt::accountDeletionPendingProvider), pending);
      // The stored flag must follow the outcome too: written when a pending answer arrives,
      // cleared when the request is gone, kept when the read fails.
      QCOMPARE(c.prefs->getBool(vt::deletionPendingKeyForUid(uid)).value_or(false), pending);
      if (!logged.isEmpty()) QVERIFY2(log.contains(logged), qPrintable(log.lines().join('\n')));
      // A pending deletion opens nothing of the planner; otherwise a first import runs.
      QCOMPARE(cloud.events.contains(QStringLiteral("migrate")), !ownPlanner && !pending);
      const auto asked = cloud.events.indexOf(QStringLiteral("status asked"));
      const auto diagnosed = cloud.events.indexOf(QStringLiteral("diagnostics end"));
      // indexOf() gives -1 for an event that is not listed, so the check fails if either one is
      // missing as well as when the status was asked too late.
      QVERIFY2(asked >= 0 && asked < diagnosed, qPrintable(cloud.events.join(", ")));
    }
    // Lets a read that is still held back resume, and the short spin gives it time to finish while
    // cloud still exists.
    cloud.never.open();
    vt::test::spin(10);
  }

  void loginBusyDisablesEveryButton() {
    Container c;
    // Keeps the sign-in unfinished for as long as the test needs to look at the busy page.
    auto hold = std::make_shared<vt::AsyncGate>();
    vt::LoginController::Dependencies d;
    d.backendReady = [] { return true; };
    // Fixes the language, since the button texts are compared in English.
    d.korean = [] { return false; };
    d.signInWithEmail = [hold](QString, QString) -> QCoro::Task<vt::firebase::UserCredential> {
      co_await hold->opened();
      co_return vt::firebase::UserCredential{};
    };
    vt::LoginPage page(c.container, d);
    // Both entries meet the form's rules, so the click can get as far as the sign-in being held.
    page.findChild<QLineEdit*>(QStringLiteral("login.email"))->setText(QStringLiteral("a@b.co"));
    page.findChild<QLineEdit*>(QStringLiteral("login.password"))
        ->setText(QStringLiteral("secret1"));
    auto* submit = page.findChild<QPushButton*>(QStringLiteral("login.submit"));
    QCOMPARE(submit->text(), QStringLiteral("Sign in"));
    submit->click();
    // Gives the click a few event loop turns to reach the busy state; the gate keeps it there.
    vt::test::spin(5);
    QCOMPARE(submit->text(), QStringLiteral("Please wait..."));
    for (const char* name : {"login.submit", "login.modeSwitch", "login.google", "login.apple"})
      QVERIFY2(!page.findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled(), name);
    hold->open();
    // The buttons come back only after the held task has ended, some turns after the gate opens,
    // hence the retrying check.
    QTRY_VERIFY(submit->isEnabled());
    QCOMPARE(submit->text(), QStringLiteral("Sign in"));
  }

  void modeSwitchShowsAndEmptiesTheConfirmation() {
    Container c;
    // Default dependencies are enough, because nothing is submitted here.
    vt::LoginPage page(c.container, vt::LoginController::Dependencies{});
    // isVisible() is false for children of a window that is not shown, so without this the check
    // after the first click could not pass.
    page.show();
    auto* confirm = page.findChild<QLineEdit*>(QStringLiteral("login.confirm"));
    auto* email = page.findChild<QLineEdit*>(QStringLiteral("login.email"));
    auto* modeSwitch = page.findChild<QPushButton*>(QStringLiteral("login.modeSwitch"));
    QVERIFY(!confirm->isVisible());
    modeSwitch->click();
    QVERIFY(confirm->isVisible());
    QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("login.submit"))->text(),
             QStringLiteral("Create account"));
    email->setText(QStringLiteral("a@b.co"));
    confirm->setText(QStringLiteral("secret1"));
    modeSwitch->click();
    QVERIFY(!confirm->isVisible());
    // Going back to sign-in empties the hidden confirmation, so an old text cannot return with the
    // next switch, while the e-mail address stays.
    QCOMPARE(confirm->text(), QString());
    QCOMPARE(email->text(), QStringLiteral("a@b.co"));
  }

  void signOutStateResetThroughTheAppsProviders() {
    Container c;
    // Both flags start as true, so the checks below can pass only if the reset really changed
    // them.
    c.container.notifier(vt::migrationGateReadyProvider)->set(true);
    c.container.notifier(vt::accountDeletionPendingProvider)->set(true);
    // Built from the same container that is read afterwards, so the reset acts on the providers
    // the app itself uses.
    vt::AuthServiceParts parts = vt::appAuthServiceParts(c.container);
    parts.resetAccountState();
    QVERIFY(!c.container.read(vt::migrationGateReadyProvider));
    QVERIFY(!c.container.read(vt::accountDeletionPendingProvider));
  }
};

int main(int argc, char** argv) {
  // Qt picks its platform plugin when the application object is created, so this must come first.
  // The offscreen plugin lets the widgets run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Widgets need a QApplication, so this test has its own main instead of the guiless macro.
  QApplication application(argc, argv);
  AuthPagesTest test;
  // Returns the number of failed checks, so the exit code is 0 only when the tests pass.
  return QTest::qExec(&test, argc, argv);
}

#include "auth_pages_test.moc"
