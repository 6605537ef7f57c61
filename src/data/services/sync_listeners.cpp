#include "data/services/sync_listeners.h"

#include "data/local/app_database.h"
#include "data/local/sync_outbox.h"
#include "data/services/async_gate.h"
#include "data/services/sync_download_exception.h"
#include "data/services/sync_push_queue.h"
#include "data/services/sync_run_context.h"
#include "data/services/sync_unsent_store.h"
#include "platform/async/task.h"
#include "platform/logging/log.h"

#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vt {

namespace {

using firestore::DocumentChange;
using firestore::DocumentSnapshot;
using firestore::QuerySnapshot;
using firestore::Value;
using sync::Collection;

// Rows of a live snapshot written in one transaction (one commit).
constexpr std::size_t kRowsPerTransaction = 500;

// Above this many documents recorded by a reconcile, its collection's listener is detached until
// they have been sent: a service slows its commits into a collection that is listened to as the
// collection grows. Up to one commit's worth goes out with the listener attached.
constexpr std::size_t kHoldListenerAbove = firestore::kMaxWritesPerBatch;

// How long a start's held listeners wait for their taker (the download, then the start) before
// they are dropped.
constexpr std::chrono::seconds kHeldLimit{60};

// Returns the heap's free pages to the system, on a pool thread, once the deliveries being
// applied now have been released. The C library keeps the pages that a large transient read
// freed resident otherwise.
void releaseFreedMemory() {
#ifdef __GLIBC__
  QTimer::singleShot(std::chrono::seconds(1),
                     [] { QThreadPool::globalInstance()->start([] { malloc_trim(0); }); });
#endif
}

}  // namespace

// One collection's live listener and the queue of its snapshots, applied one after the other.
struct SyncListeners::Listener {
  Collection collection = Collection::cycles;
  QString uid;
  QString path;
  std::uint64_t generation = 0;
  Subscription subscription;
  std::vector<QuerySnapshot> queue;
  bool draining = false;
  bool first = true;
  // The first snapshot has been applied.
  bool live = false;
  // Opened once the first snapshot has been applied or given up.
  AsyncGate firstApplied;
  // The listen was cancelled while the start sends what the cloud lacked (held), then attached
  // again and its first snapshot not yet applied (catching up).
  bool held = false;
  bool catchingUp = false;
  // The point to listen from when attached again: the one it was attached with, then the last
  // one stored.
  std::string token;
  // Attached for a start's read: the first snapshot is kept in `startFirst` and the later ones
  // queued, none applied, until the start takes the listener over.
  std::weak_ptr<Held> holder;
  bool forStart = false;
  std::optional<QuerySnapshot> startFirst;
  // The queued first snapshot's rows were written by the download: only its reconcile and
  // resume point remain.
  bool firstRowsWritten = false;
  // A delivery in parts: the cloud's ids named by the parts of the first one so far, and whether
  // a row of an earlier part could not be written.
  QSet<QString> remote;
  bool partFailed = false;
};

// A start's read: the held listeners of one user and what they brought.
struct SyncListeners::Held {
  QString uid;
  std::uint64_t ticket = 0;
  bool fromStoredPoints = false;
  // Attached (and, for the read, in sync::kAllCollections order) once the points were read.
  std::vector<std::shared_ptr<Listener>> listeners;
  bool attached = false;
  std::vector<std::int64_t> counts;
  std::vector<bool> fromStoredPoint;
  int firstsMissing = static_cast<int>(sync::kAllCollections.size());
  bool counted = false;
  std::exception_ptr error;
  bool dropped = false;
  bool written = false;
  bool imported = false;
  std::set<QString> importSkipped;
  // Opened when every collection has its first snapshot and its count, or on failure or drop.
  AsyncGate ready;
  // Advanced whenever the time limit for a taker starts again.
  std::uint64_t limitStage = 0;
};

