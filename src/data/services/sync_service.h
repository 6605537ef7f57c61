#pragma once

#include "data/services/async_gate.h"
#include "data/services/firestore_to_local_sync_result.h"
#include "data/services/migration_service.h"
#include "data/services/sync_documents.h"
#include "data/services/sync_download.h"
#include "data/services/sync_listeners.h"
#include "data/services/sync_push_queue.h"
#include "data/services/sync_run_context.h"
#include "data/services/sync_service_interface.h"
#include "data/services/sync_unsent_store.h"
#include "data/services/sync_upload.h"
#include "platform/async/stream.h"
#include "platform/firebase/firestore/firestore.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
// - Local changes are recorded by the synced store in the outbox (SyncOutbox) in the
//   transaction of the change itself, per owner, document and field, whether or not the mirror
//   runs. The engine sends what the outbox holds for a document as one merge write `pushDelay`
//   after the last hand-over for it (a block deletion at once), and removes each field from the
//   outbox only when the service confirmed a write carrying its latest value. Whenever the
//   mirror starts for a user it sends everything that user's outbox holds (changes made while
//   it was stopped, offline, signed out or under another account). A failed write is retried
//   with growing waits while the mirror runs for its user; otherwise the outbox keeps it.
//   Stopping sends the hand-overs still waiting at once (a failure leaves them in the outbox).
// - A document has one write on its way at a time: the next one starts when it has ended.
// - Remote versions (downloadFirestoreToLocal, the live listeners) are ordered by the service's
//   update time of each document version, never by a device clock: a version not newer than the
//   one applied last is skipped, and the fields still in the outbox are laid over every remote
//   copy (see sync::planUpsert), so the value that stands everywhere is that of the last write
//   to reach the service. "updatedAt" is still written for the other clients and read into the
//   rows' change times, but decides nothing.
// - The first delivery of each listener also records the local documents the cloud lacks into
//   the outbox and sends them; while more than one commit's worth of a collection is sent, that
//   collection's listener is away and then listens again from where it was (see SyncListeners).
// - Hand-overs kept by an older version of the app in the preference store
//   ("sync_unsent_writes_" + uid) are moved into the outbox once, the first time the user's
//   download or mirror runs, and the preference is removed.
// - Before every local write of a download, a live change or an upload batch, the run checks that
//   its user is still the signed-in user and the local database's owner (preference
//   "current_db_owner_uid"); otherwise it stops and writes nothing more (SyncRunAbandoned for
//   downloads and uploads; live listeners are stopped).
// - A listener that fails for good (after the Firestore layer's own reconnects) is logged and
//   reported through realtimeError() until the next start, which attaches it again.
//
// The face of its parts, which share one SyncRunContext: SyncDownload, SyncListeners (snapshot
// application and the first delivery's reconcile), SyncPushQueue (delayed sends, one write per
// document, retries), SyncUnsentStore (the outbox and the older hand-overs) and SyncUpload.
//
// Thread: UI thread only. Lifetime: one instance for the app; it shares the database and the
// clients and never closes them. Destroying it stops the mirror and starts the waiting writes;
// use flushBeforeExit to wait for them at shutdown. Tasks it returned must end before it is
// destroyed. Non-copyable.
class SyncService final : public SyncServiceInterface {
 public:
  struct Options {
    std::chrono::milliseconds pushDelay{500};
    // Waits before retrying a failed write or upload batch: from the initial wait, doubling, up
    // to the maximum.
    std::chrono::milliseconds retryInitialDelay{1000};
    std::chrono::milliseconds retryMaxDelay{30000};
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

  // The full download (operation "sync_download"), by the rules of sync::planUpsert. Logs
  // "[SyncDownload] " + the result's log line. A document that cannot be read (malformed) is logged
  // and skipped; a document that could not be written is a failure: the download goes on and then
  // throws SyncDownloadException. A failed collection or user-document read ends it with that
  // error.
  [[nodiscard]] QCoro::Task<FirestoreToLocalSyncResult> downloadFirestoreToLocal(
      QString uid, Progress progress = {});

