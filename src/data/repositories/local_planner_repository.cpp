/*
 * Keeps planner data in a local SQLite database: time blocks, cycles, weekly templates, reviews,
 * sleep hours and settings. A save fixes its change time, row values and document fields on the UI
 * thread, then runs one transaction that writes the rows and passes the matching document to the
 * recorder, if one is set, so both commit or roll back together. Block saves also bring the shared
 * search index along inside that transaction, while the other saves go through commit(). Reads run
 * on the SQL worker, and where rows are converted there the UI thread just collects the results.
 * Lambdas sent to the worker own copies of what they use, because they can outlive the call and
 * the store.
 */
#include "data/repositories/local_planner_repository.h"

#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/planner_rules.h"
#include "core/utils/sleep_block_rules.h"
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

// Compact JSON text for a data column; decodeJsonList and decodeJsonMap are the way back. dump()
// throws when a string in the value is not valid UTF-8, so a save calling this on the UI thread
// can fail before its transaction starts.
QString jsonText(const Json& value) { return QString::fromStdString(value.dump()); }

// Deletion is soft: the row stays in the table with this status, so a query that wants live blocks
// has to leave it out itself.
QString deletedStatus() { return QString::fromLatin1(PlannerRules::kDeletedStatus); }

sql::Query whereQuery(const sql::Expr& condition) {
  sql::Query q;
  q.where(condition);
  return q;
}

// Live blocks starting in [fromMs, toMs), by start.
sql::Query blockRangeQuery(qint64 fromMs, qint64 toMs) {
  // The start alone decides. For the range 1000 to 2000, blocks starting at 1000 and 1999 are in
  // and one starting at 2000 is not; a block running from 900 to 1500 is left out although it
  // overlaps. Neighbouring ranges therefore never share a block.
  sql::Query q;
  q.where(Blocks::startAtMs >= std::int64_t(fromMs) && Blocks::startAtMs < std::int64_t(toMs) &&
          Blocks::status != deletedStatus());
  q.orderBy(Blocks::startAtMs.asc());
  return q;
}

// Runs on the SQL worker: the record of a live row, none for a deleted one.
std::optional<PlannerTimeBlock> liveBlockFromRow(const LocalTimeBlock& row) {
  // The range query already drops rows whose status equals the deleted text. This check applies
  // PlannerRules::isDeleted as well, so a row that it counts as deleted by a wider test stays out
  // too.
  if (PlannerRules::isDeleted(row.status)) return std::nullopt;
  return LocalPlannerRepository::timeBlockFromRow(row);
}

// Drops the empty entries left by liveBlockFromRow and keeps the order of the rest, so the query's
// sorting survives. The records are moved out of `converted`, which is why it is taken by value.
TimeBlockList liveBlocks(std::vector<std::optional<PlannerTimeBlock>> converted) {
  TimeBlockList blocks;
  blocks.reserve(converted.size());
  for (auto& block : converted) {
    if (block) blocks.push_back(std::move(*block));
  }
  return blocks;
}

using Recorder = LocalPlannerRepository::ChangeRecorder;
using Change = LocalPlannerRepository::CloudChange;

// Runs `write`, a write of the block `blockId`, in one transaction that brings the search index
// along.
QCoro::Task<> writeBlock(AppDatabase& db, std::shared_ptr<LocalSearchIndex> index, QString blockId,
                         std::function<void(sql::Transaction&, const Blocks&)> write) {
  // The order is fixed: beforeWrite looks at the table before `write` changes it, and its result
  // tells afterWrite how to treat the changed block. An exception from `write` skips afterWrite,
  // so the index does not take up a row that is rolled back. Table, index and `write` are held by
  // value because the body runs on the worker while this coroutine is suspended.
  auto body = [table = db.localTimeBlocks(), index, blockId, write](sql::Transaction& tx) {
    const bool current = index->beforeWrite(tx, table);
    write(tx, table);
    index->afterWrite(tx, table, blockId, current);
  };
  auto pending = db.transaction(std::move(body));
  co_await std::move(pending);
}

// Does nothing without a recorder. The recorder gets the running transaction, so whatever it
// writes through `tx` stands or falls with the row change, and an exception from it undoes the row
// as well. The last member of Change keeps its default here; markBlockDeleted sets it.
void recordChange(const Recorder& recorder, sql::Transaction& tx, const char* collection,
                  const QString& docId, Json fields) {
  if (recorder) recorder(tx, Change{QLatin1String(collection), docId, std::move(fields)});
}

// Json strings hold UTF-8 bytes, which is the encoding QString::toStdString gives.
std::string utf8(const QString& text) { return text.toStdString(); }

// Sets `key` as the last member of `object`.
void setLast(Json& object, const char* key, Json value) {
  // The erase is what moves the member: in an object that keeps insertion order, assigning to an
  // existing key would change the value but leave it in its old place. It also means a value the
  // caller supplied under this key is discarded.
  object.erase(key);
  object[key] = std::move(value);
}

// The mirror's document of a block row, as written when it is created.
Json createdBlockFields(const LocalTimeBlock& row, const QString& now) {
  // Content comes from the stored row, both change times from `now`, which is the text the insert
  // used as well. Notes, external event id and sync hash are not part of a new document; the last
  // two reach the mirror through updateTimeBlockExternalSync.
  Json f = Json::object();
  f["blockId"] = utf8(row.id);
  f["title"] = utf8(row.title);
  f["category"] = utf8(row.category);
  f["priority"] = row.priority;
  f["status"] = utf8(row.status);
  f["startAt"] = utf8(row.startAt);
  f["endAt"] = utf8(row.endAt);
  f["startAtMs"] = row.startAtMs;
  f["endAtMs"] = row.endAtMs;
  f["createdAt"] = utf8(now);
  f["updatedAt"] = utf8(now);
  return f;
}

