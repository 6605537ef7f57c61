#pragma once

#include "data/services/async_gate.h"
#include "data/services/sync_documents.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vt {

class AppDatabase;
class SharedPreferences;

namespace firebase {
class FirebaseAuth;
}
namespace firestore {
class Firestore;
}

// What the parts of one cloud mirror engine (SyncService) share: the database and the clients,
// the mirror's session (whether it runs, for whom, and the generation that every start and stop
// advances, so work of an earlier session stops), the count of running downloads, uploads and
// live changes, and the engine's life flag, which every part's coroutine copies before its first
// suspension and checks after each.
//
// Thread: UI thread only. Lifetime: owned by the engine; the parts hold a reference to it and
// live as long as the engine. Non-copyable.
class SyncRunContext {
 public:
  // `prefs` may be null (then only the signed-in user is checked, not the database owner).
  SyncRunContext(std::shared_ptr<AppDatabase> database,
                 std::shared_ptr<firestore::Firestore> firestore,
                 std::shared_ptr<firebase::FirebaseAuth> auth,
                 std::shared_ptr<SharedPreferences> prefs);
  SyncRunContext(const SyncRunContext&) = delete;
  SyncRunContext& operator=(const SyncRunContext&) = delete;

  // Whether a run for `uid` may still write: `uid` is the signed-in user and, with a preference
  // store, the local database's owner (preference "current_db_owner_uid").
  [[nodiscard]] bool runMayWrite(const QString& uid) const;
  // The mirror runs and was started for `uid`.
  [[nodiscard]] bool isActiveForUid(const QString& uid) const;
  // The mirror session `generation` is still the current one.
  [[nodiscard]] bool isCurrent(std::uint64_t generation) const { return generation == generation_; }

  // "users/" + uid, and its collection's path.
  [[nodiscard]] static QString userPath(const QString& uid);
  [[nodiscard]] static QString collectionPath(const QString& uid, sync::Collection collection);
  // The current UTC time as ISO-8601 text (the change times written with remote copies).
  [[nodiscard]] static QString nowText();
  [[nodiscard]] static QString errorText(const std::exception_ptr& error);

  // The resume tokens stored for the collections of `uid`, in sync::kAllCollections order (empty
  // where none is stored).
  [[nodiscard]] QCoro::Task<std::vector<std::string>> readResumeTokens(QString uid) const;
  // Stores `token` as the resume point of `collection` of `uid` in `tx`, the transaction that
  // writes the last rows of the delivery it ends (so a point is never stored without its rows).
  // A store that fails is logged and leaves the earlier point; the transaction goes on. Returns
  // true when it stored the point. Database thread.
  static bool storeResumeToken(sql::Transaction& tx, const QString& uid, const QString& collection,
                               const std::string& token);

  const std::shared_ptr<AppDatabase> db;
  const std::shared_ptr<firestore::Firestore> firestore;
  const std::shared_ptr<firebase::FirebaseAuth> auth;
  const std::shared_ptr<SharedPreferences> prefs;
  // False once the engine is being destroyed.
  const std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  // Downloads, uploads and live changes running (SyncService::waitForRuns).
  WorkCounter runs;

  // The mirror's session, changed only by the engine's start and stop.
  bool active = false;
  std::optional<QString> activeUid;
  [[nodiscard]] std::uint64_t generation() const { return generation_; }
  // Starts a new session generation; work of the earlier ones stops at its next check.
  std::uint64_t advanceGeneration() { return ++generation_; }

 private:
  std::uint64_t generation_ = 0;
};

// Counts a download, upload or live change in SyncRunContext::runs while it lives.
class SyncRunGuard {
 public:
  explicit SyncRunGuard(SyncRunContext& context) : alive_(context.alive), counter_(&context.runs) {
    counter_->begin();
  }
  ~SyncRunGuard() {
    if (*alive_) counter_->end();
  }
  SyncRunGuard(const SyncRunGuard&) = delete;
  SyncRunGuard& operator=(const SyncRunGuard&) = delete;

 private:
  std::shared_ptr<bool> alive_;
  WorkCounter* counter_;
};

}  // namespace vt
