// The local store's range read and text search over 10,000 and 100,000 stored blocks, each
// reported beside the same query run directly on SQLite's C API in the same run ("repo_ms",
// "raw_ms" per call) and as their ratio ("ratio_to_raw").
//
// Search is measured four ways: through the store's index once loaded (BM_Search_Repository),
// the first search of a new store, which loads the index (BM_Search_FirstCall), a block write
// followed by a search (BM_Search_AfterWrite), and the plain scan the store ran before it had an
// index: every live row read through the SQL layer, then matched (BM_Search_PlainScan).

#include "core/utils/date_time.h"
#include "core/utils/planner_rules.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "tests/support/wait.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vt::DateTime;

const DateTime kFirstStart = DateTime::utc(2026, 1, 5);
// Lies 147 days after the first start, well inside the filled year. A week there holds about 7/365
// of the blocks: near 190 of 10,000 and 1,900 of 100,000.
const DateTime kWeekStart = DateTime::utc(2026, 6, 1);
// Matches only the "Focus session" titles; neither the other titles nor the notes contain it. Of
// 10,000 fresh blocks 200 have such a title and 3 of those are deleted, which leaves 197 hits.
const QString kSearch = QStringLiteral("Focus");

// One raw row, read as the repository reads a row (every column).
struct RawRow {
  std::string id, title, category, startAt, endAt, status, createdAt, updatedAt, notes;
  std::int64_t priority = 0, startAtMs = 0, endAtMs = 0;
};

// Accepts the success codes of both kinds of call: OK from open, exec and prepare, ROW and DONE
// from a step. Anything else throws with the connection's own message.
void check(int rc, sqlite3* db, const char* what) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
  }
}

std::string column(sqlite3_stmt* stmt, int i) {
  // The text is fetched before its byte count, the order SQLite asks for, and copied because the
  // pointer is valid only until the statement moves on. A NULL column becomes an empty string.
  const auto* text = sqlite3_column_text(stmt, i);
  return text ? std::string(reinterpret_cast<const char*>(text),
                            static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)))
              : std::string();
}

// Expects a statement that is prepared, bound and at its start. The reset at the end lets the next
// call bind and run it again without preparing the SQL anew.
std::vector<RawRow> readRows(sqlite3_stmt* stmt) {
  std::vector<RawRow> rows;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    RawRow r;
    // These indexes follow the order of kColumns, so a change to either must be made in both.
    r.id = column(stmt, 0);
    r.title = column(stmt, 1);
    r.category = column(stmt, 2);
    r.priority = sqlite3_column_int64(stmt, 3);
    r.startAt = column(stmt, 4);
    r.endAt = column(stmt, 5);
    r.startAtMs = sqlite3_column_int64(stmt, 6);
    r.endAtMs = sqlite3_column_int64(stmt, 7);
    r.status = column(stmt, 8);
    r.createdAt = column(stmt, 9);
    r.updatedAt = column(stmt, 10);
    r.notes = column(stmt, 11);
    rows.push_back(std::move(r));
  }
  sqlite3_reset(stmt);
  return rows;
}

constexpr const char* kColumns =
    "id, title, category, priority, start_at, end_at, start_at_ms, end_at_ms, status, "
    "created_at, updated_at, notes";

// A database file holding `count` blocks spread over one year, a fifth of them with notes and
// one in fifty with the search word in its title; both the repository and a raw connection.
struct Store {
  // Declared first so that the directory is removed only after the destructor has closed both
  // connections to the file in it.
  QTemporaryDir dir;
  std::shared_ptr<vt::AppDatabase> db;
  std::unique_ptr<vt::LocalPlannerRepository> repo;
  sqlite3* raw = nullptr;
  sqlite3_stmt* range = nullptr;
  sqlite3_stmt* live = nullptr;

