/*
 * Shows the integrations page in a real window over the test rig and works it as a user would, by
 * clicking the switch and the sync button. Screen builds the page and offers lookups by object
 * name, the text of the current message bar and a wait for the page to become idle. A test
 * prepares the rig first, since the page is built from the rig's container, then clicks, settles
 * and checks both the widgets and the rig. To catch the page in the middle of an export, the
 * server is told to hold its answers and release them later.
 */
#include "core/external_sync/google_calendar_providers.h"
#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/message_bar.h"
#include "core/widgets/toggle_switch.h"
#include "features/integrations/presentation/integrations_settings_page.h"
#include "platform/state/provider_container.h"
#include "tests/integrations/integrations_rig.h"
#include "tests/integrations/integrations_tests.h"
#include "tests/support/wait.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace vt;
using namespace vt::test;

namespace {

// The page in a themed root that hosts the message bars, as the app root gives it.
struct Screen {
  // root is declared first because scope takes its address, and so it is also destroyed last. The
  // page is a child of root; the QPointer turns null if a test deletes it earlier.
  QWidget root;
  ThemeScope scope{&root, AppTheme::lightTheme()};
  QPointer<IntegrationsSettingsPage> page;

  explicit Screen(IntegrationsRig& rig, const QString& locale = QStringLiteral("en")) {
    // The language is set before the page exists, so its first texts are already in the wanted
    // one.
    wait(rig.c->container->notifier(localeProvider)->setLocale(locale));
    MessageBar::markHost(&root);
    auto* layout = new QVBoxLayout(&root);
    layout->setContentsMargins(0, 0, 0, 0);
    page = new IntegrationsSettingsPage(*rig.c->container, &root);
    layout->addWidget(page);
    root.resize(800, 600);
    root.show();
    // Gives the event loop a moment to show and lay out the window before a test clicks in it.
    QTest::qWait(10);
  }

  template <typename T>
  T* find(const char* name) {
    // Gives null when no child has both this name and this type.
    return page->findChild<T*>(QString::fromLatin1(name));
  }
  ToggleSwitch* googleSwitch() { return find<ToggleSwitch>("integrations.google.switch"); }
  QPushButton* syncButton() { return find<QPushButton>("integrations.syncToday"); }
  [[nodiscard]] QString notice() {
    MessageBar* bar = MessageBar::current(page);
    // An empty string stands for "no message bar", which the tests use to check that nothing was
    // reported.
    return bar ? bar->text() : QString();
  }
  void clickSwitch() { QTest::mouseClick(googleSwitch(), Qt::LeftButton); }
  // True once neither a toggle nor an export is running. It gives false after 10 seconds, and also
  // if the page has been deleted, so callers check the result.
  bool settle() {
    return QTest::qWaitFor([this] { return page && !page->toggling() && !page->syncing(); }, 10000);
  }
};

}  // namespace

class IntegrationsPageTest : public QObject {
  Q_OBJECT

 private slots:
  void aDemoAccountSeesTheNoticeAndDisabledControls() {
    IntegrationsRig rig;
    rig.signInDemo();
    // The sign-in would succeed if it were tried, so zero sign-ins below means the page never
    // started one.
    rig.google->interactive = FakeGoogleSignIn::account(QStringLiteral("g@example.com"));
    Screen s(rig);
    auto* notice = s.find<QWidget>("integrations.demoNotice");
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(s.find<QLabel>("integrations.demoNotice.text")->text(),
             QStringLiteral("External calendar integrations are unavailable for demo accounts."));
    QVERIFY(!s.googleSwitch()->isEnabled());
    QVERIFY(!s.syncButton()->isEnabled());
    auto* apple = s.find<ToggleSwitch>("integrations.apple.switch");
    QVERIFY(!apple->isChecked());
    QVERIFY(!apple->isEnabled());
    // Even when asked directly, nothing starts.
    wait(s.page->setGoogleCalendarEnabled(true));
    wait(s.page->syncTodayNow());
    QCOMPARE(rig.google->signIns, 0);
    QVERIFY(!rig.connectedState());
    QVERIFY(s.notice().isEmpty());
  }

  void anOrdinaryAccountSeesNoDemoNotice() {
    IntegrationsRig rig;
    rig.signInUser();
    Screen s(rig);
    // The notice widget exists for ordinary accounts too and is only hidden, so visibility is
    // checked rather than presence.
    QVERIFY(!s.find<QWidget>("integrations.demoNotice")->isVisible());
    QVERIFY(s.googleSwitch()->isEnabled());
    QVERIFY(!s.googleSwitch()->isChecked());
    // Not connected: nothing to export yet.
    QVERIFY(!s.syncButton()->isEnabled());
    QCOMPARE(s.find<QLabel>("integrations.apple.note")->text(), QStringLiteral("Coming soon."));
  }