// A block to insert: its row values, with the id and change time chosen on the UI thread.
struct NewBlock {
  // Chosen before the transaction runs, so createTimeBlock and replaceTimeBlocks can return it
  // without reading the row back.
  QString id;
  // One text for the row's two change times and for the document's, so row and mirror agree
  // exactly.
  QString now;
  LocalTimeBlocksCompanion values;
  // True when the end is later than the start in milliseconds. A block from 09:00 to 09:00, or one
  // that ends before it starts, gets a row but no document.
  bool spansTime = false;
};

// Builds the row values without touching the database. The caller passes `now` in, so that several
// blocks of one replacement share the same change time.
NewBlock newBlock(const TimeBlockFields& fields, const QString& now) {
  NewBlock block;
  block.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  block.now = now;
  const DateTime& startAt = fields.startAt;
  const DateTime& endAt = fields.endAt;
  // The instants are stored twice: as text, from which timeBlockFromRow builds the record, and as
  // milliseconds, by which blockRangeQuery filters and sorts. Both forms must be written together,
  // or a block is found in one place and shown in another. The arguments are positional and start
  // and end have the same types, so swapping them would still compile.
  block.values = LocalTimeBlocksCompanion::insert(
      block.id, PlannerRules::instantText(startAt), PlannerRules::instantText(endAt),
      startAt.millisecondsSinceEpoch(), endAt.millisecondsSinceEpoch(), now, now, fields.title,
      fields.category, std::int64_t(PlannerRules::clampPriority(fields.priority)),
      QString::fromLatin1(PlannerRules::kPlannedStatus));
  block.spansTime = endAt.millisecondsSinceEpoch() > startAt.millisecondsSinceEpoch();
  return block;
}

// Inserts the row and records the new document (not for a block of no length).
void insertBlock(sql::Transaction& tx, const Blocks& table, const NewBlock& block,
                 const Recorder& recorder) {
  tx.insert(table, block.values);
  if (!recorder || !block.spansTime) return;
  // The row is read back in the same transaction, so the document carries what the table actually
  // holds. Without a recorder this extra query is skipped.
  const auto row = tx.selectOne(table, whereQuery(Blocks::id == block.id));
  if (row) recordChange(recorder, tx, "timeBlocks", block.id, createdBlockFields(*row, block.now));
}

// Marks the row deleted and records its deletion document (nothing for an unknown id).
void markBlockDeleted(sql::Transaction& tx, const Blocks& table, const QString& blockId,
                      const QString& now, const Recorder& recorder) {
  // Just these two columns change; title, times and the rest remain in the deleted row.
  LocalTimeBlocksCompanion values{.status = deletedStatus(), .updatedAt = now};
  // Read before the update so that the document can carry the block's content and its original
  // creation time. The row's present status is not checked: deleting a deleted block again stamps
  // it anew and records another deletion with the new time.
  const auto row = tx.selectOne(table, whereQuery(Blocks::id == blockId));
  tx.update(table, values, Blocks::id == blockId);
  if (!row || !recorder) return;
  Json f = Json::object();
  f["blockId"] = utf8(row->id);
  f["title"] = utf8(row->title);
  f["category"] = utf8(row->category);
  f["priority"] = row->priority;
  f["startAt"] = utf8(row->startAt);
  f["endAt"] = utf8(row->endAt);
  f["startAtMs"] = row->startAtMs;
  f["endAtMs"] = row->endAtMs;
  f["status"] = PlannerRules::kDeletedStatus;
  f["createdAt"] = utf8(row->createdAt);
  f["deletedAt"] = utf8(now);
  f["updatedAt"] = utf8(now);
  // The final `true` sets this change apart from those made by recordChange, which leave that
  // member at its default. The document is still a full one, so a receiver need not know the block
  // beforehand.
  recorder(tx, Change{QStringLiteral("timeBlocks"), blockId, std::move(f), true});
}

}  // namespace

// `database` must not be null, since it is dereferenced here. `db_` is bound through the member
// because the parameter has already been moved from; this needs `database_` to be declared before
// `db_` in the class, as members are initialised in declaration order.
LocalPlannerRepository::LocalPlannerRepository(std::shared_ptr<AppDatabase> database)
    : database_(std::move(database)),
      db_(*database_),
      searchIndex_(std::make_shared<LocalSearchIndex>()),
      templateIndex_(std::make_shared<LocalTemplateSearchIndex>()) {}

// Makes a second store on the same database whose writes go to `recorder`; this store and its own
// recorder stay as they are.
std::shared_ptr<LocalPlannerRepository> LocalPlannerRepository::recordingTo(
    ChangeRecorder recorder) const {
  auto store = std::make_shared<LocalPlannerRepository>(database_);
  // The constructor gave the new store empty indexes of its own. They are replaced by the shared
  // ones, otherwise a block written through one store would not be brought into the index that the
  // other one searches.
  store->searchIndex_ = searchIndex_;
  store->templateIndex_ = templateIndex_;
  store->recorder_ = std::move(recorder);
  return store;
}

