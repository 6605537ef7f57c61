/*
 * Translates between cloud documents and local planner rows in both directions. Downwards,
 * planUpsert and planDelete turn a document change into a function that later runs inside a
 * transaction and tells whether it wrote; runRowWrites runs many of them in one transaction.
 * Upwards, the readers turn rows into documents, by table, page or id. Incoming writes consult the
 * outbox in that same transaction: fields still waiting to be sent are laid over the cloud's, and
 * a document's recorded version keeps an older copy from replacing a newer one.
 */
#include "data/services/sync_documents.h"

#include "core/utils/date_time.h"
#include "data/local/app_database.h"
#include "data/local/cloud_time_block.h"
#include "data/local/sync_outbox.h"
#include "data/local/sync_resume_points.h"
#include "data/models/cloud_number.h"
#include "data/repositories/local_planner_repository.h"

#include <QSet>

#include <cmath>
#include <memory>

namespace vt::sync {

namespace {

using firestore::Value;
using firestore::ValueMap;
using Blocks = LocalTimeBlocksTable;
using Cycles = LocalCyclesTable;
using Templates = LocalWeeklyTemplatesTable;
using Reviews = LocalReviewsTable;
using Sleep = LocalSleepTable;

constexpr const char* kSettingsRowId = LocalPlannerRepository::kSettingsRowId;

sql::Query byId(const sql::Expr& condition) {
  sql::Query q;
  q.where(condition);
  return q;
}

// A field's value, or nullptr when it is missing or null.
const Value* present(const ValueMap& fields, const char* key) {
  auto it = fields.find(key);
  if (it == fields.end() || it->second.isNull()) return nullptr;
  return &it->second;
}

// Missing and null both give none, so a caller's value_or default covers both. A value of another
// type throws instead, which rejects the document rather than hiding the mismatch behind a
// default.
std::optional<QString> textField(const ValueMap& fields, const char* key) {
  const Value* v = present(fields, key);
  if (!v) return std::nullopt;
  if (!v->isString()) {
    throw MalformedDocumentError(QStringLiteral("field \"") + QLatin1String(key) +
                                 QStringLiteral("\" is not a text"));
  }
  return v->asQString();
}

std::optional<double> numberField(const ValueMap& fields, const char* key) {
  const Value* v = present(fields, key);
  if (!v) return std::nullopt;
  if (!v->isNumber()) {
    throw MalformedDocumentError(QStringLiteral("field \"") + QLatin1String(key) +
                                 QStringLiteral("\" is not a number"));
  }
  return v->asDouble();
}

std::optional<std::int64_t> integerField(const ValueMap& fields, const char* key) {
  const Value* v = present(fields, key);
  // A stored integer is taken directly, because a detour through double would round beyond 2^53:
  // 9007199254740993 would become 9007199254740992. Only the other numbers go through
  // cloudWholeNumber, and one it refuses makes the document malformed.
  if (v && v->isInteger()) return v->asInteger();
  const auto number = numberField(fields, key);
  if (!number) return std::nullopt;
  const auto whole = cloudWholeNumber(*number);
  if (!whole) {
    throw MalformedDocumentError(QStringLiteral("field \"") + QLatin1String(key) +
                                 QStringLiteral("\" is not a finite integer"));
  }
  return *whole;
}

// The JSON text of a list field, or none when the field is not a list.
std::optional<QString> listText(const ValueMap& fields, const char* key) {
  // Unlike in textField, a value of the wrong type is no error here but reads as absent. In
  // planCycle an existing row then keeps its list and a new row starts with an empty one.
  auto it = fields.find(key);
  if (it == fields.end() || !it->second.isArray()) return std::nullopt;
  return QString::fromStdString(it->second.toJson().dump());
}

Json documentJson(const ValueMap& fields) {
  // Turns a conversion error into the error type the field readers also throw, so an unusable
  // document shows up in one way.
  try {
    return Value::mapToJson(fields);
  } catch (const Error& error) {
    throw MalformedDocumentError(QStringLiteral("a value has no JSON form: ") + error.message());
  }
}

// The UTC milliseconds of a date-time text, 0 when it does not parse.
std::int64_t millisOf(const QString& text) {
  const auto parsed = DateTime::tryParse(text);
  return parsed ? parsed->millisecondsSinceEpoch() : 0;
}

// Compares times as texts, which follows the order in time for ISO texts of the same form and
// zone.
QString maxText(const QString& a, const QString& b) { return a >= b ? a : b; }

// A missing or non-text time gives an empty text, which sorts before every other, so a record
// without a time loses to one that has it.
std::string jsonUpdatedAt(const Json& record) {
  auto it = record.find("updatedAt");
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Merges `remote` over `local`: remote keys win, local-only keys stay, "updatedAt" takes the
// later text. `changed` tells whether any key but "updatedAt" (and, with `countUpdatedAt`, that
// one too) differs from `local`.
Json mergeRecords(const Json& local, const Json& remote, bool countUpdatedAt, bool& changed) {
  // For example, local {a: 1, b: 2, updatedAt: T1} and remote {b: 3, updatedAt: T2} give {a: 1, b:
  // 3, updatedAt: T2} with `changed` true. Had the remote b been 2, the result would still carry
  // T2, but `changed` would stay false unless `countUpdatedAt` is set. A local value that is no
  // object counts as an empty record.
  Json merged = local.is_object() ? local : Json::object();
  changed = false;
  for (auto it = remote.begin(); it != remote.end(); ++it) {
    if (it.key() == "updatedAt") continue;
    auto existing = merged.find(it.key());
    // sameJson ignores the order of object keys, so a nested object that merely comes back
    // rearranged does not count as a change.
    if (existing == merged.end() || !sameJson(*existing, it.value())) {
      merged[it.key()] = it.value();
      changed = true;
    }
  }
  const std::string localTime = jsonUpdatedAt(merged);
  const std::string remoteTime = jsonUpdatedAt(remote);
  if (!remoteTime.empty() && remoteTime > localTime) {
    merged["updatedAt"] = remoteTime;
    if (countUpdatedAt) changed = true;
  }
  return merged;
}

QString jsonText(const Json& value) { return QString::fromStdString(value.dump()); }

// The fields are read and checked here, outside the returned function, so a malformed one throws
// before a transaction is needed. Missing times become `now`, a missing index becomes 1, and title
// and status get fixed texts.
RowUpsert planCycle(AppDatabase& db, const QString& id, const ValueMap& f, const QString& now) {
  const QString remoteUpdated = textField(f, "updatedAt").value_or(now);
  const std::int64_t cycleIndex = integerField(f, "cycleIndex").value_or(1);
  const QString title = textField(f, "title").value_or(QStringLiteral("Cycle"));
  const QString startDate = textField(f, "startDate").value_or(now);
  const QString endDate = textField(f, "endDate").value_or(now);
  const QString status = textField(f, "status").value_or(QStringLiteral("planned"));
  // Tests for the key itself, not for a value: a goal of null is there and clears the row's goal,
  // while a missing goal leaves the row's goal as it is.
  const bool hasGoal = f.count("goal") > 0;
  const QString goal = textField(f, "goal").value_or(QString());
  const auto todos = listText(f, "goalTodos");
  const auto habits = listText(f, "habitItems");
  const QString createdAt = textField(f, "createdAt").value_or(now);

  LocalCyclesCompanion values{.id = id,
                              .cycleIndex = cycleIndex,
                              .title = title,
                              .startDate = startDate,
                              .endDate = endDate,
                              .status = status,
                              .createdAt = createdAt,
                              .updatedAt = remoteUpdated};
  const Cycles table = db.localCycles();
  // The lambda is mutable because it completes its own copy of `values` once it knows whether the
  // row exists: a new row gets defaults for goal and lists, an existing one keeps those the
  // document does not bring.
  auto body = [table, id, values, hasGoal, goal, todos, habits](sql::Transaction& tx) mutable {
    const auto row = tx.selectOne(table, byId(Cycles::id == id));
    if (!row) {
      values.goal = goal;
      // An absent list is stored as "[]" because addDocuments parses this text strictly, and an
      // empty text is not valid JSON.
      values.goalTodos = todos.value_or(QStringLiteral("[]"));
      values.habitItems = habits.value_or(QStringLiteral("[]"));
      tx.insert(table, values);
    } else {
      if (hasGoal) values.goal = goal;
      if (todos) values.goalTodos = *todos;
      if (habits) values.habitItems = *habits;
      tx.update(table, values, Cycles::id == id);
    }
    return true;
  };
  return body;
}

// Whether the row already holds every value of `values` (writing them would change nothing).
bool holdsValues(const LocalTimeBlock& row, const LocalTimeBlocksCompanion& values) {
// Expands to one comparison for each column in the list macro, so a column added there is compared
// too. Columns without a value in `values` are skipped, since an update would not touch them
// either.
#define VT_SAME_VALUE(field, ...) \
  if (values.field.present() && !(values.field.value() == row.field)) return false;
  VT_LOCAL_TIME_BLOCKS_COLUMNS(VT_SAME_VALUE)
#undef VT_SAME_VALUE
  return true;
}

RowUpsert planBlock(AppDatabase& db, const QString& id, const ValueMap& f, const QString& now) {
  LocalTimeBlocksCompanion values;
  // The row conversion reports a bad document with TypeError; it is rethrown as the error type
  // that the other plan functions use.
  try {
    values = cloudTimeBlockRow(id, f, now);
  } catch (const TypeError& error) {
    throw MalformedDocumentError(error.message());
  }
  // The millisecond columns are derived from the date-time texts only when the conversion left
  // them out: "1970-01-01T00:00:01Z" gives 1000, and a text that does not parse gives 0. This
  // relies on cloudTimeBlockRow having filled startAt and endAt.
  if (!values.startAtMs.present()) values.startAtMs = millisOf(values.startAt.value());
  if (!values.endAtMs.present()) values.endAtMs = millisOf(values.endAt.value());
  // Notes and the calendar export's fields are not mirrored: a row keeps its own.
  values.notes = {};
  values.externalEventId = {};
  values.syncHash = {};
  const Blocks table = db.localTimeBlocks();
  auto body = [table, id, values](sql::Transaction& tx) {
    const auto row = tx.selectOne(table, byId(Blocks::id == id));
    if (!row) {
      tx.insert(table, values);
      return true;
    }
    // The row holds this version already (this device's own write coming back): no statement,
    // so the live queries of the table do not run and deliver again.
    if (holdsValues(*row, values)) return true;
    tx.update(table, values, Blocks::id == id);
    return true;
  };
  return body;
}

RowUpsert planSleep(AppDatabase& db, const QString& id, const ValueMap& f, const QString& now) {
  const QString remoteUpdated = textField(f, "updatedAt").value_or(now);
  // The document id stands in for a missing date. The date is used only for a new row; an existing
  // row keeps its own.
  const QString date = textField(f, "date").value_or(id);
  const double hours = numberField(f, "hours").value_or(0.0);
  const Sleep table = db.localSleep();
  auto body = [table, id, date, hours, remoteUpdated](sql::Transaction& tx) {
    const auto row = tx.selectOne(table, byId(Sleep::id == id));
    if (!row) {
      tx.insert(table, LocalSleepCompanion::insert(id, date, remoteUpdated, hours));
      return true;
    }
    tx.update(table, LocalSleepCompanion{.hours = hours, .updatedAt = remoteUpdated},
              Sleep::id == id);
    return true;
  };
  return body;
}

RowUpsert planTemplate(AppDatabase& db, const QString& id, const ValueMap& f, const QString& now) {
  const QString remoteUpdated = textField(f, "updatedAt").value_or(now);
  const QString weekKey = textField(f, "weekKey").value_or(id);
  const QString createdAt = textField(f, "createdAt").value_or(now);
  // The whole document is kept as JSON in the data column, so keys that have no column of their
  // own survive the round trip to the cloud. The week key and creation time go into their columns
  // only on insert.
  const Json remote = documentJson(f);
  const Templates table = db.localWeeklyTemplates();
  auto body = [table, id, weekKey, createdAt, remote, remoteUpdated](sql::Transaction& tx) {
    const auto row = tx.selectOne(table, byId(Templates::id == id));
    if (!row) {
      tx.insert(table, LocalWeeklyTemplatesCompanion::insert(id, weekKey, createdAt, remoteUpdated,
                                                             jsonText(remote)));
      return true;
    }
    bool changed = false;
    const Json merged =
        mergeRecords(LocalPlannerRepository::decodeJsonMap(row->data), remote, false, changed);
    // A later "updatedAt" alone does not count as a change, because countUpdatedAt is passed as
    // false. The row then stays untouched and the result is false, yet planUpsert still records
    // the document's version unless fields are waiting.
    if (!changed) return false;
    // The time column does not go backwards: a document from T1 merged into a row at T2 brings its
    // keys in, but the row keeps T2.
    tx.update(table,
              LocalWeeklyTemplatesCompanion{.data = jsonText(merged),
                                            .updatedAt = maxText(row->updatedAt, remoteUpdated)},
              Templates::id == id);
    return true;
  };
  return body;
}

RowUpsert planReview(AppDatabase& db, const QString& id, const ValueMap& f, const QString& now) {
  const QString remoteUpdated = textField(f, "updatedAt").value_or(now);
  // Works like planTemplate, with the document id as the fallback for the cycle key. The key is
  // written only on insert; later documents change just the JSON and its time.
  const QString cycleKey = textField(f, "cycleKey").value_or(id);
  const Json remote = documentJson(f);
  const Reviews table = db.localReviews();
  auto body = [table, id, cycleKey, remote, remoteUpdated](sql::Transaction& tx) {
    const auto row = tx.selectOne(table, byId(Reviews::id == id));
    if (!row) {
      tx.insert(table,
                LocalReviewsCompanion::insert(id, cycleKey, remoteUpdated, jsonText(remote)));
      return true;
    }
    bool changed = false;
    const Json merged =
        mergeRecords(LocalPlannerRepository::decodeJsonMap(row->data), remote, false, changed);
    if (!changed) return false;
    tx.update(table,
              LocalReviewsCompanion{.data = jsonText(merged),
                                    .updatedAt = maxText(row->updatedAt, remoteUpdated)},
              Reviews::id == id);
    return true;
  };
  return body;
}

Json decodeStrictList(const QString& text, const char* what) {
  // The last argument of the parse call turns exceptions off, so a bad text comes back as a
  // discarded value and is reported as a TypeError naming the list. recordLocalChange catches that
  // type, so it must stay the one thrown here.
  const QByteArray bytes = text.toUtf8();
  Json value = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  if (value.is_discarded()) {
    throw TypeError(QStringLiteral("Stored ") + QLatin1String(what) +
                    QStringLiteral(" is not valid JSON"));
  }
  return value;
}

}  // namespace

const char* collectionName(Collection collection) {
  // These names also key the versions and waiting fields in the outbox. A changed name would no
  // longer find the entries stored under the old one.
  switch (collection) {
    case Collection::cycles:
      return "cycles";
    case Collection::weeklyTemplates:
      return "weeklyTemplates";
    case Collection::timeBlocks:
      return "timeBlocks";
    case Collection::sleep:
      return "sleep";
    case Collection::reviews:
      return "reviews";
  }
  return "";
}

bool isMapCollection(Collection collection) {
  return collection == Collection::weeklyTemplates || collection == Collection::reviews;
}

bool sameJson(const Json& a, const Json& b) {
  // Equal sizes together with every key of `a` found in `b` rule out extra keys on either side. So
  // {x: 1, y: 2} equals {y: 2, x: 1} at any depth, while the lists [1, 2] and [2, 1] differ.
  if (a.is_object() && b.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it) {
      auto other = b.find(it.key());
      if (other == b.end() || !sameJson(it.value(), *other)) return false;
    }
    return true;
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!sameJson(a[i], b[i])) return false;
    }
    return true;
  }
  // Reached for scalars and for values of different kinds. Numbers compare by value, so 1 and 1.0
  // are the same.
  return a == b;
}

