// The sync controller with a fake mirror engine whose downloads the test finishes one by one: the
// trigger sequences (sign-in stream, gate ready, deletion pending), sessions overtaken by a change
// of user, the repair rule at start and at retry, and the exact texts of its states and lines.

#include "core/sync/migration_gate_ready_provider.h"
#include "core/sync/sync_providers.h"
#include "data/services/async_gate.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/sync_download_exception.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/demo/data/demo_persona_table.h"
#include "platform/logging/log.h"
#include "platform/state/provider_container.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/support/wait.h"

#include <QTest>

#include <memory>
#include <optional>

using vt::FirestoreToLocalSyncResult;
using vt::PlannerDataCounts;
using vt::SyncState;
using vt::SyncStatus;
using vt::test::FakeFirebaseAuth;
using vt::test::wait;

// Qt Test stores and fetches table columns by meta type, and the sessionCurrent table has columns
// of this type.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The expected events and log lines below spell these ids out ("download:u1", "demo-uid"), so a
// changed value has to be changed there too.
const QString kUid = QStringLiteral("u1");
const QString kOther = QStringLiteral("u2");
const QString kDemoUid = QStringLiteral("demo-uid");

const QString kLongBlank = QStringLiteral(
    "Cloud data exists but local planner rows are still empty after download. Retry sync repair "
    "before opening planner.");
// The first sentence of kLongBlank, without the advice after it. The tests compare whole states,
// so neither text can pass for the other.
const QString kShortBlank =
    QStringLiteral("Cloud data exists but local planner rows are still empty after download.");

// A mirror engine whose downloads wait until the test finishes them.
class FakeEngine final : public vt::SyncEngine {
 public:
  // One pending call, shared by the suspended coroutine and the test. Either result or error has
  // to be set before the gate opens: the coroutine reads them as soon as it resumes and
  // dereferences result when there is no error.
  struct Download {
    QString uid;
    Progress progress;
    vt::AsyncGate done;
    std::optional<FirestoreToLocalSyncResult> result;
    std::exception_ptr error;
  };

  // The task runs at once up to its first suspension, so the call is already in downloads and
  // events when the caller gets the task back. The uid is taken by value because the coroutine
  // outlives the caller's expression.
  QCoro::Task<FirestoreToLocalSyncResult> downloadFirestoreToLocal(QString uid,
                                                                   Progress progress) override {
    auto call = std::make_shared<Download>();
    call->uid = uid;
    call->progress = std::move(progress);
    downloads.push_back(call);
    events << QStringLiteral("download:") + uid;
    co_await call->done.opened();
    // An error wins over a result, so fail() needs to set nothing else.
    if (call->error) std::rethrow_exception(call->error);
    co_return FirestoreToLocalSyncResult(*call->result);
  }
  void startRealtimeSync(const QString& uid) override {
    active = uid;
    events << QStringLiteral("start:") + uid;
  }
  // Recorded even when no mirror is active, which is why the event list of a first start begins
  // with "stop".
  void stopRealtimeSync() override {
    active.reset();
    events << QStringLiteral("stop");
  }
  std::optional<QString> activeUid() const override { return active; }
  vt::Stream<std::optional<QString>> realtimeErrorChanges() const override {
    return realtimeErrors.stream();
  }
  // Only reports the error: active keeps its uid, as no stop has been called.
  void failListener(const QString& error) {
    realtimeErrors.add(std::optional<QString>(error));
    vt::test::spin(20);
  }

  // Ends download number index, counted from 0 in call order, with local as the rows found
  // afterwards and server as the cloud's count for one collection. These two drive the repair
  // rule: no local rows with server 4 is an error, while kSomeRows with server 0 is a normal
  // start. The index is not checked, so the download must have begun.
  void finish(int index, PlannerDataCounts local, int server) {
    FirestoreToLocalSyncResult result;
    result.uid = downloads[index]->uid;
    result.operation = QStringLiteral("sync_download");
    result.collections.push_back(vt::SyncCollectionResult{
        QStringLiteral("cycles"), server, 0, std::chrono::milliseconds(0), {}});
    result.localAfter = local;
    downloads[index]->result = result;
    downloads[index]->done.open();
    // Gives the resumed coroutine and the controller behind it time to run, so that the test can
    // look at the state right after this call.
    vt::test::spin(20);
  }
  void fail(int index, std::exception_ptr error) {
    downloads[index]->error = std::move(error);
    downloads[index]->done.open();
    vt::test::spin(20);
  }

