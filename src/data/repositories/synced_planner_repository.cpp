#include "data/repositories/synced_planner_repository.h"

#include "core/utils/planner_date_utils.h"
#include "core/utils/planner_rules.h"
#include "data/local/app_database.h"
#include "data/repositories/local_block_lookup.h"
#include "data/repositories/local_planner_repository.h"
#include "data/services/sync_service_interface.h"
#include "platform/async/task.h"
#include "platform/async/thread_check.h"

namespace vt {

namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

std::string nowText() { return utf8(PlannerRules::changeTimeNow()); }

std::string utcText(const DateTime& t) { return utf8(PlannerRules::instantText(t)); }

// Sets `key` as the last member of `object`.
void setLast(Json& object, const char* key, Json value) {
  object.erase(key);
  object[key] = std::move(value);
}

Json weekBookkeeping(Json content, const QString& weekKey) {
  const std::string now = nowText();
  setLast(content, "weekKey", utf8(weekKey));
  setLast(content, "updatedAt", now);
  setLast(content, "createdAt", now);
  return content;
}

// The background hand-over of a new block: the block of that title and start created last.
QCoro::Task<> handOverNewBlock(std::shared_ptr<AppDatabase> db,
                               std::shared_ptr<SyncServiceInterface> sync, QString uid,
                               QString title, DateTime startAt, DateTime endAt) {
  const qint64 startMs = startAt.millisecondsSinceEpoch();
  // The block must lie in [start, end): an empty range holds no block.
  if (endAt.millisecondsSinceEpoch() <= startMs) co_return;
  const std::optional<LocalTimeBlock> row =
      co_await readNewestBlockAt(db, std::move(title), startMs, true);
  if (!row) co_return;
  const PlannerTimeBlock block = LocalPlannerRepository::timeBlockFromRow(*row);
  const std::string now = nowText();
  Json fields = Json::object();
  fields["blockId"] = utf8(block.blockId);
  fields["title"] = utf8(block.title);
  fields["category"] = utf8(block.category);
  fields["priority"] = block.priority;
  fields["status"] = utf8(block.status);
  fields["startAt"] = utcText(block.startAt);
  fields["endAt"] = utcText(block.endAt);
  fields["startAtMs"] = block.startAt.millisecondsSinceEpoch();
  fields["endAtMs"] = block.endAt.millisecondsSinceEpoch();
  fields["createdAt"] = now;
  fields["updatedAt"] = now;
  sync->pushToFirestore(QStringLiteral("timeBlocks"), fields, block.blockId, uid);
}

}  // namespace

SyncedPlannerRepository::SyncedPlannerRepository(std::shared_ptr<LocalPlannerRepository> local,
                                                 std::shared_ptr<AppDatabase> database,
                                                 std::shared_ptr<SyncServiceInterface> sync,
                                                 QString uid)
    : ForwardingPlannerRepository(std::move(local)),
      db_(std::move(database)),
      sync_(std::move(sync)),
      uid_(std::move(uid)) {}

QCoro::Task<> SyncedPlannerRepository::createTimeBlock(QString title, QString category,
                                                       int priority, DateTime startAt,
                                                       DateTime endAt) {
  VT_ASSERT_UI_THREAD();
  auto local = inner()->createTimeBlock(title, category, priority, startAt, endAt);
  co_await std::move(local);
  spawn(handOverNewBlock(db_, sync_, uid_, title, startAt, endAt));
}

QCoro::Task<> SyncedPlannerRepository::updateTimeBlock(QString blockId, QString title,
                                                       QString category, int priority,
                                                       DateTime startAt, DateTime endAt) {
  VT_ASSERT_UI_THREAD();
  auto local = inner()->updateTimeBlock(blockId, title, category, priority, startAt, endAt);
  co_await std::move(local);
  Json fields = Json::object();
  fields["title"] = utf8(title);
  fields["category"] = utf8(category);
  fields["priority"] = PlannerRules::clampPriority(priority);
  fields["updatedAt"] = nowText();
  fields["startAt"] = utcText(startAt);
  fields["startAtMs"] = startAt.millisecondsSinceEpoch();
  fields["endAt"] = utcText(endAt);
  fields["endAtMs"] = endAt.millisecondsSinceEpoch();
  sync_->pushToFirestore(QStringLiteral("timeBlocks"), fields, blockId, uid_);
}