namespace {

// The row write of `fields` (a whole document as it is to stand locally), without conditions.
RowUpsert planRow(AppDatabase& database, Collection collection, const QString& id,
                  const ValueMap& fields, const QString& now) {
  switch (collection) {
    case Collection::cycles:
      return planCycle(database, id, fields, now);
    case Collection::weeklyTemplates:
      return planTemplate(database, id, fields, now);
    case Collection::timeBlocks:
      return planBlock(database, id, fields, now);
    case Collection::sleep:
      return planSleep(database, id, fields, now);
    case Collection::reviews:
      return planReview(database, id, fields, now);
  }
  // For a value outside the enumeration the write does nothing and reports that nothing was
  // written.
  return [](sql::Transaction&) { return false; };
}

bool rowExists(sql::Transaction& tx, AppDatabase& db, Collection collection, const QString& id) {
  switch (collection) {
    case Collection::cycles:
      return tx.count(db.localCycles(), Cycles::id == id) > 0;
    case Collection::weeklyTemplates:
      return tx.count(db.localWeeklyTemplates(), Templates::id == id) > 0;
    case Collection::timeBlocks:
      return tx.count(db.localTimeBlocks(), Blocks::id == id) > 0;
    case Collection::sleep:
      return tx.count(db.localSleep(), Sleep::id == id) > 0;
    case Collection::reviews:
      return tx.count(db.localReviews(), Reviews::id == id) > 0;
  }
  return false;
}

}  // namespace

