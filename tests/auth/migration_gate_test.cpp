// The migration gate: its branches as scenarios over the app's own services (the real migration,
// counts, owner reset and flags on a local database file and the in-process fake Firestore), and
// the controller's run rules (re-entry, leaving the screen, failures nothing else handles) with
// fakes.
#include "core/services/shared_prefs_provider.h"
#include "core/sync/migration_gate_ready_provider.h"
#include "core/sync/sync_providers.h"
#include "data/local/app_database.h"
#include "data/repositories/local_first.h"
#include "data/repositories/local_planner_seed_repository.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/async_gate.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/local_planner_reset.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/auth/application/migration_gate_controller.h"
#include "features/demo/data/demo_persona_table.h"
#include "platform/async/task.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/firestore/fake/fake_firestore.h"
#include "tests/support/raw_sqlite.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using vt::MigrationGateController;
using vt::MigrationGateDependencies;
using vt::MigrationProgress;
using vt::PlannerDataCounts;
using vt::firestore::ValueMap;
using vt::test::FakeFirebaseAuth;
using vt::test::FakeFirestore;
using vt::test::wait;

namespace {

const QString kUid = QStringLiteral("u1");
// The uid that the fixture's persona table lists as a demo account; u1 is not in that table.
const QString kDemoUid = QStringLiteral("demo-uid");

// A complete time-block document in which only the title varies, so the tests can tell blocks by
// count and title alone.
ValueMap block(const QString& title) {
  return ValueMap{{"title", title},
                  {"category", "growth"},
                  {"priority", 1},
                  {"startAt", "2026-03-09T09:00:00.000Z"},
                  {"endAt", "2026-03-09T10:00:00.000Z"},
                  {"startAtMs", 1},
                  {"status", "planned"},
                  {"createdAt", "2026-03-01T00:00:00.000Z"},
                  {"updatedAt", "2026-03-02T00:00:00.000Z"}};
}

// A mirror engine that does nothing: the gate's scenarios need no download or listener.
class IdleEngine final : public vt::SyncEngine {
 public:
  // Reports success with nothing but the uid filled in, so rows found in the local database come
  // from the seed or the gate's import and never from this engine.
  QCoro::Task<vt::FirestoreToLocalSyncResult> downloadFirestoreToLocal(QString uid,
                                                                       Progress) override {
    vt::FirestoreToLocalSyncResult result;
    result.uid = uid;
    co_return result;
  }
  void startRealtimeSync(const QString&) override {}
  void stopRealtimeSync() override {}
  std::optional<QString> activeUid() const override { return std::nullopt; }
};

// The app's gate over a local database file, a preference file, the fake Firestore and a
// signed-in fake user.
struct AppFixture {
  FakeFirestore cloud;
  std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>();
  // Members are built in the order they are declared, and the paths, the database and the
  // preferences below depend on this directory. Keep it ahead of them; they are then destroyed
  // before it is removed.
  QTemporaryDir dir;
  QString dbPath = dir.filePath(QStringLiteral("vantrel.sqlite"));
  std::shared_ptr<vt::AppDatabase> db =
      std::make_shared<vt::AppDatabase>(vt::AppDatabase::openConnectionAt(dbPath));
  std::shared_ptr<vt::SharedPreferences> prefs =
      wait(vt::SharedPreferences::open(dir.filePath(QStringLiteral("prefs.json"))));
  // Declared after the services it is given, so it is destroyed before this fixture's own
  // references to them.
  std::unique_ptr<vt::ProviderContainer> container;
  std::vector<MigrationProgress> steps;
  // One entry for each time the gate reported that it passed; true means a deletion is pending. It
  // stays empty while the gate is blocked.
  std::vector<bool> reported;
  // Read each time an import starts, so a test can fail one run and let the next succeed on the
  // same gate.
  bool failImport = false;

  AppFixture() {
    vt::Json config = vt::Json::object();
    // The demo test signs in with this same email and uid, which is how the gate recognises the
    // account.
    config["personas"]["developer"]["email"] = "demo@example.com";
    config["personas"]["developer"]["uid"] = kDemoUid.toStdString();
    vt::DemoPersonaTable::install(vt::DemoPersonaTable::fromConfig(config));
    // The cloud, the user, the database, the preferences and the mirror engine are replaced; what
    // the gate builds on them through the container is the app's own code.
    container = std::make_unique<vt::ProviderContainer>(std::vector<vt::Override>{
        vt::firebaseAuthProvider.overrideWithValue(
            std::shared_ptr<vt::firebase::FirebaseAuth>(auth)),
        vt::firestoreProvider.overrideWithValue(cloud.client()),
        vt::appDatabaseProvider.overrideWithValue(db),
        vt::sharedPrefsProvider.overrideWithValue(prefs),
        vt::syncControllerEngineProvider.overrideWithValue(
            std::shared_ptr<vt::SyncEngine>(std::make_shared<IdleEngine>()))});
    (void)wait(db->count(db->localCycles()));
  }

