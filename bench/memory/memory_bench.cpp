// The resident set of a small signed-in account after the user has been through every page, as
// the user's desktop sees it, beside a bare Qt window's. Each side runs in a fresh process of
// its own (this program started again with "--app" or "--bare"), offscreen at 1280x720:
// - BM_Memory_BareWindow: a QApplication with one empty window shown, idle.
// - BM_Memory_SmallAccountAfterEveryPage: the app's own composition (the style, the bundled
//   fonts, the state container of startUpOverrides over the Firebase plug-ins' channels, the root
//   with its router and shell) for a signed-in account with a local planner of a few blocks and
//   one cycle; the cloud is the fake Cloud Firestore service of the tests in a child process
//   (memory_cloud, so neither its work nor its memory counts), reached through the database
//   client module the app loads. The tour goes through the router as the user does: the home hub,
//   the weekly page, the daily page, the cycle page, the week review and the cycle report pushed
//   over it, the stats, the search, the twelve-week plan, the account settings, the
//   integrations, and back to the home hub; then idle.
// The counters are MB from /proc/self/smaps_rollup of the measured process: "rss_mb" split into
// "anon_mb" and "file_mb", the proportional set "pss_mb" split the same way, and "heap_mb" what
// the C library's heap holds in use. Goal: the app's resident set after every page, idle,
// ≤ 60 MB. Beside them, "reclaimed_mb" and "memory_stall_ms": what the kernel reclaimed from
// all processes, and how long tasks waited for memory, while the measured process ran. A
// machine short of memory takes back the file-backed pages a process mapped and no longer
// touches (most of what the tour mapped), and the figures read lower than with memory to spare.
// With VT_MEMORY_MAPS=1 the measured process also prints its largest mappings by resident size to
// standard error, and with VT_MEMORY_AFTER_CHANGE=1 the figures after one more block written
// through the mirror (the database client's code it runs again).

#include "app/app_entry.h"
#include "app/app_wiring.h"
#include "app/vantrel_app.h"
#include "bench/scale/scale_fixture.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_style.h"
#include "core/theme/app_theme.h"
#include "core/utils/clock.h"
#include "core/utils/date_time.h"
#include "core/widgets/dialog_frame.h"
#include "data/local/app_database.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/firebase_bootstrap.h"
#include "engine/api/plugin_channels.h"
#include "engine/plugin_registrar.h"
#include "features/cycle_report/application/cycle_report_page_controller.h"
#include "features/cycle_report/presentation/cycle_report_page.h"
#include "features/home/presentation/home_page.h"
#include "platform/async/task.h"
#include "platform/firebase/core/firebase_core_client.h"
#include "platform/firebase/plugins/cloud_firestore_plugin.h"
#include "platform/firebase/plugins/grpc_firestore_loader.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/support/wait.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

const QString kUid = QStringLiteral("alice");

// The figures of one process, in MB.
struct Resident {
  double rss = 0;
  double anon = 0;
  double file = 0;
  double pss = 0;
  double pssAnon = 0;
  double pssFile = 0;
  double heap = 0;
  double vmRss = 0;
};

Resident readResident() {
  Resident r;
  QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
  if (rollup.open(QIODevice::ReadOnly)) {
    double shmem = 0;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
      const int colon = line.indexOf(':');
      if (colon < 0) continue;
      const QByteArray key = line.left(colon);
      const double mb = line.mid(colon + 1).trimmed().split(' ').front().toDouble() / 1024;
      if (key == "Rss") r.rss = mb;
      if (key == "Anonymous") r.anon = mb;
      if (key == "Pss") r.pss = mb;
      if (key == "Pss_Anon") r.pssAnon = mb;
      if (key == "Pss_File") r.pssFile = mb;
      if (key == "Pss_Shmem") shmem = mb;
    }
    // Shared memory (the offscreen back store is not) counts as neither.
    r.file = r.rss - r.anon;
    (void)shmem;
  }
  const struct mallinfo2 heap = mallinfo2();
  r.heap = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
  r.vmRss = vt::bench::residentMb();
  return r;
}