RowUpsert planUpsert(AppDatabase& database, const QString& uid, Collection collection,
                     const QString& id, const ValueMap& fields, std::int64_t updateTime,
                     const QString& now) {
  // Read once here, so a malformed document fails before anything is written.
  (void)planRow(database, collection, id, fields, now);
  // The returned function keeps a pointer to the database, which must outlive it; everything else
  // is copied because the function runs later. The plan made above is dropped, since the fields to
  // write are known only inside the transaction.
  AppDatabase* db = &database;
  const QString name = QLatin1String(collectionName(collection));
  return [db, uid, collection, name, id, fields, updateTime, now](sql::Transaction& tx) {
    // With version 500 recorded, an incoming 400 or 500 is skipped and 600 is applied. The check
    // counts only while the row exists, so a row that has gone missing is restored even from a
    // version already seen. An update time of 0 carries no version: it is applied without the
    // check and records none.
    const bool exists = rowExists(tx, *db, collection, id);
    const auto known = SyncOutbox::version(tx, uid, name, id);
    if (exists && known && updateTime > 0 && updateTime <= *known) return false;
    ValueMap merged = fields;
    // Waiting fields replace the cloud's values key by key at the top level: {title: A, status:
    // done} with a waiting title B is written as {title: B, status: done}. Without this, a local
    // edit would vanish from the row until it had been sent.
    const SyncOutbox::Waiting waiting = SyncOutbox::waiting(tx, uid, name, id);
    for (auto& [key, value] : Value::mapFromJson(waiting.fields)) merged[key] = std::move(value);
    // Planned anew from the merged fields. A waiting field of the wrong type therefore throws
    // here, inside the transaction, and not during the check made beforehand.
    const bool wrote = planRow(*db, collection, id, merged, now)(tx);
    // A version laid under waiting fields is not recorded: once they are confirmed, the
    // service's copy (read after the write) must still apply, also when it is this version.
    if (updateTime > 0 && waiting.empty()) SyncOutbox::setVersion(tx, uid, name, id, updateTime);
    return wrote;
  };
}

