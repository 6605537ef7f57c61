// A new installation's first sync and the upload of a local planner, against the Cloud Firestore
// emulator named by FIRESTORE_EMULATOR_HOST. Without the emulator it prints why and runs nothing.
//
// BM_FirstSync: an account of 20,000 cloud documents (5 cycles, 65 weekly templates, 65 reviews,
// 455 sleep days, the rest blocks, and the user document with settings) reaches an empty local
// database as the app's sign-in does it: the sign-in diagnostics, the migration gate's import and
// its diagnostics, the mirror's download and the listeners until every one has applied its first
// snapshot. "docs_per_second" is 20,000 over that time; "speed_vs_node" is it over the official
// Node.js client's speed reading the same documents with a new client (node_read.js, best of
// three, run in the same process run); goal ≥ 0.8.
//
// BM_Upload: the 100,000-block local planner of bench/scale (cycles, templates, reviews, sleep and
// settings besides) under a new account whose cloud copy is empty; one start of the mirror
// (startRealtimeSync) until the outbox is empty, no write is on its way and the cloud counts every
// document, or until VT_UPLOAD_SECONDS (1,800) have passed, when the rate is that of the
// documents sent so far. "docs_per_second" (goal ≥ 2,000), the resident set's growth until every
// document was sent ("rss_growth_sent_mb", goal: flat) and until every listener is live again
// ("rss_growth_mb"), and that time ("live_s").

#include "app/app_entry.h"
#include "bench/scale/scale_fixture.h"
#include "core/utils/date_time.h"
#include "data/local/app_database.h"
#include "data/local/sync_outbox.h"
#include "data/services/migration_service.h"
#include "data/services/sync_diagnostics.h"
#include "data/services/sync_service.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/support/wait.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

namespace {

using vt::firestore::SetMode;
using vt::firestore::Value;
using vt::firestore::ValueMap;
using vt::test::wait;

constexpr int kCloudDocuments = 20'000;
constexpr int kCycles = 5;
constexpr int kWeeks = 65;
constexpr int kSleepDays = 455;
// The user document counts as one of the documents.
constexpr int kBlocks = kCloudDocuments - kCycles - 2 * kWeeks - kSleepDays - 1;
const QString kProject = QStringLiteral("demo-vantrel");

std::shared_ptr<vt::firestore::Firestore> newClient() {
  return vt::firestore::createGrpcFirestore(
      vt::firestore::FirestoreSettings::forProject(kProject, {}));
}

QString newUid(const char* prefix) {
  return QLatin1String(prefix) + QUuid::createUuid().toString(QUuid::Id128);
}

double secondsSince(std::chrono::steady_clock::time_point begin) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Resident set in MB, and the peak since the last reset.
double statusMb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;
  }
  return 0;
}
void resetPeakRss() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
}

// One account on the emulator holding kCloudDocuments documents, seeded once per process.
struct Cloud {
  QString uid = newUid("first-sync-");
  std::shared_ptr<vt::firestore::Firestore> db = newClient();