QCoro::Task<> SyncedPlannerRepository::deleteTimeBlock(QString blockId) {
  VT_ASSERT_UI_THREAD();
  auto read = readLocalBlockRow(db_, blockId);
  const std::optional<LocalTimeBlock> row = co_await std::move(read);
  auto local = inner()->deleteTimeBlock(blockId);
  co_await std::move(local);
  if (!row) co_return;
  const std::string now = nowText();
  Json fields = Json::object();
  fields["blockId"] = utf8(row->id);
  fields["title"] = utf8(row->title);
  fields["category"] = utf8(row->category);
  fields["priority"] = row->priority;
  fields["startAt"] = utf8(row->startAt);
  fields["endAt"] = utf8(row->endAt);
  fields["startAtMs"] = row->startAtMs;
  fields["endAtMs"] = row->endAtMs;
  fields["status"] = PlannerRules::kDeletedStatus;
  fields["createdAt"] = utf8(row->createdAt);
  fields["deletedAt"] = now;
  fields["updatedAt"] = now;
  auto sync = sync_;
  auto push = sync->pushToFirestoreNow(std::move(fields), blockId, uid_);
  co_await std::move(push);
}

QCoro::Task<> SyncedPlannerRepository::updateTimeBlockExternalSync(
    QString blockId, std::optional<QString> externalEventId, std::optional<QString> syncHash) {
  VT_ASSERT_UI_THREAD();
  auto local = inner()->updateTimeBlockExternalSync(blockId, externalEventId, syncHash);
  co_await std::move(local);
  Json fields = Json::object();
  fields["externalEventId"] = externalEventId ? Json(utf8(*externalEventId)) : Json(nullptr);
  fields["syncHash"] = syncHash ? Json(utf8(*syncHash)) : Json(nullptr);
  fields["updatedAt"] = nowText();
  sync_->pushToFirestore(QStringLiteral("timeBlocks"), fields, blockId, uid_);
}

QCoro::Task<> SyncedPlannerRepository::ensureCycleExists(int cycleIndex, DateTime startDate) {
  VT_ASSERT_UI_THREAD();
  const QString id = QStringLiteral("cycle_") + QString::number(cycleIndex);
  auto db = db_;
  sql::Query query;
  query.where(LocalCyclesTable::id == id);
  auto read = db->selectOne(db->localCycles(), query);
  const bool existed = (co_await std::move(read)).has_value();
  auto local = inner()->ensureCycleExists(cycleIndex, startDate);
  co_await std::move(local);
  if (existed) co_return;
  // The same dates as the local store's: local midnight of the start date to 90 calendar days
  // later.
  const DateTime start = DateTime::local(startDate.year(), startDate.month(), startDate.day());
  const DateTime end = PlannerDateUtils::localMidnightPlusDays(start, 90);
  const std::string now = nowText();
  Json fields = Json::object();
  fields["cycleId"] = utf8(id);
  fields["title"] = utf8(QStringLiteral("Cycle ") + QString::number(cycleIndex));
  fields["cycleIndex"] = cycleIndex;
  fields["startDate"] = utf8(start.toIso8601String());
  fields["endDate"] = utf8(end.toIso8601String());
  fields["status"] = PlannerRules::kPlannedStatus;
  fields["goal"] = "";
  fields["goalTodos"] = Json::array();
  fields["habitItems"] = Json::array();
  fields["createdAt"] = now;
  fields["updatedAt"] = now;
  sync_->pushToFirestore(QStringLiteral("cycles"), fields, id, uid_);
}

QCoro::Task<> SyncedPlannerRepository::saveCycleGoal(QString cycleId, QString goal) {
  VT_ASSERT_UI_THREAD();
  auto local = inner()->saveCycleGoal(cycleId, goal);
  co_await std::move(local);
  Json fields = Json::object();
  fields["goal"] = utf8(goal);
  fields["updatedAt"] = nowText();
  sync_->pushToFirestore(QStringLiteral("cycles"), fields, cycleId, uid_);
}

