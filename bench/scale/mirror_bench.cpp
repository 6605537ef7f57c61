// The cloud mirror of a long-standing account as the user feels it: the local database of
// bench/scale/scale_fixture.h (100,000 blocks, 5 cycles, 65 filled weeks, 455 sleep days), the
// same documents in the fake Cloud Firestore service of the tests (run in a child process, so
// neither its work nor its memory counts here), the mirror engine over the app's gRPC client
// downloaded and listening to the five collections, and the real weekly page of the current week
// open over the synced store, offscreen. A 1 ms precise timer on the UI thread measures how late
// the event loop gets round to it ("stall_ms": the worst lateness; "blocked_ms": the time lost in
// stalls over 16 ms; "first_stall_ms" and "later_stall_ms": the worst of the first run and of the
// others), from the first change until the page shows it and the mirror has gone quiet again:
// - BM_RemoteEdit: another client (a second gRPC client) renames one block of the current week
//   (goal: no stall over 16 ms); "shown_ms" is the time until the page shows the new title.
// - BM_OwnDrop: a drop of one of the week's blocks on the next slot through the page's grid
//   controller, its write to the cloud 500 ms later and the write's echo through the listener
//   (goal: no stall over 16 ms); "cloud_ms" is the time until the service holds the new start,
//   "nights" the number of drops on a day whose sleep hours the page shows (the drop derives
//   that day's night again: the week's template and the night's blocks), "ui_cpu_ms" the UI
//   thread's CPU time per drop, from the drop until the echo has been applied (the meter's
//   own ticks and the polls of the service included), "block_lists" and "templates" the block
//   lists and templates the page took per drop.
// - BM_OwnDropNight: the same with only such drops.
// - BM_Memory_SyncedIdle: the process's resident set with the mirror live and the page open,
//   idle ("rss_mb"; goal 250 MB), beside the resident set before the fixture was opened
//   ("base_mb"); "start_s" is the time from the download's start to every listener live at the
//   account's first start on this installation, "later_start_s" the same for a later start
//   (a new engine and client over the synced tables; goal: mirror active within 3 s).
// - BM_StopAfterFirstSync: the mirror of a new installation's first sync stops, as at a sign-out
//   or a change of user, and its client goes (goal: no stall over 16 ms); "client_gone_ms" is
//   the time until the client has gone.
// The fixture is built once into the bench folder (see scale_bench) and copied for each run.

#include "bench/scale/child_service.h"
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
#include "data/repositories/synced_planner_repository.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/sync_documents.h"
#include "data/services/sync_service.h"
#include "features/weekly/application/grid_edit_controller.h"
#include "features/weekly/application/weekly_page_controller.h"
#include "features/weekly/presentation/weekly_page.h"
#include "platform/async/task.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/firestore/fake/fake_firestore.h"
#include "tests/support/wait.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

using vt::DateTime;
using vt::bench::ScaleFixture;
namespace fs = vt::firestore;

const QString kUid = QStringLiteral("alice");

double baseMb = 0;

// With VT_PERF_CTL naming the control fifo of `perf record --control fifo:...`, the profile
// covers only the measured runs.
void perfControl(const char* command) {
  const QByteArray path = qgetenv("VT_PERF_CTL");
  if (path.isEmpty()) return;
  QFile fifo(QString::fromLocal8Bit(path));
  if (fifo.open(QIODevice::WriteOnly)) fifo.write(QByteArray(command) + '\n');
}

qint64 monotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<qint64>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

