#pragma once

#include "data/services/async_gate.h"
#include "data/services/firestore_to_local_sync_result.h"
#include "data/services/sync_documents.h"
#include "data/services/sync_service_interface.h"
#include "platform/async/debouncer.h"
#include "platform/async/stream.h"
#include "platform/firebase/firestore/firestore.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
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

// The cloud mirror engine of a local-first account: keeps the five local planner tables and the
// user's collections under "users/{uid}" in step.
//
// - downloadFirestoreToLocal copies every cloud document into its table by the newer-wins rules
//   and the settings map of the user document into the settings row. Each row is tested and
//   written inside a transaction on the database thread (slices of up to 500 rows share one), so
//   a local edit never lands between the test and the write.
// - startRealtimeSync attaches one live listener per collection; every change goes through the
//   same upserts, a removed document deletes its row. The first delivery of each collection also
//   pushes the local rows the cloud lacks or holds older (writes made while the mirror was not
//   running, e.g. during the start's download).
// - Hand-overs from the synced store (SyncServiceInterface) are merged per document and written
//   as one merge write `pushDelay` after the last hand-over; a block deletion is written at once.
//   A document has one write on its way at a time: the next one starts when it has ended, so
//   a write answered late never lands over a later one (a deletion waits likewise).
//   A failed write is retried with growing waits while the mirror runs for its user. Stopping
//   writes the hand-overs still waiting instead of dropping them.
// - Hand-overs not yet confirmed written are kept per user in the preference store
//   ("sync_unsent_writes_" + uid) until their write succeeds: a write that failed when the mirror
//   stopped (offline at sign-out or quit) is sent again the next time the mirror starts for that
//   user. Until then their fields are laid over the cloud's copies the download and the
//   listeners bring, and the start's push of rows the cloud lacks leaves their documents to them.
// - A write sent later than its hand-over (a retry, or a hand-over kept from an earlier run)
//   carries the time it is sent as "updatedAt": the cloud copy it lands on may hold another
//   device's later change, and a copy stamped older than that change would lose to it in the
//   newer-wins rules of the other device's next download and start.
// - Echoes: the engine remembers each write it made (document path, its "updatedAt" and its
//   fields) until the change comes back or `echoLifetime` after the write. A change carrying
//   exactly that "updatedAt" is this engine's own echo: it is ignored (weekly templates and
//   reviews are merged key by key instead, so a key another device changed in the same version is
//   kept). Any other change is applied, also while an echo is awaited.
// - Weekly templates and reviews arriving live are merged key by key (remote keys win, local-only
//   keys stay), with this device's keys still waiting or on their way laid over the remote copy
//   (until a remote copy changed after them arrives): two devices editing different keys of one
//   week both keep both edits, and an older copy never undoes a local edit on its way out. Every
//   other record keeps newer-wins.
// - Before every local write of a download, a live change or an upload batch, the run checks that
//   its user is still the signed-in user and the local database's owner (preference
//   "current_db_owner_uid"); otherwise it stops and writes nothing more (SyncRunAbandoned for
//   downloads and uploads; live listeners are stopped).
// - A listener that fails for good (after the Firestore layer's own reconnects) is logged and
//   reported through realtimeError(); the engine does not attach it again.
//
// Thread: UI thread only. Lifetime: one instance for the app; it shares the database and the
// clients and never closes them. Destroying it stops the mirror and
// starts the waiting writes; use flushBeforeExit to wait for them at shutdown. Tasks it returned
// must end before it is destroyed. Non-copyable.
class SyncService final : public SyncServiceInterface {
 public:
  struct Options {
    std::chrono::milliseconds pushDelay{500};
    // Waits before retrying a failed write: from the initial wait, doubling, up to the maximum.
    std::chrono::milliseconds retryInitialDelay{1000};
    std::chrono::milliseconds retryMaxDelay{30000};
    // How long a write is remembered after it completed, waiting for its echo.
    std::chrono::milliseconds echoLifetime{60000};
  };

  // Called with the documents handled so far and the running total.
  using Progress = std::function<void(int done, int total)>;

