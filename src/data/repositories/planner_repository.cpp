/*
 * Keeps the planner's records in Firestore, in the signed-in user's document and the collections
 * below it. Saves and deletes of time blocks throw when nobody is signed in, while the other calls
 * give an empty result or do nothing. Blocks and cycles are built through helpers that log and
 * leave out a document they cannot read, so one bad document does not spoil a list. Single-record
 * changes mostly pass through mergeLogged(), which logs a failure and throws it on. Live views
 * follow the sign-in state and hold shared copies of what they need, so they do not depend on the
 * repository's lifetime.
 */
#include "data/repositories/planner_repository.h"

#include "core/utils/planner_date_utils.h"
#include "core/utils/planner_rules.h"
#include "core/utils/type_error.h"
#include "data/local/cloud_time_block.h"
#include "platform/async/thread_check.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/firebase/firestore/write_batch.h"
#include "platform/logging/log.h"

#include <array>
#include <set>
#include <tuple>
#include <utility>

namespace vt {

// A document the store cannot read as its record: logged once per version of the document (a
// live view reads it again on every change of its query) and left out of every result.
class MalformedDocuments {
 public:
  void report(const firestore::DocumentSnapshot& document, const Error& error) {
    const firestore::Timestamp version = document.updateTime();
    const auto key = std::make_tuple(document.path(), version.seconds, version.nanos);
    if (!reported_.insert(key).second) return;
    log::debug(QStringLiteral("Cloud document ") + document.path() + QStringLiteral(" left out: ") +
               error.message());
  }

