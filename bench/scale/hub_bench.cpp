// Start to the home hub as a signed-in user with a long-standing account feels it: the device
// holds the 100,000-block planner of bench/scale/scale_fixture.h as this user's imported,
// local-first planner, the session of an earlier run is saved, and each start runs the app's own
// entry (runApp: preferences, the cloud client's start-up over the Firebase plug-ins, which
// restores the session, the database, the state container with the plug-ins' services, the root
// and its router) through the auth gate and the migration gate to the home hub. The figure is
// the time from the entry's call to the first flushed frame holding the hub's content (its app
// bar, greeting and navigation grid), offscreen at 1280x720; beside it the time to the root
// built ("root_ms") and to the migration gate passed ("gate_ms").
//
// The cloud side: the Authentication emulator (FIREBASE_AUTH_EMULATOR_HOST; scripts/test.sh's
// service scripts start it) signs the account up and refreshes its session; the account's cloud
// data is the fake Cloud Firestore service of the tests in a child process (mirror_bench
// --cloud-service), holding every row of the fixture as the app writes it (100,590 documents).
// Without the emulator the bench says so and measures nothing. Each start gets a fresh copy of
// the fixture (built once into the bench folder, see scale_bench). VT_HUB_BENCH_LOG=1 writes the
// app's log lines with the milliseconds since the entry's call; VT_HUB_BENCH_EMPTY_CLOUD=1 uses
// the Cloud Firestore emulator (FIRESTORE_EMULATOR_HOST) instead, where the account's cloud holds
// nothing.

#include "app/app_entry.h"
#include "app/complete_frame_watch.h"
#include "bench/scale/scale_fixture.h"
#include "core/sync/migration_gate_ready_provider.h"
#include "data/repositories/local_first.h"
#include "data/repositories/start_at_ms_migration.h"
#include "data/services/firebase_bootstrap.h"
#include "data/services/local_planner_reset.h"
#include "engine/api/engine_context.h"
#include "engine/api/plugin_channels.h"
#include "engine/plugin_registrar.h"
#include "platform/firebase/auth/file_token_store.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/core/firebase_core.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/firebase/plugins/firebase_plugins.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/registrar_channels.h"
#include "tests/support/wait.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using vt::bench::ScaleFixture;

using Channels = vt::test::RegistrarChannels;

QElapsedTimer g_clock;

// One installation: the cloud options, the saved session, the preference and database files.
struct Installation {
  QTemporaryDir dir;
  QString cloudHost;  // the fake service; empty: FIRESTORE_EMULATOR_HOST
  std::unique_ptr<vt::firebase::FirebasePlugins> plugins;
  std::unique_ptr<Channels> channels;

  Installation() {
    QFile file(dir.filePath(QStringLiteral("firebase_options.json")));
    if (file.open(QIODevice::WriteOnly)) {
      file.write(R"({"apiKey":"demo-api-key","appId":"1:1:web:1","messagingSenderId":"1",)"
                 R"("projectId":"demo-vantrel"})");
    }
  }

  // The plug-ins as the host makes them, over this installation's files and the emulators.
  void makePlugins() {
    const QString sessionPath = dir.filePath(QStringLiteral("session.json"));
    vt::firebase::FirebasePlugins::Config config;
    config.optionsPath = dir.filePath(QStringLiteral("firebase_options.json"));
    config.tokenStore = [sessionPath](const vt::firebase::FirebaseApp&) {
      return std::make_unique<vt::firebase::FileTokenStore>(sessionPath);
    };
    config.authEmulatorHost = qEnvironmentVariable("FIREBASE_AUTH_EMULATOR_HOST");
    config.firestoreFactory = [host = cloudHost](vt::firestore::FirestoreSettings settings) {
      if (!host.isEmpty()) {
        settings.host = host;
        settings.useTls = false;
      }
      return vt::firestore::createGrpcFirestore(settings);
    };
    plugins = std::make_unique<vt::firebase::FirebasePlugins>(std::move(config));
    channels = std::make_unique<Channels>();
    auto core = std::make_unique<vt::engine::PluginRegistrar>("FirebaseCorePluginCApi");
    core->addChannel<vt::firebase::FirebaseCore>(
        std::shared_ptr<vt::firebase::FirebaseCore>(plugins->core()));
    auto auth = std::make_unique<vt::engine::PluginRegistrar>("FirebaseAuthPluginCApi");
    auth->addChannel<vt::firebase::FirebaseAuth>(
        std::shared_ptr<vt::firebase::FirebaseAuth>(plugins->auth()));
    auto store = std::make_unique<vt::engine::PluginRegistrar>("CloudFirestorePluginCApi");
    store->addChannel<vt::firebase::CloudFirestoreApi>(
        std::shared_ptr<vt::firebase::CloudFirestoreApi>(plugins->firestore()));
    channels->registrars.push_back(std::move(core));
    channels->registrars.push_back(std::move(auth));
    channels->registrars.push_back(std::move(store));
  }