  // The device belongs to `uid` and holds the local starter rows (a cycle and a block).
  void localRowsOf(const QString& uid) {
    // The owner is written before seeding, so the gate finds a device that already belongs to this
    // user. Seeding gives one cycle and one block, the counts the tests compare with.
    wait(prefs->setString(QStringLiteral("current_db_owner_uid"), uid));
    vt::LocalPlannerSeedRepository seed(*db, prefs);
    wait(seed.ensureInitialData());
  }
  // The user document comes first, since an import reads it before the collections. With `blocks`
  // at 0 the cloud holds the user document alone.
  void cloudRowsOf(const QString& uid, int blocks) {
    cloud.deliverChange(QStringLiteral("users/") + uid, {{"uid", uid}});
    for (int i = 0; i < blocks; ++i) {
      cloud.deliverChange(QStringLiteral("users/%1/timeBlocks/b%2").arg(uid).arg(i),
                          block(QStringLiteral("cloud %1").arg(i)));
    }
  }
  void markMigrated(const QString& uid) {
    wait(prefs->setBool(vt::migrationCompleteKeyForUid(uid), true));
  }

  std::unique_ptr<MigrationGateController> gate() {
    MigrationGateDependencies deps = vt::appMigrationGateDependencies(*container);
    // The original function is copied out before the member is replaced; the wrapper below calls
    // this copy, as calling deps.migrate would call itself.
    auto migrate = deps.migrate;
    deps.migrate = [this, migrate](QString uid, vt::MigrationService::ProgressCallback progress)
        -> QCoro::Task<vt::FirestoreToLocalSyncResult> {
      // The import's first read (the user document) fails.
      if (failImport) cloud.failNextRead(14, "cloud unavailable");
      // Records each step and passes it on, so the controller's own progress still moves as in the
      // app.
      vt::MigrationService::ProgressCallback both = [this, progress](const MigrationProgress& p) {
        steps.push_back(p);
        progress(p);
      };
      co_return co_await migrate(std::move(uid), std::move(both));
    };
    auto report = deps.reportPassed;
    deps.reportPassed = [this, report](bool pending) {
      reported.push_back(pending);
      // The app's own report still runs after the recording; the container's ready and pending
      // values, which the tests read, depend on it.
      report(pending);
    };
    return std::make_unique<MigrationGateController>(std::move(deps));
  }

  // Runs the gate once and lets the after-frame report happen.
  void run(MigrationGateController& gate) {
    wait(gate.start());
    vt::test::spin(20);
  }

  // Counts through the raw SQLite helper on the file and not through the app's database object, so
  // the result is what has reached the file. No result row reads as 0.
  int localRows(const char* table) {
    return vt::test::rawRows(dbPath, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table))
        .value(0)
        .toInt();
  }
  // A missing flag and a false one both read as false. Tests that need to tell them apart ask
  // getBool() for has_value().
  bool flag(const QString& key) { return prefs->getBool(key).value_or(false); }
  bool gateReady() { return container->read(vt::migrationGateReadyProvider); }
  bool pendingProvider() { return container->read(vt::accountDeletionPendingProvider); }
};

// Fakes for the controller's own rules.
struct FakeDeps {
  std::shared_ptr<vt::SharedPreferences> prefs;
  QTemporaryDir dir;
  // The dependencies that ran, in call order, with diagnostics entered by their reason; the tests
  // check both what was called and what was not.
  QStringList calls;
  std::optional<QString> uid = kUid;
  bool demo = false;
  std::exception_ptr statusError;
  std::optional<QString> status;
  std::exception_ptr resetError;
  std::shared_ptr<vt::AsyncGate> migrationGate;  // when set, the import waits for it
  // Used twice: as the answer to a local count and as the counts an import reports at its end.
  PlannerDataCounts local{};
  PlannerDataCounts server{};
  std::vector<bool> reported;

