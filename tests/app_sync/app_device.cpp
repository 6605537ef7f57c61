/*
 * Plays one installation of the app against the Firebase emulators, with its database,
 * preferences, session and options files in a directory of its own. start() builds from the
 * plug-ins up to the provider container, and quit() takes the layers down from the container; the
 * files stay, so another start() acts as a restart of the same installation. The accessors read
 * from the container and need a running device. Signing in does not open the gate: passGate(), or
 * runGateImport() followed by openGate(), has to come after it. FirebaseBootstrap is static state
 * that both start() and quit() reset.
 */
#include "tests/app_sync/app_device.h"

#include "app/app_wiring.h"
#include "core/sync/migration_gate_ready_provider.h"
#include "core/sync/sync_providers.h"
#include "data/repositories/local_first.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/firebase_bootstrap.h"
#include "data/services/local_planner_reset.h"
#include "data/services/migration_service.h"
#include "data/services/sync_service.h"
#include "data/services/sync_service_provider.h"
#include "engine/api/plugin_channels.h"
#include "engine/plugin_registrar.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/auth/application/local_planner_owner_change.h"
#include "platform/errors/error.h"
#include "platform/firebase/auth/file_token_store.h"
#include "platform/firebase/core/firebase_core.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/firebase/plugins/firebase_plugins.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QUuid>

namespace vt::test {

namespace {

// Preference holding the uid the local database belongs to; runGateImport() compares it with the
// signed-in user.
constexpr const char* kOwnerKey = "current_db_owner_uid";

}  // namespace

// The channels of the installation's plug-ins, as the engine hands them to the app.
class DeviceChannels final : public engine::PluginChannels {
 public:
  std::vector<std::unique_ptr<engine::PluginRegistrar>> registrars;
  // Asks the registrars in turn and returns the first match, or null when none of them has the
  // channel.
  std::shared_ptr<void> findChannel(std::string_view channel) const override {
    for (const auto& r : registrars) {
      if (auto found = r->findChannel(channel)) return found;
    }
    return nullptr;
  }
};

QString cloudPath(const QString& uid, const char* collection, const QString& id) {
  return QStringLiteral("users/") + uid + QLatin1Char('/') + QLatin1String(collection) +
         QLatin1Char('/') + id;
}

// The random part keeps accounts apart, so repeated runs against the same emulator do not meet an
// address already taken.
QString freshEmail(const QString& prefix) {
  return prefix + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128) +
         QStringLiteral("@example.com");
}

AppDevice::AppDevice(Options options) : options_(std::move(options)) {
  dbPath = dir_.filePath(QStringLiteral("vantrel.sqlite"));
  QFile file(dir_.filePath(QStringLiteral("firebase_options.json")));
  if (file.open(QIODevice::WriteOnly)) {
    // The Firebase emulators treat a project id that begins with "demo-" as one with no live
    // resources behind it.
    file.write(R"({"apiKey":"demo-api-key","appId":"1:1:web:1","messagingSenderId":"1",)"
               R"("projectId":"demo-vantrel"})");
  }
}

AppDevice::~AppDevice() {
  if (running()) quit();
}

void AppDevice::start() {
  if (running()) return;
  const QString sessionPath = dir_.filePath(QStringLiteral("session.json"));
  firebase::FirebasePlugins::Config config;
  config.optionsPath = dir_.filePath(QStringLiteral("firebase_options.json"));
  // The session goes into a file of this installation, so a sign-in can outlast quit() and is not
  // shared with another device.
  config.tokenStore = [sessionPath](const firebase::FirebaseApp&) {
    return std::make_unique<firebase::FileTokenStore>(sessionPath);
  };
  config.authEmulatorHost = qEnvironmentVariable("FIREBASE_AUTH_EMULATOR_HOST");
  auto adjust = options_.settings;
  config.firestoreFactory = [adjust](firestore::FirestoreSettings settings) {
    return firestore::createGrpcFirestore(adjust ? adjust(std::move(settings)) : settings);
  };
  plugins_ = std::make_unique<firebase::FirebasePlugins>(std::move(config));
  channels_ = std::make_unique<DeviceChannels>();
  auto core = std::make_unique<engine::PluginRegistrar>("FirebaseCorePluginCApi");
  core->addChannel<firebase::FirebaseCore>(
      std::shared_ptr<firebase::FirebaseCore>(plugins_->core()));
  auto auth = std::make_unique<engine::PluginRegistrar>("FirebaseAuthPluginCApi");
  auth->addChannel<firebase::FirebaseAuth>(
      std::shared_ptr<firebase::FirebaseAuth>(plugins_->auth()));
  auto store = std::make_unique<engine::PluginRegistrar>("CloudFirestorePluginCApi");
  store->addChannel<firebase::CloudFirestoreApi>(
      std::shared_ptr<firebase::CloudFirestoreApi>(plugins_->firestore()));
  channels_->registrars.push_back(std::move(core));
  channels_->registrars.push_back(std::move(auth));
  channels_->registrars.push_back(std::move(store));

  // Clears what an earlier start left behind before the new backend is set; the backend must be in
  // place before ensureInitialized().
  FirebaseBootstrap::resetForTesting();
  FirebaseBootstrap::setBackend(FirebaseBootstrap::pluginBackend(*channels_));
  wait(FirebaseBootstrap::ensureInitialized());
  // A failed start is read from the bootstrap's state. Throwing it here stops before the container
  // is built and gives emulatorsMissing() a text to report.
  if (!FirebaseBootstrap::initialized()) {
    throw Error(std::string("the cloud client did not start: ") +
                describeError(FirebaseBootstrap::initError()).toStdString());
  }
  prefs = wait(SharedPreferences::open(dir_.filePath(QStringLiteral("prefs.json"))));
  db = std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(dbPath));
  container_ =
      std::make_unique<ProviderContainer>(app::startUpOverrides(prefs, db, channels_.get()));
  app::startSyncController(*container_);
  spin(20);
}