  void dropPlugins() {
    channels.reset();
    plugins.reset();
    vt::FirebaseBootstrap::resetForTesting();
  }

  // Signs a new account up on the emulator (the session is saved) and returns its id.
  QString signUp() {
    makePlugins();
    vt::FirebaseBootstrap::resetForTesting();
    vt::FirebaseBootstrap::setBackend(vt::FirebaseBootstrap::pluginBackend(*channels));
    vt::test::wait(vt::FirebaseBootstrap::ensureInitialized());
    if (!vt::FirebaseBootstrap::initialized()) throw std::runtime_error("no cloud client");
    const QString email =
        QStringLiteral("hub-") + QUuid::createUuid().toString(QUuid::Id128) + "@example.com";
    const QString uid = vt::test::wait(plugins->auth()->createUserWithEmailAndPassword(
                                           email, QStringLiteral("secret-123")))
                            .user.uid;
    dropPlugins();
    return uid;
  }

  // The device's planner: a fresh copy of the fixture, owned and imported by `uid`.
  void preparePlanner(const QString& uid, const QString& db, const QString& prefsPath) {
    QFile::remove(db);
    QFile::remove(prefsPath);
    const QString copy = ScaleFixture::copyInto(QCoreApplication::applicationDirPath(), dir.path());
    if (copy != db && !QFile::rename(copy, db)) throw std::runtime_error("no fixture copy");
    auto prefs = vt::test::wait(vt::SharedPreferences::open(prefsPath));
    vt::test::wait(prefs->setString(QStringLiteral("app_locale"), QStringLiteral("en")));
    vt::test::wait(prefs->setString(QStringLiteral("current_db_owner_uid"), uid));
    vt::test::wait(prefs->setBool(vt::migrationCompleteKeyForUid(uid), true));
    vt::test::wait(prefs->setBool(vt::localFirstKeyForUid(uid), true));
    vt::test::wait(
        prefs->setBool(QString::fromLatin1(vt::StartAtMsMigration::kPreferencePrefix) + uid, true));
  }
};