qint64 threadCpuNs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<qint64>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// With VT_SLICES_MS=<ms>, each stall of the UI thread at least that long is printed after its
// benchmark with what the event loop delivered in it: every event delivery of the loop's own
// turn over 0.2 ms (its start and end on CLOCK_MONOTONIC, as `perf record -k mono` stamps its
// samples, the receiver and the event type), and the thread's CPU time in the stall (less than
// its length: the thread waited for a core). `perf script --time <start>,<end>` of a stall shows
// what it was made of.
class SliceApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if (thresholdNs_ <= 0 || depth_ > 0) return QApplication::notify(receiver, event);
    // The receiver may delete itself in its event (the event stays until notify returns).
    const char* className = receiver ? receiver->metaObject()->className() : nullptr;
    const QPointer<QObject> alive(receiver);
    const int type = static_cast<int>(event->type());
    ++depth_;
    const qint64 start = monotonicNs();
    const bool handled = QApplication::notify(receiver, event);
    const qint64 end = monotonicNs();
    --depth_;
    if (end - start >= 200'000) {
      Delivery delivery{start, end, type, {}};
      if (className) {
        delivery.receiver = QString::fromLatin1(className);
        if (alive && !alive->objectName().isEmpty()) {
          delivery.receiver += QLatin1Char(' ') + alive->objectName();
        }
      }
      deliveries_.push_back(std::move(delivery));
    }
    return handled;
  }

  void setThresholdMs(double ms) { thresholdNs_ = static_cast<qint64>(ms * 1e6); }
  [[nodiscard]] qint64 thresholdNs() const { return thresholdNs_; }
  void noteStall(qint64 startNs, qint64 endNs, qint64 cpuNs) {
    stalls_.push_back({startNs, endNs, cpuNs});
  }
  void forget() {
    deliveries_.clear();
    stalls_.clear();
  }
  // Prints the noted stalls under `title` and forgets them.
  void printStalls(const char* title) {
    if (thresholdNs_ <= 0) return;
    std::fprintf(stderr, "%s: %zu stalls\n", title, stalls_.size());
    for (const Stall& stall : stalls_) {
      std::fprintf(stderr, "  stall %.6f,%.6f %.2f ms (cpu %.2f ms)\n", seconds(stall.startNs),
                   seconds(stall.endNs), ms(stall.endNs - stall.startNs), ms(stall.cpuNs));
      for (const Delivery& d : deliveries_) {
        if (d.endNs <= stall.startNs || d.startNs >= stall.endNs) continue;
        std::fprintf(stderr, "    %.6f,%.6f %.2f ms event %d %s\n", seconds(d.startNs),
                     seconds(d.endNs), ms(d.endNs - d.startNs), d.eventType,
                     qPrintable(d.receiver));
      }
    }
    forget();
  }

 private:
  struct Delivery {
    qint64 startNs = 0;
    qint64 endNs = 0;
    int eventType = 0;
    QString receiver;
  };
  struct Stall {
    qint64 startNs = 0;
    qint64 endNs = 0;
    qint64 cpuNs = 0;
  };
  static double seconds(qint64 ns) { return static_cast<double>(ns) / 1e9; }
  static double ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }
  qint64 thresholdNs_ = 0;
  int depth_ = 0;
  std::vector<Delivery> deliveries_;
  std::vector<Stall> stalls_;
};

SliceApplication* sliceApp() {
  return dynamic_cast<SliceApplication*>(QCoreApplication::instance());
}

void forgetStalls() {
  if (SliceApplication* app = sliceApp()) app->forget();
}

void printStalls(const char* title) {
  if (SliceApplication* app = sliceApp()) app->printStalls(title);
}

// Runs the event loop until `done` holds, sleeping while no event is pending; throws after
// `limitMs`.
void until(const std::function<bool()>& done, int limitMs = 120'000) {
  QElapsedTimer timer;
  timer.start();
  QTimer tick;
  tick.start(50);
  while (!done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (timer.elapsed() > limitMs) throw std::runtime_error("the mirror never got there");
  }
}

void runFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  until([&] { return timer.elapsed() >= ms; });
}