SyncListeners::SyncListeners(SyncRunContext& context, SyncPushQueue& pushes,
                             SyncUnsentStore& unsent, std::function<void()> stop)
    : context_(context), pushes_(pushes), unsent_(unsent), stop_(std::move(stop)) {}

QCoro::Task<> SyncListeners::attach(QString uid) {
  std::shared_ptr<bool> alive = context_.alive;
  const std::uint64_t generation = context_.generation();
  std::vector<std::string> tokens;
  try {
    auto read = context_.readResumeTokens(uid);
    tokens = co_await std::move(read);
  } catch (...) {
    // Without the stored points every listener reads its collection afresh.
  }
  if (!*alive || !context_.isCurrent(generation)) co_return;
  tokens.resize(sync::kAllCollections.size());
  for (std::size_t i = 0; i < sync::kAllCollections.size(); ++i) {
    attach(sync::kAllCollections[i], uid, std::move(tokens[i]));
  }
}

void SyncListeners::cancel() {
  auto listeners = std::move(listeners_);
  listeners_.clear();
  for (auto& listener : listeners) listener->subscription.cancel();
  dropHeld();
}

// ---- A start's read ----

QCoro::Task<std::optional<SyncListeners::StartRead>> SyncListeners::readForStart(
    QString uid, bool fromStoredPoints) {
  std::shared_ptr<bool> alive = context_.alive;
  // A read a download has written is behind what its listeners queued since: a new read.
  if (held_ && (held_->uid != uid || held_->error || held_->dropped || held_->written)) {
    dropHeld();
  }
  if (held_ && held_->fromStoredPoints && !fromStoredPoints) co_return std::nullopt;
  std::shared_ptr<Held> held = held_;
  if (!held) {
    held = std::make_shared<Held>();
    held->uid = uid;
    held->ticket = ++nextTicket_;
    held->fromStoredPoints = fromStoredPoints;
    held_ = held;
    spawn(openHeld(held));
  }
  const AsyncGate ready = held->ready;
  co_await ready.opened();
  if (!*alive || held->dropped) co_return std::nullopt;
  if (held->error) std::rethrow_exception(held->error);
  StartRead read;
  read.ticket = held->ticket;
  read.counts = held->counts;
  read.fromStoredPoint = held->fromStoredPoint;
  read.imported = held->imported;
  read.importSkipped = held->importSkipped;
  for (const auto& listener : held->listeners) {
    read.snapshots.push_back(*listener->startFirst);
    std::vector<DocumentChange>& later = read.later.emplace_back();
    for (const QuerySnapshot& snapshot : listener->queue) {
      later.insert(later.end(), snapshot.changes.begin(), snapshot.changes.end());
    }
  }
  co_return read;
}

QCoro::Task<> SyncListeners::openHeld(std::shared_ptr<Held> held) {
  std::shared_ptr<bool> alive = context_.alive;
  std::vector<std::string> tokens;
  if (held->fromStoredPoints) {
    try {
      auto read = context_.readResumeTokens(held->uid);
      tokens = co_await std::move(read);
    } catch (...) {
      // Without the stored points every collection is read whole.
    }
    if (!*alive || held->dropped) co_return;
  }
  tokens.resize(sync::kAllCollections.size());
  std::vector<QCoro::Task<std::int64_t>> counts;
  for (std::size_t i = 0; i < sync::kAllCollections.size(); ++i) {
    auto listener = std::make_shared<Listener>();
    listener->collection = sync::kAllCollections[i];
    listener->uid = held->uid;
    listener->path = SyncRunContext::collectionPath(held->uid, listener->collection);
    listener->generation = context_.generation();
    listener->forStart = true;
    listener->holder = held;
    held->fromStoredPoint.push_back(!tokens[i].empty());
    listener->token = std::move(tokens[i]);
    held->listeners.push_back(listener);
  }
  held->attached = true;
  for (std::size_t i = 0; i < held->listeners.size(); ++i) {
    listen(held->listeners[i]);
    // A resumed listen lists only the changes: the service counts the collection. A whole one
    // counts itself.
    if (held->fromStoredPoint[i]) {
      counts.push_back(context_.firestore->collection(held->listeners[i]->path).count());
    }
  }
  held->counts.assign(held->listeners.size(), 0);
  try {
    // A service that cannot be reached fails a request at once, where the listens would retry.
    if (counts.empty()) {
      auto reach = context_.firestore->doc(SyncRunContext::userPath(held->uid)).get();
      (void)co_await std::move(reach);
      if (!*alive) co_return;
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < held->listeners.size(); ++i) {
      if (!held->fromStoredPoint[i]) continue;
      const std::int64_t n = co_await std::move(counts[next++]);
      if (!*alive) co_return;
      held->counts[i] = n;
    }
  } catch (...) {
    if (!*alive) co_return;
    heldFailed(held, std::current_exception());
    co_return;
  }
  held->counted = true;
  if (held->firstsMissing == 0 && !held->error && !held->dropped) {
    held->ready.open();
    armHeldLimit(held);
  }
}

