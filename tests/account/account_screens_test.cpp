#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/message_bar.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/account/application/account_profile.h"
#include "features/account/application/deletion_request.h"
#include "features/account/presentation/account_settings_page.h"
#include "features/account/presentation/pending_deletion_screen.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "tests/composition/composition_fixture.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

using namespace vt;
using namespace vt::test;

namespace {

// A screen at `location` of a router with the account routes, over the composed fakes.
struct Screen {
  Composition c;
  std::unique_ptr<router::Router> router;
  QWidget window;
  ThemeScope scope{&window, AppTheme::lightTheme()};
  int accountPages = 0;

  Screen(const QString& uid, const QString& email, const QString& location,
         QStringList providers = {QStringLiteral("password")}) {
    wait(c.container->notifier(localeProvider)->setLocale(QStringLiteral("en")));
    c.signIn(uid, email);
    c.auth->setProviders(std::move(providers));
    ProviderContainer* container = c.container.get();
    router::Router::Config config;
    config.initialLocation = location;
    const auto plain = [](const router::RouteState&) { return new QWidget(); };
    config.routes = {
        {QStringLiteral("/"), QStringLiteral("root"), plain, {}},
        {QStringLiteral("/home"), QStringLiteral("home"), plain, {}},
        {QStringLiteral("/login"), QStringLiteral("login"), plain, {}},
        {QStringLiteral("/integrations"), QStringLiteral("integrations"), plain, {}},
        {QStringLiteral("/account"),
         QStringLiteral("account"),
         [this, container](const router::RouteState&) -> QWidget* {
           ++accountPages;
           return new AccountSettingsPage(*container);
         },
         {}},
        {QStringLiteral("/pending-deletion"),
         QStringLiteral("pendingDeletion"),
         [container](const router::RouteState&) -> QWidget* {
           return new PendingDeletionScreen(*container);
         },
         {}},
    };
    router = std::make_unique<router::Router>(std::move(config));
    MessageBar::markHost(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new router::RouterView(*router, &window));
    window.resize(900, 900);
    window.show();
    QTest::qWait(20);
  }

  template <typename T>
  T* find(const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
  }
  AccountSettingsPage* account() { return window.findChild<AccountSettingsPage*>(); }
  QString notice() {
    MessageBar* bar = MessageBar::current(&window);
    return bar ? bar->text() : QString();
  }
  void clearNotice() {
    MessageBar::hideCurrent(&window);
    QTest::qWait(5);
  }
  std::optional<firestore::ValueMap> userDoc(const QString& uid) {
    return c.cloud->document(QStringLiteral("users/") + uid);
  }
  bool profileLoaded() { return c.container->read(accountProfileProvider).hasValue(); }
};

}  // namespace

class AccountSettingsPageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installDemoPersonas(); }

  void nicknamesAreSavedTrimmedAndRemovedByAnEmptyField() {
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"), QStringLiteral("/account"));
    QTRY_VERIFY(s.profileLoaded());
    QLineEdit* field = s.find<QLineEdit>("account.nickname");
    QCOMPARE(field->maxLength(), 24);
    const QString longest = QStringLiteral("abcdefghijklmnopqrstuvwx");
    field->setText(QStringLiteral("  ") + longest.left(22) + QStringLiteral("  "));
    wait(s.account()->saveNickname());
    QCOMPARE(s.notice(), QStringLiteral("Nickname saved."));
    auto doc = s.userDoc(QStringLiteral("u1"));
    QVERIFY(doc && doc->count("displayName"));
    QVERIFY(doc->at("displayName").toJson() == Json(longest.left(22).toStdString()));
    QVERIFY(doc->count("updatedAt"));

    field->setText(longest);
    wait(s.account()->saveNickname());
    QVERIFY(s.userDoc(QStringLiteral("u1"))->at("displayName").toJson() ==
            Json(longest.toStdString()));

    // The same again writes nothing.
    const std::size_t commits = s.c.cloud->commits().size();
    wait(s.account()->saveNickname());
    QCOMPARE(s.notice(), QStringLiteral("No nickname changes to save."));
    QCOMPARE(s.c.cloud->commits().size(), commits);

    // An empty field removes the field itself.
    field->setText(QStringLiteral("   "));
    wait(s.account()->saveNickname());
    QCOMPARE(s.notice(), QStringLiteral("Nickname removed."));
    doc = s.userDoc(QStringLiteral("u1"));
    QVERIFY(doc);
    QVERIFY(!doc->count("displayName"));
  }

  void removingNothingWritesNothing() {
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"), QStringLiteral("/account"));
    QTRY_VERIFY(s.profileLoaded());
    const std::size_t commits = s.c.cloud->commits().size();
    wait(s.account()->removeNickname());
    QCOMPARE(s.c.cloud->commits().size(), commits);
    QVERIFY(s.notice().isEmpty());
  }

  void passwordChecksComeBeforeAnyCall_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty") << "old-secret"
                           << ""
                           << ""
                           << "Please enter current and new passwords.";
    QTest::newRow("blanks only") << "   "
                                 << "secret1"
                                 << "secret1"
                                 << "Please enter current and new passwords.";
    QTest::newRow("five characters") << "old-secret"
                                     << "abcde"
                                     << "abcde"
                                     << "New password must be at least 6 characters.";
    QTest::newRow("mismatch") << "old-secret"
                              << "secret1"
                              << "secret2"
                              << "New passwords do not match.";
  }
  void passwordChecksComeBeforeAnyCall() {
    QFETCH(QString, current);
    QFETCH(QString, next);
    QFETCH(QString, confirm);
    QFETCH(QString, notice);
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"), QStringLiteral("/account"));
    QTRY_VERIFY(s.profileLoaded());
    QVERIFY(s.find<QLineEdit>("account.currentPassword")->isVisible());
    s.find<QLineEdit>("account.currentPassword")->setText(current);
    s.find<QLineEdit>("account.newPassword")->setText(next);
    s.find<QLineEdit>("account.confirmPassword")->setText(confirm);
    wait(s.account()->changePassword());
    QCOMPARE(s.notice(), notice);
    // The fields keep what was typed.
    QCOMPARE(s.find<QLineEdit>("account.newPassword")->text(), next);
  }

  void aSocialAccountShowsTheNoteAndItsMethods() {
    Screen s(QStringLiteral("g1"), QStringLiteral("g1@example.com"), QStringLiteral("/account"),
             {QStringLiteral("google.com")});
    QTRY_VERIFY(s.profileLoaded());
    QTRY_VERIFY(s.find<QLabel>("account.socialNote")->isVisible());
    QVERIFY(!s.find<QLineEdit>("account.currentPassword")->isVisible());
    QCOMPARE(s.find<QLabel>("account.providers")->text(), QStringLiteral("Google"));
    QCOMPARE(s.find<QLabel>("account.connected")->text(), QStringLiteral("✓ Google connected"));
    QCOMPARE(s.find<QLabel>("account.email")->text(), QStringLiteral("g1@example.com"));
  }

  void aDemoAccountsWritesShowTheReadOnlyNotice() {
    Screen s(kDemoUid, kDemoEmail, QStringLiteral("/account"));
    QTRY_VERIFY(s.profileLoaded());
    const std::size_t commits = s.c.cloud->commits().size();
    s.find<QLineEdit>("account.nickname")->setText(QStringLiteral("Neo"));
    wait(s.account()->saveNickname());
    MessageBar* bar = MessageBar::current(&s.window);
    QVERIFY(bar);
    QVERIFY(bar->persistent());
    QVERIFY(bar->text().startsWith(QStringLiteral("You are viewing the [")));
    QCOMPARE(bar->findChild<QPushButton*>(QStringLiteral("shell.messageBar.action"))->text(),
             QStringLiteral("Sign Up"));
    QCOMPARE(s.c.cloud->commits().size(), commits);
    // The deletion does not start either.
    wait(s.account()->requestDeletion());
    QVERIFY(!s.window.findChild<DialogFrame*>());
  }

  void theDeletionConfirmationGatesTheDialog() {
    Screen s(QStringLiteral("a1"), QStringLiteral("a1@example.com"), QStringLiteral("/account"),
             QStringList{});
    QTRY_VERIFY(s.profileLoaded());
    s.find<QPushButton>("account.deleteAccount")->click();
    QTRY_VERIFY(s.window.findChild<DialogFrame*>(QStringLiteral("account.deleteDialog")));
    auto* dialog = s.window.findChild<DialogFrame*>(QStringLiteral("account.deleteDialog"));
    auto* confirm = dialog->findChild<QLineEdit*>(QStringLiteral("account.deleteDialog.confirm"));
    auto* verify = dialog->findChild<QPushButton*>(QStringLiteral("account.deleteDialog.verify"));
    auto* next = dialog->findChild<QPushButton*>(QStringLiteral("account.deleteDialog.next"));
    QVERIFY(confirm && verify && next);
    QCOMPARE(verify->text(), QStringLiteral("Verify with Apple"));
    QVERIFY(!verify->isEnabled());
    confirm->setText(QStringLiteral("delete"));
    QVERIFY(!verify->isEnabled());
    confirm->setText(QStringLiteral(" DELETE "));
    QVERIFY(verify->isEnabled());
    QVERIFY(!next->isEnabled());
    // The desktop refuses the Apple and Google re-authentication.
    verify->click();
    auto* error = dialog->findChild<QLabel*>(QStringLiteral("account.deleteDialog.error"));
    QTRY_VERIFY(error->isVisible());
    QCOMPARE(error->text(), QStringLiteral("Auth failed: operation-not-allowed"));
    QVERIFY(!next->isEnabled());
    QVERIFY(dialog->isVisible());
    dialog->reject();
    QTRY_VERIFY(!s.account()->findChild<DialogFrame*>());
    QVERIFY(!s.c.container->read(accountDeletionPendingProvider));
  }
};

class PendingDeletionScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheDatesAndLeavesOnceWhenTheRequestGoes() {
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"),
             QStringLiteral("/pending-deletion"));
    s.c.container->notifier(accountDeletionPendingProvider)->set(true);
    firestore::ValueMap request;
    request["status"] = firestore::Value("pending");
    request["scheduledDeleteAt"] = firestore::Value("2026-03-23T00:30:00+09:00");
    request["canCancelUntil"] = firestore::Value("2026-03-22T12:00:00");
    request["uid"] = firestore::Value("u1");
    s.c.cloud->deliverChange(QStringLiteral("deletionRequests/u1"), request);
    QTRY_COMPARE(s.find<QLabel>("pendingDeletion.status")->text(),
                 QStringLiteral("Your account and all data will be permanently deleted on "
                                "2026-03-22."));
    QCOMPARE(s.find<QLabel>("pendingDeletion.deadline")->text(),
             QStringLiteral("You can cancel until: 2026-03-22"));
    wait(s.c.prefs->setBool(deletionPendingKeyForUid(QStringLiteral("u1")), true));

    s.c.cloud->deliverRemoval(QStringLiteral("deletionRequests/u1"));
    QTRY_COMPARE(s.router->location(), QStringLiteral("/account"));
    QVERIFY(!s.c.container->read(accountDeletionPendingProvider));
    QTRY_VERIFY(!s.c.prefs->getBool(deletionPendingKeyForUid(QStringLiteral("u1"))));
    QCOMPARE(s.accountPages, 1);
    QTest::qWait(50);
    QCOMPARE(s.accountPages, 1);
  }

  void theDesktopCannotCancel() {
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"),
             QStringLiteral("/pending-deletion"));
    s.c.container->notifier(accountDeletionPendingProvider)->set(true);
    auto* screen = s.window.findChild<PendingDeletionScreen*>();
    wait(screen->cancelDeletion());
    QVERIFY(s.notice().startsWith(QStringLiteral("Cancel failed: ")));
    QVERIFY(s.c.container->read(accountDeletionPendingProvider));
    QCOMPARE(s.router->location(), QStringLiteral("/pending-deletion"));
    QVERIFY(s.find<QPushButton>("pendingDeletion.cancel")->isEnabled());
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  AppFonts::loadBundledFonts();
  int failures = 0;
  {
    AccountSettingsPageTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  {
    PendingDeletionScreenTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  return failures;
}

#include "account_screens_test.moc"
