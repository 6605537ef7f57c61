#pragma once

#include "data/services/sync_documents.h"
#include "platform/async/stream.h"
#include "platform/firebase/firestore/firestore.h"

#include <QCoro/QCoroTask>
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
  // Cancels every listener; their queued snapshots are not applied.
  void cancel();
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

  void attach(sync::Collection collection, const QString& uid, std::string resumeToken);
  // Starts the listener's listen from its token.
  void listen(const std::shared_ptr<Listener>& listener);
  // Sends the documents a reconcile recorded while the listener was held, waits until no write
  // is on its way and the first snapshot has been applied, then listens again from the point
  // stored last (unless the session ended).
  [[nodiscard]] QCoro::Task<> sendThenListen(std::shared_ptr<Listener> listener,
                                             std::vector<std::pair<QString, QString>> documents);
  void deliver(const std::shared_ptr<Listener>& listener, const firestore::QuerySnapshot& snapshot);
  [[nodiscard]] QCoro::Task<> drain(std::shared_ptr<Listener> listener);
  [[nodiscard]] QCoro::Task<> applySnapshot(std::shared_ptr<Listener> listener,
                                            firestore::QuerySnapshot snapshot);
  // Records and sends the local documents whose ids `remote` (the cloud's) lacks. False when
  // they could not all be read and recorded.
  [[nodiscard]] QCoro::Task<bool> reconcile(std::shared_ptr<Listener> listener,
                                            std::set<QString> remote);
  void listenerFailed(const std::shared_ptr<Listener>& listener, std::exception_ptr error);
  void setError(std::optional<QString> error);

  SyncRunContext& context_;
  SyncPushQueue& pushes_;
  SyncUnsentStore& unsent_;
  std::function<void()> stop_;
  std::vector<std::shared_ptr<Listener>> listeners_;
  std::optional<QString> error_;
  mutable BroadcastController<std::optional<QString>> errors_{true};
};

}  // namespace vt