RowUpsert planDelete(AppDatabase& database, const QString& uid, Collection collection,
                     const QString& id) {
  // As in planUpsert, the database must outlive the returned function.
  AppDatabase* db = &database;
  const QString name = QLatin1String(collectionName(collection));
  return [db, uid, collection, name, id](sql::Transaction& tx) {
    // A document with changes still to send is written again by them.
    if (!SyncOutbox::waiting(tx, uid, name, id).empty()) return false;
    // The version is removed even when no row is left to delete. If it stayed, recordLocalChange
    // would take a row created later under this id for one the cloud already has, and would not
    // hand over its full document.
    SyncOutbox::removeVersion(tx, uid, name, id);
    switch (collection) {
      case Collection::cycles:
        return tx.remove(db->localCycles(), Cycles::id == id) > 0;
      case Collection::weeklyTemplates:
        return tx.remove(db->localWeeklyTemplates(), Templates::id == id) > 0;
      case Collection::timeBlocks:
        return tx.remove(db->localTimeBlocks(), Blocks::id == id) > 0;
      case Collection::sleep:
        return tx.remove(db->localSleep(), Sleep::id == id) > 0;
      case Collection::reviews:
        return tx.remove(db->localReviews(), Reviews::id == id) > 0;
    }
    return false;
  };
}

