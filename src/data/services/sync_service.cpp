/*
 * Ties the parts of the mirror together: it starts and stops sessions, passes hand-overs to the
 * push queue and turns the read made before a start into data for the import or into counts. A
 * start marks the session active under a new generation before it attaches listeners and sends the
 * outbox; a stop advances the generation again, so work of the old session can tell it is
 * outdated. Coroutines here that touch the engine after a suspension check the shared life flag
 * first.
 */
#include "data/services/sync_service.h"

#include "platform/async/task.h"
#include "platform/async/thread_check.h"
#include "platform/logging/log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <map>
#include <set>

namespace vt {

// The parts keep references to one another, so the member order in the class matters: the context
// is built first and destroyed last, and each part is declared after those it is given.
SyncService::SyncService(std::shared_ptr<AppDatabase> database,
                         std::shared_ptr<firestore::Firestore> firestore,
                         std::shared_ptr<firebase::FirebaseAuth> auth,
                         std::shared_ptr<SharedPreferences> prefs, Options options)
    : context_(std::move(database), std::move(firestore), std::move(auth), std::move(prefs)),
      pushes_(context_, SyncPushQueue::Options{options.pushDelay, options.retryInitialDelay,
                                               options.retryMaxDelay}),
      unsent_(context_, pushes_),
      listeners_(context_, pushes_, unsent_, [this]() { stopRealtimeSync(); }),
      download_(context_, unsent_, listeners_),
      upload_(context_, SyncUpload::Options{options.retryInitialDelay, options.retryMaxDelay}) {
  if (auto* app = QCoreApplication::instance()) {
    std::weak_ptr<bool> alive = context_.alive;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [this, alive]() {
      if (alive.lock()) flushBeforeExit();
    });
  }
}

SyncService::~SyncService() {
  // Stopping comes first, while the life flag is still true, so the waiting writes are started by
  // a living engine. Clearing the flag afterwards makes suspended coroutines return before they
  // touch members that are gone.
  stopRealtimeSync();
  *context_.alive = false;
}

bool SyncService::isActiveForUid(const QString& uid) const { return context_.isActiveForUid(uid); }

bool SyncService::listenersLive() const { return context_.active && listeners_.live(); }

Stream<std::optional<QString>> SyncService::realtimeErrorChanges() const {
  return listeners_.errorChanges();
}

// ---- Pushes ----

void SyncService::pushToFirestore(const QString& collection, const Json& /*fields*/,
                                  const QString& docId, const QString& uid) {
  VT_ASSERT_UI_THREAD();
  // The outbox holds the change; without the mirror it is sent at the user's next start.
  if (!isActiveForUid(uid)) return;
  // Only the document's address goes on; the handed-over fields are ignored, because the values to
  // send are read from the outbox.
  pushes_.handOver(SyncPushTarget::document(uid, collection, docId));
}

void SyncService::pushUserDocToFirestore(const Json& /*fields*/, const QString& uid) {
  VT_ASSERT_UI_THREAD();
  if (!isActiveForUid(uid)) return;
  pushes_.handOver(SyncPushTarget::userDocument(uid));
}

QCoro::Task<void> SyncService::pushToFirestoreNow(Json /*fields*/, QString blockId, QString uid) {
  VT_ASSERT_UI_THREAD();
  if (!isActiveForUid(uid)) co_return;
  auto write =
      pushes_.sendNow(SyncPushTarget::document(uid, QStringLiteral("timeBlocks"), blockId));
  co_await std::move(write);
}

QCoro::Task<int> SyncService::outboxSize(QString uid) {
  auto size = unsent_.size(std::move(uid));
  co_return co_await std::move(size);
}

QCoro::Task<> SyncService::waitForWrites() { co_await pushes_.idle(); }

QCoro::Task<> SyncService::waitForRuns() { co_await context_.runs.idle(); }