// The UI thread's lateness: a 1 ms precise timer notes the longest gap between two of its
// ticks beyond the 1 ms asked for, and the time lost in gaps over 16 ms.
class StallMeter {
 public:
  StallMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
  }
  void start() {
    worstNs_ = 0;
    blockedNs_ = 0;
    clock_.start();
    last_ = 0;
    lastCpu_ = threadCpuNs();
    timer_.start();
  }
  void stop() {
    tick();
    timer_.stop();
  }
  [[nodiscard]] double worstMs() const { return static_cast<double>(worstNs_) / 1e6; }
  [[nodiscard]] double blockedMs() const { return static_cast<double>(blockedNs_) / 1e6; }

 private:
  void tick() {
    const qint64 now = clock_.nsecsElapsed();
    const qint64 late = now - last_ - 1'000'000;
    const qint64 cpu = threadCpuNs();
    if (SliceApplication* app = sliceApp();
        app && app->thresholdNs() > 0 && late >= app->thresholdNs()) {
      const qint64 end = monotonicNs();
      app->noteStall(end - (now - last_), end, cpu - lastCpu_);
    }
    last_ = now;
    lastCpu_ = cpu;
    worstNs_ = std::max(worstNs_, late);
    if (late > 16'000'000) blockedNs_ += late;
  }
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 lastCpu_ = 0;
  qint64 worstNs_ = 0;
  qint64 blockedNs_ = 0;
};

struct World {
  vt::Clock::Override clock{ScaleFixture::today()};
  QTemporaryDir dir;
  QProcess cloud;
  std::shared_ptr<fs::Firestore> other;  // another device's client
  std::shared_ptr<vt::AppDatabase> db;
  std::shared_ptr<vt::LocalPlannerRepository> local;
  std::shared_ptr<vt::SharedPreferences> prefs;
  std::shared_ptr<vt::test::FakeFirebaseAuth> auth = std::make_shared<vt::test::FakeFirebaseAuth>();
  std::shared_ptr<vt::SyncService> engine;
  std::shared_ptr<vt::SyncedPlannerRepository> store;
  std::unique_ptr<vt::ProviderContainer> container;
  std::unique_ptr<QWidget> root;
  vt::WeeklyPage* page = nullptr;
  std::unique_ptr<vt::GridEditController> edit;
  double startSeconds = 0;
  double laterStartSeconds = 0;