std::optional<Collection> collectionNamed(const QString& name) {
  // The reverse of collectionName: an exact, case-sensitive match, with none for a name that is
  // not mirrored.
  for (Collection c : kAllCollections) {
    if (name == QLatin1String(collectionName(c))) return c;
  }
  return std::nullopt;
}

std::int64_t updateTimeMicros(const firestore::Timestamp& time) {
  // Parts of a microsecond are cut off, not rounded: 2 s and 1999 ns give 2000001. The zero time
  // gives 0, which planUpsert reads as "no version".
  return time.seconds * 1'000'000 + time.nanos / 1000;
}

QCoro::Task<std::vector<RowOutcome>> runRowWrites(AppDatabase& database,
                                                  std::vector<RowUpsert> rows) {
  // The empty braces are an empty afterAll function, which the other overload tests for and skips.
  auto pending = runRowWrites(database, std::move(rows), {});
  co_return co_await std::move(pending);
}

QCoro::Task<std::vector<RowOutcome>> runRowWrites(AppDatabase& database,
                                                  std::vector<RowUpsert> rows,
                                                  std::function<void(sql::Transaction&)> afterAll) {
  // Outcome i belongs to row i. An exception from one row is caught and noted in its outcome, so
  // the rows after it still run in the same transaction; one from afterAll is not caught here and
  // leaves the body.
  auto body = [rows = std::move(rows), afterAll = std::move(afterAll)](sql::Transaction& tx) {
    std::vector<RowOutcome> outcomes(rows.size());
    bool allWritten = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      try {
        outcomes[i].written = rows[i](tx);
      } catch (const std::exception& error) {
        outcomes[i].error = QString::fromUtf8(error.what());
        allWritten = false;
      }
    }
    // Only an exception keeps afterAll from running. A row that returns false had nothing to write
    // and does not count as failed, so results of true, false, true still lead to the call, as
    // does an empty list of rows.
    if (allWritten && afterAll) afterAll(tx);
    return outcomes;
  };
  auto pending = database.transaction(std::move(body));
  co_return co_await std::move(pending);
}

