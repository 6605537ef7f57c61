/*
 * Drives the integrations controller against a composed app and a fake calendar server, and checks
 * the screen's texts and column width as plain functions. Each controller test builds its own rig,
 * signs a user in, arranges the Google side, and then waits for one controller operation. Results
 * are read back from several places: the stored preferences, the provider state, the block rows,
 * the sync queue and the requests the server received. The preference and the provider state are
 * checked separately because either could change without the other. The function at the end runs
 * both test classes and adds up their failures.
 */
#include "core/external_sync/google_calendar_providers.h"
#include "core/external_sync/google_calendar_reconnect_store.h"
#include "core/utils/state_error.h"
#include "features/integrations/application/integrations_controller.h"
#include "features/integrations/application/integrations_texts.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "tests/integrations/integrations_rig.h"
#include "tests/integrations/integrations_tests.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

// Reads the controller from the rig's container, so the rig has to outlive what the tests do with
// it.
std::shared_ptr<IntegrationsController> controllerOf(IntegrationsRig& rig) {
  return rig.c->container->read(integrationsControllerProvider);
}

// Handles events that are already pending, in ten rounds so that work queued by one round gets its
// turn in a later one. It does not wait for time to pass, so it suits follow-up steps but not
// timers or network answers.
void settle() {
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

}  // namespace

class IntegrationsControllerTest : public QObject {
  Q_OBJECT

 private slots:
  void connectingSetsTheFlagsAndFlushes() {
    IntegrationsRig rig;
    rig.signInUser();
    // The reconnect mark starts out set, in the store here and in the provider state below.
    // Otherwise the later checks that connecting clears it would pass without anything having
    // happened.
    wait(rig.c->container->read(googleCalendarReconnectStoreProvider)
             ->setNeedsReconnect(QString::fromLatin1(IntegrationsRig::kUid), true));
    rig.c->container->notifier(googleCalendarNeedsReconnectProvider)->set(true);
    rig.google->interactive = FakeGoogleSignIn::account(QStringLiteral("g@example.com"));

    QVERIFY(wait(controllerOf(rig)->connectGoogleCalendar()));
    settle();
    QVERIFY(rig.connectedPref());
    QVERIFY(rig.connectedState());
    QVERIFY(!rig.reconnectPref());
    QVERIFY(!rig.reconnectState());
    // One scope request and one flush: connecting must ask for the calendar permission once and
    // start the worker on the waiting queue once.
    QCOMPARE(rig.google->scopeRequests, 1);
    QCOMPARE(rig.c->worker->flushes(), 1);
  }

