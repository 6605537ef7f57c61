#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace vt {

class AppDatabase;
class SharedPreferences;
class SyncService;

// "firestore_to_local_migration_complete_" + uid: the user's cloud data has been imported.
[[nodiscard]] QString migrationCompleteKeyForUid(const QString& uid);

// Deletes every row of local_time_blocks, local_cycles, local_weekly_templates, local_sleep and
// local_reviews (the settings row too), in this order, one statement each, no transaction. The
// calendar queue table is kept.
[[nodiscard]] QCoro::Task<> clearLocalPlannerDb(AppDatabase& database);

// Makes the local database the planner of `uid`, a new owner: when `engine` is given, first
// stops its mirror and waits until its running download, upload or live change has ended (they
// check the owner and write nothing more once the user changed); then empties the planner
// tables, sets the new owner's migration-complete flag to false and removes the local-first flag
// (so the next gate run imports the cloud data again, whatever the older device-wide flag says) and
// records the owner in "current_db_owner_uid", last, so that a failure part-way makes the next
// sign-in reset again. Failures pass on at once.
[[nodiscard]] QCoro::Task<> resetLocalPlannerStateForUser(AppDatabase& database,
                                                          SharedPreferences& prefs, QString uid,
                                                          SyncService* engine = nullptr);

}  // namespace vt