QCoro::Task<bool> upsertFromFirestore(AppDatabase& database, QString uid, Collection collection,
                                      QString id, ValueMap fields, std::int64_t updateTime,
                                      QString now) {
  // Handles one document without an outcome record: unlike in runRowWrites, an error from planning
  // or from the row write is not caught here.
  RowUpsert row = planUpsert(database, uid, collection, id, fields, updateTime, now);
  auto pending = database.transaction([row](sql::Transaction& tx) { return row(tx); });
  co_return co_await std::move(pending);
}

namespace {

// All rows in the table's order without `limit`; otherwise up to `limit` rows after `afterId` in
// id order.
template <class T>
sql::Query pageQuery(const std::optional<QString>& afterId, std::optional<int> limit,
                     const std::optional<std::vector<QString>>& ids) {
  // `afterId` is exclusive, so passing the last id of one page continues right behind it: with
  // rows a, b, c, after a and limit 1, the result is b. Pages need the id order, for otherwise the
  // comparison would skip rows not yet delivered. The callers pass either ids or a page position,
  // not both, so the order is set at most once.
  sql::Query q;
  if (afterId) q.where(T::id > *afterId);
  if (ids) q.where(T::id.isIn(*ids)).orderBy(T::id.asc());
  if (limit) q.orderBy(T::id.asc()).limit(*limit);
  return q;
}

// The ids of the rows of `table` that `known` lacks, in id order, compared on the database's
// thread: only the id column is read, and no id the cloud has leaves the thread.
template <class T>
QCoro::Task<std::vector<QString>> idsNotIn(AppDatabase& db, const T& table,
                                           std::shared_ptr<const QSet<QString>> known) {
  sql::Query q;
  q.orderBy(T::id.asc());
  // The filter shares ownership of the set, which keeps the set alive for as long as the
  // database's thread uses the filter and avoids copying it.
  const auto unknown = [known](const QString& id) { return !known->contains(id); };
  auto read = db.selectTexts(table, T::id, q, unknown);
  co_return co_await std::move(read);
}

// Appends the rows as their documents and notes the last row's id (the settings row is no
// document). Fails with TypeError when a cycle's stored list text is not JSON.
void addDocuments(LocalDocumentPage& page, const std::vector<Cycles::Row>& rows) {
  if (!rows.empty()) page.lastId = rows.back().id;
  for (const auto& r : rows) {
    // The keys are the ones planCycle reads, apart from cycleId, which it ignores. A key renamed
    // on one side must be renamed on the other. The two lists are stored as JSON text and go out
    // as real lists.
    ValueMap f{{"cycleId", r.id},
               {"title", r.title},
               {"cycleIndex", r.cycleIndex},
               {"startDate", r.startDate},
               {"endDate", r.endDate},
               {"status", r.status},
               {"goal", r.goal},
               {"goalTodos", Value::fromJson(decodeStrictList(r.goalTodos, "goal to-dos"))},
               {"habitItems", Value::fromJson(decodeStrictList(r.habitItems, "habit items"))},
               {"createdAt", r.createdAt},
               {"updatedAt", r.updatedAt}};
    page.docs.push_back({Collection::cycles, r.id, r.updatedAt, std::move(f)});
  }
}

void addDocuments(LocalDocumentPage& page, const std::vector<Templates::Row>& rows) {
  if (!rows.empty()) page.lastId = rows.back().id;
  for (const auto& r : rows) {
    // The stored JSON is the document itself, including keys merged in by planTemplate. The time
    // column goes along beside the fields and is not added to them.
    page.docs.push_back({Collection::weeklyTemplates, r.id, r.updatedAt,
                         Value::mapFromJson(LocalPlannerRepository::decodeJsonMap(r.data))});
  }
}

void addDocuments(LocalDocumentPage& page, const std::vector<Blocks::Row>& rows) {
  if (!rows.empty()) page.lastId = rows.back().id;
  for (const auto& r : rows) {
    page.docs.push_back({Collection::timeBlocks, r.id, r.updatedAt, cloudTimeBlockDocument(r)});
  }
}

void addDocuments(LocalDocumentPage& page, const std::vector<Sleep::Row>& rows) {
  if (!rows.empty()) page.lastId = rows.back().id;
  for (const auto& r : rows) {
    ValueMap f{{"date", r.date}, {"hours", r.hours}, {"updatedAt", r.updatedAt}};
    page.docs.push_back({Collection::sleep, r.id, r.updatedAt, std::move(f)});
  }
}

void addDocuments(LocalDocumentPage& page, const std::vector<Reviews::Row>& rows) {
  // Taken from the rows, not from the documents: when the settings row is the last one of a page,
  // the next page must still start behind it. A page can therefore hold fewer documents than its
  // limit, or none, without being the last.
  if (!rows.empty()) page.lastId = rows.back().id;
  for (const auto& r : rows) {
    if (r.id == QLatin1String(kSettingsRowId)) continue;
    page.docs.push_back({Collection::reviews, r.id, r.updatedAt,
                         Value::mapFromJson(LocalPlannerRepository::decodeJsonMap(r.data))});
  }
}

QCoro::Task<LocalDocumentPage> readDocuments(AppDatabase& db, Collection collection,
                                             std::optional<QString> afterId,
                                             std::optional<int> limit) {
  // Left empty on purpose: to pageQuery this means no restriction by id.
  const std::optional<std::vector<QString>> all;
  LocalDocumentPage page;
  switch (collection) {
    case Collection::cycles: {
      const auto rows =
          co_await db.select(db.localCycles(), pageQuery<Cycles>(afterId, limit, all));
      addDocuments(page, rows);
      break;
    }
    case Collection::weeklyTemplates: {
      const auto rows =
          co_await db.select(db.localWeeklyTemplates(), pageQuery<Templates>(afterId, limit, all));
      addDocuments(page, rows);
      break;
    }
    case Collection::timeBlocks: {
      const auto rows =
          co_await db.select(db.localTimeBlocks(), pageQuery<Blocks>(afterId, limit, all));
      addDocuments(page, rows);
      break;
    }
    case Collection::sleep: {
      const auto rows = co_await db.select(db.localSleep(), pageQuery<Sleep>(afterId, limit, all));
      addDocuments(page, rows);
      break;
    }
    case Collection::reviews: {
      const auto rows =
          co_await db.select(db.localReviews(), pageQuery<Reviews>(afterId, limit, all));
      addDocuments(page, rows);
      break;
    }
  }
  co_return page;
}

}  // namespace