// With VT_MEMORY_MAPS set: the mappings with the most resident memory, by file (anonymous ones
// by their name or "[anon]").
void printLargestMappings() {
  if (qEnvironmentVariableIsEmpty("VT_MEMORY_MAPS")) return;
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  if (!smaps.open(QIODevice::ReadOnly)) return;
  std::map<QByteArray, std::pair<double, double>> byName;  // rss, anonymous
  QByteArray current;
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    if (line.isEmpty()) continue;
    const int colon = line.indexOf(':');
    const bool field = colon > 0 && !line.left(colon).contains('-') && line.endsWith("kB");
    if (!field) {
      const QList<QByteArray> parts = line.simplified().split(' ');
      current = parts.size() >= 6 ? parts.mid(5).join(' ') : QByteArray("[anon]");
      continue;
    }
    const QByteArray key = line.left(colon);
    const double kb = line.mid(colon + 1).trimmed().split(' ').front().toDouble();
    if (key == "Rss") byName[current].first += kb / 1024;
    if (key == "Anonymous") byName[current].second += kb / 1024;
  }
  std::vector<std::pair<QByteArray, std::pair<double, double>>> sorted(byName.begin(),
                                                                       byName.end());
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
  std::fprintf(stderr, "%8s %8s  mapping\n", "rss MB", "anon MB");
  for (std::size_t i = 0; i < std::min<std::size_t>(25, sorted.size()); ++i) {
    std::fprintf(stderr, "%8.2f %8.2f  %s\n", sorted[i].second.first, sorted[i].second.second,
                 sorted[i].first.constData());
  }
}

// With VT_MEMORY_TRACE set: the figures after each step of the tour, to standard error.
void trace(const char* step) {
  if (qEnvironmentVariableIsEmpty("VT_MEMORY_TRACE")) return;
  const Resident r = readResident();
  std::fprintf(stderr, "memory: %-16s rss %6.2f anon %6.2f file %6.2f heap %6.2f widgets %d\n",
               step, r.rss, r.anon, r.file, r.heap,
               static_cast<int>(QApplication::allWidgets().size()));
}

void printResident(const Resident& r) {
  printLargestMappings();
  std::printf("resident %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", r.rss, r.anon, r.file, r.pss,
              r.pssAnon, r.pssFile, r.heap, r.vmRss);
  std::fflush(stdout);
}

// Runs an event loop (not bare processEvents: only a running loop deletes what deleteLater
// left, as the app's own loop does) until `done` holds; throws after `limitMs`.
void until(const std::function<bool()>& done, const char* what, int limitMs = 60'000) {
  QElapsedTimer timer;
  timer.start();
  QEventLoop loop;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
    if (done() || timer.elapsed() > limitMs) loop.quit();
  });
  tick.start(20);
  if (!done()) loop.exec();
  if (!done()) throw std::runtime_error(std::string("never: ") + what);
}

void runFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  until([&] { return timer.elapsed() >= ms; }, "the end of a wait", ms + 60'000);
}

int runBare(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(1280, 720);
  window.show();
  runFor(3000);
  printResident(readResident());
  return 0;
}

// The channels of the Firebase plug-ins as the host registers them, with an authentication
// client signed in without a service and the database client of the app's module over the fake
// service at `host`.
class Channels final : public vt::engine::PluginChannels {
 public:
  Channels(const QString& optionsPath, const QString& host) {
    auth = std::make_shared<vt::test::FakeFirebaseAuth>();
    auth->signIn(kUid, QStringLiteral("alice@vantrel.test"));
    core = std::make_shared<vt::firebase::FirebaseCoreClient>(optionsPath);
    firestore = std::make_shared<vt::firebase::CloudFirestorePlugin>(
        auth, [host](vt::firestore::FirestoreSettings settings) {
          settings.host = host;
          settings.useTls = false;
          return vt::firebase::createGrpcFirestoreFromModule(std::move(settings));
        });
    core->addAppInitializer([this](const vt::firebase::FirebaseApp& app) -> QCoro::Task<> {
      firestore->attach(app);
      co_return;
    });
    auto coreRegistrar = std::make_unique<vt::engine::PluginRegistrar>("FirebaseCorePluginCApi");
    coreRegistrar->addChannel<vt::firebase::FirebaseCore>(core);
    auto authRegistrar = std::make_unique<vt::engine::PluginRegistrar>("FirebaseAuthPluginCApi");
    authRegistrar->addChannel<vt::firebase::FirebaseAuth>(auth);
    auto storeRegistrar = std::make_unique<vt::engine::PluginRegistrar>("CloudFirestorePluginCApi");
    storeRegistrar->addChannel<vt::firebase::CloudFirestoreApi>(firestore);
    registrars.push_back(std::move(coreRegistrar));
    registrars.push_back(std::move(authRegistrar));
    registrars.push_back(std::move(storeRegistrar));
  }