// The write path for tables the block search index does not cover; block writes use writeBlock or
// replaceTimeBlocks instead. The recorder is copied when the call is made, so the body does not
// reach back into the store. It may be empty, and the bodies therefore call recordChange rather
// than the recorder itself.
QCoro::Task<> LocalPlannerRepository::commit(
    std::function<void(sql::Transaction&, const ChangeRecorder&)> body) {
  auto run = [body = std::move(body), recorder = recorder_](sql::Transaction& tx) {
    body(tx, recorder);
  };
  auto pending = db_.transaction(std::move(run));
  co_await std::move(pending);
}

// For callers that do not need to know whether the result would differ on a later read.
PlannerTimeBlock LocalPlannerRepository::timeBlockFromRow(const LocalTimeBlock& row) {
  bool timeDependent = false;
  return timeBlockFromRow(row, timeDependent);
}

// `timeDependent` is raised but never cleared, so the caller must set it to false first. It
// becomes true when the same row could give another record later: unreadable text falls back to
// the current time, and a value that is not UTC does not stand on its own text alone. A cached
// copy of such a record can go stale without any change to the row.
PlannerTimeBlock LocalPlannerRepository::timeBlockFromRow(const LocalTimeBlock& row,
                                                          bool& timeDependent) {
  // DateTime::parseOrNow, noting when the result is not a UTC value read from the text.
  auto instant = [&timeDependent](const QString& text) {
    // An instant text of "soon" fails to parse, raises the flag and yields the present moment, so
    // one damaged row does not fail the whole list. Range queries use the millisecond columns, so
    // such a block can be returned for a range that its shown start lies outside of.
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

// Tolerates damaged rows: an unreadable date becomes the current time and an unreadable list
// becomes []. watchCycleForDate checks the dates before it calls this, because a fallback date
// could match the wrong cycle.
PlannerCycle LocalPlannerRepository::cycleFromRow(const LocalCycle& row) {
  PlannerCycle c;
  c.id = row.id;
  c.title = row.title;
  // The column is 64 bits wide and the record's index an int; ensureCycleExists writes the column
  // from an int, so its values fit.
  c.cycleIndex = static_cast<int>(row.cycleIndex);
  c.startDate = DateTime::parseOrNow(row.startDate);
  c.endDate = DateTime::parseOrNow(row.endDate);
  c.status = row.status;
  c.goal = row.goal;
  c.goalTodos = decodeJsonList(row.goalTodos);
  c.habitItems = decodeJsonList(row.habitItems);
  return c;
}

// Never throws for bad text: with exceptions switched off, the parser returns a discarded value,
// which is not an array. Both `[1,` and `{"a":1}` therefore give [], and callers can iterate
// without checking.
Json LocalPlannerRepository::decodeJsonList(const QString& text) {
  // Needs a name of its own, since the parser reads through pointers into this buffer.
  const QByteArray bytes = text.toUtf8();
  Json value = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  return value.is_array() ? value : Json::array();
}

// The counterpart for objects: broken text and JSON of another kind both give {}. Callers can look
// up and merge members without a type check, but cannot tell a damaged row from an empty one.
Json LocalPlannerRepository::decodeJsonMap(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  Json value = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  return value.is_object() ? value : Json::object();
}

// ---- Time blocks ----

QCoro::Task<TimeBlockList> LocalPlannerRepository::getTimeBlocksForDay(DateTime day) {
  VT_ASSERT_UI_THREAD();
  const auto [from, to] = PlannerRules::dayRange(day);
  // The qualified name calls this class's version even if a subclass overrides
  // getTimeBlocksForRange.
  co_return co_await LocalPlannerRepository::getTimeBlocksForRange(from, to);
}

// The bounds work as in blockRangeQuery: `start` is included and `end` is not. With an end at or
// before the start the result is empty. A failed query comes out of the co_await as an exception.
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

// Uses the query and row conversion of getTimeBlocksForRange, so both give the same blocks in the
// same order. The range is fixed at the call: a stream opened for today does not move on at
// midnight, and the listener has to ask for a new one.
Stream<TimeBlockList> LocalPlannerRepository::watchTimeBlocksForRange(DateTime start,
                                                                      DateTime end) {
  VT_ASSERT_UI_THREAD();
  // The list is built on the worker and handed to the listeners as it is (shared).
  return db_.watchCollected(
      db_.localTimeBlocks(),
      blockRangeQuery(start.millisecondsSinceEpoch(), end.millisecondsSinceEpoch()),
      liveBlockFromRow, [](std::vector<std::optional<PlannerTimeBlock>>&& converted) {
        return liveBlocks(std::move(converted));
      });
}

QCoro::Task<TimeBlockList> LocalPlannerRepository::searchTimeBlocksByText(QString query) {
  VT_ASSERT_UI_THREAD();
  // No needle means there is nothing to search for, and the answer is an empty list without a job
  // for the worker.
  const std::optional<QString> needle = PlannerRules::searchNeedle(query);
  if (!needle) co_return TimeBlockList();
  // The text never reaches SQL: matching is done on Unicode-lowered texts held in memory
  // (SQLite's own case folding covers ASCII only).
  auto body = [table = db_.localTimeBlocks(), index = searchIndex_, needleText = *needle](
                  sql::Transaction& tx) { return index->search(tx, table, needleText); };
  auto pending = db_.run(std::move(body));
  co_return co_await std::move(pending);
}

QCoro::Task<TimeBlockList> LocalPlannerRepository::searchTimeBlocksNearDay(QString query,
                                                                           QDate today, int count) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> needle = PlannerRules::searchNeedle(query);
  // The count has to be checked before the cast below: as a 64-bit std::size_t, -1 would become
  // 18446744073709551615 and the limit would be gone.
  if (!needle || count < 1) co_return TimeBlockList();
  auto body = [table = db_.localTimeBlocks(), index = searchIndex_, needleText = *needle, today,
               count](sql::Transaction& tx) {
    return index->searchNear(tx, table, needleText, today, static_cast<std::size_t>(count));
  };
  auto pending = db_.run(std::move(body));
  co_return co_await std::move(pending);
}

// Fills the search copies ahead of the first search, in many short jobs instead of a long one, so
// that other statements can run between the slices. It is optional work: leaving early or failing
// just leaves the loading to the first search.
QCoro::Task<> LocalPlannerRepository::preloadSearchIndex() {
  VT_ASSERT_UI_THREAD();
  // A few milliseconds of the worker per slice.
  constexpr std::int64_t kSliceRows = 250;
  // Bounds the work when the load keeps having to begin again; without it, steady restarts could
  // keep this loop going for as long as they last.
  constexpr int kMaxRestarts = 3;
  // Everything the load touches is held here: the store can be destroyed while it runs.
  std::shared_ptr<AppDatabase> database = database_;
  std::shared_ptr<LocalTemplateSearchIndex> templateIndex = templateIndex_;
  // Passed to run() as a copy each time, since the same step is needed for the next slice.
  auto step = [table = database->localTimeBlocks(), index = searchIndex_](sql::Transaction& tx) {
    return index->loadStep(tx, table, kSliceRows);
  };
  int restarts = 0;
  try {
    for (;;) {
      auto pending = database->run(step);
      const LocalSearchIndex::LoadStep done = co_await std::move(pending);
      if (done == LocalSearchIndex::LoadStep::finished) break;
      // The first and second restart raise the counter to 1 and 2 and the loop goes on; the third
      // makes it 3 and ends it. The weekly templates are still loaded afterwards. A step that
      // neither finished nor restarted simply leads to the next slice.
      if (done == LocalSearchIndex::LoadStep::restarted && ++restarts >= kMaxRestarts) break;
    }
    // The decoded weekly templates as well, in one job.
    auto templates = [table = database->localWeeklyTemplates(), index = std::move(templateIndex)](
                         sql::Transaction& tx) { (void)index->current(tx, table); };
    auto decoded = database->run(std::move(templates));
    co_await std::move(decoded);
  } catch (...) {
    // A search loads the copies itself and reports the failure then.
  }
}

// The id is handed out after the transaction has completed; if it fails, the exception reaches the
// caller instead. A block of no length is stored and gets an id like any other, but its creation
// is not recorded.
QCoro::Task<QString> LocalPlannerRepository::createTimeBlock(TimeBlockFields fields) {
  VT_ASSERT_UI_THREAD();
  NewBlock block = newBlock(fields, PlannerRules::changeTimeNow());
  // Copied out first, because `block` is moved into the lambda below.
  const QString id = block.id;
  auto write = [block = std::move(block), recorder = recorder_](sql::Transaction& tx,
                                                                const Blocks& table) {
    insertBlock(tx, table, block, recorder);
  };
  auto pending = writeBlock(db_, searchIndex_, id, std::move(write));
  co_await std::move(pending);
  co_return id;
}

// Row values and document fields are built from the same texts and numbers, so the two cannot
// drift apart. Status is in neither of them: editing a deleted block does not bring it back. Notes
// and the external sync values are left alone too.
QCoro::Task<> LocalPlannerRepository::updateTimeBlock(QString blockId, TimeBlockFields fields) {
  VT_ASSERT_UI_THREAD();
  const DateTime& startAt = fields.startAt;
  const DateTime& endAt = fields.endAt;
  const QString startText = PlannerRules::instantText(startAt);
  const QString endText = PlannerRules::instantText(endAt);
  const QString now = PlannerRules::changeTimeNow();
  // Clamped once and used for both the row and the document, in the same way as newBlock does it
  // for a new block.
  const int priority = PlannerRules::clampPriority(fields.priority);
  LocalTimeBlocksCompanion values{.title = fields.title,
                                  .category = fields.category,
                                  .priority = std::int64_t(priority),
                                  .startAt = startText,
                                  .endAt = endText,
                                  .startAtMs = std::int64_t(startAt.millisecondsSinceEpoch()),
                                  .endAtMs = std::int64_t(endAt.millisecondsSinceEpoch()),
                                  .updatedAt = now};
  Json changes = Json::object();
  changes["title"] = utf8(fields.title);
  changes["category"] = utf8(fields.category);
  changes["priority"] = priority;
  changes["updatedAt"] = utf8(now);
  changes["startAt"] = utf8(startText);
  changes["startAtMs"] = startAt.millisecondsSinceEpoch();
  changes["endAt"] = utf8(endText);
  changes["endAtMs"] = endAt.millisecondsSinceEpoch();
  auto write = [values, blockId, changes, recorder = recorder_](sql::Transaction& tx,
                                                                const Blocks& table) {
    // A blockId that no row has makes this update touch nothing, yet the change is recorded all
    // the same; markBlockDeleted, by contrast, records nothing then.
    tx.update(table, values, Blocks::id == blockId);
    recordChange(recorder, tx, "timeBlocks", blockId, changes);
  };
  auto pending = writeBlock(db_, searchIndex_, blockId, std::move(write));
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::deleteTimeBlock(QString blockId) {
  VT_ASSERT_UI_THREAD();
  // The change time is taken when the call is made, not when the worker gets to the job.
  auto write = [blockId, now = PlannerRules::changeTimeNow(), recorder = recorder_](
                   sql::Transaction& tx, const Blocks& table) {
    markBlockDeleted(tx, table, blockId, now, recorder);
  };
  auto pending = writeBlock(db_, searchIndex_, blockId, std::move(write));
  co_await std::move(pending);
}

// Creates and deletes in one transaction, so readers never see the new blocks beside the old ones,
// and a failure leaves the old ones in place. The returned ids follow the order of `created`. With
// both lists empty the transaction still runs and the result is an empty list.
QCoro::Task<QStringList> LocalPlannerRepository::replaceTimeBlocks(
    std::vector<TimeBlockFields> created, QStringList deleted) {
  VT_ASSERT_UI_THREAD();
  // One change time for the whole replacement, used by the new rows, the deleted rows and their
  // documents.
  const QString now = PlannerRules::changeTimeNow();
  std::vector<NewBlock> blocks;
  blocks.reserve(created.size());
  QStringList ids;
  for (const TimeBlockFields& fields : created) {
    blocks.push_back(newBlock(fields, now));
    ids << blocks.back().id;
  }
  auto body = [table = db_.localTimeBlocks(), index = searchIndex_, blocks = std::move(blocks),
               deleted, now, recorder = recorder_](sql::Transaction& tx) {
    // Asked once, before the first row changes; the answer then holds for every afterWrite below.
    // Asking again between the writes would have the index look at a half-written table.
    const bool current = index->beforeWrite(tx, table);
    for (const NewBlock& block : blocks) insertBlock(tx, table, block, recorder);
    for (const QString& id : deleted) markBlockDeleted(tx, table, id, now, recorder);
    // The search copy follows only once every row is written: a failure before rolls back rows
    // that it must not hold.
    for (const NewBlock& block : blocks) index->afterWrite(tx, table, block.id, current);
    for (const QString& id : deleted) index->afterWrite(tx, table, id, current);
  };
  auto pending = db_.transaction(std::move(body));
  co_await std::move(pending);
  co_return ids;
}

// Stores the link to an outside calendar entry without touching the block's content. Both values
// are written on each call, so a caller that wants to keep one of them has to pass it again.
QCoro::Task<> LocalPlannerRepository::updateTimeBlockExternalSync(
    QString blockId, std::optional<QString> externalEventId, std::optional<QString> syncHash) {
  VT_ASSERT_UI_THREAD();
  const QString now = PlannerRules::changeTimeNow();
  LocalTimeBlocksCompanion values{
      .updatedAt = now, .externalEventId = externalEventId, .syncHash = syncHash};
  Json fields = Json::object();
  // A missing value goes into the document as an explicit null, not as an absent member, so it
  // reads as a change of that field. The Json(...) around both branches gives the conditional
  // expression one common type.
  fields["externalEventId"] = externalEventId ? Json(utf8(*externalEventId)) : Json(nullptr);
  fields["syncHash"] = syncHash ? Json(utf8(*syncHash)) : Json(nullptr);
  fields["updatedAt"] = utf8(now);
  auto write = [values, blockId, fields, recorder = recorder_](sql::Transaction& tx,
                                                               const Blocks& table) {
    tx.update(table, values, Blocks::id == blockId);
    recordChange(recorder, tx, "timeBlocks", blockId, fields);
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
          // A row with an unreadable date is passed over. Converting it first would put the
          // current time in its place and could make it match today.
          if (!start || !end) continue;
          if (PlannerRules::cycleContainsDate(*start, *end, date)) return cycleFromRow(row);
        }
        return std::nullopt;
      });
}