  Cloud() {
    std::vector<std::pair<QString, ValueMap>> docs;
    const QString user = QStringLiteral("users/") + uid;
    const QString stamp = QStringLiteral("2026-01-01T00:00:00.000Z");
    for (int i = 0; i < kCycles; ++i) {
      docs.push_back({user + QStringLiteral("/cycles/c%1").arg(i),
                      ValueMap{{"cycleId", QStringLiteral("c%1").arg(i)},
                               {"cycleIndex", i + 1},
                               {"title", QStringLiteral("Cycle %1").arg(i + 1)},
                               {"startDate", "2026-01-05T00:00:00.000"},
                               {"endDate", "2026-04-05T00:00:00.000"},
                               {"status", "active"},
                               {"goal", "Ship the planner"},
                               {"goalTodos", vt::firestore::ValueArray{}},
                               {"habitItems", vt::firestore::ValueArray{}},
                               {"createdAt", stamp},
                               {"updatedAt", stamp}}});
    }
    for (int i = 0; i < kWeeks; ++i) {
      const QString key = QStringLiteral("2026-W%1").arg(i, 2, 10, QLatin1Char('0'));
      docs.push_back({user + QStringLiteral("/weeklyTemplates/") + key,
                      ValueMap{{"weekKey", key},
                               {"day_1_event", "Write the weekly review"},
                               {"createdAt", stamp},
                               {"updatedAt", stamp}}});
      docs.push_back({user + QStringLiteral("/reviews/") + key, ValueMap{{"cycleKey", key},
                                                                         {"keep", "Mornings"},
                                                                         {"problem", "Evenings"},
                                                                         {"try", "Earlier nights"},
                                                                         {"updatedAt", stamp}}});
    }
    for (int i = 0; i < kSleepDays; ++i) {
      const QString date =
          vt::DateTime::fromMillisecondsSinceEpoch(
              vt::DateTime::utc(2026, 1, 5).millisecondsSinceEpoch() + qint64(i) * 86'400'000, true)
              .toIso8601String()
              .left(10);
      docs.push_back({user + QStringLiteral("/sleep/") + date,
                      ValueMap{{"date", date}, {"hours", 7.5}, {"updatedAt", stamp}}});
    }
    const qint64 first = vt::DateTime::utc(2026, 1, 5, 9).millisecondsSinceEpoch();
    for (int i = 0; i < kBlocks; ++i) {
      const QString id = QStringLiteral("b%1").arg(i, 5, 10, QLatin1Char('0'));
      const qint64 s = first + qint64(i) * 3'600'000;
      docs.push_back(
          {user + QStringLiteral("/timeBlocks/") + id,
           ValueMap{
               {"blockId", id},
               {"title", QStringLiteral("Focus block %1").arg(i)},
               {"category", "impact_direct"},
               {"priority", 1},
               {"startAt", vt::DateTime::fromMillisecondsSinceEpoch(s, true).toIso8601String()},
               {"endAt",
                vt::DateTime::fromMillisecondsSinceEpoch(s + 1'800'000, true).toIso8601String()},
               {"startAtMs", s},
               {"endAtMs", s + 1'800'000},
               {"status", "planned"},
               {"createdAt", stamp},
               {"updatedAt", stamp}}});
    }
    docs.push_back({user, ValueMap{{"settings", ValueMap{{"weekStartsOn", 1}}}}});
    for (std::size_t start = 0; start < docs.size(); start += vt::firestore::kMaxWritesPerBatch) {
      vt::firestore::WriteBatch batch = db->batch();
      for (std::size_t i = start; i < docs.size() && i < start + vt::firestore::kMaxWritesPerBatch;
           ++i) {
        batch.set(db->doc(docs[i].first), docs[i].second, SetMode::overwrite);
      }
      wait(batch.commit(), 120000);
    }
  }
};

Cloud& cloud() {
  static Cloud instance;
  return instance;
}

// A new installation: an empty database and preferences in a temporary folder, owned by `uid`.
struct Device {
  std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
  std::shared_ptr<vt::AppDatabase> database;
  std::shared_ptr<vt::SharedPreferences> prefs;
  std::shared_ptr<vt::test::FakeFirebaseAuth> auth = std::make_shared<vt::test::FakeFirebaseAuth>();
  std::shared_ptr<vt::firestore::Firestore> db = newClient();

  explicit Device(const QString& uid, const QString& databaseFile = {}) {
    const QString path =
        databaseFile.isEmpty() ? dir->filePath(QStringLiteral("vantrel.sqlite")) : databaseFile;
    database = std::make_shared<vt::AppDatabase>(vt::AppDatabase::openConnectionAt(path));
    prefs = wait(vt::SharedPreferences::open(dir->filePath(QStringLiteral("prefs.json"))));
    wait(prefs->setString(QStringLiteral("current_db_owner_uid"), uid));
    auth->signIn(uid);
    (void)wait(database->count(database->localTimeBlocks()));  // schema created outside timing
  }
  ~Device() { wait(database->close()); }

  [[nodiscard]] vt::SyncDiagnosticsSources sources() const {
    vt::SyncDiagnosticsSources s;
    s.auth = auth;
    s.database = database;
    s.firestore = db;
    s.prefs = prefs;
    return s;
  }
};

// The official Node.js client's best time in seconds for reading the account once.
double nodeReadSeconds(const QString& uid, int* documents) {
  QProcess node;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("NODE_PATH"), QStringLiteral(VT_NODE_MODULES));
  node.setProcessEnvironment(env);
  node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  node.start(QStringLiteral("node"),
             {QStringLiteral(VT_NODE_READ_SCRIPT), kProject, uid, QStringLiteral("3")});
  if (!node.waitForFinished(600000) || node.exitCode() != 0) {
    std::fprintf(stderr, "first_sync_bench: the Node.js client failed\n");
    std::abort();
  }
  const QJsonObject answer = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
  *documents = answer.value(QStringLiteral("documents")).toInt();
  return answer.value(QStringLiteral("bestMs")).toDouble() / 1000.0;
}