 private:
  // Entries are not removed, so the set grows by one for each malformed version met. It has no
  // lock: report() must not run on two threads at once.
  std::set<std::tuple<QString, std::int64_t, std::int32_t>> reported_;
};

namespace {

using firebase::AuthUser;
using firebase::FirebaseAuth;
using firestore::CollectionReference;
using firestore::DocumentReference;
using firestore::DocumentSnapshot;
using firestore::FirestoreError;
using firestore::Query;
using firestore::QuerySnapshot;
using firestore::SetMode;
using firestore::Value;
using firestore::ValueMap;
using firestore::WriteBatch;

// Methods that stamp several fields or documents call this once and reuse the text, so a new block
// has equal "createdAt" and "updatedAt" values.
QString nowIso() { return PlannerRules::changeTimeNow(); }

QString utcText(const DateTime& t) { return PlannerRules::instantText(t); }

// Only logs. Whether the failure is thrown on or turned into an empty result is decided by each
// caller.
void logFailure(const char* operation, const std::exception& error) {
  log::debug(QString::fromLatin1(operation) + QStringLiteral(" failed: ") +
             QString::fromUtf8(error.what()));
}

// The fields a record reads as texts. The service keeps kinds that JSON lacks (timestamps,
// bytes, references); the record maps would read those as texts, so they are checked here.
constexpr std::array kBlockTexts = {"title",  "category", "startAt",         "endAt",
                                    "status", "notes",    "externalEventId", "syncHash"};
constexpr std::array kCycleTexts = {"title", "startDate", "endDate", "status", "goal"};

// Wording for error messages only. Integers and doubles share one word, so a priority of 2.5 is
// reported as "priority" holds number, expected an integer.
const char* kindName(Value::Type type) {
  switch (type) {
    case Value::Type::booleanValue:
      return "boolean";
    case Value::Type::integerValue:
    case Value::Type::doubleValue:
      return "number";
    case Value::Type::timestampValue:
      return "timestamp";
    case Value::Type::bytesValue:
      return "bytes";
    case Value::Type::referenceValue:
      return "reference";
    case Value::Type::geoPointValue:
      return "geo point";
    case Value::Type::arrayValue:
      return "array";
    case Value::Type::mapValue:
      return "object";
    default:
      return "another kind";
  }
}

template <std::size_t N>
void requireTexts(const DocumentSnapshot& document, const std::array<const char*, N>& keys) {
  for (const char* key : keys) {
    const auto it = document.data().find(key);
    // A missing or null field passes. Only a value of another kind fails here, so whether a field
    // is required is left to the code that builds the record.
    if (it == document.data().end() || it->second.isNull() || it->second.isString()) continue;
    throw TypeError(
        QStringLiteral("\"%1\" holds %2, expected a text")
            .arg(QString::fromLatin1(key), QString::fromLatin1(kindName(it->second.type()))));
  }
}

// A record reads an integer field from integers only (a real number is no priority).
void requireWholeInteger(const DocumentSnapshot& document, const char* key) {
  const auto it = document.data().find(key);
  if (it == document.data().end() || it->second.isNull() || it->second.isInteger()) return;
  throw TypeError(
      QStringLiteral("\"%1\" holds %2, expected an integer")
          .arg(QString::fromLatin1(key), QString::fromLatin1(kindName(it->second.type()))));
}

using Malformed = std::shared_ptr<MalformedDocuments>;

// Turns an Error from the checks or from the conversion into a logged report and an empty result.
// The checks must come first, because the conversion would accept some wrong kinds as texts.
// Exceptions that are not an Error pass through to the caller.
std::optional<PlannerTimeBlock> blockFrom(const DocumentSnapshot& document,
                                          MalformedDocuments& malformed) {
  try {
    requireTexts(document, kBlockTexts);
    requireWholeInteger(document, "priority");
    return cloudTimeBlockRecord(document.id(), document.data());
  } catch (const Error& error) {
    malformed.report(document, error);
  }
  return std::nullopt;
}

// Works as blockFrom() does, but checks only the text fields beforehand and builds the cycle from
// the document's JSON form.
std::optional<PlannerCycle> cycleFrom(const DocumentSnapshot& document,
                                      MalformedDocuments& malformed) {
  try {
    requireTexts(document, kCycleTexts);
    return PlannerCycle::fromMap(document.id(), document.dataJson());
  } catch (const Error& error) {
    malformed.report(document, error);
  }
  return std::nullopt;
}

// Deleting a block only marks it, so its document still turns up in queries and is hidden here.
// The order of the documents is kept: a query sorted by start gives a sorted list.
TimeBlockList blocksFromDocuments(const std::vector<DocumentSnapshot>& documents,
                                  MalformedDocuments& malformed) {
  TimeBlockList blocks;
  blocks.reserve(documents.size());
  for (const DocumentSnapshot& document : documents) {
    std::optional<PlannerTimeBlock> block = blockFrom(document, malformed);
    if (!block || PlannerRules::isDeleted(block->status)) continue;
    blocks.push_back(std::move(*block));
  }
  return blocks;
}

// A record id that names one document of its collection: not empty, no "/", not "." or "..",
// and not of the service's reserved form "__...__".
bool isPlainDocumentId(const QString& id) {
  // A slash would make the id a path of several segments, which could lead to a document outside
  // the collection.
  if (id.isEmpty() || id.contains(QLatin1Char('/')) || id == QLatin1String(".") ||
      id == QLatin1String("..")) {
    return false;
  }
  // "__a__" is refused and "__a" is allowed. The length check keeps "__" and "___" from counting
  // as reserved, since there the same underscores would serve as both start and end.
  return !(id.size() >= 4 && id.startsWith(QLatin1String("__")) &&
           id.endsWith(QLatin1String("__")));
}

// The sign-in state of `auth`, keeping the client alive while listened to.
Stream<std::optional<AuthUser>> signInStates(std::shared_ptr<FirebaseAuth> auth) {
  using State = std::optional<AuthUser>;
  return Stream<State>([auth](Sink<State> out) -> std::function<void()> {
    // std::function copies its callable, so the subscription sits behind a shared pointer: every
    // copy of the cancel function acts on the same one.
    auto subscription = std::make_shared<Subscription>(auth->authStateChanges().listen(
        [out](const State& user) { out.add(user); },
        [out](std::exception_ptr error) { out.addError(error); }, [out]() { out.close(); }));
    return [subscription, auth]() { subscription->cancel(); };
  });
}

// A live view that follows the signed-in user: for every sign-in state it drops the stream of
// the previous state at once and switches to `forUser(uid)`, or to one `signedOut` value while
// nobody is signed in.
template <typename T, typename F>
Stream<T> followSignedInUser(std::shared_ptr<FirebaseAuth> auth, T signedOut, F forUser) {
  // `forUser` runs later, once for each signed-in state, so it must own all it uses. The callers
  // below capture the database and the malformed-document log by value and never capture `this`.
  return signInStates(std::move(auth))
      .switchMap([signedOut, forUser](const std::optional<AuthUser>& user) -> Stream<T> {
        if (!user) return Stream<T>::value(signedOut);
        return forUser(user->uid);
      });
}

// Unlike the block list, this applies no status filter: a cycle is left out only when it cannot be
// read.
std::vector<PlannerCycle> cyclesFromDocuments(const std::vector<DocumentSnapshot>& documents,
                                              MalformedDocuments& malformed) {
  std::vector<PlannerCycle> cycles;
  cycles.reserve(documents.size());
  for (const DocumentSnapshot& document : documents) {
    std::optional<PlannerCycle> cycle = cycleFrom(document, malformed);
    if (cycle) cycles.push_back(std::move(*cycle));
  }
  return cycles;
}

// The first match in document order wins, so for cycles that overlap the order of the caller's
// query decides. All documents are converted before the search starts, so malformed ones after the
// match are reported too.
std::optional<PlannerCycle> cycleContaining(const std::vector<DocumentSnapshot>& documents,
                                            const DateTime& date, MalformedDocuments& malformed) {
  for (PlannerCycle& cycle : cyclesFromDocuments(documents, malformed)) {
    if (PlannerRules::cycleContainsDate(cycle.startDate, cycle.endDate, date)) return cycle;
  }
  return std::nullopt;
}

// A text field for the repair: a missing field reads as an empty text; another kind fails.
QString repairText(const DocumentSnapshot& document, const char* field) {
  // Only a missing field reads as empty. A stored null is a value that is not a text, so it throws
  // like any other kind.
  const Value* value = document.get(field);
  if (value == nullptr) return {};
  if (!value->isString()) {
    throw TypeError(QStringLiteral("Time block %1: \"%2\" is not a text")
                        .arg(document.id(), QString::fromLatin1(field)));
  }
  return value->asQString();
}

// The row of a new block of `id` created at `now`.
LocalTimeBlock newBlockRow(const QString& id, const TimeBlockFields& fields, const QString& now) {
  // Each time is stored twice, as a text and as milliseconds since 1970 in UTC, and both must come
  // from the same DateTime: range queries compare the milliseconds. One minute after the start of
  // 1970 in UTC gives 60000. Fields not set here keep the defaults of LocalTimeBlock.
  LocalTimeBlock row;
  row.id = id;
  row.title = fields.title;
  row.category = fields.category;
  row.priority = PlannerRules::clampPriority(fields.priority);
  row.startAt = utcText(fields.startAt);
  row.endAt = utcText(fields.endAt);
  row.startAtMs = fields.startAt.millisecondsSinceEpoch();
  row.endAtMs = fields.endAt.millisecondsSinceEpoch();
  row.status = QString::fromLatin1(PlannerRules::kPlannedStatus);
  row.createdAt = now;
  row.updatedAt = now;
  return row;
}

}  // namespace

// The malformed-document log is a shared object because live views keep using it, possibly after
// the repository is gone.
PlannerRepository::PlannerRepository(std::shared_ptr<FirebaseAuth> auth,
                                     std::shared_ptr<firestore::Firestore> firestore)
    : auth_(std::move(auth)),
      db_(std::move(firestore)),
      malformed_(std::make_shared<MalformedDocuments>()) {}

// The user "u1" gives "users/u1". Settings are a field of that document itself, the other records
// lie in collections below it.
QString PlannerRepository::userPath(const QString& uid) { return QStringLiteral("users/") + uid; }

// Asked anew on each call and not stored, so a call made after a change of user works on the new
// user's records.
std::optional<QString> PlannerRepository::currentUid() const {
  const std::optional<AuthUser> user = auth_->currentUser();
  if (!user) return std::nullopt;
  return user->uid;
}

// Used by the block writes, so that a missing sign-in reaches their caller as an error. Calls that
// may pass quietly without a user take currentUid() instead.
QString PlannerRepository::requireUid() const {
  std::optional<QString> uid = currentUid();
  if (!uid) throw Error(QString::fromLatin1(kNotAuthenticated), "state_error");
  return *uid;
}

CollectionReference PlannerRepository::userCollection(const QString& uid, const char* name) const {
  return db_->collection(userPath(uid) + QLatin1Char('/') + QLatin1String(name));
}

// The gate for ids that come from a caller: a bad one fails before any request is sent, with the
// same error type as a failure of the service. Ids made by this class, such as date keys and cycle
// ids, do not pass through it.
DocumentReference PlannerRepository::recordDocument(const QString& uid, const char* collection,
                                                    const QString& id,
                                                    const char* operation) const {
  if (!isPlainDocumentId(id)) {
    const FirestoreError error(FirestoreError::kInvalidArgument,
                               "\"" + id.toStdString() + "\" is not a document id");
    logFailure(operation, error);
    throw error;
  }
  return userCollection(uid, collection).doc(id);
}

// The parameters are taken by value because a coroutine may be suspended long after the caller's
// variables are gone. A merge leaves the fields it does not name as they are, and creates the
// document when there is none. The error is thrown on, so the caller still learns that nothing was
// confirmed.
QCoro::Task<> PlannerRepository::mergeLogged(DocumentReference document, ValueMap fields,
                                             const char* operation) {
  VT_ASSERT_UI_THREAD();
  try {
    co_await document.set(std::move(fields), SetMode::merge);
  } catch (const FirestoreError& error) {
    logFailure(operation, error);
    throw;
  }
}

// ---- Time blocks ----

QCoro::Task<TimeBlockList> PlannerRepository::queryBlocks(QString uid, qint64 fromMs, qint64 toMs) {
  VT_ASSERT_UI_THREAD();
  // The range is half open and looks only at the start. From 1000 to 2000, a block starting at
  // 1000 is in and one starting at 2000 is out, as is one that starts at 900 and ends at 1100.
  // Firestore leaves documents without "startAtMs" out of such a query, which is why
  // migrateTimeBlocksStartAtMs() fills in that field.
  const Query query = userCollection(uid, "timeBlocks")
                          .where("startAtMs", Query::Op::greaterThanOrEqual, Value(fromMs))
                          .where("startAtMs", Query::Op::lessThan, Value(toMs))
                          .orderBy("startAtMs");
  const QuerySnapshot snapshot = co_await query.get();
  co_return blocksFromDocuments(snapshot.docs, *malformed_);
}

QCoro::Task<TimeBlockList> PlannerRepository::getTimeBlocksForDay(DateTime day) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return TimeBlockList();
  const auto [from, to] = PlannerRules::dayRange(day);
  try {
    // The task must be awaited inside the try: handing it on unawaited would let its failure
    // escape the catch. After a failure the caller gets an empty list, which looks the same as a
    // day without blocks.
    co_return co_await queryBlocks(*uid, from.millisecondsSinceEpoch(),
                                   to.millisecondsSinceEpoch());
  } catch (const std::exception& error) {
    logFailure("getTimeBlocksForDay", error);
  }
  co_return TimeBlockList();
}