  // The "cancelled" row has no branch in the test body: it leaves the fake sign-in as the rig made
  // it, with no interactive account set.
  void aConnectThatDoesNotCompleteChangesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("cancelled by the user") << "cancelled";
    QTest::newRow("scope refused") << "scope";
    QTest::newRow("sign-in fails") << "fails";
    QTest::newRow("the desktop has no sign-in client") << "desktop";
  }
  void aConnectThatDoesNotCompleteChangesNothing() {
    QFETCH(QString, how);
    IntegrationsRig rig;
    if (how == "scope") {
      rig.google->interactive = FakeGoogleSignIn::account(QStringLiteral("g@example.com"));
      // The sign-in itself succeeds in this row; only the calendar permission is refused.
      rig.google->grantScopes = false;
    } else if (how == "fails") {
      rig.google->interactiveFailure = std::make_exception_ptr(Error(std::string("no network")));
    } else if (how == "desktop") {
      // The rig's adapter factory uses the signInClient it finds when it runs, so the client has
      // to be swapped before the user signs in and the controller is read.
      rig.signInClient = sharedGoogleSignIn();
    }
    rig.signInUser();
    wait(rig.c->container->read(googleCalendarReconnectStoreProvider)
             ->setNeedsReconnect(QString::fromLatin1(IntegrationsRig::kUid), true));
    // Capturing starts only now, so the messages looked for below come from the connect attempt
    // and not from the setup.
    log::Capture logs;

    QVERIFY(!wait(controllerOf(rig)->connectGoogleCalendar()));
    settle();
    QVERIFY(!rig.connectedPref());
    QVERIFY(!rig.connectedState());
    // The mark set before the attempt must survive it, as only a completed connect may clear it.
    QVERIFY(rig.reconnectPref());
    QCOMPARE(rig.c->worker->flushes(), 0);
    // Only the two rows that end in an error are expected to log a failure. For a cancelled
    // sign-in and a refused scope the log is not checked.
    if (how == "fails" || how == "desktop") {
      QVERIFY(logs.contains(QStringLiteral("connectGoogleCalendar failed: ")));
    }
  }

  void aDemoAccountCannotUseTheExport() {
    IntegrationsRig rig;
    rig.signInDemo();
    // The fake would accept a sign-in, so a count of zero below shows that the controller refused
    // before it reached Google at all.
    rig.google->interactive = FakeGoogleSignIn::account(QStringLiteral("g@example.com"));
    auto controller = controllerOf(rig);
    QVERIFY(controller->isDemoAccount());
    QVERIFY(!wait(controller->connectGoogleCalendar()));
    QCOMPARE(rig.google->signIns, 0);
    try {
      (void)wait(controller->syncTodayBlocks());
      // QFAIL returns from the test, so a call that does not throw cannot slip through to the last
      // check.
      QFAIL("the export of today's blocks ran for a demo account");
    } catch (const Error& e) {
      QVERIFY(e.code() == StateError::kCode);
      QCOMPARE(e.message(),
               QStringLiteral("Google Calendar sync is unavailable for demo accounts."));
    }
    QCOMPARE(rig.server.requests().size(), 0);
  }

  void disconnectingEmptiesTheQueueAndLeavesTheEvents() {
    IntegrationsRig rig;
    rig.signInUser();
    rig.connectGoogle();
    const QString id = rig.createBlock(QStringLiteral("Write"), 9);
    (void)wait(controllerOf(rig)->syncTodayBlocks());
    QCOMPARE(rig.server.events().size(), std::size_t(1));
    const std::optional<QString> eventId = rig.row(id).externalEventId;
    QVERIFY(eventId);
    // Makes sure the queue holds an entry before the disconnect; the check that it is empty
    // afterwards would prove nothing otherwise.
    rig.enqueue(id);
    QVERIFY(!rig.c->queueRows().empty());

    wait(controllerOf(rig)->disconnectGoogleCalendar());
    QVERIFY(!rig.connectedPref());
    QVERIFY(!rig.connectedState());
    QVERIFY(rig.c->queueRows().empty());
    // Disconnecting is local: the event stays on the server, the row keeps its event id, and no
    // DELETE is sent.
    QCOMPARE(rig.server.events().size(), std::size_t(1));
    QCOMPARE(rig.row(id).externalEventId, eventId);
    QCOMPARE(rig.server.count(QStringLiteral("DELETE")), 0);
  }

  void syncsTodaysBlocksStraightThroughTheAdapter() {
    IntegrationsRig rig;
    rig.signInUser();
    rig.connectGoogle();
    const QString a = rig.createBlock(QStringLiteral("Morning"), 8);
    const QString b = rig.createBlock(QStringLiteral("Evening"), 20);
    // An offset of -1 puts this block on 2026-03-08, the day before the rig's fixed today. It is
    // queued like the others, which makes three entries, but the export of today covers only two
    // blocks.
    const QString yesterday = rig.createBlock(QStringLiteral("Yesterday"), 9, -1);
    // The decorator queued every write while the export is switched on.
    const std::vector<LocalExternalSyncQueueData> queued = rig.c->queueRows();
    QCOMPARE(queued.size(), std::size_t(3));

    SyncTodayBlocksResult result = wait(controllerOf(rig)->syncTodayBlocks());
    QCOMPARE(result.synced, 2);
    QCOMPARE(result.failed, 0);
    QVERIFY(!result.needsReconnect);
    QCOMPARE(rig.server.count(QStringLiteral("POST")), 2);
    QVERIFY(rig.row(a).externalEventId);
    QVERIFY(rig.row(b).externalEventId);
    QVERIFY(!rig.row(yesterday).externalEventId);
    // The queue is left alone.
    const std::vector<LocalExternalSyncQueueData> after = rig.c->queueRows();
    // The same blocks with the same attempt counts show that the direct export neither consumed
    // queue entries nor counted as a try for them.
    QCOMPARE(after.size(), queued.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      QCOMPARE(after[i].blockId, queued[i].blockId);
      QCOMPARE(after[i].attempts, queued[i].attempts);
    }

    // Everything is up to date now: all count as synced and nothing is sent.
    rig.server.clearRequests();
    result = wait(controllerOf(rig)->syncTodayBlocks());
    QCOMPARE(result.synced, 2);
    QCOMPARE(result.failed, 0);
    QCOMPARE(rig.server.requests().size(), 0);
  }

  void aDayWithoutBlocksSyncsNothing() {
    IntegrationsRig rig;
    rig.signInUser();
    rig.connectGoogle();
    const SyncTodayBlocksResult result = wait(controllerOf(rig)->syncTodayBlocks());
    // An empty day is a normal result with a total of 0, not an error and not a reason to
    // reconnect.
    QCOMPARE(result.total(), 0);
    QVERIFY(!result.needsReconnect);
  }

  void failuresAreCountedAndTheLoopGoesOn_data() {
    QTest::addColumn<int>("status");
    QTest::newRow("401") << 401;
    QTest::newRow("403") << 403;
    QTest::newRow("500") << 500;
  }
  void failuresAreCountedAndTheLoopGoesOn() {
    QFETCH(int, status);
    IntegrationsRig rig;
    rig.signInUser();
    rig.connectGoogle();
    const QString first = rig.createBlock(QStringLiteral("First"), 8);
    rig.createBlock(QStringLiteral("Second"), 9);
    // Exactly one POST is refused. With two blocks this must give 1 synced and 1 failed, which
    // also shows that the export went on after the failure. The log names the 8 o'clock block, so
    // that is the one whose request was refused.
    rig.server.failNext(status, 1, QStringLiteral("POST"));
    log::Capture logs;

    const SyncTodayBlocksResult result = wait(controllerOf(rig)->syncTodayBlocks());
    QCOMPARE(result.synced, 1);
    QCOMPARE(result.failed, 1);
    // A refused request is a failure of its block, not a lost connection.
    QVERIFY(!result.needsReconnect);
    QVERIFY(!rig.reconnectPref());
    QVERIFY(logs.contains(QStringLiteral("syncTodayBlocks: block ") + first +
                          QStringLiteral(" failed: ")));
  }

  void withoutAGoogleAccountEveryBlockNeedsReconnect() {
    IntegrationsRig rig;
    rig.signInUser();
    // Marks the calendar as connected but, unlike connectGoogle, provides no Google account and no
    // linked address.
    rig.c->setCalendarConnected(QString::fromLatin1(IntegrationsRig::kUid));
    const QString id = rig.createBlock(QStringLiteral("Write"), 9);
    rig.createBlock(QStringLiteral("Read"), 11);
    log::Capture logs;

    const SyncTodayBlocksResult result = wait(controllerOf(rig)->syncTodayBlocks());
    QCOMPARE(result.synced, 0);
    // Both blocks are counted as failed: the first missing account does not end the loop early,
    // and the total still matches the number of blocks.
    QCOMPARE(result.failed, 2);
    QVERIFY(result.needsReconnect);
    QVERIFY(rig.reconnectPref());
    QVERIFY(rig.reconnectState());
    QVERIFY(logs.contains(QStringLiteral("syncTodayBlocks: block ") + id +
                          QStringLiteral(" needs reconnect: ")));
    // Without an account there is nothing to authorise a request with, so none may reach the
    // server.
    QCOMPARE(rig.server.requests().size(), 0);
  }
};

