// The composed planner store: which chain each account gets, when it is rebuilt, and what the
// providers of the neighbouring services hold on a signed-out, never-connected desktop.

#include "core/external_sync/google_calendar_providers.h"
#include "core/services/shared_prefs_provider.h"
#include "core/sync/migration_gate_ready_provider.h"
#include "data/local/app_database.h"
#include "data/repositories/planner_repository.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/sync_service_provider.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/demo/data/demo_mode_provider.h"
#include "features/demo/data/demo_personas.h"
#include "platform/state/unimplemented_error.h"
#include "tests/composition/composition_fixture.h"
#include "tests/composition/composition_tests.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTest>

using vt::DateTime;
using vt::test::Composition;
using vt::test::kDemoEmail;
using vt::test::kDemoUid;
using vt::test::wait;

namespace {

// Expected results of describe(), outermost layer first. The calendar queue and the mirror appear
// in the local-first chain alone, and the demo chain has no tile layer, so a demo account causes
// no tile refresh.
const QString kLocalChain =
    QStringLiteral("WidgetBridging > GoogleCalendarSyncing > Synced > Local");
const QString kCloudChain = QStringLiteral("WidgetBridging > Cloud");
const QString kDemoChain = QStringLiteral("ReadOnly > Cloud");

}  // namespace

// Each test function builds its own Composition, so accounts, flags and stored rows do not carry
// over from one to the next.
class CompositionTest : public QObject {
  Q_OBJECT

 private slots:
  void eachAccountGetsItsChain_data() {
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("localFirst");
    QTest::addColumn<QString>("chain");
    // Signed out there is no tile layer either: the cloud store stands alone.
    QTest::newRow("signed out") << QString() << QString() << false << QStringLiteral("Cloud");
    QTest::newRow("cloud account") << "u1"
                                   << "u1@example.com" << false << kCloudChain;
    QTest::newRow("local-first account") << "u1"
                                         << "u1@example.com" << true << kLocalChain;
    QTest::newRow("demo by uid") << kDemoUid << "someone@example.com" << false << kDemoChain;
    // The uid matches no persona, so the e-mail alone has to decide, and the capitals show that
    // its case is ignored.
    QTest::newRow("demo by e-mail in capitals")
        << "other-uid" << kDemoEmail.toUpper() << false << kDemoChain;
    // Both conditions hold here, and the demo check wins: the local-first flag must not give a
    // demo account a writable chain.
    QTest::newRow("demo before local-first") << kDemoUid << kDemoEmail << true << kDemoChain;
  }

  void eachAccountGetsItsChain() {
    QFETCH(QString, uid);
    QFETCH(QString, email);
    QFETCH(bool, localFirst);
    QFETCH(QString, chain);
    Composition c;
    // The flag has to be stored before the sign-in, since that is when the chain is chosen.
    if (localFirst) c.setLocalFirst(uid);
    // An empty uid stands for the signed-out row; the fixture starts in that state.
    if (!uid.isEmpty()) c.signIn(uid, email);
    QCOMPARE(Composition::describe(c.repository()), chain);
  }

  // "local" and "cloud" are plain uids. What makes the first one local-first is the flag stored
  // for it, and the second gets the cloud chain because it has none.
  void rebuiltOnEverySignInChange() {
    Composition c;
    c.setLocalFirst("local");
    auto signedOut = c.repository();
    // Two reads without a change between them give the same object, so the chain is cached and not
    // built per read.
    QCOMPARE(signedOut, c.repository());
    c.signIn("local");
    auto local = c.repository();
    // The old chain is still held by signedOut, so a new one cannot reuse its address and the
    // comparison of pointers is meaningful.
    QVERIFY(local != signedOut);
    QCOMPARE(Composition::describe(local), kLocalChain);
    c.signIn("cloud");
    QCOMPARE(Composition::describe(c.repository()), kCloudChain);
    c.signOut();
    QCOMPARE(Composition::describe(c.repository()), QStringLiteral("Cloud"));
  }