QCoro::Task<> SyncedPlannerRepository::saveCycleGoalTodos(QString cycleId, Json todos) {
  VT_ASSERT_UI_THREAD();
  auto local = inner()->saveCycleGoalTodos(cycleId, todos);
  co_await std::move(local);
  Json fields = Json::object();
  fields["goalTodos"] = std::move(todos);
  fields["updatedAt"] = nowText();
  sync_->pushToFirestore(QStringLiteral("cycles"), fields, cycleId, uid_);
}

QCoro::Task<> SyncedPlannerRepository::saveCycleHabitItems(QString cycleId, Json items) {
  VT_ASSERT_UI_THREAD();
  auto local = inner()->saveCycleHabitItems(cycleId, items);
  co_await std::move(local);
  Json fields = Json::object();
  fields["habitItems"] = std::move(items);
  fields["updatedAt"] = nowText();
  sync_->pushToFirestore(QStringLiteral("cycles"), fields, cycleId, uid_);
}

QCoro::Task<> SyncedPlannerRepository::mergeWeek(Json content, DateTime weekStart,
                                                 QCoro::Task<> localWrite) {
  VT_ASSERT_UI_THREAD();
  co_await std::move(localWrite);
  const QString weekKey = PlannerDateUtils::dateKey(weekStart);
  sync_->pushToFirestore(QStringLiteral("weeklyTemplates"),
                         weekBookkeeping(std::move(content), weekKey), weekKey, uid_);
}

QCoro::Task<> SyncedPlannerRepository::saveWeeklyTemplateField(QString field, QString value,
                                                               DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  Json content = Json::object();
  content[utf8(field)] = utf8(value);
  auto write = mergeWeek(std::move(content), weekStart,
                         inner()->saveWeeklyTemplateField(field, value, weekStart));
  co_await std::move(write);
}

QCoro::Task<> SyncedPlannerRepository::saveWeeklyTemplateFields(Json fields, DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  Json content = fields.is_object() ? fields : Json::object();
  auto write = mergeWeek(std::move(content), weekStart,
                         inner()->saveWeeklyTemplateFields(std::move(fields), weekStart));
  co_await std::move(write);
}

QCoro::Task<> SyncedPlannerRepository::saveWeeklyTemplateSection(SectionRows items, QString key,
                                                                 DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  Json rows = Json::array();
  for (const auto& item : items) rows.push_back(item);
  Json content = Json::object();
  content[utf8(key)] = std::move(rows);
  auto write = mergeWeek(std::move(content), weekStart,
                         inner()->saveWeeklyTemplateSection(std::move(items), key, weekStart));
  co_await std::move(write);
}

QCoro::Task<> SyncedPlannerRepository::saveReviewData(DateTime weekStart, Json data) {
  VT_ASSERT_UI_THREAD();
  auto local = inner()->saveReviewData(weekStart, data);
  co_await std::move(local);
  const QString key = PlannerDateUtils::dateKey(weekStart);
  Json fields = data.is_object() ? std::move(data) : Json::object();
  setLast(fields, "cycleKey", utf8(key));
  setLast(fields, "updatedAt", nowText());
  sync_->pushToFirestore(QStringLiteral("reviews"), fields, key, uid_);
}

QCoro::Task<> SyncedPlannerRepository::setSleepHoursForDay(DateTime day, double hours) {
  VT_ASSERT_UI_THREAD();
  auto local = inner()->setSleepHoursForDay(day, hours);
  co_await std::move(local);
  const QString key = PlannerDateUtils::dateKey(day);
  Json fields = Json::object();
  fields["date"] = utf8(key);
  fields["hours"] = hours;
  fields["updatedAt"] = nowText();
  sync_->pushToFirestore(QStringLiteral("sleep"), fields, key, uid_);
}

QCoro::Task<> SyncedPlannerRepository::saveUserSettings(Json settings) {
  VT_ASSERT_UI_THREAD();
  auto local = inner()->saveUserSettings(settings);
  co_await std::move(local);
  Json fields = Json::object();
  fields["settings"] = std::move(settings);
  sync_->pushUserDocToFirestore(fields, uid_);
}

}  // namespace vt