// Gives none while no such cycle exists, and the cycle once it has been created. The query sets no
// order and the first row is taken, which relies on an index being used by one row;
// ensureCycleExists derives the row's id from the index.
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
  // Converted after the await, on the UI thread, including the parsing of both JSON lists; the
  // block reads do this work on the worker instead.
  for (const auto& row : rows) cycles.push_back(cycleFromRow(row));
  co_return cycles;
}

// Can be called repeatedly. An existing cycle keeps its dates, title and goal, even when
// `startDate` differs from the stored one, and nothing is recorded for it. Values and document are
// prepared before it is known whether they are needed, since that is found out inside the
// transaction.
QCoro::Task<> LocalPlannerRepository::ensureCycleExists(int cycleIndex, DateTime startDate) {
  VT_ASSERT_UI_THREAD();
  const QString id = PlannerRules::cycleIdFor(cycleIndex);
  const auto [start, end] = PlannerRules::cycleDates(startDate);
  const QString now = PlannerRules::changeTimeNow();
  auto values = LocalCyclesCompanion::insert(
      id, cycleIndex, start.toIso8601String(), end.toIso8601String(), now, now,
      PlannerRules::cycleTitleFor(cycleIndex), QString::fromLatin1(PlannerRules::kPlannedStatus),
      QString(), QStringLiteral("[]"), QStringLiteral("[]"));
  Json fields = Json::object();
  fields["cycleId"] = utf8(id);
  fields["title"] = utf8(PlannerRules::cycleTitleFor(cycleIndex));
  fields["cycleIndex"] = cycleIndex;
  fields["startDate"] = utf8(start.toIso8601String());
  fields["endDate"] = utf8(end.toIso8601String());
  fields["status"] = PlannerRules::kPlannedStatus;
  fields["goal"] = "";
  fields["goalTodos"] = Json::array();
  fields["habitItems"] = Json::array();
  fields["createdAt"] = utf8(now);
  fields["updatedAt"] = utf8(now);
  const Cycles table = db_.localCycles();
  auto body = [table, id, values, fields](sql::Transaction& tx, const Recorder& recorder) {
    // The check and the insert share one transaction, so two calls for the same cycle cannot both
    // find it missing and insert it twice.
    if (tx.selectOne(table, whereQuery(Cycles::id == id))) return;
    tx.insert(table, values);
    recordChange(recorder, tx, "cycles", id, fields);
  };
  auto pending = commit(std::move(body));
  co_await std::move(pending);
}

