// Block rows through the SQL layer against the same statements on SQLite's C API, in the same
// run: inserting 100,000 rows and reading them back by a start range. Each benchmark reports the
// layer's time (manual time), the raw time and their ratio ("overhead_ratio").
#include "data/local/app_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int64_t kBaseMs = 1767603600000;  // 2026-01-05T09:00:00Z
constexpr std::int64_t kStepMs = 900000;         // one block every 15 minutes

// Runs the event loop until `task` ends; returns its result or rethrows its error.
template <typename T>
T await(QCoro::Task<T> task) {
  // Optional, so that T needs no default constructor and stays empty when the task throws.
  std::optional<T> result;
  std::exception_ptr error;
  QEventLoop loop;
  bool done = false;
  // The coroutine reaches these locals through the lambda object, so the lambda has a name and
  // lives until await returns; a temporary would leave the coroutine with dangling captures.
  auto runner = [&]() -> QCoro::Task<> {
    try {
      result.emplace(co_await std::move(task));
    } catch (...) {
      // Kept for the caller. An exception that left the runner here would skip the quit below, and
      // the loop would go on running.
      error = std::current_exception();
    }
    done = true;
    loop.quit();
  };
  // A QCoro task starts at once and runs to its first suspension, so the runner may already be
  // finished when this line returns.
  auto running = runner();
  // A quit() sent before exec() has no effect, so entering the loop after a task that ended at
  // once would block for good.
  if (!done) loop.exec();
  if (error) std::rethrow_exception(error);
  return std::move(*result);
}

void awaitVoid(QCoro::Task<> task) {
  // await stores its result in an optional, which cannot hold void, so the task is wrapped in one
  // that returns a dummy 0. It is passed as a parameter, not captured, so the coroutine frame owns
  // it.
  await([](QCoro::Task<> t) -> QCoro::Task<int> {
    co_await std::move(t);
    co_return 0;
  }(std::move(task)));
}

std::vector<vt::LocalTimeBlock> makeBlocks(int n) {
  std::vector<vt::LocalTimeBlock> blocks;
  blocks.reserve(n);
  const QString created = QStringLiteral("2026-01-01T00:00:00.000Z");
  for (int i = 0; i < n; ++i) {
    vt::LocalTimeBlock b;
    // The index padded to 12 digits keeps ids unique and of equal length: 42 ends in 000000000042.
    b.id = QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
    b.title = QStringLiteral("Block %1").arg(i);
    b.category = QStringLiteral("impact_direct");
    b.priority = 2;
    // kStepMs is 64-bit, so the product is too; for 100,000 rows it reaches about 90 billion, far
    // beyond an int.
    b.startAtMs = kBaseMs + i * kStepMs;
    b.endAtMs = b.startAtMs + kStepMs;
    // The text times are the same in every row. The range query filters and sorts on the
    // millisecond columns alone, so only those advance.
    b.startAt = QStringLiteral("2026-01-05T09:00:00.000Z");
    b.endAt = QStringLiteral("2026-01-05T09:15:00.000Z");
    b.status = QStringLiteral("planned");
    b.createdAt = created;
    b.updatedAt = created;
    blocks.push_back(std::move(b));
  }
  return blocks;
}

// The layer's insert of a block with the columns the local store writes.
vt::LocalTimeBlocksCompanion companionOf(const vt::LocalTimeBlock& b) {
  // notes, externalEventId and syncHash are not passed, which matches the eleven columns of
  // kInsertSql. The times come before the title here, unlike in the SQL.
  return vt::LocalTimeBlocksCompanion::insert(b.id, b.startAt, b.endAt, b.startAtMs, b.endAtMs,
                                              b.createdAt, b.updatedAt, b.title, b.category,
                                              b.priority, b.status);
}