// Takes the two instants as they are, without widening them to whole days, and treats failures as
// getTimeBlocksForDay() does.
QCoro::Task<TimeBlockList> PlannerRepository::getTimeBlocksForRange(DateTime start, DateTime end) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return TimeBlockList();
  try {
    co_return co_await queryBlocks(*uid, start.millisecondsSinceEpoch(),
                                   end.millisecondsSinceEpoch());
  } catch (const std::exception& error) {
    logFailure("getTimeBlocksForRange", error);
  }
  co_return TimeBlockList();
}

Stream<TimeBlockList> PlannerRepository::watchTimeBlocksForRange(DateTime start, DateTime end) {
  VT_ASSERT_UI_THREAD();
  // The bounds are fixed when the view is made. A view of another range needs a new call.
  const qint64 fromMs = start.millisecondsSinceEpoch();
  const qint64 toMs = end.millisecondsSinceEpoch();
  auto db = db_;
  Malformed malformed = malformed_;
  return followSignedInUser(auth_, TimeBlockList(),
                            [db, fromMs, toMs, malformed](const QString& uid) {
                              return db->collection(userPath(uid) + QStringLiteral("/timeBlocks"))
                                  .where("startAtMs", Query::Op::greaterThanOrEqual, Value(fromMs))
                                  .where("startAtMs", Query::Op::lessThan, Value(toMs))
                                  .orderBy("startAtMs")
                                  .snapshots()
                                  .map([malformed](const QuerySnapshot& snapshot) {
                                    return blocksFromDocuments(snapshot.docs, *malformed);
                                  });
                            });
}

