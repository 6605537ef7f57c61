// The mirror engine against the in-process fake Firestore service and a fake authentication
// client: the counts, result line and repair rule; the download's newer-wins rules, progress and
// failures; pushes, echoes, deletes, the full upload; and each mended fault where a fault must be
// injected (a refused commit, a dropped stream, a malformed document, a change of user mid-run).

#include "core/utils/clock.h"
#include "core/utils/planner_rules.h"
#include "data/local/sync_outbox.h"
#include "data/models/time_block_fields.h"
#include "data/repositories/planner_repository.h"
#include "data/services/firestore_to_local_sync_result.h"
#include "data/services/local_planner_reset.h"
#include "data/services/migration_service.h"
#include "data/services/planner_data_counts.h"
#include "data/services/startup_repair.h"
#include "data/services/sync_diagnostics.h"
#include "data/services/sync_documents.h"
#include "data/services/sync_download_exception.h"
#include "data/services/task_timeout.h"
#include "platform/async/task.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/firebase/firestore/timestamp.h"
#include "platform/logging/log.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/cloud_repository/stream_recorder.h"
#include "tests/firestore/fake/fake_firestore.h"
#include "tests/repository/planner_repository_contract.h"
#include "tests/support/raw_sqlite.h"
#include "tests/support/wait.h"
#include "tests/sync/sync_device.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

Q_DECLARE_METATYPE(vt::firestore::Value)
Q_DECLARE_METATYPE(std::vector<std::size_t>)

using vt::DateTime;
using vt::FirestoreToLocalSyncResult;
using vt::Json;
using vt::PlannerDataCounts;
using vt::SyncCollectionResult;
using vt::SyncService;
using vt::SyncUpload;
using vt::firestore::Value;
using vt::firestore::ValueArray;
using vt::firestore::ValueMap;
using vt::test::at;
using vt::test::docPath;
using vt::test::FakeFirebaseAuth;
using vt::test::FakeFirestore;
using vt::test::SyncDevice;
using vt::test::wait;

namespace {

const QString kUid = QStringLiteral("u1");
const QString kOther = QStringLiteral("u2");

SyncService::Options quickOptions() {
  SyncService::Options o;
  o.retryInitialDelay = std::chrono::milliseconds(200);
  o.retryMaxDelay = std::chrono::milliseconds(400);
  return o;
}

ValueMap blockDoc(const QString& title, const QString& updatedAt,
                  const QString& status = "planned") {
  const DateTime start = at(2026, 3, 9, 9);
  return ValueMap{{"blockId", "b"},
                  {"title", title},
                  {"category", "growth"},
                  {"priority", 2},
                  {"startAt", start.toUtc().toIso8601String()},
                  {"endAt", start.toUtc().toIso8601String()},
                  {"startAtMs", start.millisecondsSinceEpoch()},
                  {"endAtMs", start.millisecondsSinceEpoch()},
                  {"status", status},
                  {"createdAt", "2026-03-01T00:00:00.000Z"},
                  {"updatedAt", updatedAt}};
}

// A fake service, a fake signed-in user and one device owned by that user.
struct Fixture {
  FakeFirestore service;
  std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>();
  std::shared_ptr<vt::firestore::Firestore> client = service.client();
  std::unique_ptr<SyncDevice> device;

  explicit Fixture(SyncService::Options options = quickOptions()) {
    auth->signIn(kUid, QStringLiteral("u1@example.com"));
    device = std::make_unique<SyncDevice>(client, auth, options);
    device->own(kUid);
  }

  std::size_t commitCount() const { return service.commits().size(); }

  // Starts the listeners and waits until every collection delivered its first snapshot (the
  // listeners of a download's read are taken over, not attached again).
  void startAndSettle() {
    const int before = service.listenStreamsOpened();
    device->engine->startRealtimeSync(kUid);
    QVERIFY(QTest::qWaitFor(
        [&] {
          return service.listenStreamsOpened() >= before + 5 || device->engine->listenersLive();
        },
        5000));
    vt::test::spin(300);
    wait(device->engine->waitForRuns());
  }

  // The title of the cloud's copy of a block ("" while it has none).
  QString cloudTitle(const QString& id) const {
    const auto doc = service.document(docPath(kUid, "timeBlocks", id));
    return doc && doc->count("title") ? doc->at("title").asQString() : QString();
  }

  // With the listeners live, a block made on the device whose write reached the cloud and
  // whose echo came back; returns its id.
  QString settledBlock() {
    startAndSettle();
    const QString id = device->createBlock(kUid, "first", at(2026, 3, 9, 9), at(2026, 3, 9, 10));
    if (!QTest::qWaitFor([&] { return cloudTitle(id) == QLatin1String("first"); }, 5000)) {
      return QString();
    }
    wait(device->engine->waitForWrites());
    vt::test::spin(300);
    wait(device->engine->waitForRuns());
    return id;
  }
};

// A device whose planner holds blocks the cloud lacks, over a client whose calls the service
// holds fail soon (a commit is then tried again while the mirror runs).
struct UploadFixture {
  FakeFirestore service;
  std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>();
  std::shared_ptr<vt::firestore::Firestore> client;
  std::unique_ptr<SyncDevice> device;
  // The blocks added, with their starts, in id order: the order the start reads them in.
  std::vector<std::pair<QString, DateTime>> blocks;

  UploadFixture() {
    vt::firestore::FirestoreSettings settings = service.settings();
    settings.callTimeout = std::chrono::milliseconds(1000);
    client = vt::firestore::createGrpcFirestore(settings);
    auth->signIn(kUid, QStringLiteral("u1@example.com"));
    device = std::make_unique<SyncDevice>(client, auth, quickOptions());
    device->own(kUid);
  }

  // Adds blocks of ten minutes, one a minute apart.
  void addBlocks(int count) {
    for (int i = 0; i < count; ++i) {
      const DateTime start = at(2026, 3, 9, 6).addMinutes(i);
      blocks.emplace_back(wait(device->local->createTimeBlock(vt::TimeBlockFields{
                              QStringLiteral("block %1").arg(i), QStringLiteral("growth"), 1, start,
                              start.addMinutes(10)})),
                          start);
    }
    std::sort(blocks.begin(), blocks.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
  }

  std::size_t outboxDocuments() const {
    return wait(device->db->transaction(
                    [](vt::sql::Transaction& tx) { return vt::SyncOutbox::documents(tx, kUid); }))
        .size();
  }

  // The user signs out while the mirror runs, signs in again and the mirror starts again.
  void signOutAndIn() {
    device->engine->stopRealtimeSync();
    auth->signOutNow();
    wait(device->engine->waitForRuns());
    auth->signIn(kUid, QStringLiteral("u1@example.com"));
    device->engine->startRealtimeSync(kUid);
  }

  // The app quits while the mirror runs (its engine stopped and gone), starts again with a new
  // engine over the same database and runs the mirror.
  void quitAndStart() {
    device->engine->stopRealtimeSync();
    wait(device->engine->waitForRuns());
    device->engine =
        std::make_shared<SyncService>(device->db, client, auth, device->prefs, quickOptions());
    device->engine->startRealtimeSync(kUid);
  }

  // Until the outbox is empty, every listener is live and no write is on its way, and the
  // deliveries of the last writes had time to come.
  [[nodiscard]] bool waitUntilSent() {
    if (!QTest::qWaitFor(
            [&] { return outboxDocuments() == 0 && device->engine->listenersLive(); }, 60000)) {
      return false;
    }
    wait(device->engine->waitForWrites());
    vt::test::spin(300);
    return true;
  }

  // Every local block is in the cloud as it is here; a block deleted here also with the time of
  // its deletion.
  void verifyCloudHoldsEveryBlock(std::size_t count, const std::vector<QString>& deleted = {}) {
    const auto local =
        wait(vt::sync::readLocalDocuments(*device->db, vt::sync::Collection::timeBlocks));
    QCOMPARE(local.size(), count);
    for (const auto& doc : local) {
      auto cloud = service.document(docPath(kUid, "timeBlocks", doc.id));
      QVERIFY2(cloud.has_value(), qPrintable(doc.id));
      if (std::find(deleted.begin(), deleted.end(), doc.id) != deleted.end()) {
        QVERIFY2(cloud->erase("deletedAt") == 1, qPrintable(doc.id));
      }
      QCOMPARE(*cloud, doc.fields);
    }
  }
};

}  // namespace

class SyncServiceFakeTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- Counts, result line, repair rule ----

  void countsAndResultLine() {
    PlannerDataCounts counts{.cycles = 2, .timeBlocks = 5};
    QCOMPARE(counts.toString(),
             QStringLiteral("{cycles: 2, weeklyTemplates: 0, timeBlocks: 5, sleep: 0, reviews: "
                            "0, total: 7}"));
    FirestoreToLocalSyncResult result;
    result.uid = kUid;
    result.operation = QStringLiteral("sync_download");
    result.collections.push_back(SyncCollectionResult{QStringLiteral("cycles"),
                                                      2,
                                                      1,
                                                      std::chrono::milliseconds(12),
                                                      {QStringLiteral("c9: bad")}});
    result.collections.push_back(
        SyncCollectionResult{QStringLiteral("timeBlocks"), 5, 5, std::chrono::milliseconds(3), {}});
    result.localAfter = counts;
    result.duration = std::chrono::milliseconds(40);
    QCOMPARE(result.serverCounts(), (PlannerDataCounts{.cycles = 2, .timeBlocks = 5}));
    QCOMPARE(result.toLogLine(),
             QStringLiteral("operation=sync_download uid=u1 skipped=false totalServer=7 "
                            "totalLocalWritten=6 localBefore={cycles: 0, weeklyTemplates: 0, "
                            "timeBlocks: 0, sleep: 0, reviews: 0, total: 0} localAfter={cycles: 2, "
                            "weeklyTemplates: 0, timeBlocks: 5, sleep: 0, reviews: 0, total: 7} "
                            "durationMs=40 collections=[cycles:server=2,localWritten=1,ms=12,"
                            "failures=1 | timeBlocks:server=5,localWritten=5,ms=3,failures=0]"));
    FirestoreToLocalSyncResult skipped;
    skipped.uid = kUid;
    skipped.operation = QStringLiteral("migration_skipped_complete");
    skipped.skipped = true;
    QVERIFY(skipped.toLogLine().contains(QStringLiteral(" totalServer=0 totalLocalWritten=0 ")));
    QVERIFY(skipped.toLogLine().endsWith(QStringLiteral(" collections=[]")));
  }

  void repairRule_data() {
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("server");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("settings row only over cloud data") << 1 << 9 << false;
    QTest::newRow("empty cloud, empty local") << 0 << 0 << false;
    QTest::newRow("empty cloud, local data") << 4 << 0 << false;
    QTest::newRow("one cloud document, empty local") << 0 << 1 << true;
  }
  void repairRule() {
    QFETCH(int, local);
    QFETCH(int, server);
    QFETCH(bool, blocked);
    const auto decision = vt::decideStartupRepair(PlannerDataCounts{.reviews = local},
                                                  PlannerDataCounts{.timeBlocks = server});
    QCOMPARE(decision == vt::SyncRepairDecision::blockBlankLocal, blocked);
  }

  void localAndCloudCounts() {
    Fixture f;
    auto& d = *f.device;
    const QString id = d.createBlock(kUid, "gone", at(2026, 3, 9, 9), at(2026, 3, 9, 10));
    wait(d.local->deleteTimeBlock(id));
    wait(d.local->saveUserSettings(Json{{"visibleStartHour", 6}}));
    QCOMPARE(wait(vt::readLocalPlannerCounts(*d.db)),
             (PlannerDataCounts{.timeBlocks = 1, .reviews = 1}));
    f.service.deliverChange(docPath(kUid, "timeBlocks", "x"), blockDoc("x", "t", "deleted"));
    f.service.deliverChange(docPath(kUid, "sleep", "2026-03-09"), ValueMap{{"hours", 7}});
    const int readBefore = f.service.documentsRead();
    QCOMPARE(wait(vt::readFirestorePlannerCounts(f.client, kUid)),
             (PlannerDataCounts{.timeBlocks = 1, .sleep = 1}));
    // The service counts them: no document is sent.
    QCOMPARE(f.service.documentsRead(), readBefore);
    QCOMPARE(f.service.countsAnswered(), 5);
    f.service.delayNext(600);
    try {
      (void)wait(vt::readFirestorePlannerCounts(f.client, kUid, std::chrono::milliseconds(100)));
      QFAIL("no time-out");
    } catch (const vt::Error& e) {
      QCOMPARE(e.code(), std::string("timeout"));
    }
  }