void SyncListeners::heldFailed(const std::shared_ptr<Held>& held, std::exception_ptr error) {
  if (held->error || held->dropped) return;
  held->error = std::move(error);
  for (const auto& listener : held->listeners) listener->subscription.cancel();
  if (held_ == held) held_.reset();
  held->ready.open();
}

void SyncListeners::dropHeld() {
  std::shared_ptr<Held> held = std::move(held_);
  held_.reset();
  if (!held) return;
  held->dropped = true;
  for (const auto& listener : held->listeners) listener->subscription.cancel();
  held->ready.open();
}

void SyncListeners::armHeldLimit(const std::shared_ptr<Held>& held) {
  const std::uint64_t stage = ++held->limitStage;
  std::weak_ptr<Held> weak = held;
  std::weak_ptr<bool> alive = context_.alive;
  QTimer::singleShot(kHeldLimit, [this, weak, alive, stage]() {
    const auto engine = alive.lock();
    const auto h = weak.lock();
    if (!engine || !*engine || !h || h->limitStage != stage || held_ != h) return;
    log::debug(QStringLiteral("SyncService: dropping the start's listeners of uid=") + h->uid +
               QStringLiteral(", not taken over"));
    dropHeld();
  });
}

void SyncListeners::markWritten(std::uint64_t ticket) {
  if (!held_ || held_->ticket != ticket) return;
  held_->written = true;
  armHeldLimit(held_);
}

void SyncListeners::markImported(std::uint64_t ticket, std::set<QString> skipped) {
  if (!held_ || held_->ticket != ticket || held_->written || held_->fromStoredPoints) return;
  held_->imported = true;
  held_->importSkipped = std::move(skipped);
}

void SyncListeners::drop(std::uint64_t ticket) {
  if (held_ && held_->ticket == ticket) dropHeld();
}

bool SyncListeners::adoptHeld(const QString& uid) {
  std::shared_ptr<Held> held = std::move(held_);
  held_.reset();
  if (!held) return false;
  if (held->uid != uid || held->error || held->dropped || !held->attached) {
    held_ = std::move(held);
    dropHeld();
    return false;
  }
  // The counts still on their way end with nobody waiting for them.
  held->dropped = true;
  held->ready.open();
  for (const auto& listener : held->listeners) {
    listener->forStart = false;
    listener->holder.reset();
    listener->generation = context_.generation();
    if (listener->startFirst) {
      listener->queue.insert(listener->queue.begin(), std::move(*listener->startFirst));
      listener->startFirst.reset();
      listener->firstRowsWritten = held->written;
    }
    listeners_.push_back(listener);
  }
  for (const auto& listener : listeners_) {
    if (listener->queue.empty() || listener->draining) continue;
    listener->draining = true;
    spawn(drain(listener));
  }
  return true;
}

