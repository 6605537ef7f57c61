#include "data/services/sync_push_queue.h"

#include "data/local/app_database.h"
#include "data/local/sync_outbox.h"
#include "data/services/sync_documents.h"
#include "data/services/sync_run_context.h"
#include "platform/async/task.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/logging/log.h"

#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace vt {

namespace {

using firestore::DocumentSnapshot;
using firestore::SetMode;
using firestore::Value;
using firestore::ValueMap;

// Whether retrying can help: everything but a write the service refuses as such.
bool retryable(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const firestore::FirestoreError& e) {
    return e.code() != firestore::FirestoreError::kInvalidArgument;
  } catch (...) {
    return true;
  }
}

// Whether a single write's service copy must be read back once it is confirmed: when a version
// of the document newer than the write (`committed`) was delivered while it was on its way (laid
// under its fields then), or when the client cannot tell the commit time. The listeners do not
// note versions of the user document, so its copy is always read.
bool needsServiceCopy(const SyncPushTarget& target,
                      const std::optional<firestore::Timestamp>& committed,
                      const std::map<QString, std::int64_t>& remoteWhileInFlight) {
  if (target.userDoc || !committed) return true;
  const auto newer = remoteWhileInFlight.find(target.key);
  return newer != remoteWhileInFlight.end() && newer->second > sync::updateTimeMicros(*committed);
}

// Batch commits of startBatch on their way at once.
constexpr int kCommitsOnTheirWay = 4;

// A batch commit's writes, and per write its target's index and the outbox sequence it sends.
struct Outgoing {
  std::vector<firestore::Write> writes;
  std::vector<std::pair<std::size_t, std::vector<std::pair<QString, std::int64_t>>>> sent;
};

}  // namespace

SyncPushQueue::SyncPushQueue(SyncRunContext& context, Options options)
    : context_(context), options_(options), timers_(options.pushDelay) {}

void SyncPushQueue::handOver(const SyncPushTarget& target) { schedule(target, options_.pushDelay); }

bool SyncPushQueue::isQueued(const QString& key) const {
  return scheduled_.count(key) || inFlight_.count(key);
}

QCoro::Task<> SyncPushQueue::idle() { co_await writes_.idle(); }

void SyncPushQueue::flushWaiting() { timers_.flushAll(); }

QCoro::Task<> SyncPushQueue::sendNow(SyncPushTarget target) {
  std::shared_ptr<bool> alive = context_.alive;
  // A write of the document still on its way lands first, then this one.
  for (auto it = inFlight_.find(target.key); it != inFlight_.end();
       it = inFlight_.find(target.key)) {
    AsyncGate gate = it->second;
    co_await gate.opened();
    if (!*alive) co_return;
  }
  timers_.cancel(target.key);
  scheduled_.erase(target.key);
  deferred_.erase(target.key);
  co_await send(std::move(target), true, "pushToFirestoreNow");
}

void SyncPushQueue::schedule(const SyncPushTarget& target, std::chrono::milliseconds delay) {
  scheduled_[target.key] = target;
  const QString key = target.key;
  timers_.schedule(key, delay, [this, key]() { fire(key); });
}

void SyncPushQueue::sendSoon(const SyncPushTarget& target) {
  if (scheduled_.count(target.key)) return;
  if (inFlight_.count(target.key)) {
    scheduled_[target.key] = target;
    deferred_.insert(target.key);
    return;
  }
  schedule(target, std::chrono::milliseconds(0));
}

void SyncPushQueue::fire(const QString& key) {
  auto it = scheduled_.find(key);
  if (it == scheduled_.end()) return;
  // One write per document at a time: this one starts when the one on its way has ended.
  if (inFlight_.count(key)) {
    deferred_.insert(key);
    return;
  }
  SyncPushTarget target = it->second;
  scheduled_.erase(it);
  const char* operation = target.userDoc ? "pushUserDocToFirestore" : "pushToFirestore";
  spawn(send(std::move(target), false, operation));
}