  // The database class creates the schema first, then the raw connection opens the same file and
  // fills it. Both sides of each comparison therefore read the same rows.
  explicit Store(int count) {
    const QString path = dir.filePath("vantrel.sqlite");
    db = std::make_shared<vt::AppDatabase>(vt::AppDatabase::openConnectionAt(path));
    repo = std::make_unique<vt::LocalPlannerRepository>(db);
    (void)vt::test::wait(db->count(db->localTimeBlocks()));  // creates the schema

    check(sqlite3_open(path.toUtf8().constData(), &raw), raw, "open");
    // One transaction around all the inserts avoids a commit per row, which would dominate the
    // filling of 100,000 blocks.
    check(sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr), raw, "begin");
    sqlite3_stmt* insert = nullptr;
    // Category and priority are constants in the SQL, so the ten placeholders are numbered without
    // them: 3 is start_at, not category.
    check(
        sqlite3_prepare_v2(raw,
                           "INSERT INTO local_time_blocks (id, title, category, priority, "
                           "start_at, end_at, start_at_ms, end_at_ms, status, created_at, "
                           "updated_at, notes) VALUES (?, ?, 'growth', 2, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr),
        raw, "prepare insert");
    // The LL suffix forces 64-bit arithmetic; the product, 31,536,000,000, doesn't fit in 32 bits.
    const qint64 spanMs = 365LL * 86'400'000;
    for (int i = 0; i < count; ++i) {
      // Multiplying before dividing spreads the starts evenly without piling up rounding. With
      // 10,000 blocks they are 3,153,600 ms apart, about 53 minutes, so the 45-minute blocks don't
      // overlap; with 100,000 they are about 5 minutes apart and do.
      const DateTime start = DateTime::fromMillisecondsSinceEpoch(
          kFirstStart.millisecondsSinceEpoch() + spanMs * i / count, true);
      const DateTime end = start.addMinutes(45);
      const std::string id = "block-" + std::to_string(i);
      const std::string title =
          (i % 50 == 0 ? "Focus session " : "Meeting with team ") + std::to_string(i);
      const std::string startText = start.toIso8601String().toStdString();
      const std::string endText = end.toIso8601String().toStdString();
      // Blocks 0, 97, 194 and so on are deleted, 104 of 10,000, so the status filter in the
      // queries has rows to drop.
      const std::string status = i % 97 == 0 ? "deleted" : "planned";
      const std::string notes = "Agenda and follow-up items " + std::to_string(i);
      // SQLITE_TRANSIENT makes SQLite take its own copy, so no binding is left pointing at a
      // string that ends with this iteration.
      sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, title.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 3, startText.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 4, endText.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(insert, 5, start.millisecondsSinceEpoch());
      sqlite3_bind_int64(insert, 6, end.millisecondsSinceEpoch());
      sqlite3_bind_text(insert, 7, status.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 8, startText.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 9, startText.c_str(), -1, SQLITE_TRANSIENT);
      if (i % 5 == 0) {
        sqlite3_bind_text(insert, 10, notes.c_str(), -1, SQLITE_TRANSIENT);
      } else {
        // The NULL has to be bound explicitly because a reset keeps earlier bindings. Without it
        // block 1 would be stored with the notes of block 0.
        sqlite3_bind_null(insert, 10);
      }
      check(sqlite3_step(insert), raw, "insert");
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), raw, "commit");