void BM_FirstSync(benchmark::State& state) {
  Cloud& c = cloud();
  double seconds = 0;
  std::array<double, 5> phases{};
  for (auto _ : state) {
    Device device(c.uid);
    vt::SyncService engine(device.database, device.db, device.auth, device.prefs);
    // As the app's provider wires it: the import reads through the engine's start read.
    vt::MigrationService::Options options;
    options.readCollections = [&engine](QString uid) {
      return engine.readCollectionsForStart(std::move(uid));
    };
    vt::MigrationService migration(device.database, device.prefs, device.db, device.auth,
                                   std::move(options));
    // As the app's diagnostics have them: before the import the server counts come from the
    // engine's start read, after it from the import's result.
    vt::SyncDiagnosticsSources before = device.sources();
    before.startReadCounts = [&engine](QString uid) { return engine.countStartRead(uid); };
    const auto begin = std::chrono::steady_clock::now();
    wait(vt::logSyncDiagnostics(before, QStringLiteral("sign_in")), 600000);
    const double signedIn = secondsSince(begin);
    const auto imported = wait(migration.migrateIfNeededWithResult(c.uid), 600000);
    const double importDone = secondsSince(begin);
    vt::SyncDiagnosticsSources after = device.sources();
    after.serverCounts = imported.serverCounts();
    wait(vt::logSyncDiagnostics(after, QStringLiteral("migration_gate_complete")), 600000);
    const double gateDone = secondsSince(begin);
    const auto downloaded = wait(engine.downloadFirestoreToLocal(c.uid), 600000);
    const double downloadDone = secondsSince(begin);
    engine.startRealtimeSync(c.uid);
    if (!QTest::qWaitFor([&engine]() { return engine.listenersLive(); }, 600000)) std::abort();
    const double run = secondsSince(begin);
    // The timeline's phases, in ms per run.
    phases[0] += signedIn;
    phases[1] += importDone - signedIn;
    phases[2] += gateDone - importDone;
    phases[3] += downloadDone - gateDone;
    phases[4] += run - downloadDone;
    state.SetIterationTime(run);
    seconds += run;
    if (imported.totalServerCount() != kCloudDocuments - 1 ||
        downloaded.totalServerCount() != kCloudDocuments - 1) {
      std::fprintf(stderr, "first_sync_bench: %d imported, %d downloaded\n",
                   imported.totalServerCount(), downloaded.totalServerCount());
      std::abort();
    }
    engine.stopRealtimeSync();
    wait(engine.waitForRuns(), 600000);
  }
  const double perRun = seconds / static_cast<double>(state.iterations());
  int documents = 0;
  const double node = nodeReadSeconds(c.uid, &documents);
  if (documents != kCloudDocuments) std::abort();
  state.counters["docs_per_second"] = kCloudDocuments / perRun;
  state.counters["node_docs_per_second"] = kCloudDocuments / node;
  state.counters["speed_vs_node"] = node / perRun;
  const char* names[] = {"sign_in_diagnostics_ms", "import_ms", "gate_diagnostics_ms",
                         "download_ms", "until_live_ms"};
  for (std::size_t i = 0; i < phases.size(); ++i) {
    state.counters[names[i]] = 1000.0 * phases[i] / static_cast<double>(state.iterations());
  }
}

// Documents of `uid` the outbox still holds (counted, not read, so that asking costs little).
std::size_t outboxDocuments(vt::AppDatabase& database, const QString& uid) {
  return static_cast<std::size_t>(
      wait(database.count(database.localSyncOutbox(), vt::LocalSyncOutboxTable::ownerUid == uid),
           600000));
}

// The documents the cloud holds in the user's five collections (count aggregations).
int cloudDocuments(vt::firestore::Firestore& cloud, const QString& uid) {
  std::int64_t total = 0;
  for (const char* name : {"cycles", "weeklyTemplates", "timeBlocks", "sleep", "reviews"}) {
    total += wait(cloud.collection(QStringLiteral("users/") + uid + QLatin1Char('/') +
                                   QLatin1String(name))
                      .count(),
                  600000);
  }
  return static_cast<int>(total);
}

// How long the upload may run before its rate is taken from what it has sent so far.
double uploadLimitSeconds() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("VT_UPLOAD_SECONDS", &ok);
  return ok && n > 0 ? n : 1800;
}