bool SyncListeners::live() const {
  return !listeners_.empty() &&
         std::all_of(listeners_.begin(), listeners_.end(),
                     [](const std::shared_ptr<Listener>& listener) {
                       return listener->live && !listener->held && !listener->catchingUp;
                     });
}

Stream<std::optional<QString>> SyncListeners::errorChanges() const { return errors_.stream(); }

void SyncListeners::setError(std::optional<QString> error) {
  if (error_ == error) return;
  error_ = std::move(error);
  errors_.add(error_);
}

void SyncListeners::attach(Collection collection, const QString& uid, std::string resumeToken) {
  auto listener = std::make_shared<Listener>();
  listener->collection = collection;
  listener->uid = uid;
  listener->path = SyncRunContext::collectionPath(uid, collection);
  listener->generation = context_.generation();
  listener->token = std::move(resumeToken);
  listen(listener);
  listeners_.push_back(std::move(listener));
}

void SyncListeners::listen(const std::shared_ptr<Listener>& listener) {
  std::weak_ptr<Listener> weak = listener;
  // Changes only: the listener keeps no copy of the collection, the local table is the copy.
  // From the point the local tables were left at, when one is stored: then only what changed
  // since comes. A large delivery comes in parts of a transaction's rows, each written as it
  // comes, so it is never held whole.
  // A start's read keeps its first snapshot whole for the download, so it takes no parts.
  const std::size_t partSize = listener->forStart ? 0 : kRowsPerTransaction;
  listener->subscription = context_.firestore->collection(listener->path)
                               .changes(listener->token, partSize)
                               .listen(
                                   [this, weak](const QuerySnapshot& snapshot) {
                                     if (auto l = weak.lock()) deliver(l, snapshot);
                                   },
                                   [this, weak](std::exception_ptr error) {
                                     if (auto l = weak.lock()) listenerFailed(l, error);
                                   });
}

QCoro::Task<> SyncListeners::listenAfterSending(std::shared_ptr<Listener> listener) {
  std::shared_ptr<bool> alive = context_.alive;
  const std::uint64_t generation = listener->generation;
  // The pages the reconcile recorded were started as they were recorded and are among the
  // writes on their way.
  co_await pushes_.idle();
  if (!*alive) co_return;
  const AsyncGate applied = listener->firstApplied;
  co_await applied.opened();
  if (!*alive || !context_.isCurrent(generation)) co_return;
  // From the point stored with the first snapshot: what changed while the listener was away
  // (this device's uploads among it) comes with the first snapshot of the new listen.
  log::debug(QStringLiteral("SyncService: listening to ") + listener->path +
             QStringLiteral(" again after the upload"));
  listener->held = false;
  listener->catchingUp = true;
  listen(listener);
}

void SyncListeners::listenerFailed(const std::shared_ptr<Listener>& listener,
                                   std::exception_ptr error) {
  if (listener->forStart) {
    if (auto held = listener->holder.lock()) {
      log::debug(QStringLiteral("SyncService: listener error on ") + listener->path +
                 QStringLiteral(": ") + SyncRunContext::errorText(error));
      heldFailed(held, std::move(error));
    }
    return;
  }
  if (!context_.isCurrent(listener->generation)) return;
  const QString text = SyncRunContext::errorText(error);
  log::debug(QStringLiteral("SyncService: listener error on ") + listener->path +
             QStringLiteral(": ") + text);
  setError(QStringLiteral("Realtime sync of ") + listener->path + QStringLiteral(" stopped: ") +
           text);
}

void SyncListeners::deliver(const std::shared_ptr<Listener>& listener,
                            const QuerySnapshot& snapshot) {
  if (listener->forStart) {
    auto held = listener->holder.lock();
    if (!held || held->dropped || held->error) return;
    if (listener->startFirst) {
      listener->queue.push_back(snapshot);
      return;
    }
    listener->startFirst = snapshot;
    if (--held->firstsMissing == 0 && held->counted) {
      held->ready.open();
      armHeldLimit(held);
    }
    return;
  }
  if (!context_.isCurrent(listener->generation)) return;
  listener->queue.push_back(snapshot);
  if (listener->draining) return;
  listener->draining = true;
  spawn(drain(listener));
}