// The screen's texts and its column width.
class IntegrationsTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void notices_data() {
    QTest::addColumn<bool>("korean");
    QTest::addColumn<int>("synced");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("expired");
    QTest::newRow("en, nothing") << false << 0 << 0 << "0 synced / 0 failed"
                                 << "Google Calendar connection expired. Please reconnect. (0 "
                                    "synced / 0 failed)";
    QTest::newRow("en, mixed") << false << 3 << 2 << "3 synced / 2 failed"
                               << "Google Calendar connection expired. Please reconnect. (3 "
                                  "synced / 2 failed)";
    QTest::newRow("ko, mixed") << true << 3 << 2 << "3개 동기화 완료 / 2개 실패"
                               << "Google Calendar 연결이 만료되었습니다. 다시 연동해 주세요. "
                                  "(완료 3 / 실패 2)";
  }
  void notices() {
    QFETCH(bool, korean);
    QFETCH(int, synced);
    QFETCH(int, failed);
    QFETCH(QString, done);
    QFETCH(QString, expired);
    // The texts depend only on the language flag and the two counts, so no rig is needed. The
    // expired notice repeats the counts, because part of an export may have succeeded before the
    // connection was found to be lost.
    const IntegrationsTexts texts{korean};
    SyncTodayBlocksResult result;
    result.synced = synced;
    result.failed = failed;
    QCOMPARE(texts.syncDone(result), done);
    QCOMPARE(texts.syncNeedsReconnect(result), expired);
  }

  void failureTexts() {
    QCOMPARE(IntegrationsTexts{false}.syncFailed(QStringLiteral("boom")),
             QStringLiteral("Sync failed: boom"));
    QCOMPARE(IntegrationsTexts{true}.syncFailed(QStringLiteral("boom")),
             QStringLiteral("동기화 중 오류가 발생했습니다: boom"));
    QCOMPARE(IntegrationsTexts{false}.connectFailed(),
             QStringLiteral("Could not complete Google Calendar connection."));
    QCOMPARE(IntegrationsTexts{true}.connectFailed(),
             QStringLiteral("Google Calendar 연동을 완료하지 못했습니다."));
  }

  // The margins take 32 in total and the cap is 720. So 752 - 32 gives exactly 720, 620 - 32 gives
  // 588, 1280 - 32 = 1248 is cut to 720, and 20 - 32 = -12 is raised to 0.
  void contentWidth_data() {
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("width");
    QTest::newRow("wide window: capped") << 1280 << 720;
    QTest::newRow("exactly the cap plus margins") << 752 << 720;
    QTest::newRow("narrow: margins") << 620 << 588;
    QTest::newRow("tiny: never negative") << 20 << 0;
  }
  void contentWidth() {
    QFETCH(int, available);
    QFETCH(int, width);
    QCOMPARE(integrationsContentWidth(available), width);
  }
};

// qExec returns the number of failed tests, so the sum is 0 only when both classes pass. The
// second class runs even if the first one failed.
int runIntegrationsControllerTests(int argc, char** argv) {
  int failures = 0;
  {
    IntegrationsControllerTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  {
    IntegrationsTextsTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  return failures;
}

#include "controller_test.moc"
