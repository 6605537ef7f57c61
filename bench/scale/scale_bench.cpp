// A long-standing account (bench/scale/scale_fixture.h: 100,000 blocks, 5 cycles, 65 filled
// weeks, 455 sleep days, 1,900 blocks in the current week) on a real local database file, through
// the real pages offscreen. Each figure is wall time from the call to the first painted state
// holding the loaded data, printed beside its goal ("ms", "goal_ms"):
// - BM_DailyPage_Open: a new daily page of today until its day's blocks, template, cycle and
//   sleep series are in and the window has handled its next update request, which paints them
//   (goal 100 ms); "first_ms" is the first open of the process (the SQL worker and page cache
//   cold); "frames" the frames the window painted per open, that last one included;
//   "grid_pictures" the whole grid pictures drawn in all opens (the later opens show the kept one).
// - BM_WeeklyPage_SwitchWeek: the previous-week button's step on an open weekly page until the
//   new week's blocks and template are in and painted (goal 50 ms), each step to a week not
//   shown before; BM_WeeklyPage_SwitchWeekPaused: the same with 400 ms between a step's frame
//   and the next click, as a user pauses (the page prepares the next weeks meanwhile). "ui_ms"
//   is the CPU time the UI thread spent per step (wall time also holds waits for a core and for
//   the SQL worker, which move with the machine's load).
// - BM_Search_First: the first search of a session ("me", about 96,000 hits) through the search
//   service on a new connection, after the store's background load of its search copy (goal
//   50 ms), with that load's time and the worst wait of other statements meanwhile;
//   BM_Search_FirstWithoutPreload: the same search before any load (the search loads the copy);
//   BM_Search_Broad: the same query again on a loaded copy (goal 30 ms).
// - BM_Memory_AfterPages: the process's resident set after the daily and weekly pages have been
//   open ("rss_mb"; goal 250 MB), beside the resident set before the fixture was opened
//   ("base_mb"), the heap in use ("heap_mb") and the freed heap the C library keeps
//   ("heap_free_mb").
// The fixture is built once into the bench folder and copied for each run.

#include "bench/scale/scale_fixture.h"
#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "core/widgets/message_bar.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "features/daily/application/daily_page_controller.h"
#include "features/daily/presentation/daily_page.h"
#include "features/daily/presentation/daily_time_grid.h"
#include "features/search/domain/planner_search_service.h"
#include "features/weekly/application/weekly_page_controller.h"
#include "features/weekly/presentation/weekly_page.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/support/wait.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using vt::DateTime;
using vt::bench::ScaleFixture;


double baseMb = 0;

// Runs the event loop until `done` holds, sleeping while no event is pending (the page's data
// arrives as events); throws after 60 s.
void until(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  QTimer tick;  // wakes the loop to look at the time
  tick.start(100);
  while (!done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (timer.elapsed() > 60'000) throw std::runtime_error("the page never finished loading");
  }
}

// The fixture copied into a temporary folder, its store, and a container for the pages with a
// signed-in user.
struct World {
  vt::Clock::Override clock{ScaleFixture::today()};
  QTemporaryDir dir;
  QString path;
  std::shared_ptr<vt::AppDatabase> db;
  std::shared_ptr<vt::LocalPlannerRepository> store;
  std::shared_ptr<vt::SharedPreferences> prefs;
  std::shared_ptr<vt::test::FakeFirebaseAuth> auth = std::make_shared<vt::test::FakeFirebaseAuth>();
  std::unique_ptr<vt::ProviderContainer> container;
  std::unique_ptr<QWidget> root;
  vt::ThemeScope* scope = nullptr;
  QVBoxLayout* layout = nullptr;

  World() {
    path = ScaleFixture::copyInto(QCoreApplication::applicationDirPath(), dir.path());
    db = std::make_shared<vt::AppDatabase>(vt::AppDatabase::openConnectionAt(path));
    store = std::make_shared<vt::LocalPlannerRepository>(db);
    prefs = vt::test::wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
    vt::test::wait(prefs->setString("app_locale", "en"));
    auth->signIn("alice", "alice@vantrel.test");
    std::vector<vt::Override> overrides;
    overrides.push_back(vt::sharedPrefsProvider.overrideWithValue(prefs));
    overrides.push_back(vt::firebaseAuthProvider.overrideWithValue(
        std::static_pointer_cast<vt::firebase::FirebaseAuth>(auth)));
    overrides.push_back(vt::plannerRepositoryProvider.overrideWithValue(
        std::static_pointer_cast<vt::PlannerRepositoryInterface>(store)));
    container = std::make_unique<vt::ProviderContainer>(std::move(overrides));
    root = std::make_unique<QWidget>();
    scope = new vt::ThemeScope(root.get(), vt::AppTheme::lightTheme());
    vt::MessageBar::markHost(root.get());
    layout = new QVBoxLayout(root.get());
    layout->setContentsMargins(0, 0, 0, 0);
    root->resize(1280, 900);
    root->show();
  }
  ~World() {
    root.reset();
    vt::test::spin(50);
  }

  // Paints the frame the window owes now (the updates the loaded data asked for), as the
  // event loop's next update request would.
  void paint() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
  }
};

