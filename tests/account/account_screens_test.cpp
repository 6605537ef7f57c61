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
         [this](const router::RouteState&) -> QWidget* {
           ++accountPages;
           return new QWidget();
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
    PendingDeletionScreenTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  return failures;
}

#include "account_screens_test.moc"