bool SyncService::flushBeforeExit(std::chrono::milliseconds limit) {
  VT_ASSERT_UI_THREAD();
  // The stop turns waiting hand-overs into started writes, so the count below covers them too.
  stopRealtimeSync();
  if (pushes_.writeCount() == 0) return true;
  QEventLoop loop;
  QElapsedTimer elapsed;
  elapsed.start();
  while (pushes_.writeCount() > 0 && elapsed.elapsed() < limit.count()) {
    // Wakes the nested loop every 10 ms so that both conditions are tested again even when no
    // event arrives. The wait can therefore pass the limit by about one round, and a limit of zero
    // does not wait at all.
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return pushes_.writeCount() == 0;
}

// ---- Start and stop ----

void SyncService::startRealtimeSync(const QString& uid) {
  VT_ASSERT_UI_THREAD();
  // A failed listener makes a start for the same user go through the stop below, which is how that
  // listener gets attached again.
  if (isActiveForUid(uid) && !listeners_.error()) return;
  if (context_.active) stopRealtimeSync();
  context_.active = true;
  context_.activeUid = uid;
  // Taken after the possible stop, which advances the generation as well: from 4, the stop makes
  // it 5 and this start 6, the number the tasks below must carry.
  const std::uint64_t generation = context_.advanceGeneration();
  listeners_.clearError();
  // The listeners of the start's read, when it held them for this user; otherwise new ones.
  if (!listeners_.adoptHeld(uid)) spawn(listeners_.attach(uid));
  // The lambda captures nothing and takes all it needs as parameters: those are kept in the
  // coroutine's frame, while the lambda object itself is gone at the end of this statement. The
  // import goes first so that sendAll also finds the older hand-overs it moved.
  spawn([](SyncUnsentStore* unsent, QString user, std::uint64_t session,
           std::shared_ptr<bool> alive) -> QCoro::Task<> {
    co_await unsent->importLegacy(user);
    if (!*alive) co_return;
    co_await unsent->sendAll(user, session);
  }(&unsent_, uid, generation, context_.alive));
  spawn(listeners_.checkSettings(uid, generation));
  log::debug(QStringLiteral("SyncService: realtime sync started for uid=") + uid);
}

void SyncService::stopRealtimeSync() {
  VT_ASSERT_UI_THREAD();
  // Runs even when the mirror is not active, so a stop also drops a read held for a later start.
  context_.advanceGeneration();
  listeners_.cancel();
  const bool wasActive = context_.active;
  context_.active = false;
  context_.activeUid.reset();
  // Hand-overs still waiting are sent now; a failure leaves them in the outbox.
  pushes_.flushWaiting();
  listeners_.clearError();
  if (wasActive) log::debug(QStringLiteral("SyncService: realtime sync stopped"));
}

// ---- Download and upload ----

QCoro::Task<std::optional<MigrationCollectionsRead>> SyncService::readCollectionsForStart(
    QString uid) {
  VT_ASSERT_UI_THREAD();
  if (context_.active) co_return std::nullopt;
  // Copied before the first suspension, since the engine may be gone when the read ends; the flag
  // is then the only thing that may be looked at.
  std::shared_ptr<bool> alive = context_.alive;
  auto read = listeners_.readForStart(std::move(uid), false);
  std::optional<SyncListeners::StartRead> start = co_await std::move(read);
  if (!*alive || !start) co_return std::nullopt;
  MigrationCollectionsRead whole;
  // Each collection as it stands now: the first snapshot with the changes since laid over it.
  for (std::size_t c = 0; c < start->snapshots.size(); ++c) {
    firestore::QuerySnapshot& snapshot = start->snapshots[c];
    // With first documents a, b and c, and later changes that modify a, remove b and add d, the
    // result lists the new a, then c and d, ordered by id. A collection without later changes
    // keeps its snapshot as delivered.
    if (!start->later[c].empty()) {
      std::map<QString, firestore::DocumentChange> documents;
      for (firestore::DocumentChange& change : snapshot.changes) {
        const QString id = change.document.id();
        documents[id] = std::move(change);
      }
      for (firestore::DocumentChange& change : start->later[c]) {
        const QString id = change.document.id();
        if (change.type == firestore::DocumentChange::Type::removed) {
          documents.erase(id);
        } else {
          // The result promises every document as added, so a later modification must not show up
          // as one.
          change.type = firestore::DocumentChange::Type::added;
          documents[id] = std::move(change);
        }
      }
      snapshot.changes.clear();
      for (auto& [id, change] : documents) snapshot.changes.push_back(std::move(change));
    }
    whole.snapshots.push_back(std::move(snapshot));
  }
  // The callback may outlive the engine, so it holds the flag weakly and tests its value as well:
  // a coroutine that is still suspended can keep the flag in existence after the engine has ended.
  std::weak_ptr<bool> engine = alive;
  whole.imported = [this, engine, ticket = start->ticket](std::set<QString> skipped) {
    const auto living = engine.lock();
    if (living && *living) listeners_.markImported(ticket, std::move(skipped));
  };
  co_return whole;
}

QCoro::Task<std::optional<PlannerDataCounts>> SyncService::countStartRead(QString uid) {
  VT_ASSERT_UI_THREAD();
  if (context_.active) co_return std::nullopt;
  std::shared_ptr<bool> alive = context_.alive;
  auto read = listeners_.readForStart(std::move(uid), false);
  const std::optional<SyncListeners::StartRead> start = co_await std::move(read);
  if (!*alive || !start) co_return std::nullopt;
  std::vector<int> listed;
  for (std::size_t c = 0; c < start->snapshots.size(); ++c) {
    const firestore::QuerySnapshot& snapshot = start->snapshots[c];
    if (start->later[c].empty()) {
      listed.push_back(static_cast<int>(snapshot.changes.size()));
      continue;
    }
    // Collecting ids counts a document once however often it changed: three listed documents, one
    // of them modified later and one new, give 4. The documents themselves stay untouched.
    std::set<QString> ids;
    for (const firestore::DocumentChange& change : snapshot.changes) {
      ids.insert(change.document.id());
    }
    for (const firestore::DocumentChange& change : start->later[c]) {
      if (change.type == firestore::DocumentChange::Type::removed) {
        ids.erase(change.document.id());
      } else {
        ids.insert(change.document.id());
      }
    }
    listed.push_back(static_cast<int>(ids.size()));
  }
  // Fills up with zeros if fewer snapshots came than there are collections, so that the index
  // below stays in range.
  listed.resize(sync::kAllCollections.size());
  PlannerDataCounts counts;
  for (std::size_t c = 0; c < sync::kAllCollections.size(); ++c) {
    // There is no default case: a collection added to sync::kAllCollections needs its own case
    // here, or its count is dropped.
    switch (sync::kAllCollections[c]) {
      case sync::Collection::cycles:
        counts.cycles = listed[c];
        break;
      case sync::Collection::weeklyTemplates:
        counts.weeklyTemplates = listed[c];
        break;
      case sync::Collection::timeBlocks:
        counts.timeBlocks = listed[c];
        break;
      case sync::Collection::sleep:
        counts.sleep = listed[c];
        break;
      case sync::Collection::reviews:
        counts.reviews = listed[c];
        break;
    }
  }
  co_return counts;
}

QCoro::Task<FirestoreToLocalSyncResult> SyncService::downloadFirestoreToLocal(QString uid,
                                                                              Progress progress) {
  VT_ASSERT_UI_THREAD();
  auto run = download_.run(std::move(uid), std::move(progress));
  co_return co_await std::move(run);
}

QCoro::Task<SyncUploadResult> SyncService::uploadLocalDataToFirestore(QString uid,
                                                                      Progress progress) {
  // QCoro tasks begin running at the call, so this check and the start of the upload happen on the
  // caller's thread before anything is awaited.
  VT_ASSERT_UI_THREAD();
  auto run = upload_.run(std::move(uid), std::move(progress));
  co_return co_await std::move(run);
}

}  // namespace vt