    // The range includes its start and excludes its end, so a block starting exactly at the next
    // week's midnight is left out.
    const std::string rangeSql = std::string("SELECT ") + kColumns +
                                 " FROM local_time_blocks WHERE start_at_ms >= ? AND "
                                 "start_at_ms < ? AND status <> 'deleted' ORDER BY start_at_ms";
    // Both read statements are prepared once and kept, so the raw timings cover binding, stepping
    // and copying but not parsing SQL.
    check(sqlite3_prepare_v2(raw, rangeSql.c_str(), -1, &range, nullptr), raw, "prepare range");
    const std::string liveSql = std::string("SELECT ") + kColumns +
                                " FROM local_time_blocks WHERE status <> 'deleted' ORDER BY "
                                "start_at_ms";
    check(sqlite3_prepare_v2(raw, liveSql.c_str(), -1, &live, nullptr), raw, "prepare search");
  }

  // Statements are finalized before the close, since SQLite refuses to close a connection that
  // still has some. The repository is then released before the database it works on.
  ~Store() {
    sqlite3_finalize(range);
    sqlite3_finalize(live);
    sqlite3_close(raw);
    repo.reset();
    db.reset();
  }

  // Binding again is allowed here because readRows left the statement reset after the previous
  // call.
  std::size_t rawRange() {
    sqlite3_bind_int64(range, 1, kWeekStart.millisecondsSinceEpoch());
    sqlite3_bind_int64(range, 2, kWeekStart.addCalendarDays(7).millisecondsSinceEpoch());
    return readRows(range).size();
  }

  // The store's search without its index: every live row through the SQL layer, then matched.
  std::size_t plainScanSearch() {
    // Dereferencing relies on kSearch yielding a needle, so the search word must stay one that
    // does.
    const QString needle = *vt::PlannerRules::searchNeedle(kSearch);
    vt::sql::Query all;
    all.where(vt::LocalTimeBlocksTable::status != QStringLiteral("deleted"));
    all.orderBy(vt::LocalTimeBlocksTable::startAtMs.asc());
    vt::TimeBlockList found;
    for (const auto& row : vt::test::wait(db->select(db->localTimeBlocks(), all))) {
      // SQL filters out only the deleted rows; the text match runs here, on each row that was
      // read.
      if (vt::PlannerRules::matchesSearch(needle, row.title, row.notes)) {
        found.push_back(vt::LocalPlannerRepository::timeBlockFromRow(row));
      }
    }
    return found.size();
  }

  // The same matching as the repository: Unicode lower-casing of title and notes.
  std::size_t rawSearch() {
    // The word is lowered once, to "focus", and each title and note is lowered before the
    // comparison, so case doesn't matter. Notes are looked at only when the title doesn't match,
    // and an empty one is skipped.
    const QString q = kSearch.trimmed().toLower();
    std::size_t found = 0;
    for (const RawRow& r : readRows(live)) {
      if (QString::fromStdString(r.title).toLower().contains(q) ||
          (!r.notes.empty() && QString::fromStdString(r.notes).toLower().contains(q))) {
        ++found;
      }
    }
    return found;
  }
};

// Builds a store the first time its size is asked for and keeps it until the process ends.
// Benchmarks of one size share it, so a write made by one is seen by those that run later.
Store& storeOf(int count) {
  static std::map<int, std::unique_ptr<Store>> stores;
  auto& store = stores[count];
  if (!store) store = std::make_unique<Store>(count);
  return *store;
}

template <typename F>
double secondsPerCall(F f, int calls) {
  // The steady clock can't jump when the system time is changed. The result is a mean, so the
  // number of calls must be above zero.
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) benchmark::DoNotOptimize(f());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / calls;
}

// Both figures per call, in milliseconds, and their ratio.
void reportRatio(benchmark::State& state, double repoSeconds, double rawSeconds) {
  // A call of 0.003 s against a raw one of 0.002 s is reported as 3 ms, 2 ms and a ratio of 1.5;
  // above 1 means slower than the raw query.
  state.counters["repo_ms"] = repoSeconds * 1000;
  state.counters["raw_ms"] = rawSeconds * 1000;
  state.counters["ratio_to_raw"] = repoSeconds / rawSeconds;
}

// Times `call` through the repository for the benchmark's iterations and reports its ratio to
// `rawCall`, the same query on the raw C API timed over `rawRounds` calls.
template <typename Call, typename RawCall>
void timeAgainstRaw(benchmark::State& state, Call call, RawCall rawCall, int rawRounds) {
  // Times the loop with its own clock because the ratio needs the figure inside this function. The
  // raw calls run after the loop has ended, so they add nothing to the time the library reports.
  const auto begin = std::chrono::steady_clock::now();
  std::int64_t calls = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(call());
    ++calls;
  }
  const double repoSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() /
      static_cast<double>(calls);
  reportRatio(state, repoSeconds, secondsPerCall(rawCall, rawRounds));
}