  std::shared_ptr<void> findChannel(std::string_view channel) const override {
    for (const auto& r : registrars) {
      if (auto found = r->findChannel(channel)) return found;
    }
    return nullptr;
  }

  std::shared_ptr<vt::test::FakeFirebaseAuth> auth;
  std::shared_ptr<vt::firebase::FirebaseCoreClient> core;
  std::shared_ptr<vt::firebase::CloudFirestorePlugin> firestore;

 private:
  std::vector<std::unique_ptr<vt::engine::PluginRegistrar>> registrars;
};

// The fake service in its own process; returns its host.
QString startCloud(QProcess& cloud) {
  cloud.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  cloud.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("memory_cloud")),
              {});
  while (!cloud.canReadLine()) {
    if (!cloud.waitForReadyRead(60'000)) throw std::runtime_error("the cloud never started");
  }
  return QString::fromUtf8(cloud.readLine()).trimmed();
}

// One cycle begun ten days ago and a few blocks on the days around today, through the app's
// store; returns the cycle's start.
vt::DateTime fillSmallAccount(vt::ProviderContainer& container) {
  auto repository = container.read(vt::plannerRepositoryProvider);
  const vt::DateTime today = vt::Clock::now();
  const vt::DateTime cycleStart =
      vt::DateTime::local(today.year(), today.month(), today.day() - 10);
  vt::test::wait(repository->ensureCycleExists(1, cycleStart));
  const QStringList titles = {QStringLiteral("아침 운동"), QStringLiteral("Deep work"),
                              QStringLiteral("점심"), QStringLiteral("Review notes"),
                              QStringLiteral("독서")};
  for (int day = -2; day <= 2; ++day) {
    for (int i = 0; i < titles.size(); ++i) {
      vt::TimeBlockFields fields;
      fields.title = titles[i];
      fields.category = QStringLiteral("impact_direct");
      fields.startAt =
          vt::DateTime::local(today.year(), today.month(), today.day() + day, 7 + i * 2);
      fields.endAt = fields.startAt.addMinutes(60);
      (void)vt::test::wait(repository->createTimeBlock(fields));
    }
  }
  return cycleStart;
}

int runApp(int argc, char** argv) {
  QApplication application(argc, argv);
  vt::app::limitHeapRetention();
  QApplication::setStyle(new vt::AppStyle);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QTemporaryDir dir;
  QProcess cloud;
  const QString host = startCloud(cloud);
  {
    QFile options(dir.filePath(QStringLiteral("firebase_options.json")));
    if (!options.open(QIODevice::WriteOnly)) throw std::runtime_error("no options file");
    options.write(R"({"apiKey":"demo-api-key","appId":"1:1:web:1","messagingSenderId":"1",)"
                  R"("projectId":"demo-vantrel"})");
  }
  Channels channels(dir.filePath(QStringLiteral("firebase_options.json")), host);

  vt::AppFonts::startLoadingBundledFonts();
  auto prefs = vt::test::wait(
      vt::SharedPreferences::open(dir.filePath(QStringLiteral("shared_preferences.json"))));
  vt::FirebaseBootstrap::setBackend(vt::FirebaseBootstrap::pluginBackend(channels));
  vt::test::wait(vt::FirebaseBootstrap::ensureInitialized());
  if (!vt::FirebaseBootstrap::initialized()) throw std::runtime_error("the backend did not start");
  auto database = std::make_shared<vt::AppDatabase>(
      vt::AppDatabase::openConnectionAt(dir.filePath(QStringLiteral("vantrel.sqlite"))));
  vt::AppFonts::loadBundledFonts();
  vt::AppTheme::useFamiliesAsApplicationFont();

  auto* container =
      new vt::ProviderContainer(vt::app::startUpOverrides(prefs, database, &channels));
  QWidget window;
  window.resize(1280, 720);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* root =
      new vt::app::VantrelApp(*container, vt::app::rootHooksFromProviders(*container), &window);
  QObject::connect(root, &vt::app::VantrelApp::firstFrame, root,
                   [container] { vt::app::startSyncController(*container); });
  layout->addWidget(root);
  window.show();
  vt::router::Router& router = root->router();
  // Signed in, the gate shows the home hub at "/" once the local planner is ready.
  until(
      [&] {
        auto* home = root->findChild<vt::HomePage*>();
        return home && home->isVisible();
      },
      "the home hub");
  trace("home hub");
  const vt::DateTime cycleStart = fillSmallAccount(*container);
  runFor(1500);
  trace("blocks added");

  // The tour, as the user goes: each page through the router, a moment on each.
  const char* tour[] = {"/weekly",        "/daily",       "/cycle",   "/review-week", "/stats",
                        "/search?q=work", "/twelve-plan", "/account", "/integrations"};
  // VT_MEMORY_ROUNDS=n goes round n times (what grows with every round is kept by mistake).
  const int rounds = std::max(1, qEnvironmentVariableIntValue("VT_MEMORY_ROUNDS"));
  for (int round = 0; round < rounds; ++round) {
    for (const char* location : tour) {
      router.go(QString::fromLatin1(location));
      runFor(1500);
      trace(location);
      if (std::string_view(location) == "/review-week") {
        // The cycle report, pushed over the review as its report button does, until it shows.
        router.pushWidget(
            [container, cycleStart] { return new vt::CycleReportPage(*container, cycleStart); },
            QStringLiteral("cycleReport"));
        // The user takes the stats-only report when asked about the AI summary.
        until(
            [&] {
              auto* consent =
                  root->findChild<vt::DialogFrame*>(QStringLiteral("cycleReport.consent"));
              auto* statsOnly = consent ? consent->findChild<QAbstractButton*>(
                                              QStringLiteral("shell.dialog.button.0"))
                                        : nullptr;
              if (statsOnly && statsOnly->isVisible()) statsOnly->click();
              auto* report = root->findChild<vt::CycleReportPage*>();
              return report && (report->controller().hasDocument() ||
                                !report->controller().errorText().isEmpty());
            },
            "the cycle report");
        if (root->findChild<vt::CycleReportPage*>()->controller().hasDocument() == false) {
          throw std::runtime_error("the cycle report failed");
        }
        runFor(1500);
        trace("cycle report");
        router.pop();
        runFor(500);
      }
    }
  }
  router.go(QStringLiteral("/home"));
  runFor(5000);
  trace("home, idle");
  const Resident idle = readResident();
  if (!qEnvironmentVariableIsEmpty("VT_MEMORY_AFTER_CHANGE")) {
    // What one change through the mirror brings back: a block written, pushed and its echo
    // received, then idle again (no navigation, so nothing is given back).
    auto repository = container->read(vt::plannerRepositoryProvider);
    vt::TimeBlockFields fields;
    fields.title = QStringLiteral("Walk");
    fields.category = QStringLiteral("life");
    fields.startAt = vt::Clock::now();
    fields.endAt = fields.startAt.addMinutes(30);
    (void)vt::test::wait(repository->createTimeBlock(fields));
    runFor(5000);
    const Resident changed = readResident();
    std::fprintf(stderr, "memory: after one change rss %6.2f anon %6.2f file %6.2f heap %6.2f\n",
                 changed.rss, changed.anon, changed.file, changed.heap);
  }
  printResident(idle);
  std::fflush(stderr);
  cloud.closeWriteChannel();
  cloud.waitForFinished(5000);
  // The process ends without taking the app down, but its folder goes.
  dir.remove();
  std::_Exit(0);
}

// What the kernel took back from all processes so far: the pages it reclaimed (MB) and the time
// tasks stalled waiting for memory (ms).
struct Reclaim {
  double mb = 0;
  double stallMs = 0;
};

Reclaim readReclaim() {
  Reclaim r;
  QFile vmstat(QStringLiteral("/proc/vmstat"));
  if (vmstat.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : vmstat.readAll().split('\n')) {
      if (line.startsWith("pgsteal_kswapd ") || line.startsWith("pgsteal_direct ")) {
        r.mb += line.mid(line.indexOf(' ') + 1).toDouble() * 4096 / (1024 * 1024);
      }
    }
  }
  QFile pressure(QStringLiteral("/proc/pressure/memory"));
  if (pressure.open(QIODevice::ReadOnly)) {
    const QByteArray some = pressure.readLine();
    const int at = some.indexOf("total=");
    if (some.startsWith("some ") && at >= 0)
      r.stallMs = some.mid(at + 6).trimmed().toDouble() / 1000;
  }
  return r;
}

