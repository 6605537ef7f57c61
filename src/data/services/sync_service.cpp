#include "data/services/sync_service.h"

#include "core/utils/clock.h"
#include "data/local/app_database.h"
#include "data/local/sync_outbox.h"
#include "data/services/sync_download_exception.h"
#include "platform/async/task.h"
#include "platform/async/thread_check.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdint>

namespace vt {

namespace {

using firestore::DocumentChange;
using firestore::DocumentSnapshot;
using firestore::QuerySnapshot;
using firestore::SetMode;
using firestore::Value;
using firestore::ValueMap;
using sync::Collection;

constexpr const char* kOwnerKey = "current_db_owner_uid";
constexpr const char* kUserDocKey = "__user_doc__";
constexpr const char* kUnsentKeyPrefix = "sync_unsent_writes_";
// Rows of a download or a live snapshot written in one transaction (one commit).
constexpr std::size_t kRowsPerTransaction = 500;

QString nowText() { return Clock::nowUtc().toIso8601String(); }

QString userPath(const QString& uid) { return QStringLiteral("users/") + uid; }

QString collectionPath(const QString& uid, Collection collection) {
  return userPath(uid) + QLatin1Char('/') + QLatin1String(sync::collectionName(collection));
}

QString errorText(const std::exception_ptr& error) { return describeError(error); }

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

// Counts a download, upload or live change for waitForRuns while it lives.
class RunGuard {
 public:
  RunGuard(std::shared_ptr<bool> alive, WorkCounter& counter)
      : alive_(std::move(alive)), counter_(&counter) {
    counter_->begin();
  }
  ~RunGuard() {
    if (*alive_) counter_->end();
  }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;

 private:
  std::shared_ptr<bool> alive_;
  WorkCounter* counter_;
};

}  // namespace

// One collection's live listener and the queue of its snapshots, applied one after the other.
struct SyncService::Listener {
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
};

SyncService::SyncService(std::shared_ptr<AppDatabase> database,
                         std::shared_ptr<firestore::Firestore> firestore,
                         std::shared_ptr<firebase::FirebaseAuth> auth,
                         std::shared_ptr<SharedPreferences> prefs, Options options)
    : db_(std::move(database)),
      firestore_(std::move(firestore)),
      auth_(std::move(auth)),
      prefs_(std::move(prefs)),
      options_(options),
      timers_(options.pushDelay) {
  if (auto* app = QCoreApplication::instance()) {
    std::weak_ptr<bool> alive = alive_;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [this, alive]() {
      if (alive.lock()) flushBeforeExit();
    });
  }
}

SyncService::~SyncService() {
  stopRealtimeSync();
  *alive_ = false;
}

// ---- Identity and owner ----

SyncService::Target SyncService::documentTarget(const QString& uid, const QString& collection,
                                                const QString& docId) {
  Target t;
  t.key = uid + QLatin1Char('/') + collection + QLatin1Char('/') + docId;
  t.path = userPath(uid) + QLatin1Char('/') + collection + QLatin1Char('/') + docId;
  t.collection = collection;
  t.docId = docId;
  t.uid = uid;
  return t;
}

SyncService::Target SyncService::userDocTarget(const QString& uid) {
  Target t;
  t.key = uid + QLatin1Char('/') + QLatin1String(kUserDocKey);
  t.path = userPath(uid);
  t.collection = QLatin1String(SyncOutbox::kUserDocCollection);
  t.docId = uid;
  t.uid = uid;
  t.userDoc = true;
  return t;
}

bool SyncService::runMayWrite(const QString& uid) const {
  const auto user = auth_ ? auth_->currentUser() : std::nullopt;
  if (!user || user->uid != uid) return false;
  if (!prefs_) return true;
  return prefs_->getString(QString::fromLatin1(kOwnerKey)) == uid;
}

bool SyncService::isActiveForUid(const QString& uid) const {
  return active_ && activeUid_ && *activeUid_ == uid;
}