QCoro::Task<TimeBlockList> PlannerRepository::searchTimeBlocksByText(QString query) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> needle = PlannerRules::searchNeedle(query);
  const std::optional<QString> uid = currentUid();
  // Without a needle or a user nothing is read from the service.
  if (!needle || !uid) co_return TimeBlockList();
  // Firestore has no query for a part of a text, so the whole collection is read and matched here.
  // A failed read is thrown to the caller, unlike in the reads by day and by range.
  const QuerySnapshot snapshot = co_await userCollection(*uid, "timeBlocks").get();
  TimeBlockList found;
  for (PlannerTimeBlock& block : blocksFromDocuments(snapshot.docs, *malformed_)) {
    if (PlannerRules::matchesSearch(*needle, block.title, block.notes)) {
      found.push_back(std::move(block));
    }
  }
  // The query names no order, so the documents come by id and must be sorted by start here.
  PlannerRules::sortByStart(found);
  co_return found;
}

QCoro::Task<QString> PlannerRepository::createTimeBlock(TimeBlockFields fields) {
  VT_ASSERT_UI_THREAD();
  const QString uid = requireUid();
  const QString now = nowIso();
  // doc() without a name makes a new id on the client, so the id is known before the write and can
  // be returned after it.
  const DocumentReference block = userCollection(uid, "timeBlocks").doc();
  ValueMap document = cloudTimeBlockDocument(newBlockRow(block.id(), fields, now));
  try {
    // Overwrite suits a document whose id was just made: there is nothing stored to keep.
    co_await block.set(std::move(document), SetMode::overwrite);
  } catch (const FirestoreError& error) {
    logFailure("createTimeBlock", error);
    throw;
  }
  co_return block.id();
}

QCoro::Task<> PlannerRepository::updateTimeBlock(QString blockId, TimeBlockFields fields) {
  VT_ASSERT_UI_THREAD();
  const char* operation = "updateTimeBlock";
  const QString uid = requireUid();
  // Both forms of each time are written together, so the text and the milliseconds cannot drift
  // apart. Fields not named here, such as "status", "notes" and "createdAt", keep their stored
  // values because the write is a merge.
  ValueMap changes{{"title", fields.title},
                   {"category", fields.category},
                   {"priority", PlannerRules::clampPriority(fields.priority)},
                   {"updatedAt", nowIso()},
                   {"startAt", utcText(fields.startAt)},
                   {"startAtMs", fields.startAt.millisecondsSinceEpoch()},
                   {"endAt", utcText(fields.endAt)},
                   {"endAtMs", fields.endAt.millisecondsSinceEpoch()}};
  co_await mergeLogged(recordDocument(uid, "timeBlocks", blockId, operation), std::move(changes),
                       operation);
}

