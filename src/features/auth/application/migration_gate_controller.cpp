#include "features/auth/application/migration_gate_controller.h"

#include "data/repositories/local_first.h"
#include "data/services/local_planner_reset.h"
#include "data/services/startup_repair.h"
#include "data/services/task_timeout.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/sql/sql_error.h"

#include <QPointer>
#include <QTimer>

#include <sqlite3.h>

namespace vt {

namespace {

constexpr const char* kOwnerKey = "current_db_owner_uid";

QString errorText(const std::exception_ptr& error) { return describeError(error); }

// Whether `error` says the database file itself cannot be read (not a database, or damaged).
bool isDamagedDatabase(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const sql::SqlError& e) {
    return e.primaryResultCode() == SQLITE_CORRUPT || e.primaryResultCode() == SQLITE_NOTADB;
  } catch (...) {
    return false;
  }
}

// Calls `fn` from a copy kept in the returned task's frame. A coroutine lambda reads its captures
// from its closure, and a cloud check that ran into its time limit runs on after the gate's
// dependencies (which hold the closures) are gone.
template <typename Fn, typename... Args>
auto callKept(Fn fn, Args... args) -> decltype(fn(std::move(args)...)) {
  auto pending = fn(std::move(args)...);
  co_return co_await std::move(pending);
}

}  // namespace

MigrationGateController::MigrationGateController(MigrationGateDependencies deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)) {}

MigrationGateController::~MigrationGateController() = default;

QString MigrationGateController::blankLocalExplanation() {
  return QStringLiteral(
      "Cloud data exists for this account, but this device has no local planner data yet. "
      "Retry the repair to download your cloud data before opening the planner.");
}

QString MigrationGateController::damagedDatabaseExplanation(const QString& path) {
  return QStringLiteral("The planner's database file on this device cannot be read (") + path +
         QStringLiteral("). Move it aside (it is kept, not deleted) and download your cloud data "
                        "again, or sign out.");
}

QString MigrationGateController::downloadFailureExplanation(const QString& error) {
  return QStringLiteral(
             "Downloading your cloud data for this account failed. Retry before opening the "
             "planner.") +
         QStringLiteral(" (") + error + QStringLiteral(")");
}

