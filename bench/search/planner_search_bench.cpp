// The planner search through its service over a local store of 100,000 blocks and 13 cycles with
// their weekly templates (169 weeks of filled sections and day rows), per call, beside the
// store's text search alone in the same run ("service_ms", "store_ms" per call) and their ratio
// ("ratio_to_store"; the goal is at most 2).
//
// Two queries: "focus", which matches 2,000 block titles, the 13 cycle goals and one week in
// thirteen (the service sorts and cuts to 200), and "agenda", which matches 200 blocks' notes and
// nine rows in every week (every template holds hits: the worst case), and "meeting", which
// matches 98,000 block titles and the agenda rows (the broad query). The stores' in-memory copies
// are loaded before the timing starts.
//
// The first search of a session ("meeting", on a new connection): BM_Search_FirstOfSession after
// the store's background load of its copy, as the app runs it after start-up ("preload_ms" is
// that load's time on the worker), BM_Search_FirstWithoutPreload when the search must load it.

#include "core/utils/date_time.h"
#include "core/utils/planner_date_utils.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "features/search/domain/planner_search_service.h"
#include "tests/support/wait.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using vt::DateTime;
using vt::Json;

const DateTime kFirstCycle = DateTime::local(2023, 1, 2);
const DateTime kNow = DateTime::local(2025, 6, 4, 10, 30);

void check(int rc, sqlite3* db, const char* what) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
  }
}

struct Store {
  QTemporaryDir dir;
  std::shared_ptr<vt::AppDatabase> db;
  std::shared_ptr<vt::LocalPlannerRepository> repo;

  Store() {
    const QString path = dir.filePath("vantrel.sqlite");
    db = std::make_shared<vt::AppDatabase>(vt::AppDatabase::openConnectionAt(path));
    repo = std::make_shared<vt::LocalPlannerRepository>(db);
    (void)vt::test::wait(db->count(db->localTimeBlocks()));  // creates the schema

    sqlite3* raw = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &raw), raw, "open");
    check(sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr), raw, "begin");
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(raw,
                             "INSERT INTO local_time_blocks (id, title, category, priority, "
                             "start_at, end_at, start_at_ms, end_at_ms, status, created_at, "
                             "updated_at, notes) VALUES (?, ?, 'growth', 2, ?, ?, ?, ?, "
                             "'planned', ?, ?, ?)",
                             -1, &insert, nullptr),
          raw, "prepare insert");
    const int count = 100'000;
    const qint64 spanMs = 13LL * 91 * 86'400'000;
    for (int i = 0; i < count; ++i) {
      const DateTime start = DateTime::fromMillisecondsSinceEpoch(
          kFirstCycle.millisecondsSinceEpoch() + spanMs * i / count, true);
      const DateTime end = start.addMinutes(45);
      const std::string id = "block-" + std::to_string(i);
      const std::string title =
          (i % 50 == 0 ? "Focus session " : "Meeting with team ") + std::to_string(i);
      const std::string startText = start.toIso8601String().toStdString();
      const std::string endText = end.toIso8601String().toStdString();
      const std::string notes = "Agenda and follow-up items " + std::to_string(i);
      sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, title.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 3, startText.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 4, endText.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(insert, 5, start.millisecondsSinceEpoch());
      sqlite3_bind_int64(insert, 6, end.millisecondsSinceEpoch());
      sqlite3_bind_text(insert, 7, startText.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 8, startText.c_str(), -1, SQLITE_TRANSIENT);
      if (i % 500 == 0) {
        sqlite3_bind_text(insert, 9, notes.c_str(), -1, SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_null(insert, 9);
      }
      check(sqlite3_step(insert), raw, "insert");
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), raw, "commit");
    sqlite3_close(raw);

    // 13 cycles, each with a goal, to-dos and habits, and 13 weeks of filled templates.
    std::vector<std::pair<std::string, Json>> templates;
    for (int c = 0; c < 13; ++c) {
      const DateTime cycleStart = vt::PlannerDateUtils::localMidnightPlusDays(kFirstCycle, 91 * c);
      const QString id = QStringLiteral("cycle_") + QString::number(c + 1);
      vt::test::wait(repo->ensureCycleExists(c + 1, cycleStart));
      vt::test::wait(repo->saveCycleGoal(id, QStringLiteral("Ship the focus release %1").arg(c)));
      Json todos = Json::array();
      Json habits = Json::array();
      for (int k = 0; k < 8; ++k) {
        todos.push_back({{"text", "Goal step " + std::to_string(k)}, {"done", false}});
        habits.push_back({{"id", "h" + std::to_string(k)}, {"text", "Habit " + std::to_string(k)}});
      }
      vt::test::wait(repo->saveCycleGoalTodos(id, todos));
      vt::test::wait(repo->saveCycleHabitItems(id, habits));
      for (int w = 0; w < 13; ++w) {
        const DateTime week = vt::PlannerDateUtils::localMidnightPlusDays(cycleStart, 7 * w);
        Json fields = Json::object();
        const auto rows = [](const std::string& stem, int n) {
          Json list = Json::array();
          for (int r = 0; r < n; ++r) {
            list.push_back({{"text", stem + " " + std::to_string(r)}, {"status", "none"}});
          }
          return list;
        };
        fields["weekKey"] = vt::PlannerDateUtils::dateKey(week).toStdString();
        // One week in thirteen names a focus; every week has a meeting agenda.
        fields["dontForget"] = rows(w == 0 ? "Focus week kickoff" : "One thing of the week", 1);
        fields["weeklyMeeting"] = rows("Meeting agenda", 9);
        for (const char* key : {"businessObjectiveFirstHalf", "personalObjectiveFirstHalf",
                                "businessObjectiveSecondHalf", "personalObjectiveSecondHalf",
                                "studyBook", "plan_subgoals"}) {
          fields[key] = rows("Objective", 3);
        }
        fields["checkHabit"] = rows("Habit row", 5);
        for (int d = 1; d <= 7; ++d) {
          fields["day_" + std::to_string(d) + "_todo"] = rows("Action", 6);
          fields["day_" + std::to_string(d) + "_event"] = rows("Theme of the day", 1);
        }
        // As the weekly and daily pages store them: lists of rows inside the record.
        templates.emplace_back(vt::PlannerDateUtils::dateKey(week).toStdString(), fields);
      }
    }
    check(sqlite3_open(path.toUtf8().constData(), &raw), raw, "reopen");
    check(sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr), raw, "begin");
    check(sqlite3_prepare_v2(raw,
                             "INSERT INTO local_weekly_templates (id, week_key, data, created_at, "
                             "updated_at) VALUES (?, ?, ?, '2025-01-01T00:00:00.000Z', "
                             "'2025-01-01T00:00:00.000Z')",
                             -1, &insert, nullptr),
          raw, "prepare template insert");
    for (const auto& [key, record] : templates) {
      const std::string data = record.dump();
      sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, key.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 3, data.c_str(), -1, SQLITE_TRANSIENT);
      check(sqlite3_step(insert), raw, "template insert");
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), raw, "commit");
    sqlite3_close(raw);
  }
};

