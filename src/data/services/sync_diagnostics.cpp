/*
 * Gathers sign-in, preference, count and sync state into one snapshot and writes it as a single
 * debug line. collectSyncDiagnostics picks one of three origins for the server counts, begins any
 * read they need before it awaits the local counts, and fills the other fields from whichever
 * sources are set. logSyncDiagnostics wraps it and turns an exception into a log line of its own.
 */
#include "data/services/sync_diagnostics.h"

#include "data/local/app_database.h"
#include "data/services/local_planner_reset.h"
#include "data/services/task_timeout.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"

namespace vt {

namespace {

// A present but empty text stays empty in the line, which tells it apart from an absent one.
QString orNull(const std::optional<QString>& value) {
  return value ? *value : QStringLiteral("null");
}

QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

QString SyncDiagnostics::toLogLine() const {
  // Without a user the migration key is built from an empty uid, so the line keeps the same fields
  // in the same places.
  return QStringLiteral("[SyncDiagnostics] reason=") + reason + QStringLiteral(" uid=") +
         orNull(uid) + QStringLiteral(" email=") + orNull(email) +
         QStringLiteral(" prefs={current_db_owner_uid=") + orNull(currentDbOwnerUid) +
         QStringLiteral(",is_local_first_user=") + flag(isLocalFirstUser) + QLatin1Char(',') +
         migrationCompleteKeyForUid(uid.value_or(QString())) + QLatin1Char('=') +
         flag(migrationComplete) + QStringLiteral(",migrationGateReady=") +
         flag(migrationGateReady) + QStringLiteral("} localCounts=") + localCounts.toString() +
         QStringLiteral(" serverCounts=") + serverCounts.toString() +
         QStringLiteral(" serverCountError=") + orNull(serverCountError) +
         QStringLiteral(" sync={status=") + sync.status + QStringLiteral(",progress=") +
         QString::number(sync.progress) + QStringLiteral(",total=") + QString::number(sync.total) +
         QStringLiteral(",error=") + orNull(sync.errorMessage) +
         QStringLiteral(",realtimeActiveUid=") + orNull(realtimeActiveUid) +
         QStringLiteral("} web=") + mapText(build);
}

QCoro::Task<Json> readWebBuildDiagnostics() { co_return Json{{"platform", "native"}}; }

QCoro::Task<SyncDiagnostics> collectSyncDiagnostics(SyncDiagnosticsSources sources,
                                                    QString reason) {
  SyncDiagnostics d;
  d.reason = reason;
  // A missing auth source and a signed-out user look the same from here on: no server read starts
  // and the per-user flags stay false.
  const auto user = sources.auth ? sources.auth->currentUser() : std::nullopt;
  if (user) {
    d.uid = user->uid;
    d.email = user->email;
  }
  // The server's counts are on their way while the local ones are read.
  std::optional<StartedTask<PlannerDataCounts>> server;
  std::optional<StartedTask<std::optional<PlannerDataCounts>>> fromStartRead;
  // Counts already at hand come first, then the start read while the migration flag is false or
  // unset, then the count aggregations. Without a user no branch applies and the server counts
  // stay zero.
  if (user && sources.serverCounts) {
    d.serverCounts = *sources.serverCounts;
  } else if (user && sources.startReadCounts && sources.prefs &&
             sources.prefs->getBool(migrationCompleteKeyForUid(user->uid)) != true) {
    // Within the time the five counts, asked at once, would have had.
    fromStartRead.emplace(sources.startReadCounts(user->uid), sources.serverCountLimit,
                          QStringLiteral("Reading the collections of users/") + user->uid);
  } else if (user && sources.firestore) {
    server.emplace(
        readFirestorePlannerCounts(sources.firestore, user->uid, sources.serverCountLimit));
  }
  // This await stands outside the try block: a failed local read ends the collection, while a
  // failed server read is kept as text below.
  if (sources.database) d.localCounts = co_await readLocalPlannerCounts(*sources.database);
  try {
    std::optional<PlannerDataCounts> counts;
    if (fromStartRead) counts = co_await fromStartRead->result();
    // A start read that answers none falls back to the aggregations, which begin only now with a
    // full limit of their own; with 10 s each, the two waits can add up to about 20 s. A start
    // read that throws or times out skips this and goes to the catch block.
    if (fromStartRead && !counts && sources.firestore) {
      server.emplace(
          readFirestorePlannerCounts(sources.firestore, user->uid, sources.serverCountLimit));
    }
    if (server) counts = co_await server->result();
    if (counts) d.serverCounts = *counts;
  } catch (const std::exception& error) {
    // Zero counts alone would look like an empty cloud; the error text is what marks them as a
    // failed read.
    d.serverCounts = PlannerDataCounts();
    d.serverCountError = QString::fromUtf8(error.what());
  }
  if (sources.prefs) {
    d.currentDbOwnerUid = sources.prefs->getString(QStringLiteral("current_db_owner_uid"));
    if (user) {
      d.isLocalFirstUser =
          sources.prefs->getBool(QStringLiteral("is_local_first_user_") + user->uid)
              .value_or(false);
      d.migrationComplete =
          sources.prefs->getBool(migrationCompleteKeyForUid(user->uid)).value_or(false);
    }
  }
  if (sources.migrationGateReady) d.migrationGateReady = sources.migrationGateReady();
  if (sources.syncState) d.sync = sources.syncState();
  if (sources.realtimeActiveUid) d.realtimeActiveUid = sources.realtimeActiveUid();
  d.build = co_await readWebBuildDiagnostics();
  co_return d;
}

QCoro::Task<> logSyncDiagnostics(SyncDiagnosticsSources sources, QString reason) {
  try {
    // The reason is copied, not moved, because the catch block still needs it.
    auto collect = collectSyncDiagnostics(std::move(sources), reason);
    const SyncDiagnostics d = co_await std::move(collect);
    log::debug(d.toLogLine());
  } catch (const std::exception& error) {
    log::debug(QStringLiteral("[SyncDiagnostics] failed reason=") + reason +
               QStringLiteral(" error=") + QString::fromUtf8(error.what()));
  }
}

}  // namespace vt
