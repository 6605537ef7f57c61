#include "tests/sync/sync_device.h"

#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "tests/support/wait.h"

namespace vt::test {

namespace {

QString nowText() { return Clock::nowUtc().toIso8601String(); }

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

SyncDevice::SyncDevice(std::shared_ptr<firestore::Firestore> firestore,
                       std::shared_ptr<firebase::FirebaseAuth> auth, SyncService::Options options)
    : dbPath(dir.filePath(QStringLiteral("vantrel.sqlite"))),
      db(std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(dbPath))),
      local(std::make_shared<LocalPlannerRepository>(*db)),
      prefs(wait(SharedPreferences::open(dir.filePath(QStringLiteral("prefs.json"))))),
      engine(std::make_shared<SyncService>(db, std::move(firestore), std::move(auth), prefs,
                                           options)) {}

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

QString SyncDevice::createBlock(const QString& uid, const QString& title, const DateTime& start,
                                const DateTime& end) {
  wait(local->createTimeBlock(title, QStringLiteral("growth"), 1, start, end));
  sql::Query q =
      byId(LocalTimeBlocksTable::title == title &&
           LocalTimeBlocksTable::startAtMs == std::int64_t(start.millisecondsSinceEpoch()));
  q.orderBy(LocalTimeBlocksTable::createdAt.desc());
  const auto row = wait(db->selectOne(db->localTimeBlocks(), q));
  const QString now = nowText();
  Json fields{{"blockId", row->id.toStdString()},
              {"title", row->title.toStdString()},
              {"category", row->category.toStdString()},
              {"priority", row->priority},
              {"status", row->status.toStdString()},
              {"startAt", row->startAt.toStdString()},
              {"endAt", row->endAt.toStdString()},
              {"startAtMs", row->startAtMs},
              {"endAtMs", row->endAtMs},
              {"createdAt", now.toStdString()},
              {"updatedAt", now.toStdString()}};
  engine->pushToFirestore(QStringLiteral("timeBlocks"), fields, row->id, uid);
  return row->id;
}

void SyncDevice::updateBlock(const QString& uid, const QString& id, const QString& title,
                             const DateTime& start, const DateTime& end) {
  wait(local->updateTimeBlock(id, title, QStringLiteral("growth"), 1, start, end));
  Json fields{{"title", title.toStdString()},
              {"category", "growth"},
              {"priority", 1},
              {"updatedAt", nowText().toStdString()},
              {"startAt", start.toUtc().toIso8601String().toStdString()},
              {"startAtMs", start.millisecondsSinceEpoch()},
              {"endAt", end.toUtc().toIso8601String().toStdString()},
              {"endAtMs", end.millisecondsSinceEpoch()}};
  engine->pushToFirestore(QStringLiteral("timeBlocks"), fields, id, uid);
}

void SyncDevice::deleteBlock(const QString& uid, const QString& id) {
  const auto row = block(id);
  wait(local->deleteTimeBlock(id));
  if (!row) return;
  const QString now = nowText();
  Json fields{{"blockId", row->id.toStdString()},
              {"title", row->title.toStdString()},
              {"category", row->category.toStdString()},
              {"priority", row->priority},
              {"startAt", row->startAt.toStdString()},
              {"endAt", row->endAt.toStdString()},
              {"startAtMs", row->startAtMs},
              {"endAtMs", row->endAtMs},
              {"status", "deleted"},
              {"createdAt", row->createdAt.toStdString()},
              {"deletedAt", now.toStdString()},
              {"updatedAt", now.toStdString()}};
  wait(engine->pushToFirestoreNow(fields, id, uid));
}

void SyncDevice::saveTemplateField(const QString& uid, const DateTime& week, const QString& field,
                                   const QString& value) {
  wait(local->saveWeeklyTemplateField(field, value, week));
  const QString key = PlannerDateUtils::dateKey(week);
  const std::string now = nowText().toStdString();
  Json fields{{field.toStdString(), value.toStdString()},
              {"weekKey", key.toStdString()},
              {"updatedAt", now},
              {"createdAt", now}};
  engine->pushToFirestore(QStringLiteral("weeklyTemplates"), fields, key, uid);
}

void SyncDevice::saveReview(const QString& uid, const DateTime& cycleStart, const Json& data) {
  wait(local->saveReviewData(cycleStart, data));
  const QString key = PlannerDateUtils::dateKey(cycleStart);
  Json fields = data;
  fields["cycleKey"] = key.toStdString();
  fields["updatedAt"] = nowText().toStdString();
  engine->pushToFirestore(QStringLiteral("reviews"), fields, key, uid);
}

void SyncDevice::setSleep(const QString& uid, const DateTime& day, double hours) {
  wait(local->setSleepHoursForDay(day, hours));
  const QString key = PlannerDateUtils::dateKey(day);
  Json fields{
      {"date", key.toStdString()}, {"hours", hours}, {"updatedAt", nowText().toStdString()}};
  engine->pushToFirestore(QStringLiteral("sleep"), fields, key, uid);
}

void SyncDevice::saveSettings(const QString& uid, const Json& settings) {
  wait(local->saveUserSettings(settings));
  engine->pushUserDocToFirestore(Json{{"settings", settings}}, uid);
}

std::optional<LocalTimeBlock> SyncDevice::block(const QString& id) {
  return wait(db->selectOne(db->localTimeBlocks(), byId(LocalTimeBlocksTable::id == id)));
}

Json SyncDevice::templateData(const DateTime& week) {
  const auto row =
      wait(db->selectOne(db->localWeeklyTemplates(),
                         byId(LocalWeeklyTemplatesTable::id == PlannerDateUtils::dateKey(week))));
  return row ? LocalPlannerRepository::decodeJsonMap(row->data) : Json::object();
}

Json SyncDevice::reviewData(const DateTime& cycleStart) {
  return wait(local->getReviewData(cycleStart));
}

std::optional<double> SyncDevice::sleepHours(const DateTime& day) {
  const auto row = wait(
      db->selectOne(db->localSleep(), byId(LocalSleepTable::id == PlannerDateUtils::dateKey(day))));
  if (!row) return std::nullopt;
  return row->hours;
}

Json SyncDevice::settings() { return wait(local->getUserSettings()); }

int SyncDevice::blockCount() { return static_cast<int>(wait(db->count(db->localTimeBlocks()))); }

}  // namespace vt::test