// Runs this program again in `mode` and reads the figures it prints; `reclaimed` gets what the
// kernel reclaimed meanwhile.
Resident measureChild(const char* mode, Reclaim& reclaimed) {
  const Reclaim before = readReclaim();
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
  if (!child.waitForFinished(300'000)) throw std::runtime_error("the measured process hung");
  const Reclaim after = readReclaim();
  reclaimed = {after.mb - before.mb, after.stallMs - before.stallMs};
  // Only a machine short of memory takes mapped pages from a process; reclaiming the file cache
  // that no process maps leaves the figures as they are.
  if (reclaimed.stallMs >= 1000) {
    std::fprintf(stderr,
                 "memory_bench: tasks waited %.0f ms for memory while %s ran (%.0f MB reclaimed): "
                 "the figures may be low\n",
                 reclaimed.stallMs, mode, reclaimed.mb);
  }
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    if (!line.startsWith("resident ")) continue;
    const QList<QByteArray> f = line.mid(9).split(' ');
    if (f.size() < 8) break;
    return Resident{f[0].toDouble(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble(),
                    f[4].toDouble(), f[5].toDouble(), f[6].toDouble(), f[7].toDouble()};
  }
  throw std::runtime_error("the measured process printed no figures");
}

void report(benchmark::State& state, const Resident& r, const Reclaim& reclaimed) {
  state.counters["reclaimed_mb"] = reclaimed.mb;
  state.counters["memory_stall_ms"] = reclaimed.stallMs;
  state.counters["rss_mb"] = r.rss;
  state.counters["anon_mb"] = r.anon;
  state.counters["file_mb"] = r.file;
  state.counters["pss_mb"] = r.pss;
  state.counters["pss_anon_mb"] = r.pssAnon;
  state.counters["pss_file_mb"] = r.pssFile;
  state.counters["heap_mb"] = r.heap;
}

void BM_Memory_BareWindow(benchmark::State& state) {
  Resident r;
  Reclaim reclaimed;
  for (auto _ : state) r = measureChild("--bare", reclaimed);
  report(state, r, reclaimed);
}

void BM_Memory_SmallAccountAfterEveryPage(benchmark::State& state) {
  Resident r;
  Reclaim reclaimed;
  for (auto _ : state) r = measureChild("--app", reclaimed);
  report(state, r, reclaimed);
  state.counters["goal_mb"] = 60;
  std::fprintf(stderr,
               "small account after every page, idle: resident set %.1f MB (goal 60 MB; "
               "anonymous %.1f, file-backed %.1f)\n",
               r.rss, r.anon, r.file);
}

BENCHMARK(BM_Memory_BareWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_SmallAccountAfterEveryPage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 2 && std::string_view(argv[1]) == "--bare") return runBare(argc, argv);
  if (argc == 2 && std::string_view(argv[1]) == "--app") return runApp(argc, argv);
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