bool SyncService::listenersLive() const {
  return active_ && !listeners_.empty() &&
         std::all_of(listeners_.begin(), listeners_.end(),
                     [](const std::shared_ptr<Listener>& listener) { return listener->live; });
}

Stream<std::optional<QString>> SyncService::realtimeErrorChanges() const {
  return realtimeErrors_.stream();
}

void SyncService::setRealtimeError(std::optional<QString> error) {
  if (realtimeError_ == error) return;
  realtimeError_ = std::move(error);
  realtimeErrors_.add(realtimeError_);
}

// ---- Pushes ----

void SyncService::pushToFirestore(const QString& collection, const Json& /*fields*/,
                                  const QString& docId, const QString& uid) {
  VT_ASSERT_UI_THREAD();
  // The outbox holds the change; without the mirror it is sent at the user's next start.
  if (!isActiveForUid(uid)) return;
  schedule(documentTarget(uid, collection, docId), options_.pushDelay);
}

void SyncService::pushUserDocToFirestore(const Json& /*fields*/, const QString& uid) {
  VT_ASSERT_UI_THREAD();
  if (!isActiveForUid(uid)) return;
  schedule(userDocTarget(uid), options_.pushDelay);
}

QCoro::Task<void> SyncService::pushToFirestoreNow(Json /*fields*/, QString blockId, QString uid) {
  VT_ASSERT_UI_THREAD();
  if (!isActiveForUid(uid)) co_return;
  const Target target = documentTarget(uid, QStringLiteral("timeBlocks"), blockId);
  // A write of the block still on its way lands first, then the deletion.
  std::shared_ptr<bool> alive = alive_;
  for (auto it = inFlight_.find(target.key); it != inFlight_.end();
       it = inFlight_.find(target.key)) {
    AsyncGate gate = it->second;
    co_await gate.opened();
    if (!*alive) co_return;
  }
  timers_.cancel(target.key);
  scheduled_.erase(target.key);
  deferred_.erase(target.key);
  co_await send(target, true, "pushToFirestoreNow");
}

void SyncService::schedule(const Target& target, std::chrono::milliseconds delay) {
  scheduled_[target.key] = target;
  const QString key = target.key;
  timers_.schedule(key, delay, [this, key]() { fire(key); });
}

void SyncService::sendSoon(const Target& target) {
  if (scheduled_.count(target.key)) return;
  if (inFlight_.count(target.key)) {
    scheduled_[target.key] = target;
    deferred_.insert(target.key);
    return;
  }
  schedule(target, std::chrono::milliseconds(0));
}

void SyncService::fire(const QString& key) {
  auto it = scheduled_.find(key);
  if (it == scheduled_.end()) return;
  // One write per document at a time: this one starts when the one on its way has ended.
  if (inFlight_.count(key)) {
    deferred_.insert(key);
    return;
  }
  Target target = it->second;
  scheduled_.erase(it);
  const char* operation = target.userDoc ? "pushUserDocToFirestore" : "pushToFirestore";
  spawn(send(std::move(target), false, operation));
}

std::chrono::milliseconds SyncService::retryDelay(int attempts) const {
  auto delay = options_.retryInitialDelay;
  for (int i = 1; i < attempts && delay < options_.retryMaxDelay; ++i) delay *= 2;
  return std::min(delay, options_.retryMaxDelay);
}