// The store is fetched before timing begins, so filling it isn't counted. Both lambdas ask for the
// same seven days.
void BM_RangeWeek_Repository(benchmark::State& state) {
  Store& s = storeOf(static_cast<int>(state.range(0)));
  timeAgainstRaw(
      state,
      [&s] {
        return vt::test::wait(
                   s.repo->getTimeBlocksForRange(kWeekStart, kWeekStart.addCalendarDays(7)))
            .size();
      },
      [&s] { return s.rawRange(); }, 20);
}

void BM_RangeWeek_RawC(benchmark::State& state) {
  Store& s = storeOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(s.rawRange());
}

void BM_Search_Repository(benchmark::State& state) {
  Store& s = storeOf(static_cast<int>(state.range(0)));
  (void)vt::test::wait(s.repo->searchTimeBlocksByText(kSearch));  // loads the index
  timeAgainstRaw(
      state, [&s] { return vt::test::wait(s.repo->searchTimeBlocksByText(kSearch)).size(); },
      [&s] { return s.rawSearch(); }, 5);
}

void BM_Search_FirstCall(benchmark::State& state) {
  Store& s = storeOf(static_cast<int>(state.range(0)));
  timeAgainstRaw(
      state,
      [&s] {
        // A new repository on the same database starts with no index loaded, so each call pays for
        // the loading. Reusing one would measure that only the first time. Its construction and
        // destruction are timed too.
        vt::LocalPlannerRepository fresh(s.db);
        return vt::test::wait(fresh.searchTimeBlocksByText(kSearch)).size();
      },
      [&s] { return s.rawSearch(); }, 3);
}

// Loading the index before timing keeps the first load out of the figures, so what is measured is
// the cost of a write plus the search after it.
void BM_Search_AfterWrite(benchmark::State& state) {
  Store& s = storeOf(static_cast<int>(state.range(0)));
  (void)vt::test::wait(s.repo->searchTimeBlocksByText(kSearch));  // loads the index
  int round = 0;
  timeAgainstRaw(
      state,
      [&s, &round] {
        // Odd rounds title the block "Plain edit", which takes it out of the hits, and even rounds
        // "Focus edit", which puts it back. Each write therefore changes what the following search
        // has to find. The start moves by a minute per round and wraps after 600.
        ++round;
        const DateTime start = kWeekStart.addMinutes(round % 600);
        const QString title =
            (round % 2 == 0 ? QStringLiteral("Focus edit ") : QStringLiteral("Plain edit ")) +
            QString::number(round);
        vt::test::wait(s.repo->updateTimeBlock(
            QStringLiteral("block-50"),
            vt::TimeBlockFields{title, "growth", 2, start, start.addMinutes(30)}));
        return vt::test::wait(s.repo->searchTimeBlocksByText(kSearch)).size();
      },
      [&s] { return s.rawSearch(); }, 5);
}

void BM_Search_PlainScan(benchmark::State& state) {
  Store& s = storeOf(static_cast<int>(state.range(0)));
  // Both sides read the live rows and match them one by one, so the ratio shows mainly what the
  // SQL layer and its row conversion add.
  timeAgainstRaw(
      state, [&s] { return s.plainScanSearch(); }, [&s] { return s.rawSearch(); }, 5);
}

void BM_Search_RawC(benchmark::State& state) {
  Store& s = storeOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(s.rawSearch());
}

// Each Arg becomes state.range(0), the number of blocks in the store that the benchmark asks for.
BENCHMARK(BM_RangeWeek_Repository)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RangeWeek_RawC)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Search_Repository)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
// The count is fixed at three because each iteration loads the whole index again.
BENCHMARK(BM_Search_FirstCall)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_AfterWrite)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_PlainScan)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_RawC)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // A mistyped flag ends the program here, before any store is built, since stores are filled only
  // when a benchmark first asks for one.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