// Changes one column and the change time; the document likewise names just the changed fields, so
// to-dos and habits are not overwritten with older copies.
QCoro::Task<> LocalPlannerRepository::saveCycleGoal(QString cycleId, QString goal) {
  VT_ASSERT_UI_THREAD();
  const QString now = PlannerRules::changeTimeNow();
  LocalCyclesCompanion values{.goal = goal, .updatedAt = now};
  Json fields = Json::object();
  fields["goal"] = utf8(goal);
  fields["updatedAt"] = utf8(now);
  auto body = [table = db_.localCycles(), values, cycleId, fields](sql::Transaction& tx,
                                                                   const Recorder& recorder) {
    tx.update(table, values, Cycles::id == cycleId);
    recordChange(recorder, tx, "cycles", cycleId, fields);
  };
  auto pending = commit(std::move(body));
  co_await std::move(pending);
}

QCoro::Task<> LocalPlannerRepository::saveCycleGoalTodos(QString cycleId, Json todos) {
  VT_ASSERT_UI_THREAD();
  const QString now = PlannerRules::changeTimeNow();
  // The row keeps the list as text, while the document below gets the JSON value itself.
  LocalCyclesCompanion values{.goalTodos = jsonText(todos), .updatedAt = now};
  Json fields = Json::object();
  fields["goalTodos"] = todos;
  fields["updatedAt"] = utf8(now);
  auto body = [table = db_.localCycles(), values, cycleId, fields](sql::Transaction& tx,
                                                                   const Recorder& recorder) {
    tx.update(table, values, Cycles::id == cycleId);
    recordChange(recorder, tx, "cycles", cycleId, fields);
  };
  auto pending = commit(std::move(body));
  co_await std::move(pending);
}

