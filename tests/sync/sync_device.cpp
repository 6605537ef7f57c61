/*
 * Drives one simulated device synchronously: each helper starts an asynchronous operation and
 * blocks in wait() until it ends, rethrowing its error. Writes go through a synced store made for
 * the given user, while reads use the local database or local store, so a test sees what has
 * actually arrived on this device. All stores share the same database and engine.
 */
#include "tests/sync/sync_device.h"

#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "tests/support/wait.h"

namespace vt::test {

namespace {

// Wraps any condition in a query, not just a match on id; createBlock passes title and start time.
sql::Query byId(const sql::Expr& e) {
  sql::Query q;
  q.where(e);
  return q;
}

}  // namespace

QString docPath(const QString& uid, const char* collection, const QString& id) {
  return QStringLiteral("users/") + uid + QLatin1Char('/') + QLatin1String(collection) +
         QLatin1Char('/') + id;
}

// The initialisers follow the member order in the class, and each needs the ones before it: the
// path needs the folder, the database the path, and the engine both database and preferences.
SyncDevice::SyncDevice(std::shared_ptr<firestore::Firestore> firestore,
                       std::shared_ptr<firebase::FirebaseAuth> auth, SyncService::Options options)
    : dbPath(dir.filePath(QStringLiteral("vantrel.sqlite"))),
      db(std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(dbPath))),
      local(std::make_shared<LocalPlannerRepository>(db)),
      prefs(wait(SharedPreferences::open(dir.filePath(QStringLiteral("prefs.json"))))),
      engine(std::make_shared<SyncService>(db, std::move(firestore), std::move(auth), prefs,
                                           options)) {}

// Stops the mirror first, then gives pending writes and runs up to five seconds each. Errors and
// timeouts are swallowed because an exception leaving a destructor would end the program; if the
// first wait throws, the second is skipped. The engine pointer must not be null here, so a test
// that resets it has to assign a new one.
SyncDevice::~SyncDevice() {
  engine->stopRealtimeSync();
  try {
    wait(engine->waitForWrites(), 5000);
    wait(engine->waitForRuns(), 5000);
  } catch (...) {
  }
}

void SyncDevice::own(const QString& uid) {
  wait(prefs->setString(QStringLiteral("current_db_owner_uid"), uid));
}

// Makes a new store on each call, so one device can write for different users over the same local
// data.
std::shared_ptr<SyncedPlannerRepository> SyncDevice::store(const QString& uid) {
  return std::make_shared<SyncedPlannerRepository>(local, db, engine, uid);
}

QString SyncDevice::createBlock(const QString& uid, const QString& title, const DateTime& start,
                                const DateTime& end) {
  wait(store(uid)->createTimeBlock(
      vt::TimeBlockFields{title, QStringLiteral("growth"), 1, start, end}));
  sql::Query q =
      byId(LocalTimeBlocksTable::title == title &&
           LocalTimeBlocksTable::startAtMs == std::int64_t(start.millisecondsSinceEpoch()));
  // Title and start time need not be unique, so the newest match is taken as the block just
  // created.
  q.orderBy(LocalTimeBlocksTable::createdAt.desc());
  const auto row = wait(db->selectOne(db->localTimeBlocks(), q));
  // The hand-over of a new block runs in the background after the create.
  spin(50);
  return row->id;
}

void SyncDevice::updateBlock(const QString& uid, const QString& id, const QString& title,
                             const DateTime& start, const DateTime& end) {
  wait(store(uid)->updateTimeBlock(
      id, vt::TimeBlockFields{title, QStringLiteral("growth"), 1, start, end}));
}

void SyncDevice::deleteBlock(const QString& uid, const QString& id) {
  wait(store(uid)->deleteTimeBlock(id));
}

void SyncDevice::saveTemplateField(const QString& uid, const DateTime& week, const QString& field,
                                   const QString& value) {
  wait(store(uid)->saveWeeklyTemplateField(field, value, week));
}

void SyncDevice::saveReview(const QString& uid, const DateTime& cycleStart, const Json& data) {
  wait(store(uid)->saveReviewData(cycleStart, data));
}

void SyncDevice::setSleep(const QString& uid, const DateTime& day, double hours) {
  wait(store(uid)->setSleepHoursForDay(day, hours));
}

void SyncDevice::saveSettings(const QString& uid, const Json& settings) {
  wait(store(uid)->saveUserSettings(settings));
}

// Applies no status filter, so a row marked "deleted" is still returned; nullopt means there is no
// row.
std::optional<LocalTimeBlock> SyncDevice::block(const QString& id) {
  return wait(db->selectOne(db->localTimeBlocks(), byId(LocalTimeBlocksTable::id == id)));
}

Json SyncDevice::templateData(const DateTime& week) {
  const auto row =
      wait(db->selectOne(db->localWeeklyTemplates(),
                         byId(LocalWeeklyTemplatesTable::id == PlannerDateUtils::dateKey(week))));
  // A week without a row reads as an empty object, so callers can use value() with a default.
  return row ? LocalPlannerRepository::decodeJsonMap(row->data) : Json::object();
}

Json SyncDevice::reviewData(const DateTime& cycleStart) {
  return wait(local->getReviewData(cycleStart));
}

std::optional<double> SyncDevice::sleepHours(const DateTime& day) {
  const auto row = wait(
      db->selectOne(db->localSleep(), byId(LocalSleepTable::id == PlannerDateUtils::dateKey(day))));
  // Keeps a day without a record apart from a recorded 0 hours.
  if (!row) return std::nullopt;
  return row->hours;
}

Json SyncDevice::settings() { return wait(local->getUserSettings()); }

// Counts every row in the table, whatever its status.
int SyncDevice::blockCount() { return static_cast<int>(wait(db->count(db->localTimeBlocks()))); }

}  // namespace vt::test
