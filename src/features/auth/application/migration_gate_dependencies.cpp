/*
 * Builds the functions the migration gate runs on, wired to the app's providers. Apart from the
 * preferences, which are fetched at once, the functions capture a pointer to the container and
 * read their providers when called, so a provider rebuilt between two calls is picked up. The
 * container therefore has to outlive the returned struct. The functions share no other state; the
 * order of the calls is up to the gate.
 */
#include "core/services/shared_prefs_provider.h"
#include "core/sync/migration_gate_ready_provider.h"
#include "core/sync/sync_providers.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/sync_diagnostics.h"
#include "data/services/sync_service.h"
#include "data/services/sync_service_provider.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/auth/application/local_planner_owner_change.h"
#include "features/auth/application/migration_gate_controller.h"
#include "features/demo/data/demo_account_check.h"
#include "platform/firebase/firestore/document_reference.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/state/provider_container.h"

#include <QDateTime>

namespace vt {

MigrationGateDependencies appMigrationGateDependencies(ProviderContainer& container) {
  ProviderContainer* c = &container;
  MigrationGateDependencies deps;
  // Resolved here and not at call time, so the struct keeps this one instance for its whole life.
  deps.prefs = c->read(sharedPrefsProvider);
  deps.currentUid = [c]() -> std::optional<QString> {
    const auto user = c->read(firebaseAuthProvider)->currentUser();
    if (!user) return std::nullopt;
    return user->uid;
  };
  deps.isDemoAccount = [c]() { return isSignedInDemoAccount(c->read(firebaseAuthProvider)); };
  // The pointer is used before the first co_await, because a capture lives in the lambda object
  // and not in the coroutine frame. The local shared pointer does live in the frame and keeps the
  // client alive during the read.
  deps.readDeletionStatus = [c](QString uid) -> QCoro::Task<std::optional<QString>> {
    const std::shared_ptr<firestore::Firestore> db = c->read(firestoreProvider);
    const firestore::DocumentSnapshot doc =
        co_await db->doc(QStringLiteral("deletionRequests/") + uid).get();
    if (!doc.exists()) co_return std::nullopt;
    // A status that is not a string counts as no status, just like a missing document or field. A
    // failed read is not caught here and reaches the caller as an exception.
    const firestore::Value* status = doc.get("status");
    if (!status || !status->isString()) co_return std::nullopt;
    co_return QString::fromStdString(status->asString());
  };
  deps.resetLocalPlanner = [c](QString uid) -> QCoro::Task<> {
    co_await changeLocalPlannerOwner(*c, std::move(uid));
  };
  deps.isMigrationComplete = [c](const QString& uid) {
    return c->read(migrationServiceProvider)->isMigrationCompleteForUser(uid);
  };
  deps.migrate =
      [c](QString uid,
          MigrationService::ProgressCallback progress) -> QCoro::Task<FirestoreToLocalSyncResult> {
    const std::shared_ptr<MigrationService> service = c->read(migrationServiceProvider);
    co_return co_await service->migrateIfNeededWithResult(std::move(uid), std::move(progress));
  };
  deps.readLocalCounts = [c]() -> QCoro::Task<PlannerDataCounts> {
    // The count function takes the database by reference, so this local owner has to last until
    // the awaited read ends.
    const std::shared_ptr<AppDatabase> database = c->read(appDatabaseProvider);
    co_return co_await readLocalPlannerCounts(*database);
  };
  deps.readServerCounts = [c](QString uid) -> QCoro::Task<PlannerDataCounts> {
    co_return co_await readFirestorePlannerCounts(c->read(firestoreProvider), std::move(uid));
  };
  deps.diagnostics = [c](QString reason) -> QCoro::Task<> {
    co_await logSyncDiagnostics(appSyncDiagnosticsSources(*c), std::move(reason));
  };
  deps.diagnosticsWithCounts = [c](QString reason, PlannerDataCounts counts) -> QCoro::Task<> {
    SyncDiagnosticsSources sources = appSyncDiagnosticsSources(*c);
    sources.serverCounts = counts;
    co_await logSyncDiagnostics(std::move(sources), std::move(reason));
  };
  deps.briefDiagnostics = [c](QString reason, std::chrono::milliseconds limit) -> QCoro::Task<> {
    SyncDiagnosticsSources sources = appSyncDiagnosticsSources(*c);
    sources.serverCountLimit = limit;
    co_await logSyncDiagnostics(std::move(sources), std::move(reason));
  };
  deps.databasePath = [c]() -> QCoro::Task<QString> {
    const std::shared_ptr<AppDatabase> database = c->read(appDatabaseProvider);
    co_return co_await database->filePath();
  };
  deps.moveDatabaseAside = [c]() -> QCoro::Task<QString> {
    const std::shared_ptr<AppDatabase> database = c->read(appDatabaseProvider);
    const QString path = co_await database->filePath();
    // The suffix goes after the full path, so the file stays in its folder: "planner.db" moved at
    // 14:05:09 gets a name starting with "planner.db.damaged-" and ending in "-140509".
    const QString target = path + QStringLiteral(".damaged-") +
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    co_await database->moveFileAside(target);
    co_return target;
  };
  deps.invalidateRepository = [c]() { c->invalidate(plannerRepositoryProvider); };
  deps.reportPassed = [c](bool pending) {
    // Pending is set before ready, so whoever reacts to the ready flag already finds the right
    // pending value.
    c->notifier(accountDeletionPendingProvider)->set(pending);
    c->notifier(migrationGateReadyProvider)->set(true);
  };
  return deps;
}

}  // namespace vt