  // Entries are never removed, so an index keeps naming the same call after later downloads begin.
  std::vector<std::shared_ptr<Download>> downloads;
  QStringList events;
  std::optional<QString> active;
  // Mutable so that the const realtimeErrorChanges() can take a stream from it.
  mutable vt::BroadcastController<std::optional<QString>> realtimeErrors{true};
};

const PlannerDataCounts kSomeRows{.cycles = 1, .timeBlocks = 4};

// Holds the fakes and the container that uses them. Members are destroyed in reverse order, so the
// container goes before the engine and the auth it was given. The log capture exists before the
// constructor body runs, so it also sees lines written while the container is built. Building a
// Fixture does not create the controller: tests may set user, gate and pending flag first and then
// call create(), which makes the order of the triggers theirs to choose.
struct Fixture {
  std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>();
  std::shared_ptr<FakeEngine> engine = std::make_shared<FakeEngine>();
  std::unique_ptr<vt::ProviderContainer> container;
  vt::log::Capture log;

  Fixture() {
    vt::Json config = vt::Json::object();
    config["personas"]["developer"]["email"] = "demo@example.com";
    config["personas"]["developer"]["uid"] = kDemoUid.toStdString();
    // The table is installed for the whole process, not for this container, and each Fixture
    // installs the same one again.
    vt::DemoPersonaTable::install(vt::DemoPersonaTable::fromConfig(config));
    container = std::make_unique<vt::ProviderContainer>(
        std::vector<vt::Override>{vt::firebaseAuthProvider.overrideWithValue(
                                      std::shared_ptr<vt::firebase::FirebaseAuth>(auth)),
                                  vt::syncControllerEngineProvider.overrideWithValue(
                                      std::shared_ptr<vt::SyncEngine>(engine))});
  }

  // Creates the controller (its first use) and lets the sign-in stream deliver.
  void create() {
    (void)container->read(vt::syncProvider);
    vt::test::spin(20);
  }
  // Reading the provider creates the controller if nothing has yet, so a test that cares about the
  // moment of creation calls create() first.
  SyncState state() { return container->read(vt::syncProvider); }
  // Like the other triggers below, it changes one input and then lets the event loop run, so the
  // controller has reacted before the next step.
  void gate(bool ready) {
    container->notifier(vt::migrationGateReadyProvider)->set(ready);
    vt::test::spin(20);
  }
  void pending(bool on) {
    container->notifier(vt::accountDeletionPendingProvider)->set(on);
    vt::test::spin(20);
  }
  void signIn(const QString& uid, const QString& email = {}) {
    auth->signIn(uid, email);
    vt::test::spin(20);
  }
  void signOut() {
    auth->signOutNow();
    vt::test::spin(20);
  }
  // The filter matches the text anywhere in a line, not just at its beginning.
  QStringList lines(const QString& prefix) { return log.lines().filter(prefix); }
};

}  // namespace

class SyncControllerTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- Values and pure rules ----

  void stateCopyWithAndText() {
    const SyncState initial;
    QCOMPARE(initial.toString(),
             QStringLiteral("SyncState(status: idle, progress: 0, total: 0, errorMessage: null)"));
    const SyncState failed = initial.copyWith(SyncStatus::error, 3, 9, QStringLiteral("boom"));
    QCOMPARE(failed.toString(),
             QStringLiteral("SyncState(status: error, progress: 3, total: 9, errorMessage: boom)"));
    // A change that gives no message clears it; status, progress and total are kept.
    QCOMPARE(failed.copyWith(), (SyncState{SyncStatus::error, 3, 9, std::nullopt}));
    // A change that names only the status is enough to leave the error state, since the message is
    // dropped along with it.
    QCOMPARE(failed.copyWith(SyncStatus::syncing).status, SyncStatus::syncing);
    QCOMPARE(vt::syncStatusName(SyncStatus::uploading), QStringLiteral("uploading"));
  }

  // The session under test is always number 4 of kUid. Each row after "live" changes one value, so
  // a failing row points at the one condition that was not checked.
  void sessionCurrent_data() {
    QTest::addColumn<std::optional<QString>>("current");
    QTest::addColumn<int>("counter");
    QTest::addColumn<bool>("disposed");
    QTest::addColumn<std::optional<QString>>("last");
    QTest::addColumn<bool>("gate");
    QTest::addColumn<bool>("expected");
    const std::optional<QString> u1 = kUid;
    const std::optional<QString> u2 = kOther;
    const std::optional<QString> none;
    QTest::newRow("live") << u1 << 4 << false << u1 << true << true;
    QTest::newRow("disposed") << u1 << 4 << true << u1 << true << false;
    // The counter has moved on to 5 while the session still holds 4, so it is overtaken even
    // though the user is the same.
    QTest::newRow("a later session") << u1 << 5 << false << u1 << true << false;
    QTest::newRow("another user signed in") << u2 << 4 << false << u1 << true << false;
    QTest::newRow("signed out") << none << 4 << false << u1 << true << false;
    QTest::newRow("last user differs") << u1 << 4 << false << u2 << true << false;
    QTest::newRow("gate not ready") << u1 << 4 << false << u1 << false << false;
  }
  void sessionCurrent() {
    QFETCH(std::optional<QString>, current);
    QFETCH(int, counter);
    QFETCH(bool, disposed);
    QFETCH(std::optional<QString>, last);
    QFETCH(bool, gate);
    QFETCH(bool, expected);
    QCOMPARE(vt::isSyncSessionCurrent(current, counter, disposed, 4, kUid, last, gate), expected);
    // These checks do not depend on the row. Having no last user counts as a switch, which is what
    // lets the very first sign-in start a mirror.
    QVERIFY(vt::didUserSwitch(kUid, std::nullopt));
    QVERIFY(vt::didUserSwitch(kUid, kOther));
    QVERIFY(!vt::didUserSwitch(kUid, kUid));
  }

  // ---- Trigger sequences ----

  // Signed in before the gate is ready: nothing is downloaded until the gate opens; then one
  // download, its progress, the listeners and "syncing" with the download's counts kept.
  void gateReadyStartsTheMirrorOnce() {
    Fixture f;
    f.signIn(kUid);
    f.create();
    QVERIFY(f.engine->downloads.empty());
    QCOMPARE(f.state(), SyncState());

    f.gate(true);
    QCOMPARE(f.engine->downloads.size(), std::size_t(1));
    QCOMPARE(f.state().status, SyncStatus::downloading);
    // Calls the callback that the controller handed to the engine, as a real download would
    // between its start and its end.
    f.engine->downloads[0]->progress(3, 10);
    QCOMPARE(f.state(), (SyncState{SyncStatus::downloading, 3, 10, std::nullopt}));

    f.engine->finish(0, kSomeRows, 5);
    QCOMPARE(f.state(), (SyncState{SyncStatus::syncing, 3, 10, std::nullopt}));
    // The order matters: earlier listeners are stopped before the download, and new ones start
    // only after it has ended.
    QCOMPARE(f.engine->events, (QStringList{"stop", "download:u1", "start:u1"}));
    QVERIFY(f.log.contains(QStringLiteral("SyncProvider: download completed for uid=u1")));
    QVERIFY(f.log.contains(QStringLiteral("SyncProvider: cloud mirror active for uid=u1")));

    // Further evaluations for the same user start nothing.
    f.gate(false);
    f.gate(true);
    QCOMPARE(f.engine->downloads.size(), std::size_t(1));
    QCOMPARE(f.state().status, SyncStatus::syncing);
  }

  // The controller created while the user is already signed in and the gate ready: the stream's
  // current value starts it at once.
  void currentValueOfTheStreamStartsIt() {
    Fixture f;
    f.signIn(kUid);
    f.gate(true);
    f.create();
    QCOMPARE(f.engine->downloads.size(), std::size_t(1));
    // A cloud count of 0 is no obstacle: the repair rule needs cloud data and empty local tables
    // together.
    f.engine->finish(0, kSomeRows, 0);
    QCOMPARE(f.state().status, SyncStatus::syncing);
  }

  void signOutStopsTheMirror() {
    Fixture f;
    f.signIn(kUid);
    f.gate(true);
    f.create();
    f.engine->finish(0, kSomeRows, 1);
    f.signOut();
    QCOMPARE(f.state(), SyncState());
    QVERIFY(!f.engine->active);
    QCOMPARE(f.engine->events.last(), QStringLiteral("stop"));
    QVERIFY(f.log.contains(QStringLiteral("SyncProvider: sync stopped")));
    // Signing in again starts a new mirror.
    f.signIn(kUid);
    // The gate stayed ready, so the sign-in alone is enough. The sign-out made the controller
    // forget u1, otherwise the same user would not count as a switch.
    QCOMPARE(f.engine->downloads.size(), std::size_t(2));
  }

  void demoAccountNeverSyncs() {
    Fixture f;
    f.gate(true);
    f.signIn(kDemoUid, QStringLiteral("demo@example.com"));
    f.create();
    f.gate(false);
    f.gate(true);
    QVERIFY(f.engine->downloads.empty());
    // Creation, the gate closing and the gate opening again are three occasions, yet two lines are
    // expected.
    QCOMPARE(
        f.lines(QStringLiteral("SyncProvider: sync disabled for demo account uid=demo-uid")).size(),
        2);
    // The manual download is a separate way in and needs its own refusal. The wait also shows that
    // its task ends although no download was begun.
    wait(f.container->notifier(vt::syncProvider)->downloadFromCloud());
    QVERIFY(f.engine->downloads.empty());
    QVERIFY(f.log.contains(
        QStringLiteral("SyncProvider: manual download skipped for demo account uid=demo-uid")));
    QCOMPARE(f.state(), SyncState());
  }

  // A change of user during the start's download: no listener for the old user, and its late
  // end neither shows nor undoes the new user's state.
  void overtakenDownloadChangesNothing_data() {
    QTest::addColumn<bool>("oldFails");
    QTest::newRow("old download succeeds late") << false;
    QTest::newRow("old download fails late") << true;
  }
  void overtakenDownloadChangesNothing() {
    QFETCH(bool, oldFails);
    Fixture f;
    f.signIn(kUid);
    f.gate(true);
    f.create();
    // Download 0 belongs to u1 and is still waiting when download 1 begins for u2, so the test can
    // end them in the opposite order.
    f.signIn(kOther);
    QCOMPARE(f.engine->downloads.size(), std::size_t(2));
    f.engine->finish(1, kSomeRows, 1);
    QCOMPARE(f.state().status, SyncStatus::syncing);

    // Late progress of the old session must be dropped as well, or the state would go back from
    // syncing to downloading.
    f.engine->downloads[0]->progress(7, 7);
    if (oldFails) {
      f.engine->fail(0, std::make_exception_ptr(vt::Error(QStringLiteral("late failure"))));
    } else {
      // No local rows with 3 in the cloud would trip the repair rule in a live session, so this
      // also shows that an overtaken session never gets as far as that error.
      f.engine->finish(0, {}, 3);
    }
    QCOMPARE(f.state().status, SyncStatus::syncing);
    QCOMPARE(f.state().errorMessage, std::optional<QString>());
    QVERIFY(!f.engine->events.contains(QStringLiteral("start:u1")));
    QCOMPARE(f.engine->active, std::optional<QString>(kOther));
    QVERIFY(
        f.log.contains(QStringLiteral("SyncProvider: cloud mirror start abandoned for uid=u1")));
  }

  // ---- Failures and the repair rule ----

  void downloadFailureIsTheErrorState() {
    Fixture f;
    f.signIn(kUid);
    f.gate(true);
    f.create();
    FirestoreToLocalSyncResult failed;
    failed.uid = kUid;
    failed.operation = QStringLiteral("sync_download");
    // The exception carries a result without collections. Only the beginning of its text is
    // compared below, so the details of the result may change freely.
    f.engine->fail(0, std::make_exception_ptr(vt::SyncDownloadException(failed)));
    const SyncState s = f.state();
    QCOMPARE(s.status, SyncStatus::error);
    QVERIFY(s.errorMessage->startsWith(QStringLiteral("SyncDownloadException(operation=")));
    QVERIFY(
        f.log.contains(QStringLiteral("SyncProvider: download failed: SyncDownloadException(")));
    QVERIFY(f.engine->events.filter(QStringLiteral("start:")).isEmpty());
    // A failed start is not retried by itself.
    f.gate(false);
    f.gate(true);
    // The user has not changed, so opening the gate again starts nothing. A retry by hand is what
    // the next tests use to get out of the error.
    QCOMPARE(f.engine->downloads.size(), std::size_t(1));
  }

  // Cloud data and a still-empty local database: the long text at start, the short one after a
  // retry; a retry that succeeds starts the listeners (the mirror runs again) and shows syncing.
  void blankLocalGuardAtStartAndRetry() {
    Fixture f;
    f.signIn(kUid);
    f.gate(true);
    f.create();
    // Four in the cloud and no local rows trip the rule. No progress was reported, so the state's
    // counts stay 0 and 0.
    f.engine->finish(0, {}, 4);
    QCOMPARE(f.state(), (SyncState{SyncStatus::error, 0, 0, kLongBlank}));
    QVERIFY(f.log.contains(
        QStringLiteral("SyncProvider: blank-local guard blocked the start for uid=u1")));

    auto notifier = f.container->notifier(vt::syncProvider);
    // The task is kept rather than waited for: it cannot end before finish() opens its download,
    // so waiting here would block. The spin lets it reach the engine, which adds download 1.
    auto retry = notifier->downloadFromCloud();
    vt::test::spin(20);
    QCOMPARE(f.state().status, SyncStatus::downloading);
    f.engine->finish(1, {}, 4);
    wait(std::move(retry));
    QCOMPARE(f.state(), (SyncState{SyncStatus::error, 0, 0, kShortBlank}));

    auto again = notifier->downloadFromCloud();
    vt::test::spin(20);
    f.engine->finish(2, kSomeRows, 4);
    wait(std::move(again));
    QCOMPARE(f.state().toString(), (SyncState{SyncStatus::syncing, 0, 0, std::nullopt}).toString());
    // A single start in the whole test: neither the blocked start nor the first, equally blank
    // retry attached listeners.
    QCOMPARE(f.engine->events.filter(QStringLiteral("start:")), QStringList{"start:u1"});
  }

  // A listener that fails for good while the mirror runs shows as the error state with its
  // text; Retry downloads and attaches the listeners again.
  void listenerFailureIsTheErrorStateAndRetryAttachesAgain() {
    Fixture f;
    f.signIn(kUid);
    f.gate(true);
    f.create();
    f.engine->finish(0, kSomeRows, 4);
    QCOMPARE(f.state().status, SyncStatus::syncing);
    f.engine->failListener(QStringLiteral("Realtime sync of users/u1/cycles stopped: denied"));
    QCOMPARE(f.state(),
             (SyncState{SyncStatus::error, 0, 0,
                        QStringLiteral("Realtime sync of users/u1/cycles stopped: denied")}));
    auto retry = f.container->notifier(vt::syncProvider)->downloadFromCloud();
    vt::test::spin(20);
    f.engine->finish(1, kSomeRows, 4);
    wait(std::move(retry));
    QCOMPARE(f.state().status, SyncStatus::syncing);
    // The first entry is from the original start and the second from the retry, for the same user.
    QCOMPARE(f.engine->events.filter(QStringLiteral("start:")),
             (QStringList{"start:u1", "start:u1"}));
  }

  void retryFailureAndSignedOutRetry() {
    Fixture f;
    f.create();
    // With nobody signed in the call returns without asking the engine, so the download that fails
    // below is still number 0.
    wait(f.container->notifier(vt::syncProvider)->downloadFromCloud());
    QVERIFY(f.engine->downloads.empty());
    f.signIn(kUid);
    // The gate was never opened in this test, so this download comes from the retry alone: a
    // manual download does not wait for the gate.
    auto retry = f.container->notifier(vt::syncProvider)->downloadFromCloud();
    vt::test::spin(20);
    f.engine->fail(0, std::make_exception_ptr(vt::Error(QStringLiteral("unavailable"))));
    wait(std::move(retry));
    QCOMPARE(f.state(), (SyncState{SyncStatus::error, 0, 0, QStringLiteral("unavailable")}));
  }

  // ---- Deletion pending ----

  void deletionPendingKeepsTheMirrorStopped() {
    Fixture f;
    f.signIn(kUid);
    // Set before the gate and before the controller exists, so the first evaluation already finds
    // the deletion pending.
    f.pending(true);
    f.gate(true);
    f.create();
    QVERIFY(f.engine->downloads.empty());
    QVERIFY(
        f.log.contains(QStringLiteral("[SyncNotifier] Sync stopped: account deletion pending.")));
    // Never started for this user: once cancelled, the next evaluation starts it.
    f.pending(false);
    f.gate(false);
    f.gate(true);
    QCOMPARE(f.engine->downloads.size(), std::size_t(1));
  }

  // Pending while the mirror runs stops it, and a cancel does not start it again for that user.
  void deletionPendingStopsARunningMirror() {
    Fixture f;
    f.signIn(kUid);
    f.gate(true);
    f.create();
    f.engine->finish(0, kSomeRows, 1);
    QCOMPARE(f.state().status, SyncStatus::syncing);
    f.pending(true);
    QCOMPARE(f.state(), SyncState());
    QVERIFY(!f.engine->active);
    f.pending(false);
    f.gate(false);
    f.gate(true);
    // Still the one download from the start. Unlike in the test before, this user's mirror had
    // already been started, so the evaluation finds no switch of user.
    QCOMPARE(f.engine->downloads.size(), std::size_t(1));
    QVERIFY(!f.engine->active);
  }

  // Pending set while the start's download runs: the listeners never start.
  void deletionPendingDuringTheStartDownload() {
    Fixture f;
    f.signIn(kUid);
    f.gate(true);
    f.create();
    const std::uint64_t session = f.container->notifier(vt::syncProvider)->sessionCounter();
    f.pending(true);
    QCOMPARE(f.state(), SyncState());
    // The pending flag leaves the session number as it was, so the number alone cannot tell the
    // running download that its listeners are no longer wanted.
    QCOMPARE(f.container->notifier(vt::syncProvider)->sessionCounter(), session);
    f.engine->finish(0, kSomeRows, 1);
    QVERIFY(f.engine->events.filter(QStringLiteral("start:")).isEmpty());
    QVERIFY(!f.engine->active);
    QVERIFY(f.state().status != SyncStatus::syncing);
  }

  void disposalStopsTheEngine() {
    Fixture f;
    f.signIn(kUid);
    f.gate(true);
    f.create();
    auto engine = f.engine;
    // Keeps the waiting call at hand so that it can be ended after the container is gone.
    auto first = engine->downloads[0];
    f.container.reset();
    QCOMPARE(engine->events.last(), QStringLiteral("stop"));
    FirestoreToLocalSyncResult result;
    first->result = result;
    // The download ends with no controller left. The coroutine waiting for it must notice the
    // disposal and start no listeners; f.state() cannot be used any more, as the container is
    // null.
    first->done.open();
    vt::test::spin(20);
    QVERIFY(engine->events.filter(QStringLiteral("start:")).isEmpty());
  }
};

// Runs with a core application only: the spins and waits need an event loop but no display.
QTEST_GUILESS_MAIN(SyncControllerTest)
#include "sync_controller_test.moc"