// The statements the layer runs for the operations above, written out for the raw side.
constexpr const char* kInsertSql =
    "INSERT INTO \"local_time_blocks\" (\"id\", \"title\", \"category\", \"priority\", "
    "\"start_at\", \"end_at\", \"start_at_ms\", \"end_at_ms\", \"status\", \"created_at\", "
    "\"updated_at\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// rawRange reads the columns by position, so their order here and its indexes 0 to 13 must change
// together. The range includes its start and excludes its end.
constexpr const char* kRangeSql =
    "SELECT \"id\", \"title\", \"category\", \"priority\", \"start_at\", \"end_at\", "
    "\"start_at_ms\", \"end_at_ms\", \"status\", \"created_at\", \"updated_at\", \"notes\", "
    "\"external_event_id\", \"sync_hash\" FROM \"local_time_blocks\" WHERE (\"start_at_ms\" >= ?) "
    "AND (\"start_at_ms\" < ?) ORDER BY \"start_at_ms\" ASC";

// Takes exactly one code as success, because a step that should end with SQLITE_DONE must not pass
// with SQLITE_ROW.
void check(int rc, int expected, sqlite3* db) {
  if (rc != expected) throw std::runtime_error(sqlite3_errmsg(db));
}

void bindText(sqlite3_stmt* s, int index, const QString& text) {
  // The length is in bytes and each UTF-16 unit takes two, so "Block 7" passes 14. SQLITE_STATIC
  // means SQLite keeps the pointer without copying, so the string must stay alive and unchanged
  // until the statement has run and is bound again or cleared.
  sqlite3_bind_text16(s, index, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_STATIC);
}

QString columnText(sqlite3_stmt* s, int index) {
  // Copies the text, since SQLite's pointer is good only until the next step, reset or finalize.
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, index)),
                           sqlite3_column_bytes(s, index));
}

std::optional<QString> columnOptionalText(sqlite3_stmt* s, int index) {
  // The type is asked before the text is read, because it is undefined after a conversion. This
  // keeps NULL apart from an empty string.
  if (sqlite3_column_type(s, index) == SQLITE_NULL) return std::nullopt;
  return columnText(s, index);
}

// A file with the current schema, created through the layer; closed again.
void createSchema(const QString& path) {
  vt::AppDatabase db(vt::AppDatabase::openConnectionAt(path));
  // Awaiting a query ensures the schema exists in the file before the raw side, which has no
  // CREATE TABLE of its own, opens it.
  await(db.count(db.localTimeBlocks()));
  awaitVoid(db.close());
}

void rawInsert(const QString& path, const std::vector<vt::LocalTimeBlock>& blocks,
               bool oneTransaction) {
  // The open flags leave out SQLITE_OPEN_CREATE, so the file must come from createSchema first; a
  // missing one fails here.
  sqlite3* db = nullptr;
  // As the layer opens its connection: one thread uses the handle, so no per-call mutex.
  check(sqlite3_open_v2(path.toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr),
        SQLITE_OK, db);
  sqlite3_stmt* s = nullptr;
  check(sqlite3_prepare_v2(db, kInsertSql, -1, &s, nullptr), SQLITE_OK, db);
  // IMMEDIATE takes the write lock now rather than at the first insert. Without a transaction each
  // step commits by itself, which is the case the awaited benchmark compares with.
  if (oneTransaction)
    check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK, db);
  for (const vt::LocalTimeBlock& b : blocks) {
    bindText(s, 1, b.id);
    bindText(s, 2, b.title);
    bindText(s, 3, b.category);
    sqlite3_bind_int64(s, 4, b.priority);
    bindText(s, 5, b.startAt);
    bindText(s, 6, b.endAt);
    sqlite3_bind_int64(s, 7, b.startAtMs);
    sqlite3_bind_int64(s, 8, b.endAtMs);
    bindText(s, 9, b.status);
    bindText(s, 10, b.createdAt);
    bindText(s, 11, b.updatedAt);
    check(sqlite3_step(s), SQLITE_DONE, db);
    // A statement that has been stepped must be reset before it takes new values. Clearing the
    // bindings then drops the pointers into this block's strings.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
  if (oneTransaction) check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK, db);
  // The statement goes first, because sqlite3_close refuses to close a connection that still has
  // one.
  sqlite3_finalize(s);
  sqlite3_close(db);
}