QCoro::Task<std::vector<LocalDocument>> readLocalDocuments(AppDatabase& db, Collection collection) {
  // With neither a position nor a limit, one query loads the whole table, in the table's own order
  // rather than by id.
  LocalDocumentPage all = co_await readDocuments(db, collection, std::nullopt, std::nullopt);
  co_return std::move(all.docs);
}

QCoro::Task<LocalDocumentPage> readLocalDocumentPage(AppDatabase& db, Collection collection,
                                                     std::optional<QString> afterId, int limit) {
  // The first page takes no `afterId`; each further one takes the `lastId` of the page before.
  co_return co_await readDocuments(db, collection, std::move(afterId), limit);
}

QCoro::Task<std::vector<QString>> readLocalIdsNotIn(AppDatabase& db, Collection collection,
                                                    QSet<QString> known) {
  // With local rows a, b, c and known ids a and c, the result is b. The set moves into a shared,
  // immutable object so that it can be handed to the database's thread.
  auto shared = std::make_shared<const QSet<QString>>(std::move(known));
  std::vector<QString> ids;
  switch (collection) {
    case Collection::cycles: {
      auto read = idsNotIn(db, db.localCycles(), shared);
      ids = co_await std::move(read);
      break;
    }
    case Collection::weeklyTemplates: {
      auto read = idsNotIn(db, db.localWeeklyTemplates(), shared);
      ids = co_await std::move(read);
      break;
    }
    case Collection::timeBlocks: {
      auto read = idsNotIn(db, db.localTimeBlocks(), shared);
      ids = co_await std::move(read);
      break;
    }
    case Collection::sleep: {
      auto read = idsNotIn(db, db.localSleep(), shared);
      ids = co_await std::move(read);
      break;
    }
    case Collection::reviews: {
      auto read = idsNotIn(db, db.localReviews(), shared);
      ids = co_await std::move(read);
      // The settings row lives in the reviews table but is no review document. Left in, it would
      // look like a review that the cloud lacks.
      std::erase(ids, QString::fromLatin1(kSettingsRowId));
      break;
    }
  }
  co_return ids;
}

std::vector<LocalDocument> localDocumentsWithIds(sql::Transaction& tx, const AppDatabase& db,
                                                 Collection collection,
                                                 const std::vector<QString>& ids) {
  LocalDocumentPage page;
  // An empty list returns before a query is built. Otherwise the documents come in id order,
  // whatever the order of `ids`; an id without a row is simply absent from the result, and a
  // repeated id gives one document.
  if (ids.empty()) return {};
  const std::optional<std::vector<QString>> only = ids;
  switch (collection) {
    case Collection::cycles:
      addDocuments(page, tx.select(db.localCycles(), pageQuery<Cycles>({}, {}, only)));
      break;
    case Collection::weeklyTemplates:
      addDocuments(page,
                   tx.select(db.localWeeklyTemplates(), pageQuery<Templates>({}, {}, only)));
      break;
    case Collection::timeBlocks:
      addDocuments(page, tx.select(db.localTimeBlocks(), pageQuery<Blocks>({}, {}, only)));
      break;
    case Collection::sleep:
      addDocuments(page, tx.select(db.localSleep(), pageQuery<Sleep>({}, {}, only)));
      break;
    case Collection::reviews:
      addDocuments(page, tx.select(db.localReviews(), pageQuery<Reviews>({}, {}, only)));
      break;
  }
  // A member of a local object is not moved implicitly on return; without std::move the documents
  // would be copied.
  return std::move(page.docs);
}