  // The first snapshots of the five collections of `uid` (sync::kAllCollections order, every
  // document listed as added), all read at once through listeners that the next
  // startRealtimeSync for `uid` takes over, so the start reads nothing again (the next
  // download uses the same read). Its `imported` tells the engine that the one-time import
  // committed them: the download then writes only the documents the import left out. None while
  // the mirror runs, when the read was dropped (a stop, another user's read) or when the held
  // read goes on from stored points. Fails with the read's error.
  [[nodiscard]] QCoro::Task<std::optional<MigrationCollectionsRead>> readCollectionsForStart(
      QString uid);

  // The documents per collection that the start's read of `uid` (the one readCollectionsForStart
  // answers with, begun or shared) lists now: its first snapshots with the changes since. For
  // the diagnostics of a first sync, whose import then reads nothing again. None where
  // readCollectionsForStart answers none. Fails with the read's error.
  [[nodiscard]] QCoro::Task<std::optional<PlannerDataCounts>> countStartRead(QString uid);

  // Attaches the listeners for `uid` (those of a start's read held for it, when there are) and
  // sends its outbox; nothing when already active for it
  // with every listener running; stops first when active for another user or when a listener
  // failed for good.
  void startRealtimeSync(const QString& uid);
  // Cancels the listeners and starts every waiting write at once. Safe at any time.
  // startRealtimeSync after a listener failed for good (realtimeError()) attaches them again.
  void stopRealtimeSync();

  [[nodiscard]] bool isActiveForUid(const QString& uid) const override;
  [[nodiscard]] std::optional<QString> activeUid() const { return context_.activeUid; }
  // The failure of a listener that ended for good since the last start, or none.
  [[nodiscard]] std::optional<QString> realtimeError() const { return listeners_.error(); }
  // realtimeError() now and on every change.
  [[nodiscard]] Stream<std::optional<QString>> realtimeErrorChanges() const;

  void pushToFirestore(const QString& collection, const Json& fields, const QString& docId,
                       const QString& uid) override;
  QCoro::Task<void> pushToFirestoreNow(Json fields, QString blockId, QString uid) override;
  void pushUserDocToFirestore(const Json& fields, const QString& uid) override;

  // Merges the whole local planner into the cloud copy in batches of at most 500 writes, a few
  // on their way at once; completes when every batch has been tried, with what was sent. A batch
  // failing with a passing error is sent again a few times after growing waits (the retry
  // options); one refused for good, or still failing then, is logged and listed as not sent, and
  // the next batches follow (see SyncUpload). Fails with TypeError before writing when a stored
  // cycle list is not JSON.
  [[nodiscard]] QCoro::Task<SyncUploadResult> uploadLocalDataToFirestore(QString uid,
                                                                         Progress progress = {});

  // Completes when no write of this engine is on its way (waiting hand-overs not counted; stop
  // first to start them).
  [[nodiscard]] QCoro::Task<> waitForWrites();
  // Completes when no download, upload or live change of this engine is running.
  [[nodiscard]] QCoro::Task<> waitForRuns();
  // Stops, then runs the event loop until the writes have ended or `limit` has passed. For
  // application shutdown. Returns true when every write ended.
  bool flushBeforeExit(std::chrono::milliseconds limit = std::chrono::seconds(5));

  // For tests and diagnostics: documents with a send waiting for its timer (a retry among them).
  [[nodiscard]] int pendingPushCount() const { return pushes_.waitingCount(); }
  // The number of outbox fields of `uid` not yet confirmed by the service.
  [[nodiscard]] QCoro::Task<int> outboxSize(QString uid);
  // For tests and diagnostics: the mirror runs and every listener has applied its first
  // snapshot, so changes made elsewhere from now on arrive through the listeners. Until then a
  // change can come with the first snapshot instead, or (on a service that reads the first
  // snapshot before it watches for changes, as the local emulator does) not at all.
  [[nodiscard]] bool listenersLive() const;

 private:
  SyncRunContext context_;
  SyncPushQueue pushes_;
  SyncUnsentStore unsent_;
  SyncListeners listeners_;
  SyncDownload download_;
  SyncUpload upload_;
};

}  // namespace vt