QCoro::Task<> PlannerRepository::deleteTimeBlock(QString blockId) {
  VT_ASSERT_UI_THREAD();
  const char* operation = "deleteTimeBlock";
  const QString uid = requireUid();
  // Stays outside the try because recordDocument() logs its own failure. Caught below, it would be
  // logged twice.
  const DocumentReference block = recordDocument(uid, "timeBlocks", blockId, operation);
  DocumentSnapshot snapshot;
  try {
    snapshot = co_await block.get();
  } catch (const FirestoreError& error) {
    logFailure(operation, error);
    throw;
  }
  // Without this check the merge would create a document for an unknown id, holding nothing but
  // the delete marks.
  if (!snapshot.exists()) co_return;
  const QString now = nowIso();
  // The block is marked and not removed: readers hide it by its status, and the other fields stay
  // stored.
  ValueMap fields{{"status", PlannerRules::kDeletedStatus}, {"deletedAt", now}, {"updatedAt", now}};
  co_await mergeLogged(block, std::move(fields), operation);
}

QCoro::Task<QStringList> PlannerRepository::replaceTimeBlocks(std::vector<TimeBlockFields> created,
                                                              QStringList deleted) {
  VT_ASSERT_UI_THREAD();
  const char* operation = "replaceTimeBlocks";
  const QString uid = requireUid();
  // Every id is checked before anything is queued, so one bad id refuses the whole call. This too
  // stays outside the try, to avoid logging the failure twice.
  std::vector<DocumentReference> gone;
  for (const QString& id : deleted)
    gone.push_back(recordDocument(uid, "timeBlocks", id, operation));
  try {
    // Firestore applies a batch as a whole or not at all, so the new blocks never appear beside
    // old ones that should be gone. Until commit() the writes are only collected, and a failed
    // read below leaves the store unchanged.
    WriteBatch batch = db_->batch();
    const QString now = nowIso();
    QStringList ids;
    for (const TimeBlockFields& fields : created) {
      const DocumentReference block = userCollection(uid, "timeBlocks").doc();
      batch.set(block, cloudTimeBlockDocument(newBlockRow(block.id(), fields, now)),
                SetMode::overwrite);
      // The ids follow the order of `created`, so the caller can pair each id with its fields by
      // position.
      ids << block.id();
    }
    // As deleteTimeBlock: only blocks that exist are marked deleted.
    for (const DocumentReference& block : gone) {
      const DocumentSnapshot snapshot = co_await block.get();
      if (!snapshot.exists()) continue;
      batch.set(
          block,
          ValueMap{
              {"status", PlannerRules::kDeletedStatus}, {"deletedAt", now}, {"updatedAt", now}},
          SetMode::merge);
    }
    // With nothing created and no deleted id that exists, the batch is empty and no commit is
    // sent.
    if (batch.size() > 0) co_await batch.commit();
    co_return ids;
  } catch (const FirestoreError& error) {
    logFailure(operation, error);
    throw;
  }
}

QCoro::Task<> PlannerRepository::updateTimeBlockExternalSync(QString blockId,
                                                             std::optional<QString> externalEventId,
                                                             std::optional<QString> syncHash) {
  VT_ASSERT_UI_THREAD();
  const char* operation = "updateTimeBlockExternalSync";
  const QString uid = requireUid();
  // An absent value is written as null on purpose. If the key were left out, the merge would keep
  // the old event id or hash and the link could not be cleared.
  ValueMap fields{{"externalEventId", externalEventId ? Value(*externalEventId) : Value()},
                  {"syncHash", syncHash ? Value(*syncHash) : Value()},
                  {"updatedAt", nowIso()}};
  co_await mergeLogged(recordDocument(uid, "timeBlocks", blockId, operation), std::move(fields),
                       operation);
}

// ---- Cycles ----

Stream<std::optional<PlannerCycle>> PlannerRepository::watchCycleForDate(DateTime date) {
  VT_ASSERT_UI_THREAD();
  auto db = db_;
  Malformed malformed = malformed_;
  // The whole collection is watched and the date is matched here, so the view recomputes on a
  // change of any cycle. Sorting by "cycleIndex" makes the lowest index win when cycles overlap,
  // and Firestore leaves out documents that lack the field.
  return followSignedInUser(auth_, std::optional<PlannerCycle>(),
                            [db, date, malformed](const QString& uid) {
                              return db->collection(userPath(uid) + QStringLiteral("/cycles"))
                                  .orderBy("cycleIndex")
                                  .snapshots()
                                  .map([date, malformed](const QuerySnapshot& snapshot) {
                                    return cycleContaining(snapshot.docs, date, *malformed);
                                  });
                            });
}