// Counts the update requests of the top-level widgets: each one paints what is dirty in its
// window and flushes it (posted by the first update() after the last flush).
class FrameCounter : public QObject {
 public:
  FrameCounter() { qApp->installEventFilter(this); }
  ~FrameCounter() override { qApp->removeEventFilter(this); }
  [[nodiscard]] int frames() const { return frames_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      ++frames_;
    return false;
  }

 private:
  int frames_ = 0;
};

// Lives to the end of the process (its pages' writes); its folder goes before.
World* g_world = nullptr;
World& world() {
  if (!g_world) g_world = new World();
  return *g_world;
}

// With VT_PERF_CTL naming the control fifo of `perf record --control fifo:...`, the profile
// covers only the measured steps of the week switch.
void perfControl(const char* command) {
  const QByteArray path = qgetenv("VT_PERF_CTL");
  if (path.isEmpty()) return;
  QFile fifo(QString::fromLocal8Bit(path));
  if (fifo.open(QIODevice::WriteOnly)) fifo.write(QByteArray(command) + '\n');
}

// The CPU time the calling thread has used, in milliseconds.
double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void report(benchmark::State& state, double totalMs, int runs, double goalMs) {
  state.counters["ms"] = totalMs / runs;
  state.counters["goal_ms"] = goalMs;
}

void BM_DailyPage_Open(benchmark::State& state) {
  World& w = world();
  double total = 0;
  double first = -1;
  int runs = 0;
  FrameCounter counter;
  int frames = 0;
  const int picturesBefore = vt::DailyTimeGrid::pictureDraws();
  for (auto _ : state) {
    const int framesBefore = counter.frames();
    QElapsedTimer timer;
    timer.start();
    auto* page =
        new vt::DailyPage(*w.container, ScaleFixture::today(), vt::DailyNavigationSource::none);
    w.layout->addWidget(page);
    const vt::DailyPageController& c = page->controller();
    // The frames counted when the data is complete, just after the page's render of it.
    std::optional<int> framesAtData;
    QObject::connect(&c, &vt::DailyPageController::changed, page, [&] {
      if (!framesAtData && !c.blocks().empty() && c.sectionsEnabled() && c.cycle().has_value() &&
          !c.sleepSeries().empty())
        framesAtData = counter.frames();
    });
    until([&] { return framesAtData && counter.frames() > *framesAtData; });
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    frames += counter.frames() - framesBefore;
    state.SetIterationTime(ms / 1000);
    if (first < 0) first = ms;
    total += ms;
    ++runs;
    delete page;
    vt::test::spin(20);
  }
  report(state, total, runs, 100);
  state.counters["first_ms"] = first;
  state.counters["frames"] = static_cast<double>(frames) / runs;
  state.counters["grid_pictures"] = vt::DailyTimeGrid::pictureDraws() - picturesBefore;
}

// The week switch, each step `pauseMs` after the frame of the one before (a user looking at the
// week before the next click; the page works ahead in that time).
void switchWeeks(benchmark::State& state, int pauseMs) {
  World& w = world();
  vt::WeeklyPage::Options options;
  options.deps.repository = [s = w.store] { return s; };
  options.deps.readOnlyGuard = []() -> QCoro::Task<bool> { co_return false; };
  options.deps.currentUserId = [] { return std::optional<QString>(QStringLiteral("alice")); };
  options.deps.backendReady = [] { return true; };
  options.deps.korean = [] { return false; };
  auto* page = new vt::WeeklyPage(*w.container, std::move(options));
  w.layout->addWidget(page);
  vt::WeeklyPageController& c = page->controller();
  until([&] { return !c.waitingForData() && !c.blocks().empty(); });
  w.paint();
  double total = 0;
  double cpu = 0;
  int runs = 0;
  perfControl("enable");
  for (auto _ : state) {
    if (pauseMs > 0) {
      perfControl("disable");
      vt::test::spin(pauseMs);
      perfControl("enable");
    }
    const DateTime before = c.weekStart();
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = threadCpuMs();
    c.moveWeek(-1);
    until([&] {
      return !c.weekStart().isAtSameMomentAs(before) && !c.waitingForData() && !c.blocks().empty();
    });
    w.paint();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    cpu += threadCpuMs() - cpuBefore;
    state.SetIterationTime(ms / 1000);
    total += ms;
    ++runs;
  }
  perfControl("disable");
  report(state, total, runs, 50);
  state.counters["ui_ms"] = cpu / runs;
  delete page;
  vt::test::spin(20);
}

void BM_WeeklyPage_SwitchWeek(benchmark::State& state) { switchWeeks(state, 0); }
void BM_WeeklyPage_SwitchWeekPaused(benchmark::State& state) { switchWeeks(state, 400); }

const QString kBroadQuery = QStringLiteral("me");

// A new connection and store over the fixture: a new session.
struct Session {
  std::shared_ptr<vt::AppDatabase> db;
  std::shared_ptr<vt::LocalPlannerRepository> store;