// Works like saveCycleGoalTodos, for the habit list: a full replacement that must be an array to
// be read back.
QCoro::Task<> LocalPlannerRepository::saveCycleHabitItems(QString cycleId, Json items) {
  VT_ASSERT_UI_THREAD();
  const QString now = PlannerRules::changeTimeNow();
  LocalCyclesCompanion values{.habitItems = jsonText(items), .updatedAt = now};
  Json fields = Json::object();
  fields["habitItems"] = items;
  fields["updatedAt"] = utf8(now);
  auto body = [table = db_.localCycles(), values, cycleId, fields](sql::Transaction& tx,
                                                                   const Recorder& recorder) {
    tx.update(table, values, Cycles::id == cycleId);
    recordChange(recorder, tx, "cycles", cycleId, fields);
  };
  auto pending = commit(std::move(body));
  co_await std::move(pending);
}

// ---- Weekly templates ----

QCoro::Task<Json> LocalPlannerRepository::getWeeklyTemplate(DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  const QString key = PlannerDateUtils::dateKey(weekStart);
  // Decoded on the worker.
  auto pending =
      db_.selectConverted(db_.localWeeklyTemplates(), whereQuery(Templates::id == key),
                          [](const LocalWeeklyTemplate& row) { return decodeJsonMap(row.data); });
  std::vector<Json> decoded = co_await std::move(pending);
  // A week without a row and a row with damaged text both come back as {}.
  co_return decoded.empty() ? Json::object() : std::move(decoded.front());
}

// Emits the week's map when its stored text changes. Comparing the text is enough to drop repeated
// results and avoids comparing whole maps. The text and its decoded map travel together in one
// shared Read, which keeps the map alive for as long as a listener holds it.
Stream<Json> LocalPlannerRepository::watchWeeklyTemplate(DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  const QString key = PlannerDateUtils::dateKey(weekStart);
  // The row's text (none without a row) and its map, decoded on the worker.
  struct Read {
    std::optional<QString> data;
    Json decoded;
  };
  auto reads = db_.watchCollected(
      db_.localWeeklyTemplates(), whereQuery(Templates::id == key),
      [](const LocalWeeklyTemplate& row) { return row.data; },
      [](std::vector<QString>&& texts) {
        Read read;
        if (!texts.empty()) read.data = std::move(texts.front());
        read.decoded = read.data ? decodeJsonMap(*read.data) : Json::object();
        return read;
      });
  // Runs for each listener, so each has its own `previous`: a listener that joins later still gets
  // its first result, even if others have already seen that text.
  return Stream<Json>([reads](Sink<Json> out) -> std::function<void()> {
    // The data text of the previous result (none for no row); unset before the first result.
    auto previous = std::make_shared<std::optional<std::optional<QString>>>();
    // Held by a shared pointer because a std::function may be copied, and each copy has to cancel
    // the same subscription.
    auto subscription = std::make_shared<Subscription>(reads.listenShared(
        [out, previous](const std::shared_ptr<const Read>& read) {
          // Two levels of optional tell "nothing seen yet" from "no row". A first result without a
          // row passes, as the outer level is unset, and emits {}; a second one compares none with
          // none and is dropped; once the row exists, its text differs and goes out.
          if (previous->has_value() && **previous == read->data) return;
          *previous = read->data;
          // The decoded map is handed over as it is, held by its read.
          out.addShared(std::shared_ptr<const Json>(read, &read->decoded));
        },
        [out](std::exception_ptr error) { out.addError(error); }, [out]() { out.close(); }));
    return [subscription]() { subscription->cancel(); };
  });
}

