#include "core/external_sync/google_calendar_providers.h"
#include "core/utils/state_error.h"
#include "data/repositories/local_first.h"
#include "data/services/firebase_bootstrap.h"
#include "tests/calendar/calendar_tests.h"
#include "tests/composition/composition_fixture.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

void startCloudClient() {
  FirebaseBootstrap::Backend backend;
  backend.hasDefaultApp = []() { return true; };
  backend.initializeDefaultApp = []() -> QCoro::Task<> { co_return; };
  backend.applyDocumentSettings = []() -> QCoro::Task<> { co_return; };
  FirebaseBootstrap::setBackend(std::move(backend));
  wait(FirebaseBootstrap::ensureInitialized());
}

// Runs the flush action to its end, moving the manual timers on while it pauses.
void flush(Composition& c) {
  auto action = c.container->read(googleCalendarQueueFlushProvider);
  bool done = false;
  auto runner = [](GoogleCalendarQueueFlush a, bool* d) -> QCoro::Task<> {
    co_await a();
    *d = true;
  };
  auto task = runner(action, &done);
  for (int i = 0; i < 2000 && !done; ++i) {
    QCoreApplication::processEvents();
    if (done) break;
    if (c.timers->pendingCount() > 0) {
      c.timers->advance(std::chrono::milliseconds(250));
    } else {
      QTest::qWait(2);
    }
  }
  QVERIFY(done);
}

}  // namespace

// The connected and reconnect states and the flush action follow the signed-in user.
class CalendarProviderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { startCloudClient(); }
  void cleanupTestCase() { FirebaseBootstrap::resetForTesting(); }

  void theFlagsFollowTheSignedInUser() {
    Composition c;
    c.setCalendarConnected(QStringLiteral("userA"));
    wait(c.container->read(googleCalendarReconnectStoreProvider)
             ->setNeedsReconnect(QStringLiteral("userA"), true));
    auto connected = [&c]() { return c.container->read(googleCalendarConnectedProvider); };
    auto reconnect = [&c]() { return c.container->read(googleCalendarNeedsReconnectProvider); };

    c.signIn(QStringLiteral("userA"));
    QVERIFY(connected());
    QVERIFY(reconnect());
    c.signOut();
    QVERIFY(!connected());
    QVERIFY(!reconnect());
    c.signIn(QStringLiteral("userB"));
    QVERIFY(!connected());
    QVERIFY(!reconnect());
    c.signIn(QStringLiteral("userA"));
    QVERIFY(connected());
    QVERIFY(reconnect());
  }

  void theFlushExportsOnlyForTheSignedInConnectedUser() {
    Composition c;
    for (const char* uid : {"userA", "userB"}) c.setLocalFirst(QString::fromLatin1(uid));
    c.setCalendarConnected(QStringLiteral("userA"));
    c.signIn(QStringLiteral("userA"));
    QVERIFY(c.container->read(googleCalendarConnectedProvider));
    const DateTime start = DateTime::local(2026, 5, 4, 9);  // beyond the immediate export
    wait(c.repository()->createTimeBlock(QStringLiteral("A's block"), QStringLiteral("growth"), 2,
                                         start, start.addSeconds(3600)));
    QTRY_COMPARE(c.queueRows().size(), std::size_t(1));

    c.signOut();
    c.signIn(QStringLiteral("userB"));
    flush(c);
    QVERIFY(c.calendar->exported().empty());
    QCOMPARE(c.queueRows().size(), std::size_t(1));

    c.signIn(QStringLiteral("userA"));
    flush(c);
    QCOMPARE(c.calendar->exported().size(), std::size_t(1));
    QVERIFY(c.queueRows().empty());
  }

  void theFlushSetsTheReconnectState() {
    Composition c;
    c.setLocalFirst(QStringLiteral("userA"));
    c.setCalendarConnected(QStringLiteral("userA"));
    c.signIn(QStringLiteral("userA"));
    const DateTime start = DateTime::local(2026, 5, 4, 9);
    wait(c.repository()->createTimeBlock(QStringLiteral("block"), QStringLiteral("growth"), 2,
                                         start, start.addSeconds(3600)));
    QTRY_COMPARE(c.queueRows().size(), std::size_t(1));
    QVERIFY(!c.container->read(googleCalendarNeedsReconnectProvider));
    c.calendar->failNextWith(std::make_exception_ptr(StateError(QStringLiteral("gone"))));
    flush(c);
    QVERIFY(c.container->read(googleCalendarNeedsReconnectProvider));
    QCOMPARE(c.queueRows().at(0).attempts, std::int64_t(1));
  }
};

int runCalendarProviderTests(int argc, char** argv) {
  CalendarProviderTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "provider_test.moc"