  // `prefs` may be null (then only the signed-in user is checked, not the database owner).
  SyncService(std::shared_ptr<AppDatabase> database,
              std::shared_ptr<firestore::Firestore> firestore,
              std::shared_ptr<firebase::FirebaseAuth> auth,
              std::shared_ptr<SharedPreferences> prefs, Options options);
  SyncService(std::shared_ptr<AppDatabase> database,
              std::shared_ptr<firestore::Firestore> firestore,
              std::shared_ptr<firebase::FirebaseAuth> auth,
              std::shared_ptr<SharedPreferences> prefs)
      : SyncService(std::move(database), std::move(firestore), std::move(auth), std::move(prefs),
                    Options()) {}
  ~SyncService() override;

  // The full download (operation "sync_download"). Logs "[SyncDownload] " + the result's log
  // line. A document that cannot be read (malformed) is logged and skipped; a document that
  // could not be written is a failure: the download goes on and then throws
  // SyncDownloadException. A failed collection or user-document read ends it with that error.
  [[nodiscard]] QCoro::Task<FirestoreToLocalSyncResult> downloadFirestoreToLocal(
      QString uid, Progress progress = {});

  // Attaches the listeners for `uid`; nothing when already active for it; stops first when
  // active for another user.
  void startRealtimeSync(const QString& uid);
  // Cancels the listeners and starts every waiting write at once. Safe at any time.
  void stopRealtimeSync();

  [[nodiscard]] bool isActiveForUid(const QString& uid) const override;
  [[nodiscard]] std::optional<QString> activeUid() const { return activeUid_; }
  // The failure of a listener that ended for good since the last start, or none.
  [[nodiscard]] std::optional<QString> realtimeError() const { return realtimeError_; }
  // realtimeError() now and on every change.
  [[nodiscard]] Stream<std::optional<QString>> realtimeErrorChanges() const;

  void pushToFirestore(const QString& collection, const Json& fields, const QString& docId,
                       const QString& uid) override;
  QCoro::Task<void> pushToFirestoreNow(Json fields, QString blockId, QString uid) override;
  void pushUserDocToFirestore(const Json& fields, const QString& uid) override;

  // Merges the whole local planner into the cloud copy in batches of at most 500 writes;
  // completes when every batch has been tried (a failed batch is logged, the next follows).
  // Fails with TypeError before writing when a stored cycle list is not JSON.
  [[nodiscard]] QCoro::Task<> uploadLocalDataToFirestore(QString uid, Progress progress = {});

  // Completes when no write of this engine is on its way (waiting hand-overs not counted; stop
  // first to start them).
  [[nodiscard]] QCoro::Task<> waitForWrites();
  // Completes when no download, upload or live change of this engine is running.
  [[nodiscard]] QCoro::Task<> waitForRuns();
  // Stops, then runs the event loop until the writes have ended or `limit` has passed. For
  // application shutdown. Returns true when every write ended.
  bool flushBeforeExit(std::chrono::milliseconds limit = std::chrono::seconds(5));

  // For tests and diagnostics: documents with hand-overs waiting.
  [[nodiscard]] int pendingPushCount() const { return static_cast<int>(pending_.size()); }
  // For tests and diagnostics: the mirror runs and every listener has applied its first
  // snapshot, so changes made elsewhere from now on arrive through the listeners. Until then a
  // change can come with the first snapshot instead, or (on a service that reads the first
  // snapshot before it watches for changes, as the local emulator does) not at all.
  [[nodiscard]] bool listenersLive() const;

 private:
  struct Target {
    QString key;   // uid/collection/id, or uid/__user_doc__
    QString path;  // users/uid/collection/id, or users/uid
    QString uid;
    bool userDoc = false;
  };
  struct Pending {
    Target target;
    firestore::ValueMap fields;
    int attempts = 0;
    // Kept from an earlier run of the mirror (see resendUnsent).
    bool resent = false;
  };
  // A write made by this engine, remembered for its echo.
  struct Remembered {
    std::uint64_t id = 0;
    QString updatedAt;  // empty when the write carried none
    firestore::ValueMap fields;
    std::optional<std::chrono::steady_clock::time_point> expiresAt;  // none while on its way
  };
  struct Listener;
  class Run;