// Keyed by the weekKey column, where getAllWeeklyTemplatesForCycle uses the id. mergeIntoWeek
// writes the same key into both, so the maps agree.
QCoro::Task<WeeklyTemplates> LocalPlannerRepository::getAllWeeklyTemplates() {
  VT_ASSERT_UI_THREAD();
  auto pending = db_.select(db_.localWeeklyTemplates());
  const auto rows = co_await std::move(pending);
  WeeklyTemplates templates;
  for (const auto& row : rows) templates[row.weekKey] = decodeJsonMap(row.data);
  co_return templates;
}

// The needle goes to the snapshot as given; searchNeedle is not applied here as it is in
// searchTimeBlocksByText. The snapshot is shared and const, so matching on the UI thread works on
// it without holding up the worker.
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

// Takes the same snapshot as getWeeklyTemplatesMatching but lets it choose by nearness to `today`.
// Here `count` is passed on unchecked, unlike in searchTimeBlocksNearDay.
QCoro::Task<WeeklyTemplates> LocalPlannerRepository::getWeeklyTemplatesMatchingNear(QString needle,
                                                                                    QDate today,
                                                                                    int count) {
  VT_ASSERT_UI_THREAD();
  auto body = [table = db_.localWeeklyTemplates(), index = templateIndex_](sql::Transaction& tx) {
    return index->current(tx, table);
  };
  auto pending = db_.run(std::move(body));
  const std::shared_ptr<const LocalTemplateSearchIndex::Snapshot> snapshot =
      co_await std::move(pending);
  co_return snapshot->matchingNear(needle, today, count);
}

QCoro::Task<WeeklyTemplates> LocalPlannerRepository::getAllWeeklyTemplatesForCycle(
    DateTime cycleStart) {
  VT_ASSERT_UI_THREAD();
  const std::vector<QString> keys = PlannerRules::cycleWeekKeys(cycleStart);
  auto pending = db_.select(db_.localWeeklyTemplates(), whereQuery(Templates::id.isIn(keys)));
  const auto rows = co_await std::move(pending);
  WeeklyTemplates templates;
  // Weeks of the cycle that have no row are absent from the map, not present as {}.
  for (const auto& row : rows) templates[row.id] = decodeJsonMap(row.data);
  co_return templates;
}

// All weekly template saves end here. The row gets the merged whole while the document carries
// just the new content and its stamps. With {"a":1,"b":2} stored and {"b":3} saved, the row
// becomes {"a":1,"b":3} plus its stamp, and the document has "b" but not "a", so the mirror is not
// sent old values of members this save did not touch.
QCoro::Task<> LocalPlannerRepository::mergeIntoWeek(Json content, DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  const QString key = PlannerDateUtils::dateKey(weekStart);
  const QString now = PlannerRules::changeTimeNow();
  const Templates table = db_.localWeeklyTemplates();
  Json fields = content.is_object() ? content : Json::object();
  // Set after the content has been copied, so members of the same names in `content` cannot
  // override the key or the change times.
  setLast(fields, "weekKey", utf8(key));
  setLast(fields, "updatedAt", utf8(now));
  setLast(fields, "createdAt", utf8(now));
  auto body = [table, key, now, content, fields](sql::Transaction& tx, const Recorder& recorder) {
    // Read inside the transaction, so of two saves in quick succession the second merges onto the
    // result of the first instead of onto an older copy.
    const auto row = tx.selectOne(table, whereQuery(Templates::id == key));
    Json record = row ? decodeJsonMap(row->data) : Json::object();
    PlannerRules::mergeTopLevel(record, content);
    // Stamped after the merge so that the store's own values win over members that came with the
    // content. The last argument tells the stamp whether the week is new.
    PlannerRules::applyStamp(record, PlannerRules::weeklyTemplateStamp(key, now, !row));
    if (!row) {
      // The first two arguments are the id and the week key, which are the same text.
      tx.insert(table, LocalWeeklyTemplatesCompanion::insert(key, key, now, now, jsonText(record)));
    } else {
      tx.update(table, LocalWeeklyTemplatesCompanion{.data = jsonText(record), .updatedAt = now},
                Templates::id == key);
    }
    recordChange(recorder, tx, "weeklyTemplates", key, fields);
  };
  auto pending = commit(std::move(body));
  co_await std::move(pending);
}

// The field name becomes one top-level member of the record, even if it contains dots. The other
// members of the week stay as they are.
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

// Replaces the section as a whole: rows missing from `items` are gone afterwards, and an empty
// `items` stores [] rather than removing the member.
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

