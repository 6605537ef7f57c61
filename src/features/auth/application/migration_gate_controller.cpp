#include "features/auth/application/migration_gate_controller.h"

#include "data/repositories/local_first.h"
#include "data/services/local_planner_reset.h"
#include "data/services/startup_repair.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"

#include <QPointer>
#include <QTimer>

namespace vt {

namespace {

constexpr const char* kOwnerKey = "current_db_owner_uid";

QString errorText(const std::exception_ptr& error) { return describeError(error); }

}  // namespace

MigrationGateController::MigrationGateController(MigrationGateDependencies deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)) {}

MigrationGateController::~MigrationGateController() = default;

QString MigrationGateController::blankLocalExplanation() {
  return QStringLiteral(
      "Cloud data exists for this account, but this device has no local planner data yet. "
      "Retry the repair to download your cloud data before opening the planner.");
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
    const QString explanation = downloadFailureExplanation(errorText(failure));
    try {
      co_await blockForRepair(explanation);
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

  // A demo account reads the persona's cloud data: no owner reset, no import, no flag.
  const bool demo = co_await deps.isDemoAccount();
  if (!self) co_return;
  if (demo) {
    markDone(false);
    co_return;
  }

  co_await deps.diagnostics(QStringLiteral("migration_gate_start"));
  if (!self) co_return;

  SharedPreferences& prefs = *deps.prefs;
  const QString pendingKey = deletionPendingKeyForUid(uid);
  if (prefs.getBool(pendingKey).value_or(false) != true) {
    bool pending = false;
    try {
      const std::optional<QString> status = co_await deps.readDeletionStatus(uid);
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
      const std::optional<QString> status = co_await deps.readDeletionStatus(uid);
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
    failure = errorText(std::current_exception());
  }
  if (!self) co_return;
  if (failure) {
    co_await blockForRepair(downloadFailureExplanation(*failure));
    co_return;
  }
  if (decideStartupRepair(result->localAfter, result->serverCounts()) !=
      SyncRepairDecision::allow) {
    co_await blockForRepair(blankLocalExplanation());
    co_return;
  }
  co_await deps.diagnostics(QStringLiteral("migration_gate_complete"));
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
  co_await blockForRepair(blankLocalExplanation());
  co_return true;
}

QCoro::Task<> MigrationGateController::blockForRepair(QString explanation) {
  // A copy: the calls below may outlive a destroyed controller.
  const MigrationGateDependencies deps = deps_;
  QPointer<MigrationGateController> self(this);
  co_await deps.diagnostics(QStringLiteral("migration_gate_blocked_repair"));
  if (!self) co_return;
  blocked_ = true;
  done_ = false;
  message_ = explanation;
  progress_.reset();
  emit changed();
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
