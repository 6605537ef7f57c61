/*
 * Runs each write on the local store, gathers the cloud changes it caused and passes them to the
 * sync service once the write has completed. recording supplies a store whose callback notes every
 * change twice: in the database, through the write's own transaction, and in a Recording in
 * memory. handOver then empties that Recording. Operations not overridden here are left to the
 * forwarding base, which works on the same local store.
 */
#include "data/repositories/synced_planner_repository.h"

#include "core/utils/planner_rules.h"
#include "data/local/app_database.h"
#include "data/local/sync_outbox.h"
#include "data/repositories/local_planner_repository.h"
#include "data/services/sync_documents.h"
#include "data/services/sync_service_interface.h"
#include "platform/async/thread_check.h"

#include <mutex>
#include <vector>

namespace vt {

// The changes a write recorded, filled on the database's worker and read on the UI thread after
// the write completed.
struct SyncedPlannerRepository::Recording {
  std::mutex mutex;
  std::vector<LocalPlannerRepository::CloudChange> changes;

  // Hands the list over without copying and leaves it empty, so a second call would give nothing.
  // The lock is held until the returned vector has been built.
  std::vector<LocalPlannerRepository::CloudChange> take() {
    std::lock_guard lock(mutex);
    return std::move(changes);
  }
};

// The base is initialised before the members, so it receives its copy of `local` before local_
// takes the pointer by move.
SyncedPlannerRepository::SyncedPlannerRepository(std::shared_ptr<LocalPlannerRepository> local,
                                                 std::shared_ptr<AppDatabase> database,
                                                 std::shared_ptr<SyncServiceInterface> sync,
                                                 QString uid)
    : ForwardingPlannerRepository(local),
      local_(std::move(local)),
      db_(std::move(database)),
      sync_(std::move(sync)),
      uid_(std::move(uid)) {}

// Called once per write with a fresh Recording, which keeps the changes of overlapping writes
// apart.
std::shared_ptr<LocalPlannerRepository> SyncedPlannerRepository::recording(
    std::shared_ptr<Recording> changes) const {
  // The recorder runs inside a transaction of the database, which therefore outlives it.
  return local_->recordingTo(
      [changes, database = db_.get(), uid = uid_](sql::Transaction& tx,
                                                  const LocalPlannerRepository::CloudChange& c) {
        // The user document is recorded under the user id, whatever document id the change
        // carries. Using `tx` ties this record to the planner rows: they are committed or rolled
        // back together.
        const bool userDoc = c.collection == QLatin1String(SyncOutbox::kUserDocCollection);
        sync::recordLocalChange(tx, *database, uid, c.collection, userDoc ? uid : c.docId,
                                c.fields, PlannerRules::changeTimeNow());
        // Locked only for the append, not during the database work above. A throw from that work
        // skips the append.
        std::lock_guard lock(changes->mutex);
        changes->changes.push_back(c);
      });
}

// Passes the changes on in the order they were recorded. The service and the user id are copied
// into locals, so the loop does not go through `this` after a suspension. An empty list sends
// nothing.
QCoro::Task<> SyncedPlannerRepository::handOver(std::shared_ptr<Recording> changes) {
  auto sync = sync_;
  const QString uid = uid_;
  for (auto& change : changes->take()) {
    if (change.collection == QLatin1String(SyncOutbox::kUserDocCollection)) {
      sync->pushUserDocToFirestore(change.fields, uid);
    } else if (change.deletion) {
      // Only a deletion is awaited; the other pushes are just handed to the service. For create,
      // create, delete, the first two calls return at once and the write finishes after the third.
      // Changes that follow a deletion wait for it too.
      auto push = sync->pushToFirestoreNow(std::move(change.fields), change.docId, uid);
      co_await std::move(push);
    } else {
      sync->pushToFirestore(change.collection, change.fields, change.docId, uid);
    }
  }
}

// The body shared by writes without a result. `store` is a named local because it must outlive the
// task it returned. A failed local write throws at the first co_await, so handOver is not reached
// and nothing is pushed. `call` is expanded once, which is why arguments may be moved in it. The
// macro declares locals, so use it once per function and do not name a parameter `changes`,
// `store`, `local` or `handed`.
#define VT_SYNCED_WRITE(call)                   \
  VT_ASSERT_UI_THREAD();                        \
  auto changes = std::make_shared<Recording>(); \
  auto store = recording(changes);              \
  auto local = store->call;                     \
  co_await std::move(local);                    \
  auto handed = handOver(std::move(changes));   \
  co_await std::move(handed)

// Written out because the macro has no place for a result: the id must be kept while the changes
// are handed over, and the caller gets it only after that.
QCoro::Task<QString> SyncedPlannerRepository::createTimeBlock(TimeBlockFields fields) {
  VT_ASSERT_UI_THREAD();
  auto changes = std::make_shared<Recording>();
  auto store = recording(changes);
  auto local = store->createTimeBlock(std::move(fields));
  QString id = co_await std::move(local);
  auto handed = handOver(std::move(changes));
  co_await std::move(handed);
  co_return id;
}

QCoro::Task<QStringList> SyncedPlannerRepository::replaceTimeBlocks(
    std::vector<TimeBlockFields> created, QStringList deleted) {
  VT_ASSERT_UI_THREAD();
  auto changes = std::make_shared<Recording>();
  auto store = recording(changes);
  // One store call covers both lists, so all their changes land in one Recording and are handed
  // over in one pass.
  auto local = store->replaceTimeBlocks(std::move(created), std::move(deleted));
  QStringList ids = co_await std::move(local);
  auto handed = handOver(std::move(changes));
  co_await std::move(handed);
  co_return ids;
}

QCoro::Task<> SyncedPlannerRepository::updateTimeBlock(QString blockId, TimeBlockFields fields) {
  VT_SYNCED_WRITE(updateTimeBlock(std::move(blockId), std::move(fields)));
}

QCoro::Task<> SyncedPlannerRepository::deleteTimeBlock(QString blockId) {
  VT_SYNCED_WRITE(deleteTimeBlock(blockId));
}

QCoro::Task<> SyncedPlannerRepository::updateTimeBlockExternalSync(
    QString blockId, std::optional<QString> externalEventId, std::optional<QString> syncHash) {
  VT_SYNCED_WRITE(updateTimeBlockExternalSync(blockId, externalEventId, syncHash));
}

// A cycle that already exists is left untouched; when a write records no change, handOver has
// nothing to send.
QCoro::Task<> SyncedPlannerRepository::ensureCycleExists(int cycleIndex, DateTime startDate) {
  VT_SYNCED_WRITE(ensureCycleExists(cycleIndex, startDate));
}

QCoro::Task<> SyncedPlannerRepository::saveCycleGoal(QString cycleId, QString goal) {
  VT_SYNCED_WRITE(saveCycleGoal(cycleId, goal));
}

QCoro::Task<> SyncedPlannerRepository::saveCycleGoalTodos(QString cycleId, Json todos) {
  VT_SYNCED_WRITE(saveCycleGoalTodos(cycleId, std::move(todos)));
}

QCoro::Task<> SyncedPlannerRepository::saveCycleHabitItems(QString cycleId, Json items) {
  VT_SYNCED_WRITE(saveCycleHabitItems(cycleId, std::move(items)));
}

QCoro::Task<> SyncedPlannerRepository::saveWeeklyTemplateField(QString field, QString value,
                                                               DateTime weekStart) {
  VT_SYNCED_WRITE(saveWeeklyTemplateField(field, value, weekStart));
}

QCoro::Task<> SyncedPlannerRepository::saveWeeklyTemplateFields(Json fields, DateTime weekStart) {
  VT_SYNCED_WRITE(saveWeeklyTemplateFields(std::move(fields), weekStart));
}

QCoro::Task<> SyncedPlannerRepository::saveWeeklyTemplateSection(SectionRows items, QString key,
                                                                 DateTime weekStart) {
  VT_SYNCED_WRITE(saveWeeklyTemplateSection(std::move(items), key, weekStart));
}

// What goes to the cloud is the `fields` of the changes the store reported, not `data` as passed
// in.
QCoro::Task<> SyncedPlannerRepository::saveReviewData(DateTime weekStart, Json data) {
  VT_SYNCED_WRITE(saveReviewData(weekStart, std::move(data)));
}

QCoro::Task<> SyncedPlannerRepository::setSleepHoursForDay(DateTime day, double hours) {
  VT_SYNCED_WRITE(setSleepHoursForDay(day, hours));
}

QCoro::Task<> SyncedPlannerRepository::saveUserSettings(Json settings) {
  VT_SYNCED_WRITE(saveUserSettings(std::move(settings)));
}

#undef VT_SYNCED_WRITE

}  // namespace vt