// Merges into an existing review, so members that `data` does not name are kept in the row. As
// with the weekly templates, the document carries just the data of this save.
QCoro::Task<> LocalPlannerRepository::saveReviewData(DateTime weekStart, Json data) {
  VT_ASSERT_UI_THREAD();
  const QString key = PlannerDateUtils::dateKey(weekStart);
  const QString now = PlannerRules::changeTimeNow();
  Json toWrite = PlannerRules::requireMap(std::move(data), "Review data");
  // Copied before the stamp is applied below: the document takes the two members set here, the row
  // the full review stamp. Stamping first would put the row's stamp into the document too.
  Json fields = toWrite;
  setLast(fields, "cycleKey", utf8(key));
  setLast(fields, "updatedAt", utf8(now));
  PlannerRules::applyStamp(toWrite, PlannerRules::reviewStamp(key, now));
  const Reviews table = db_.localReviews();
  auto body = [table, key, now, toWrite, fields](sql::Transaction& tx, const Recorder& recorder) {
    const auto row = tx.selectOne(table, whereQuery(Reviews::id == key));
    if (!row) {
      tx.insert(table, LocalReviewsCompanion::insert(key, key, now, jsonText(toWrite)));
    } else {
      Json record = decodeJsonMap(row->data);
      // `toWrite` is already stamped, so the merge brings the new stamp in over the old one and no
      // second stamping is needed.
      PlannerRules::mergeTopLevel(record, toWrite);
      tx.update(table, LocalReviewsCompanion{.data = jsonText(record), .updatedAt = now},
                Reviews::id == key);
    }
    recordChange(recorder, tx, "reviews", key, fields);
  };
  auto pending = commit(std::move(body));
  co_await std::move(pending);
}

// Days without an entry are absent from the result, so a caller can tell "not recorded" from zero
// hours.
QCoro::Task<SleepHours> LocalPlannerRepository::getSleepHoursForRange(DateTime start,
                                                                      DateTime end) {
  VT_ASSERT_UI_THREAD();
  const QString from = PlannerDateUtils::dateKey(start);
  const QString to = PlannerDateUtils::dateKey(end);
  // Compares text, which works as long as date keys sort like their dates. The day of `end` is not
  // included.
  auto pending = db_.select(db_.localSleep(), whereQuery(Sleep::date >= from && Sleep::date < to));
  const auto rows = co_await std::move(pending);
  SleepHours hours;
  for (const auto& row : rows) hours[row.id] = row.hours;
  co_return hours;
}

QCoro::Task<TimeBlockList> LocalPlannerRepository::getSleepBlocksForRange(DateTime start,
                                                                          DateTime end) {
  VT_ASSERT_UI_THREAD();
  const std::vector<QString> sleepCategories{QString::fromLatin1(kSleepCategory),
                                             QString::fromLatin1(kManagedSleepCategory),
                                             QString::fromLatin1(kAutoSleepCategory)};
  sql::Query q = blockRangeQuery(start.millisecondsSinceEpoch(), end.millisecondsSinceEpoch());
  // Narrows the range query further; its bounds, its exclusion of deleted blocks and its order
  // still apply. All three sleep categories have to be listed, since a block stored under another
  // name would not be found.
  q.where(Blocks::category.isIn(sleepCategories));
  auto pending = db_.selectConverted(db_.localTimeBlocks(), std::move(q), liveBlockFromRow);
  co_return liveBlocks(co_await std::move(pending));
}

// Holds one value per day: saving 7.5 and then 8 for the same day leaves 8. `hours` is stored as
// given, without a range check here.
QCoro::Task<> LocalPlannerRepository::setSleepHoursForDay(DateTime day, double hours) {
  VT_ASSERT_UI_THREAD();
  const QString key = PlannerDateUtils::dateKey(day);
  const QString now = PlannerRules::changeTimeNow();
  Json fields = Json::object();
  fields["date"] = utf8(key);
  fields["hours"] = hours;
  fields["updatedAt"] = utf8(now);
  auto body = [table = db_.localSleep(), key, now, hours, fields](sql::Transaction& tx,
                                                                  const Recorder& recorder) {
    tx.insertOrUpdate(table, LocalSleepCompanion::insert(key, key, now, hours));
    recordChange(recorder, tx, "sleep", key, fields);
  };
  auto pending = commit(std::move(body));
  co_await std::move(pending);
}

// Settings live in the reviews table, wrapped in a "settings" member of the row with the fixed id.
// No row, damaged text, a missing member and a null all give {}, while a member of another kind
// throws, so it is not mistaken for empty settings.
QCoro::Task<Json> LocalPlannerRepository::getUserSettings() {
  VT_ASSERT_UI_THREAD();
  auto pending = db_.selectOne(db_.localReviews(),
                               whereQuery(Reviews::id == QString::fromLatin1(kSettingsRowId)));
  const auto row = co_await std::move(pending);
  if (!row) co_return Json::object();
  // Kept in a variable because `it` points into it until the copy is returned.
  const Json stored = decodeJsonMap(row->data);
  auto it = stored.find("settings");
  if (it == stored.end() || it->is_null()) co_return Json::object();
  if (!it->is_object()) throw TypeError(QStringLiteral("Stored settings are not a map"));
  // Parentheses matter: with braces, Json can take the value as a list and build an array with one
  // element.
  co_return Json(*it);
}

// Replaces the stored settings completely, unlike the merging review and template saves: a setting
// missing from `settings` is lost. The caller has to pass the full map.
QCoro::Task<> LocalPlannerRepository::saveUserSettings(Json settings) {
  VT_ASSERT_UI_THREAD();
  Json stored = Json::object();
  // Row and document share this wrapped form, and getUserSettings looks for the same member name.
  // If requireMap rejects the value, nothing is written.
  stored["settings"] = PlannerRules::requireMap(std::move(settings), "Settings");
  const QString id = QString::fromLatin1(kSettingsRowId);
  auto values =
      LocalReviewsCompanion::insert(id, id, PlannerRules::changeTimeNow(), jsonText(stored));
  auto body = [table = db_.localReviews(), values, stored](sql::Transaction& tx,
                                                           const Recorder& recorder) {
    tx.insertOrUpdate(table, values);
    recordChange(recorder, tx, "users", QString(), stored);
  };
  auto pending = commit(std::move(body));
  co_await std::move(pending);
}

}  // namespace vt