  // A task begun early keeps its answer or failure until it is asked for; a limit counts from
  // the start and fixes the outcome at whichever comes first (a later answer is dropped).
  void startedTaskKeepsTheFirstOfAnswerAndLimit_data() {
    QTest::addColumn<int>("answerMs");  // negative: fails after that many ms
    QTest::addColumn<int>("limitMs");   // 0: none
    QTest::addColumn<int>("askMs");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("answer kept until asked") << 20 << 0 << 400 << "7";
    QTest::newRow("failure kept until asked") << -20 << 0 << 400 << "refused";
    QTest::newRow("answer within the limit, asked after it") << 20 << 600 << 900 << "7";
    QTest::newRow("failure within the limit, asked after it") << -20 << 600 << 900 << "refused";
    QTest::newRow("answer after the limit, asked at once") << 900 << 100 << 0 << "timeout";
    QTest::newRow("answer after the limit, asked after the answer")
        << 300 << 100 << 900 << "timeout";
  }
  void startedTaskKeepsTheFirstOfAnswerAndLimit() {
    QFETCH(int, answerMs);
    QFETCH(int, limitMs);
    QFETCH(int, askMs);
    QFETCH(QString, outcome);
    auto answer = [](int ms) -> QCoro::Task<int> {
      co_await QCoro::sleepFor(std::chrono::milliseconds(std::abs(ms)));
      if (ms < 0) throw vt::Error(std::string("refused"));
      co_return 7;
    };
    const auto started =
        limitMs > 0 ? vt::StartedTask<int>(answer(answerMs), std::chrono::milliseconds(limitMs),
                                           QStringLiteral("The answer"))
                    : vt::StartedTask<int>(answer(answerMs));
    vt::test::spin(askMs);
    QString got;
    try {
      got = QString::number(wait(started.result()));
    } catch (const vt::Error& error) {
      got = error.code() == "timeout" ? QStringLiteral("timeout") : error.message();
      if (error.code() == "timeout") {
        QCOMPARE(error.message(), QStringLiteral("The answer timed out after %1 ms").arg(limitMs));
      }
    }
    QCOMPARE(got, outcome);
  }

  // ---- Diagnostics ----

  void diagnosticsLine() {
    Fixture f;
    auto& d = *f.device;
    wait(d.local->saveUserSettings(Json{{"a", 1}}));
    f.service.deliverChange(docPath(kUid, "cycles", "cycle_1"), ValueMap{{"title", "C"}});
    vt::SyncDiagnosticsSources sources{
        .auth = f.auth,
        .database = d.db,
        .firestore = f.client,
        .prefs = d.prefs,
        .migrationGateReady = [] { return true; },
        .syncState =
            [] {
              return vt::SyncStateSnapshot{"error", 3, 9, QStringLiteral("boom")};
            },
        .realtimeActiveUid = [&d] { return d.engine->activeUid(); }};
    vt::log::Capture log;
    wait(vt::logSyncDiagnostics(sources, "migration_gate_start"));
    QCOMPARE(log.lines().size(), qsizetype(1));
    QCOMPARE(log.lines()[0],
             QStringLiteral(
                 "[SyncDiagnostics] reason=migration_gate_start uid=u1 email=u1@example.com "
                 "prefs={current_db_owner_uid=u1,is_local_first_user=false,"
                 "firestore_to_local_migration_complete_u1=false,migrationGateReady=true} "
                 "localCounts={cycles: 0, weeklyTemplates: 0, timeBlocks: 0, sleep: 0, reviews: 1, "
                 "total: 1} serverCounts={cycles: 1, weeklyTemplates: 0, timeBlocks: 0, sleep: 0, "
                 "reviews: 0, total: 1} serverCountError=null sync={status=error,progress=3,"
                 "total=9,error=boom,realtimeActiveUid=null} web={platform: native}"));
    // A failed cloud count still gives the line, with zero counts and the error.
    log.clear();
    f.service.failNextRead();
    wait(vt::logSyncDiagnostics(sources, "auth_post_seed"));
    QVERIFY(log.lines()[0].contains(QStringLiteral(
        " serverCounts={cycles: 0, weeklyTemplates: 0, timeBlocks: 0, sleep: 0, reviews: 0, "
        "total: 0} serverCountError=injected read failure")));
    // Nobody signed in.
    log.clear();
    f.auth->signOutNow();
    wait(vt::logSyncDiagnostics(vt::SyncDiagnosticsSources{.auth = f.auth, .prefs = d.prefs}, "x"));
    QVERIFY(log.lines()[0].startsWith(QStringLiteral(
        "[SyncDiagnostics] reason=x uid=null email=null prefs={current_db_owner_uid=u1,"
        "is_local_first_user=false,firestore_to_local_migration_complete_=false,")));
    QVERIFY(log.lines()[0].contains(QStringLiteral(" serverCountError=null sync={status=idle,")));
  }

