#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>

namespace vt {

class AppDatabase;
class SharedPreferences;
class SyncService;

// "firestore_to_local_migration_complete_" + uid: the user's cloud data has been imported.
[[nodiscard]] QString migrationCompleteKeyForUid(const QString& uid);

// Deletes every row of local_time_blocks, local_cycles, local_weekly_templates, local_sleep and
// local_reviews (the settings row too), in this order, one statement each, no transaction, and
// forgets the cloud versions applied to them. The calendar queue table and the cloud mirror's
// outbox (every owner's unsent changes) are kept.
[[nodiscard]] QCoro::Task<> clearLocalPlannerDb(AppDatabase& database);

// "<database file>.<owner>-<yyyyMMdd-HHmmss>.bak", the owner's characters other than letters
// and digits written as "_", the time local.
[[nodiscard]] QString localPlannerBackupPath(const QString& databasePath, const QString& owner,
                                             const QDateTime& at);

// Copies the database file next to itself (localPlannerBackupPath, now) and returns the copy's
// path; fails with vt::Error when it cannot be written.
[[nodiscard]] QCoro::Task<QString> copyLocalPlannerAside(AppDatabase& database, QString owner);

// What resetLocalPlannerStateForUser did with the rows the database held.
struct LocalPlannerReset {
  // The rows were kept: no owner was recorded (or the record was unreadable).
  bool keptRows = false;
  // Another account's rows were copied here before they were deleted.
  std::optional<QString> backupPath;
};

// Makes the local database the planner of `uid`, a new owner: when `engine` is given, first
// stops its mirror and waits until its running download, upload or live change has ended (they
// check the owner and write nothing more once the user changed). Then:
// - when "current_db_owner_uid" is missing or not a text and the planner tables hold rows, they
//   are kept (a damaged preference file never empties the planner): the import merges the cloud
//   copy into them and the mirror sends what the cloud lacks;
// - otherwise, when the tables hold rows of the recorded other owner, the file is first copied
//   aside (copyLocalPlannerAside; logged), then the tables are emptied (clearLocalPlannerDb).
// Last it sets the new owner's migration-complete flag to false and removes the local-first flag
// (so the next gate run imports the cloud data, whatever the older device-wide flag says) and
// records the owner in "current_db_owner_uid", so that a failure part-way makes the next sign-in
// reset again. Failures pass on at once (no row is deleted when the copy failed).
QCoro::Task<LocalPlannerReset> resetLocalPlannerStateForUser(AppDatabase& database,
                                                             SharedPreferences& prefs, QString uid,
                                                             SyncService* engine = nullptr);

}  // namespace vt