  // The chain does not watch the local-first preference. Code that changes it for the signed-in
  // account has to invalidate the provider itself.
  void localFirstFlagTakesEffectOnInvalidate() {
    Composition c;
    c.signIn("u1");
    auto before = c.repository();
    QCOMPARE(Composition::describe(before), kCloudChain);
    c.setLocalFirst("u1");
    // The preference already says local-first, yet the cached cloud chain is still returned.
    QCOMPARE(c.repository(), before);
    c.container->invalidate(vt::plannerRepositoryProvider);
    auto after = c.repository();
    QVERIFY(after != before);
    QCOMPARE(Composition::describe(after), kLocalChain);
  }

  // The local store comes from a provider of its own, so rebuilding the chain wraps the same
  // instance again and does not open a second one over the database.
  void sharedPartsSurviveARebuild() {
    Composition c;
    c.setLocalFirst("u1");
    c.signIn("u1");
    auto local = c.container->read(vt::localPlannerRepositoryProvider);
    auto engine = c.container->read(vt::syncServiceInterfaceProvider);
    c.container->invalidate(vt::plannerRepositoryProvider);
    (void)c.repository();
    QCOMPARE(c.container->read(vt::localPlannerRepositoryProvider), local);
    QCOMPARE(c.container->read(vt::syncServiceInterfaceProvider), engine);
  }

  // Signed out, reads complete with empty results, so screens can load without an account, while
  // creating a block fails with an error that says why.
  void signedOutReadsAreEmptyAndBlockWritesFail() {
    Composition c;
    auto repo = c.repository();
    QVERIFY(wait(repo->getTimeBlocksForDay(DateTime::local(2026, 3, 9))).empty());
    QVERIFY(wait(repo->getAllCycles()).empty());
    // Settings come back as an empty JSON object and not as null.
    QCOMPARE(wait(repo->getUserSettings()).dump(), std::string("{}"));
    try {
      wait(repo->createTimeBlock(vt::TimeBlockFields{
          "T", "growth", 1, DateTime::local(2026, 3, 9, 9), DateTime::local(2026, 3, 9, 10)}));
      QFAIL("the create succeeded while signed out");
    } catch (const vt::Error& e) {
      QCOMPARE(e.message(), QStringLiteral("User is not authenticated."));
    }
  }
};

// The providers without any start-up override but the two stores: what a desktop that never
// signed in and never connected a calendar sees.
class SignedOutDesktopTest : public QObject {
  Q_OBJECT

 private slots:
  // The database has no default: reading it from a container without the override throws instead
  // of creating one.
  void databaseWithoutOverrideFailsWithItsMessage() {
    vt::ProviderContainer container;
    try {
      (void)container.read(vt::appDatabaseProvider);
      QFAIL("read without override");
    } catch (const vt::UnimplementedError& e) {
      // Just the start of the message is compared; the text after "instance in " is left open.
      QVERIFY2(e.message().startsWith(QStringLiteral(
                   "appDatabaseProvider must be overridden with a real AppDatabase instance in ")),
               qPrintable(e.message()));
    }
  }