QCoro::Task<> SyncListeners::drain(std::shared_ptr<Listener> listener) {
  std::shared_ptr<bool> alive = context_.alive;
  SyncRunGuard run(context_);
  while (*alive && context_.isCurrent(listener->generation) && !listener->queue.empty()) {
    QuerySnapshot snapshot = std::move(listener->queue.front());
    listener->queue.erase(listener->queue.begin());
    co_await applySnapshot(listener, std::move(snapshot));
  }
  if (*alive) listener->draining = false;
}

QCoro::Task<> SyncListeners::applySnapshot(std::shared_ptr<Listener> listener,
                                           QuerySnapshot snapshot) {
  std::shared_ptr<bool> alive = context_.alive;
  const Collection collection = listener->collection;
  const QString name = QLatin1String(sync::collectionName(collection));
  const QString uid = listener->uid;
  // The parts of a delivery are written as they come; the last one completes it.
  const bool partial = snapshot.partial;
  // Opens firstApplied however this first snapshot ends.
  struct FirstApplied {
    std::shared_ptr<Listener> listener;
    bool first;
    ~FirstApplied() {
      if (first) listener->firstApplied.open();
    }
  } firstApplied{listener, listener->first && !partial};
  // The first snapshot of a start's read that the download has written: only its reconcile and
  // resume point remain.
  const bool rowsWritten = listener->first && listener->firstRowsWritten;
  listener->firstRowsWritten = false;
  // A reconcile that could not record what the cloud lacks keeps the point unstored too.
  bool reconciled = true;
  if (listener->first) {
    if (!partial) listener->first = false;
    if (!context_.runMayWrite(uid)) {
      log::debug(SyncRunAbandoned(uid).message());
      stop_();
      co_return;
    }
    // A first delivery that is not resumed names every document of the collection; a resumed
    // one only what changed since the stored point, by which the missing ones were recorded.
    if (!snapshot.resumed) {
      for (const DocumentChange& change : snapshot.changes) {
        if (change.type != DocumentChange::Type::removed && change.document.exists()) {
          listener->remote.insert(change.document.id());
        }
      }
      if (!partial) {
        auto reconciling = reconcile(listener, std::exchange(listener->remote, {}));
        reconciled = co_await std::move(reconciling);
        if (!*alive) co_return;
      }
    }
  }
  // A row that could not be written keeps the stored point where it was, so the change comes
  // again at the next start (a row of an earlier part too).
  bool writeFailed = !partial && std::exchange(listener->partFailed, false);
  struct Op {
    QString id;
    bool removal = false;
  };
  const QString now = SyncRunContext::nowText();
  // A document's push key is its collection's key followed by its id: built once, not per change.
  const QString keyPrefix = SyncPushTarget::document(uid, name, QString()).key;
  // The changes are planned and written in slices, each in one transaction, so a large delivery
  // (the first) never holds a planned row for every document at once. The snapshot's resume
  // point is stored in the transaction of the last slice, when every row was written.
  auto stored = std::make_shared<std::atomic<bool>>(false);
  const std::vector<DocumentChange>& changes = snapshot.changes;
  std::size_t first = 0;
  do {
    if (!*alive || !context_.isCurrent(listener->generation)) co_return;
    if (!context_.runMayWrite(uid)) {
      log::debug(SyncRunAbandoned(uid).message());
      stop_();
      co_return;
    }
    const std::size_t last = std::min(changes.size(), first + kRowsPerTransaction);
    std::vector<Op> ops;
    std::vector<sync::RowUpsert> rows;
    for (std::size_t i = first; i < last; ++i) {
      const DocumentChange& change = changes[i];
      const QString id = change.document.id();
      if (change.type == DocumentChange::Type::removed) {
        if (rowsWritten) continue;
        ops.push_back({id, true});
        rows.push_back(sync::planDelete(*context_.db, uid, collection, id));
        continue;
      }
      if (!change.document.exists()) continue;
      const std::int64_t version = sync::updateTimeMicros(change.document.updateTime());
      pushes_.noteRemoteVersion(keyPrefix + id, version);
      if (rowsWritten) continue;
      try {
        rows.push_back(sync::planUpsert(*context_.db, uid, collection, id, change.document.data(),
                                        version, now));
        ops.push_back({id, false});
      } catch (const std::exception& error) {
        log::debug(QStringLiteral("SyncService: realtime upsert failed for ") + id +
                   QStringLiteral(": ") + QString::fromUtf8(error.what()));
      }
    }
    first = last;
    std::function<void(sql::Transaction&)> storePoint;
    if (first == changes.size() && !partial && reconciled && !writeFailed &&
        !snapshot.resumeToken.empty()) {
      storePoint = [uid, name, token = snapshot.resumeToken, stored](sql::Transaction& tx) {
        if (SyncRunContext::storeResumeToken(tx, uid, name, token)) *stored = true;
      };
    }
    if (rows.empty() && !storePoint) continue;
    const std::size_t count = rows.size();
    std::vector<sync::RowOutcome> outcomes;
    try {
      auto pending = sync::runRowWrites(*context_.db, std::move(rows), std::move(storePoint));
      outcomes = co_await std::move(pending);
    } catch (const std::exception& error) {
      outcomes.assign(count, sync::RowOutcome{false, QString::fromUtf8(error.what())});
    }
    if (!*alive) co_return;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
      if (!outcomes[i].error) continue;
      writeFailed = true;
      const Op& op = ops[i];
      log::debug(QStringLiteral("SyncService: realtime ") +
                 (op.removal ? QStringLiteral("delete") : QStringLiteral("upsert")) +
                 QStringLiteral(" failed for ") + op.id + QStringLiteral(": ") +
                 *outcomes[i].error);
    }
  } while (first < changes.size());
  if (partial) {
    if (writeFailed) listener->partFailed = true;
    co_return;
  }
  if (*stored) listener->token = std::move(snapshot.resumeToken);
  const bool wasLive = live();
  listener->live = true;
  listener->catchingUp = false;
  // The start's full reads are over: the memory they freed goes back to the system.
  if (!wasLive && live()) releaseFreedMemory();
}