  // Opened in the constructor body because `dir` is declared after `prefs` and does not exist yet
  // when `prefs` is initialised.
  FakeDeps() { prefs = wait(vt::SharedPreferences::open(dir.filePath(QStringLiteral("p.json")))); }

  // The lambdas keep a pointer to this object and read its fields when called. A test can
  // therefore change a field between two runs of one gate, but this object has to outlive the gate
  // and any import still running.
  MigrationGateDependencies make() {
    MigrationGateDependencies d;
    d.prefs = prefs;
    d.currentUid = [this] { return uid; };
    d.isDemoAccount = [this]() -> QCoro::Task<bool> { co_return demo; };
    d.readDeletionStatus = [this](QString) -> QCoro::Task<std::optional<QString>> {
      // Recorded before the throw, so a failing read still appears in the list.
      calls << QStringLiteral("status");
      if (statusError) std::rethrow_exception(statusError);
      co_return status;
    };
    d.resetLocalPlanner = [this](QString owner) -> QCoro::Task<> {
      calls << QStringLiteral("reset");
      // Thrown before the owner is written, so a failed reset leaves the device with its former
      // owner and a retry meets the same situation.
      if (resetError) std::rethrow_exception(resetError);
      co_await prefs->setString(QStringLiteral("current_db_owner_uid"), owner);
    };
    d.isMigrationComplete = [this](const QString& id) {
      return prefs->getBool(vt::migrationCompleteKeyForUid(id)).value_or(false);
    };
    d.migrate = [this](QString id, vt::MigrationService::ProgressCallback progress)
        -> QCoro::Task<vt::FirestoreToLocalSyncResult> {
      calls << QStringLiteral("migrate");
      // Reported before the wait below, so a test can see progress while the import is held.
      progress(MigrationProgress{1, 5, QStringLiteral("Cycles")});
      if (migrationGate) co_await migrationGate->opened();
      vt::FirestoreToLocalSyncResult result;
      result.uid = id;
      result.localAfter = local;
      co_return result;
    };
    d.readLocalCounts = [this]() -> QCoro::Task<PlannerDataCounts> {
      calls << QStringLiteral("local counts");
      co_return local;
    };
    d.readServerCounts = [this](QString) -> QCoro::Task<PlannerDataCounts> {
      calls << QStringLiteral("server counts");
      co_return server;
    };
    d.diagnostics = [this](QString reason) -> QCoro::Task<> {
      calls << reason;
      co_return;
    };
    d.invalidateRepository = [this] { calls << QStringLiteral("invalidate"); };
    d.reportPassed = [this](bool pending) { reported.push_back(pending); };
    return d;
  }
};

}  // namespace

