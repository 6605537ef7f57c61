#pragma once

#include "data/services/planner_data_counts.h"
#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vt {

class AppDatabase;
class SharedPreferences;

namespace firebase {
class FirebaseAuth;
}
namespace firestore {
class Firestore;
}

// The sync controller's state as the diagnostics line shows it.
struct SyncStateSnapshot {
  QString status = QStringLiteral("idle");  // the status's value name
  int progress = 0;
  int total = 0;
  std::optional<QString> errorMessage;
};

// Everything that decides whether the planner may open, side by side, for one debug line. A
// plain immutable value; absent values are none.
struct SyncDiagnostics {
  QString reason;
  std::optional<QString> uid;
  std::optional<QString> email;
  std::optional<QString> currentDbOwnerUid;
  bool isLocalFirstUser = false;
  bool migrationComplete = false;
  bool migrationGateReady = false;
  PlannerDataCounts localCounts;
  PlannerDataCounts serverCounts;
  std::optional<QString> serverCountError;
  SyncStateSnapshot sync;
  std::optional<QString> realtimeActiveUid;
  Json build = Json::object();

  // "[SyncDiagnostics] reason=... uid=... email=... prefs={current_db_owner_uid=...,
  // is_local_first_user=...,firestore_to_local_migration_complete_<uid>=...,
  // migrationGateReady=...} localCounts={...} serverCounts={...} serverCountError=...
  // sync={status=...,progress=...,total=...,error=...,realtimeActiveUid=...} web={...}" (one
  // line); absent values read "null".
  [[nodiscard]] QString toLogLine() const;
};

// Where the snapshot reads from. Any source may be empty: it then reads as absent (false, zero,
// none).
struct SyncDiagnosticsSources {
  std::shared_ptr<firebase::FirebaseAuth> auth;
  std::shared_ptr<AppDatabase> database;
  std::shared_ptr<firestore::Firestore> firestore;
  std::shared_ptr<SharedPreferences> prefs;
  std::function<bool()> migrationGateReady;
  std::function<SyncStateSnapshot()> syncState;
  std::function<std::optional<QString>()> realtimeActiveUid;
  // How long each of the server's collection counts may take (the start read's, all five).
  std::chrono::milliseconds serverCountLimit = std::chrono::seconds(10);
  // The documents per collection that the mirror engine's start read of the user lists
  // (SyncService::countStartRead): that read is the one-time import's, so while the user's
  // import has not run on this device (migration-complete flag not true) the server counts are
  // taken from it, and the import then finds the read on its way or done. Answering none, or
  // unset, the counts are the service's count aggregations.
  std::function<QCoro::Task<std::optional<PlannerDataCounts>>(QString uid)> startReadCounts;
  // The counts of a whole read of the user's collections just made (an import's result): shown
  // as they are, nothing is read for them.
  std::optional<PlannerDataCounts> serverCounts;
};

// The build-information map of this build: {"platform": "native"}.
[[nodiscard]] QCoro::Task<Json> readWebBuildDiagnostics();

// Reads the sources, the server's counts (see SyncDiagnosticsSources for where they come from)
// while the local ones are read. A failure of the server counts is kept as the error text with
// zero counts; any other failure passes on.
[[nodiscard]] QCoro::Task<SyncDiagnostics> collectSyncDiagnostics(SyncDiagnosticsSources sources,
                                                                  QString reason);

// Collects the snapshot and writes its line to the debug log; on a failure writes
// "[SyncDiagnostics] failed reason=<reason> error=<text>" instead. Never fails.
[[nodiscard]] QCoro::Task<> logSyncDiagnostics(SyncDiagnosticsSources sources, QString reason);

}  // namespace vt
