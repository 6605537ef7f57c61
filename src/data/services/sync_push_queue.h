#pragma once

#include "data/local/sync_outbox.h"
#include "data/services/async_gate.h"
#include "data/services/sync_push_target.h"
#include "platform/async/debouncer.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace vt {

class SyncRunContext;

// The mirror engine's writes of single documents: each sends what the outbox (SyncOutbox) holds
// for its document as one merge write (the user document's settings map replaced whole), removes
// the sent fields from the outbox once the service confirmed them. The service's copy is read
// back and applied locally when a newer version of the document arrived while the write was on
// its way (the delivery laid it under the unconfirmed fields), for the user document, and when the
// client cannot tell the commit time; otherwise the listener's echo brings the write's version.
//
// - A hand-over is sent `pushDelay` after the last hand-over for its document; sendSoon sends at
//   once; sendNow sends at once and waits, passing on the refusal of a write that is dropped.
// - A document has one write on its way at a time: the next one starts when it has ended.
// - A failed write is retried with growing waits while the mirror runs for its user; a write the
//   service refuses as such (invalid argument) is dropped from the outbox; otherwise the outbox
//   keeps it for the user's next start.
//
// Thread: UI thread only. Lifetime: a part of SyncService, living as long as its context.
class SyncPushQueue {
 public:
  struct Options {
    std::chrono::milliseconds pushDelay{500};
    std::chrono::milliseconds retryInitialDelay{1000};
    std::chrono::milliseconds retryMaxDelay{30000};
  };

  SyncPushQueue(SyncRunContext& context, Options options);
  SyncPushQueue(const SyncPushQueue&) = delete;
  SyncPushQueue& operator=(const SyncPushQueue&) = delete;

  // Sends the document's outbox fields `pushDelay` from now (a later call restarts the wait).
  void handOver(const SyncPushTarget& target);
  // Sends the document's outbox fields now, or once the write of it on its way has ended (that
  // write read the outbox before them); nothing more when a send of it is waiting already.
  void sendSoon(const SyncPushTarget& target);
  // Waits for the writes of the document on their way, then sends it at once (a waiting send of
  // it is taken along) and completes with that write; it fails when the service refused the
  // write as such (dropped), not when the write is kept to be sent again.
  [[nodiscard]] QCoro::Task<> sendNow(SyncPushTarget target);
  // Starts every send waiting for its timer now.
  void flushWaiting();
  // Sends the outbox fields of up to firestore::kMaxWritesPerBatch documents of one user in one
  // commit and completes when it has ended; documents with a send waiting or on their way are
  // left to that send. A failed commit is tried again with growing waits while the mirror runs
  // for the user (otherwise the outbox keeps the fields); a commit the service refuses as such
  // sends its documents one by one, so that only a refused one is dropped. Afterwards the
  // service's copy is read back for each document of which a newer version arrived while the
  // commit was on its way (every document when the client cannot tell the commit time).
  // `recorded`, when given, holds per target the outbox fields its caller has just recorded
  // (SyncOutbox::recordMissing): the first try sends those of a document the outbox still holds
  // so (SyncOutbox::holds) and reads only the others.
  [[nodiscard]] QCoro::Task<> sendBatch(std::vector<SyncPushTarget> targets,
                                        std::vector<SyncOutbox::Waiting> recorded = {});
  // Starts one batch commit of up to firestore::kMaxWritesPerBatch documents (sendBatch) once
  // fewer than a few of the commits started so are on their way, and completes when it has
  // started: a caller that records and sends page after page holds only the pages on their way.
  [[nodiscard]] QCoro::Task<> startBatch(std::vector<SyncPushTarget> targets,
                                         std::vector<SyncOutbox::Waiting> recorded = {});
  // A remote version of the document arrived (its update time, in microseconds): a write of it
  // on its way (single or in a batch commit) reads the service's copy back afterwards when that
  // version is newer than the write.
  void noteRemoteVersion(const QString& key, std::int64_t updateTime);

  // A send of the document waits for its timer or a write of it is on its way.
  [[nodiscard]] bool isQueued(const QString& key) const;
  // Documents with a send waiting for its timer (a retry among them).
  [[nodiscard]] int waitingCount() const { return static_cast<int>(scheduled_.size()); }
  // Writes on their way.
  [[nodiscard]] int writeCount() const { return writes_.count(); }
  // Completes when no write is on its way.
  [[nodiscard]] QCoro::Task<> idle();

 private:
  void schedule(const SyncPushTarget& target, std::chrono::milliseconds delay);
  void fire(const QString& key);
  // One write of what the outbox holds for the document; confirms it there when it succeeded.
  [[nodiscard]] QCoro::Task<> send(SyncPushTarget target, bool passOnFailure,
                                   const char* operation);
  // Reads the service's copy of the document and applies it locally (failures are logged).
  [[nodiscard]] QCoro::Task<> applyServiceCopy(SyncPushTarget target);
  // A write of `key` has ended: the next one waiting for it starts.
  void writeEnded(const QString& key, AsyncGate ended);
  [[nodiscard]] std::chrono::milliseconds retryDelay(int attempts) const;

  SyncRunContext& context_;
  Options options_;
  Debouncer timers_;
  // Documents whose send is scheduled (waiting for its timer); failed tries per document.
  std::map<QString, SyncPushTarget> scheduled_;
  std::map<QString, int> failedTries_;
  // Documents with a write on its way, opened when it ends; documents whose next write waits.
  std::map<QString, AsyncGate> inFlight_;
  std::set<QString> deferred_;
  // Per document of a batch commit on its way: the newest remote version delivered meanwhile.
  std::map<QString, std::int64_t> remoteWhileInFlight_;
  WorkCounter writes_;
  // Batch commits of startBatch on their way, and a gate opened when one ends.
  struct Window {
    int open = 0;
    AsyncGate changed;
  };
  std::shared_ptr<Window> started_ = std::make_shared<Window>();
};

}  // namespace vt