// The first group runs the app's services through AppFixture and checks stored rows and flags; the
// second uses FakeDeps, where the order of calls and errors can be set exactly.
class MigrationGateTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- Scenarios over the app's services ----

  void newAccountOnThisDeviceImportsWithProgressAndBecomesLocalFirst() {
    AppFixture f;
    f.cloudRowsOf(kUid, 2);
    f.auth->signIn(kUid, QStringLiteral("u1@example.com"));
    auto gate = f.gate();
    f.run(*gate);
    QVERIFY(gate->done());
    QVERIFY(!gate->deletionPending());
    // One step for each of the five collections, the last being "Reviews" as 5 of 5.
    QCOMPARE(f.steps.size(), std::size_t(5));
    // The extra parentheses keep the commas inside the braces from being taken as macro arguments.
    QCOMPARE(f.steps.back(), (MigrationProgress{5, 5, QStringLiteral("Reviews")}));
    QCOMPARE(f.localRows("local_time_blocks"), 2);
    QVERIFY(vt::isUserLocalFirst(*f.prefs, kUid));
    QVERIFY(f.flag(vt::migrationCompleteKeyForUid(kUid)));
    QCOMPARE(f.prefs->getString(QStringLiteral("current_db_owner_uid")),
             std::optional<QString>(kUid));
    QCOMPARE(f.reported, std::vector<bool>{false});
    QVERIFY(f.gateReady());
    QVERIFY(!f.pendingProvider());
  }

  // A first sync reads each cloud document once: the diagnostics before the import take their
  // server counts from the read the import then goes on with, and those after it from the
  // import's result, so no count of their own reaches the service. An imported device's
  // diagnostics still ask the service for its counts.
  void diagnosticsOfAFirstSyncReadNothingOfTheirOwn_data() {
    QTest::addColumn<bool>("migrated");
    // Five is one count request per collection: cycles, weekly templates, time blocks, sleep and
    // reviews.
    QTest::addColumn<int>("countsAsked");
    QTest::newRow("first sync") << false << 0;
    QTest::newRow("imported before") << true << 5;
  }
  void diagnosticsOfAFirstSyncReadNothingOfTheirOwn() {
    QFETCH(bool, migrated);
    QFETCH(int, countsAsked);
    AppFixture f;
    f.cloudRowsOf(kUid, 3);
    // The device already belongs to this account, so both rows begin without a change of owner.
    wait(f.prefs->setString(QStringLiteral("current_db_owner_uid"), kUid));
    if (migrated) {
      f.localRowsOf(kUid);
      f.markMigrated(kUid);
    }
    f.auth->signIn(kUid);
    // Has to exist before the gate runs, because the diagnostics are checked through their log
    // lines.
    vt::log::Capture log;
    auto gate = f.gate();
    f.run(*gate);
    QVERIFY(gate->done());
    QCOMPARE(f.cloud.countsAnswered(), countsAsked);
    const QStringList lines = log.lines().filter(QStringLiteral("[SyncDiagnostics] "));
    // A first sync logs diagnostics before and after the import; with the import already done
    // there is a single line.
    QCOMPARE(lines.size(), migrated ? qsizetype(1) : qsizetype(2));
    for (const QString& line : lines) {
      // Both rows must log the same server counts, whether they came from the import's own reads
      // or from count requests.
      QVERIFY2(line.contains(QStringLiteral(
                   " serverCounts={cycles: 0, weeklyTemplates: 0, timeBlocks: 3, sleep: 0, "
                   "reviews: 0, total: 3} serverCountError=null ")),
               qPrintable(line));
    }
    if (!migrated) {
      QCOMPARE(f.localRows("local_time_blocks"), 3);
      // Three blocks, each sent once: a second read of the collection for the diagnostics would
      // make this 6.
      QCOMPARE(f.cloud.listenDocumentsSent(), 3);
    }
  }

  void migratedLocalFirstUserWithLocalRowsPassesWithoutImport() {
    AppFixture f;
    f.localRowsOf(kUid);
    f.cloudRowsOf(kUid, 3);
    f.markMigrated(kUid);
    // Owner, rows, completed import and local-first mark are now all in place, which is the state
    // of an ordinary later start.
    wait(vt::setUserLocalFirst(*f.prefs, kUid));
    f.auth->signIn(kUid);
    auto gate = f.gate();
    f.run(*gate);
    QVERIFY(gate->done());
    QVERIFY(f.steps.empty());
    QCOMPARE(f.localRows("local_time_blocks"), 1);  // the local rows, not the cloud's three
    QVERIFY(f.gateReady());
  }

  // A service that takes the request and never answers: the user whose imported planner is on
  // the device gets into it within a few seconds, and nothing is reset or imported.
  void stalledServiceDoesNotKeepTheOwnerOutOfTheLocalPlanner() {
    AppFixture f;
    f.localRowsOf(kUid);
    f.markMigrated(kUid);
    wait(vt::setUserLocalFirst(*f.prefs, kUid));
    f.auth->signIn(kUid);
    // Switched on after the local setup and before the gate exists, so every cloud request the
    // gate makes is left without an answer.
    f.cloud.answerNever(true);
    auto gate = f.gate();
    // The 8 s limit is the point of the test: a gate that waited for the service without a limit
    // of its own would never finish here.
    wait(gate->start(), 8000);
    vt::test::spin(20);
    QVERIFY(gate->done());
    QVERIFY(!gate->deletionPending());
    QVERIFY(f.steps.empty());
    QCOMPARE(f.localRows("local_time_blocks"), 1);
    QVERIFY(f.gateReady());
  }

  void blankLocalOverCloudDataBlocksUntilRetryImports() {
    AppFixture f;
    // Only the owner is written and nothing is seeded, so the flags claim a finished import while
    // the tables are empty.
    wait(f.prefs->setString(QStringLiteral("current_db_owner_uid"), kUid));
    f.cloudRowsOf(kUid, 2);
    f.markMigrated(kUid);
    wait(vt::setUserLocalFirst(*f.prefs, kUid));
    f.auth->signIn(kUid);
    auto gate = f.gate();
    f.run(*gate);
    QVERIFY(gate->blocked());
    QVERIFY(!gate->done());
    QCOMPARE(gate->message(),
             std::optional<QString>(MigrationGateController::blankLocalExplanation()));
    // The next run imports again, whatever the older device-wide flag says.
    wait(f.prefs->setBool(QStringLiteral("firestore_to_local_migration_complete"), true));
    // The blocked run has taken back this account's completed flag. That is what makes the next
    // run import, and the device-wide flag just set must not stand in for it.
    QVERIFY(!f.flag(vt::migrationCompleteKeyForUid(kUid)));
    QVERIFY(f.reported.empty());
    QVERIFY(!f.gateReady());

    // The same gate object runs again, as with the Retry button; the blocked state has to be
    // cleared by the run itself.
    f.run(*gate);
    QVERIFY(gate->done());
    QVERIFY(!gate->blocked());
    QCOMPARE(f.localRows("local_time_blocks"), 2);
    QCOMPARE(f.reported, std::vector<bool>{false});
  }

  // There is not even a user document in the cloud. Empty on both sides is a valid planner and not
  // a lost one, so the gate passes and the import counts as done.
  void accountWithoutCloudDataPassesWithAnEmptyPlanner() {
    AppFixture f;
    f.auth->signIn(kUid);
    auto gate = f.gate();
    f.run(*gate);
    QVERIFY(gate->done());
    QCOMPARE(f.localRows("local_cycles"), 0);
    QVERIFY(f.flag(vt::migrationCompleteKeyForUid(kUid)));
  }

  void pendingDeletionShowsThePendingScreenWithoutImport() {
    AppFixture f;
    // The device belongs to another user, so a run that went past the deletion check would have to
    // reset the planner, and the checks below would see it.
    f.localRowsOf(QStringLiteral("someone-else"));
    f.cloudRowsOf(kUid, 2);
    f.cloud.deliverChange(QStringLiteral("deletionRequests/") + kUid,
                          {{"status", "pending"},
                           {"scheduledDeleteAt", "2026-03-18T00:00:00Z"},
                           {"canCancelUntil", "2026-03-17T00:00:00Z"}});
    f.auth->signIn(kUid);
    auto gate = f.gate();
    f.run(*gate);
    QVERIFY(gate->done());
    QVERIFY(gate->deletionPending());
    // Remembered on the device, so a later start knows of the deletion even when the cloud cannot
    // be reached.
    QVERIFY(f.flag(vt::deletionPendingKeyForUid(kUid)));
    // Nothing of the device's planner changed hands.
    QCOMPARE(f.prefs->getString(QStringLiteral("current_db_owner_uid")),
             std::optional<QString>(QStringLiteral("someone-else")));
    QCOMPARE(f.localRows("local_time_blocks"), 1);
    QVERIFY(f.steps.empty());
    QCOMPARE(f.reported, std::vector<bool>{true});
    QVERIFY(f.pendingProvider());
    // A pending deletion also counts as passing the gate: it reports true and becomes ready, and
    // the pending flag is what selects the screen.
    QVERIFY(f.gateReady());
  }

  void knownPendingDeletionThatIsGoneIsClearedAndTheGateGoesOn() {
    AppFixture f;
    f.cloudRowsOf(kUid, 1);
    // The device remembers a deletion while the cloud holds no request, as after it was cancelled
    // elsewhere.
    wait(f.prefs->setBool(vt::deletionPendingKeyForUid(kUid), true));
    f.auth->signIn(kUid);
    auto gate = f.gate();
    f.run(*gate);
    QVERIFY(gate->done());
    QVERIFY(!gate->deletionPending());
    // The key must be removed and not just set to false, hence has_value() and not flag().
    QVERIFY(!f.prefs->getBool(vt::deletionPendingKeyForUid(kUid)).has_value());
    QCOMPARE(f.localRows("local_time_blocks"), 1);
  }

  void demoAccountOpensTheHubAndLeavesTheOwnersPlannerAlone() {
    AppFixture f;
    f.localRowsOf(kUid);
    // The demo account has cloud rows of its own, so a mistaken import would change the counts
    // checked below.
    f.cloudRowsOf(kDemoUid, 4);
    f.auth->signIn(kDemoUid, QStringLiteral("demo@example.com"));
    auto gate = f.gate();
    f.run(*gate);
    QVERIFY(gate->done());
    QVERIFY(!gate->deletionPending());
    QCOMPARE(f.localRows("local_time_blocks"), 1);
    QCOMPARE(f.localRows("local_cycles"), 1);
    QCOMPARE(f.prefs->getString(QStringLiteral("current_db_owner_uid")),
             std::optional<QString>(kUid));
    // No flag may be written for the demo account, not even false.
    QVERIFY(!f.prefs->getBool(vt::migrationCompleteKeyForUid(kDemoUid)).has_value());
    QVERIFY(!f.prefs->getBool(vt::localFirstKeyForUid(kDemoUid)).has_value());
    QVERIFY(f.steps.empty());
  }

  void failedImportShowsTheRepairViewAndRetryRunsAgain() {
    AppFixture f;
    f.cloudRowsOf(kUid, 2);
    f.auth->signIn(kUid);
    auto gate = f.gate();
    f.failImport = true;
    f.run(*gate);
    QVERIFY(gate->blocked());
    // The expected text is the explanation for an empty error less its last three characters, so
    // this compares just the opening; the error itself is looked for next.
    QVERIFY2(gate->message()->startsWith(
                 MigrationGateController::downloadFailureExplanation(QString()).chopped(3)),
             qPrintable(*gate->message()));
    QVERIFY(gate->message()->contains(QStringLiteral("cloud unavailable")));
    QVERIFY(f.reported.empty());
    // The import failed on its first read, before any row was written.
    QCOMPARE(f.localRows("local_time_blocks"), 0);
    f.failImport = false;
    f.run(*gate);
    QVERIFY(gate->done());
    QCOMPARE(f.localRows("local_time_blocks"), 2);
  }

  // A database file that is no database: Retry alone can never mend it, so the repair view names
  // the file and offers to move it aside; the file is kept beside, and the cloud data is
  // imported into a new one.
  void damagedDatabaseIsMovedAsideAndTheCloudDataImported_data() {
    QTest::addColumn<bool>("migrated");
    QTest::newRow("imported before") << true;
    QTest::newRow("first import") << false;
  }
  void damagedDatabaseIsMovedAsideAndTheCloudDataImported() {
    QFETCH(bool, migrated);
    AppFixture f;
    f.localRowsOf(kUid);
    if (migrated) {
      f.markMigrated(kUid);
      wait(vt::setUserLocalFirst(*f.prefs, kUid));
    }
    f.cloudRowsOf(kUid, 2);
    f.auth->signIn(kUid);
    const QByteArray garbage = QByteArray("this is not a database file ").repeated(200);
    {
      // The inner block closes the file, so the garbage is written out in full before the gate
      // reads the database.
      QFile file(f.dbPath);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(garbage);
    }
    auto gate = f.gate();
    f.run(*gate);
    QVERIFY(gate->blocked());
    QCOMPARE(gate->repairReason(), MigrationGateController::RepairReason::damagedDatabase);
    QCOMPARE(gate->damagedFile(), f.dbPath);
    QVERIFY(gate->message()->contains(f.dbPath));
    // A plain retry must end in the same repair reason: running the gate again neither mends nor
    // moves the file.
    f.run(*gate);
    QCOMPARE(gate->repairReason(), MigrationGateController::RepairReason::damagedDatabase);

    // One call does the whole repair: it moves the file aside and runs the gate again, so the
    // import is finished when it returns.
    wait(gate->moveDamagedDatabaseAside());
    vt::test::spin(20);
    QVERIFY(gate->done());
    QVERIFY(gate->movedTo());
    QVERIFY(gate->movedTo()->startsWith(f.dbPath + QStringLiteral(".damaged-")));
    QFile kept(*gate->movedTo());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Compared byte for byte, because the file moved aside may be the user's only copy of unsynced
    // work and must not be altered.
    QCOMPARE(kept.readAll(), garbage);
    // The two cloud blocks and not the one seeded block, so the rows come from the import into the
    // new file.
    QCOMPARE(f.localRows("local_time_blocks"), 2);
    QVERIFY(f.gateReady());
  }

  // ---- The controller's run rules ----

  void pendingVerifyThatCannotReachTheCloudKeepsThePendingScreen() {
    FakeDeps d;
    // The stored flag is what separates this test from the next one: with it, a failed check keeps
    // the pending screen; without it, the gate goes on.
    wait(d.prefs->setBool(vt::deletionPendingKeyForUid(kUid), true));
    d.statusError = std::make_exception_ptr(vt::Error(std::string("offline")));
    vt::log::Capture log;
    MigrationGateController gate(d.make());
    wait(gate.start());
    vt::test::spin(10);
    QVERIFY(gate.done());
    QVERIFY(gate.deletionPending());
    QVERIFY(d.prefs->getBool(vt::deletionPendingKeyForUid(kUid)).value_or(false));
    QVERIFY(log.contains(
        QStringLiteral("[MigrationGate] Pending deletion verify failed (non-blocking): offline")));
    // No reset while the deletion is uncertain, so the local planner stays as it is.
    QVERIFY(!d.calls.contains(QStringLiteral("reset")));
    QCOMPARE(d.reported, std::vector<bool>{true});
  }

  void uncheckedDeletionReadFailureDoesNotBlock() {
    FakeDeps d;
    d.statusError = std::make_exception_ptr(vt::Error(std::string("offline")));
    // Gives the fake import a result with one row, so the planner is not blank when the gate
    // passes.
    d.local = PlannerDataCounts{.cycles = 1};
    vt::log::Capture log;
    MigrationGateController gate(d.make());
    wait(gate.start());
    QVERIFY(gate.done());
    QVERIFY(!gate.deletionPending());
    QVERIFY(log.contains(
        QStringLiteral("[MigrationGate] Pending deletion check failed (non-blocking): offline")));
  }

  void blankLocalCheckReadsLocalCountsFirst_data() {
    QTest::addColumn<int>("localRows");
    QTest::addColumn<int>("serverRows");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QStringList>("reads");
    // With 3 local rows the answer is known, so the server is not asked although it holds 5.
    QTest::newRow("local rows: no cloud read")
        << 3 << 5 << false << QStringList{QStringLiteral("local counts")};
    QTest::newRow("blank local, cloud rows")
        << 0 << 5 << true
        << QStringList{QStringLiteral("local counts"), QStringLiteral("server counts")};
    QTest::newRow("blank on both sides")
        << 0 << 0 << false
        << QStringList{QStringLiteral("local counts"), QStringLiteral("server counts")};
  }
  void blankLocalCheckReadsLocalCountsFirst() {
    QFETCH(int, localRows);
    QFETCH(int, serverRows);
    QFETCH(bool, blocked);
    QFETCH(QStringList, reads);
    FakeDeps d;
    wait(d.prefs->setString(QStringLiteral("current_db_owner_uid"), kUid));
    // With the owner set and the import marked as done, the gate skips both and comes to the
    // blank-local check.
    wait(d.prefs->setBool(vt::migrationCompleteKeyForUid(kUid), true));
    d.local = PlannerDataCounts{.timeBlocks = localRows};
    d.server = PlannerDataCounts{.timeBlocks = serverRows};
    MigrationGateController gate(d.make());
    wait(gate.start());
    QCOMPARE(gate.blocked(), blocked);
    QCOMPARE(gate.done(), !blocked);
    // Keeps just the two count reads, whose entries end in "counts", in the order they were made.
    QStringList counted;
    for (const QString& call : d.calls)
      if (call.endsWith(QStringLiteral("counts"))) counted << call;
    QCOMPARE(counted, reads);
    // Not local-first before: passing marks the account local-first.
    QCOMPARE(vt::isUserLocalFirst(*d.prefs, kUid), !blocked);
  }

  // The diagnostics after an import that read the collections carry the import's counts; after
  // one that read nothing they are collected as ever.
  void completeDiagnosticsTakeTheImportsCounts_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("diagnostics");
    // An import that read the collections has true server counts to pass on. The other two rows
    // did not read them, so their diagnostics are collected by the plain function.
    QTest::newRow("read") << "migration"
                          << "migration_gate_complete timeBlocks=4";
    QTest::newRow("no user document") << "migration_no_user_doc"
                                      << "migration_gate_complete";
    QTest::newRow("done before") << "migration_skipped_complete"
                                 << "migration_gate_complete";
  }
  void completeDiagnosticsTakeTheImportsCounts() {
    QFETCH(QString, operation);
    QFETCH(QString, diagnostics);
    FakeDeps d;
    MigrationGateDependencies deps = d.make();
    // Replaces the fake's import, so "migrate" does not appear in the calls of this test.
    deps.migrate = [operation](QString id, vt::MigrationService::ProgressCallback)
        -> QCoro::Task<vt::FirestoreToLocalSyncResult> {
      vt::FirestoreToLocalSyncResult result;
      result.uid = id;
      result.operation = operation;
      if (operation == QLatin1String("migration")) {
        // Four documents on the server must come out as "timeBlocks=4" in the recorded reason.
        result.collections.push_back(
            vt::SyncCollectionResult{.collection = "timeBlocks", .serverCount = 4});
        result.localAfter = PlannerDataCounts{.timeBlocks = 4};
      } else {
        result.localAfter = PlannerDataCounts{.cycles = 1};
      }
      co_return result;
    };
    deps.diagnosticsWithCounts = [&d](QString reason, PlannerDataCounts counts) -> QCoro::Task<> {
      // The count added to the reason shows which of the two diagnostics functions was called.
      d.calls << reason + QStringLiteral(" timeBlocks=") + QString::number(counts.timeBlocks);
      co_return;
    };
    MigrationGateController gate(std::move(deps));
    wait(gate.start());
    QVERIFY(gate.done());
    // The entry before the import has no counts in any row, since nothing has been read at that
    // point.
    QCOMPARE(d.calls.filter(QStringLiteral("migration_gate_")),
             (QStringList{QStringLiteral("migration_gate_start"), diagnostics}));
  }

  void retryWhileRunningDoesNothing() {
    FakeDeps d;
    d.migrationGate = std::make_shared<vt::AsyncGate>();
    d.local = PlannerDataCounts{.cycles = 1};
    MigrationGateController gate(d.make());
    // Kept and not awaited: the run goes on until the import, which waits for the closed gate.
    QCoro::Task<> first = gate.start();
    const std::optional<MigrationProgress> cycles({1, 5, QStringLiteral("Cycles")});
    // Polls until the first progress step shows, which proves that the run is inside the import
    // before the second start is tried.
    QTRY_COMPARE_WITH_TIMEOUT(gate.progress(), cycles, 5000);
    QVERIFY(gate.running());
    // The import is still held here, so this wait would time out if the second call joined the
    // first run or started its own.
    wait(gate.start());  // returns at once
    QCOMPARE(d.calls.count(QStringLiteral("migrate")), 1);
    d.migrationGate->open();
    wait(std::move(first));
    QVERIFY(gate.done());
    QCOMPARE(d.calls.count(QStringLiteral("migrate")), 1);
  }

  void leavingTheScreenMidRunMarksNothing() {
    FakeDeps d;
    d.migrationGate = std::make_shared<vt::AsyncGate>();
    d.local = PlannerDataCounts{.cycles = 1};
    auto gate = std::make_unique<MigrationGateController>(d.make());
    // Spawned, because the gate is destroyed before its run ends and no caller is left to await
    // it.
    vt::spawn(gate->start());
    vt::test::spin(10);
    // Destroys the controller while its import is suspended. Opening the gate then resumes the
    // import, which must not touch the destroyed object or go on to the steps after it.
    gate.reset();
    d.migrationGate->open();
    vt::test::spin(20);
    QVERIFY(d.reported.empty());
    QVERIFY(!d.calls.contains(QStringLiteral("invalidate")));
    // Passing would have marked the account local-first, so a missing mark shows that the run
    // stopped.
    QVERIFY(!vt::isUserLocalFirst(*d.prefs, kUid));
  }

  void failureNothingElseHandlesEndsInTheRepairView() {
    FakeDeps d;
    // No owner is stored in this test, so the gate has to reset the planner first and meets this
    // error.
    d.resetError = std::make_exception_ptr(vt::Error(std::string("disk full")));
    MigrationGateController gate(d.make());
    wait(gate.start());
    QVERIFY(gate.blocked());
    // A failed run must clear the running mark, or the retry below would return at once and do
    // nothing.
    QVERIFY(!gate.running());
    QCOMPARE(gate.message(),
             std::optional<QString>(
                 MigrationGateController::downloadFailureExplanation(QStringLiteral("disk full"))));
    QVERIFY(d.reported.empty());
    // Retry runs the whole gate again.
    d.resetError = nullptr;
    // The cause is gone, and the import now reports one row, so the second run can pass.
    d.local = PlannerDataCounts{.cycles = 1};
    wait(gate.start());
    QVERIFY(gate.done());
  }

  void demoByClaimSkipsEverything() {
    FakeDeps d;
    // The uid is still the ordinary u1, so the account check alone decides here and not the uid.
    d.demo = true;
    MigrationGateController gate(d.make());
    wait(gate.start());
    QVERIFY(gate.done());
    // The single call means that no deletion check, reset, import, count or diagnostics ran; the
    // repositories are still invalidated for the demo account.
    QCOMPARE(d.calls, QStringList{QStringLiteral("invalidate")});
  }
};

// Supplies main() with a QCoreApplication, which runs the event loop the coroutines and timers
// need without a display.
QTEST_GUILESS_MAIN(MigrationGateTest)
#include "migration_gate_test.moc"
