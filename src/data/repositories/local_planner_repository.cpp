#include "data/repositories/local_planner_repository.h"

#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/planner_rules.h"
#include "core/utils/type_error.h"
#include "data/local/app_database.h"
#include "data/repositories/local_search_index.h"
#include "data/repositories/local_template_search_index.h"
#include "platform/async/thread_check.h"

#include <QUuid>

#include <algorithm>
#include <functional>
#include <memory>

namespace vt {

namespace {

using Blocks = LocalTimeBlocksTable;
using Cycles = LocalCyclesTable;
using Templates = LocalWeeklyTemplatesTable;
using Reviews = LocalReviewsTable;
using Sleep = LocalSleepTable;

QString jsonText(const Json& value) { return QString::fromStdString(value.dump()); }

QString deletedStatus() { return QString::fromLatin1(PlannerRules::kDeletedStatus); }

sql::Query whereQuery(const sql::Expr& condition) {
  sql::Query q;
  q.where(condition);
  return q;
}

// Live blocks starting in [fromMs, toMs), by start.
sql::Query blockRangeQuery(qint64 fromMs, qint64 toMs) {
  sql::Query q;
  q.where(Blocks::startAtMs >= std::int64_t(fromMs) && Blocks::startAtMs < std::int64_t(toMs) &&
          Blocks::status != deletedStatus());
  q.orderBy(Blocks::startAtMs.asc());
  return q;
}

// Runs on the SQL worker: the record of a live row, none for a deleted one.
std::optional<PlannerTimeBlock> liveBlockFromRow(const LocalTimeBlock& row) {
  if (PlannerRules::isDeleted(row.status)) return std::nullopt;
  return LocalPlannerRepository::timeBlockFromRow(row);
}

TimeBlockList liveBlocks(std::vector<std::optional<PlannerTimeBlock>> converted) {
  TimeBlockList blocks;
  blocks.reserve(converted.size());
  for (auto& block : converted) {
    if (block) blocks.push_back(std::move(*block));
  }
  return blocks;
}

// Runs `write`, a write of the block `blockId`, in one transaction that brings the search index
// along.
QCoro::Task<> writeBlock(AppDatabase& db, std::shared_ptr<LocalSearchIndex> index, QString blockId,
                         std::function<void(sql::Transaction&, const Blocks&)> write) {
  auto body = [table = db.localTimeBlocks(), index, blockId, write](sql::Transaction& tx) {
    const bool current = index->beforeWrite(tx, table);
    write(tx, table);
    index->afterWrite(tx, table, blockId, current);
  };
  auto pending = db.transaction(std::move(body));
  co_await std::move(pending);
}

}  // namespace

LocalPlannerRepository::LocalPlannerRepository(AppDatabase& database)
    : db_(database),
      searchIndex_(std::make_shared<LocalSearchIndex>()),
      templateIndex_(std::make_shared<LocalTemplateSearchIndex>()) {}

PlannerTimeBlock LocalPlannerRepository::timeBlockFromRow(const LocalTimeBlock& row) {
  bool timeDependent = false;
  return timeBlockFromRow(row, timeDependent);
}

PlannerTimeBlock LocalPlannerRepository::timeBlockFromRow(const LocalTimeBlock& row,
                                                          bool& timeDependent) {
  // DateTime::parseOrNow, noting when the result is not a UTC value read from the text.
  auto instant = [&timeDependent](const QString& text) {
    const std::optional<DateTime> parsed = DateTime::tryParse(text);
    if (!parsed || !parsed->isUtc()) timeDependent = true;
    return parsed ? *parsed : Clock::now();
  };
  PlannerTimeBlock b;
  b.blockId = row.id;
  b.title = row.title;
  b.category = row.category;
  b.priority = PlannerRules::storedPriority(row.priority);
  b.startAt = instant(row.startAt);
  b.endAt = instant(row.endAt);
  b.status = row.status;
  b.notes = row.notes;
  b.externalEventId = row.externalEventId;
  b.syncHash = row.syncHash;
  return b;
}

PlannerCycle LocalPlannerRepository::cycleFromRow(const LocalCycle& row) {
  PlannerCycle c;
  c.id = row.id;
  c.title = row.title;
  c.cycleIndex = static_cast<int>(row.cycleIndex);
  c.startDate = DateTime::parseOrNow(row.startDate);
  c.endDate = DateTime::parseOrNow(row.endDate);
  c.status = row.status;
  c.goal = row.goal;
  c.goalTodos = decodeJsonList(row.goalTodos);
  c.habitItems = decodeJsonList(row.habitItems);
  return c;
}

Json LocalPlannerRepository::decodeJsonList(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  Json value = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  return value.is_array() ? value : Json::array();
}

Json LocalPlannerRepository::decodeJsonMap(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  Json value = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  return value.is_object() ? value : Json::object();
}

// ---- Time blocks ----

QCoro::Task<TimeBlockList> LocalPlannerRepository::getTimeBlocksForDay(DateTime day) {
  VT_ASSERT_UI_THREAD();
  const auto [from, to] = PlannerRules::dayRange(day);
  co_return co_await LocalPlannerRepository::getTimeBlocksForRange(from, to);
}

QCoro::Task<TimeBlockList> LocalPlannerRepository::getTimeBlocksForRange(DateTime start,
                                                                         DateTime end) {
  VT_ASSERT_UI_THREAD();
  // The records are built on the worker, so the UI thread only collects them.
  auto pending = db_.selectConverted(
      db_.localTimeBlocks(),
      blockRangeQuery(start.millisecondsSinceEpoch(), end.millisecondsSinceEpoch()),
      liveBlockFromRow);
  co_return liveBlocks(co_await std::move(pending));
}

Stream<TimeBlockList> LocalPlannerRepository::watchTimeBlocksForRange(DateTime start,
                                                                      DateTime end) {
  VT_ASSERT_UI_THREAD();
  return db_
      .watchConverted(db_.localTimeBlocks(),
                      blockRangeQuery(start.millisecondsSinceEpoch(), end.millisecondsSinceEpoch()),
                      liveBlockFromRow)
      .map([](const std::vector<std::optional<PlannerTimeBlock>>& converted) {
        return liveBlocks(converted);
      });
}

QCoro::Task<TimeBlockList> LocalPlannerRepository::searchTimeBlocksByText(QString query) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> needle = PlannerRules::searchNeedle(query);
  if (!needle) co_return TimeBlockList();
  // The text never reaches SQL: matching is done on Unicode-lowered texts held in memory
  // (SQLite's own case folding covers ASCII only).
  auto body = [table = db_.localTimeBlocks(), index = searchIndex_, needleText = *needle](
                  sql::Transaction& tx) { return index->search(tx, table, needleText); };
  auto pending = db_.run(std::move(body));
  co_return co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::createTimeBlock(QString title, QString category, int priority,
                                                      DateTime startAt, DateTime endAt) {
  VT_ASSERT_UI_THREAD();
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString now = PlannerRules::changeTimeNow();
  auto values = LocalTimeBlocksCompanion::insert(
      id, PlannerRules::instantText(startAt), PlannerRules::instantText(endAt),
      startAt.millisecondsSinceEpoch(), endAt.millisecondsSinceEpoch(), now, now, title, category,
      std::int64_t(PlannerRules::clampPriority(priority)),
      QString::fromLatin1(PlannerRules::kPlannedStatus));
  auto write = [values](sql::Transaction& tx, const Blocks& table) { tx.insert(table, values); };
  auto pending = writeBlock(db_, searchIndex_, id, std::move(write));
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::updateTimeBlock(QString blockId, QString title,
                                                      QString category, int priority,
                                                      DateTime startAt, DateTime endAt) {
  VT_ASSERT_UI_THREAD();
  LocalTimeBlocksCompanion values{.title = title,
                                  .category = category,
                                  .priority = std::int64_t(PlannerRules::clampPriority(priority)),
                                  .startAt = PlannerRules::instantText(startAt),
                                  .endAt = PlannerRules::instantText(endAt),
                                  .startAtMs = std::int64_t(startAt.millisecondsSinceEpoch()),
                                  .endAtMs = std::int64_t(endAt.millisecondsSinceEpoch()),
                                  .updatedAt = PlannerRules::changeTimeNow()};
  auto write = [values, blockId](sql::Transaction& tx, const Blocks& table) {
    tx.update(table, values, Blocks::id == blockId);
  };
  auto pending = writeBlock(db_, searchIndex_, blockId, std::move(write));
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::deleteTimeBlock(QString blockId) {
  VT_ASSERT_UI_THREAD();
  LocalTimeBlocksCompanion values{.status = deletedStatus(),
                                  .updatedAt = PlannerRules::changeTimeNow()};
  auto write = [values, blockId](sql::Transaction& tx, const Blocks& table) {
    tx.update(table, values, Blocks::id == blockId);
  };
  auto pending = writeBlock(db_, searchIndex_, blockId, std::move(write));
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::updateTimeBlockExternalSync(
    QString blockId, std::optional<QString> externalEventId, std::optional<QString> syncHash) {
  VT_ASSERT_UI_THREAD();
  LocalTimeBlocksCompanion values{.updatedAt = PlannerRules::changeTimeNow(),
                                  .externalEventId = externalEventId,
                                  .syncHash = syncHash};
  auto write = [values, blockId](sql::Transaction& tx, const Blocks& table) {
    tx.update(table, values, Blocks::id == blockId);
  };
  auto pending = writeBlock(db_, searchIndex_, blockId, std::move(write));
  co_await std::move(pending);
}

// ---- Cycles ----

Stream<std::optional<PlannerCycle>> LocalPlannerRepository::watchCycleForDate(DateTime date) {
  VT_ASSERT_UI_THREAD();
  sql::Query all;
  all.orderBy(Cycles::cycleIndex.asc());
  return db_.watch(db_.localCycles(), all)
      .map([date](const std::vector<LocalCycle>& rows) -> std::optional<PlannerCycle> {
        for (const auto& row : rows) {
          const auto start = DateTime::tryParse(row.startDate);
          const auto end = DateTime::tryParse(row.endDate);
          if (!start || !end) continue;
          if (PlannerRules::cycleContainsDate(*start, *end, date)) return cycleFromRow(row);
        }
        return std::nullopt;
      });
}

Stream<std::optional<PlannerCycle>> LocalPlannerRepository::watchCycleByIndex(int cycleIndex) {
  VT_ASSERT_UI_THREAD();
  return db_.watch(db_.localCycles(), whereQuery(Cycles::cycleIndex == std::int64_t(cycleIndex)))
      .map([](const std::vector<LocalCycle>& rows) -> std::optional<PlannerCycle> {
        if (rows.empty()) return std::nullopt;
        return cycleFromRow(rows.front());
      });
}

QCoro::Task<std::vector<PlannerCycle>> LocalPlannerRepository::getAllCycles() {
  VT_ASSERT_UI_THREAD();
  sql::Query all;
  all.orderBy(Cycles::cycleIndex.asc());
  auto pending = db_.select(db_.localCycles(), all);
  const auto rows = co_await std::move(pending);
  std::vector<PlannerCycle> cycles;
  cycles.reserve(rows.size());
  for (const auto& row : rows) cycles.push_back(cycleFromRow(row));
  co_return cycles;
}

QCoro::Task<> LocalPlannerRepository::ensureCycleExists(int cycleIndex, DateTime startDate) {
  VT_ASSERT_UI_THREAD();
  const QString id = PlannerRules::cycleIdFor(cycleIndex);
  const auto [start, end] = PlannerRules::cycleDates(startDate);
  const QString now = PlannerRules::changeTimeNow();
  auto values = LocalCyclesCompanion::insert(
      id, cycleIndex, start.toIso8601String(), end.toIso8601String(), now, now,
      PlannerRules::cycleTitleFor(cycleIndex), QString::fromLatin1(PlannerRules::kPlannedStatus),
      QString(), QStringLiteral("[]"), QStringLiteral("[]"));
  const Cycles table = db_.localCycles();
  auto body = [table, id, values](sql::Transaction& tx) {
    if (tx.selectOne(table, whereQuery(Cycles::id == id))) return;
    tx.insert(table, values);
  };
  auto pending = db_.transaction(std::move(body));
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::saveCycleGoal(QString cycleId, QString goal) {
  VT_ASSERT_UI_THREAD();
  LocalCyclesCompanion values{.goal = goal, .updatedAt = PlannerRules::changeTimeNow()};
  auto pending = db_.update(db_.localCycles(), std::move(values), Cycles::id == cycleId);
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::saveCycleGoalTodos(QString cycleId, Json todos) {
  VT_ASSERT_UI_THREAD();
  LocalCyclesCompanion values{.goalTodos = jsonText(todos),
                              .updatedAt = PlannerRules::changeTimeNow()};
  auto pending = db_.update(db_.localCycles(), std::move(values), Cycles::id == cycleId);
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::saveCycleHabitItems(QString cycleId, Json items) {
  VT_ASSERT_UI_THREAD();
  LocalCyclesCompanion values{.habitItems = jsonText(items),
                              .updatedAt = PlannerRules::changeTimeNow()};
  auto pending = db_.update(db_.localCycles(), std::move(values), Cycles::id == cycleId);
  co_await std::move(pending);
}

// ---- Weekly templates ----

QCoro::Task<Json> LocalPlannerRepository::getWeeklyTemplate(DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  const QString key = PlannerDateUtils::dateKey(weekStart);
  auto pending = db_.selectOne(db_.localWeeklyTemplates(), whereQuery(Templates::id == key));
  const auto row = co_await std::move(pending);
  co_return row ? decodeJsonMap(row->data) : Json::object();
}

Stream<Json> LocalPlannerRepository::watchWeeklyTemplate(DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  const QString key = PlannerDateUtils::dateKey(weekStart);
  auto rows = db_.watch(db_.localWeeklyTemplates(), whereQuery(Templates::id == key));
  return Stream<Json>([rows](Sink<Json> out) -> std::function<void()> {
    // The data text of the previous result (none for no row); unset before the first result.
    auto previous = std::make_shared<std::optional<std::optional<QString>>>();
    auto subscription = std::make_shared<Subscription>(rows.listen(
        [out, previous](const std::vector<LocalWeeklyTemplate>& result) {
          const std::optional<QString> data =
              result.empty() ? std::nullopt : std::optional<QString>(result.front().data);
          if (previous->has_value() && **previous == data) return;
          *previous = data;
          out.add(data ? decodeJsonMap(*data) : Json::object());
        },
        [out](std::exception_ptr error) { out.addError(error); }, [out]() { out.close(); }));
    return [subscription]() { subscription->cancel(); };
  });
}

QCoro::Task<WeeklyTemplates> LocalPlannerRepository::getAllWeeklyTemplates() {
  VT_ASSERT_UI_THREAD();
  auto pending = db_.select(db_.localWeeklyTemplates());
  const auto rows = co_await std::move(pending);
  WeeklyTemplates templates;
  for (const auto& row : rows) templates[row.weekKey] = decodeJsonMap(row.data);
  co_return templates;
}

QCoro::Task<WeeklyTemplates> LocalPlannerRepository::getWeeklyTemplatesMatching(QString needle) {
  VT_ASSERT_UI_THREAD();
  // The worker only brings the copy up to date; matching runs here, meanwhile the worker goes on
  // with the next statement (a search sends the block search right after).
  auto body = [table = db_.localWeeklyTemplates(), index = templateIndex_](sql::Transaction& tx) {
    return index->current(tx, table);
  };
  auto pending = db_.run(std::move(body));
  const std::shared_ptr<const LocalTemplateSearchIndex::Snapshot> snapshot =
      co_await std::move(pending);
  co_return snapshot->matching(needle);
}

QCoro::Task<WeeklyTemplates> LocalPlannerRepository::getAllWeeklyTemplatesForCycle(
    DateTime cycleStart) {
  VT_ASSERT_UI_THREAD();
  const std::vector<QString> keys = PlannerRules::cycleWeekKeys(cycleStart);
  auto pending = db_.select(db_.localWeeklyTemplates(), whereQuery(Templates::id.isIn(keys)));
  const auto rows = co_await std::move(pending);
  WeeklyTemplates templates;
  for (const auto& row : rows) templates[row.id] = decodeJsonMap(row.data);
  co_return templates;
}

QCoro::Task<> LocalPlannerRepository::mergeIntoWeek(Json content, DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  const QString key = PlannerDateUtils::dateKey(weekStart);
  const QString now = PlannerRules::changeTimeNow();
  const Templates table = db_.localWeeklyTemplates();
  auto body = [table, key, now, content](sql::Transaction& tx) {
    const auto row = tx.selectOne(table, whereQuery(Templates::id == key));
    Json record = row ? decodeJsonMap(row->data) : Json::object();
    PlannerRules::mergeTopLevel(record, content);
    PlannerRules::applyStamp(record, PlannerRules::weeklyTemplateStamp(key, now, !row));
    if (!row) {
      tx.insert(table, LocalWeeklyTemplatesCompanion::insert(key, key, now, now, jsonText(record)));
    } else {
      tx.update(table, LocalWeeklyTemplatesCompanion{.data = jsonText(record), .updatedAt = now},
                Templates::id == key);
    }
  };
  auto pending = db_.transaction(std::move(body));
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::saveWeeklyTemplateField(QString field, QString value,
                                                              DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  Json content = Json::object();
  content[field.toStdString()] = value.toStdString();
  auto pending = mergeIntoWeek(std::move(content), weekStart);
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::saveWeeklyTemplateFields(Json fields, DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  auto pending =
      mergeIntoWeek(PlannerRules::requireMap(std::move(fields), "Template fields"), weekStart);
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::saveWeeklyTemplateSection(SectionRows items, QString key,
                                                                DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  Json rows = Json::array();
  for (auto& item : items) rows.push_back(std::move(item));
  Json content = Json::object();
  content[key.toStdString()] = std::move(rows);
  auto pending = mergeIntoWeek(std::move(content), weekStart);
  co_await std::move(pending);
}

// ---- Reviews, sleep and settings ----

QCoro::Task<Json> LocalPlannerRepository::getReviewData(DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  const QString key = PlannerDateUtils::dateKey(weekStart);
  auto pending = db_.selectOne(db_.localReviews(), whereQuery(Reviews::id == key));
  const auto row = co_await std::move(pending);
  co_return row ? decodeJsonMap(row->data) : Json::object();
}

QCoro::Task<> LocalPlannerRepository::saveReviewData(DateTime weekStart, Json data) {
  VT_ASSERT_UI_THREAD();
  const QString key = PlannerDateUtils::dateKey(weekStart);
  const QString now = PlannerRules::changeTimeNow();
  Json toWrite = PlannerRules::requireMap(std::move(data), "Review data");
  PlannerRules::applyStamp(toWrite, PlannerRules::reviewStamp(key, now));
  const Reviews table = db_.localReviews();
  auto body = [table, key, now, toWrite](sql::Transaction& tx) {
    const auto row = tx.selectOne(table, whereQuery(Reviews::id == key));
    if (!row) {
      tx.insert(table, LocalReviewsCompanion::insert(key, key, now, jsonText(toWrite)));
      return;
    }
    Json record = decodeJsonMap(row->data);
    PlannerRules::mergeTopLevel(record, toWrite);
    tx.update(table, LocalReviewsCompanion{.data = jsonText(record), .updatedAt = now},
              Reviews::id == key);
  };
  auto pending = db_.transaction(std::move(body));
  co_await std::move(pending);
}

QCoro::Task<SleepHours> LocalPlannerRepository::getSleepHoursForRange(DateTime start,
                                                                      DateTime end) {
  VT_ASSERT_UI_THREAD();
  const QString from = PlannerDateUtils::dateKey(start);
  const QString to = PlannerDateUtils::dateKey(end);
  auto pending = db_.select(db_.localSleep(), whereQuery(Sleep::date >= from && Sleep::date < to));
  const auto rows = co_await std::move(pending);
  SleepHours hours;
  for (const auto& row : rows) hours[row.id] = row.hours;
  co_return hours;
}

QCoro::Task<> LocalPlannerRepository::setSleepHoursForDay(DateTime day, double hours) {
  VT_ASSERT_UI_THREAD();
  const QString key = PlannerDateUtils::dateKey(day);
  auto pending = db_.insertOrUpdate(
      db_.localSleep(),
      LocalSleepCompanion::insert(key, key, PlannerRules::changeTimeNow(), hours));
  co_await std::move(pending);
}

QCoro::Task<Json> LocalPlannerRepository::getUserSettings() {
  VT_ASSERT_UI_THREAD();
  auto pending = db_.selectOne(db_.localReviews(),
                               whereQuery(Reviews::id == QString::fromLatin1(kSettingsRowId)));
  const auto row = co_await std::move(pending);
  if (!row) co_return Json::object();
  const Json stored = decodeJsonMap(row->data);
  auto it = stored.find("settings");
  if (it == stored.end() || it->is_null()) co_return Json::object();
  if (!it->is_object()) throw TypeError(QStringLiteral("Stored settings are not a map"));
  co_return Json(*it);
}

QCoro::Task<> LocalPlannerRepository::saveUserSettings(Json settings) {
  VT_ASSERT_UI_THREAD();
  Json stored = Json::object();
  stored["settings"] = PlannerRules::requireMap(std::move(settings), "Settings");
  const QString id = QString::fromLatin1(kSettingsRowId);
  auto pending = db_.insertOrUpdate(
      db_.localReviews(),
      LocalReviewsCompanion::insert(id, id, PlannerRules::changeTimeNow(), jsonText(stored)));
  co_await std::move(pending);
}

}  // namespace vt
