// The app root with its own router and pages in the app's own wiring (the state container over
// the Firebase plug-ins, as AppDevice builds it) against the Authentication and Firestore
// emulators that scripts/test.sh starts: the home hub's sample routines that sign a real account
// out, the demo page's switch dialog, a sign-in whose preparation of the local planner fails, the
// e-mail check of the sign-up, and an account that is a demo account only by its token's claim.
// Without the emulators the test is skipped (exit code 77), or fails under CI=true.

#include "app/vantrel_app.h"
#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/sync/sync_providers.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/message_bar.h"
#include "data/services/planner_data_counts.h"
#include "data/services/sync_service.h"
#include "features/demo/application/demo_session_controller.h"
#include "features/demo/presentation/demo_session_page.h"
#include "features/home/presentation/home_page.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/json/json.h"
#include "platform/logging/log.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "tests/app_sync/app_device.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QUuid>

#include <sqlite3.h>

using vt::test::AppDevice;
using vt::test::wait;

namespace {

const QString kPassword = QStringLiteral("secret1");

// The text a button shows: its accessible name, from which the toolkit strips the shortcut
// marker the way it draws the label.
QString shownText(QAbstractButton* button) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
  return face ? face->text(QAccessible::Name) : QString();
}

// The app root in a window over the device's container: the router's pages as the app shows
// them, and the host of the message bars.
struct AppWindow {
  vt::app::VantrelApp root;

  explicit AppWindow(vt::ProviderContainer& container) : root(container, vt::app::RootHooks{}) {
    root.resize(1280, 720);
    root.show();
  }
  vt::router::Router& router() { return root.router(); }
  template <typename T>
  T* find(const QString& name = {}) {
    return root.findChild<T*>(name);
  }
  QString notice() {
    vt::MessageBar* bar = vt::MessageBar::current(&root);
    return bar ? bar->text() : QString();
  }
  // The dialog named `name` once it is shown (null after 10 s).
  vt::DialogFrame* waitForDialog(const QString& name) {
    for (int i = 0; i < 1000; ++i) {
      auto* dialog = root.findChild<vt::DialogFrame*>(name);
      if (dialog && dialog->isVisible()) return dialog;
      QTest::qWait(10);
    }
    return nullptr;
  }
};

QAbstractButton* dialogButton(vt::DialogFrame* dialog, int index) {
  return dialog->findChild<QAbstractButton*>(QStringLiteral("shell.dialog.button.%1").arg(index));
}

// A lock on the database file that another program holds: no write, and no read, gets through
// until release().
class FileLock {
 public:
  explicit FileLock(const QString& path) {
    sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    locked_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~FileLock() {
    release();
    sqlite3_close(db_);
  }
  [[nodiscard]] bool locked() const { return locked_; }
  void release() {
    if (!locked_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    locked_ = false;
  }

 private:
  sqlite3* db_ = nullptr;
  bool locked_ = false;
};

}  // namespace

class ShellEmulatorTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<AppDevice> device_;

  void setLocale(const QString& code) {
    wait(device_->container().notifier(vt::localeProvider)->setLocale(code));
  }
  // The migration gate at "/" let the signed-in user in and shows the home hub in its place.
  static bool hubShown(AppWindow& app) {
    auto* hub = app.find<vt::HomePage>();
    return hub && hub->isVisible();
  }

 private slots:
  void init() {
    device_ = std::make_unique<AppDevice>();
    device_->start();
  }
  void cleanup() { device_.reset(); }