bool AppDevice::quit() {
  if (!running()) return true;
  // The flush works through the container, so it comes before everything below; its result is kept
  // for the return. A device that is not running has nothing to flush and returns true.
  const bool flushed = app::flushCloudMirrorBeforeExit(*container_);
  // The container goes first because it was built from the preferences, the database and the
  // channels released after it.
  container_.reset();
  db.reset();
  prefs.reset();
  channels_.reset();
  plugins_.reset();
  FirebaseBootstrap::resetForTesting();
  return flushed;
}

std::shared_ptr<firebase::FirebaseAuth> AppDevice::auth() const {
  return container_->read(firebaseAuthProvider);
}

std::shared_ptr<firestore::Firestore> AppDevice::firestore() const {
  return container_->read(firestoreProvider);
}

std::shared_ptr<SyncService> AppDevice::engine() const {
  return container_->read(syncServiceProvider);
}

std::shared_ptr<PlannerRepositoryInterface> AppDevice::repository() const {
  return container_->read(plannerRepositoryProvider);
}

SyncState AppDevice::syncState() const { return container_->read(syncProvider); }

bool AppDevice::gateReady() const { return container_->read(migrationGateReadyProvider); }

std::optional<QString> AppDevice::uid() const {
  const auto user = auth()->currentUser();
  if (!user) return std::nullopt;
  return user->uid;
}

QString AppDevice::signUp(const QString& email, const QString& password) {
  return wait(auth()->createUserWithEmailAndPassword(email, password)).user.uid;
}

QString AppDevice::signIn(const QString& email, const QString& password) {
  return wait(auth()->signInWithEmailAndPassword(email, password)).user.uid;
}

void AppDevice::signOut() {
  // The mirror is stopped and the gate closed while the user is still signed in. The repository is
  // invalidated too, so the next read builds a new one.
  wait(container_->read(stopCloudMirrorProvider)());
  container_->notifier(migrationGateReadyProvider)->set(false);
  container_->notifier(accountDeletionPendingProvider)->set(false);
  container_->invalidate(plannerRepositoryProvider);
  wait(auth()->signOut());
  spin(20);
}

FirestoreToLocalSyncResult AppDevice::runGateImport() {
  const QString id = uid().value_or(QString());
  // Skipped when the same account passes the gate again. With nobody signed in, the id is an empty
  // string.
  if (prefs->getString(QString::fromLatin1(kOwnerKey)) != id) {
    wait(changeLocalPlannerOwner(*container_, id));
  }
  auto migration = container_->read(migrationServiceProvider);
  FirestoreToLocalSyncResult result = wait(migration->migrateIfNeededWithResult(id), 60000);
  // Stored before the invalidation, so the repository built on the next read already finds the
  // flag set.
  wait(setUserLocalFirst(*prefs, id));
  container_->invalidate(plannerRepositoryProvider);
  return result;
}

// Kept apart from the import so a test can look at the state between the two.
void AppDevice::openGate() {
  container_->notifier(migrationGateReadyProvider)->set(true);
  spin(20);
}

FirestoreToLocalSyncResult AppDevice::passGate() {
  FirestoreToLocalSyncResult result = runGateImport();
  openGate();
  return result;
}

// Returns an empty string when both emulators answer, and otherwise the reason they cannot be
// used. The variables are checked first, which spares the probe when one is not set.
QString emulatorsMissing() {
  for (const char* name : {"FIREBASE_AUTH_EMULATOR_HOST", "FIRESTORE_EMULATOR_HOST"}) {
    if (qEnvironmentVariable(name).isEmpty()) {
      return QString::fromLatin1(name) +
             QStringLiteral(" is not set (scripts/test.sh starts the emulators)");
    }
  }
  try {
    AppDevice probe;
    probe.start();
    const QString uid =
        probe.signUp(freshEmail(QStringLiteral("probe")), QStringLiteral("secret1"));
    (void)wait(probe.firestore()->doc(QStringLiteral("users/") + uid).get(), 5000);
  } catch (const std::exception& error) {
    return QStringLiteral("the emulators do not answer: ") + QString::fromUtf8(error.what());
  }
  return {};
}

}  // namespace vt::test