std::vector<vt::LocalTimeBlock> rawRange(sqlite3* db, std::int64_t from, std::int64_t to) {
  sqlite3_stmt* s = nullptr;
  // Prepared on every call, so the raw time of a read includes compiling the statement.
  check(sqlite3_prepare_v2(db, kRangeSql, -1, &s, nullptr), SQLITE_OK, db);
  sqlite3_bind_int64(s, 1, from);
  sqlite3_bind_int64(s, 2, to);
  std::vector<vt::LocalTimeBlock> rows;
  // Declared outside the loop so that the check after it can tell the end of the rows from an
  // error that cut them short.
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    vt::LocalTimeBlock b;
    b.id = columnText(s, 0);
    b.title = columnText(s, 1);
    b.category = columnText(s, 2);
    b.priority = sqlite3_column_int64(s, 3);
    b.startAt = columnText(s, 4);
    b.endAt = columnText(s, 5);
    b.startAtMs = sqlite3_column_int64(s, 6);
    b.endAtMs = sqlite3_column_int64(s, 7);
    b.status = columnText(s, 8);
    b.createdAt = columnText(s, 9);
    b.updatedAt = columnText(s, 10);
    b.notes = columnOptionalText(s, 11);
    b.externalEventId = columnOptionalText(s, 12);
    b.syncHash = columnOptionalText(s, 13);
    rows.push_back(std::move(b));
  }
  check(rc, SQLITE_DONE, db);
  sqlite3_finalize(s);
  return rows;
}

// A folder for the files: memory-backed when the machine has one, so that both sides measure
// statements rather than the disk's flushes.
QString benchFolder() {
  if (QDir(QStringLiteral("/dev/shm")).exists()) return QStringLiteral("/dev/shm");
  return QDir::tempPath();
}

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Both sums cover the same rounds, so the ratio needs no division by them. With 600 and 500 ms
// over 5 rounds it reports 120, 100 and 1.2, a layer 20 percent slower than raw.
void report(benchmark::State& state, double layerMs, double rawMs, int iterations) {
  state.counters["layer_ms"] = layerMs / iterations;
  state.counters["raw_ms"] = rawMs / iterations;
  state.counters["overhead_ratio"] = layerMs / rawMs;
}

