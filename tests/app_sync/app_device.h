#pragma once

#include "core/sync/sync_state.h"
#include "data/local/app_database.h"
#include "data/repositories/planner_repository_interface.h"
#include "data/services/firestore_to_local_sync_result.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/firestore_settings.h"
#include "platform/prefs/shared_preferences.h"

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vt {
class ProviderContainer;
class SyncService;
namespace firebase {
class FirebasePlugins;
}
}  // namespace vt

namespace vt::test {

class DeviceChannels;

// One installation of the app on the test's machine: its own folder with the cloud options, the
// saved session, the preference file and the database file; the Firebase plug-ins over the
// Authentication emulator (FIREBASE_AUTH_EMULATOR_HOST) and a database service; the state
// container built as the app builds it (startUpOverrides) with the sync controller created as
// after the root's first frame.
//
// start() is the app's start: the cloud client's start-up over this installation's plug-ins
// (the session saved by an earlier run is restored), the database and preferences opened anew,
// the container built. quit() is the app's end: the mirror's writes flushed, then the container,
// the database and the clients released. start() again is the next run of the same
// installation. UI thread; the cloud start-up flag is process-wide, so start devices one at a
// time.
class AppDevice {
 public:
  struct Options {
    // Adjusts the database client's settings (FIRESTORE_EMULATOR_HOST without TLS): another
    // host (a relay, a fake service), quicker reconnections.
    std::function<firestore::FirestoreSettings(firestore::FirestoreSettings)> settings;
  };

  explicit AppDevice(Options options = {});
  ~AppDevice();
  AppDevice(const AppDevice&) = delete;
  AppDevice& operator=(const AppDevice&) = delete;

  void start();
  // Returns what flushCloudMirrorBeforeExit returned.
  bool quit();
  [[nodiscard]] bool running() const { return container_ != nullptr; }

  [[nodiscard]] ProviderContainer& container() const { return *container_; }
  [[nodiscard]] std::shared_ptr<firebase::FirebaseAuth> auth() const;
  [[nodiscard]] std::shared_ptr<firestore::Firestore> firestore() const;
  [[nodiscard]] std::shared_ptr<SyncService> engine() const;
  [[nodiscard]] std::shared_ptr<PlannerRepositoryInterface> repository() const;
  [[nodiscard]] SyncState syncState() const;
  [[nodiscard]] bool gateReady() const;
  [[nodiscard]] std::optional<QString> uid() const;

  // The account's client calls, awaited.
  QString signUp(const QString& email, const QString& password);
  QString signIn(const QString& email, const QString& password);
  // The sign-out in the account service's order: the mirror stopped and drained, the gate and
  // deletion-pending flags cleared, the repository dropped, then the client signed out.
  void signOut();

  // What the migration gate does for the signed-in user before it lets the user in: the owner
  // reset when the database belongs to someone else, the one-time import, the local-first flag,
  // the repository rebuilt; then the ready flag. Returns the import's result.
  FirestoreToLocalSyncResult passGate();
  // The gate's part without the ready flag (the flag set later by openGate()).
  FirestoreToLocalSyncResult runGateImport();
  void openGate();

  std::shared_ptr<AppDatabase> db;
  std::shared_ptr<SharedPreferences> prefs;
  QString dbPath;

 private:
  Options options_;
  QTemporaryDir dir_;
  std::unique_ptr<firebase::FirebasePlugins> plugins_;
  std::unique_ptr<DeviceChannels> channels_;
  std::unique_ptr<ProviderContainer> container_;
};

// "users/{uid}/{collection}/{id}".
[[nodiscard]] QString cloudPath(const QString& uid, const char* collection, const QString& id);

// A fresh e-mail address for an account of this test run.
[[nodiscard]] QString freshEmail(const QString& prefix);

// Empty when both emulator variables are set and the emulators answer; else why not.
[[nodiscard]] QString emulatorsMissing();

}  // namespace vt::test