Stream<std::optional<PlannerCycle>> PlannerRepository::watchCycleByIndex(int cycleIndex) {
  VT_ASSERT_UI_THREAD();
  auto db = db_;
  Malformed malformed = malformed_;
  return followSignedInUser(
      auth_, std::optional<PlannerCycle>(), [db, cycleIndex, malformed](const QString& uid) {
        return db->collection(userPath(uid) + QStringLiteral("/cycles"))
            .whereEqualTo("cycleIndex", Value(cycleIndex))
            .snapshots()
            .map([malformed](const QuerySnapshot& snapshot) -> std::optional<PlannerCycle> {
              // Takes the first document that can be read: a malformed one is skipped and does not
              // hide a good one with the same index.
              for (const DocumentSnapshot& document : snapshot.docs) {
                std::optional<PlannerCycle> cycle = cycleFrom(document, *malformed);
                if (cycle) return cycle;
              }
              return std::nullopt;
            });
      });
}

QCoro::Task<std::vector<PlannerCycle>> PlannerRepository::getAllCycles() {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return std::vector<PlannerCycle>();
  // A failed read is thrown to the caller, so an empty list means that there is no readable cycle
  // or no user.
  const QuerySnapshot snapshot =
      co_await userCollection(*uid, "cycles").orderBy("cycleIndex").get();
  co_return cyclesFromDocuments(snapshot.docs, *malformed_);
}

QCoro::Task<> PlannerRepository::ensureCycleExists(int cycleIndex, DateTime startDate) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return;
  // The id follows from the index alone, so repeated calls for one cycle address the same document
  // and cannot make a second one.
  const QString id = PlannerRules::cycleIdFor(cycleIndex);
  const DocumentReference cycle = userCollection(*uid, "cycles").doc(id);
  const DocumentSnapshot existing = co_await cycle.get();
  // A stored cycle is left untouched, even when its dates differ from those that `startDate` would
  // give.
  if (existing.exists()) co_return;
  const QString now = nowIso();
  const auto [start, end] = PlannerRules::cycleDates(startDate);
  ValueMap fields{{"cycleId", id},
                  {"title", PlannerRules::cycleTitleFor(cycleIndex)},
                  {"cycleIndex", cycleIndex},
                  {"startDate", start.toIso8601String()},
                  {"endDate", end.toIso8601String()},
                  {"status", PlannerRules::kPlannedStatus},
                  {"createdAt", now},
                  {"updatedAt", now}};
  // The check and this write are separate steps. If another device creates the cycle in between,
  // the merge keeps fields not named here, such as its goal.
  co_await cycle.set(std::move(fields), SetMode::merge);
}

QCoro::Task<> PlannerRepository::saveCycleGoal(QString cycleId, QString goal) {
  VT_ASSERT_UI_THREAD();
  const char* operation = "saveCycleGoal";
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return;
  ValueMap fields{{"goal", goal}, {"updatedAt", nowIso()}};
  co_await mergeLogged(recordDocument(*uid, "cycles", cycleId, operation), std::move(fields),
                       operation);
}

QCoro::Task<> PlannerRepository::saveCycleGoalTodos(QString cycleId, Json todos) {
  VT_ASSERT_UI_THREAD();
  const char* operation = "saveCycleGoalTodos";
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return;
  // A merge works on fields and does not join arrays: a list given here replaces the stored list
  // whole, so the caller must pass all entries, not just the changed ones.
  ValueMap fields{{"goalTodos", Value::fromJson(todos)}, {"updatedAt", nowIso()}};
  co_await mergeLogged(recordDocument(*uid, "cycles", cycleId, operation), std::move(fields),
                       operation);
}

QCoro::Task<> PlannerRepository::saveCycleHabitItems(QString cycleId, Json items) {
  VT_ASSERT_UI_THREAD();
  const char* operation = "saveCycleHabitItems";
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return;
  ValueMap fields{{"habitItems", Value::fromJson(items)}, {"updatedAt", nowIso()}};
  co_await mergeLogged(recordDocument(*uid, "cycles", cycleId, operation), std::move(fields),
                       operation);
}

// ---- Weekly templates ----

QCoro::Task<Json> PlannerRepository::getWeeklyTemplate(DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return Json::object();
  // The key is taken from the day as given and is not moved to the start of a week. A date in the
  // middle of a week would therefore address another document.
  const QString key = PlannerDateUtils::dateKey(weekStart);
  try {
    const DocumentSnapshot snapshot =
        co_await userCollection(*uid, "weeklyTemplates").doc(key).get();
    // A missing week and a failed read both give an empty object. Only the log tells them apart.
    co_return snapshot.exists() ? snapshot.dataJson() : Json::object();
  } catch (const std::exception& error) {
    logFailure("getWeeklyTemplate", error);
  }
  co_return Json::object();
}

Stream<Json> PlannerRepository::watchWeeklyTemplate(DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  const QString key = PlannerDateUtils::dateKey(weekStart);
  auto db = db_;
  // An empty object stands for both a signed-out user and a week without a document, so a listener
  // gets a value in either case.
  return followSignedInUser(auth_, Json::object(), [db, key](const QString& uid) {
    return db->doc(userPath(uid) + QStringLiteral("/weeklyTemplates/") + key)
        .snapshots()
        .map([](const DocumentSnapshot& snapshot) {
          return snapshot.exists() ? snapshot.dataJson() : Json::object();
        });
  });
}