// 100,000 block inserts on both sides: in one transaction, or each statement on its own
// (SQLite's autocommit), awaited by the UI thread one after another.
void insertBlocks(benchmark::State& state, bool inTransaction) {
  const int n = static_cast<int>(state.range(0));
  const auto blocks = makeBlocks(n);
  QTemporaryDir dir(benchFolder() + QStringLiteral("/vt-sql-bench-XXXXXX"));
  double layerMs = 0;
  double rawMs = 0;
  int round = 0;
  for (auto _ : state) {
    // A new pair of files each round, so both sides always insert into empty tables.
    const QString rawPath = dir.filePath(QStringLiteral("raw%1.sqlite").arg(round));
    const QString layerPath = dir.filePath(QStringLiteral("layer%1.sqlite").arg(round));
    ++round;
    createSchema(rawPath);
    createSchema(layerPath);

    // The raw time covers the whole of rawInsert, from opening its handle to closing it.
    auto start = Clock::now();
    rawInsert(rawPath, blocks, inTransaction);
    rawMs += msSince(start);

    vt::AppDatabase db(vt::AppDatabase::openConnectionAt(layerPath));
    await(db.count(db.localTimeBlocks()));  // opened before the clock starts, like the raw side
    start = Clock::now();
    if (inTransaction) {
      // The lambda refers to blocks, which outlives it because await returns only after the
      // transaction ends. The 0 gives await a value to store.
      await(db.transaction([&blocks](vt::sql::Transaction& tx) {
        const vt::LocalTimeBlocksTable table;
        for (const vt::LocalTimeBlock& b : blocks) tx.insert(table, companionOf(b));
        return 0;
      }));
    } else {
      // Each insert is awaited before the next begins, so the layer's time includes a pass through
      // await for every row.
      for (const vt::LocalTimeBlock& b : blocks)
        await(db.insert(db.localTimeBlocks(), companionOf(b)));
    }
    // Read before the close, which therefore stays out of the layer's time.
    const double ms = msSince(start);
    layerMs += ms;
    // With UseManualTime the benchmark library reports only what is set here, in seconds. It is
    // the layer's time; the raw time appears just in the counters.
    state.SetIterationTime(ms / 1000.0);
    awaitVoid(db.close());
    // Removed each round so that a memory-backed folder does not fill up with finished databases.
    QFile::remove(rawPath);
    QFile::remove(layerPath);
  }
  report(state, layerMs, rawMs, round);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_InsertBlocksInTransaction(benchmark::State& state) { insertBlocks(state, true); }

void BM_InsertBlocksEachAwaited(benchmark::State& state) { insertBlocks(state, false); }

// A range select that returns all 100,000 rows, ordered by start.
void BM_RangeReadBlocks(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto blocks = makeBlocks(n);
  QTemporaryDir dir(benchFolder() + QStringLiteral("/vt-sql-bench-XXXXXX"));
  const QString path = dir.filePath(QStringLiteral("range.sqlite"));
  createSchema(path);
  rawInsert(path, blocks, true);
  const std::int64_t from = kBaseMs;
  // The end is exclusive and the last block starts one step before it, so the range takes in all n
  // rows.
  const std::int64_t to = kBaseMs + n * kStepMs;

  sqlite3* raw = nullptr;
  check(sqlite3_open_v2(path.toUtf8().constData(), &raw,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr),
        SQLITE_OK, raw);
  vt::AppDatabase db(vt::AppDatabase::openConnectionAt(path));
  // A first query before the loop keeps the cost of opening the connection out of the first timed
  // round.
  await(db.count(db.localTimeBlocks()));
  // The same filter and order as kRangeSql; a change to one side alone would make the ratio
  // compare different work.
  const auto query = vt::sql::Query()
                         .where(vt::LocalTimeBlocksTable::startAtMs >= from &&
                                vt::LocalTimeBlocksTable::startAtMs < to)
                         .orderBy(vt::LocalTimeBlocksTable::startAtMs.asc());
  double layerMs = 0;
  double rawMs = 0;
  int round = 0;
  for (auto _ : state) {
    ++round;
    auto start = Clock::now();
    auto rawRows = rawRange(raw, from, to);
    rawMs += msSince(start);
    benchmark::DoNotOptimize(rawRows.data());

    start = Clock::now();
    auto rows = await(db.select(db.localTimeBlocks(), query));
    const double ms = msSince(start);
    layerMs += ms;
    state.SetIterationTime(ms / 1000.0);
    benchmark::DoNotOptimize(rows.data());
    // Comparing both sides with n keeps a short or failed read from being reported as a fast one.
    // SkipWithError does not leave the loop by itself, hence the break.
    if (rows.size() != static_cast<std::size_t>(n) || rawRows.size() != rows.size()) {
      state.SkipWithError("range read returned the wrong number of rows");
      break;
    }
  }
  awaitVoid(db.close());
  sqlite3_close(raw);
  report(state, layerMs, rawMs, round);
  state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_InsertBlocksInTransaction)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// A single iteration, since one round already makes 100,000 separate commits on each side.
BENCHMARK(BM_InsertBlocksEachAwaited)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_RangeReadBlocks)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char** argv) {
  // The event loop in await needs an application object, so this comes before any benchmark runs.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Initialize takes the flags it knows out of argv, so whatever is left is a mistake and ends the
  // run with 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