  [[nodiscard]] static Target documentTarget(const QString& uid, const QString& collection,
                                             const QString& docId);
  [[nodiscard]] static Target userDocTarget(const QString& uid);
  [[nodiscard]] bool runMayWrite(const QString& uid) const;

  void enqueue(const Target& target, firestore::ValueMap fields, int attempts,
               std::chrono::milliseconds delay);
  void fire(const QString& key);
  [[nodiscard]] QCoro::Task<> write(Target target, firestore::ValueMap fields, int attempts,
                                    bool passOnFailure, const char* operation);
  [[nodiscard]] QCoro::Task<> writeReconciled(QString uid, std::vector<sync::LocalDocument> docs);
  void retryLater(const Target& target, firestore::ValueMap fields, int attempts);
  // A write of `key` has ended: the next one waiting for it starts.
  void writeEnded(const QString& key, AsyncGate ended);
  // The hand-overs not yet confirmed written: noted when accepted, cleared field by field when a
  // write carrying the same value succeeded, kept in the preferences per user.
  void noteUnsent(const Target& target, const firestore::ValueMap& fields);
  void confirmWritten(const Target& target, const firestore::ValueMap& fields);
  void loadUnsent(const QString& uid);
  void saveUnsent(const QString& uid);
  // Starts the writes of every unsent hand-over of `uid` that is not waiting already.
  void resendUnsent(const QString& uid);
  [[nodiscard]] std::chrono::milliseconds retryDelay(int attempts) const;

  std::uint64_t remember(const QString& path, const firestore::ValueMap& fields);
  void markWritten(const QString& path, std::uint64_t id);
  void forget(const QString& path, std::uint64_t id);
  // Removes the remembered write of `path` that carried `updatedAt`; true when there was one.
  bool takeEcho(const QString& path, const QString& updatedAt);
  // For weekly templates and reviews: the fields this engine wrote or will write to the
  // document and that a remote copy of `remoteUpdatedAt` may not hold yet, laid over it.
  [[nodiscard]] firestore::ValueMap overlayFor(const QString& path, const QString& key,
                                               const QString& remoteUpdatedAt);
  [[nodiscard]] firestore::ValueMap effectiveDocument(sync::Collection collection,
                                                      const firestore::ValueMap& remote,
                                                      const Target& target);

  void attach(sync::Collection collection, const QString& uid);
  void deliver(const std::shared_ptr<Listener>& listener, const firestore::QuerySnapshot& snapshot);
  [[nodiscard]] QCoro::Task<> drain(std::shared_ptr<Listener> listener);
  [[nodiscard]] QCoro::Task<> applySnapshot(std::shared_ptr<Listener> listener,
                                            firestore::QuerySnapshot snapshot);
  [[nodiscard]] QCoro::Task<std::set<QString>> reconcile(
      std::shared_ptr<Listener> listener, std::vector<firestore::DocumentSnapshot> docs);
  [[nodiscard]] QCoro::Task<> reconcileSettings(QString uid, std::uint64_t generation);
  void listenerFailed(const std::shared_ptr<Listener>& listener, std::exception_ptr error);
  void setRealtimeError(std::optional<QString> error);

  std::shared_ptr<AppDatabase> db_;
  std::shared_ptr<firestore::Firestore> firestore_;
  std::shared_ptr<firebase::FirebaseAuth> auth_;
  std::shared_ptr<SharedPreferences> prefs_;
  Options options_;

  bool active_ = false;
  std::optional<QString> activeUid_;
  std::uint64_t generation_ = 0;
  std::vector<std::shared_ptr<Listener>> listeners_;

  Debouncer timers_;
  std::map<QString, Pending> pending_;
  std::map<QString, Pending> unsent_;
  // Documents with a write on its way, opened when it ends; documents whose next write waits.
  std::map<QString, AsyncGate> inFlight_;
  std::set<QString> deferred_;
  std::set<QString> unsentLoaded_;  // users whose stored hand-overs were read
  std::map<QString, std::vector<Remembered>> remembered_;
  std::uint64_t nextRememberedId_ = 0;

  WorkCounter writes_;
  WorkCounter runs_;
  std::optional<QString> realtimeError_;
  mutable BroadcastController<std::optional<QString>> realtimeErrors_{true};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vt