  // "Sign Out & View" on a sample signs the real account out and ends on the sample's demo
  // page, whether the hub stood in the auth gate (which drops it on the sign-out) or at "/home".
  void aSampleSignsOutAndEndsOnItsDemo_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("viaHomeRoute");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("errorText");
    QTest::newRow("in the gate") << "en" << false << "/demo?persona=developer"
                                 << "Sign Out & View"
                                 << "This feature is not available on this device.";
    QTest::newRow("in the gate, Korean") << "ko" << false << "/demo?persona=kr-developer"
                                         << "로그아웃 후 보기"
                                         << "이 기기에서는 사용할 수 없는 기능입니다.";
    QTest::newRow("at /home") << "en" << true << "/demo?persona=developer"
                              << "Sign Out & View"
                              << "This feature is not available on this device.";
  }
  void aSampleSignsOutAndEndsOnItsDemo() {
    QFETCH(QString, locale);
    QFETCH(bool, viaHomeRoute);
    QFETCH(QString, location);
    QFETCH(QString, label);
    QFETCH(QString, errorText);
    setLocale(locale);
    device_->signUp(vt::test::freshEmail(QStringLiteral("sample")), kPassword);
    AppWindow app(device_->container());
    QTRY_VERIFY_WITH_TIMEOUT(hubShown(app), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(device_->gateReady(), 10000);
    if (viaHomeRoute) {
      app.router().go(QStringLiteral("/home"));
      QCOMPARE(app.router().location(), QStringLiteral("/home"));
      QTRY_VERIFY(hubShown(app));
    }

    QAbstractButton* card = nullptr;
    QTRY_VERIFY((card = app.find<QAbstractButton>(QStringLiteral("home.sample.developer"))));
    QTest::mouseClick(card, Qt::LeftButton);
    vt::DialogFrame* dialog = app.waitForDialog(QStringLiteral("home.sampleDialog"));
    QVERIFY(dialog);
    QAbstractButton* confirm = dialogButton(dialog, 1);
    QVERIFY(confirm);
    QCOMPARE(shownText(confirm), label);
    QVERIFY(confirm->shortcut().isEmpty());
    QTest::mouseClick(confirm, Qt::LeftButton);

    QTRY_COMPARE_WITH_TIMEOUT(app.router().location(), location, 10000);
    QVERIFY(!device_->uid());
    auto* demo = app.find<vt::DemoSessionPage>();
    QVERIFY(demo);
    // The desktop has no functions client: the error view says so in the page's language.
    QTRY_VERIFY_WITH_TIMEOUT(demo->controller().errorText(), 10000);
    QCOMPARE(app.find<QLabel>(QStringLiteral("demo.errorText"))->text(), errorText);
    QTest::qWait(100);
    QCOMPARE(app.router().location(), location);
  }

  // A real account opening a persona's demo is asked first; "Sign Out & View Demo" shows as
  // written, and Cancel keeps the account on the hub.
  void theDemoPageAsksARealAccountFirst() {
    setLocale(QStringLiteral("en"));
    device_->signUp(vt::test::freshEmail(QStringLiteral("switch")), kPassword);
    AppWindow app(device_->container());
    QTRY_VERIFY_WITH_TIMEOUT(hubShown(app), 30000);
    app.router().go(QStringLiteral("/demo?persona=developer"));
    vt::DialogFrame* dialog = app.waitForDialog(QString());
    QVERIFY(dialog);
    QStringList shown;
    for (int i = 0; QAbstractButton* b = dialogButton(dialog, i); ++i) {
      shown << shownText(b);
      QVERIFY(b->shortcut().isEmpty());
    }
    QCOMPARE(shown, (QStringList{"Cancel", "Sign Out & View Demo"}));
    QTest::mouseClick(dialogButton(dialog, 0), Qt::LeftButton);
    QTRY_COMPARE(app.router().location(), QStringLiteral("/home"));
    QVERIFY(device_->uid());
  }

  // The client signs the user in, then emptying the local planner for the new owner fails (the
  // file is locked by another program): the notice says so in the page's language without the
  // SQL, the details are logged, and the user leaves "/login" for the gate, which lets them in
  // once the file is free.
  void aSignInWhosePreparationFailsLeavesTheLoginPage() {
    setLocale(QStringLiteral("ko"));
    const QString email = vt::test::freshEmail(QStringLiteral("prepare"));
    const QString uid = device_->signUp(email, kPassword);
    device_->signOut();
    // The app has opened its database; it belongs to somebody else, so the sign-in empties it
    // first.
    (void)wait(vt::readLocalPlannerCounts(*device_->db));
    wait(device_->prefs->setString(QStringLiteral("current_db_owner_uid"),
                                   QStringLiteral("someone-else")));
    AppWindow app(device_->container());
    app.router().go(QStringLiteral("/login"));
    QCOMPARE(app.router().location(), QStringLiteral("/login"));
    FileLock lock(device_->dbPath);
    QVERIFY(lock.locked());

    vt::log::Capture log;
    app.find<QLineEdit>(QStringLiteral("login.email"))->setText(email);
    QTest::keyClicks(app.find<QLineEdit>(QStringLiteral("login.password")), kPassword);
    QTest::mouseClick(app.find<QPushButton>(QStringLiteral("login.submit")), Qt::LeftButton);
    const QString expected = QStringLiteral(
        "로그인되었지만 이 기기의 플래너를 준비하지 못했습니다. 이 기기의 저장소가 다른 작업에 "
        "사용 중입니다. 잠시 후 다시 시도하세요.");
    QTRY_COMPARE_WITH_TIMEOUT(app.notice(), expected, 20000);
    QCOMPARE(device_->uid(), std::optional<QString>(uid));
    QVERIFY(app.router().location() != QStringLiteral("/login"));
    QVERIFY2(log.contains(QStringLiteral("Email Sign-In unexpected error: ")) &&
                 log.contains(QStringLiteral("SQLITE_BUSY")),
             qPrintable(log.lines().join('\n')));

    lock.release();
    QTRY_VERIFY_WITH_TIMEOUT(hubShown(app), 30000);
    QCOMPARE(device_->prefs->getString(QStringLiteral("current_db_owner_uid")),
             std::optional<QString>(uid));
  }

  // An address with a no-break or full-width space inside fails the form check: nothing is
  // created.
  void aBlankInsideTheAddressCreatesNoAccount_data() {
    QTest::addColumn<QString>("blank");
    QTest::newRow("no-break space") << QString(QChar(0x00A0));
    QTest::newRow("full-width space") << QString(QChar(0x3000));
  }
  void aBlankInsideTheAddressCreatesNoAccount() {
    QFETCH(QString, blank);
    setLocale(QStringLiteral("en"));
    const QString email =
        QStringLiteral("blank") + blank + vt::test::freshEmail(QStringLiteral("inside"));
    AppWindow app(device_->container());
    app.router().go(QStringLiteral("/login"));
    QTest::mouseClick(app.find<QPushButton>(QStringLiteral("login.modeSwitch")), Qt::LeftButton);
    app.find<QLineEdit>(QStringLiteral("login.email"))->setText(email);
    QTest::keyClicks(app.find<QLineEdit>(QStringLiteral("login.password")), kPassword);
    QTest::keyClicks(app.find<QLineEdit>(QStringLiteral("login.confirm")), kPassword);
    QTest::mouseClick(app.find<QPushButton>(QStringLiteral("login.submit")), Qt::LeftButton);
    QTRY_COMPARE(app.notice(), QStringLiteral("Please enter a valid email address."));
    QTest::qWait(1500);
    QVERIFY(!device_->uid());
    QCOMPARE(app.router().location(), QStringLiteral("/login"));
    QString code;
    try {
      (void)device_->signIn(email, kPassword);
    } catch (const vt::firebase::FirebaseAuthException& e) {
      code = QString::fromStdString(e.code());
    }
    QVERIFY2(!code.isEmpty(), "the account was created");
  }

  // An account that only its token's "demoReadOnly" claim marks as a demo account passes the
  // gate as a demo account, and the sync controller starts no mirror for it either.
  void aDemoAccountByItsClaimGetsNoMirror() {
    setLocale(QStringLiteral("en"));
    const QString uid = QStringLiteral("claim-") + QUuid::createUuid().toString(QUuid::Id128);
    vt::Json token = vt::Json::object();
    token["uid"] = uid.toStdString();
    token["claims"]["demoReadOnly"] = true;
    vt::log::Capture log;
    std::vector<vt::SyncStatus> states;
    auto subscription = device_->container().listen(
        vt::syncProvider, [&states](const vt::SyncState& s) { states.push_back(s.status); });
    (void)wait(device_->auth()->signInWithCustomToken(QString::fromStdString(token.dump())));
    AppWindow app(device_->container());
    QTRY_VERIFY_WITH_TIMEOUT(hubShown(app), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(device_->gateReady(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        log.contains(QStringLiteral("SyncProvider: sync disabled for demo account uid=") + uid),
        10000);
    QTest::qWait(1000);
    QVERIFY(!device_->engine()->activeUid());
    for (vt::SyncStatus status : states) QCOMPARE(status, vt::SyncStatus::idle);
    QCOMPARE(device_->syncState().status, vt::SyncStatus::idle);
    QVERIFY(!app.find<QWidget>(QStringLiteral("home.syncBanner")));
    QVERIFY(!log.contains(QStringLiteral("SyncProvider: download")));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (const QString missing = vt::test::emulatorsMissing(); !missing.isEmpty()) {
    return vt::test::withoutService(missing);
  }
  ShellEmulatorTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "shell_emulator_test.moc"