void recordLocalChange(sql::Transaction& tx, const AppDatabase& database, const QString& uid,
                       const QString& collection, const QString& docId, const Json& fields,
                       const QString& now) {
  // The changed fields are recorded first, in every case. Only for a mirrored collection with
  // neither a version for this document nor a resume token for the collection is the row's full
  // document handed over as well, since nothing here shows then that the cloud has it. The row is
  // read through `tx`, so it includes what the caller has already written in this transaction.
  SyncOutbox::record(tx, uid, collection, docId, fields, now);
  const auto mirrored = collectionNamed(collection);
  if (!mirrored || SyncOutbox::version(tx, uid, collection, docId) ||
      SyncResumePoints::token(tx, uid, collection)) {
    return;
  }
  std::vector<LocalDocument> docs;
  try {
    docs = localDocumentsWithIds(tx, database, *mirrored, {docId});
  } catch (const TypeError&) {
    // A stored list that cannot be parsed must not cost the change itself: the changed fields are
    // recorded already, and only the full document is left out.
    return;
  }
  // Empty when the row does not exist, or when the id is that of the settings row, which
  // addDocuments skips.
  if (docs.empty()) return;
  // A row's document holds no value without a JSON form.
  SyncOutbox::recordMissing(tx, uid, collection, docId, Value::mapToJson(docs.front().fields),
                            now);
}

QCoro::Task<std::optional<LocalSettings>> readLocalSettings(AppDatabase& db) {
  const auto row = co_await db.selectOne(db.localReviews(),
                                         byId(Reviews::id == QString::fromLatin1(kSettingsRowId)));
  // None means only that there is no row. A row whose JSON lacks a "settings" object still gives
  // its time, with the settings left at their default.
  if (!row) co_return std::nullopt;
  LocalSettings settings;
  settings.updatedAt = row->updatedAt;
  const Json stored = LocalPlannerRepository::decodeJsonMap(row->data);
  auto it = stored.find("settings");
  if (it != stored.end() && it->is_object()) settings.settings = *it;
  co_return settings;
}

QCoro::Task<bool> writeSettingsFromFirestore(AppDatabase& db, QString uid, Json settings,
                                             std::int64_t updateTime, QString now) {
  Json stored = Json::object();
  // The settings are wrapped under the key that readLocalSettings looks up.
  stored["settings"] = std::move(settings);
  const QString data = jsonText(stored);
  const QString id = QString::fromLatin1(kSettingsRowId);
  const Reviews table = db.localReviews();
  auto body = [table, id, uid, data, updateTime, now](sql::Transaction& tx) {
    // In the cloud the settings are a field of the user document, so waiting fields and version
    // are looked up with the user id as document id, not under the reviews collection, although
    // the row is in the reviews table.
    const QString users = QLatin1String(SyncOutbox::kUserDocCollection);
    // Local settings still to send win over the cloud's.
    const SyncOutbox::Waiting waiting = SyncOutbox::waiting(tx, uid, users, uid);
    // Only a waiting "settings" field blocks the write; other waiting fields of the user document
    // do not.
    if (waiting.fields.contains("settings")) return false;
    const auto row = tx.selectOne(table, byId(Reviews::id == id));
    const auto known = SyncOutbox::version(tx, uid, users, uid);
    // The same rule as in planUpsert: an equal or older version is skipped, unless the row is
    // missing or no version came along.
    if (row && known && updateTime > 0 && updateTime <= *known) return false;
    if (!row) {
      tx.insert(table, LocalReviewsCompanion::insert(id, id, now, data));
    } else {
      // The JSON is replaced whole, not merged as for reviews, so a setting absent from the
      // cloud's object disappears here. The row's time is `now`, because no time of the settings
      // themselves is passed in.
      tx.update(table, LocalReviewsCompanion{.data = data, .updatedAt = now}, Reviews::id == id);
    }
    if (updateTime > 0) SyncOutbox::setVersion(tx, uid, users, uid, updateTime);
    return true;
  };
  co_return co_await db.transaction(std::move(body));
}

}  // namespace vt::sync