  void theDesktopConnectShowsTheFailureNotice_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("notice");
    QTest::newRow("en") << "en"
                        << "Could not complete Google Calendar connection.";
    QTest::newRow("ko") << "ko"
                        << "Google Calendar 연동을 완료하지 못했습니다.";
  }
  void theDesktopConnectShowsTheFailureNotice() {
    QFETCH(QString, locale);
    QFETCH(QString, notice);
    IntegrationsRig rig;
    // Swapped before the sign-in and before the page is built, so that the adapter is made with
    // the desktop's client.
    rig.signInClient = sharedGoogleSignIn();
    rig.signInUser();
    Screen s(rig, locale);
    s.clickSwitch();
    QVERIFY(s.settle());
    QCOMPARE(s.notice(), notice);
    // A failed connect must put the switch back to off and leave it usable for another try.
    QVERIFY(!s.googleSwitch()->isChecked());
    QVERIFY(s.googleSwitch()->isEnabled());
    QVERIFY(!s.find<QProgressBar>("integrations.google.progress")->isVisible());
    QVERIFY(!rig.connectedPref());
  }

  void switchingOnConnectsAndOffDisconnects() {
    IntegrationsRig rig;
    rig.signInUser();
    rig.google->interactive = FakeGoogleSignIn::account(QStringLiteral("g@example.com"));
    // Only the provider state is marked here, not the stored flag; the connect below has to clear
    // it.
    rig.c->container->notifier(googleCalendarNeedsReconnectProvider)->set(true);
    Screen s(rig);

    s.clickSwitch();
    QVERIFY(s.settle());
    QVERIFY(s.googleSwitch()->isChecked());
    QVERIFY(s.syncButton()->isEnabled());
    QVERIFY(!rig.reconnectState());
    // Polled, because settle watches only the page's own two flags and not the worker.
    QTRY_COMPARE(rig.c->worker->flushes(), 1);
    QVERIFY(s.notice().isEmpty());

    // Creating a block while connected adds a queue entry, which gives the disconnect something to
    // empty.
    const QString id = rig.createBlock(QStringLiteral("Write"), 9);
    QVERIFY(!rig.c->queueRows().empty());
    // The checks that follow come straight after the click with no wait in between, so they see
    // the disconnect while it is still under way.
    s.clickSwitch();
    // Disconnecting: the switch waits and the progress bar runs until it is done.
    QVERIFY(!s.googleSwitch()->isEnabled());
    QVERIFY(s.find<QProgressBar>("integrations.google.progress")->isVisible());
    QVERIFY(!s.syncButton()->isEnabled());
    QVERIFY(s.settle());
    QVERIFY(!s.googleSwitch()->isChecked());
    QVERIFY(s.googleSwitch()->isEnabled());
    QVERIFY(!s.syncButton()->isEnabled());
    QVERIFY(rig.c->queueRows().empty());
    QVERIFY(!rig.connectedPref());
    (void)id;
  }

  void syncTodayTellsTheOutcome_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("failures");
    QTest::addColumn<QString>("notice");
    QTest::newRow("en, all synced") << "en" << 0 << "2 synced / 0 failed";
    QTest::newRow("en, one failed") << "en" << 1 << "1 synced / 1 failed";
    QTest::newRow("ko, one failed") << "ko" << 1 << "1개 동기화 완료 / 1개 실패";
  }
  void syncTodayTellsTheOutcome() {
    QFETCH(QString, locale);
    QFETCH(int, failures);
    QFETCH(QString, notice);
    IntegrationsRig rig;
    rig.signInUser();
    rig.connectGoogle();
    rig.createBlock(QStringLiteral("Morning"), 8);
    rig.createBlock(QStringLiteral("Evening"), 20);
    // With 0 failures the server is left alone and both blocks are exported. With 1, a single POST
    // gets a 500 and the other goes through, hence "1 synced / 1 failed".
    if (failures) rig.server.failNext(500, failures, QStringLiteral("POST"));
    Screen s(rig, locale);
    QVERIFY(s.syncButton()->isEnabled());
    QTest::mouseClick(s.syncButton(), Qt::LeftButton);
    QVERIFY(s.settle());
    QCOMPARE(s.notice(), notice);
    // An ordinary outcome, even one with failures, is shown in a bar that is not persistent. Only
    // the lost connection below expects one that is.
    QVERIFY(!MessageBar::current(s.page)->persistent());
    QVERIFY(s.syncButton()->isEnabled());
  }

  void oneExportOfTodayAtATime() {
    IntegrationsRig rig;
    rig.signInUser();
    rig.connectGoogle();
    rig.createBlock(QStringLiteral("Morning"), 8);
    Screen s(rig);
    // Holding the answers keeps the first export running for as long as the test needs.
    rig.server.hold();
    QTest::mouseClick(s.syncButton(), Qt::LeftButton);
    // Waits until a request has really arrived, so the checks below do not depend on timing.
    QTRY_VERIFY(rig.server.pendingAnswers() > 0);
    QVERIFY(s.page->syncing());
    QVERIFY(!s.syncButton()->isEnabled());
    wait(s.page->syncTodayNow());  // ignored while the first runs
    rig.server.release();
    QVERIFY(s.settle());
    // One block and one POST: the second call sent nothing of its own and was not saved up for
    // later either.
    QCOMPARE(rig.server.count(QStringLiteral("POST")), 1);
    QCOMPARE(s.notice(), QStringLiteral("1 synced / 0 failed"));
  }

  void aLostConnectionOffersReconnect() {
    IntegrationsRig rig;
    rig.signInUser();
    // Switched on earlier, but the Google account is gone.
    rig.c->setCalendarConnected(QString::fromLatin1(IntegrationsRig::kUid));
    // The preference and the state both say connected, but unlike connectGoogle there is no Google
    // account and no linked address behind them.
    rig.c->container->notifier(googleCalendarConnectedProvider)->set(true);
    rig.createBlock(QStringLiteral("Morning"), 8);
    Screen s(rig);
    QTest::mouseClick(s.syncButton(), Qt::LeftButton);
    QVERIFY(s.settle());
    MessageBar* bar = MessageBar::current(s.page);
    QVERIFY(bar);
    QVERIFY(bar->persistent());
    QCOMPARE(bar->text(), QStringLiteral("Google Calendar connection expired. Please reconnect. "
                                         "(0 synced / 1 failed)"));
    // The button is looked up inside the bar itself, not through the page's own children.
    QCOMPARE(bar->findChild<QPushButton*>(QStringLiteral("shell.messageBar.action"))->text(),
             QStringLiteral("Reconnect"));
    QVERIFY(rig.reconnectState());

    // The action connects again.
    rig.google->interactive = FakeGoogleSignIn::account(QStringLiteral("g@example.com"));
    bar->triggerAction();
    // The sign-in is awaited before settle. Right after the action the page may still be idle, and
    // settle would then return before the connect had begun.
    QTRY_COMPARE(rig.google->signIns, 1);
    QVERIFY(s.settle());
    // Polled as well: the reconnect mark may be cleared a little after the page reports itself
    // idle.
    QTRY_VERIFY(!rig.reconnectState());
    QVERIFY(s.googleSwitch()->isChecked());
  }

  void closingThePageDuringAnExportIsSafe() {
    IntegrationsRig rig;
    rig.signInUser();
    rig.connectGoogle();
    rig.createBlock(QStringLiteral("Morning"), 8);
    auto s = std::make_unique<Screen>(rig);
    rig.server.hold();
    QTest::mouseClick(s->syncButton(), Qt::LeftButton);
    QTRY_VERIFY(rig.server.pendingAnswers() > 0);
    // Deletes the page while its request is unanswered; root stays alive, so a late message bar
    // would still have a place to appear.
    delete s->page;
    rig.server.release();
    // Time for the released answer to travel back to an export whose page is gone.
    QTest::qWait(50);
    // Asked of root, since the page pointer is null by now.
    QVERIFY(!MessageBar::current(&s->root));
    s.reset();
  }

  void theTextsFollowTheLanguage() {
    IntegrationsRig rig;
    rig.signInUser();
    // Starts in Korean and switches while the page is open, so the later checks show that existing
    // widgets are given new texts without the page being rebuilt by the test.
    Screen s(rig, QStringLiteral("ko"));
    QCOMPARE(s.find<QLabel>("integrations.title")->text(), QStringLiteral("연동"));
    QCOMPARE(s.syncButton()->text(), QStringLiteral("오늘 블럭 지금 동기화"));
    wait(rig.c->container->notifier(localeProvider)->setLocale(QStringLiteral("en")));
    QCOMPARE(s.find<QLabel>("integrations.title")->text(), QStringLiteral("Integrations"));
    QCOMPARE(s.syncButton()->text(), QStringLiteral("Sync today's blocks now"));
    QCOMPARE(s.find<QLabel>("integrations.google.help")->text(),
             QStringLiteral("Exports selected time blocks to Google Calendar. Calendar "
                            "permission is requested here, not at login."));
  }
};

// Returns the number of failed tests, which main adds to those of the controller tests.
int runIntegrationsPageTests(int argc, char** argv) {
  IntegrationsPageTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "page_test.moc"
