// The mirror engine's first download of 10,000 time blocks from the Firestore emulator named by
// FIRESTORE_EMULATOR_HOST into an empty local database: documents per second ("rows_per_second")
// and the ratio to a raw read of the same documents through the Firestore layer alone
// ("ratio_to_raw"). Without the emulator it prints why and runs nothing.

#include "core/utils/date_time.h"
#include "data/local/app_database.h"
#include "data/services/sync_service.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/support/wait.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using vt::firestore::SetMode;
using vt::firestore::ValueMap;
using vt::test::wait;

// The seeding, the size checks and the rates all use this number. Document ids are padded to five
// digits (b00000 to b09999), which is wide enough up to 100,000 blocks.
constexpr int kBlocks = 10'000;

// One account on the emulator holding kBlocks block documents, seeded once.
struct Cloud {
  // A fresh account id per process keeps documents left on the emulator by an earlier process out
  // of this one's reads, which must find exactly kBlocks.
  QString uid = QStringLiteral("bench-") + QUuid::createUuid().toString(QUuid::Id128);
  std::shared_ptr<vt::test::FakeFirebaseAuth> auth = std::make_shared<vt::test::FakeFirebaseAuth>();
  std::shared_ptr<vt::firestore::Firestore> db = vt::firestore::createGrpcFirestore(
      vt::firestore::FirestoreSettings::forProject(QStringLiteral("demo-vantrel"), {}));

  Cloud() {
    auth->signIn(uid);
    const QString base = QStringLiteral("users/") + uid + QStringLiteral("/timeBlocks/");
    const qint64 first = vt::DateTime::utc(2026, 1, 5, 9).millisecondsSinceEpoch();
    // Each pass fills one batch up to the write limit; the inner loop's second condition cuts the
    // last one short. With a limit of 300, say, the last batch would start at 9,900 and hold 100
    // documents.
    for (int start = 0; start < kBlocks; start += vt::firestore::kMaxWritesPerBatch) {
      vt::firestore::WriteBatch batch = db->batch();
      for (int i = start; i < start + vt::firestore::kMaxWritesPerBatch && i < kBlocks; ++i) {
        const QString id = QStringLiteral("b%1").arg(i, 5, 10, QLatin1Char('0'));
        // Blocks start an hour apart and last 30 minutes, so they never overlap: block 1 runs from
        // 10:00 to 10:30 UTC on 5 January. The cast comes before the product because in int it
        // would overflow from block 597 on.
        const qint64 s = first + qint64(i) * 3'600'000;
        const QString startText =
            vt::DateTime::fromMillisecondsSinceEpoch(s, true).toIso8601String();
        const QString endText =
            vt::DateTime::fromMillisecondsSinceEpoch(s + 1'800'000, true).toIso8601String();
        batch.set(db->doc(base + id),
                  ValueMap{{"blockId", id},
                           {"title", QStringLiteral("Focus block %1").arg(i)},
                           {"category", "impact_direct"},
                           {"priority", 1},
                           {"startAt", startText},
                           {"endAt", endText},
                           {"startAtMs", s},
                           {"endAtMs", s + 1'800'000},
                           {"status", "planned"},
                           {"createdAt", "2026-01-01T00:00:00.000Z"},
                           {"updatedAt", "2026-01-01T00:00:00.000Z"}},
                  SetMode::overwrite);
      }
      wait(batch.commit(), 60000);
    }
  }
};

// Seeds the account on the first call and returns the same one afterwards. Both benchmarks call it
// before their timed loop, so seeding is never part of a measurement.
Cloud& cloud() {
  static Cloud instance;
  return instance;
}

// Average seconds per full read of the collection; rounds must be above zero. A read with a
// different number of documents ends the process, since its time could not be compared with a
// download of kBlocks rows.
double rawReadSeconds(Cloud& c, int rounds) {
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) {
    const auto snapshot = wait(
        c.db->collection(QStringLiteral("users/") + c.uid + QStringLiteral("/timeBlocks")).get(),
        120000);
    if (snapshot.size() != static_cast<std::size_t>(kBlocks)) std::abort();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / rounds;
}

void BM_FirstDownload_10000Blocks(benchmark::State& state) {
  Cloud& c = cloud();
  // Sums the download alone, apart from the library's own timer, which also runs while the
  // iteration's objects are destroyed. Both counters are derived from this sum.
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Every iteration gets its own folder and database, because a second download into a filled
    // one would not be a first download.
    auto dir = std::make_unique<QTemporaryDir>();
    auto database = std::make_shared<vt::AppDatabase>(
        vt::AppDatabase::openConnectionAt(dir->filePath(QStringLiteral("vantrel.sqlite"))));
    auto prefs = wait(vt::SharedPreferences::open(dir->filePath(QStringLiteral("prefs.json"))));
    wait(prefs->setString(QStringLiteral("current_db_owner_uid"), c.uid));
    (void)wait(database->count(database->localTimeBlocks()));  // schema created outside timing
    // Declared last so that it is destroyed first, while the database, the preferences and the
    // folder still exist.
    vt::SyncService engine(database, c.db, c.auth, prefs);
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    const auto result = wait(engine.downloadFirestoreToLocal(c.uid), 600000);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // A partial download would look fast, so it stops the process instead of giving a rate.
    if (result.totalLocalWrittenCount() != kBlocks) std::abort();
    state.PauseTiming();
    wait(database->close());
    state.ResumeTiming();
  }
  // At 2 s per run the rate is 5,000 rows per second; if a raw read takes 0.5 s, the ratio is 4.
  // The two raw reads happen after the loop and add nothing to the download's time.
  const double perRun = seconds / static_cast<double>(state.iterations());
  state.counters["rows_per_second"] = kBlocks / perRun;
  state.counters["ratio_to_raw"] = perRun / rawReadSeconds(c, 2);
}

void BM_RawRead_10000Blocks(benchmark::State& state) {
  Cloud& c = cloud();
  for (auto _ : state) benchmark::DoNotOptimize(rawReadSeconds(c, 1));
  state.counters["rows_per_second"] =
      benchmark::Counter(static_cast<double>(kBlocks) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

BENCHMARK(BM_FirstDownload_10000Blocks)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead_10000Blocks)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Initialize has already removed the flags it knows, so whatever is left is a mistake on the
  // command line.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Checked before any benchmark runs, because the first call of cloud() already writes to the
  // emulator. An empty variable counts as unset, and the exit code stays 0 so that a skipped run
  // is no failure.
  if (qEnvironmentVariableIsEmpty("FIRESTORE_EMULATOR_HOST")) {
    std::fprintf(stderr,
                 "sync_bench: FIRESTORE_EMULATOR_HOST is not set (scripts/bench.sh or "
                 "scripts/run.sh start the emulator)\n");
    return 0;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
