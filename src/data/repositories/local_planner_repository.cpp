#include "data/repositories/local_planner_repository.h"

#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/type_error.h"
#include "data/local/app_database.h"

#include <QUuid>

#include <algorithm>
#include <memory>

namespace vt {

namespace {

using Blocks = LocalTimeBlocksTable;
using Cycles = LocalCyclesTable;
using Templates = LocalWeeklyTemplatesTable;
using Reviews = LocalReviewsTable;
using Sleep = LocalSleepTable;

constexpr const char* kDeleted = "deleted";

QString nowIso() { return Clock::nowUtc().toIso8601String(); }

QString utcText(const DateTime& t) { return t.toUtc().toIso8601String(); }

QString jsonText(const Json& value) { return QString::fromStdString(value.dump()); }

int clampPriority(int priority) { return std::clamp(priority, 1, 10); }

sql::Query whereQuery(const sql::Expr& condition) {
  sql::Query q;
  q.where(condition);
  return q;
}

// Live blocks starting in [fromMs, toMs), by start.
sql::Query blockRangeQuery(qint64 fromMs, qint64 toMs) {
  sql::Query q;
  q.where(Blocks::startAtMs >= std::int64_t(fromMs) && Blocks::startAtMs < std::int64_t(toMs) &&
          Blocks::status != QString::fromLatin1(kDeleted));
  q.orderBy(Blocks::startAtMs.asc());
  return q;
}

TimeBlockList blocksFromRows(const std::vector<LocalTimeBlock>& rows) {
  TimeBlockList blocks;
  blocks.reserve(rows.size());
  for (const auto& row : rows) {
    if (row.status == QLatin1String(kDeleted)) continue;
    blocks.push_back(LocalPlannerRepository::timeBlockFromRow(row));
  }
  return blocks;
}

// The civil day number of the year, month and day a value carries.
qint64 civilDay(const DateTime& t) {
  return PlannerDateUtils::calendarDaysBetween(DateTime::utc(1970, 1, 1), t);
}

Json requireObject(Json value, const char* what) {
  if (value.is_null()) return Json::object();
  if (!value.is_object())
    throw TypeError(QString::fromLatin1(what) + QStringLiteral(" must be a map"));
  return value;
}

}  // namespace

LocalPlannerRepository::LocalPlannerRepository(AppDatabase& database) : db_(database) {}

PlannerTimeBlock LocalPlannerRepository::timeBlockFromRow(const LocalTimeBlock& row) {
  PlannerTimeBlock b;
  b.blockId = row.id;
  b.title = row.title;
  b.category = row.category;
  b.priority = static_cast<int>(row.priority);
  b.startAt = DateTime::parseOrNow(row.startAt);
  b.endAt = DateTime::parseOrNow(row.endAt);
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
  const DateTime from = DateTime::local(day.year(), day.month(), day.day());
  const DateTime to = PlannerDateUtils::localMidnightPlusDays(from, 1);
  auto pending = db_.select(db_.localTimeBlocks(), blockRangeQuery(from.millisecondsSinceEpoch(),
                                                                   to.millisecondsSinceEpoch()));
  const auto rows = co_await std::move(pending);
  co_return blocksFromRows(rows);
}

QCoro::Task<TimeBlockList> LocalPlannerRepository::getTimeBlocksForRange(DateTime start,
                                                                         DateTime end) {
  auto pending = db_.select(db_.localTimeBlocks(), blockRangeQuery(start.millisecondsSinceEpoch(),
                                                                   end.millisecondsSinceEpoch()));
  const auto rows = co_await std::move(pending);
  co_return blocksFromRows(rows);
}

Stream<TimeBlockList> LocalPlannerRepository::watchTimeBlocksForRange(DateTime start,
                                                                      DateTime end) {
  return db_
      .watch(db_.localTimeBlocks(),
             blockRangeQuery(start.millisecondsSinceEpoch(), end.millisecondsSinceEpoch()))
      .map([](const std::vector<LocalTimeBlock>& rows) { return blocksFromRows(rows); });
}

QCoro::Task<TimeBlockList> LocalPlannerRepository::searchTimeBlocksByText(QString query) {
  const QString q = query.trimmed().toLower();
  if (q.size() < 2) co_return TimeBlockList();
  // The text never reaches SQL: matching is done here on Unicode-lowered texts (SQLite's own
  // case folding covers ASCII only).
  sql::Query select = whereQuery(Blocks::status != QString::fromLatin1(kDeleted));
  select.orderBy(Blocks::startAtMs.asc());
  auto pending = db_.select(db_.localTimeBlocks(), select);
  const auto rows = co_await std::move(pending);
  TimeBlockList found;
  for (const auto& row : rows) {
    const bool inTitle = row.title.toLower().contains(q);
    const bool inNotes = !inTitle && row.notes && row.notes->toLower().contains(q);
    if (inTitle || inNotes) found.push_back(timeBlockFromRow(row));
  }
  co_return found;
}

QCoro::Task<> LocalPlannerRepository::createTimeBlock(QString title, QString category, int priority,
                                                      DateTime startAt, DateTime endAt) {
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString now = nowIso();
  auto values = LocalTimeBlocksCompanion::insert(
      id, utcText(startAt), utcText(endAt), startAt.millisecondsSinceEpoch(),
      endAt.millisecondsSinceEpoch(), now, now, title, category,
      std::int64_t(clampPriority(priority)), QStringLiteral("planned"));
  auto pending = db_.insert(db_.localTimeBlocks(), std::move(values));
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::updateTimeBlock(QString blockId, QString title,
                                                      QString category, int priority,
                                                      DateTime startAt, DateTime endAt) {
  LocalTimeBlocksCompanion values{.title = title,
                                  .category = category,
                                  .priority = std::int64_t(clampPriority(priority)),
                                  .startAt = utcText(startAt),
                                  .endAt = utcText(endAt),
                                  .startAtMs = std::int64_t(startAt.millisecondsSinceEpoch()),
                                  .endAtMs = std::int64_t(endAt.millisecondsSinceEpoch()),
                                  .updatedAt = nowIso()};
  auto pending = db_.update(db_.localTimeBlocks(), std::move(values), Blocks::id == blockId);
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::deleteTimeBlock(QString blockId) {
  LocalTimeBlocksCompanion values{.status = QString::fromLatin1(kDeleted), .updatedAt = nowIso()};
  auto pending = db_.update(db_.localTimeBlocks(), std::move(values), Blocks::id == blockId);
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::updateTimeBlockExternalSync(
    QString blockId, std::optional<QString> externalEventId, std::optional<QString> syncHash) {
  LocalTimeBlocksCompanion values{
      .updatedAt = nowIso(), .externalEventId = externalEventId, .syncHash = syncHash};
  auto pending = db_.update(db_.localTimeBlocks(), std::move(values), Blocks::id == blockId);
  co_await std::move(pending);
}

// ---- Cycles ----

Stream<std::optional<PlannerCycle>> LocalPlannerRepository::watchCycleForDate(DateTime date) {
  const qint64 day = civilDay(date);
  sql::Query all;
  all.orderBy(Cycles::cycleIndex.asc());
  return db_.watch(db_.localCycles(), all)
      .map([day](const std::vector<LocalCycle>& rows) -> std::optional<PlannerCycle> {
        for (const auto& row : rows) {
          const auto start = DateTime::tryParse(row.startDate);
          const auto end = DateTime::tryParse(row.endDate);
          if (!start || !end) continue;
          if (civilDay(*start) <= day && day <= civilDay(*end)) return cycleFromRow(row);
        }
        return std::nullopt;
      });
}

Stream<std::optional<PlannerCycle>> LocalPlannerRepository::watchCycleByIndex(int cycleIndex) {
  return db_.watch(db_.localCycles(), whereQuery(Cycles::cycleIndex == std::int64_t(cycleIndex)))
      .map([](const std::vector<LocalCycle>& rows) -> std::optional<PlannerCycle> {
        if (rows.empty()) return std::nullopt;
        return cycleFromRow(rows.front());
      });
}

QCoro::Task<std::vector<PlannerCycle>> LocalPlannerRepository::getAllCycles() {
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
  const QString id = QStringLiteral("cycle_") + QString::number(cycleIndex);
  const DateTime start = DateTime::local(startDate.year(), startDate.month(), startDate.day());
  const DateTime end = PlannerDateUtils::localMidnightPlusDays(start, 90);
  const QString now = nowIso();
  auto values = LocalCyclesCompanion::insert(
      id, cycleIndex, start.toIso8601String(), end.toIso8601String(), now, now,
      QStringLiteral("Cycle ") + QString::number(cycleIndex), QStringLiteral("planned"), QString(),
      QStringLiteral("[]"), QStringLiteral("[]"));
  const Cycles table = db_.localCycles();
  auto body = [table, id, values](sql::Transaction& tx) {
    if (tx.selectOne(table, whereQuery(Cycles::id == id))) return;
    tx.insert(table, values);
  };
  auto pending = db_.transaction(std::move(body));
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::saveCycleGoal(QString cycleId, QString goal) {
  LocalCyclesCompanion values{.goal = goal, .updatedAt = nowIso()};
  auto pending = db_.update(db_.localCycles(), std::move(values), Cycles::id == cycleId);
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::saveCycleGoalTodos(QString cycleId, Json todos) {
  LocalCyclesCompanion values{.goalTodos = jsonText(todos), .updatedAt = nowIso()};
  auto pending = db_.update(db_.localCycles(), std::move(values), Cycles::id == cycleId);
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::saveCycleHabitItems(QString cycleId, Json items) {
  LocalCyclesCompanion values{.habitItems = jsonText(items), .updatedAt = nowIso()};
  auto pending = db_.update(db_.localCycles(), std::move(values), Cycles::id == cycleId);
  co_await std::move(pending);
}

// ---- Weekly templates ----

QCoro::Task<Json> LocalPlannerRepository::getWeeklyTemplate(DateTime weekStart) {
  const QString key = PlannerDateUtils::dateKey(weekStart);
  auto pending = db_.selectOne(db_.localWeeklyTemplates(), whereQuery(Templates::id == key));
  const auto row = co_await std::move(pending);
  co_return row ? decodeJsonMap(row->data) : Json::object();
}

Stream<Json> LocalPlannerRepository::watchWeeklyTemplate(DateTime weekStart) {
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
  auto pending = db_.select(db_.localWeeklyTemplates());
  const auto rows = co_await std::move(pending);
  WeeklyTemplates templates;
  for (const auto& row : rows) templates[row.weekKey] = decodeJsonMap(row.data);
  co_return templates;
}

QCoro::Task<WeeklyTemplates> LocalPlannerRepository::getAllWeeklyTemplatesForCycle(
    DateTime cycleStart) {
  std::vector<QString> keys;
  for (int i = 0; i < 13; ++i) {
    keys.push_back(PlannerDateUtils::dateKey(cycleStart.addCalendarDays(7 * i)));
  }
  auto pending = db_.select(db_.localWeeklyTemplates(), whereQuery(Templates::id.isIn(keys)));
  const auto rows = co_await std::move(pending);
  WeeklyTemplates templates;
  for (const auto& row : rows) templates[row.id] = decodeJsonMap(row.data);
  co_return templates;
}

QCoro::Task<> LocalPlannerRepository::mergeIntoWeek(Json content, DateTime weekStart) {
  const QString key = PlannerDateUtils::dateKey(weekStart);
  const QString now = nowIso();
  const Templates table = db_.localWeeklyTemplates();
  auto body = [table, key, now, content](sql::Transaction& tx) {
    const std::string k = key.toStdString();
    const std::string n = now.toStdString();
    const auto row = tx.selectOne(table, whereQuery(Templates::id == key));
    Json record = row ? decodeJsonMap(row->data) : Json::object();
    for (auto it = content.begin(); it != content.end(); ++it) record[it.key()] = it.value();
    record["weekKey"] = k;
    record["updatedAt"] = n;
    if (!row) {
      record["createdAt"] = n;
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
  Json content = Json::object();
  content[field.toStdString()] = value.toStdString();
  auto pending = mergeIntoWeek(std::move(content), weekStart);
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::saveWeeklyTemplateFields(Json fields, DateTime weekStart) {
  auto pending = mergeIntoWeek(requireObject(std::move(fields), "Template fields"), weekStart);
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::saveWeeklyTemplateSection(SectionRows items, QString key,
                                                                DateTime weekStart) {
  Json rows = Json::array();
  for (auto& item : items) rows.push_back(std::move(item));
  Json content = Json::object();
  content[key.toStdString()] = std::move(rows);
  auto pending = mergeIntoWeek(std::move(content), weekStart);
  co_await std::move(pending);
}

// ---- Reviews, sleep and settings ----

QCoro::Task<Json> LocalPlannerRepository::getReviewData(DateTime weekStart) {
  const QString key = PlannerDateUtils::dateKey(weekStart);
  auto pending = db_.selectOne(db_.localReviews(), whereQuery(Reviews::id == key));
  const auto row = co_await std::move(pending);
  co_return row ? decodeJsonMap(row->data) : Json::object();
}

QCoro::Task<> LocalPlannerRepository::saveReviewData(DateTime weekStart, Json data) {
  const QString key = PlannerDateUtils::dateKey(weekStart);
  const QString now = nowIso();
  Json toWrite = requireObject(std::move(data), "Review data");
  toWrite["cycleKey"] = key.toStdString();
  toWrite["updatedAt"] = now.toStdString();
  const Reviews table = db_.localReviews();
  auto body = [table, key, now, toWrite](sql::Transaction& tx) {
    const auto row = tx.selectOne(table, whereQuery(Reviews::id == key));
    if (!row) {
      tx.insert(table, LocalReviewsCompanion::insert(key, key, now, jsonText(toWrite)));
      return;
    }
    Json record = decodeJsonMap(row->data);
    for (auto it = toWrite.begin(); it != toWrite.end(); ++it) record[it.key()] = it.value();
    tx.update(table, LocalReviewsCompanion{.data = jsonText(record), .updatedAt = now},
              Reviews::id == key);
  };
  auto pending = db_.transaction(std::move(body));
  co_await std::move(pending);
}

QCoro::Task<SleepHours> LocalPlannerRepository::getSleepHoursForRange(DateTime start,
                                                                      DateTime end) {
  const QString from = PlannerDateUtils::dateKey(start);
  const QString to = PlannerDateUtils::dateKey(end);
  auto pending = db_.select(db_.localSleep(), whereQuery(Sleep::date >= from && Sleep::date < to));
  const auto rows = co_await std::move(pending);
  SleepHours hours;
  for (const auto& row : rows) hours[row.id] = row.hours;
  co_return hours;
}

QCoro::Task<> LocalPlannerRepository::setSleepHoursForDay(DateTime day, double hours) {
  const QString key = PlannerDateUtils::dateKey(day);
  auto pending =
      db_.insertOrUpdate(db_.localSleep(), LocalSleepCompanion::insert(key, key, nowIso(), hours));
  co_await std::move(pending);
}

QCoro::Task<Json> LocalPlannerRepository::getUserSettings() {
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
  Json stored = Json::object();
  stored["settings"] = requireObject(std::move(settings), "Settings");
  const QString id = QString::fromLatin1(kSettingsRowId);
  auto pending = db_.insertOrUpdate(
      db_.localReviews(), LocalReviewsCompanion::insert(id, id, nowIso(), jsonText(stored)));
  co_await std::move(pending);
}

}  // namespace vt
