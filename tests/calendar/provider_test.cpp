/*
 * Checks that the calendar's connected and needs-reconnect flags, read through the composition's
 * container, are those of the user signed in at that moment. A stub cloud backend is put in place
 * before each test and reset after the last one.
 */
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

// Brings the cloud client to its initialised state without a service: the stub reports an existing
// default app and its two set-up steps finish at once. The backend has to be set before
// ensureInitialized() runs.
void startCloudClient() {
  FirebaseBootstrap::Backend backend;
  backend.hasDefaultApp = []() { return true; };
  backend.initializeDefaultApp = []() -> QCoro::Task<> { co_return; };
  backend.applyDocumentSettings = []() -> QCoro::Task<> { co_return; };
  FirebaseBootstrap::setBackend(std::move(backend));
  wait(FirebaseBootstrap::ensureInitialized());
}

}  // namespace

// The connected and reconnect states and the flush action follow the signed-in user.
class CalendarProviderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { startCloudClient(); }
  void cleanupTestCase() { FirebaseBootstrap::resetForTesting(); }

  // Both flags are stored for userA while nobody has been signed in by the test. userB has
  // neither, and the return to userA shows that signing out and switching users left the stored
  // flags alone.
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
};

int runCalendarProviderTests(int argc, char** argv) {
  CalendarProviderTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "provider_test.moc"
