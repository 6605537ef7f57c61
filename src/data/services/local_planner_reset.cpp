#include "data/services/local_planner_reset.h"

#include "data/local/app_database.h"
#include "data/services/planner_data_counts.h"
#include "data/services/sync_service.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"

#include <QDateTime>
#include <QFile>

namespace vt {

namespace {

constexpr const char* kOwnerKey = "current_db_owner_uid";

}  // namespace

QString migrationCompleteKeyForUid(const QString& uid) {
  return QStringLiteral("firestore_to_local_migration_complete_") + uid;
}

QCoro::Task<> clearLocalPlannerDb(AppDatabase& database) {
  co_await database.removeAll(database.localTimeBlocks());
  co_await database.removeAll(database.localCycles());
  co_await database.removeAll(database.localWeeklyTemplates());
  co_await database.removeAll(database.localSleep());
  co_await database.removeAll(database.localReviews());
  // The rows are gone: versions applied to them and the points the listens would resume from
  // no longer stand for anything.
  co_await database.removeAll(database.localSyncVersions());
  co_await database.removeAll(database.localSyncResume());
}

QString localPlannerBackupPath(const QString& databasePath, const QString& owner,
                               const QDateTime& at) {
  QString safeOwner;
  for (const QChar c : owner) safeOwner += c.isLetterOrNumber() ? c : QLatin1Char('_');
  return databasePath + QLatin1Char('.') + safeOwner + QLatin1Char('-') +
         at.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".bak");
}

QCoro::Task<QString> copyLocalPlannerAside(AppDatabase& database, QString owner) {
  const QString source = co_await database.filePath();
  const QString target =
      localPlannerBackupPath(source, owner, QDateTime::currentDateTimeUtc().toLocalTime());
  // On the database's worker, between statements, so the copy is of a committed state.
  auto copy = database.run([source, target](sql::Transaction&) {
    QFile::remove(target);
    return QFile::copy(source, target);
  });
  if (!co_await std::move(copy)) {
    throw Error(QStringLiteral("The local planner could not be copied aside to ") + target,
                "local_planner_backup");
  }
  co_return target;
}

QCoro::Task<LocalPlannerReset> resetLocalPlannerStateForUser(AppDatabase& database,
                                                             SharedPreferences& prefs, QString uid,
                                                             SyncService* engine) {
  if (engine) {
    engine->stopRealtimeSync();
    co_await engine->waitForRuns();
  }
  LocalPlannerReset outcome;
  std::optional<QString> previous;
  try {
    previous = prefs.getString(QString::fromLatin1(kOwnerKey));
  } catch (...) {
    // A value that is not a text reads as no owner.
  }
  if (previous && previous->trimmed().isEmpty()) previous.reset();
  const PlannerDataCounts counts = co_await readLocalPlannerCounts(database);
  if (counts.total() > 0 && !previous) {
    // Nobody is known to own these rows: they are kept and merged with this user's cloud copy
    // (the import overwrites only what the cloud holds; the mirror sends what it lacks).
    outcome.keptRows = true;
    log::debug(QStringLiteral("[LocalPlannerReset] owner unknown: keeping ") +
               QString::number(counts.total()) +
               QStringLiteral(" local planner rows and merging them with the cloud data of uid=") +
               uid);
  } else {
    if (counts.total() > 0) {
      outcome.backupPath = co_await copyLocalPlannerAside(database, *previous);
      log::debug(QStringLiteral("[LocalPlannerReset] the local planner of uid=") + *previous +
                 QStringLiteral(" was copied to ") + *outcome.backupPath +
                 QStringLiteral(" before it is emptied for uid=") + uid);
    }
    co_await clearLocalPlannerDb(database);
  }
  // False rather than removed: a set per-user flag wins over the older device-wide flag, so a
  // device that carries that flag still imports the new owner's data.
  co_await prefs.setBool(migrationCompleteKeyForUid(uid), false);
  co_await prefs.remove(QStringLiteral("is_local_first_user_") + uid);
  co_await prefs.setString(QString::fromLatin1(kOwnerKey), uid);
  co_return outcome;
}

}  // namespace vt