QCoro::Task<> MigrationGateController::start() {
  if (running_) co_return;
  running_ = true;
  QPointer<MigrationGateController> self(this);
  std::exception_ptr failure;
  try {
    co_await runInner();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  if (failure) {
    // Nothing handled it (owner reset, a flag write, the count reads): the repair view with its
    // Retry is the way on; nothing is marked.
    log::debug(QStringLiteral("[MigrationGate] run failed: ") + errorText(failure));
    try {
      if (isDamagedDatabase(failure)) {
        co_await blockForDamagedDatabase();
      } else {
        co_await blockForRepair(downloadFailureExplanation(errorText(failure)));
      }
    } catch (...) {
    }
    if (!self) co_return;
  }
  running_ = false;
  emit changed();
}

QCoro::Task<> MigrationGateController::runInner() {
  // A copy: the calls below may outlive a destroyed controller.
  const MigrationGateDependencies deps = deps_;
  QPointer<MigrationGateController> self(this);
  blocked_ = false;
  message_.reset();
  emit changed();

  const std::optional<QString> current = deps.currentUid();
  if (!current) {
    markDone(false);
    co_return;
  }
  const QString uid = *current;
  SharedPreferences& prefs = *deps.prefs;

  // The database already is this user's imported, local-first planner: it opens from local data,
  // and the cloud's answers are waited for only briefly (a stalled service must not keep the
  // user out; the mirror catches up behind the planner).
  const std::optional<QString> knownOwner = prefs.getString(QString::fromLatin1(kOwnerKey));
  const bool ownLocalPlanner = knownOwner && *knownOwner == uid && deps.isMigrationComplete(uid) &&
                               isUserLocalFirst(prefs, uid);
  const auto briefly = [&](auto task, const char* what) {
    return ownLocalPlanner ? withTimeout(std::move(task), deps.cloudCheckLimit,
                                         QString::fromLatin1(what))
                           : std::move(task);
  };

  // A demo account reads the persona's cloud data: no owner reset, no import, no flag.
  bool demo = false;
  try {
    demo = co_await briefly(callKept(deps.isDemoAccount), "The demo account check");
  } catch (...) {
    if (!ownLocalPlanner) throw;
    log::debug(QStringLiteral("[MigrationGate] Demo check failed (non-blocking): ") +
               errorText(std::current_exception()));
  }
  if (!self) co_return;
  if (demo) {
    markDone(false);
    co_return;
  }

  // The deletion status is read while the diagnostics are collected: both wait on the cloud,
  // and only the status decides anything. Its answer is taken in the order below.
  const auto deletionStatus =
      ownLocalPlanner ? StartedTask<std::optional<QString>>(
                            callKept(deps.readDeletionStatus, uid), deps.cloudCheckLimit,
                            QStringLiteral("The deletion status read"))
                      : StartedTask<std::optional<QString>>(callKept(deps.readDeletionStatus, uid));

  if (ownLocalPlanner && deps.briefDiagnostics) {
    co_await deps.briefDiagnostics(QStringLiteral("migration_gate_start"),
                                   deps.cloudCheckLimit / 5);
  } else {
    co_await deps.diagnostics(QStringLiteral("migration_gate_start"));
  }
  if (!self) co_return;

  const QString pendingKey = deletionPendingKeyForUid(uid);
  if (prefs.getBool(pendingKey).value_or(false) != true) {
    bool pending = false;
    try {
      const std::optional<QString> status = co_await deletionStatus.result();
      pending = status && *status == QLatin1String("pending");
    } catch (...) {
      log::debug(QStringLiteral("[MigrationGate] Pending deletion check failed (non-blocking): ") +
                 errorText(std::current_exception()));
    }
    if (!self) co_return;
    if (pending) {
      co_await prefs.setBool(pendingKey, true);
      if (!self) co_return;
      markDone(true);
      co_return;
    }
  } else {
    bool pending = false;
    bool failed = false;
    try {
      const std::optional<QString> status = co_await deletionStatus.result();
      pending = status && *status == QLatin1String("pending");
    } catch (...) {
      failed = true;
      log::debug(QStringLiteral("[MigrationGate] Pending deletion verify failed (non-blocking): ") +
                 errorText(std::current_exception()));
    }
    if (!self) co_return;
    // A device that knows of a pending deletion keeps showing it while the check cannot be made.
    if (failed || pending) {
      markDone(true);
      co_return;
    }
    co_await prefs.remove(pendingKey);
    if (!self) co_return;
  }

  const std::optional<QString> owner = prefs.getString(QString::fromLatin1(kOwnerKey));
  if (!owner || *owner != uid) {
    co_await deps.resetLocalPlanner(uid);
    if (!self) co_return;
  }

  const bool localFirst = isUserLocalFirst(prefs, uid);
  const bool migrated = deps.isMigrationComplete(uid);
  if (migrated) {
    const bool blockedNow = co_await blockIfBlankLocal(uid);
    if (!self || blockedNow) co_return;
    if (!localFirst) {
      co_await setUserLocalFirst(prefs, uid);
      if (!self) co_return;
    }
    markDone(false);
    co_return;
  }

  std::optional<QString> failure;
  std::exception_ptr failureError;
  std::optional<FirestoreToLocalSyncResult> result;
  try {
    MigrationService::ProgressCallback onProgress = [self](const MigrationProgress& progress) {
      if (!self) return;
      self->progress_ = progress;
      emit self->changed();
    };
    result = co_await deps.migrate(uid, std::move(onProgress));
    if (!self) co_return;
    co_await setUserLocalFirst(prefs, uid);
  } catch (...) {
    failureError = std::current_exception();
    failure = errorText(failureError);
  }
  if (!self) co_return;
  if (failure) {
    if (isDamagedDatabase(failureError)) {
      co_await blockForDamagedDatabase();
    } else {
      co_await blockForRepair(downloadFailureExplanation(*failure));
    }
    co_return;
  }
  if (decideStartupRepair(result->localAfter, result->serverCounts()) !=
      SyncRepairDecision::allow) {
    co_await blockForRepair(blankLocalExplanation(), RepairReason::blankLocal);
    co_return;
  }
  // An import that read the collections has just counted them.
  if (deps.diagnosticsWithCounts && result->operation == QLatin1String("migration")) {
    co_await deps.diagnosticsWithCounts(QStringLiteral("migration_gate_complete"),
                                        result->serverCounts());
  } else {
    co_await deps.diagnostics(QStringLiteral("migration_gate_complete"));
  }
  if (!self) co_return;
  markDone(false);
}

QCoro::Task<bool> MigrationGateController::blockIfBlankLocal(QString uid) {
  // A copy: the calls below may outlive a destroyed controller.
  const MigrationGateDependencies deps = deps_;
  QPointer<MigrationGateController> self(this);
  // Local rows present: the planner may open, whatever the cloud holds, without reading it.
  const PlannerDataCounts local = co_await deps.readLocalCounts();
  if (!self) co_return true;
  if (local.total() > 0) co_return false;
  const PlannerDataCounts server = co_await deps.readServerCounts(uid);
  if (!self) co_return true;
  if (decideStartupRepair(local, server) == SyncRepairDecision::allow) co_return false;
  // The next run imports again (the per-user flag set false wins over the older global flag).
  co_await markMigrationIncompleteForUser(*deps.prefs, uid);
  if (!self) co_return true;
  co_await blockForRepair(blankLocalExplanation(), RepairReason::blankLocal);
  co_return true;
}

QCoro::Task<> MigrationGateController::blockForRepair(QString explanation,
                                                     RepairReason reason) {
  // A copy: the calls below may outlive a destroyed controller.
  const MigrationGateDependencies deps = deps_;
  QPointer<MigrationGateController> self(this);
  try {
    co_await deps.diagnostics(QStringLiteral("migration_gate_blocked_repair"));
  } catch (...) {
    // The diagnostics read the database too: the repair view comes all the same.
  }
  if (!self) co_return;
  blocked_ = true;
  done_ = false;
  message_ = explanation;
  repairReason_ = reason;
  progress_.reset();
  emit changed();
}

QCoro::Task<> MigrationGateController::blockForDamagedDatabase() {
  QPointer<MigrationGateController> self(this);
  QString path;
  try {
    if (deps_.databasePath) path = co_await deps_.databasePath();
  } catch (...) {
  }
  if (!self) co_return;
  damagedFile_ = path;
  log::debug(QStringLiteral("[MigrationGate] The local database cannot be read: ") + path);
  co_await blockForRepair(damagedDatabaseExplanation(path), RepairReason::damagedDatabase);
}

QCoro::Task<> MigrationGateController::moveDamagedDatabaseAside() {
  if (running_ || repairReason_ != RepairReason::damagedDatabase || !deps_.moveDatabaseAside) {
    co_return;
  }
  running_ = true;
  QPointer<MigrationGateController> self(this);
  const MigrationGateDependencies deps = deps_;
  std::optional<QString> moved;
  try {
    moved = co_await deps.moveDatabaseAside();
    if (const std::optional<QString> uid = deps.currentUid()) {
      // The new file is empty: the user's cloud data is imported into it again.
      co_await markMigrationIncompleteForUser(*deps.prefs, *uid);
    }
  } catch (...) {
    log::debug(QStringLiteral("[MigrationGate] Moving the damaged database aside failed: ") +
               errorText(std::current_exception()));
  }
  if (!self) co_return;
  running_ = false;
  if (!moved) {
    movedTo_.reset();
    emit changed();
    co_return;
  }
  log::debug(QStringLiteral("[MigrationGate] Damaged database moved aside to ") + *moved);
  movedTo_ = moved;
  co_await start();
}

void MigrationGateController::markDone(bool pending) {
  if (deps_.invalidateRepository) deps_.invalidateRepository();
  done_ = true;
  deletionPending_ = pending;
  emit changed();
  QTimer::singleShot(0, this, [this, pending] {
    try {
      if (deps_.reportPassed) deps_.reportPassed(pending);
    } catch (...) {
    }
  });
}

}  // namespace vt
