#pragma once

#include "data/services/firestore_to_local_sync_result.h"
#include "data/services/migration_service.h"
#include "data/services/planner_data_counts.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vt {

class SharedPreferences;
class ProviderContainer;

// What the migration gate works with. The app builds it from its providers
// (appMigrationGateDependencies); tests give fakes.
struct MigrationGateDependencies {
  std::shared_ptr<SharedPreferences> prefs;
  // The signed-in user's id, none when nobody is signed in.
  std::function<std::optional<QString>()> currentUid;
  // Whether the signed-in account is a demo account (persona table or read-only claim).
  std::function<QCoro::Task<bool>()> isDemoAccount;
  // The "status" of deletionRequests/<uid>; none when the document or the field is missing.
  // Fails when the document cannot be read.
  std::function<QCoro::Task<std::optional<QString>>(QString uid)> readDeletionStatus;
  // Makes the local database the planner of the new owner `uid`.
  std::function<QCoro::Task<>(QString uid)> resetLocalPlanner;
  std::function<bool(const QString& uid)> isMigrationComplete;
  std::function<QCoro::Task<FirestoreToLocalSyncResult>(QString uid,
                                                        MigrationService::ProgressCallback)>
      migrate;
  std::function<QCoro::Task<PlannerDataCounts>()> readLocalCounts;
  std::function<QCoro::Task<PlannerDataCounts>(QString uid)> readServerCounts;
  // The sync diagnostics line for `reason`, waited for.
  std::function<QCoro::Task<>(QString reason)> diagnostics;
  // The same line with the server's counts of a whole read just made (the import's): nothing is
  // read for them (diagnostics when unset).
  std::function<QCoro::Task<>(QString reason, PlannerDataCounts serverCounts)>
      diagnosticsWithCounts;
  // The same line with the server's counts given at most `limit` each (diagnostics when unset).
  std::function<QCoro::Task<>(QString reason, std::chrono::milliseconds limit)> briefDiagnostics;
  // Called when the gate is passed: the repository is rebuilt for this user.
  std::function<void()> invalidateRepository;
  // Called one turn of the event loop after the gate was passed, while the gate still exists:
  // sets accountDeletionPendingProvider to `pending` and migrationGateReadyProvider to true.
  std::function<void(bool pending)> reportPassed;
  // The local database file's path, for the repair view of a damaged file.
  std::function<QCoro::Task<QString>()> databasePath;
  // Moves the local database file aside (kept beside it, never deleted) so that the next
  // statement starts a new file; returns where it went.
  std::function<QCoro::Task<QString>()> moveDatabaseAside;
  // How long the demo and deletion checks may take when the database already is the user's own
  // imported planner; past it they count as failed (and do not block).
  std::chrono::milliseconds cloudCheckLimit{1500};
};

// The dependencies of the app, read from `container` when each is called.
[[nodiscard]] MigrationGateDependencies appMigrationGateDependencies(ProviderContainer& container);

// The state of the migration gate for one signed-in user: checks a pending account deletion,
// makes the local database this user's, imports the cloud data once, refuses a blank local
// planner over cloud data, and then passes (the home hub, or the pending-deletion screen).
//
// A run starts with start() (the page calls it once it is shown, and from Retry); a start while a
// run is in progress does nothing. A run ends passed (done) or blocked (the repair view). A demo
// account passes at once without touching the local database or any flag. A run that fails where
// nothing handles the failure (the owner reset, a flag write, the count reads) ends blocked with
// the download-failure explanation and the error, so that Retry offers a way on.
//
// When the database already is the signed-in user's imported, local-first planner, the run waits
// for the cloud only up to cloudCheckLimit per check (the diagnostics' server counts share one such
// limit), so a stalled service keeps nobody out of a planner whose data is on the device. The
// deletion status is read while the diagnostics are collected, so a run waits for the slower of
// the two, not for both one after the other; its answer is taken in the run's order.
//
// Destroying the controller in the middle of a run (the gate left the screen) ends the run at its
// next step without marking anything. Qt Core only; UI thread.
class MigrationGateController : public QObject {
  Q_OBJECT

 public:
  explicit MigrationGateController(MigrationGateDependencies deps, QObject* parent = nullptr);
  ~MigrationGateController() override;

  // Starts a run unless one is running; completes when it ended. Never fails.
  QCoro::Task<> start();
  // In the repair view of a damaged database file: moves the file aside and runs again (which
  // imports the cloud data into a new file). Does nothing in any other state. Never fails; when
  // the move fails, the repair view stays.
  QCoro::Task<> moveDamagedDatabaseAside();

  // Why the repair view is shown.
  enum class RepairReason { downloadFailed, blankLocal, damagedDatabase };
  [[nodiscard]] RepairReason repairReason() const { return repairReason_; }
  // The damaged file (the repair view of a damaged database), and where it was moved to.
  [[nodiscard]] const QString& damagedFile() const { return damagedFile_; }
  [[nodiscard]] const std::optional<QString>& movedTo() const { return movedTo_; }

  [[nodiscard]] bool done() const { return done_; }
  [[nodiscard]] bool deletionPending() const { return deletionPending_; }
  [[nodiscard]] bool blocked() const { return blocked_; }
  [[nodiscard]] bool running() const { return running_; }
  [[nodiscard]] const std::optional<MigrationProgress>& progress() const { return progress_; }
  // The repair view's English explanation.
  [[nodiscard]] const std::optional<QString>& message() const { return message_; }

  // The English explanations of the repair view.
  [[nodiscard]] static QString blankLocalExplanation();
  [[nodiscard]] static QString downloadFailureExplanation(const QString& error);
  [[nodiscard]] static QString damagedDatabaseExplanation(const QString& path);

 signals:
  void changed();

 private:
  // Each returns false when the controller was destroyed meanwhile (the caller then stops).
  QCoro::Task<> runInner();
  QCoro::Task<bool> blockIfBlankLocal(QString uid);
  QCoro::Task<> blockForRepair(QString explanation,
                               RepairReason reason = RepairReason::downloadFailed);
  QCoro::Task<> blockForDamagedDatabase();
  void markDone(bool pending);

  MigrationGateDependencies deps_;
  bool done_ = false;
  bool deletionPending_ = false;
  bool blocked_ = false;
  bool running_ = false;
  std::optional<MigrationProgress> progress_;
  std::optional<QString> message_;
  RepairReason repairReason_ = RepairReason::downloadFailed;
  QString damagedFile_;
  std::optional<QString> movedTo_;
  std::shared_ptr<bool> alive_;
};

}  // namespace vt