QCoro::Task<bool> SyncListeners::reconcile(std::shared_ptr<Listener> listener,
                                           QSet<QString> remote) {
  std::shared_ptr<bool> alive = context_.alive;
  const QString uid = listener->uid;
  const QString name = QLatin1String(sync::collectionName(listener->collection));
  // The ids the cloud lacks are found first, without building any document; those rows are
  // then read and recorded a page at a time. The commits that send them go on behind the
  // deliveries, a few at once (SyncUnsentStore::send starts them).
  std::size_t recorded = 0;
  bool complete = true;
  std::vector<QString> lacking;
  try {
    auto read = sync::readLocalIdsNotIn(*context_.db, listener->collection, std::move(remote));
    lacking = co_await std::move(read);
  } catch (...) {
    if (*alive) {
      log::debug(QStringLiteral("SyncService: reconcile read failed for ") + listener->path +
                 QStringLiteral(": ") + SyncRunContext::errorText(std::current_exception()));
    }
    complete = false;
  }
  if (!*alive || !context_.isCurrent(listener->generation)) co_return false;
  // Each page is read and recorded in one transaction on the database's thread, so a local
  // change ending meanwhile is never recorded over with an older copy. The next page is read and
  // recorded while this one waits for a commit on its way to end: beyond those, at most two
  // pages are held.
  const std::size_t pageSize = firestore::kMaxWritesPerBatch;
  // A document with a write waiting or on its way is recorded too: a local change records only
  // the fields it changed, so that write alone would leave the others out of the cloud. The
  // fields it waits to send are newer and stay; the page's commit leaves the document to it.
  const auto recordPage = [&](std::size_t start) {
    const auto first = lacking.begin() + static_cast<std::ptrdiff_t>(start);
    std::vector<QString> ids(first, first + static_cast<std::ptrdiff_t>(
                                                std::min(pageSize, lacking.size() - start)));
    return unsent_.recordRows(uid, listener->collection, std::move(ids));
  };
  std::optional<QCoro::Task<std::vector<SyncUnsentStore::Recorded>>> next;
  if (complete && !lacking.empty()) next.emplace(recordPage(0));
  for (std::size_t start = 0; next; start += pageSize) {
    std::vector<SyncUnsentStore::Recorded> page;
    try {
      auto current = std::move(*next);
      next.reset();
      page = co_await std::move(current);
    } catch (...) {
      if (*alive) {
        log::debug(QStringLiteral("SyncService: reconcile record failed for ") + listener->path +
                   QStringLiteral(": ") + SyncRunContext::errorText(std::current_exception()));
      }
      complete = false;
      break;
    }
    if (!*alive || !context_.isCurrent(listener->generation)) co_return false;
    if (start + pageSize < lacking.size()) next.emplace(recordPage(start + pageSize));
    if (page.empty()) continue;
    if (!listener->held && recorded + page.size() > kHoldListenerAbove) {
      // The first snapshot is in hand; what arrives meanwhile comes when it listens again.
      log::debug(QStringLiteral("SyncService: holding the listener of ") + listener->path +
                 QStringLiteral(" while the start sends what it lacks"));
      listener->held = true;
      listener->subscription.cancel();
    }
    log::debug(QStringLiteral("SyncService: pushing ") + QString::number(page.size()) +
               QStringLiteral(" local documents that ") + listener->path +
               QStringLiteral(" lacks"));
    recorded += page.size();
    // Recorded before it is sent, so it is sent again after a failure or a quit.
    auto sending = unsent_.send(uid, name, std::move(page));
    co_await std::move(sending);
    if (!*alive) co_return false;
    // A page recorded ahead for an ended session is in the outbox: the next start sends it.
    if (!context_.isCurrent(listener->generation)) co_return false;
  }
  if (listener->held) spawn(listenAfterSending(listener));
  co_return complete;
}