std::chrono::milliseconds SyncPushQueue::retryDelay(int attempts) const {
  auto delay = options_.retryInitialDelay;
  for (int i = 1; i < attempts && delay < options_.retryMaxDelay; ++i) delay *= 2;
  return std::min(delay, options_.retryMaxDelay);
}

QCoro::Task<> SyncPushQueue::send(SyncPushTarget target, bool passOnFailure,
                                  const char* operation) {
  std::shared_ptr<bool> alive = context_.alive;
  std::shared_ptr<firestore::Firestore> db = context_.firestore;
  std::shared_ptr<AppDatabase> local = context_.db;
  writes_.begin();
  AsyncGate ended;
  inFlight_[target.key] = ended;
  const int attempts = failedTries_[target.key];
  std::exception_ptr failure;
  SyncOutbox::Waiting waiting;
  std::optional<firestore::Timestamp> committed;
  try {
    auto read = local->transaction([target](sql::Transaction& tx) {
      return SyncOutbox::waiting(tx, target.uid, target.collection, target.docId);
    });
    waiting = co_await std::move(read);
    if (!*alive) {
      ended.open();
      co_return;
    }
    if (!waiting.empty()) {
      ValueMap fields = Value::mapFromJson(waiting.fields);
      std::vector<firestore::Write> writes;
      if (target.userDoc && fields.count("settings")) {
        // The whole settings map is replaced: a key removed locally is removed in the cloud.
        writes.push_back(
            {target.path, ValueMap{{"settings", Value::deleteField()}}, SetMode::merge});
      }
      writes.push_back({target.path, std::move(fields), SetMode::merge});
      auto commit = db->commitAt(std::move(writes));
      committed = co_await std::move(commit);
      if (!*alive) {
        ended.open();
        co_return;
      }
      auto confirm = local->transaction([target, sent = waiting.sequence](sql::Transaction& tx) {
        return SyncOutbox::confirm(tx, target.uid, target.collection, target.docId, sent);
      });
      co_await std::move(confirm);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure && !waiting.empty() && *alive &&
      needsServiceCopy(target, committed, remoteWhileInFlight_)) {
    // The service's copy now: it holds this write and the one that reached the service after
    // it, which its delivery, made while this write was on its way, could not apply over it.
    co_await applyServiceCopy(target);
  }
  if (!*alive) {
    ended.open();
    co_return;
  }
  if (!failure) {
    failedTries_.erase(target.key);
    writeEnded(target.key, ended);
    writes_.end();
    co_return;
  }
  const QString text = SyncRunContext::errorText(failure);
  if (target.userDoc) {
    log::debug(QStringLiteral("SyncService: pushUserDocToFirestore failed: ") + text);
  } else {
    log::debug(QStringLiteral("SyncService: ") + QLatin1String(operation) +
               QStringLiteral(" failed for ") + target.key + QStringLiteral(": ") + text);
  }
  const bool dropped = !retryable(failure);
  if (dropped) {
    // Refused as such: sending it again cannot help.
    failedTries_.erase(target.key);
    try {
      auto drop = local->transaction([target](sql::Transaction& tx) {
        SyncOutbox::drop(tx, target.uid, target.collection, target.docId);
      });
      co_await std::move(drop);
    } catch (...) {
    }
    if (!*alive) {
      ended.open();
      co_return;
    }
  } else if (context_.isActiveForUid(target.uid)) {
    failedTries_[target.key] = attempts + 1;
    schedule(target, retryDelay(attempts + 1));
  } else {
    // The outbox keeps it for the user's next start.
    failedTries_.erase(target.key);
  }
  writeEnded(target.key, ended);
  writes_.end();
  // A change kept to be sent again is not lost: only a dropped one fails for the caller.
  if (passOnFailure && dropped) std::rethrow_exception(failure);
}

QCoro::Task<> SyncPushQueue::applyServiceCopy(SyncPushTarget target) {
  std::shared_ptr<bool> alive = context_.alive;
  std::shared_ptr<firestore::Firestore> db = context_.firestore;
  std::shared_ptr<AppDatabase> local = context_.db;
  try {
    const DocumentSnapshot doc = co_await db->doc(target.path).get();
    if (*alive && doc.exists() && context_.runMayWrite(target.uid)) {
      const std::int64_t version = sync::updateTimeMicros(doc.updateTime());
      if (target.userDoc) {
        const Value* settings = doc.get("settings");
        if (settings && settings->isMap()) {
          auto apply = sync::writeSettingsFromFirestore(*local, target.uid, settings->toJson(),
                                                        version, SyncRunContext::nowText());
          co_await std::move(apply);
        }
      } else if (const auto collection = sync::collectionNamed(target.collection)) {
        // Planned, checked and written on the database's thread: the UI thread only hands the
        // copy over.
        auto apply = local->transaction(
            [database = local.get(), uid = target.uid, collection = *collection, id = target.docId,
             fields = doc.data(), version, now = SyncRunContext::nowText()](sql::Transaction& tx) {
              return sync::planUpsert(*database, uid, collection, id, fields, version, now)(tx);
            });
        co_await std::move(apply);
      }
    }
  } catch (...) {
    if (*alive) {
      log::debug(QStringLiteral("SyncService: reading back ") + target.path +
                 QStringLiteral(" failed: ") + SyncRunContext::errorText(std::current_exception()));
    }
  }
}

void SyncPushQueue::noteRemoteVersion(const QString& key, std::int64_t updateTime) {
  if (!inFlight_.count(key)) return;
  auto [it, added] = remoteWhileInFlight_.try_emplace(key, updateTime);
  if (!added) it->second = std::max(it->second, updateTime);
}

QCoro::Task<> SyncPushQueue::startBatch(std::vector<SyncPushTarget> targets,
                                        std::vector<SyncOutbox::Waiting> recorded) {
  std::shared_ptr<bool> alive = context_.alive;
  std::shared_ptr<Window> window = started_;
  while (window->open >= kCommitsOnTheirWay) {
    // Several callers may wait: each end opens the gate for all of them.
    if (window->changed.isOpen()) window->changed = AsyncGate();
    const AsyncGate changed = window->changed;
    co_await changed.opened();
    if (!*alive) co_return;
  }
  ++window->open;
  spawn([](SyncPushQueue* self, std::vector<SyncPushTarget> batch,
           std::vector<SyncOutbox::Waiting> fields, std::shared_ptr<Window> w) -> QCoro::Task<> {
    co_await self->sendBatch(std::move(batch), std::move(fields));
    --w->open;
    w->changed.open();
  }(this, std::move(targets), std::move(recorded), window));
}

QCoro::Task<> SyncPushQueue::sendBatch(std::vector<SyncPushTarget> targets,
                                       std::vector<SyncOutbox::Waiting> recorded) {
  std::shared_ptr<bool> alive = context_.alive;
  std::shared_ptr<firestore::Firestore> db = context_.firestore;
  std::shared_ptr<AppDatabase> local = context_.db;
  // As sendSoon: a document whose send waits goes with it; one whose write is on its way is sent
  // again after that write (which may have read the outbox before the latest change).
  std::vector<SyncPushTarget> later;
  {
    const bool withRecorded = recorded.size() == targets.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const SyncPushTarget& t = targets[i];
      if (scheduled_.count(t.key)) continue;
      if (inFlight_.count(t.key)) {
        later.push_back(t);
        continue;
      }
      if (kept != i) {
        targets[kept] = std::move(targets[i]);
        if (withRecorded) recorded[kept] = std::move(recorded[i]);
      }
      ++kept;
    }
    targets.resize(kept);
    recorded.resize(withRecorded ? kept : 0);
  }
  for (const SyncPushTarget& t : later) sendSoon(t);
  if (targets.empty()) co_return;
  writes_.begin();
  AsyncGate ended;
  for (const SyncPushTarget& t : targets) inFlight_[t.key] = ended;
  std::vector<SyncPushTarget> singly;
  std::vector<SyncPushTarget> readBack;
  for (int attempts = 0;;) {
    std::exception_ptr failure;
    try {
      // The writes are built on the database's thread: the UI thread only sends them. The
      // fields recorded by the caller go on the first try if the outbox still holds them so.
      auto fields = std::make_shared<std::vector<SyncOutbox::Waiting>>(std::exchange(recorded, {}));
      auto read = local->transaction([targets, fields](sql::Transaction& tx) {
        Outgoing out;
        for (std::size_t i = 0; i < targets.size(); ++i) {
          const SyncPushTarget& t = targets[i];
          SyncOutbox::Waiting waiting;
          if (i < fields->size() &&
              SyncOutbox::holds(tx, t.uid, t.collection, t.docId, (*fields)[i])) {
            waiting = std::move((*fields)[i]);
          } else {
            waiting = SyncOutbox::waiting(tx, t.uid, t.collection, t.docId);
          }
          if (waiting.empty()) continue;
          out.writes.push_back({t.path, Value::mapFromJson(waiting.fields), SetMode::merge});
          out.sent.push_back({i, std::move(waiting.sequence)});
        }
        return out;
      });
      Outgoing out = co_await std::move(read);
      if (!*alive) {
        ended.open();
        co_return;
      }
      if (out.writes.empty()) break;
      auto commit = db->commitAt(std::move(out.writes));
      const std::optional<firestore::Timestamp> committed = co_await std::move(commit);
      if (!*alive) {
        ended.open();
        co_return;
      }
      auto confirm = local->transaction([targets, sent = out.sent](sql::Transaction& tx) {
        for (const auto& [i, sequence] : sent) {
          SyncOutbox::confirm(tx, targets[i].uid, targets[i].collection, targets[i].docId,
                              sequence);
        }
      });
      co_await std::move(confirm);
      if (!*alive) {
        ended.open();
        co_return;
      }
      // A newer version laid under the fields while they were on their way must apply now.
      const std::int64_t at = committed ? sync::updateTimeMicros(*committed) : 0;
      for (const auto& [i, sequence] : out.sent) {
        const auto newer = remoteWhileInFlight_.find(targets[i].key);
        if (!committed || (newer != remoteWhileInFlight_.end() && newer->second > at)) {
          readBack.push_back(targets[i]);
        }
      }
      break;
    } catch (...) {
      failure = std::current_exception();
    }
    if (!*alive) {
      ended.open();
      co_return;
    }
    log::debug(QStringLiteral("SyncService: pushToFirestore failed for a batch of ") +
               QString::number(targets.size()) + QStringLiteral(" documents: ") +
               SyncRunContext::errorText(failure));
    if (!retryable(failure)) {
      // One refused document must not hold back the others.
      singly = targets;
      break;
    }
    // Otherwise the outbox keeps them for the user's next start.
    if (!context_.isActiveForUid(targets.front().uid)) break;
    ++attempts;
    AsyncGate slept;
    QTimer::singleShot(retryDelay(attempts), [slept]() mutable { slept.open(); });
    co_await slept.opened();
    if (!*alive) {
      ended.open();
      co_return;
    }
    if (!context_.isActiveForUid(targets.front().uid)) break;
  }
  for (SyncPushTarget& target : readBack) {
    co_await applyServiceCopy(std::move(target));
    if (!*alive) {
      ended.open();
      co_return;
    }
  }
  for (const SyncPushTarget& target : targets) writeEnded(target.key, ended);
  for (const SyncPushTarget& target : singly) sendSoon(target);
  writes_.end();
}

void SyncPushQueue::writeEnded(const QString& key, AsyncGate ended) {
  inFlight_.erase(key);
  remoteWhileInFlight_.erase(key);
  ended.open();
  // Started before the count of writes drops, so a flush waits for it too.
  if (deferred_.erase(key)) fire(key);
}

}  // namespace vt
