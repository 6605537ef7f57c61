#include "data/services/sync_service.h"

#include "core/utils/clock.h"
#include "data/local/app_database.h"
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

// The text of a field, or an empty text when it is missing or not a text.
QString textOf(const ValueMap& fields, const char* key) {
  auto it = fields.find(key);
  return it != fields.end() && it->second.isString() ? it->second.asQString() : QString();
}

void overlay(ValueMap& base, const ValueMap& top) {
  for (const auto& [key, value] : top) base[key] = value;
}

// Weekly templates and reviews, the documents merged key by key ("uid/collection/id" keys).
bool isMapDocumentKey(const QString& key) {
  const QString collection = key.section(QLatin1Char('/'), 1, 1);
  return collection == QLatin1String(sync::collectionName(Collection::weeklyTemplates)) ||
         collection == QLatin1String(sync::collectionName(Collection::reviews));
}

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
  t.uid = uid;
  return t;
}

SyncService::Target SyncService::userDocTarget(const QString& uid) {
  Target t;
  t.key = uid + QLatin1Char('/') + QLatin1String(kUserDocKey);
  t.path = userPath(uid);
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

// ---- Remembered writes (echoes) ----

std::uint64_t SyncService::remember(const QString& path, const ValueMap& fields) {
  Remembered entry;
  entry.id = ++nextRememberedId_;
  entry.updatedAt = textOf(fields, "updatedAt");
  entry.fields = fields;
  remembered_[path].push_back(std::move(entry));
  return nextRememberedId_;
}

void SyncService::markWritten(const QString& path, std::uint64_t id) {
  auto it = remembered_.find(path);
  if (it == remembered_.end()) return;
  for (auto& entry : it->second) {
    if (entry.id == id) entry.expiresAt = std::chrono::steady_clock::now() + options_.echoLifetime;
  }
}

void SyncService::forget(const QString& path, std::uint64_t id) {
  auto it = remembered_.find(path);
  if (it == remembered_.end()) return;
  std::erase_if(it->second, [id](const Remembered& e) { return e.id == id; });
  if (it->second.empty()) remembered_.erase(it);
}

bool SyncService::takeEcho(const QString& path, const QString& updatedAt) {
  if (updatedAt.isEmpty()) return false;
  auto it = remembered_.find(path);
  if (it == remembered_.end()) return false;
  auto& entries = it->second;
  auto match = std::find_if(entries.begin(), entries.end(),
                            [&](const Remembered& e) { return e.updatedAt == updatedAt; });
  if (match == entries.end()) return false;
  entries.erase(match);
  if (entries.empty()) remembered_.erase(it);
  return true;
}

ValueMap SyncService::overlayFor(const QString& path, const QString& key,
                                 const QString& remoteUpdatedAt) {
  ValueMap fields;
  auto it = remembered_.find(path);
  if (it != remembered_.end()) {
    // A remote copy changed after one of this engine's writes already holds that write.
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(it->second, [&](const Remembered& e) {
      return (e.expiresAt && *e.expiresAt < now) ||
             (!e.updatedAt.isEmpty() && e.updatedAt < remoteUpdatedAt);
    });
    for (const auto& entry : it->second) overlay(fields, entry.fields);
    if (it->second.empty()) remembered_.erase(it);
  }
  if (auto unsent = unsent_.find(key); unsent != unsent_.end()) {
    overlay(fields, unsent->second.fields);
  }
  auto pending = pending_.find(key);
  if (pending != pending_.end()) overlay(fields, pending->second.fields);
  return fields;
}

ValueMap SyncService::effectiveDocument(Collection collection, const ValueMap& remote,
                                        const Target& target) {
  if (!sync::isMapCollection(collection)) return remote;
  const QString remoteTime = textOf(remote, "updatedAt");
  const ValueMap mine = overlayFor(target.path, target.key, remoteTime);
  if (mine.empty()) return remote;
  ValueMap effective = remote;
  overlay(effective, mine);
  // The later change time of the two stands for the document.
  if (remoteTime > textOf(effective, "updatedAt")) effective["updatedAt"] = remoteTime;
  return effective;
}

// ---- Pushes ----

void SyncService::pushToFirestore(const QString& collection, const Json& fields,
                                  const QString& docId, const QString& uid) {
  VT_ASSERT_UI_THREAD();
  if (!isActiveForUid(uid)) return;
  const Target target = documentTarget(uid, collection, docId);
  ValueMap values = Value::mapFromJson(fields);
  noteUnsent(target, values);
  enqueue(target, std::move(values), 0, options_.pushDelay);
}

void SyncService::pushUserDocToFirestore(const Json& fields, const QString& uid) {
  VT_ASSERT_UI_THREAD();
  if (!isActiveForUid(uid)) return;
  enqueue(userDocTarget(uid), Value::mapFromJson(fields), 0, options_.pushDelay);
}

QCoro::Task<void> SyncService::pushToFirestoreNow(Json fields, QString blockId, QString uid) {
  VT_ASSERT_UI_THREAD();
  if (!isActiveForUid(uid)) co_return;
  const Target target = documentTarget(uid, QStringLiteral("timeBlocks"), blockId);
  // A write of the block still on its way lands first: it must not land over the deletion.
  std::shared_ptr<bool> alive = alive_;
  for (auto it = inFlight_.find(target.key); it != inFlight_.end();
       it = inFlight_.find(target.key)) {
    AsyncGate gate = it->second;
    co_await gate.opened();
    if (!*alive) co_return;
  }
  timers_.cancel(target.key);
  deferred_.erase(target.key);
  ValueMap payload;
  int attempts = 0;
  if (auto it = pending_.find(target.key); it != pending_.end()) {
    payload = std::move(it->second.fields);
    attempts = it->second.attempts;
    pending_.erase(it);
  }
  overlay(payload, Value::mapFromJson(fields));
  co_await write(target, std::move(payload), attempts, true, "pushToFirestoreNow");
}

void SyncService::enqueue(const Target& target, ValueMap fields, int attempts,
                          std::chrono::milliseconds delay) {
  auto [it, inserted] = pending_.try_emplace(target.key);
  Pending& pending = it->second;
  pending.target = target;
  overlay(pending.fields, fields);
  pending.attempts = std::max(pending.attempts, attempts);
  const QString key = target.key;
  timers_.schedule(key, delay, [this, key]() { fire(key); });
}

void SyncService::fire(const QString& key) {
  auto it = pending_.find(key);
  if (it == pending_.end()) return;
  // One write per document at a time: an earlier write answered late must not land over this
  // one. This one is started when that one has ended.
  if (inFlight_.count(key)) {
    deferred_.insert(key);
    return;
  }
  Pending pending = std::move(it->second);
  pending_.erase(it);
  if (!pending.target.userDoc && (pending.attempts > 0 || pending.resent)) {
    if (auto stamp = pending.fields.find("updatedAt");
        stamp != pending.fields.end() && stamp->second.isString()) {
      stamp->second = Value(nowText());
    }
  }
  spawn(write(pending.target, std::move(pending.fields), pending.attempts, false,
              pending.target.userDoc ? "pushUserDocToFirestore" : "pushToFirestore"));
}

std::chrono::milliseconds SyncService::retryDelay(int attempts) const {
  auto delay = options_.retryInitialDelay;
  for (int i = 1; i < attempts && delay < options_.retryMaxDelay; ++i) delay *= 2;
  return std::min(delay, options_.retryMaxDelay);
}

void SyncService::retryLater(const Target& target, ValueMap fields, int attempts) {
  // A newer hand-over for the document wins over the failed fields.
  if (auto it = pending_.find(target.key); it != pending_.end()) {
    overlay(fields, it->second.fields);
    it->second.fields = std::move(fields);
    it->second.attempts = attempts;
    const QString key = target.key;
    timers_.schedule(key, retryDelay(attempts), [this, key]() { fire(key); });
    return;
  }
  Pending pending;
  pending.target = target;
  pending.fields = std::move(fields);
  pending.attempts = attempts;
  pending_[target.key] = std::move(pending);
  const QString key = target.key;
  timers_.schedule(key, retryDelay(attempts), [this, key]() { fire(key); });
}

QCoro::Task<> SyncService::write(Target target, ValueMap fields, int attempts, bool passOnFailure,
                                 const char* operation) {
  std::shared_ptr<bool> alive = alive_;
  std::shared_ptr<firestore::Firestore> db = firestore_;
  writes_.begin();
  AsyncGate ended;
  inFlight_[target.key] = ended;
  std::uint64_t remembered = 0;
  std::exception_ptr failure;
  try {
    if (target.userDoc) {
      std::vector<firestore::Write> writes;
      if (fields.count("settings")) {
        // The whole settings map is replaced: a key removed locally is removed in the cloud.
        fields["settingsUpdatedAt"] = nowText();
        writes.push_back(
            {target.path, ValueMap{{"settings", Value::deleteField()}}, SetMode::merge});
      }
      writes.push_back({target.path, fields, SetMode::merge});
      co_await db->commit(std::move(writes));
    } else {
      remembered = remember(target.path, fields);
      co_await db->doc(target.path).set(fields, SetMode::merge);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (!*alive) {
    ended.open();
    co_return;
  }
  if (!failure) {
    if (remembered) markWritten(target.path, remembered);
    confirmWritten(target, fields);
    writeEnded(target.key, ended);
    writes_.end();
    co_return;
  }
  if (remembered) forget(target.path, remembered);
  const QString text = errorText(failure);
  if (target.userDoc) {
    log::debug(QStringLiteral("SyncService: pushUserDocToFirestore failed: ") + text);
  } else {
    log::debug(QStringLiteral("SyncService: ") + QLatin1String(operation) +
               QStringLiteral(" failed for ") + target.key + QStringLiteral(": ") + text);
  }
  if (!retryable(failure)) {
    // Refused as such: sending it again later cannot help either.
    confirmWritten(target, fields);
  } else if (isActiveForUid(target.uid)) {
    retryLater(target, std::move(fields), attempts + 1);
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

QCoro::Task<> SyncService::writeReconciled(QString uid, std::vector<sync::LocalDocument> docs) {
  std::shared_ptr<bool> alive = alive_;
  std::shared_ptr<firestore::Firestore> db = firestore_;
  writes_.begin();
  for (std::size_t start = 0; start < docs.size(); start += firestore::kMaxWritesPerBatch) {
    const std::size_t end = std::min(docs.size(), start + firestore::kMaxWritesPerBatch);
    std::vector<firestore::Write> writes;
    std::vector<std::pair<Target, std::uint64_t>> entries;
    for (std::size_t i = start; i < end; ++i) {
      const auto& doc = docs[i];
      Target target =
          documentTarget(uid, QLatin1String(sync::collectionName(doc.collection)), doc.id);
      entries.emplace_back(target, remember(target.path, doc.fields));
      writes.push_back({target.path, doc.fields, SetMode::merge});
    }
    std::exception_ptr failure;
    try {
      co_await db->commit(std::move(writes));
    } catch (...) {
      failure = std::current_exception();
    }
    if (!*alive) co_return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const auto& [target, id] = entries[i];
      if (!failure) {
        markWritten(target.path, id);
        continue;
      }
      forget(target.path, id);
      log::debug(QStringLiteral("SyncService: pushToFirestore failed for ") + target.key +
                 QStringLiteral(": ") + errorText(failure));
      if (isActiveForUid(uid) && retryable(failure)) {
        retryLater(target, docs[start + i].fields, 1);
      }
    }
  }
  writes_.end();
}

void SyncService::noteUnsent(const Target& target, const ValueMap& fields) {
  if (!prefs_ || target.userDoc || !isMapDocumentKey(target.key)) return;
  loadUnsent(target.uid);
  Pending& entry = unsent_[target.key];
  entry.target = target;
  overlay(entry.fields, fields);
  saveUnsent(target.uid);
}

void SyncService::confirmWritten(const Target& target, const ValueMap& fields) {
  auto it = unsent_.find(target.key);
  if (it == unsent_.end()) return;
  bool changed = false;
  for (const auto& [name, value] : fields) {
    auto field = it->second.fields.find(name);
    if (field == it->second.fields.end()) continue;
    // A late write carries a later change time than the one noted.
    const bool stampCovered = name == "updatedAt" && field->second.isString() && value.isString() &&
                              !(value.asQString() < field->second.asQString());
    if (!stampCovered && !(field->second == value)) continue;
    it->second.fields.erase(field);
    changed = true;
  }
  if (it->second.fields.empty()) unsent_.erase(it);
  if (changed) saveUnsent(target.uid);
}

void SyncService::loadUnsent(const QString& uid) {
  if (!prefs_ || !unsentLoaded_.insert(uid).second) return;
  const auto text = prefs_->getString(QLatin1String(kUnsentKeyPrefix) + uid);
  if (!text) return;
  const QByteArray bytes = text->toUtf8();
  const Json stored =
      Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  if (!stored.is_object()) return;
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    const Json& entry = it.value();
    if (!entry.is_object() || !entry.contains("collection") || !entry.contains("id") ||
        !entry["collection"].is_string() || !entry["id"].is_string()) {
      continue;
    }
    const Target target =
        documentTarget(uid, QString::fromStdString(entry["collection"].get<std::string>()),
                       QString::fromStdString(entry["id"].get<std::string>()));
    if (!isMapDocumentKey(target.key)) continue;
    // Hand-overs made since the start win over the stored ones.
    ValueMap fields = Value::mapFromJson(entry.value("fields", Json::object()));
    Pending& current = unsent_[target.key];
    overlay(fields, current.fields);
    current.target = target;
    current.fields = std::move(fields);
  }
}

void SyncService::saveUnsent(const QString& uid) {
  if (!prefs_) return;
  Json stored = Json::object();
  for (const auto& [key, entry] : unsent_) {
    if (entry.target.uid != uid) continue;
    try {
      Json fields = Value::mapToJson(entry.fields);
      stored[key.toStdString()] =
          Json{{"collection", key.section(QLatin1Char('/'), 1, 1).toStdString()},
               {"id", key.section(QLatin1Char('/'), 2).toStdString()},
               {"fields", std::move(fields)}};
    } catch (...) {
      // A value without a JSON form is not kept across runs.
    }
  }
  const QString prefKey = QLatin1String(kUnsentKeyPrefix) + uid;
  auto done = stored.empty() ? prefs_->remove(prefKey)
                             : prefs_->setString(prefKey, QString::fromStdString(stored.dump()));
  spawn(std::move(done));
}

void SyncService::resendUnsent(const QString& uid) {
  loadUnsent(uid);
  std::vector<Pending> waiting;
  for (const auto& [key, entry] : unsent_) {
    if (entry.target.uid == uid && !pending_.count(key)) waiting.push_back(entry);
  }
  for (auto& entry : waiting) {
    const QString key = entry.target.key;
    enqueue(entry.target, std::move(entry.fields), 0, options_.pushDelay);
    pending_[key].resent = true;
  }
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
  if (isActiveForUid(uid)) return;
  if (active_) stopRealtimeSync();
  active_ = true;
  activeUid_ = uid;
  ++generation_;
  setRealtimeError(std::nullopt);
  for (Collection collection : sync::kAllCollections) attach(collection, uid);
  resendUnsent(uid);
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
  // Hand-overs still waiting are written now, not dropped.
  timers_.flushAll();
  remembered_.clear();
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
  const QString name = QLatin1String(sync::collectionName(collection));
  std::set<QString> reconciled;
  if (listener->first) {
    listener->first = false;
    if (!runMayWrite(uid)) {
      log::debug(SyncRunAbandoned(uid).message());
      stopRealtimeSync();
      co_return;
    }
    reconciled = co_await reconcile(listener, snapshot.docs);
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
    if (reconciled.count(id)) continue;
    if (change.type == DocumentChange::Type::removed) {
      ops.push_back({id, true});
      rows.push_back(sync::planDelete(*db_, collection, id));
      continue;
    }
    if (!change.document.exists()) continue;
    const Target target = documentTarget(uid, name, id);
    const ValueMap& remote = change.document.data();
    if (takeEcho(target.path, textOf(remote, "updatedAt")) && !sync::isMapCollection(collection)) {
      continue;
    }
    try {
      rows.push_back(sync::planUpsert(*db_, collection, id,
                                      effectiveDocument(collection, remote, target),
                                      sync::MapMerge::keyWise, now));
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

QCoro::Task<std::set<QString>> SyncService::reconcile(std::shared_ptr<Listener> listener,
                                                      std::vector<DocumentSnapshot> docs) {
  std::shared_ptr<bool> alive = alive_;
  std::set<QString> pushed;
  std::map<QString, QString> remoteTimes;
  for (const auto& doc : docs) remoteTimes[doc.id()] = textOf(doc.data(), "updatedAt");
  std::vector<sync::LocalDocument> local;
  try {
    local = co_await sync::readLocalDocuments(*db_, listener->collection);
  } catch (...) {
    if (*alive) {
      log::debug(QStringLiteral("SyncService: reconcile read failed for ") + listener->path +
                 QStringLiteral(": ") + errorText(std::current_exception()));
    }
    co_return pushed;
  }
  if (!*alive || listener->generation != generation_) co_return pushed;
  std::vector<sync::LocalDocument> toPush;
  const QString name = QLatin1String(sync::collectionName(listener->collection));
  for (auto& doc : local) {
    auto it = remoteTimes.find(doc.id);
    if (it != remoteTimes.end() && !(doc.updatedAt > it->second)) continue;
    // A document with a hand-over waiting or on its way is written by that hand-over (for
    // templates and reviews only its keys, not the whole local copy over keys another device
    // may have changed); a second write of it here would race the first.
    const Target target = documentTarget(listener->uid, name, doc.id);
    if (unsent_.count(target.key) || pending_.count(target.key) || remembered_.count(target.path)) {
      continue;
    }
    pushed.insert(doc.id);
    toPush.push_back(std::move(doc));
  }
  if (!toPush.empty()) {
    log::debug(QStringLiteral("SyncService: pushing ") + QString::number(toPush.size()) +
               QStringLiteral(" local documents that ") + listener->path +
               QStringLiteral(" lacks or holds older"));
    spawn(writeReconciled(listener->uid, std::move(toPush)));
  }
  co_return pushed;
}

QCoro::Task<> SyncService::reconcileSettings(QString uid, std::uint64_t generation) {
  std::shared_ptr<bool> alive = alive_;
  RunGuard run(alive, runs_);
  try {
    const DocumentSnapshot userDoc = co_await firestore_->doc(userPath(uid)).get();
    if (!*alive || generation != generation_) co_return;
    const auto local = co_await sync::readLocalSettings(*db_);
    if (!*alive || generation != generation_ || !local || !local->settings) co_return;
    const Value* remote = userDoc.get("settings");
    QString remoteTime = textOf(userDoc.data(), "settingsUpdatedAt");
    if (remoteTime.isEmpty()) remoteTime = textOf(userDoc.data(), "updatedAt");
    const bool cloudLacks = !remote || !remote->isMap();
    const bool localNewer = !remoteTime.isEmpty() && local->updatedAt > remoteTime;
    if (!cloudLacks && !localNewer) co_return;
    Json fields = Json::object();
    fields["settings"] = *local->settings;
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
  loadUnsent(uid);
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
          const Target target = documentTarget(uid, entry.collection, doc.id());
          rows.push_back(sync::planUpsert(*db_, collection, doc.id(),
                                          effectiveDocument(collection, doc.data(), target),
                                          sync::MapMerge::newerWins, now));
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
      QString remoteTime = textOf(userDoc.data(), "settingsUpdatedAt");
      if (remoteTime.isEmpty()) remoteTime = textOf(userDoc.data(), "updatedAt");
      std::optional<QString> knownTime;
      if (!remoteTime.isEmpty()) knownTime = remoteTime;
      auto write = sync::writeSettingsFromFirestore(*db_, settings->toJson(), knownTime, nowText());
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
    items.push_back({userPath(uid),
                     ValueMap{{"settings", Value::fromJson(*settings->settings)},
                              {"settingsUpdatedAt", settings->updatedAt}},
                     true});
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