QCoro::Task<WeeklyTemplates> PlannerRepository::getAllWeeklyTemplates() {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return WeeklyTemplates();
  const QuerySnapshot snapshot = co_await userCollection(*uid, "weeklyTemplates").get();
  WeeklyTemplates templates;
  for (const DocumentSnapshot& document : snapshot.docs) {
    // Keyed by the document id, which the saves make from the date key of the week, and not by a
    // field inside the document.
    templates[document.id()] = document.dataJson();
  }
  co_return templates;
}

QCoro::Task<WeeklyTemplates> PlannerRepository::getWeeklyTemplatesMatching(QString needle) {
  (void)needle;
  // The needle is not used, as the service cannot search within texts. The result may hold weeks
  // without a match, so it is a set to search in and not the set of hits.
  co_return co_await getAllWeeklyTemplates();
}

QCoro::Task<WeeklyTemplates> PlannerRepository::getAllWeeklyTemplatesForCycle(DateTime cycleStart) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return WeeklyTemplates();
  const CollectionReference collection = userCollection(*uid, "weeklyTemplates");
  // Tasks start when made: the 13 reads run together and are awaited in week order.
  std::vector<QCoro::Task<DocumentSnapshot>> reads;
  reads.reserve(PlannerRules::kWeeksPerCycle);
  for (const QString& key : PlannerRules::cycleWeekKeys(cycleStart)) {
    reads.push_back(collection.doc(key).get());
  }
  std::vector<DocumentSnapshot> snapshots;
  snapshots.reserve(reads.size());
  // A read that failed throws at its turn here and ends the call, so the caller never gets a cycle
  // with some weeks silently missing.
  for (auto& read : reads) snapshots.push_back(co_await std::move(read));
  WeeklyTemplates templates;
  for (const DocumentSnapshot& snapshot : snapshots) {
    // A document that exists without fields is left out here, whereas getAllWeeklyTemplates()
    // gives it as an empty object.
    if (snapshot.exists() && !snapshot.data().empty()) {
      templates[snapshot.id()] = snapshot.dataJson();
    }
  }
  co_return templates;
}

QCoro::Task<> PlannerRepository::mergeIntoWeek(ValueMap content, DateTime weekStart,
                                               const char* operation) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  // While signed out the content is dropped without an error, which holds for all three template
  // saves that end here.
  if (!uid) co_return;
  const QString key = PlannerDateUtils::dateKey(weekStart);
  const QString now = nowIso();
  // A merge cannot tell a new record from a stored one: "createdAt" is set by every save.
  for (auto& [field, value] : PlannerRules::weeklyTemplateStamp(key, now, true)) {
    // The stamp goes in after the content, so its fields replace any of the same name that the
    // caller passed.
    content[field] = Value(value);
  }
  co_await mergeLogged(userCollection(*uid, "weeklyTemplates").doc(key), std::move(content),
                       operation);
}

QCoro::Task<> PlannerRepository::saveWeeklyTemplateField(QString field, QString value,
                                                         DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  // Names a single field, so the merge leaves the rest of the week as it is.
  ValueMap content{{firestore::utf8Text(field), Value(value)}};
  co_await mergeIntoWeek(std::move(content), weekStart, "saveWeeklyTemplateField");
}

QCoro::Task<> PlannerRepository::saveWeeklyTemplateFields(Json fields, DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  // Runs before mergeIntoWeek() looks at the sign-in state, so an error from requireMap() reaches
  // the caller even while signed out. saveReviewData() takes these steps the other way round.
  ValueMap content =
      Value::mapFromJson(PlannerRules::requireMap(std::move(fields), "Template fields"));
  co_await mergeIntoWeek(std::move(content), weekStart, "saveWeeklyTemplateFields");
}

QCoro::Task<> PlannerRepository::saveWeeklyTemplateSection(SectionRows items, QString key,
                                                           DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  // The section is stored as one array that replaces the old one. An empty `items` therefore
  // writes an empty array and clears the section.
  firestore::ValueArray rows;
  rows.reserve(items.size());
  for (const SectionRow& item : items) rows.push_back(Value::fromJson(item));
  ValueMap content{{firestore::utf8Text(key), Value(std::move(rows))}};
  co_await mergeIntoWeek(std::move(content), weekStart, "saveWeeklyTemplateSection");
}

// ---- Reviews, sleep and settings ----

QCoro::Task<Json> PlannerRepository::getReviewData(DateTime weekStart) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return Json::object();
  const QString key = PlannerDateUtils::dateKey(weekStart);
  // Unlike getWeeklyTemplate(), a failed read is thrown here, so an empty object does not stand
  // for a failure.
  const DocumentSnapshot snapshot = co_await userCollection(*uid, "reviews").doc(key).get();
  co_return snapshot.exists() ? snapshot.dataJson() : Json::object();
}