// The fake service in a child process, seeded from the fixture for `uid`; returns its host.
QString startCloud(QProcess& cloud, const QString& fixture, const QString& uid) {
  cloud.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  cloud.start(QCoreApplication::applicationDirPath() + QStringLiteral("/mirror_bench"),
              {QStringLiteral("--cloud-service"), fixture, uid});
  while (!cloud.canReadLine()) {
    if (!cloud.waitForReadyRead(600'000)) throw std::runtime_error("the cloud never started");
  }
  return QString::fromUtf8(cloud.readLine()).trimmed();
}

struct Times {
  double rootMs = 0;
  double gateMs = 0;
  double hubMs = 0;
};

// Runs the event loop until `done` holds; throws after `limitMs`.
void until(const std::function<bool()>& done, int limitMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    if (timer.elapsed() > limitMs) throw std::runtime_error("the home hub never showed");
  }
}

Times startToHub(Installation& installation, const QString& uid, int run) {
  const QString db = installation.dir.filePath(QStringLiteral("vantrel-%1.sqlite").arg(run));
  const QString prefsPath = installation.dir.filePath(QStringLiteral("prefs-%1.json").arg(run));
  installation.preparePlanner(uid, db, prefsPath);
  installation.makePlugins();
  vt::FirebaseBootstrap::resetForTesting();

  auto rootView = std::make_unique<QWidget>();
  rootView->resize(1280, 720);
  bool shown = false;
  vt::app::CompleteFrameWatch watch(rootView.get(),
                                    {"home.appBar", "home.hero.greeting", "home.navGrid"},
                                    [&shown] { shown = true; });
  std::optional<double> gateMs;
  QTimer gate;
  QElapsedTimer clock;
  gate.setInterval(1);
  QObject::connect(&gate, &QTimer::timeout, [&] {
    vt::ProviderContainer* container = vt::app::currentContainer();
    if (!gateMs && container && container->read(vt::migrationGateReadyProvider)) {
      gateMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
      gate.stop();
    }
  });

  vt::engine::EngineContext context;
  context.rootView = rootView.get();
  context.plugins = installation.channels.get();
  clock.start();
  g_clock.start();
  gate.start();
  vt::test::wait(vt::app::runApp(context, {prefsPath, db}), 60'000);
  Times times;
  times.rootMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  rootView->show();
  until([&] { return shown; }, 120'000);
  times.hubMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  until([&] { return gateMs.has_value(); }, 10'000);
  times.gateMs = *gateMs;

  // The app's end: the root view goes (the mirror's writes are flushed), then the clients.
  rootView.reset();
  QCoreApplication::processEvents();
  installation.dropPlugins();
  QFile::remove(db);
  return times;
}

void BM_StartToHomeHub(benchmark::State& state) {
  if (qEnvironmentVariable("FIREBASE_AUTH_EMULATOR_HOST").isEmpty()) {
    state.SkipWithError("the Authentication emulator is not running (FIREBASE_AUTH_EMULATOR_HOST)");
    for (auto _ : state) {
    }
    return;
  }
  Installation installation;
  const QString uid = installation.signUp();
  const bool emptyCloud = qEnvironmentVariable("VT_HUB_BENCH_EMPTY_CLOUD") == QLatin1String("1");
  QTemporaryDir seed;
  const QString fixture =
      emptyCloud ? QString()
                 : ScaleFixture::copyInto(QCoreApplication::applicationDirPath(), seed.path());
  Times total;
  int run = 0;
  for (auto _ : state) {
    // A service of its own for each start: an app that has gone leaves its mirror's download
    // behind in this process (a process that ends takes it along), and the next start must not
    // queue behind that download's reads on the service.
    QProcess cloud;
    installation.cloudHost = emptyCloud ? QString() : startCloud(cloud, fixture, uid);
    const Times times = startToHub(installation, uid, run++);
    std::fprintf(stderr, "start %d: root %.0f ms, gate passed %.0f ms, home hub %.0f ms\n", run,
                 times.rootMs, times.gateMs, times.hubMs);
    state.SetIterationTime(times.hubMs / 1000);
    total.rootMs += times.rootMs;
    total.gateMs += times.gateMs;
    total.hubMs += times.hubMs;
    if (!emptyCloud) {
      cloud.closeWriteChannel();
      if (!cloud.waitForFinished(10'000)) cloud.kill();
      cloud.waitForFinished(5000);
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["root_ms"] = total.rootMs / n;
  state.counters["gate_ms"] = total.gateMs / n;
  state.counters["hub_ms"] = total.hubMs / n;
}
BENCHMARK(BM_StartToHomeHub)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The zone of the other scale benches (the fixture is cached per zone).
  qputenv("TZ", "Asia/Seoul");
  tzset();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariable("VT_HUB_BENCH_LOG") == QLatin1String("1")) {
    vt::log::setSink([](const QString& line) {
      std::fprintf(stderr, "%8.1f %s\n", static_cast<double>(g_clock.nsecsElapsed()) / 1e6,
                   qPrintable(line.left(1200)));
    });
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