  // Here the two stores are overridden and nothing else, so the remaining providers run with their
  // own defaults and not with the fixture's fakes.
  void neighbouringProvidersHoldTheSignedOutState() {
    QTemporaryDir dir;
    auto prefs = wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
    auto db = std::make_shared<vt::AppDatabase>(
        vt::AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
    vt::ProviderContainer container({vt::sharedPrefsProvider.overrideWithValue(prefs),
                                     vt::appDatabaseProvider.overrideWithValue(db)});
    QVERIFY(!container.read(vt::firebaseAuthProvider)->currentUser());
    QVERIFY(!container.read(vt::syncServiceInterfaceProvider)->isActiveForUid("u1"));
    QVERIFY(!container.read(vt::migrationGateReadyProvider));
    QVERIFY(!container.read(vt::accountDeletionPendingProvider));
    QVERIFY(!container.read(vt::googleCalendarConnectedProvider));
    QVERIFY(!container.read(vt::googleCalendarNeedsReconnectProvider));
    (void)container.read(vt::authStateProvider);
    (void)container.read(vt::demoModeProvider);
    // The sign-in and demo states arrive through the event loop. The two reads above start them,
    // and QTRY_VERIFY keeps the loop running until the first value is there.
    QTRY_VERIFY(container.read(vt::authStateProvider).hasValue());
    // There are two levels here: the provider has delivered a value, and that value is an empty
    // optional, meaning that nobody is signed in.
    QVERIFY(!container.read(vt::authStateProvider).value().has_value());
    QTRY_VERIFY(container.read(vt::demoModeProvider).hasValue());
    QCOMPARE(container.read(vt::demoModeProvider).value(), vt::DemoModeState::signedOut());
    // Signed out, the flush does nothing and the store is the plain cloud store.
    wait(container.read(vt::googleCalendarQueueFlushProvider)());
    // The cast looks at the outermost object, so it succeeds only if no decorator is wrapped
    // around the cloud store.
    QVERIFY(std::dynamic_pointer_cast<vt::PlannerRepository>(
        container.read(vt::plannerRepositoryProvider)));
    QVERIFY(wait(container.read(vt::plannerRepositoryProvider)->getAllCycles()).empty());
  }

  // Both flags are false by default, as the test above shows, and are written through their
  // notifiers. They belong to this container and end with it.
  void flagsAreSettable() {
    vt::ProviderContainer container;
    container.notifier(vt::migrationGateReadyProvider)->set(true);
    container.notifier(vt::accountDeletionPendingProvider)->set(true);
    QVERIFY(container.read(vt::migrationGateReadyProvider));
    QVERIFY(container.read(vt::accountDeletionPendingProvider));
    QCOMPARE(vt::deletionPendingKeyForUid("u1"), QStringLiteral("account_deletion_pending_u1"));
  }
};

// The demo state derived from the ID-token changes.
class DemoModeTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once before the first test function. No Composition is built in this class,
  // so the persona table has to be installed here.
  void initTestCase() { vt::test::installDemoPersonas(); }

  // The claims column holds the JSON of the token's claims. The expected persona comes from the
  // claims if they name one, else from the uid or e-mail.
  void statesFollowTheTokenAndItsClaims_data() {
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("claims");
    QTest::addColumn<bool>("failTokenRead");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("persona");  // slug, empty: none
    QTest::newRow("real account") << "u1"
                                  << "u1@example.com"
                                  << "{}" << false << false << "";
    QTest::newRow("persona by uid, no claims") << kDemoUid << ""
                                               << "{}" << false << true << "developer";
    QTest::newRow("persona by e-mail in capitals")
        << "x" << kDemoEmail.toUpper() << "{}" << false << true << "developer";
    // Neither uid nor e-mail matches. The claimed slug is trimmed and lower-cased before use, so "
    // KR-Academic " becomes "kr-academic".
    QTest::newRow("claims name a persona")
        << "x"
        << "x@example.com"
        << R"({"demoReadOnly":true,"demoPersona":" KR-Academic "})" << false << true
        << "kr-academic";
    // The uid alone would give "developer", but the claim goes first. No demoReadOnly claim is
    // needed: having a persona already makes the account read-only.
    QTest::newRow("claimed persona over the matched one")
        << kDemoUid << ""
        << R"({"demoPersona":"freelancer"})" << false << true << "freelancer";
    // The reverse also holds: an account can be read-only without any persona.
    QTest::newRow("read-only claim alone") << "x"
                                           << ""
                                           << R"({"demoReadOnly":true})" << false << true << "";
    // Claims count only with the right JSON type. The text "true" is not a boolean and 7 is not a
    // string, so both are ignored and the account is an ordinary one.
    QTest::newRow("read-only claim as text does not count")
        << "x"
        << ""
        << R"({"demoReadOnly":"true","demoPersona":7})" << false << false << "";
    // With the token unreadable, the "freelancer" claim is not seen. The uid match still applies,
    // so a failed read does not make a demo account writable.
    QTest::newRow("token unreadable, persona account")
        << kDemoUid << ""
        << R"({"demoPersona":"freelancer"})" << true << true << "developer";
  }