QCoro::Task<> SyncService::send(Target target, bool passOnFailure, const char* operation) {
  std::shared_ptr<bool> alive = alive_;
  std::shared_ptr<firestore::Firestore> db = firestore_;
  std::shared_ptr<AppDatabase> local = db_;
  writes_.begin();
  AsyncGate ended;
  inFlight_[target.key] = ended;
  const int attempts = failedTries_[target.key];
  std::exception_ptr failure;
  SyncOutbox::Waiting waiting;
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
      if (target.userDoc) {
        std::vector<firestore::Write> writes;
        if (fields.count("settings")) {
          // The whole settings map is replaced: a key removed locally is removed in the cloud.
          writes.push_back(
              {target.path, ValueMap{{"settings", Value::deleteField()}}, SetMode::merge});
        }
        writes.push_back({target.path, fields, SetMode::merge});
        co_await db->commit(std::move(writes));
      } else {
        co_await db->doc(target.path).set(fields, SetMode::merge);
      }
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
  if (!failure && !waiting.empty() && *alive) {
    // The service's copy now: it holds this write and any that reached the service after it,
    // which a delivery made while this write was on its way could not apply over it.
    try {
      const DocumentSnapshot doc = co_await db->doc(target.path).get();
      if (*alive && doc.exists() && runMayWrite(target.uid)) {
        const std::int64_t version = sync::updateTimeMicros(doc.updateTime());
        if (target.userDoc) {
          const Value* settings = doc.get("settings");
          if (settings && settings->isMap()) {
            auto apply = sync::writeSettingsFromFirestore(*local, target.uid, settings->toJson(),
                                                          version, nowText());
            co_await std::move(apply);
          }
        } else if (const auto collection = sync::collectionNamed(target.collection)) {
          auto apply = sync::upsertFromFirestore(*local, target.uid, *collection, target.docId,
                                                 doc.data(), version, nowText());
          co_await std::move(apply);
        }
      }
    } catch (...) {
      if (*alive) {
        log::debug(QStringLiteral("SyncService: reading back ") + target.path +
                   QStringLiteral(" failed: ") + errorText(std::current_exception()));
      }
    }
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
  const QString text = errorText(failure);
  if (target.userDoc) {
    log::debug(QStringLiteral("SyncService: pushUserDocToFirestore failed: ") + text);
  } else {
    log::debug(QStringLiteral("SyncService: ") + QLatin1String(operation) +
               QStringLiteral(" failed for ") + target.key + QStringLiteral(": ") + text);
  }
  if (!retryable(failure)) {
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
  } else if (isActiveForUid(target.uid)) {
    failedTries_[target.key] = attempts + 1;
    schedule(target, retryDelay(attempts + 1));
  } else {
    // The outbox keeps it for the user's next start.
    failedTries_.erase(target.key);
  }
  writeEnded(target.key, ended);
  writes_.end();
  if (passOnFailure) std::rethrow_exception(failure);
}

void SyncService::writeEnded(const QString& key, AsyncGate ended) {
  inFlight_.erase(key);
  ended.open();
  // Started before the count of writes drops, so a flush waits for it too.
  if (deferred_.erase(key)) fire(key);
}

QCoro::Task<> SyncService::sendOutbox(QString uid, std::uint64_t generation) {
  std::shared_ptr<bool> alive = alive_;
  std::vector<SyncOutbox::Document> docs;
  try {
    auto read =
        db_->transaction([uid](sql::Transaction& tx) { return SyncOutbox::documents(tx, uid); });
    docs = co_await std::move(read);
  } catch (...) {
    if (*alive) {
      log::debug(QStringLiteral("SyncService: outbox read failed for uid=") + uid +
                 QStringLiteral(": ") + errorText(std::current_exception()));
    }
    co_return;
  }
  if (!*alive || generation != generation_ || !isActiveForUid(uid)) co_return;
  if (!docs.empty()) {
    log::debug(QStringLiteral("SyncService: sending ") + QString::number(docs.size()) +
               QStringLiteral(" documents kept in the outbox for uid=") + uid);
  }
  for (const auto& doc : docs) {
    const bool userDoc = doc.collection == QLatin1String(SyncOutbox::kUserDocCollection);
    const Target target =
        userDoc ? userDocTarget(uid) : documentTarget(uid, doc.collection, doc.docId);
    // A change made while the mirror was off may be newer than what a write on its way read.
    sendSoon(target);
  }
}

QCoro::Task<int> SyncService::outboxSize(QString uid) {
  auto count = db_->count(db_->localSyncOutbox(), LocalSyncOutboxTable::ownerUid == uid);
  co_return static_cast<int>(co_await std::move(count));
}

QCoro::Task<> SyncService::importLegacyUnsent(QString uid) {
  if (!prefs_ || !legacyImported_.insert(uid).second) co_return;
  std::shared_ptr<bool> alive = alive_;
  std::shared_ptr<SharedPreferences> prefs = prefs_;
  const QString prefKey = QLatin1String(kUnsentKeyPrefix) + uid;
  const auto text = prefs->getString(prefKey);
  if (!text) co_return;
  const QByteArray bytes = text->toUtf8();
  const Json stored =
      Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  struct Entry {
    QString collection;
    QString docId;
    Json fields;
  };
  std::vector<Entry> entries;
  if (stored.is_object()) {
    for (auto it = stored.begin(); it != stored.end(); ++it) {
      const Json& entry = it.value();
      if (!entry.is_object() || !entry.contains("collection") || !entry.contains("id") ||
          !entry["collection"].is_string() || !entry["id"].is_string()) {
        continue;
      }
      Json fields = entry.value("fields", Json::object());
      if (!fields.is_object() || fields.empty()) continue;
      entries.push_back({QString::fromStdString(entry["collection"].get<std::string>()),
                         QString::fromStdString(entry["id"].get<std::string>()),
                         std::move(fields)});
    }
  }
  const QString now = nowText();
  // Changes recorded since (by this version of the app) are newer: only missing fields move.
  auto move = db_->transaction([uid, entries, now](sql::Transaction& tx) {
    for (const auto& e : entries) {
      SyncOutbox::recordMissing(tx, uid, e.collection, e.docId, e.fields, now);
    }
  });
  co_await std::move(move);
  if (!*alive) co_return;
  log::debug(QStringLiteral("SyncService: moved ") + QString::number(entries.size()) +
             QStringLiteral(" unsent documents of uid=") + uid +
             QStringLiteral(" from the preferences into the outbox"));
  co_await prefs->remove(prefKey);
}

QCoro::Task<> SyncService::waitForWrites() { co_await writes_.idle(); }

QCoro::Task<> SyncService::waitForRuns() { co_await runs_.idle(); }

bool SyncService::flushBeforeExit(std::chrono::milliseconds limit) {
  VT_ASSERT_UI_THREAD();
  stopRealtimeSync();
  if (writes_.count() == 0) return true;
  QEventLoop loop;
  QElapsedTimer elapsed;
  elapsed.start();
  while (writes_.count() > 0 && elapsed.elapsed() < limit.count()) {
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return writes_.count() == 0;
}

// ---- Start and stop ----

void SyncService::startRealtimeSync(const QString& uid) {
  VT_ASSERT_UI_THREAD();
  if (isActiveForUid(uid) && !realtimeError_) return;
  if (active_) stopRealtimeSync();
  active_ = true;
  activeUid_ = uid;
  ++generation_;
  setRealtimeError(std::nullopt);
  for (Collection collection : sync::kAllCollections) attach(collection, uid);
  spawn([](SyncService* self, QString user, std::uint64_t generation,
           std::shared_ptr<bool> alive) -> QCoro::Task<> {
    co_await self->importLegacyUnsent(user);
    if (!*alive) co_return;
    co_await self->sendOutbox(user, generation);
  }(this, uid, generation_, alive_));
  spawn(reconcileSettings(uid, generation_));
  log::debug(QStringLiteral("SyncService: realtime sync started for uid=") + uid);
}

void SyncService::stopRealtimeSync() {
  VT_ASSERT_UI_THREAD();
  ++generation_;
  auto listeners = std::move(listeners_);
  listeners_.clear();
  for (auto& listener : listeners) listener->subscription.cancel();
  const bool wasActive = active_;
  active_ = false;
  activeUid_.reset();
  // Hand-overs still waiting are sent now; a failure leaves them in the outbox.
  timers_.flushAll();
  setRealtimeError(std::nullopt);
  if (wasActive) log::debug(QStringLiteral("SyncService: realtime sync stopped"));
}

// ---- Listeners ----

void SyncService::attach(Collection collection, const QString& uid) {
  auto listener = std::make_shared<Listener>();
  listener->collection = collection;
  listener->uid = uid;
  listener->path = collectionPath(uid, collection);
  listener->generation = generation_;
  std::weak_ptr<Listener> weak = listener;
  listener->subscription = firestore_->collection(listener->path)
                               .snapshots()
                               .listen(
                                   [this, weak](const QuerySnapshot& snapshot) {
                                     if (auto l = weak.lock()) deliver(l, snapshot);
                                   },
                                   [this, weak](std::exception_ptr error) {
                                     if (auto l = weak.lock()) listenerFailed(l, error);
                                   });
  listeners_.push_back(std::move(listener));
}

void SyncService::listenerFailed(const std::shared_ptr<Listener>& listener,
                                 std::exception_ptr error) {
  if (listener->generation != generation_) return;
  const QString text = errorText(error);
  log::debug(QStringLiteral("SyncService: listener error on ") + listener->path +
             QStringLiteral(": ") + text);
  setRealtimeError(QStringLiteral("Realtime sync of ") + listener->path +
                   QStringLiteral(" stopped: ") + text);
}

void SyncService::deliver(const std::shared_ptr<Listener>& listener,
                          const QuerySnapshot& snapshot) {
  if (listener->generation != generation_) return;
  listener->queue.push_back(snapshot);
  if (listener->draining) return;
  listener->draining = true;
  spawn(drain(listener));
}

QCoro::Task<> SyncService::drain(std::shared_ptr<Listener> listener) {
  std::shared_ptr<bool> alive = alive_;
  RunGuard run(alive, runs_);
  while (*alive && listener->generation == generation_ && !listener->queue.empty()) {
    QuerySnapshot snapshot = std::move(listener->queue.front());
    listener->queue.erase(listener->queue.begin());
    co_await applySnapshot(listener, std::move(snapshot));
  }
  if (*alive) listener->draining = false;
}

QCoro::Task<> SyncService::applySnapshot(std::shared_ptr<Listener> listener,
                                         QuerySnapshot snapshot) {
  std::shared_ptr<bool> alive = alive_;
  const Collection collection = listener->collection;
  const QString uid = listener->uid;
  if (listener->first) {
    listener->first = false;
    if (!runMayWrite(uid)) {
      log::debug(SyncRunAbandoned(uid).message());
      stopRealtimeSync();
      co_return;
    }
    co_await reconcile(listener, snapshot.docs);
    if (!*alive) co_return;
  }
  struct Op {
    QString id;
    bool removal = false;
  };
  std::vector<Op> ops;
  std::vector<sync::RowUpsert> rows;
  const QString now = nowText();
  for (const DocumentChange& change : snapshot.changes) {
    const QString id = change.document.id();
    if (change.type == DocumentChange::Type::removed) {
      ops.push_back({id, true});
      rows.push_back(sync::planDelete(*db_, uid, collection, id));
      continue;
    }
    if (!change.document.exists()) continue;
    try {
      rows.push_back(sync::planUpsert(*db_, uid, collection, id, change.document.data(),
                                      sync::updateTimeMicros(change.document.updateTime()), now));
      ops.push_back({id, false});
    } catch (const std::exception& error) {
      log::debug(QStringLiteral("SyncService: realtime upsert failed for ") + id +
                 QStringLiteral(": ") + QString::fromUtf8(error.what()));
    }
  }
  // The changes are written in slices, each in one transaction.
  for (std::size_t start = 0; start < rows.size(); start += kRowsPerTransaction) {
    if (!*alive || listener->generation != generation_) co_return;
    if (!runMayWrite(uid)) {
      log::debug(SyncRunAbandoned(uid).message());
      stopRealtimeSync();
      co_return;
    }
    const std::size_t end = std::min(rows.size(), start + kRowsPerTransaction);
    std::vector<sync::RowUpsert> slice(rows.begin() + static_cast<std::ptrdiff_t>(start),
                                       rows.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<sync::RowOutcome> outcomes;
    try {
      auto pending = sync::runRowWrites(*db_, std::move(slice));
      outcomes = co_await std::move(pending);
    } catch (const std::exception& error) {
      outcomes.assign(end - start, sync::RowOutcome{false, QString::fromUtf8(error.what())});
    }
    if (!*alive) co_return;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
      if (!outcomes[i].error) continue;
      const Op& op = ops[start + i];
      log::debug(QStringLiteral("SyncService: realtime ") +
                 (op.removal ? QStringLiteral("delete") : QStringLiteral("upsert")) +
                 QStringLiteral(" failed for ") + op.id + QStringLiteral(": ") +
                 *outcomes[i].error);
    }
  }
  listener->live = true;
}

QCoro::Task<> SyncService::reconcile(std::shared_ptr<Listener> listener,
                                     std::vector<DocumentSnapshot> docs) {
  std::shared_ptr<bool> alive = alive_;
  std::set<QString> remote;
  for (const auto& doc : docs) {
    if (doc.exists()) remote.insert(doc.id());
  }
  std::vector<sync::LocalDocument> local;
  try {
    local = co_await sync::readLocalDocuments(*db_, listener->collection);
  } catch (...) {
    if (*alive) {
      log::debug(QStringLiteral("SyncService: reconcile read failed for ") + listener->path +
                 QStringLiteral(": ") + errorText(std::current_exception()));
    }
    co_return;
  }
  if (!*alive || listener->generation != generation_) co_return;
  const QString uid = listener->uid;
  const QString name = QLatin1String(sync::collectionName(listener->collection));
  std::vector<std::pair<QString, Json>> missing;
  for (const auto& doc : local) {
    if (remote.count(doc.id)) continue;
    // A write of the document waiting or on its way puts it in the cloud with what the outbox
    // holds. The copy read above may be older than that write: sent after it, it would bring
    // back values another device has replaced meanwhile.
    const QString key = documentTarget(uid, name, doc.id).key;
    if (scheduled_.count(key) || inFlight_.count(key)) continue;
    try {
      missing.emplace_back(doc.id, Value::mapToJson(doc.fields));
    } catch (...) {
    }
  }
  if (missing.empty()) co_return;
  log::debug(QStringLiteral("SyncService: pushing ") + QString::number(missing.size()) +
             QStringLiteral(" local documents that ") + listener->path + QStringLiteral(" lacks"));
  const QString now = nowText();
  try {
    // Recorded first, so they are sent again after a failure or a quit.
    auto record = db_->transaction([uid, name, missing, now](sql::Transaction& tx) {
      for (const auto& [id, fields] : missing) {
        SyncOutbox::recordMissing(tx, uid, name, id, fields, now);
      }
    });
    co_await std::move(record);
  } catch (...) {
    if (*alive) {
      log::debug(QStringLiteral("SyncService: reconcile record failed for ") + listener->path +
                 QStringLiteral(": ") + errorText(std::current_exception()));
    }
    co_return;
  }
  if (!*alive || listener->generation != generation_) co_return;
  for (const auto& [id, fields] : missing) sendSoon(documentTarget(uid, name, id));
}

QCoro::Task<> SyncService::reconcileSettings(QString uid, std::uint64_t generation) {
  std::shared_ptr<bool> alive = alive_;
  RunGuard run(alive, runs_);
  try {
    const DocumentSnapshot userDoc = co_await firestore_->doc(userPath(uid)).get();
    if (!*alive || generation != generation_) co_return;
    const Value* remote = userDoc.get("settings");
    if (remote && remote->isMap()) co_return;
    const auto local = co_await sync::readLocalSettings(*db_);
    if (!*alive || generation != generation_ || !local || !local->settings) co_return;
    Json fields = Json::object();
    fields["settings"] = *local->settings;
    const QString now = nowText();
    auto record = db_->transaction([uid, fields, now](sql::Transaction& tx) {
      SyncOutbox::recordMissing(tx, uid, QLatin1String(SyncOutbox::kUserDocCollection), uid, fields,
                                now);
    });
    co_await std::move(record);
    if (!*alive || generation != generation_) co_return;
    pushUserDocToFirestore(fields, uid);
  } catch (...) {
    if (*alive) {
      log::debug(QStringLiteral("SyncService: settings check failed for uid=") + uid +
                 QStringLiteral(": ") + errorText(std::current_exception()));
    }
  }
}

// ---- Download ----

QCoro::Task<FirestoreToLocalSyncResult> SyncService::downloadFirestoreToLocal(QString uid,
                                                                              Progress progress) {
  VT_ASSERT_UI_THREAD();
  std::shared_ptr<bool> alive = alive_;
  RunGuard run(alive, runs_);
  QElapsedTimer watch;
  watch.start();
  FirestoreToLocalSyncResult result;
  result.uid = uid;
  result.operation = QStringLiteral("sync_download");
  co_await importLegacyUnsent(uid);
  if (!*alive) co_return result;
  result.localBefore = co_await readLocalPlannerCounts(*db_);

  int done = 0;
  int total = 0;
  auto abandonUnlessOwner = [this, &uid]() {
    if (runMayWrite(uid)) return;
    SyncRunAbandoned abandoned(uid);
    log::debug(QStringLiteral("[SyncDownload] ") + abandoned.message());
    throw abandoned;
  };
  for (Collection collection : sync::kAllCollections) {
    QElapsedTimer collectionWatch;
    collectionWatch.start();
    SyncCollectionResult entry;
    entry.collection = QLatin1String(sync::collectionName(collection));
    const QString path = collectionPath(uid, collection);
    const QuerySnapshot snapshot = co_await firestore_->collection(path).get();
    entry.serverCount = static_cast<int>(snapshot.size());
    total += entry.serverCount;
    const QString now = nowText();
    for (std::size_t first = 0; first < snapshot.docs.size(); first += kRowsPerTransaction) {
      const std::size_t last = std::min(snapshot.docs.size(), first + kRowsPerTransaction);
      // Per document: its row write, or why it has none.
      std::vector<std::optional<QString>> skippedBecause(last - first);
      std::vector<sync::RowUpsert> rows;
      std::vector<std::size_t> rowOf(last - first, SIZE_MAX);
      for (std::size_t i = first; i < last; ++i) {
        const DocumentSnapshot& doc = snapshot.docs[i];
        if (!doc.exists()) {
          skippedBecause[i - first] = QStringLiteral("document has no data");
          continue;
        }
        try {
          rows.push_back(sync::planUpsert(*db_, uid, collection, doc.id(), doc.data(),
                                          sync::updateTimeMicros(doc.updateTime()), now));
          rowOf[i - first] = rows.size() - 1;
        } catch (const sync::MalformedDocumentError& error) {
          log::debug(QStringLiteral("[SyncDownload] skipped malformed document ") + doc.path() +
                     QStringLiteral(": ") + error.message());
        }
      }
      abandonUnlessOwner();
      auto pending = sync::runRowWrites(*db_, std::move(rows));
      const std::vector<sync::RowOutcome> outcomes = co_await std::move(pending);
      for (std::size_t i = first; i < last; ++i) {
        const QString id = snapshot.docs[i].id();
        if (const auto& why = skippedBecause[i - first]) {
          entry.failures << id + QStringLiteral(": ") + *why;
        } else if (rowOf[i - first] != SIZE_MAX) {
          const sync::RowOutcome& outcome = outcomes[rowOf[i - first]];
          if (outcome.error) {
            entry.failures << id + QStringLiteral(": ") + *outcome.error;
          } else if (outcome.written) {
            ++entry.localWrittenCount;
          }
        }
        ++done;
        if (progress) progress(done, total);
      }
    }
    entry.duration = std::chrono::milliseconds(collectionWatch.elapsed());
    result.collections.push_back(std::move(entry));
  }

  const DocumentSnapshot userDoc = co_await firestore_->doc(userPath(uid)).get();
  if (const Value* settings = userDoc.exists() ? userDoc.get("settings") : nullptr;
      settings && !settings->isNull()) {
    if (!settings->isMap()) {
      log::debug(QStringLiteral("[SyncDownload] skipped malformed settings of ") + userPath(uid) +
                 QStringLiteral(": \"settings\" is not a map"));
    } else {
      abandonUnlessOwner();
      auto write = sync::writeSettingsFromFirestore(
          *db_, uid, settings->toJson(), sync::updateTimeMicros(userDoc.updateTime()), nowText());
      co_await std::move(write);
    }
  }

  result.localAfter = co_await readLocalPlannerCounts(*db_);
  result.duration = std::chrono::milliseconds(watch.elapsed());
  log::debug(QStringLiteral("[SyncDownload] ") + result.toLogLine());
  if (result.hasFailures()) throw SyncDownloadException(result);
  co_return result;
}

// ---- Upload ----

QCoro::Task<> SyncService::uploadLocalDataToFirestore(QString uid, Progress progress) {
  VT_ASSERT_UI_THREAD();
  std::shared_ptr<bool> alive = alive_;
  RunGuard run(alive, runs_);
  struct Item {
    QString path;
    ValueMap fields;
    bool settings = false;
  };
  std::vector<Item> items;
  for (Collection collection : sync::kAllCollections) {
    const auto docs = co_await sync::readLocalDocuments(*db_, collection);
    const QString base = collectionPath(uid, collection) + QLatin1Char('/');
    for (const auto& doc : docs) items.push_back({base + doc.id, doc.fields, false});
  }
  if (const auto settings = co_await sync::readLocalSettings(*db_);
      settings && settings->settings) {
    items.push_back(
        {userPath(uid), ValueMap{{"settings", Value::fromJson(*settings->settings)}}, true});
  }
  const int count = static_cast<int>(items.size());
  if (progress) progress(0, count);
  int done = 0;
  for (std::size_t start = 0; start < items.size(); start += firestore::kMaxWritesPerBatch) {
    if (!runMayWrite(uid)) {
      SyncRunAbandoned abandoned(uid);
      log::debug(abandoned.message());
      throw abandoned;
    }
    const std::size_t end = std::min(items.size(), start + firestore::kMaxWritesPerBatch);
    std::vector<std::vector<firestore::Write>> commits(1);
    for (std::size_t i = start; i < end; ++i) {
      if (items[i].settings) {
        // The settings map is replaced whole; kept in its slice's commit when it fits.
        std::vector<firestore::Write> pair{
            {items[i].path, ValueMap{{"settings", Value::deleteField()}}, SetMode::merge},
            {items[i].path, items[i].fields, SetMode::merge}};
        if ((end - start) + 1 <= static_cast<std::size_t>(firestore::kMaxWritesPerBatch)) {
          for (auto& w : pair) commits[0].push_back(std::move(w));
        } else {
          commits.push_back(std::move(pair));
        }
        continue;
      }
      commits[0].push_back({items[i].path, items[i].fields, SetMode::merge});
    }
    for (auto& writes : commits) {
      try {
        co_await firestore_->commit(std::move(writes));
      } catch (...) {
        if (!*alive) co_return;
        log::debug(QStringLiteral("SyncService upload batch failed at ") + QString::number(done) +
                   QLatin1Char('/') + QString::number(count) + QStringLiteral(": ") +
                   errorText(std::current_exception()));
      }
      if (!*alive) co_return;
    }
    done += static_cast<int>(end - start);
    if (progress) progress(done, count);
  }
  log::debug(QStringLiteral("SyncService: uploaded ") + QString::number(done) + QLatin1Char('/') +
             QString::number(count) + QStringLiteral(" items for uid=") + uid);
}

}  // namespace vt