Store& store() {
  static Store s;
  return s;
}

// Times the service and the store's search alike and reports both and their ratio.
void timeAgainstStore(benchmark::State& state, const QString& query) {
  Store& s = store();
  vt::PlannerSearchService service(s.repo);
  // Loads the store's copies of the blocks and the templates.
  (void)vt::test::wait(service.search(query, 10, kNow));
  double serviceMs = 0;
  double storeMs = 0;
  std::int64_t rounds = 0;
  for (auto _ : state) {
    const auto a = std::chrono::steady_clock::now();
    const auto response = vt::test::wait(service.search(query, 10, kNow));
    const auto b = std::chrono::steady_clock::now();
    const auto blocks = vt::test::wait(s.repo->searchTimeBlocksByText(query));
    const auto c = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(response.total);
    benchmark::DoNotOptimize(blocks.size());
    serviceMs += std::chrono::duration<double, std::milli>(b - a).count();
    storeMs += std::chrono::duration<double, std::milli>(c - b).count();
    ++rounds;
  }
  state.counters["service_ms"] = serviceMs / static_cast<double>(rounds);
  state.counters["store_ms"] = storeMs / static_cast<double>(rounds);
  state.counters["ratio_to_store"] = serviceMs / storeMs;
}

void BM_Search_Focus(benchmark::State& state) { timeAgainstStore(state, QStringLiteral("focus")); }
void BM_Search_Agenda(benchmark::State& state) {
  timeAgainstStore(state, QStringLiteral("agenda"));
}

void BM_Search_Broad(benchmark::State& state) {
  timeAgainstStore(state, QStringLiteral("meeting"));
}

// A search on a new connection to the store's file, after the store's preload when `preload`.
void timeFirstOfSession(benchmark::State& state, bool preload) {
  Store& s = store();
  double searchMs = 0;
  double preloadMs = 0;
  std::int64_t rounds = 0;
  for (auto _ : state) {
    auto db = std::make_shared<vt::AppDatabase>(
        vt::AppDatabase::openConnectionAt(s.dir.filePath("vantrel.sqlite")));
    (void)vt::test::wait(db->count(db->localCycles()));
    auto repo = std::make_shared<vt::LocalPlannerRepository>(db);
    const auto a = std::chrono::steady_clock::now();
    if (preload) vt::test::wait(repo->preloadSearchIndex());
    const auto b = std::chrono::steady_clock::now();
    vt::PlannerSearchService service(repo);
    const auto response = vt::test::wait(service.search(QStringLiteral("meeting"), 10, kNow));
    const auto c = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(response.total);
    preloadMs += std::chrono::duration<double, std::milli>(b - a).count();
    searchMs += std::chrono::duration<double, std::milli>(c - b).count();
    ++rounds;
    vt::test::wait(db->close());
  }
  state.counters["search_ms"] = searchMs / static_cast<double>(rounds);
  if (preload) state.counters["preload_ms"] = preloadMs / static_cast<double>(rounds);
}

void BM_Search_FirstOfSession(benchmark::State& state) { timeFirstOfSession(state, true); }
void BM_Search_FirstWithoutPreload(benchmark::State& state) { timeFirstOfSession(state, false); }

BENCHMARK(BM_Search_Focus)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Search_Agenda)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Search_Broad)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Search_FirstOfSession)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Search_FirstWithoutPreload)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
