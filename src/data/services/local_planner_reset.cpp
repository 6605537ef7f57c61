#include "data/services/local_planner_reset.h"

#include "data/local/app_database.h"
#include "data/services/sync_service.h"
#include "platform/prefs/shared_preferences.h"

namespace vt {

QString migrationCompleteKeyForUid(const QString& uid) {
  return QStringLiteral("firestore_to_local_migration_complete_") + uid;
}

QCoro::Task<> clearLocalPlannerDb(AppDatabase& database) {
  co_await database.removeAll(database.localTimeBlocks());
  co_await database.removeAll(database.localCycles());
  co_await database.removeAll(database.localWeeklyTemplates());
  co_await database.removeAll(database.localSleep());
  co_await database.removeAll(database.localReviews());
}

QCoro::Task<> resetLocalPlannerStateForUser(AppDatabase& database, SharedPreferences& prefs,
                                            QString uid, SyncService* engine) {
  if (engine) {
    engine->stopRealtimeSync();
    co_await engine->waitForRuns();
  }
  co_await clearLocalPlannerDb(database);
  // False rather than removed: a set per-user flag wins over the older device-wide flag, so a
  // device that carries that flag still imports the new owner's data.
  co_await prefs.setBool(migrationCompleteKeyForUid(uid), false);
  co_await prefs.remove(QStringLiteral("is_local_first_user_") + uid);
  co_await prefs.setString(QStringLiteral("current_db_owner_uid"), uid);
}

}  // namespace vt
