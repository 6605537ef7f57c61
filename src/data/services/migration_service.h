#pragma once

#include "data/services/firestore_to_local_sync_result.h"
#include "platform/errors/error.h"
#include "platform/state/provider.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace vt {

class AppDatabase;
class SharedPreferences;

namespace firebase {
class FirebaseAuth;
}
namespace firestore {
class Firestore;
struct QuerySnapshot;
}  // namespace firestore

// The older device-wide migration flag: read only when the per-user flag is unset, never written.
inline constexpr const char* kLegacyMigrationCompleteKey = "firestore_to_local_migration_complete";

// One step of a migration: `step` 1 to 5 of `total` 5, labelled "Cycles", "Weekly Templates",
// "Time Blocks", "Sleep" or "Reviews".
struct MigrationProgress {
  int step = 0;
  int total = 5;
  QString label;

  friend bool operator==(const MigrationProgress&, const MigrationProgress&) = default;
};

// A document the migration could not write. Its text is "collection/docId: message".
struct MigrationFailure {
  QString collection;
  QString docId;
  QString message;

  [[nodiscard]] QString toString() const;
};

// A migration in which at least one document could not be written; nothing of it stayed. Its
// text is "MigrationException(N failures): " + the failures' texts joined by ", ".
class MigrationException : public Error {
 public:
  explicit MigrationException(std::vector<MigrationFailure> failures);
  [[nodiscard]] const std::vector<MigrationFailure>& failures() const { return failures_; }

 private:
  std::vector<MigrationFailure> failures_;
};

// A migration that wrote nothing because its user stopped being the signed-in user or the local
// database's owner while the cloud was read (code "migration_abandoned").
class MigrationAbandoned : public Error {
 public:
  explicit MigrationAbandoned(const QString& uid);
};

// The five collections of a user read at once for the one-time import.
struct MigrationCollectionsRead {
  // Their first snapshots in the order cycles, weeklyTemplates, timeBlocks, sleep, reviews, each
  // listing every document as added.
  std::vector<firestore::QuerySnapshot> snapshots;
  // Called once the import committed them, with the documents it left out as malformed
  // ("collection/id"). May be unset.
  std::function<void(std::set<QString> skipped)> imported;
};

// The one-time import of a user's five cloud collections into the local planner tables.
//
// The collections are read first, one after the other, each within `readLimit` (or all at once
// through Options::readCollections); documents that
// cannot be read as their record (a field of another kind, an unreadable start or end time, a
// value without a JSON form) are logged and skipped and counted in the result's skippedCount.
// Then, after checking that the user is still the signed-in user and the database's owner
// ("current_db_owner_uid"), every row is written in one local transaction: rows are overwritten
// by id without a newer-wins test; a row that fails to write fails the whole import, which is
// rolled back (the local database stays exactly as it was) and reported as MigrationException.
// The per-user flag is set only after the commit.
//
// Thread: UI thread only; the documents are turned into rows on the global thread pool's
// threads, a slice at a time, and the UI thread only collects them. Shares the database,
// preferences and clients; never closes them. Non-copyable.
class MigrationService {
 public:
  // The five collections of a user read at once; none when they cannot be read this way.
  using CollectionsReader =
      std::function<QCoro::Task<std::optional<MigrationCollectionsRead>>(QString uid)>;
  struct Options {
    std::chrono::milliseconds readLimit{15000};  // the user document and each collection
    // Reads the five collections at once, within readLimit (the app's: the mirror engine's
    // start read, which the mirror's start then goes on with). Unset, or when it answers none,
    // each collection is read with a query of its own, one after the other.
    CollectionsReader readCollections;
  };
  using ProgressCallback = std::function<void(const MigrationProgress&)>;

  MigrationService(std::shared_ptr<AppDatabase> database, std::shared_ptr<SharedPreferences> prefs,
                   std::shared_ptr<firestore::Firestore> firestore,
                   std::shared_ptr<firebase::FirebaseAuth> auth, Options options);
  MigrationService(std::shared_ptr<AppDatabase> database, std::shared_ptr<SharedPreferences> prefs,
                   std::shared_ptr<firestore::Firestore> firestore,
                   std::shared_ptr<firebase::FirebaseAuth> auth)
      : MigrationService(std::move(database), std::move(prefs), std::move(firestore),
                         std::move(auth), Options()) {}
  MigrationService(const MigrationService&) = delete;
  MigrationService& operator=(const MigrationService&) = delete;

  // The per-user flag when it is set (true or false); otherwise the older global flag; false
  // when neither is set.
  [[nodiscard]] bool isMigrationCompleteForUser(const QString& uid) const;

  // Imports the user's cloud data unless it is already marked complete (operation
  // "migration_skipped_complete") or the user has no user document (operation
  // "migration_no_user_doc", and the user is marked complete). A committed import has operation
  // "migration" and logs "[MigrationResult] " + its log line. `progress` gets steps 1 to 5 as the
  // collections are read. Fails with MigrationException, MigrationAbandoned, a time-out (vt::Error
  // code "timeout") or the cloud's or database's error; failures after the user document was read
  // are logged as "Migration failed: " + the error first.
  [[nodiscard]] QCoro::Task<FirestoreToLocalSyncResult> migrateIfNeededWithResult(
      QString uid, ProgressCallback progress = {});

 private:
  std::shared_ptr<AppDatabase> db_;
  std::shared_ptr<SharedPreferences> prefs_;
  std::shared_ptr<firestore::Firestore> firestore_;
  std::shared_ptr<firebase::FirebaseAuth> auth_;
  Options options_;
};

// Marks the user's cloud data as not imported by setting the per-user flag to false, which wins
// over the older global flag: the next migration imports again. Used by the reset for a new
// owner and by the migration gate's blank-local repair.
[[nodiscard]] QCoro::Task<> markMigrationIncompleteForUser(SharedPreferences& prefs, QString uid);

// The app's migration service over appDatabaseProvider, sharedPrefsProvider, firestoreProvider
// and firebaseAuthProvider.
extern const Provider<std::shared_ptr<MigrationService>> migrationServiceProvider;

}  // namespace vt