  void statesFollowTheTokenAndItsClaims() {
    QFETCH(QString, uid);
    QFETCH(QString, email);
    QFETCH(QString, claims);
    QFETCH(bool, failTokenRead);
    QFETCH(bool, readOnly);
    QFETCH(QString, persona);
    auto auth = std::make_shared<vt::test::FakeTokenAuth>();
    // Declared before the subscription, whose callback writes to it by reference, so it is
    // destroyed after it.
    std::vector<vt::DemoModeState> states;
    auto subscription = vt::demoModeStates(auth).listen(
        [&states](const vt::DemoModeState& s) { states.push_back(s); });
    // Waiting for the signed-out state first fixes the positions: states[0] is signed out and
    // states[1] is the account under test.
    QTRY_COMPARE(states.size(), std::size_t(1));
    QCOMPARE(states[0], vt::DemoModeState::signedOut());
    // Set before the sign-in, which is what triggers the token read.
    auth->setFailTokenResults(failTokenRead);
    auth->signIn(uid, email, vt::Json::parse(claims.toStdString()));
    QTRY_COMPARE(states.size(), std::size_t(2));
    QCOMPARE(states[1].isReadOnly, readOnly);
    // A missing persona is compared as a null QString, which Qt treats as equal to the empty text
    // in the data row.
    QCOMPARE(states[1].persona ? states[1].persona->slug : QString(), persona);
  }

  // The four changes follow each other without waiting for their states, so a slow token read must
  // neither overtake a later change nor be dropped.
  void statesKeepTheOrderOfTheTokenChanges() {
    auto auth = std::make_shared<vt::test::FakeTokenAuth>();
    std::vector<bool> readOnly;
    auto subscription = vt::demoModeStates(auth).listen(
        [&readOnly](const vt::DemoModeState& s) { readOnly.push_back(s.isReadOnly); });
    auth->signIn(kDemoUid, kDemoEmail);
    auth->signIn("u1", "u1@example.com");
    auth->signOutNow();
    auth->signIn(kDemoUid, kDemoEmail);
    QTRY_COMPARE(readOnly.size(), std::size_t(5));
    // In order: the initial signed-out state, the persona, the ordinary account, signed out again,
    // the persona. The extra parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(readOnly, (std::vector<bool>{false, true, false, false, true}));
  }

  // The argument picks the Korean text. Without a persona the brackets hold a general label, and
  // with one they hold the persona's own label.
  void readOnlyMessages() {
    vt::DemoModeState state;
    state.isReadOnly = true;
    QCOMPARE(state.readOnlyMessage(false),
             QStringLiteral("You are viewing the [Demo] sample. You can explore, but edits are "
                            "not saved."));
    QCOMPARE(state.readOnlyMessage(true),
             QStringLiteral("현재 [샘플] 샘플 모드입니다. 둘러보기만 가능하며 수정은 저장되지 "
                            "않습니다."));
    state.persona = vt::demoPersonaForSlug(QStringLiteral("kr-developer"));
    QVERIFY(state.readOnlyMessage(true).startsWith(QStringLiteral("현재 [개발자] ")));
  }
};

// Each test object is destroyed before the next one is made. qExec returns the number of failed
// tests, so the sum is zero when all pass.
int runCompositionTests(int argc, char** argv) {
  int failures = 0;
  {
    CompositionTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  {
    SignedOutDesktopTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  {
    DemoModeTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  return failures;
}

#include "composition_test.moc"