  World() {
    const QString path = ScaleFixture::copyInto(QCoreApplication::applicationDirPath(), dir.path());
    const QString host = startCloud(path);
    db = std::make_shared<vt::AppDatabase>(vt::AppDatabase::openConnectionAt(path));
    local = std::make_shared<vt::LocalPlannerRepository>(db);
    prefs = vt::test::wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
    vt::test::wait(prefs->setString("app_locale", "en"));
    vt::test::wait(prefs->setString("current_db_owner_uid", kUid));
    auth->signIn(kUid, "alice@vantrel.test");
    std::shared_ptr<fs::Firestore> firstClient = client(host);
    // The first start's client goes with its engine; its end (the listeners' views of the
    // whole download) is no part of the runs.
    const std::weak_ptr<fs::Firestore> firstClientGone = firstClient;
    engine = std::make_shared<vt::SyncService>(db, std::move(firstClient), auth, prefs);
    other = client(host);
    QElapsedTimer started;
    started.start();
    (void)vt::test::wait(engine->downloadFirestoreToLocal(kUid), 600'000);
    engine->startRealtimeSync(kUid);
    until([&] { return engine->listenersLive(); }, 600'000);
    vt::test::wait(engine->waitForRuns(), 600'000);
    vt::test::wait(engine->waitForWrites(), 600'000);
    startSeconds = static_cast<double>(started.elapsed()) / 1000;
    // A later start of the installation: a new engine and client over the synced tables.
    engine->stopRealtimeSync();
    vt::test::wait(engine->waitForRuns(), 600'000);
    vt::test::wait(engine->waitForWrites(), 600'000);
    engine.reset();
    until([&] { return firstClientGone.expired(); }, 600'000);
    engine = std::make_shared<vt::SyncService>(db, client(host), auth, prefs);
    const bool profileLaterStart = qEnvironmentVariableIsSet("VT_PERF_LATER_START");
    if (profileLaterStart) perfControl("enable");
    QElapsedTimer restarted;
    restarted.start();
    (void)vt::test::wait(engine->downloadFirestoreToLocal(kUid), 600'000);
    engine->startRealtimeSync(kUid);
    until([&] { return engine->listenersLive(); }, 600'000);
    laterStartSeconds = static_cast<double>(restarted.elapsed()) / 1000;
    if (profileLaterStart) perfControl("disable");
    vt::test::wait(engine->waitForRuns(), 600'000);
    vt::test::wait(engine->waitForWrites(), 600'000);
    store = std::make_shared<vt::SyncedPlannerRepository>(local, db, engine, kUid);

    std::vector<vt::Override> overrides;
    overrides.push_back(vt::sharedPrefsProvider.overrideWithValue(prefs));
    overrides.push_back(vt::firebaseAuthProvider.overrideWithValue(
        std::static_pointer_cast<vt::firebase::FirebaseAuth>(auth)));
    overrides.push_back(vt::plannerRepositoryProvider.overrideWithValue(
        std::static_pointer_cast<vt::PlannerRepositoryInterface>(store)));
    container = std::make_unique<vt::ProviderContainer>(std::move(overrides));
    root = std::make_unique<QWidget>();
    new vt::ThemeScope(root.get(), vt::AppTheme::lightTheme());
    vt::MessageBar::markHost(root.get());
    auto* layout = new QVBoxLayout(root.get());
    layout->setContentsMargins(0, 0, 0, 0);
    root->resize(1280, 900);
    root->show();

    vt::WeeklyPage::Options options;
    options.deps.repository = [s = store] { return s; };
    options.deps.readOnlyGuard = []() -> QCoro::Task<bool> { co_return false; };
    options.deps.currentUserId = [] { return std::optional<QString>(kUid); };
    options.deps.backendReady = [] { return true; };
    options.deps.korean = [] { return false; };
    page = new vt::WeeklyPage(*container, std::move(options));
    layout->addWidget(page);
    until([&] {
      return !page->controller().waitingForData() && !page->controller().blocks().empty();
    });
    edit = std::make_unique<vt::GridEditController>(page->controller());
    runFor(1000);
  }

  ~World() {
    cloud.closeWriteChannel();
    cloud.waitForFinished(5000);
  }

  // The cloud service in a child process, seeded from the database file; returns its host.
  QString startCloud(const QString& path) {
    cloud.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cloud.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--cloud-service"), path, kUid});
    while (!cloud.canReadLine()) {
      if (!cloud.waitForReadyRead(600'000)) throw std::runtime_error("the cloud never started");
    }
    return QString::fromUtf8(cloud.readLine()).trimmed();
  }

  // The app's client of the service (no TLS, as for an emulator).
  static std::shared_ptr<fs::Firestore> client(const QString& host) {
    fs::FirestoreSettings settings =
        fs::FirestoreSettings::forProject(QStringLiteral("demo-vantrel"), {});
    settings.host = host;
    settings.useTls = false;
    return fs::createGrpcFirestore(settings);
  }

  [[nodiscard]] fs::DocumentSnapshot cloudDocument(const QString& path) const {
    return vt::test::wait(other->doc(path).get(), 60'000);
  }

  // The page's blocks that are not sleep blocks and start on a day the page shows, in the order
  // the page holds them. Its list also holds the days before and after the shown ones, for the
  // nights that reach into them; no drop can pick up a block of those days.
  [[nodiscard]] std::vector<vt::PlannerTimeBlock> scheduleBlocks() const {
    QStringList shownDays;
    for (const DateTime& day : page->controller().shownDays()) {
      shownDays << vt::PlannerDateUtils::dateKey(day);
    }
    std::vector<vt::PlannerTimeBlock> out;
    for (const auto& b : page->controller().blocks()) {
      if (!b.category.startsWith(QLatin1Char('_')) && b.category != QLatin1String("sleep") &&
          shownDays.contains(vt::PlannerDateUtils::dateKey(b.startAt.toLocal()))) {
        out.push_back(b);
      }
    }
    return out;
  }
  [[nodiscard]] std::optional<vt::PlannerTimeBlock> shown(const QString& id) const {
    for (const auto& b : page->controller().blocks()) {
      if (b.blockId == id) return b;
    }
    return std::nullopt;
  }
  [[nodiscard]] QString blockPath(const QString& id) const {
    return QStringLiteral("users/") + kUid + QStringLiteral("/timeBlocks/") + id;
  }
  // The mirror has nothing waiting or on its way and no live change running.
  void settle() {
    until([&] { return engine->pendingPushCount() == 0; });
    vt::test::wait(engine->waitForWrites(), 120'000);
    vt::test::wait(engine->waitForRuns(), 120'000);
  }
};

World* g_world = nullptr;  // lives to the end of the process; its folder goes before it
World& world() {
  if (!g_world) g_world = new World();
  return *g_world;
}

void BM_RemoteEdit(benchmark::State& state) {
  World& w = world();
  StallMeter meter;
  double worst = 0;
  double blocked = 0;
  double shownTotal = 0;
  // The first run's worst stall apart from the others': first-time work shows in the first.
  double firstWorst = 0;
  double laterWorst = 0;
  int runs = 0;
  const auto blocks = w.scheduleBlocks();
  forgetStalls();
  perfControl("enable");
  for (auto _ : state) {
    const vt::PlannerTimeBlock& block =
        blocks.at(static_cast<std::size_t>(runs * 37) % blocks.size());
    auto fields = w.cloudDocument(w.blockPath(block.blockId)).data();
    const QString title = QStringLiteral("Edited elsewhere %1").arg(runs);
    fields["title"] = fs::Value(title);
    fields["updatedAt"] = fs::Value(vt::Clock::nowUtc().addMinutes(runs + 1).toIso8601String());
    QElapsedTimer timer;
    meter.start();
    timer.start();
    vt::spawn(w.other->doc(w.blockPath(block.blockId)).set(fields));
    until([&] {
      const auto b = w.shown(block.blockId);
      return b && b->title == title;
    });
    const double shownMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    w.settle();
    runFor(300);
    meter.stop();
    state.SetIterationTime(shownMs / 1000);
    worst = std::max(worst, meter.worstMs());
    double& runWorst = runs == 0 ? firstWorst : laterWorst;
    runWorst = std::max(runWorst, meter.worstMs());
    blocked += meter.blockedMs();
    shownTotal += shownMs;
    ++runs;
  }
  perfControl("disable");
  printStalls("remote edit");
  state.counters["stall_ms"] = worst;
  state.counters["first_stall_ms"] = firstWorst;
  state.counters["later_stall_ms"] = laterWorst;
  state.counters["blocked_ms"] = blocked / runs;
  state.counters["shown_ms"] = shownTotal / runs;
  state.counters["goal_stall_ms"] = 16;
}

// A drop of one of the week's blocks, its write and echo; with `nightsOnly`, only of blocks on
// days whose sleep hours the page shows, whose night the drop derives again.
void ownDrop(benchmark::State& state, bool nightsOnly) {
  World& w = world();
  StallMeter meter;
  double worst = 0;
  double blocked = 0;
  double cloudTotal = 0;
  // The first run's worst stall apart from the others'.
  double firstWorst = 0;
  double laterWorst = 0;
  int runs = 0;
  int nights = 0;
  qint64 cpuNs = 0;
  // The block lists the page took, and the template deliveries, during the runs.
  int blockLists = 0;
  int templates = 0;
  const void* lastList = w.page->controller().sharedBlocks().get();
  const void* lastTemplate = &w.page->controller().weekTemplate();
  const QMetaObject::Connection counting =
      QObject::connect(&w.page->controller(), &vt::WeeklyPageController::changed, [&] {
        const void* list = w.page->controller().sharedBlocks().get();
        const void* weekTemplate = &w.page->controller().weekTemplate();
        if (std::exchange(lastList, list) != list) ++blockLists;
        if (std::exchange(lastTemplate, weekTemplate) != weekTemplate) ++templates;
      });
  forgetStalls();
  perfControl("enable");
  for (auto _ : state) {
    auto blocks = w.scheduleBlocks();
    if (nightsOnly) {
      std::erase_if(blocks, [&w](const vt::PlannerTimeBlock& b) {
        const DateTime local = b.startAt.toLocal();
        return !w.page->controller().sleepHoursFor(
            vt::DateTime::local(local.year(), local.month(), local.day()));
      });
      if (blocks.empty()) {
        state.SkipWithError("no day of the week shows sleep hours");
        break;
      }
    }
    const vt::PlannerTimeBlock block =
        blocks.at(static_cast<std::size_t>(runs * 53 + 11) % blocks.size());
    const DateTime day =
        vt::DateTime::local(block.startAt.toLocal().year(), block.startAt.toLocal().month(),
                            block.startAt.toLocal().day());
    const int slot = vt::weekly::slotOf(block.startAt) + 1;
    const std::int64_t movedMs = block.startAt.millisecondsSinceEpoch() + 15 * 60 * 1000;
    // A day whose sleep hours the page shows has its night derived again after the drop.
    if (w.page->controller().sleepHoursFor(day)) ++nights;
    QElapsedTimer timer;
    const qint64 cpuStart = threadCpuNs();
    meter.start();
    timer.start();
    const bool ok = vt::test::wait(w.edit->place(block, false, day, slot), 120'000);
    if (!ok) throw std::runtime_error("the drop was refused");
    for (;;) {
      const fs::DocumentSnapshot doc = w.cloudDocument(w.blockPath(block.blockId));
      const fs::Value* start = doc.get("startAtMs");
      if (start && static_cast<std::int64_t>(start->asDouble()) == movedMs) break;
      runFor(20);
    }
    const double cloudMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    w.settle();
    runFor(1000);  // the echo
    w.settle();
    meter.stop();
    cpuNs += threadCpuNs() - cpuStart;
    state.SetIterationTime(cloudMs / 1000);
    worst = std::max(worst, meter.worstMs());
    double& runWorst = runs == 0 ? firstWorst : laterWorst;
    runWorst = std::max(runWorst, meter.worstMs());
    blocked += meter.blockedMs();
    cloudTotal += cloudMs;
    ++runs;
  }
  perfControl("disable");
  QObject::disconnect(counting);
  printStalls(nightsOnly ? "own drop, nights" : "own drop");
  if (runs == 0) return;
  state.counters["block_lists"] = static_cast<double>(blockLists) / runs;
  state.counters["templates"] = static_cast<double>(templates) / runs;
  state.counters["stall_ms"] = worst;
  state.counters["first_stall_ms"] = firstWorst;
  state.counters["later_stall_ms"] = laterWorst;
  state.counters["blocked_ms"] = blocked / runs;
  state.counters["cloud_ms"] = cloudTotal / runs;
  state.counters["nights"] = nights;
  state.counters["ui_cpu_ms"] = static_cast<double>(cpuNs) / 1e6 / runs;
  state.counters["goal_stall_ms"] = 16;
}

void BM_OwnDrop(benchmark::State& state) { ownDrop(state, false); }
void BM_OwnDropNight(benchmark::State& state) { ownDrop(state, true); }

void BM_Memory_SyncedIdle(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) runFor(1000);
  state.counters["rss_mb"] = vt::bench::residentMb();
  // What the heap holds in use, beside what the process keeps resident.
  const struct mallinfo2 heap = mallinfo2();
  state.counters["heap_mb"] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
  state.counters["base_mb"] = baseMb;
  state.counters["goal_mb"] = 250;
  state.counters["start_s"] = w.startSeconds;
  state.counters["later_start_s"] = w.laterStartSeconds;
  state.counters["goal_later_start_s"] = 3;
}

// A new installation's first start of the account (the download and the five listeners live
// over a fresh copy of the fixture, with the cloud service of its own), then the mirror stops as
// at a sign-out: the engine stops and goes with its client. The meter runs from the stop until
// the streams have closed and what the client held has gone (7 s: a closing stream waits up to
// 5 s for the service).
void BM_StopAfterFirstSync(benchmark::State& state) {
  const QString cache = QCoreApplication::applicationDirPath();
  QTemporaryDir seedDir;
  QProcess cloud;
  cloud.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const QString seed = ScaleFixture::copyInto(cache, seedDir.path());
  cloud.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--cloud-service"), seed, kUid});
  while (!cloud.canReadLine()) {
    if (!cloud.waitForReadyRead(600'000)) throw std::runtime_error("the cloud never started");
  }
  const QString host = QString::fromUtf8(cloud.readLine()).trimmed();
  auto auth = std::make_shared<vt::test::FakeFirebaseAuth>();
  auth->signIn(kUid, "alice@vantrel.test");
  StallMeter meter;
  double worst = 0;
  double blocked = 0;
  double goneTotal = 0;
  int runs = 0;
  forgetStalls();
  for (auto _ : state) {
    QTemporaryDir dir;
    const QString path = ScaleFixture::copyInto(cache, dir.path());
    auto db = std::make_shared<vt::AppDatabase>(vt::AppDatabase::openConnectionAt(path));
    auto prefs = vt::test::wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
    vt::test::wait(prefs->setString("current_db_owner_uid", kUid));
    std::shared_ptr<fs::Firestore> client = World::client(host);
    const std::weak_ptr<fs::Firestore> clientGone = client;
    auto engine = std::make_shared<vt::SyncService>(db, std::move(client), auth, prefs);
    (void)vt::test::wait(engine->downloadFirestoreToLocal(kUid), 600'000);
    engine->startRealtimeSync(kUid);
    until([&] { return engine->listenersLive(); }, 600'000);
    vt::test::wait(engine->waitForRuns(), 600'000);
    vt::test::wait(engine->waitForWrites(), 600'000);
    runFor(1000);
    perfControl("enable");
    QElapsedTimer timer;
    meter.start();
    timer.start();
    engine->stopRealtimeSync();
    vt::test::wait(engine->waitForRuns(), 120'000);
    vt::test::wait(engine->waitForWrites(), 120'000);
    engine.reset();
    until([&] { return clientGone.expired(); });
    const double goneMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    runFor(7000);
    meter.stop();
    perfControl("disable");
    QThreadPool::globalInstance()->waitForDone();
    vt::test::wait(db->close());
    state.SetIterationTime(goneMs / 1000);
    worst = std::max(worst, meter.worstMs());
    blocked += meter.blockedMs();
    goneTotal += goneMs;
    ++runs;
  }
  printStalls("stop after the first sync");
  state.counters["stall_ms"] = worst;
  state.counters["blocked_ms"] = blocked / runs;
  state.counters["client_gone_ms"] = goneTotal / runs;
  state.counters["goal_stall_ms"] = 16;
  cloud.closeWriteChannel();
  cloud.waitForFinished(5000);
}

BENCHMARK(BM_Memory_SyncedIdle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoteEdit)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnDrop)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnDropNight)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StopAfterFirstSync)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// The child process: the fake service holding what the database file holds, as the app writes
// it; prints its host, then serves until its input closes.
int serveCloud(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  auto db = std::make_shared<vt::AppDatabase>(
      vt::AppDatabase::openConnectionAt(QString::fromLocal8Bit(argv[2])));
  const QString uid = QString::fromLocal8Bit(argv[3]);
  static vt::test::FakeFirestore service;
  for (vt::sync::Collection collection : vt::sync::kAllCollections) {
    const auto docs = vt::test::wait(vt::sync::readLocalDocuments(*db, collection), 600'000);
    const QString base = QStringLiteral("users/") + uid + QLatin1Char('/') +
                         QLatin1String(vt::sync::collectionName(collection)) + QLatin1Char('/');
    for (const auto& doc : docs) service.deliverChange(base + doc.id, doc.fields);
  }
  if (const auto settings = vt::test::wait(vt::sync::readLocalSettings(*db));
      settings && settings->settings) {
    service.deliverChange(QStringLiteral("users/") + uid,
                          fs::ValueMap{{"settings", fs::Value::fromJson(*settings->settings)}});
  }
  vt::test::wait(db->close());
  return vt::bench::serveUntilParentCloses(app, service.host());
}

int main(int argc, char** argv) {
  qputenv("TZ", "Asia/Seoul");
  tzset();
  if (argc == 4 && std::string_view(argv[1]) == "--cloud-service") return serveCloud(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  SliceApplication app(argc, argv);
  if (const QByteArray ms = qgetenv("VT_SLICES_MS"); !ms.isEmpty())
    app.setThresholdMs(ms.toDouble());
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
