// The account screens as widgets: the root route's page while the backend is not ready, the
// login page's busy state and mode switch, the migration gate's destinations, and the account
// service's sign-out state reset through the app's providers.
#include "core/services/shared_prefs_provider.h"
#include "core/sync/migration_gate_ready_provider.h"
#include "data/services/async_gate.h"
#include "data/services/firebase_bootstrap.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/auth/application/auth_service_provider.h"
#include "features/auth/presentation/auth_gate_page.h"
#include "features/auth/presentation/login_page.h"
#include "features/auth/presentation/migration_gate_page.h"
#include "platform/async/task.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QWidget* named(const char* name) {
  auto* w = new QWidget();
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

vt::GateScreens screens() {
  vt::GateScreens s;
  s.setup = [] { return named("test.setup"); };
  s.landing = [] { return named("test.landing"); };
  s.home = [] { return named("test.home"); };
  s.pendingDeletion = [] { return named("test.pending"); };
  return s;
}

struct Container {
  QTemporaryDir dir;
  std::shared_ptr<vt::SharedPreferences> prefs =
      vt::test::wait(vt::SharedPreferences::open(dir.filePath(QStringLiteral("p.json"))));
  vt::ProviderContainer container{{vt::sharedPrefsProvider.overrideWithValue(prefs)}};
};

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
  d.readLocalCounts = []() -> QCoro::Task<vt::PlannerDataCounts> {
    co_return vt::PlannerDataCounts{.cycles = 1};
  };
  d.readServerCounts = [](QString) -> QCoro::Task<vt::PlannerDataCounts> { co_return {}; };
  d.diagnostics = [](QString) -> QCoro::Task<> { co_return; };
  return d;
}

}  // namespace

class AuthPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void rootShowsTheSetupPageWhileTheBackendIsNotReady() {
    vt::FirebaseBootstrap::resetForTesting();
    Container c;
    vt::AuthGatePage page(c.container, screens());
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
    vt::MigrationGatePage page(
        c.container,
        passingGate(c.prefs, status.isEmpty() ? std::nullopt : std::optional<QString>(status)),
        screens());
    QTRY_VERIFY(page.destination());
    QCOMPARE(page.destination()->objectName(), shown);
    QVERIFY(page.destination()->isVisibleTo(&page));
  }

  void loginBusyDisablesEveryButton() {
    Container c;
    auto hold = std::make_shared<vt::AsyncGate>();
    vt::LoginController::Dependencies d;
    d.backendReady = [] { return true; };
    d.korean = [] { return false; };
    d.signInWithEmail = [hold](QString, QString) -> QCoro::Task<vt::firebase::UserCredential> {
      co_await hold->opened();
      co_return vt::firebase::UserCredential{};
    };
    vt::LoginPage page(c.container, d);
    page.findChild<QLineEdit*>(QStringLiteral("login.email"))->setText(QStringLiteral("a@b.co"));
    page.findChild<QLineEdit*>(QStringLiteral("login.password"))
        ->setText(QStringLiteral("secret1"));
    auto* submit = page.findChild<QPushButton*>(QStringLiteral("login.submit"));
    QCOMPARE(submit->text(), QStringLiteral("Sign in"));
    submit->click();
    vt::test::spin(5);
    QCOMPARE(submit->text(), QStringLiteral("Please wait..."));
    for (const char* name : {"login.submit", "login.modeSwitch", "login.google", "login.apple"})
      QVERIFY2(!page.findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled(), name);
    hold->open();
    QTRY_VERIFY(submit->isEnabled());
    QCOMPARE(submit->text(), QStringLiteral("Sign in"));
  }

  void modeSwitchShowsAndEmptiesTheConfirmation() {
    Container c;
    vt::LoginPage page(c.container, vt::LoginController::Dependencies{});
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
    QCOMPARE(confirm->text(), QString());
    QCOMPARE(email->text(), QStringLiteral("a@b.co"));
  }

  void signOutStateResetThroughTheAppsProviders() {
    Container c;
    c.container.notifier(vt::migrationGateReadyProvider)->set(true);
    c.container.notifier(vt::accountDeletionPendingProvider)->set(true);
    vt::AuthServiceParts parts = vt::appAuthServiceParts(c.container);
    parts.resetAccountState();
    QVERIFY(!c.container.read(vt::migrationGateReadyProvider));
    QVERIFY(!c.container.read(vt::accountDeletionPendingProvider));
  }
};

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  AuthPagesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "auth_pages_test.moc"