  // Where the diagnostics' server counts come from: before the one-time import, the documents
  // the engine's start read lists (the read the import then goes on with, so nothing is read
  // twice and nothing is counted by the service); after it, or while the mirror runs, the
  // service's count aggregations; an import's own counts as they are given.
  void diagnosticsServerCountsSource_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("countsAsked");
    QTest::addColumn<int>("listensOpened");
    QTest::addColumn<int>("blocks");
    QTest::newRow("before the import: the start read") << "first sync" << 0 << 5 << 4;
    QTest::newRow("imported: aggregations") << "imported" << 5 << 0 << 4;
    QTest::newRow("mirror running: aggregations") << "running" << 5 << 5 << 4;
    QTest::newRow("the import's counts given") << "given" << 0 << 0 << 9;
  }
  void diagnosticsServerCountsSource() {
    QFETCH(QString, state);
    QFETCH(int, countsAsked);
    QFETCH(int, listensOpened);
    QFETCH(int, blocks);
    Fixture f;
    auto& d = *f.device;
    f.service.deliverChange(QStringLiteral("users/") + kUid, ValueMap{{"uid", kUid}});
    f.service.deliverChange(docPath(kUid, "cycles", "c1"), ValueMap{{"title", "Q1"}});
    for (int i = 0; i < 4; ++i) {
      f.service.deliverChange(docPath(kUid, "timeBlocks", QString::number(i)),
                              blockDoc("cloud", "2026"));
    }
    if (state == "imported") wait(d.prefs->setBool(vt::migrationCompleteKeyForUid(kUid), true));
    if (state == "running") f.startAndSettle();
    vt::SyncDiagnosticsSources sources{.auth = f.auth, .firestore = f.client, .prefs = d.prefs};
    sources.startReadCounts = [&d](QString uid) { return d.engine->countStartRead(uid); };
    if (state == "given") sources.serverCounts = PlannerDataCounts{.cycles = 1, .timeBlocks = 9};
    vt::log::Capture log;
    wait(vt::logSyncDiagnostics(sources, "migration_gate_start"));
    QVERIFY2(log.lines().value(0).contains(
                 QStringLiteral(" serverCounts={cycles: 1, weeklyTemplates: 0, timeBlocks: %1, "
                                "sleep: 0, reviews: 0, total: %2} serverCountError=null ")
                     .arg(blocks)
                     .arg(blocks + 1)),
             qPrintable(log.lines().value(0)));
    QCOMPARE(f.service.countsAnswered(), countsAsked);
    QCOMPARE(f.service.listenStreamsOpened(), listensOpened);
    if (state != "first sync") return;
    // The import reads through the same listens: no document comes again.
    const int sent = f.service.listenDocumentsSent();
    vt::MigrationService::Options options;
    options.readCollections = [&d](QString uid) {
      return d.engine->readCollectionsForStart(std::move(uid));
    };
    vt::MigrationService migration(d.db, d.prefs, f.client, f.auth, std::move(options));
    const FirestoreToLocalSyncResult imported = wait(migration.migrateIfNeededWithResult(kUid));
    QCOMPARE(imported.serverCounts().timeBlocks, 4);
    QCOMPARE(f.service.listenDocumentsSent(), sent);
    QCOMPARE(f.service.listenStreamsOpened(), 5);
    QCOMPARE(d.blockCount(), 4);
  }

  // ---- Download ----

  // Remote versions are ordered by the service's update time, never by "updatedAt" texts: a
  // version not applied yet is written whatever its stamp (a "2099-..." one decides nothing
  // either), the same version again is skipped, and a field this device changed and has not yet
  // sent stays as it is.
  void downloadByServiceOrder_data() {
    QTest::addColumn<QString>("remoteUpdatedAt");
    QTest::addColumn<bool>("localEditWaiting");
    QTest::addColumn<QString>("title");
    QTest::newRow("older stamp applied") << "2020-01-01T00:00:00.000Z" << false << "remote 2";
    QTest::newRow("future stamp applied") << "2099-01-01T00:00:00.000Z" << false << "remote 2";
    QTest::newRow("waiting local edit kept over a future stamp")
        << "2099-01-01T00:00:00.000Z" << true << "edited";
    QTest::newRow("waiting deletion kept over a live copy")
        << "2099-01-01T00:00:00.000Z" << true << "edited";
  }
  void downloadByServiceOrder() {
    QFETCH(QString, remoteUpdatedAt);
    QFETCH(bool, localEditWaiting);
    QFETCH(QString, title);
    Fixture f;
    auto& d = *f.device;
    f.service.deliverChange(docPath(kUid, "timeBlocks", "b"),
                            blockDoc("remote", "2026-03-09T10:00:00.000Z"));
    (void)wait(d.engine->downloadFirestoreToLocal(kUid));
    QCOMPARE(d.block("b")->title, QStringLiteral("remote"));
    const bool deletion = QString::fromLatin1(QTest::currentDataTag()).contains("deletion");
    if (localEditWaiting) {
      // The mirror is not running: the change stays in the outbox.
      d.updateBlock(kUid, "b", "edited", at(2026, 3, 9, 9), at(2026, 3, 9, 10));
      if (deletion) d.deleteBlock(kUid, "b");
    }
    f.service.deliverChange(docPath(kUid, "timeBlocks", "b"),
                            blockDoc("remote 2", remoteUpdatedAt));
    (void)wait(d.engine->downloadFirestoreToLocal(kUid));
    QCOMPARE(d.block("b")->title, title);
    QCOMPARE(d.block("b")->status,
             deletion ? QStringLiteral("deleted") : QStringLiteral("planned"));
    // The same version again changes nothing.
    const auto again = wait(d.engine->downloadFirestoreToLocal(kUid));
    if (!localEditWaiting) QCOMPARE(again.collections[2].localWrittenCount, 0);
    QCOMPARE(d.block("b")->title, title);
  }

  void downloadFieldRules() {
    Fixture f;
    auto& d = *f.device;
    // A cycle without goal and lists: kept on update, defaults on insert.
    wait(d.db->insert(
        d.db->localCycles(),
        vt::LocalCyclesCompanion::insert("cycle_1", 1, "s", "e", "c", "2026-01-01",
                                         QStringLiteral("Cycle 1"), {}, QStringLiteral("my goal"),
                                         QStringLiteral("[1]"), QStringLiteral("[2]"))));
    f.service.deliverChange(
        docPath(kUid, "cycles", "cycle_1"),
        ValueMap{{"title", "Renamed"}, {"habitItems", "not a list"}, {"updatedAt", "2026-02-01"}});
    f.service.deliverChange(docPath(kUid, "cycles", "cycle_2"),
                            ValueMap{{"cycleIndex", 2.7}, {"updatedAt", "2026-02-01"}});
    // A template without "updatedAt" whose content equals the stored data is skipped.
    wait(d.db->insert(d.db->localWeeklyTemplates(),
                      vt::LocalWeeklyTemplatesCompanion::insert(
                          "2026-03-09", "2026-03-09", "c", "2026-03-09T00:00:00.000Z",
                          QStringLiteral("{\"dontForget\":[],\"weekKey\":\"2026-03-09\"}"))));
    f.service.deliverChange(docPath(kUid, "weeklyTemplates", "2026-03-09"),
                            ValueMap{{"weekKey", "2026-03-09"}, {"dontForget", ValueArray{}}});
    // A block without "startAtMs" whose "startAt" does not parse.
    f.service.deliverChange(docPath(kUid, "timeBlocks", "odd"),
                            ValueMap{{"startAt", "soon"}, {"updatedAt", "2026-02-01"}});
    const auto result = wait(d.engine->downloadFirestoreToLocal(kUid));
    const auto cycles = wait(d.local->getAllCycles());
    QCOMPARE(cycles.size(), std::size_t(2));
    QCOMPARE(cycles[0].title, QStringLiteral("Renamed"));
    QCOMPARE(cycles[0].goal, QStringLiteral("my goal"));
    QCOMPARE(cycles[0].goalTodos.dump(), std::string("[1]"));
    QCOMPARE(cycles[0].habitItems.dump(), std::string("[2]"));
    QCOMPARE(cycles[1].cycleIndex, 2);
    QCOMPARE(cycles[1].title, QStringLiteral("Cycle"));
    QCOMPARE(cycles[1].goal, QString());
    QCOMPARE(cycles[1].goalTodos.dump(), std::string("[]"));
    QCOMPARE(result.collections[1].localWrittenCount, 0);
    QCOMPARE(d.block("odd")->startAtMs, std::int64_t(0));
    QCOMPARE(d.block("odd")->priority, std::int64_t(2));
  }

  void downloadProgressAndSettings() {
    Fixture f;
    auto& d = *f.device;
    for (const char* id : {"c1", "c2"}) {
      f.service.deliverChange(docPath(kUid, "cycles", id), ValueMap{{"updatedAt", "2026"}});
    }
    for (const char* id : {"2026-03-01", "2026-03-02", "2026-03-03"}) {
      f.service.deliverChange(docPath(kUid, "sleep", id), ValueMap{{"hours", 7.5}});
    }
    wait(d.local->saveUserSettings(Json{{"kept", true}}));
    std::vector<std::pair<int, int>> steps;
    auto progress = [&steps](int done, int total) { steps.emplace_back(done, total); };
    (void)wait(d.engine->downloadFirestoreToLocal(kUid, progress));
    const std::vector<std::pair<int, int>> expected{{1, 2}, {2, 2}, {3, 5}, {4, 5}, {5, 5}};
    QCOMPARE(steps, expected);
    // No user document: the settings row stays.
    QCOMPARE(d.settings().dump(), (Json{{"kept", true}}).dump());
    f.service.deliverChange(QStringLiteral("users/u1"), ValueMap{{"settings", nullptr}});
    (void)wait(d.engine->downloadFirestoreToLocal(kUid));
    QCOMPARE(d.settings().dump(), (Json{{"kept", true}}).dump());
    f.service.deliverChange(QStringLiteral("users/u1"),
                            ValueMap{{"settings", ValueMap{{"visibleStartHour", 6}}}});
    (void)wait(d.engine->downloadFirestoreToLocal(kUid));
    QCOMPARE(d.settings().dump(), (Json{{"visibleStartHour", 6}}).dump());
  }

  // A block document that another client wrote without "title", "category" and "priority"
  // reads with the same defaults whichever way it comes in: mirrored by the download or a live
  // change, imported by the migration, or read straight from the cloud store.
  void blockDefaultsAreTheSameOnEveryPath_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("mirror download") << "download";
    QTest::newRow("mirror live change") << "listener";
    QTest::newRow("migration import") << "migration";
    QTest::newRow("cloud store read") << "cloudRead";
    QTest::newRow("cloud store live view") << "cloudWatch";
  }
  void blockDefaultsAreTheSameOnEveryPath() {
    QFETCH(QString, path);
    Fixture f;
    auto& d = *f.device;
    const DateTime start = at(2026, 3, 9, 9);
    const DateTime end = at(2026, 3, 9, 10);
    const QString doc = docPath(kUid, "timeBlocks", "bare");
    const ValueMap bare{{"startAt", start.toUtc().toIso8601String()},
                        {"endAt", end.toUtc().toIso8601String()},
                        {"startAtMs", start.millisecondsSinceEpoch()},
                        {"endAtMs", end.millisecondsSinceEpoch()},
                        {"updatedAt", "2026-03-02T00:00:00.000Z"}};
    const DateTime day = at(2026, 3, 9);
    const DateTime nextDay = day.addCalendarDays(1);
    vt::TimeBlockList blocks;
    if (path == "download") {
      f.service.deliverChange(doc, bare);
      (void)wait(d.engine->downloadFirestoreToLocal(kUid));
      blocks = wait(d.local->getTimeBlocksForRange(day, nextDay));
    } else if (path == "listener") {
      f.startAndSettle();
      f.service.deliverChange(doc, bare);
      QVERIFY(QTest::qWaitFor([&] { return d.block("bare").has_value(); }, 5000));
      blocks = wait(d.local->getTimeBlocksForRange(day, nextDay));
    } else if (path == "migration") {
      f.service.deliverChange(QStringLiteral("users/") + kUid, ValueMap{{"uid", kUid}});
      f.service.deliverChange(doc, bare);
      vt::MigrationService migration(d.db, d.prefs, f.client, f.auth);
      (void)wait(migration.migrateIfNeededWithResult(kUid, {}));
      blocks = wait(d.local->getTimeBlocksForRange(day, nextDay));
    } else {
      f.service.deliverChange(doc, bare);
      vt::PlannerRepository cloud(f.auth, f.client);
      if (path == "cloudRead") {
        blocks = wait(cloud.getTimeBlocksForRange(day, nextDay));
      } else {
        vt::test::StreamRecorder<vt::TimeBlockList> view(
            cloud.watchTimeBlocksForRange(day, nextDay));
        QVERIFY(view.waitForCount(1));
        blocks = view.values()[0];
      }
    }
    QCOMPARE(blocks.size(), std::size_t(1));
    QCOMPARE(blocks[0].blockId, QStringLiteral("bare"));
    QCOMPARE(blocks[0].title, QStringLiteral("Untitled"));
    QCOMPARE(blocks[0].category, QStringLiteral("impact_direct"));
    QCOMPARE(blocks[0].priority, 2);
    QCOMPARE(blocks[0].status, QStringLiteral("planned"));
    QCOMPARE(blocks[0].startAt.millisecondsSinceEpoch(), start.millisecondsSinceEpoch());
    QCOMPARE(blocks[0].endAt.millisecondsSinceEpoch(), end.millisecondsSinceEpoch());
  }

  // A document the table refuses is a failure: the rest is written, then the download throws.
  void downloadWriteFailureThrowsAfterTheRest() {
    Fixture f;
    auto& d = *f.device;
    (void)wait(vt::readLocalPlannerCounts(*d.db));  // creates the schema
    QVERIFY(vt::test::rawExec(d.dbPath,
                              "CREATE TRIGGER refuse BEFORE INSERT ON local_sleep WHEN NEW.id = "
                              "'2026-03-02' BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    for (const char* id : {"2026-03-01", "2026-03-02", "2026-03-03"}) {
      f.service.deliverChange(docPath(kUid, "sleep", id), ValueMap{{"hours", 7}});
    }
    vt::log::Capture log;
    try {
      (void)wait(d.engine->downloadFirestoreToLocal(kUid));
      QFAIL("no SyncDownloadException");
    } catch (const vt::SyncDownloadException& e) {
      QVERIFY(
          e.message().startsWith(QStringLiteral("SyncDownloadException(operation=sync_download")));
      QCOMPARE(e.result().collections[3].failures.size(), qsizetype(1));
      QVERIFY(e.result().collections[3].failures[0].startsWith(QStringLiteral("2026-03-02: ")));
    }
    QVERIFY(d.sleepHours(at(2026, 3, 1)).has_value());
    QVERIFY(d.sleepHours(at(2026, 3, 3)).has_value());
    QVERIFY(log.contains(QStringLiteral("[SyncDownload] operation=sync_download uid=u1")));
  }

  // Mended: a malformed document is logged and skipped; the rest arrive and the download
  // succeeds (so the listeners can start).
  void malformedDocumentSkipped_data() {
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QString>("field");
    QTest::addColumn<Value>("value");
    QTest::newRow("timestamp updatedAt") << "timeBlocks"
                                         << "updatedAt" << Value(vt::firestore::Timestamp{1, 0});
    QTest::newRow("numeric title") << "timeBlocks"
                                   << "title" << Value(7);
    QTest::newRow("text hours") << "sleep"
                                << "hours" << Value("seven");
    QTest::newRow("list cycle index") << "cycles"
                                      << "cycleIndex" << Value(ValueArray{});
    // Mended: out of the 64-bit range, never stored as a wrapped value.
    QTest::newRow("priority 1e300") << "timeBlocks"
                                    << "priority" << Value(1e300);
    QTest::newRow("cycle index -1e300") << "cycles"
                                        << "cycleIndex" << Value(-1e300);
    QTest::newRow("start 9.3e18 ms") << "timeBlocks"
                                     << "startAtMs" << Value(9.3e18);
  }
  void malformedDocumentSkipped() {
    QFETCH(QString, collection);
    QFETCH(QString, field);
    QFETCH(Value, value);
    Fixture f;
    auto& d = *f.device;
    const std::string name = collection.toStdString();
    f.service.deliverChange(docPath(kUid, name.c_str(), "bad"),
                            ValueMap{{field.toStdString(), value}});
    f.service.deliverChange(docPath(kUid, name.c_str(), "good"), ValueMap{{"updatedAt", "2026"}});
    f.service.deliverChange(docPath(kUid, "timeBlocks", "other"), blockDoc("other", "2026"));
    vt::log::Capture log;
    const auto result = wait(d.engine->downloadFirestoreToLocal(kUid));
    QVERIFY(!result.hasFailures());
    QVERIFY(log.contains(QStringLiteral("[SyncDownload] skipped malformed document users/u1/") +
                         collection + QStringLiteral("/bad")));
    QVERIFY(d.block("other").has_value());
    const auto counts = wait(vt::readLocalPlannerCounts(*d.db));
    QCOMPARE(counts.total(), 2);
  }

  // Mended: the run's user is checked before every local write; after a switch of user the
  // old user's download writes nothing more.
  void downloadStopsWhenTheUserChanges() {
    Fixture f;
    auto& d = *f.device;
    for (int i = 0; i < 3; ++i) {
      f.service.deliverChange(docPath(kUid, "timeBlocks", QString::number(i)),
                              blockDoc("a", "2026"));
    }
    f.service.delayNext(400);
    auto download = d.engine->downloadFirestoreToLocal(kUid);
    QTimer::singleShot(100, [&f] { f.auth->signIn(kOther); });
    try {
      (void)wait(std::move(download));
      QFAIL("the download went on for the old user");
    } catch (const vt::SyncRunAbandoned&) {
    }
    QCOMPARE(d.blockCount(), 0);
  }

  // Mended: an upsert reads and writes in one transaction; a local edit sent right after the
  // upsert started is never overwritten by the remote copy.
  void upsertIsAtomicAgainstALocalEdit() {
    vt::Clock::Override clock(DateTime::utc(2026, 3, 9, 10));
    Fixture f;
    auto& d = *f.device;
    const QString id = d.createBlock(kUid, "mine", at(2026, 3, 9, 9), at(2026, 3, 9, 10));
    // The remote copy is newer than the row as it is, older than the edit that follows.
    auto upsert =
        vt::sync::upsertFromFirestore(*d.db, kUid, vt::sync::Collection::timeBlocks, id,
                                      blockDoc("remote", "2026-03-09T10:30:00.000Z"), 1, "now");
    clock.set(DateTime::utc(2026, 3, 9, 11));
    auto edit = d.local->updateTimeBlock(
        id, vt::TimeBlockFields{"edited", "growth", 1, at(2026, 3, 9, 9), at(2026, 3, 9, 10)});
    QVERIFY(wait(std::move(upsert)));
    wait(std::move(edit));
    QCOMPARE(d.block(id)->title, QStringLiteral("edited"));
  }

  // ---- Pushes ----

  void burstBecomesOneMergeWrite() {
    Fixture f;
    auto& d = *f.device;
    f.startAndSettle();
    const std::size_t before = f.commitCount();
    wait(d.store(kUid)->saveCycleGoalTodos("cycle_1", Json::array({1})));
    wait(d.store(kUid)->saveCycleGoal("cycle_1", "a"));
    vt::test::spin(200);
    wait(d.store(kUid)->saveCycleGoal("cycle_1", "b"));
    vt::test::spin(350);
    QCOMPARE(f.commitCount(), before);  // still within 500 ms of the second
    QVERIFY(QTest::qWaitFor([&] { return f.commitCount() == before + 1; }, 2000));
    vt::test::spin(600);
    const auto commits = f.service.commits();
    QCOMPARE(commits.size(), before + 1);
    const auto& w = commits.back().at(0);
    QVERIFY(w.merge);
    QCOMPARE(w.fields.at("goal"), Value("b"));
    QCOMPARE(w.fields.at("goalTodos"), Value(ValueArray{Value(1)}));
    QCOMPARE(wait(d.engine->outboxSize(kUid)), 0);
  }

  // A replace reaches the service as its creates and deletes would: the deletions written before
  // it completes, the new blocks whole a push delay later, and nothing is left in the outbox.
  void replaceSendsTheDeletionsAtOnceAndTheNewBlocksLater() {
    Fixture f;
    auto& d = *f.device;
    f.startAndSettle();
    const QString a = d.createBlock(kUid, "old a", at(2026, 3, 9, 0), at(2026, 3, 9, 6));
    const QString b = d.createBlock(kUid, "old b", at(2026, 3, 8, 23), at(2026, 3, 9));
    const auto cloud = [&](const QString& id) {
      return f.service.document(docPath(kUid, "timeBlocks", id));
    };
    QVERIFY(QTest::qWaitFor([&] { return cloud(a) && cloud(b); }, 5000));
    wait(d.engine->waitForWrites());
    const std::vector<vt::TimeBlockFields> created = {
        {"new", "_managed_sleep_", 1, at(2026, 3, 8, 22), at(2026, 3, 9)}};
    QElapsedTimer elapsed;
    elapsed.start();
    const QStringList ids = wait(d.store(kUid)->replaceTimeBlocks(created, {a, b}));
    const bool early = elapsed.elapsed() < 400;
    QCOMPARE(ids.size(), 1);
    for (const QString& id : {a, b}) {
      QCOMPARE(cloud(id)->at("status"), Value("deleted"));
      QVERIFY(cloud(id)->count("deletedAt"));
      QCOMPARE(cloud(id)->at("title").asQString(), d.block(id)->title);
    }
    if (early) QVERIFY(!cloud(ids[0]));
    QVERIFY(QTest::qWaitFor([&] { return cloud(ids[0]).has_value(); }, 5000));
    wait(d.engine->waitForWrites());
    const ValueMap doc = *cloud(ids[0]);
    const auto row = d.block(ids[0]);
    QCOMPARE(doc.at("blockId").asQString(), ids[0]);
    QCOMPARE(doc.at("title"), Value("new"));
    QCOMPARE(doc.at("category"), Value("_managed_sleep_"));
    QCOMPARE(doc.at("status"), Value("planned"));
    QCOMPARE(doc.at("startAt").asQString(), row->startAt);
    QCOMPARE(doc.at("endAtMs"), Value(at(2026, 3, 9).millisecondsSinceEpoch()));
    QCOMPARE(doc.at("createdAt").asQString(), row->createdAt);
    QCOMPARE(wait(d.engine->outboxSize(kUid)), 0);
  }

  // Mended: a change made while the mirror does not run for its user is kept in the outbox (in
  // the transaction of the change) and sent when the mirror starts for that user, not for
  // another one.
  void changesKeptUntilTheMirrorRunsForTheirUser() {
    Fixture f;
    auto& d = *f.device;
    wait(d.store(kUid)->saveCycleGoal("cycle_1", "while stopped"));
    vt::test::spin(700);
    QCOMPARE(f.commitCount(), std::size_t(0));
    QCOMPARE(wait(d.engine->outboxSize(kUid)), 2);  // goal and updatedAt
    f.startAndSettle();
    wait(d.store(kOther)->saveCycleGoal("cycle_1", "other account"));
    wait(d.store(kOther)->saveUserSettings(Json{{"a", 1}}));
    QVERIFY(QTest::qWaitFor([&] {
      const auto doc = f.service.document(docPath(kUid, "cycles", "cycle_1"));
      return doc && doc->at("goal") == Value("while stopped");
    }));
    wait(d.engine->waitForWrites());
    vt::test::spin(700);
    QCOMPARE(wait(d.engine->outboxSize(kUid)), 0);
    QVERIFY(!f.service.document(docPath(kOther, "cycles", "cycle_1")));
    // Kept for that user: its goal in the whole cycle (this device has applied no version of
    // that user's cycle), and its settings.
    const auto [cycle, user] = wait(d.db->transaction([](vt::sql::Transaction& tx) {
      return std::make_pair(
          vt::SyncOutbox::waiting(tx, kOther, QStringLiteral("cycles"), QStringLiteral("cycle_1")),
          vt::SyncOutbox::waiting(tx, kOther, QStringLiteral("users"), kOther));
    }));
    QVERIFY(cycle.fields.contains("goal") && cycle.fields.at("goal") == "other account");
    QVERIFY(cycle.fields.contains("cycleId") && cycle.fields.at("cycleId") == "cycle_1");
    QVERIFY(user.fields.contains("settings") && user.fields.at("settings") == (Json{{"a", 1}}));
  }

  // Mended: hand-overs that an older version of the app kept in the preference store move into
  // the outbox once (the preference is removed) and are sent when the mirror starts.
  void legacyUnsentStoreMovesIntoTheOutbox() {
    Fixture f;
    auto& d = *f.device;
    const QString key = QStringLiteral("sync_unsent_writes_u1");
    wait(d.prefs->setString(
        key, QStringLiteral("{\"u1/weeklyTemplates/2026-03-09\":{\"collection\":"
                            "\"weeklyTemplates\",\"id\":\"2026-03-09\",\"fields\":{"
                            "\"dontForget\":\"kept\",\"weekKey\":\"2026-03-09\"}}}")));
    (void)wait(d.engine->downloadFirestoreToLocal(kUid));
    QVERIFY(!d.prefs->getString(key));
    QCOMPARE(wait(d.engine->outboxSize(kUid)), 2);
    f.startAndSettle();
    QVERIFY(QTest::qWaitFor([&] {
      const auto doc = f.service.document(docPath(kUid, "weeklyTemplates", "2026-03-09"));
      return doc && doc->at("dontForget") == Value("kept");
    }));
    wait(d.engine->waitForWrites());
    QCOMPARE(wait(d.engine->outboxSize(kUid)), 0);
  }

  // The echo of this engine's write changes nothing locally and is not sent again; a later
  // change of the same document made elsewhere is applied, whatever its "updatedAt".
  void echoIgnoredGenuineChangeApplied() {
    Fixture f;
    auto& d = *f.device;
    f.startAndSettle();
    const QString id = d.createBlock(kUid, "mine", at(2026, 3, 9, 9), at(2026, 3, 9, 10));
    const QString localTime = d.block(id)->updatedAt;
    QVERIFY(QTest::qWaitFor(
        [&] { return f.service.document(docPath(kUid, "timeBlocks", id)).has_value(); }));
    vt::test::spin(300);
    QCOMPARE(d.block(id)->updatedAt, localTime);  // the echo wrote nothing
    QCOMPARE(f.commitCount(), std::size_t(1));    // and pushed nothing again

    // Another device changes the block while this device's next write is on its way.
    d.updateBlock(kUid, id, "mine 2", at(2026, 3, 9, 9), at(2026, 3, 9, 11));
    QVERIFY(QTest::qWaitFor([&] { return f.commitCount() == 2; }));
    ValueMap other = *f.service.document(docPath(kUid, "timeBlocks", id));
    other["title"] = "from B";
    other["updatedAt"] = "2099-01-01T00:00:00.000Z";
    f.service.deliverChange(docPath(kUid, "timeBlocks", id), other);
    QVERIFY(QTest::qWaitFor([&] { return d.block(id)->title == QLatin1String("from B"); }));
  }

  // The mirror's own write coming back (the service's copy read after the write, and the
  // listener's echo) changes nothing locally: a live view of the block's day delivers once per
  // local edit and not again, and an edit made while the previous write is on its way stands on
  // both sides.
  void ownWriteComingBackLeavesTheLocalCopyAlone_data() {
    QTest::addColumn<bool>("laterEdit");
    QTest::newRow("one edit") << false;
    QTest::newRow("an edit while the previous write is on its way") << true;
  }
  void ownWriteComingBackLeavesTheLocalCopyAlone() {
    QFETCH(bool, laterEdit);
    SyncService::Options options = quickOptions();
    options.pushDelay = std::chrono::milliseconds(50);
    Fixture f(options);
    auto& d = *f.device;
    const QString id = f.settledBlock();
    QVERIFY(!id.isEmpty());
    const auto cloudTitle = [&] { return f.cloudTitle(id); };

    int deliveries = 0;
    vt::Subscription subscription =
        d.local->watchTimeBlocksForRange(at(2026, 3, 9), at(2026, 3, 10))
            .listen([&](const vt::TimeBlockList&) { ++deliveries; });
    QTRY_COMPARE_WITH_TIMEOUT(deliveries, 1, 5000);
    f.service.delayNext(400);  // the edit's write stays on its way a while
    d.updateBlock(kUid, id, "second", at(2026, 3, 9, 9), at(2026, 3, 9, 10));
    int edits = 1;
    if (laterEdit) {
      vt::test::spin(200);
      d.updateBlock(kUid, id, "third", at(2026, 3, 9, 9), at(2026, 3, 9, 10));
      ++edits;
    }
    const QString last = laterEdit ? QStringLiteral("third") : QStringLiteral("second");
    QTRY_COMPARE_WITH_TIMEOUT(cloudTitle(), last, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(d.engine->pendingPushCount(), 0, 5000);
    wait(d.engine->waitForWrites());
    vt::test::spin(500);
    wait(d.engine->waitForRuns());
    QCOMPARE(d.block(id)->title, last);
    QCOMPARE(cloudTitle(), last);
    QCOMPARE(wait(d.engine->outboxSize(kUid)), 0);
    QCOMPARE(deliveries, 1 + edits);
  }

  // The service's copy of an own write is read back only when a newer version of the document
  // reached the device while the write was on its way: alone, nothing is read; a change made
  // elsewhere just after the write, delivered before its answer, stands on both sides.
  void ownWriteReadBackOnlyWhenOvertaken_data() {
    QTest::addColumn<bool>("overtaken");
    QTest::newRow("alone") << false;
    QTest::newRow("changed elsewhere before the answer") << true;
  }
  void ownWriteReadBackOnlyWhenOvertaken() {
    QFETCH(bool, overtaken);
    SyncService::Options options = quickOptions();
    options.pushDelay = std::chrono::milliseconds(50);
    Fixture f(options);
    auto& d = *f.device;
    const QString id = f.settledBlock();
    QVERIFY(!id.isEmpty());
    const auto cloudTitle = [&] { return f.cloudTitle(id); };

    const int readBefore = f.service.documentsRead();
    if (overtaken) f.service.answerNextWriteLate(500);
    d.updateBlock(kUid, id, "second", at(2026, 3, 9, 9), at(2026, 3, 9, 11));
    if (overtaken) {
      QTRY_COMPARE_WITH_TIMEOUT(cloudTitle(), QStringLiteral("second"), 5000);
      ValueMap other = *f.service.document(docPath(kUid, "timeBlocks", id));
      other["title"] = "from B";
      f.service.deliverChange(docPath(kUid, "timeBlocks", id), other);
    }
    const QString last = overtaken ? QStringLiteral("from B") : QStringLiteral("second");
    QTRY_COMPARE_WITH_TIMEOUT(d.engine->pendingPushCount(), 0, 5000);
    wait(d.engine->waitForWrites());
    vt::test::spin(300);
    wait(d.engine->waitForRuns());
    QCOMPARE(d.block(id)->title, last);
    QCOMPARE(cloudTitle(), last);
    QCOMPARE(d.block(id)->endAtMs, at(2026, 3, 9, 11).millisecondsSinceEpoch());
    QCOMPARE(wait(d.engine->outboxSize(kUid)), 0);
    QCOMPARE(f.service.documentsRead() - readBefore, overtaken ? 1 : 0);
  }

  // The listeners deliver changes, not collections: a first delivery larger than one write
  // slice, then a burst of edits and removals, leave every row as the cloud has it.
  void liveChangesLeaveTheRowsAsTheCloudHasThem() {
    Fixture f;
    auto& d = *f.device;
    const auto title = [](int i, int round) { return QStringLiteral("b%1 r%2").arg(i).arg(round); };
    for (int i = 0; i < 1200; ++i) {
      ValueMap doc = blockDoc(title(i, 0), "2026-03-01T00:00:00.000Z");
      doc["blockId"] = QStringLiteral("b%1").arg(i);
      f.service.deliverChange(docPath(kUid, "timeBlocks", QStringLiteral("b%1").arg(i)), doc);
    }
    f.startAndSettle();
    QTRY_COMPARE_WITH_TIMEOUT(d.blockCount(), 1200, 10000);
    auto batch = f.client->batch();
    for (int i = 0; i < 400; ++i) {
      const QString id = QStringLiteral("b%1").arg(i * 3);
      if (i % 4 == 0) {
        f.service.deliverRemoval(docPath(kUid, "timeBlocks", id));
      } else {
        ValueMap doc = blockDoc(title(i * 3, 1), "2026-03-02T00:00:00.000Z");
        doc["blockId"] = id;
        batch.set(f.client->doc(docPath(kUid, "timeBlocks", id)), doc);
      }
    }
    wait(batch.commit());
    QTRY_COMPARE_WITH_TIMEOUT(d.blockCount(), 1100, 10000);
    vt::test::spin(300);
    wait(d.engine->waitForRuns());
    for (int i = 0; i < 1200; ++i) {
      const QString id = QStringLiteral("b%1").arg(i);
      const auto cloud = f.service.document(docPath(kUid, "timeBlocks", id));
      const auto row = d.block(id);
      QCOMPARE(row.has_value(), cloud.has_value());
      if (row) QCOMPARE(row->title, cloud->at("title").asQString());
    }
  }

  void remoteRemovalDeletesTheRow() {
    Fixture f;
    auto& d = *f.device;
    f.service.deliverChange(docPath(kUid, "timeBlocks", "b"), blockDoc("b", "2026"));
    f.service.deliverChange(docPath(kUid, "sleep", "2026-03-09"), ValueMap{{"hours", 6}});
    (void)wait(d.engine->downloadFirestoreToLocal(kUid));
    f.startAndSettle();
    f.service.deliverRemoval(docPath(kUid, "timeBlocks", "b"));
    f.service.deliverRemoval(docPath(kUid, "sleep", "2026-03-09"));
    QVERIFY(QTest::qWaitFor([&] { return !d.block("b") && !d.sleepHours(at(2026, 3, 9)); }));
  }

  // Mended: stopping (sign-out) writes the hand-overs still waiting instead of dropping them.
  void stopWritesWaitingPushes() {
    Fixture f;
    auto& d = *f.device;
    f.startAndSettle();
    d.setSleep(kUid, at(2026, 3, 9), 6.5);
    vt::test::spin(100);
    d.engine->stopRealtimeSync();
    wait(d.engine->waitForWrites());
    const auto doc = f.service.document(docPath(kUid, "sleep", "2026-03-09"));
    QVERIFY(doc.has_value());
    QCOMPARE(doc->at("hours"), Value(6.5));
    QCOMPARE(d.engine->pendingPushCount(), 0);
  }

  // A change made while the mirror is off goes out when it starts again, also when the previous
  // write of its document is still on its way then (it read the outbox before the change).
  void aChangeMadeWhileAWriteIsOnItsWayGoesOutAfterIt() {
    SyncService::Options options = quickOptions();
    options.pushDelay = std::chrono::milliseconds(10);
    Fixture f(options);
    auto& d = *f.device;
    f.startAndSettle();
    const auto hours = [&]() -> double {
      const auto doc = f.service.document(docPath(kUid, "sleep", "2026-03-09"));
      return doc && doc->count("hours") ? doc->at("hours").asDouble() : -1;
    };
    // The first write is answered a second late: it is on its way across the stop and start.
    f.service.delayNext(1000);
    d.setSleep(kUid, at(2026, 3, 9), 5);
    vt::test::spin(200);
    d.engine->stopRealtimeSync();
    d.setSleep(kUid, at(2026, 3, 9), 7);
    d.engine->startRealtimeSync(kUid);
    QTRY_COMPARE_WITH_TIMEOUT(hours(), 7.0, 5000);
    QCOMPARE(d.sleepHours(at(2026, 3, 9)).value_or(-1), 7.0);
    wait(d.engine->waitForWrites());
    QCOMPARE(wait(d.engine->outboxSize(kUid)), 0);
  }

  // Mended: a refused write is retried while the engine runs; so is a deletion written at once,
  // which therefore does not fail for its caller (the change is kept and sent again). A deletion
  // the service refuses as invalid is not sent again, and its caller is told.
  void failedPushRetried() {
    Fixture f;
    auto& d = *f.device;
    f.startAndSettle();
    f.service.failNextWrite();
    vt::log::Capture log;
    d.setSleep(kUid, at(2026, 3, 9), 5);
    QVERIFY(QTest::qWaitFor(
        [&] { return f.service.document(docPath(kUid, "sleep", "2026-03-09")).has_value(); },
        5000));
    QVERIFY(log.contains(
        QStringLiteral("SyncService: pushToFirestore failed for u1/sleep/2026-03-09: ")));

    const QString id = d.createBlock(kUid, "to delete", at(2026, 3, 9, 9), at(2026, 3, 9, 10));
    QVERIFY(QTest::qWaitFor(
        [&] { return f.service.document(docPath(kUid, "timeBlocks", id)).has_value(); }, 5000));
    wait(d.engine->waitForWrites());
    f.service.failNextWrite();
    wait(d.store(kUid)->deleteTimeBlock(id));
    QVERIFY(
        log.contains(QStringLiteral("SyncService: pushToFirestoreNow failed for u1/timeBlocks/")));
    QVERIFY(QTest::qWaitFor(
        [&] {
          const auto doc = f.service.document(docPath(kUid, "timeBlocks", id));
          return doc && doc->at("status") == Value("deleted");
        },
        5000));

    const QString refused = d.createBlock(kUid, "refused", at(2026, 3, 9, 11), at(2026, 3, 9, 12));
    QVERIFY(QTest::qWaitFor(
        [&] { return f.service.document(docPath(kUid, "timeBlocks", refused)).has_value(); },
        5000));
    wait(d.engine->waitForWrites());
    f.service.failNextWrite(/*grpcCode=*/3, "invalid");
    bool failed = false;
    try {
      wait(d.store(kUid)->deleteTimeBlock(refused));
    } catch (const vt::Error&) {
      failed = true;
    }
    QVERIFY(failed);
  }

  // Mended: a local settings key removed stays removed in the cloud (the whole map is replaced),
  // and a local change is not reverted by an older cloud copy at the next download.
  void settingsReplacedWholeAndNotReverted() {
    Fixture f;
    auto& d = *f.device;
    f.service.deliverChange(QStringLiteral("users/u1"),
                            ValueMap{{"settings", ValueMap{{"a", 1}, {"b", 2}}},
                                     {"settingsUpdatedAt", "2026-01-01T00:00:00.000Z"}});
    (void)wait(d.engine->downloadFirestoreToLocal(kUid));
    QCOMPARE(d.settings().dump(), (Json{{"a", 1}, {"b", 2}}).dump());
    f.startAndSettle();
    d.saveSettings(kUid, Json{{"a", 1}});
    QVERIFY(QTest::qWaitFor([&] {
      const auto user = f.service.document(QStringLiteral("users/u1"));
      return user && user->at("settings").asMap().size() == 1;
    }));
    // Offline: a local change the cloud has not seen.
    d.engine->stopRealtimeSync();
    d.saveSettings(kUid, Json{{"a", 5}});
    (void)wait(d.engine->downloadFirestoreToLocal(kUid));
    QCOMPARE(d.settings().dump(), (Json{{"a", 5}}).dump());
    // The start pushes it.
    f.startAndSettle();
    QVERIFY(QTest::qWaitFor([&] {
      return f.service.document(QStringLiteral("users/u1"))->at("settings").asMap().at("a") ==
             Value(5);
    }));
  }

  void uploadInBatchesOf500() {
    Fixture f;
    auto& d = *f.device;
    wait(d.db->transaction([table = d.db->localTimeBlocks()](vt::sql::Transaction& tx) {
      for (int i = 0; i < 1200; ++i) {
        const QString id = QStringLiteral("b%1").arg(i, 4, 10, QLatin1Char('0'));
        tx.insert(table, vt::LocalTimeBlocksCompanion::insert(id, "s", "e", i, i + 1, "c", "u"));
      }
    }));
    std::vector<std::pair<int, int>> steps;
    const vt::SyncUploadResult result = wait(d.engine->uploadLocalDataToFirestore(
        kUid, [&steps](int done, int total) { steps.emplace_back(done, total); }));
    QCOMPARE(result.total, 1200);
    QCOMPARE(result.sent, 1200);
    // The batches go a few at once: they may reach the service in any order.
    auto commits = f.service.commits();
    std::sort(commits.begin(), commits.end(),
              [](const auto& a, const auto& b) { return a.front().path < b.front().path; });
    QCOMPARE(commits.size(), std::size_t(3));
    QCOMPARE(commits[0].size(), std::size_t(500));
    QCOMPARE(commits[1].size(), std::size_t(500));
    QCOMPARE(commits[2].size(), std::size_t(200));
    const std::vector<std::pair<int, int>> expected{
        {0, 1200}, {500, 1200}, {1000, 1200}, {1200, 1200}};
    QCOMPARE(steps, expected);
    QCOMPARE(commits[0][0].fields.at("blockId"), Value("b0000"));
  }

  // Mended: a batch whose commit fails on its way is sent again after a short wait, a few
  // times; one the service refuses for good, or that still fails after the last try, is left
  // out: the result and the last log line count it as not sent (they counted every batch as
  // uploaded), and the other batches are sent all the same. Progress counts each batch once,
  // in order, when it has been tried.
  void uploadSendsAFailedBatchAgainOrReportsIt_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("tries");
    QTest::addColumn<bool>("sent");
    QTest::newRow("unavailable once") << 14 << QString() << 1 << 2 << true;
    QTest::newRow("deadline exceeded until the last try")
        << 4 << QString() << SyncUpload::kTries - 1 << SyncUpload::kTries << true;
    QTest::newRow("aborted once") << 10 << QString() << 1 << 2 << true;
    QTest::newRow("call already cancelled")
        << 1 << QStringLiteral("call already cancelled") << 1 << 2 << true;
    QTest::newRow("unavailable at every try")
        << 14 << QString() << -1 << SyncUpload::kTries << false;
    QTest::newRow("invalid argument") << 3 << QStringLiteral("bad field") << -1 << 1 << false;
    QTest::newRow("permission denied") << 7 << QString() << -1 << 1 << false;
  }
  void uploadSendsAFailedBatchAgainOrReportsIt() {
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(int, failures);
    QFETCH(int, tries);
    QFETCH(bool, sent);
    Fixture f;
    auto& d = *f.device;
    constexpr int kBlocks = 1200;
    wait(d.db->transaction([table = d.db->localTimeBlocks()](vt::sql::Transaction& tx) {
      for (int i = 0; i < kBlocks; ++i) {
        const QString id = QStringLiteral("b%1").arg(i, 4, 10, QLatin1Char('0'));
        tx.insert(table, vt::LocalTimeBlocksCompanion::insert(id, "s", "e", i, i + 1, "c", "u"));
      }
    }));
    // The second batch (b0500..b0999) fails.
    f.service.refuseWritesTo(docPath(kUid, "timeBlocks", "b0700"), failures, code,
                             message.toStdString());
    vt::log::Capture log;
    std::vector<std::pair<int, int>> steps;
    const vt::SyncUploadResult result =
        wait(d.engine->uploadLocalDataToFirestore(
                 kUid, [&steps](int done, int total) { steps.emplace_back(done, total); }),
             20000);
    QCOMPARE(f.service.refusedWrites(), sent ? failures : tries);
    for (int i = 0; i < kBlocks; ++i) {
      const QString id = QStringLiteral("b%1").arg(i, 4, 10, QLatin1Char('0'));
      const bool inFailedBatch = i >= 500 && i < 1000;
      QVERIFY2(f.service.document(docPath(kUid, "timeBlocks", id)).has_value() ==
                   (sent || !inFailedBatch),
               qPrintable(id));
    }
    QCOMPARE(result.total, kBlocks);
    QCOMPARE(result.sent, sent ? kBlocks : kBlocks - 500);
    QCOMPARE(result.notSent(), sent ? 0 : 500);
    QCOMPARE(result.failures.size(), std::size_t(sent ? 0 : 1));
    if (!sent) {
      QCOMPARE(result.failures[0].at, 500);
      QCOMPARE(result.failures[0].items, 500);
      QVERIFY2(!result.failures[0].error.isEmpty(), "the failure names its error");
    }
    const std::vector<std::pair<int, int>> expected{
        {0, 1200}, {500, 1200}, {1000, 1200}, {1200, 1200}};
    QCOMPARE(steps, expected);
    QCOMPARE(log.lines().filter(QStringLiteral("upload batch at 500/1200 sent again")).size(),
             tries - 1);
    QCOMPARE(log.contains(QStringLiteral("SyncService upload batch failed at 500/1200: ")), !sent);
    const QString last = sent ? QStringLiteral("SyncService: uploaded 1200/1200 items for uid=u1")
                              : QStringLiteral(
                                    "SyncService: uploaded 700/1200 items for uid=u1 (500 not "
                                    "sent, in 1 batch)");
    QVERIFY2(log.lines().contains(last), qPrintable(log.lines().join(QLatin1Char('\n'))));
  }

  // A batch waiting to be sent again is not sent once its user is no longer signed in: the
  // upload ends with SyncRunAbandoned when the batches on their way have ended.
  void uploadSendsNoBatchAgainForAnotherUser() {
    SyncService::Options options = quickOptions();
    options.retryInitialDelay = std::chrono::milliseconds(2000);
    options.retryMaxDelay = std::chrono::milliseconds(2000);
    Fixture f(options);
    auto& d = *f.device;
    wait(d.db->transaction([table = d.db->localTimeBlocks()](vt::sql::Transaction& tx) {
      for (int i = 0; i < 1200; ++i) {
        const QString id = QStringLiteral("b%1").arg(i, 4, 10, QLatin1Char('0'));
        tx.insert(table, vt::LocalTimeBlocksCompanion::insert(id, "s", "e", i, i + 1, "c", "u"));
      }
    }));
    f.service.refuseWritesTo(docPath(kUid, "timeBlocks", "b0700"), 1, 14);
    auto upload = d.engine->uploadLocalDataToFirestore(kUid);
    QVERIFY(QTest::qWaitFor([&f] { return f.service.refusedWrites() == 1; }, 10000));
    f.auth->signIn(kOther);
    try {
      (void)wait(std::move(upload));
      QFAIL("the upload went on for the old user");
    } catch (const vt::SyncRunAbandoned&) {
    }
    QCOMPARE(f.service.refusedWrites(), 1);
    QVERIFY(!f.service.document(docPath(kUid, "timeBlocks", "b0700")).has_value());
  }

  // Mended: writes made while the mirror was not running (during the start's download) reach
  // the cloud when the listeners start, and so do the local rows the cloud lacks; documents the
  // cloud holds and nobody changed are not written.
  void startSendsTheOutboxAndTheRowsTheCloudLacks() {
    Fixture f;
    auto& d = *f.device;
    f.service.deliverChange(docPath(kUid, "timeBlocks", "old"), blockDoc("old", "2026-01-01"));
    f.service.deliverChange(docPath(kUid, "timeBlocks", "same"), blockDoc("same", "2026-01-01"));
    (void)wait(d.engine->downloadFirestoreToLocal(kUid));
    d.updateBlock(kUid, "old", "edited offline", at(2026, 3, 9, 9), at(2026, 3, 9, 10));
    const QString fresh =
        d.createBlock(kUid, "new offline", at(2026, 3, 10, 9), at(2026, 3, 10, 10));
    // A row from before the outbox existed, which the cloud lacks.
    wait(d.db->insert(d.db->localSleep(),
                      vt::LocalSleepCompanion::insert("2026-03-11", "2026-03-11", "u", 6.0)));
    f.startAndSettle();
    QVERIFY(QTest::qWaitFor([&] {
      const auto doc = f.service.document(docPath(kUid, "timeBlocks", "old"));
      return doc && doc->at("title") == Value("edited offline") &&
             f.service.document(docPath(kUid, "timeBlocks", fresh)) &&
             f.service.document(docPath(kUid, "sleep", "2026-03-11"));
    }));
    for (const auto& commit : f.service.commits()) {
      for (const auto& w : commit) QVERIFY(!w.path.endsWith(QLatin1String("/same")));
    }
    vt::test::spin(300);
    QCOMPARE(d.block("old")->title, QStringLiteral("edited offline"));
  }

  // Mended: the local rows the cloud lacks go up in batch commits of at most 500 writes within
  // one start, read from the database a page at a time, and every cloud document then holds the
  // row's fields exactly.
  void startUploadsWhatTheCloudLacksInBatches() {
    Fixture f;
    auto& d = *f.device;
    constexpr int kBlocks = 1'100;
    for (int i = 0; i < kBlocks; ++i) {
      const DateTime start = at(2026, 3, 9, 6).addMinutes(i);
      (void)wait(d.local->createTimeBlock(vt::TimeBlockFields{QStringLiteral("block %1").arg(i),
                                                              QStringLiteral("growth"), 1 + i % 10,
                                                              start, start.addMinutes(10)}));
    }
    d.setSleep(kUid, at(2026, 3, 9, 0), 7.5);
    const int readBefore = f.service.documentsRead();
    f.startAndSettle();
    QTRY_VERIFY_WITH_TIMEOUT(wait(d.engine->outboxSize(kUid)) == 0, 20000);
    wait(d.engine->waitForWrites());
    const auto local = wait(vt::sync::readLocalDocuments(*d.db, vt::sync::Collection::timeBlocks));
    QCOMPARE(static_cast<int>(local.size()), kBlocks);
    for (const auto& doc : local) {
      const auto cloud = f.service.document(docPath(kUid, "timeBlocks", doc.id));
      QVERIFY2(cloud.has_value(), qPrintable(doc.id));
      QCOMPARE(*cloud, doc.fields);
    }
    QVERIFY(f.service.document(docPath(kUid, "sleep", "2026-03-09")).has_value());
    int blockCommits = 0;
    for (const auto& commit : f.service.commits()) {
      QVERIFY(commit.size() <= 500);
      if (!commit.empty() && commit.front().path.contains(QLatin1String("/timeBlocks/"))) {
        ++blockCommits;
      }
    }
    QCOMPARE(blockCommits, 3);
    // No document was read back one by one.
    QVERIFY(f.service.documentsRead() - readBefore < 10);
  }

  // Mended: the rows the cloud lacks are sent page by page as they are recorded, so while the
  // service answers no commit the outbox holds only the pages on their way, not every row. An
  // edit made meanwhile reaches the cloud over the copy the upload read, and a quit in the middle
  // leaves what the next start sends.
  void uploadSendsPagesAsRecordedAndLosesNothing_data() {
    QTest::addColumn<bool>("quit");
    QTest::newRow("carries on") << false;
    QTest::newRow("quits and starts again") << true;
  }

  void uploadSendsPagesAsRecordedAndLosesNothing() {
    QFETCH(bool, quit);
    UploadFixture f;
    auto& d = *f.device;
    constexpr int kBlocks = 4'000;
    f.addBlocks(kBlocks);

    f.service.answerNever(true);
    d.engine->startRealtimeSync(kUid);
    QTRY_VERIFY_WITH_TIMEOUT(f.outboxDocuments() >= 500, 10000);
    vt::test::spin(1500);
    // Four commits on their way, the page waiting for them and the one recorded ahead at most.
    QVERIFY2(f.outboxDocuments() <= 3'000, qPrintable(QString::number(f.outboxDocuments())));
    // One row among those on their way, one among those not read yet.
    const auto& [sentId, sentStart] = f.blocks.front();
    const auto& [laterId, laterStart] = f.blocks.back();
    d.updateBlock(kUid, sentId, QStringLiteral("edited while on its way"), sentStart,
                  sentStart.addMinutes(10));
    d.updateBlock(kUid, laterId, QStringLiteral("edited before it was read"), laterStart,
                  laterStart.addMinutes(10));
    if (quit) {
      d.engine->stopRealtimeSync();
      wait(d.engine->waitForRuns());
      d.engine = std::make_shared<SyncService>(d.db, f.client, f.auth, d.prefs, quickOptions());
    }
    f.service.answerNever(false);
    if (quit) d.engine->startRealtimeSync(kUid);

    // A loaded machine running the whole suite in parallel needs about a minute here.
    QTRY_VERIFY_WITH_TIMEOUT(f.outboxDocuments() == 0, 150000);
    wait(d.engine->waitForWrites());
    f.verifyCloudHoldsEveryBlock(kBlocks);
    QCOMPARE(f.service.document(docPath(kUid, "timeBlocks", sentId))->at("title"),
             Value("edited while on its way"));
    QCOMPARE(f.service.document(docPath(kUid, "timeBlocks", laterId))->at("title"),
             Value("edited before it was read"));
  }

  // A recorded page's commit sends the fields its record wrote, unless the document changed or
  // was sent since: an edit whose own write reached the service while its page waited behind the
  // commits on their way is not undone by the page's commit, whether the upload carries on or
  // the user signs out and in again before the page goes; a commit failing is tried again with
  // what the outbox then holds.
  void aWaitingPageSendsWhatTheOutboxHoldsWhenItGoes_data() {
    QTest::addColumn<bool>("signOut");
    QTest::newRow("carries on") << false;
    QTest::newRow("signs out and in again") << true;
  }

  void aWaitingPageSendsWhatTheOutboxHoldsWhenItGoes() {
    QFETCH(bool, signOut);
    UploadFixture f;
    auto& d = *f.device;
    // Four pages on their way, a fifth recorded and waiting, a sixth recorded ahead, a part of
    // one not read yet.
    constexpr int kBlocks = 3'100;
    f.addBlocks(kBlocks);

    f.service.answerNoBatch(true);
    d.engine->startRealtimeSync(kUid);
    QTRY_COMPARE_WITH_TIMEOUT(f.outboxDocuments(), std::size_t{3'000}, 20000);
    vt::test::spin(500);
    QCOMPARE(f.outboxDocuments(), std::size_t{3'000});
    const auto& [editedId, editedStart] = f.blocks[2'000];
    const QString edited = QStringLiteral("edited while its page waited");
    d.updateBlock(kUid, editedId, edited, editedStart, editedStart.addMinutes(10));
    // Its own write of one document goes through, with every field the outbox held for it.
    const QString editedPath = docPath(kUid, "timeBlocks", editedId);
    QTRY_VERIFY_WITH_TIMEOUT(f.service.document(editedPath).has_value(), 10000);
    QCOMPARE(f.service.document(editedPath)->at("title"), Value(edited));
    QTRY_COMPARE_WITH_TIMEOUT(f.outboxDocuments(), std::size_t{2'999}, 10000);
    // The commits on their way fail (they were taken and are never answered) and, while the
    // mirror runs, are tried again; the waiting page goes when the first of them has ended.
    f.service.answerNoBatch(false);
    if (signOut) f.signOutAndIn();

    QVERIFY(f.waitUntilSent());
    QCOMPARE(f.service.document(editedPath)->at("title"), Value(edited));
    QCOMPARE(d.block(editedId)->title, edited);
    f.verifyCloudHoldsEveryBlock(kBlocks);
  }

  // A block deleted or edited here while the start uploads what the cloud lacks stays deleted
  // or edited in the cloud, and whole, wherever its row is in the upload when its own write goes
  // out: in the page recorded and waiting for the commits on their way, in the page read and
  // recorded ahead of it, or among the rows not read yet (whose own write, sent before its page,
  // carries the whole block: the cloud then has the block, and a start after a sign-out or a quit
  // before that page went would not send it again). Its own row keeps what the edit left alone.
  void aChangeEndingWhileItsRowIsUploadedIsKept_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("carries on") << QString();
    QTest::newRow("signs out and in again") << QStringLiteral("sign out");
    QTest::newRow("quits and starts again") << QStringLiteral("quit");
  }

  void aChangeEndingWhileItsRowIsUploadedIsKept() {
    QFETCH(QString, then);
    UploadFixture f;
    auto& d = *f.device;
    constexpr int kBlocks = 3'100;
    f.addBlocks(kBlocks);

    f.service.answerNoBatch(true);
    d.engine->startRealtimeSync(kUid);
    QTRY_VERIFY_WITH_TIMEOUT(f.outboxDocuments() >= 2'500, 20000);
    // Until the upload waits for the commits on their way.
    for (std::size_t before = 0; before != f.outboxDocuments();) {
      before = f.outboxDocuments();
      vt::test::spin(500);
    }
    const QString deletedStatus = QLatin1String(vt::PlannerRules::kDeletedStatus);
    const QString editedTitle = QStringLiteral("edited during the upload");
    std::vector<QString> deletedIds;
    std::vector<QString> editedIds;
    std::vector<QString> createdAt;
    for (const std::size_t i : {std::size_t{2'100}, std::size_t{2'700}, std::size_t{3'050}}) {
      d.deleteBlock(kUid, f.blocks[i].first);
      deletedIds.push_back(f.blocks[i].first);
    }
    for (const std::size_t i : {std::size_t{2'101}, std::size_t{2'701}, std::size_t{3'051}}) {
      const auto& [id, start] = f.blocks[i];
      createdAt.push_back(d.block(id)->createdAt);
      d.updateBlock(kUid, id, editedTitle, start, start.addMinutes(20));
      editedIds.push_back(id);
    }
    // The deletions went out at once, one by one; the edits go after their wait.
    for (const QString& id : deletedIds) {
      const auto cloud = f.service.document(docPath(kUid, "timeBlocks", id));
      QVERIFY2(cloud && cloud->at("status") == Value(deletedStatus), qPrintable(id));
    }
    for (const QString& id : editedIds) {
      QTRY_VERIFY_WITH_TIMEOUT(f.service.document(docPath(kUid, "timeBlocks", id)) &&
                                   f.service.document(docPath(kUid, "timeBlocks", id))
                                           ->at("title") == Value(editedTitle),
                               10000);
    }
    // Their read-backs of the service's copy too.
    vt::test::spin(300);
    f.service.answerNoBatch(false);
    if (then == QLatin1String("sign out")) f.signOutAndIn();
    if (then == QLatin1String("quit")) f.quitAndStart();

    QVERIFY(f.waitUntilSent());
    for (const QString& id : deletedIds) {
      QCOMPARE(f.service.document(docPath(kUid, "timeBlocks", id))->at("status"),
               Value(deletedStatus));
      QCOMPARE(d.block(id)->status, deletedStatus);
    }
    for (std::size_t i = 0; i < editedIds.size(); ++i) {
      const QString& id = editedIds[i];
      QCOMPARE(f.service.document(docPath(kUid, "timeBlocks", id))->at("title"),
               Value(editedTitle));
      QCOMPARE(d.block(id)->title, editedTitle);
      QCOMPARE(d.block(id)->createdAt, createdAt[i]);
    }
    f.verifyCloudHoldsEveryBlock(kBlocks, deletedIds);
  }

  // Mended: while the start sends more than one commit's worth of rows the cloud lacks, the
  // listener of that collection is away (a service's commits slow down under a listener of the
  // growing collection); a small upload keeps it. Either way another device's changes made
  // during the upload arrive, an edit made here meanwhile wins in the cloud, and every row ends
  // in the cloud as it is here.
  void uploadWithoutTheCollectionsListener_data() {
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("held");
    QTest::newRow("one commit's worth, listener stays") << 20 << false;
    QTest::newRow("more, listener away until sent") << 1'100 << true;
  }

  void uploadWithoutTheCollectionsListener() {
    QFETCH(int, blocks);
    QFETCH(bool, held);
    UploadFixture f;
    auto& d = *f.device;
    f.service.deliverChange(docPath(kUid, "timeBlocks", "shared"), blockDoc("shared", "2026"));
    (void)wait(d.engine->downloadFirestoreToLocal(kUid));
    f.addBlocks(blocks);

    f.service.answerNever(true);
    d.engine->startRealtimeSync(kUid);
    QTRY_VERIFY_WITH_TIMEOUT(f.outboxDocuments() >= static_cast<std::size_t>(std::min(blocks, 500)),
                             10000);
    vt::test::spin(500);
    // A stream is closed a moment after the service removed its target.
    QTRY_COMPARE_WITH_TIMEOUT(f.service.openListenStreams(), held ? 4 : 5, 5000);
    QCOMPARE(d.engine->listenersLive(), !held);
    // Another device, while the upload waits for the f.service.
    f.service.deliverChange(docPath(kUid, "timeBlocks", "shared"), blockDoc("remote edit", "2027"));
    f.service.deliverChange(docPath(kUid, "timeBlocks", "remote"), blockDoc("remote new", "2027"));
    // And this device.
    const auto& [editedId, editedStart] = f.blocks.back();
    d.updateBlock(kUid, editedId, QStringLiteral("edited during the upload"), editedStart,
                  editedStart.addMinutes(10));
    f.service.answerNever(false);

    QTRY_VERIFY_WITH_TIMEOUT(f.outboxDocuments() == 0 && d.engine->listenersLive(), 60000);
    wait(d.engine->waitForWrites());
    QTRY_COMPARE_WITH_TIMEOUT(d.block("shared")->title, QStringLiteral("remote edit"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(d.block("remote").has_value(), 10000);
    QCOMPARE(f.service.openListenStreams(), 5);
    QCOMPARE(f.service.document(docPath(kUid, "timeBlocks", editedId))->at("title"),
             Value("edited during the upload"));
    for (const auto& doc :
         wait(vt::sync::readLocalDocuments(*d.db, vt::sync::Collection::timeBlocks))) {
      if (doc.id == QLatin1String("shared") || doc.id == QLatin1String("remote")) continue;
      const auto cloud = f.service.document(docPath(kUid, "timeBlocks", doc.id));
      QVERIFY2(cloud.has_value(), qPrintable(doc.id));
      QCOMPARE(*cloud, doc.fields);
    }
    // Later changes arrive live.
    f.service.deliverChange(docPath(kUid, "timeBlocks", "shared"), blockDoc("live", "2028"));
    QTRY_COMPARE_WITH_TIMEOUT(d.block("shared")->title, QStringLiteral("live"), 5000);
  }

  // Mended: a stream cut mid-way resumes; changes made meanwhile arrive and nothing is deleted.
  void droppedStreamResumesWithoutLoss() {
    Fixture f;
    auto& d = *f.device;
    for (int i = 0; i < 5; ++i) {
      f.service.deliverChange(docPath(kUid, "timeBlocks", QString::number(i)),
                              blockDoc("b", "2026"));
    }
    (void)wait(d.engine->downloadFirestoreToLocal(kUid));
    f.startAndSettle();
    f.service.dropListenStreams();
    f.service.deliverChange(docPath(kUid, "timeBlocks", "late"), blockDoc("late", "2026"));
    f.service.deliverChange(docPath(kUid, "timeBlocks", "0"), blockDoc("changed", "2027"));
    QVERIFY(
        QTest::qWaitFor([&] { return d.block("late") && d.block("0")->title == "changed"; }, 8000));
    QCOMPARE(d.blockCount(), 6);
    QVERIFY(!d.engine->realtimeError());
  }

  // A later start goes on from where the last one left the local tables: its download and its
  // listeners bring what changed in the cloud meanwhile (a change, a new document, a removal),
  // not the collections again, and the download still counts what the cloud holds. Once the
  // tables are emptied for a new owner, the next download reads everything again.
  void laterStartBringsOnlyWhatChanged() {
    Fixture f;
    auto& d = *f.device;
    for (int i = 0; i < 40; ++i) {
      f.service.deliverChange(docPath(kUid, "timeBlocks", QString::number(i)),
                              blockDoc("b", "2026"));
    }
    (void)wait(d.engine->downloadFirestoreToLocal(kUid));
    f.startAndSettle();
    d.engine->stopRealtimeSync();
    wait(d.engine->waitForRuns());

    f.service.deliverChange(docPath(kUid, "timeBlocks", "3"), blockDoc("changed", "2027"));
    f.service.deliverChange(docPath(kUid, "timeBlocks", "late"), blockDoc("late", "2027"));
    f.service.deliverRemoval(docPath(kUid, "timeBlocks", "5"));
    const int sentBefore = f.service.documentsRead() + f.service.listenDocumentsSent();
    const FirestoreToLocalSyncResult later = wait(d.engine->downloadFirestoreToLocal(kUid));
    QCOMPARE(later.serverCounts().timeBlocks, 40);
    QCOMPARE(d.block("3")->title, QStringLiteral("changed"));
    QVERIFY(d.block("late"));
    QVERIFY(!d.block("5"));
    QCOMPARE(d.blockCount(), 40);
    f.startAndSettle();
    QVERIFY(d.engine->listenersLive());
    // The two changed documents and the user document; no collection again.
    QVERIFY2(f.service.documentsRead() + f.service.listenDocumentsSent() - sentBefore <= 3,
             qPrintable(QString::number(f.service.documentsRead() +
                                        f.service.listenDocumentsSent() - sentBefore)));
    f.service.deliverChange(docPath(kUid, "timeBlocks", "7"), blockDoc("live", "2028"));
    QVERIFY(QTest::qWaitFor([&] { return d.block("7")->title == "live"; }, 5000));
    d.engine->stopRealtimeSync();
    wait(d.engine->waitForRuns());

    wait(vt::clearLocalPlannerDb(*d.db));
    const FirestoreToLocalSyncResult afresh = wait(d.engine->downloadFirestoreToLocal(kUid));
    QCOMPARE(afresh.serverCounts().timeBlocks, 40);
    QCOMPARE(d.blockCount(), 40);
    QCOMPARE(d.block("7")->title, QStringLiteral("live"));
  }

  // A new installation's first sync (the one-time import, the download, the mirror's start)
  // reads each document once: the import and the download take the first snapshots of the
  // listeners that the start then goes on with, and the download writes only what the import
  // left out. A cloud change between the steps still arrives and a local edit made before the
  // start is still sent.
  void firstSyncReadsEachDocumentOnce() {
    Fixture f;
    auto& d = *f.device;
    f.service.deliverChange(QStringLiteral("users/") + kUid, ValueMap{{"uid", kUid}});
    f.service.deliverChange(docPath(kUid, "cycles", "c1"),
                            ValueMap{{"title", "Q1"}, {"updatedAt", "2026"}});
    for (int i = 0; i < 29; ++i) {
      f.service.deliverChange(docPath(kUid, "timeBlocks", QString::number(i)),
                              blockDoc("cloud", "2026"));
    }
    // The import leaves a block whose start does not parse out; the download keeps it (with
    // its millisecond start).
    ValueMap oddStart = blockDoc("odd start", "2026");
    oddStart["startAt"] = Value("next tuesday");
    f.service.deliverChange(docPath(kUid, "timeBlocks", "odd"), oddStart);
    vt::MigrationService::Options options;
    options.readCollections = [&d](QString uid) {
      return d.engine->readCollectionsForStart(std::move(uid));
    };
    vt::MigrationService migration(d.db, d.prefs, f.client, f.auth, std::move(options));
    const FirestoreToLocalSyncResult imported = wait(migration.migrateIfNeededWithResult(kUid));
    QCOMPARE(imported.operation, QStringLiteral("migration"));
    QCOMPARE(imported.serverCounts().timeBlocks, 30);
    QCOMPARE(imported.serverCounts().cycles, 1);
    QCOMPARE(d.blockCount(), 29);

    f.service.deliverChange(docPath(kUid, "timeBlocks", "3"), blockDoc("after the import", "2027"));
    const FirestoreToLocalSyncResult downloaded = wait(d.engine->downloadFirestoreToLocal(kUid));
    QCOMPARE(downloaded.serverCounts().timeBlocks, 30);
    QCOMPARE(downloaded.serverCounts().cycles, 1);
    QVERIFY(!downloaded.hasFailures());
    // The odd block, and block 3 when its change reached the listeners before the download.
    QVERIFY2(downloaded.totalLocalWrittenCount() == 1 || downloaded.totalLocalWrittenCount() == 2,
             qPrintable(QString::number(downloaded.totalLocalWrittenCount())));
    QCOMPARE(d.block("odd")->title, QStringLiteral("odd start"));
    QCOMPARE(d.blockCount(), 30);

    f.service.deliverChange(docPath(kUid, "timeBlocks", "4"), blockDoc("before the start", "2027"));
    const QString local = d.createBlock(kUid, QStringLiteral("made before the start"),
                                        at(2026, 3, 10, 9), at(2026, 3, 10, 10));
    d.engine->startRealtimeSync(kUid);
    QVERIFY(QTest::qWaitFor([&] { return d.engine->listenersLive(); }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return d.block("3")->title == "after the import"; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return d.block("4")->title == "before the start"; }, 5000));
    QVERIFY(QTest::qWaitFor(
        [&] { return f.service.document(docPath(kUid, "timeBlocks", local)).has_value(); }, 5000));
    QCOMPARE(d.blockCount(), 31);
    // Only the user document was read by requests (the import, the start read's check of the
    // service, the download, the settings check); the 31 collection documents came once,
    // through the listens, with the two changes and the echo of the local block at most.
    QVERIFY2(f.service.documentsRead() <= 4,
             qPrintable(QString::number(f.service.documentsRead())));
    QVERIFY2(f.service.listenDocumentsSent() <= 31 + 3,
             qPrintable(QString::number(f.service.listenDocumentsSent())));
    QCOMPARE(f.service.openListenStreams(), 5);
    f.service.deliverChange(docPath(kUid, "timeBlocks", "7"), blockDoc("live", "2028"));
    QVERIFY(QTest::qWaitFor([&] { return d.block("7")->title == "live"; }, 5000));
  }

  // The start's held listeners end with a sign-out (the stop) and with a read that fails; the
  // download overtaken writes nothing, and the next user's start mirrors that user only.
  void startReadDroppedBySignOutOrFailure_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("another user signs in") << "switch";
    QTest::newRow("the read fails") << "failure";
  }
  void startReadDroppedBySignOutOrFailure() {
    QFETCH(QString, how);
    Fixture f;
    auto& d = *f.device;
    for (int i = 0; i < 3; ++i) {
      f.service.deliverChange(docPath(kUid, "timeBlocks", QString::number(i)),
                              blockDoc("first", "2026"));
      f.service.deliverChange(docPath(kOther, "timeBlocks", QStringLiteral("o%1").arg(i)),
                              blockDoc("other", "2026"));
    }
    QString next = kUid;
    if (how == "switch") {
      f.service.delayNext(600);
      auto download = d.engine->downloadFirestoreToLocal(kUid);
      QVERIFY(QTest::qWaitFor([&] { return f.service.openListenStreams() == 5; }, 5000));
      f.auth->signIn(kOther);
      d.engine->stopRealtimeSync();
      QVERIFY(QTest::qWaitFor([&] { return f.service.openListenStreams() == 0; }, 5000));
      try {
        (void)wait(std::move(download));
        QFAIL("the download went on for the old user");
      } catch (const vt::SyncRunAbandoned&) {
      }
      QCOMPARE(d.blockCount(), 0);
      d.own(kOther);
      next = kOther;
    } else {
      f.service.failNextRead();
      try {
        (void)wait(d.engine->downloadFirestoreToLocal(kUid));
        QFAIL("the download did not fail");
      } catch (const std::exception&) {
      }
      QVERIFY(QTest::qWaitFor([&] { return f.service.openListenStreams() == 0; }, 5000));
    }
    (void)wait(d.engine->downloadFirestoreToLocal(next));
    d.engine->startRealtimeSync(next);
    QVERIFY(QTest::qWaitFor([&] { return d.engine->listenersLive(); }, 5000));
    QCOMPARE(f.service.openListenStreams(), 5);
    QCOMPARE(d.blockCount(), 3);
    const QString live = next == kUid ? QStringLiteral("1") : QStringLiteral("o1");
    f.service.deliverChange(docPath(next, "timeBlocks", live), blockDoc("live", "2028"));
    QVERIFY(QTest::qWaitFor([&] { return d.block(live)->title == "live"; }, 5000));
    QVERIFY(!d.block(next == kUid ? QStringLiteral("o1") : QStringLiteral("1")));
  }

  // A snapshot's resume point is stored in the database file with its rows, and only when they
  // were all written: a refused row or a refused point leaves the collection without a point
  // (the rows that were written stay), so the next start reads that collection whole again.
  void resumePointStoredOnlyWithItsRows_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("rowRefused");
    QTest::addColumn<bool>("stored");
    QTest::newRow("every row written") << QString() << false << true;
    QTest::newRow("a row refused")
        << "CREATE TRIGGER refuse BEFORE INSERT ON local_sleep WHEN NEW.id = '2026-03-02' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
        << true << false;
    QTest::newRow("the point refused")
        << "CREATE TRIGGER refuse BEFORE INSERT ON local_sync_resume WHEN NEW.collection = "
           "'sleep' BEGIN SELECT RAISE(ABORT, 'refused'); END;"
        << false << false;
  }

  void resumePointStoredOnlyWithItsRows() {
    QFETCH(QString, trigger);
    QFETCH(bool, rowRefused);
    QFETCH(bool, stored);
    Fixture f;
    auto& d = *f.device;
    (void)wait(vt::readLocalPlannerCounts(*d.db));  // creates the schema
    if (!trigger.isEmpty()) QVERIFY(vt::test::rawExec(d.dbPath, trigger.toUtf8().constData()));
    for (const char* id : {"2026-03-01", "2026-03-02", "2026-03-03"}) {
      f.service.deliverChange(docPath(kUid, "sleep", id), ValueMap{{"hours", 7}});
    }
    const auto points = [&d](const char* where) {
      return vt::test::rawRows(
                 d.dbPath,
                 QStringLiteral("SELECT collection FROM local_sync_resume WHERE owner_uid = 'u1' "
                                "AND ") +
                     QLatin1String(where))
          .size();
    };
    f.startAndSettle();
    QVERIFY(d.engine->listenersLive());
    QCOMPARE(points("collection = 'sleep'"), stored ? 1 : 0);
    QCOMPARE(points("collection <> 'sleep'"), 4);
    QVERIFY(d.sleepHours(at(2026, 3, 1)).has_value());
    QVERIFY(d.sleepHours(at(2026, 3, 3)).has_value());
    QCOMPARE(d.sleepHours(at(2026, 3, 2)).has_value(), !rowRefused);

    d.engine->stopRealtimeSync();
    wait(d.engine->waitForRuns());
    const std::size_t before = f.service.receivedResumeTokens().size();
    d.engine = std::make_shared<SyncService>(d.db, f.client, f.auth, d.prefs, quickOptions());
    f.startAndSettle();
    const auto tokens = f.service.receivedResumeTokens();
    QCOMPARE(tokens.size(), before + 5);
    QCOMPARE(std::count_if(tokens.begin() + static_cast<std::ptrdiff_t>(before), tokens.end(),
                           [](const std::string& token) { return token.empty(); }),
             stored ? 0 : 1);
    QVERIFY(d.sleepHours(at(2026, 3, 1)).has_value());
  }

  // Mended: a listener that ends for good shows as the engine's error; a malformed live change
  // is logged and the others still apply.
  void listenerFailureIsAnErrorMalformedChangeIsSkipped() {
    Fixture f;
    auto& d = *f.device;
    f.startAndSettle();
    vt::log::Capture log;
    f.service.deliverChange(docPath(kUid, "timeBlocks", "bad"), ValueMap{{"title", 5}});
    f.service.deliverChange(docPath(kUid, "timeBlocks", "good"), blockDoc("good", "2026"));
    QVERIFY(QTest::qWaitFor([&] { return d.block("good").has_value(); }));
    QVERIFY(log.contains(QStringLiteral("SyncService: realtime upsert failed for bad: ")));
    QVERIFY(!d.engine->realtimeError());
    f.service.removeListenTargets(7, "denied");
    QVERIFY(QTest::qWaitFor([&] { return d.engine->realtimeError().has_value(); }, 5000));
    QVERIFY(log.contains(QStringLiteral("SyncService: listener error on users/u1/")));
    // Starting again attaches the listeners again.
    const int before = f.service.listenStreamsOpened();
    d.engine->startRealtimeSync(kUid);
    QVERIFY(!d.engine->realtimeError());
    QVERIFY(QTest::qWaitFor([&] { return f.service.listenStreamsOpened() >= before + 5; }, 5000));
    f.service.deliverChange(docPath(kUid, "timeBlocks", "after"), blockDoc("after", "2026"));
    QVERIFY(QTest::qWaitFor([&] { return d.block("after").has_value(); }, 5000));
    d.engine->stopRealtimeSync();
    QVERIFY(!d.engine->realtimeError());
  }

  // Mended: the reset for a new owner waits for a running download; after it, the old user's
  // rows are gone and the download wrote nothing into the new owner's database.
  void resetWaitsForARunningDownload() {
    Fixture f;
    auto& d = *f.device;
    for (int i = 0; i < 3; ++i) {
      f.service.deliverChange(docPath(kUid, "timeBlocks", QString::number(i)),
                              blockDoc("a", "2026"));
    }
    f.service.delayNext(300);
    bool downloadEnded = false;
    auto download = [](SyncService& engine, bool& ended) -> QCoro::Task<> {
      try {
        (void)co_await engine.downloadFirestoreToLocal(kUid);
      } catch (...) {
      }
      ended = true;
    };
    vt::spawn(download(*d.engine, downloadEnded));
    vt::test::spin(50);
    f.auth->signIn(kOther);
    wait(vt::resetLocalPlannerStateForUser(*d.db, *d.prefs, kOther, d.engine.get()));
    QVERIFY(downloadEnded);
    QCOMPARE(d.blockCount(), 0);
    QCOMPARE(d.prefs->getString("current_db_owner_uid"), std::optional<QString>(kOther));
  }

  // Two devices on one fake service: concurrent edits of one week's template or review keep
  // both devices' keys on both devices.
  void concurrentTemplateEditsKeepBothKeys() {
    FakeFirestore service;
    auto auth = std::make_shared<FakeFirebaseAuth>();
    auth->signIn(kUid);
    SyncDevice a(service.client(), auth, quickOptions());
    SyncDevice b(service.client(), auth, quickOptions());
    a.own(kUid);
    b.own(kUid);
    a.engine->startRealtimeSync(kUid);
    b.engine->startRealtimeSync(kUid);
    vt::test::spin(500);
    const DateTime week = at(2026, 3, 9);
    // B's edit reaches the cloud first; A's own edit is still waiting when B's copy arrives.
    b.saveTemplateField(kUid, week, "weeklyMeeting", "from B");
    vt::test::spin(100);
    a.saveTemplateField(kUid, week, "dontForget", "from A");
    auto both = [&](SyncDevice& d) {
      const Json t = d.templateData(week);
      return t.value("dontForget", "") == "from A" && t.value("weeklyMeeting", "") == "from B";
    };
    QVERIFY(QTest::qWaitFor([&] { return both(a) && both(b); }, 8000));
    // Reviews too: different keys saved on both devices at once.
    a.saveReview(kUid, week, Json{{"overallAchievement", "good"}});
    b.saveReview(kUid, week, Json{{"nextCycleGoal", "better"}});
    auto bothReview = [&](SyncDevice& d) {
      const Json r = d.reviewData(week);
      return r.value("overallAchievement", "") == "good" &&
             r.value("nextCycleGoal", "") == "better";
    };
    QVERIFY(QTest::qWaitFor([&] { return bothReview(a) && bothReview(b); }, 8000));
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  SyncServiceFakeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "sync_service_fake_test.moc"
