#pragma once

#include "data/services/sync_documents.h"
#include "platform/async/stream.h"
#include "platform/firebase/firestore/firestore.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vt {

class SyncPushQueue;
class SyncRunContext;
class SyncUnsentStore;

// The mirror engine's live listeners: one per collection of the user, whose snapshots are
// applied one after the other by the rules of sync::planUpsert, in slices of one transaction.
// They listen to changes only (firestore::Query::changes): the local tables are the copy of
// the collections, and once every listener is live the memory the start's full reads freed is
// returned to the system.
//
// - The first snapshot of each listener also records the local documents the cloud lacks into
//   the outbox and has them sent (the reconcile); checkSettings does the same for the settings
//   when the user document has none.
// - With each snapshot whose rows were all written, in the transaction of its last rows, the
//   listen's resume token is stored for the user and collection
//   (SyncRunContext::storeResumeToken); a later attach (and the download) start
//   from it, so a service that resumes sends only what changed since. A resumed first snapshot
//   lists only those changes and has no reconcile: the documents missing then were recorded
//   into the outbox by the session that stored the point.
// - When a reconcile records more than one commit's worth of documents, the listener of that
//   collection is cancelled until they have been sent (a service's commits into a listened
//   collection slow down as it grows), then attached again from the point stored with its first
//   snapshot, so what changed meanwhile (another device's changes, this device's uploads) comes
//   with its next first snapshot. Local changes made meanwhile go out through the outbox as ever.
//   Until then the listeners are not live().
// - A start's read (readForStart) attaches the listeners before the mirror runs and holds them:
//   each keeps its first snapshot and queues the later ones, applying nothing, so the one-time
//   import and the download read the documents through the listens the mirror then goes on
//   with. startRealtimeSync takes the held listeners over (adoptHeld) and applies what they
//   hold; a stop, a read or start for another user, or kHeldLimit without a taker drops them.
// - Before every local write the run checks that its user may still write
//   (SyncRunContext::runMayWrite); otherwise it calls `stop` and writes nothing more.
// - A listener that fails for good is logged and reported through error() until clearError().
//
// Thread: UI thread only. Lifetime: a part of SyncService, living as long as its context.
class SyncListeners {
 public:
  SyncListeners(SyncRunContext& context, SyncPushQueue& pushes, SyncUnsentStore& unsent,
                std::function<void()> stop);
  SyncListeners(const SyncListeners&) = delete;
  SyncListeners& operator=(const SyncListeners&) = delete;

  // Attaches a listener to every collection of `uid` for the context's current generation, each
  // from the resume point stored for its collection (none when the session ends first).
  [[nodiscard]] QCoro::Task<> attach(QString uid);
  // Cancels every listener; their queued snapshots are not applied. Held listeners are dropped.
  void cancel();

  // What a start's read brought, per collection in sync::kAllCollections order.
  struct StartRead {
    // Identifies the held listeners that read it (markWritten, drop).
    std::uint64_t ticket = 0;
    std::vector<firestore::QuerySnapshot> snapshots;
    // The changes the listeners received after their first snapshots until now, in order.
    std::vector<std::vector<firestore::DocumentChange>> later;
    // The service's count of the collection's documents (a count aggregation) where the listen
    // went on from a stored point; 0 elsewhere.
    std::vector<std::int64_t> counts;
    // The listen went on from a stored resume point.
    std::vector<bool> fromStoredPoint;
    // The one-time import committed these snapshots, all but the documents in importSkipped
    // ("collection/id"), with their versions.
    bool imported = false;
    std::set<QString> importSkipped;
  };
  // The first snapshot of every collection of `uid` and the changes received since, all five
  // listened to at once by listeners that are then held for the mirror's start. From the stored
  // resume points when `fromStoredPoints`, otherwise every collection whole. A held read of `uid`
  // on its way or done is shared, unless a download has written it; one of another user is dropped
  // first. None when the read was dropped before it ended, or when the held read of `uid` is from
  // stored points and a whole one is asked for. Fails with the error of a listen, of a count or of
  // the user document's read (made when nothing is counted, so that a service that cannot be
  // reached fails the read at once rather than leaving the listens retrying); the held listeners
  // are dropped then.
  [[nodiscard]] QCoro::Task<std::optional<StartRead>> readForStart(QString uid,
                                                                   bool fromStoredPoints);
  // The first snapshots of the held read `ticket` have been written into the local tables: the
  // start that takes them over applies only their reconcile and resume points.
  void markWritten(std::uint64_t ticket);
  // Drops the held read `ticket` (nothing when another one is held).
  void drop(std::uint64_t ticket);
  // The one-time import committed the held read `ticket` but for `skipped` ("collection/id").
  void markImported(std::uint64_t ticket, std::set<QString> skipped);
  // Takes the held listeners of `uid` over for the context's current generation and applies what
  // they hold. False (and any held listeners dropped) when there are none for `uid`.
  [[nodiscard]] bool adoptHeld(const QString& uid);
  // Records the local settings into the outbox and hands them over when the user document of
  // `uid` has no settings map. Ends early when the session `generation` ends.
  [[nodiscard]] QCoro::Task<> checkSettings(QString uid, std::uint64_t generation);

  // Listeners are attached and every one has applied its first snapshot.
  [[nodiscard]] bool live() const;
  [[nodiscard]] std::optional<QString> error() const { return error_; }
  [[nodiscard]] Stream<std::optional<QString>> errorChanges() const;
  void clearError() { setError(std::nullopt); }

 private:
  struct Listener;
  struct Held;

  // Reads the resume points when asked, attaches the held listeners and counts the collections
  // they resume.
  [[nodiscard]] QCoro::Task<> openHeld(std::shared_ptr<Held> held);
  void heldFailed(const std::shared_ptr<Held>& held, std::exception_ptr error);
  void dropHeld();
  // Drops `held` unless it is taken over within kHeldLimit.
  void armHeldLimit(const std::shared_ptr<Held>& held);

  void attach(sync::Collection collection, const QString& uid, std::string resumeToken);
  // Starts the listener's listen from its token.
  void listen(const std::shared_ptr<Listener>& listener);
  // Waits until no write is on its way (the reconcile that held the listener started the
  // commits of what it recorded) and the first snapshot has been applied, then listens again
  // from the point stored last (unless the session ended).
  [[nodiscard]] QCoro::Task<> listenAfterSending(std::shared_ptr<Listener> listener);
  void deliver(const std::shared_ptr<Listener>& listener, const firestore::QuerySnapshot& snapshot);
  [[nodiscard]] QCoro::Task<> drain(std::shared_ptr<Listener> listener);
  [[nodiscard]] QCoro::Task<> applySnapshot(std::shared_ptr<Listener> listener,
                                            firestore::QuerySnapshot snapshot);
  // Records and sends the local documents whose ids `remote` (the cloud's) lacks. False when
  // they could not all be read and recorded.
  [[nodiscard]] QCoro::Task<bool> reconcile(std::shared_ptr<Listener> listener,
                                            QSet<QString> remote);
  void listenerFailed(const std::shared_ptr<Listener>& listener, std::exception_ptr error);
  void setError(std::optional<QString> error);

  SyncRunContext& context_;
  SyncPushQueue& pushes_;
  SyncUnsentStore& unsent_;
  std::function<void()> stop_;
  std::vector<std::shared_ptr<Listener>> listeners_;
  std::shared_ptr<Held> held_;
  std::uint64_t nextTicket_ = 0;
  std::optional<QString> error_;
  mutable BroadcastController<std::optional<QString>> errors_{true};
};

}  // namespace vt