  explicit Session(const QString& path)
      : db(std::make_shared<vt::AppDatabase>(vt::AppDatabase::openConnectionAt(path))) {
    (void)vt::test::wait(db->count(db->localCycles()));
    store = std::make_shared<vt::LocalPlannerRepository>(db);
  }
  ~Session() { vt::test::wait(db->close()); }
};

// The first search of a session as the user meets it: the store has loaded its search copy in
// the background after start-up (as the app does), then the search. Also reports how long that
// load took ("preload_ms", on the database's worker) and the longest wait of a statement sent
// while it ran ("stall_ms": the other queries' worst delay), beside the longest wait of as many
// statements sent with no load running ("idle_stall_ms", the same round trip on this machine).
void BM_Search_First(benchmark::State& state) {
  World& w = world();
  double total = 0;
  double preloadTotal = 0;
  double worstStall = 0;
  double idleStall = 0;
  int runs = 0;
  std::size_t hits = 0;
  for (auto _ : state) {
    Session session(w.path);
    QElapsedTimer preloadTimer;
    preloadTimer.start();
    bool preloaded = false;
    auto preload = [](std::shared_ptr<vt::LocalPlannerRepository> store,
                      bool& done) -> QCoro::Task<> {
      auto loading = store->preloadSearchIndex();
      co_await std::move(loading);
      done = true;
    }(session.store, preloaded);
    int probes = 0;
    while (!preloaded) {
      ++probes;
      QElapsedTimer probe;
      probe.start();
      (void)vt::test::wait(session.db->count(session.db->localCycles()));
      worstStall = std::max(worstStall, static_cast<double>(probe.nsecsElapsed()) / 1e6);
    }
    vt::test::wait(std::move(preload));
    preloadTotal += static_cast<double>(preloadTimer.nsecsElapsed()) / 1e6;
    for (int i = 0; i < probes; ++i) {
      QElapsedTimer probe;
      probe.start();
      (void)vt::test::wait(session.db->count(session.db->localCycles()));
      idleStall = std::max(idleStall, static_cast<double>(probe.nsecsElapsed()) / 1e6);
    }

    vt::PlannerSearchService service(session.store);
    QElapsedTimer timer;
    timer.start();
    const auto response = vt::test::wait(service.search(kBroadQuery, 5, ScaleFixture::today()));
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1000);
    hits = response.results.size();
    total += ms;
    ++runs;
  }
  report(state, total, runs, 50);
  state.counters["results"] = static_cast<double>(hits);
  state.counters["preload_ms"] = preloadTotal / runs;
  state.counters["stall_ms"] = worstStall;
  state.counters["idle_stall_ms"] = idleStall;
}

// The first search of a session that starts before the background load has run: the search
// loads the copy itself (what every first search cost before the load moved to start-up).
void BM_Search_FirstWithoutPreload(benchmark::State& state) {
  World& w = world();
  double total = 0;
  int runs = 0;
  for (auto _ : state) {
    Session session(w.path);
    vt::PlannerSearchService service(session.store);
    QElapsedTimer timer;
    timer.start();
    const auto response = vt::test::wait(service.search(kBroadQuery, 5, ScaleFixture::today()));
    benchmark::DoNotOptimize(response.results.size());
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1000);
    total += ms;
    ++runs;
  }
  report(state, total, runs, 50);
}

void BM_Search_Broad(benchmark::State& state) {
  World& w = world();
  vt::PlannerSearchService service(w.store);
  (void)vt::test::wait(service.search(kBroadQuery, 5, ScaleFixture::today()));
  double total = 0;
  int runs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    const auto response = vt::test::wait(service.search(kBroadQuery, 5, ScaleFixture::today()));
    benchmark::DoNotOptimize(response.results.size());
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1000);
    total += ms;
    ++runs;
  }
  report(state, total, runs, 30);
}

void BM_Memory_AfterPages(benchmark::State& state) {
  (void)world();
  for (auto _ : state) vt::test::spin(200);
  state.counters["rss_mb"] = vt::bench::residentMb();
  // What the heap holds in use, and what was freed but is kept by the C library (resident once
  // touched, until it is handed back).
  const struct mallinfo2 heap = mallinfo2();
  constexpr double kMb = 1024.0 * 1024.0;
  state.counters["heap_mb"] = static_cast<double>(heap.uordblks + heap.hblkhd) / kMb;
  state.counters["heap_free_mb"] = static_cast<double>(heap.fordblks) / kMb;
  state.counters["base_mb"] = baseMb;
  state.counters["goal_mb"] = 250;
}

BENCHMARK(BM_DailyPage_Open)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeeklyPage_SwitchWeek)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeeklyPage_SwitchWeekPaused)
    ->UseManualTime()
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_First)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_FirstWithoutPreload)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Broad)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_AfterPages)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // One fixed zone: the fixture's local times and its cached file go with it.
  qputenv("TZ", "Asia/Seoul");
  tzset();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vt::AppFonts::loadBundledFonts();
  baseMb = vt::bench::residentMb();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::fflush(stdout);
  // The process ends without taking the world down, but its copy of the fixture goes.
  if (g_world) g_world->dir.remove();
  std::_Exit(0);
}