QCoro::Task<> SyncListeners::checkSettings(QString uid, std::uint64_t generation) {
  std::shared_ptr<bool> alive = context_.alive;
  SyncRunGuard run(context_);
  try {
    const DocumentSnapshot userDoc =
        co_await context_.firestore->doc(SyncRunContext::userPath(uid)).get();
    if (!*alive || !context_.isCurrent(generation)) co_return;
    const Value* remote = userDoc.get("settings");
    if (remote && remote->isMap()) co_return;
    const auto local = co_await sync::readLocalSettings(*context_.db);
    if (!*alive || !context_.isCurrent(generation) || !local || !local->settings) co_return;
    Json fields = Json::object();
    fields["settings"] = *local->settings;
    std::vector<std::pair<QString, Json>> documents;
    documents.emplace_back(uid, std::move(fields));
    auto record = unsent_.recordMissing(uid, QLatin1String(SyncOutbox::kUserDocCollection),
                                        std::move(documents));
    co_await std::move(record);
    if (!*alive || !context_.isCurrent(generation)) co_return;
    if (context_.isActiveForUid(uid)) pushes_.handOver(SyncPushTarget::userDocument(uid));
  } catch (...) {
    if (*alive) {
      log::debug(QStringLiteral("SyncService: settings check failed for uid=") + uid +
                 QStringLiteral(": ") + SyncRunContext::errorText(std::current_exception()));
    }
  }
}

}  // namespace vt