QCoro::Task<> PlannerRepository::saveReviewData(DateTime weekStart, Json data) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return;
  const QString key = PlannerDateUtils::dateKey(weekStart);
  ValueMap fields = Value::mapFromJson(PlannerRules::requireMap(std::move(data), "Review data"));
  // Applied after the caller's fields for the same reason as in mergeIntoWeek(): the stamp has the
  // last word on its own names.
  for (auto& [field, value] : PlannerRules::reviewStamp(key, nowIso())) {
    fields[field] = Value(value);
  }
  co_await mergeLogged(userCollection(*uid, "reviews").doc(key), std::move(fields),
                       "saveReviewData");
}

QCoro::Task<SleepHours> PlannerRepository::getSleepHoursForRange(DateTime start, DateTime end) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return SleepHours();
  // The bounds are compared as texts, which works only while date keys sort in the order of their
  // days. The day of `end` itself is not included.
  const Query query =
      userCollection(*uid, "sleep")
          .where("date", Query::Op::greaterThanOrEqual, Value(PlannerDateUtils::dateKey(start)))
          .where("date", Query::Op::lessThan, Value(PlannerDateUtils::dateKey(end)));
  const QuerySnapshot snapshot = co_await query.get();
  SleepHours hours;
  for (const DocumentSnapshot& document : snapshot.docs) {
    const Value* value = document.get("hours");
    // Whole and real numbers both count, so 7 and 7.5 are read. A missing value or one of another
    // kind leaves the day out without a log entry.
    if (value != nullptr && value->isNumber()) hours[document.id()] = value->asDouble();
  }
  co_return hours;
}

QCoro::Task<> PlannerRepository::setSleepHoursForDay(DateTime day, double hours) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return;
  const QString key = PlannerDateUtils::dateKey(day);
  // The key is both the document id and the "date" field: the id keeps one document for a day, so
  // a second save replaces the hours, and the field is what getSleepHoursForRange() filters by.
  ValueMap fields{{"date", key}, {"hours", hours}, {"updatedAt", nowIso()}};
  co_await mergeLogged(userCollection(*uid, "sleep").doc(key), std::move(fields),
                       "setSleepHoursForDay");
}

QCoro::Task<Json> PlannerRepository::getUserSettings() {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return Json::object();
  const DocumentSnapshot snapshot = co_await db_->doc(userPath(*uid)).get();
  const Value* settings = snapshot.get("settings");
  // A missing or null field means that no settings were saved and gives an empty object. Another
  // kind throws, so broken settings are not mistaken for empty ones.
  if (settings == nullptr || settings->isNull()) co_return Json::object();
  if (!settings->isMap()) throw TypeError(QStringLiteral("\"settings\" is not a map"));
  co_return settings->toJson();
}

QCoro::Task<> PlannerRepository::saveUserSettings(Json settings) {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return;
  ValueMap fields{{"settings", Value(Value::mapFromJson(
                                   PlannerRules::requireMap(std::move(settings), "Settings")))}};
  // The merge protects the other fields of the user's document. This write does not pass through
  // mergeLogged(), so a failure reaches the caller without a log entry.
  co_await db_->doc(userPath(*uid)).set(std::move(fields), SetMode::merge);
}

// ---- Millisecond-field repair ----

QCoro::Task<> PlannerRepository::migrateTimeBlocksStartAtMs() {
  VT_ASSERT_UI_THREAD();
  const std::optional<QString> uid = currentUid();
  if (!uid) co_return;
  const CollectionReference blocks = userCollection(*uid, "timeBlocks");
  // Reads every block, since a Firestore query cannot ask for documents that lack a field.
  const QuerySnapshot snapshot = co_await blocks.get();
  firestore::WriteBatch batch = db_->batch();
  for (const DocumentSnapshot& document : snapshot.docs) {
    // Repaired blocks are skipped, so the repair can run again, also after it stopped halfway, and
    // does only what is left.
    if (document.get("startAtMs") != nullptr) continue;
    // Both texts are read before the start is tested, so an "endAt" of another kind throws even
    // when the start cannot be parsed. Such an error ends the run, while batches already committed
    // stay.
    const std::optional<DateTime> start = DateTime::tryParse(repairText(document, "startAt"));
    const std::optional<DateTime> end = DateTime::tryParse(repairText(document, "endAt"));
    if (!start) continue;
    ValueMap fields{{"startAtMs", start->millisecondsSinceEpoch()}};
    // An end that cannot be parsed does not stop the repair of the start, which is the field the
    // range queries need.
    if (end) fields["endAtMs"] = Value(end->millisecondsSinceEpoch());
    batch.set(blocks.doc(document.id()), std::move(fields), SetMode::merge);
    // The service limits the writes in one batch, so a full one is sent and a fresh one begun.
    // With a limit of n, 2n + 1 repairs make two commits in the loop and one after it.
    if (batch.size() == firestore::kMaxWritesPerBatch) {
      co_await batch.commit();
      batch = db_->batch();
    }
  }
  // Sends the remainder. When the repairs exactly fill the last batch, the new one is empty and is
  // not committed.
  if (batch.size() > 0) co_await batch.commit();
}

}  // namespace vt