void BM_Upload(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const QString uid = newUid("upload-");
    QTemporaryDir folder;
    const QString file =
        vt::bench::ScaleFixture::copyInto(QCoreApplication::applicationDirPath(), folder.path());
    Device device(uid, file);
    int local = 0;
    local += static_cast<int>(wait(device.database->count(device.database->localCycles())));
    local +=
        static_cast<int>(wait(device.database->count(device.database->localWeeklyTemplates())));
    local += static_cast<int>(wait(device.database->count(device.database->localTimeBlocks())));
    local += static_cast<int>(wait(device.database->count(device.database->localSleep())));
    local += static_cast<int>(wait(device.database->count(device.database->localReviews())));
    vt::SyncService engine(device.database, device.db, device.auth, device.prefs);
    resetPeakRss();
    const double rssBefore = statusMb("VmRSS");
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    engine.startRealtimeSync(uid);
    std::size_t remaining = 0;
    bool done = false;
    double sentSeconds = 0;
    double sentPeakMb = 0;
    bool live = false;
    while (!live && secondsSince(begin) < uploadLimitSeconds()) {
      QTest::qWait(250);
      if (!done) {
        remaining = outboxDocuments(*device.database, uid);
        if (remaining != 0 || engine.pendingPushCount() != 0) continue;
        wait(engine.waitForWrites(), 600000);
        // Before the first snapshots the outbox is empty too: done once the cloud has them all
        // (the settings row is the user document's).
        if (cloudDocuments(*device.db, uid) < local - 1) continue;
        done = true;
        sentSeconds = secondsSince(begin);
        sentPeakMb = statusMb("VmHWM");
      }
      live = engine.listenersLive();
    }
    const double run = done ? sentSeconds : secondsSince(begin);
    state.PauseTiming();
    state.SetIterationTime(run);
    // Rows not yet read are in no outbox: an unfinished run counts what reached the cloud.
    const double sent = done ? local : static_cast<double>(cloudDocuments(*device.db, uid));
    state.counters["documents"] = local;
    state.counters["finished"] = done ? 1 : 0;
    state.counters["docs_per_second"] = sent / run;
    // Until every listener is back and has applied its first snapshot after the upload.
    state.counters["live_s"] = live ? secondsSince(begin) : 0;
    state.counters["rss_growth_mb"] = statusMb("VmHWM") - rssBefore;
    // The same until every document was sent.
    state.counters["rss_growth_sent_mb"] = done ? sentPeakMb - rssBefore : 0;
    engine.stopRealtimeSync();
    wait(engine.waitForRuns(), 600000);
    wait(engine.waitForWrites(), 600000);
    state.ResumeTiming();
  }
}

// The engine's full upload (uploadLocalDataToFirestore) of the same planner into a new account's
// empty cloud copy, the mirror not running; until every batch has been tried.
void BM_FullUpload(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const QString uid = newUid("full-upload-");
    QTemporaryDir folder;
    const QString file =
        vt::bench::ScaleFixture::copyInto(QCoreApplication::applicationDirPath(), folder.path());
    Device device(uid, file);
    vt::SyncService engine(device.database, device.db, device.auth, device.prefs);
    int total = 0;
    resetPeakRss();
    const double rssBefore = statusMb("VmRSS");
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    wait(engine.uploadLocalDataToFirestore(uid, [&total](int, int all) { total = all; }), 3600000);
    const double run = secondsSince(begin);
    state.PauseTiming();
    state.SetIterationTime(run);
    const int cloud = cloudDocuments(*device.db, uid);
    state.counters["documents"] = total;
    // The user document holds the settings and is no document of the five collections.
    state.counters["in_cloud"] = cloud;
    state.counters["docs_per_second"] = total / run;
    state.counters["rss_growth_mb"] = statusMb("VmHWM") - rssBefore;
    wait(engine.waitForRuns(), 600000);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_FirstSync)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Upload)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullUpload)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The scale fixture's local times and its cached file go with one fixed zone.
  qputenv("TZ", "Asia/Seoul");
  tzset();
  // The heap as the app has it: without the limits every gRPC thread keeps an arena of its own.
  vt::app::limitHeapRetention();
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("FIRESTORE_EMULATOR_HOST")) {
    std::fprintf(stderr,
                 "first_sync_bench: FIRESTORE_EMULATOR_HOST is not set (scripts/bench.sh or "
                 "scripts/run.sh start the emulator)\n");
    return 0;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
