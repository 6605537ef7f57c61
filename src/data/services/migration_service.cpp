/*
 * Copies a user's five cloud collections into the local planner tables, once per user.
 * migrateIfNeededWithResult reads the cloud, has pool threads turn documents into typed rows, then
 * checks the user and owner again and writes the rows in one transaction. A document that cannot
 * be read as its record is left out, while a row that cannot be written undoes the whole import. A
 * collection's index in kCollections ties the phases together, from reading to the counts. The
 * user's completion flag is saved only after the commit, so a failed import is tried again.
 */
#include "data/services/migration_service.h"

#include "core/services/shared_prefs_provider.h"
#include "core/utils/clock.h"
#include "core/utils/date_time.h"
#include "core/utils/type_error.h"
#include "data/local/app_database.h"
#include "data/local/cloud_time_block.h"
#include "data/local/sync_outbox.h"
#include "data/models/cloud_number.h"
#include "data/repositories/local_store_providers.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/local_planner_reset.h"
#include "data/services/sync_documents.h"
#include "data/services/sync_service.h"
#include "data/services/sync_service_provider.h"
#include "data/services/task_timeout.h"
#include "platform/async/background.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <variant>

namespace vt {

namespace {

using firestore::DocumentChange;
using firestore::DocumentSnapshot;
using firestore::QuerySnapshot;
using firestore::Value;
using firestore::ValueMap;

// The local database's recorded owner. The reset for a new user writes it last, so an import
// finding another uid here must not write.
constexpr const char* kOwnerKey = "current_db_owner_uid";

// name is both the path segment under the user's document and the collection name used for the
// outbox; kind and label only appear in messages.
struct CollectionInfo {
  const char* name;
  const char* kind;   // in the per-document log lines
  const char* label;  // of the progress step
};
// The order is a contract: buildRow switches on the index, a joint read must deliver its snapshots
// in this order, and the counts are stored by it. A sixth entry also needs the written arrays of
// 5, the progress total and a case in buildRow changed.
constexpr std::array<CollectionInfo, 5> kCollections{{
    {"cycles", "cycle", "Cycles"},
    {"weeklyTemplates", "weeklyTemplate", "Weekly Templates"},
    {"timeBlocks", "timeBlock", "Time Blocks"},
    {"sleep", "sleep", "Sleep"},
    {"reviews", "review", "Reviews"},
}};

// A document that cannot be read as its record.
class Malformed : public std::runtime_error {
 public:
  // The message is kept as UTF-8, which is why convertDocuments reads what() back with fromUtf8.
  explicit Malformed(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Treats a null field like a missing one, so the callers' defaults cover both. The pointer leads
// into `fields` and is valid only as long as that map is.
const Value* present(const ValueMap& fields, const char* key) {
  auto it = fields.find(key);
  if (it == fields.end() || it->second.isNull()) return nullptr;
  return &it->second;
}

// Missing or null gives nullopt and lets the caller pick a default; a value of another kind throws
// and costs the whole document. An empty text counts as present, so it is kept and not replaced by
// a default.
std::optional<QString> text(const ValueMap& fields, const char* key) {
  const Value* v = present(fields, key);
  if (!v) return std::nullopt;
  if (!v->isString()) {
    throw Malformed(QStringLiteral("field \"") + QLatin1String(key) +
                    QStringLiteral("\" is not a text"));
  }
  return v->asQString();
}

// The same rule as text(): absent gives nullopt, another kind throws Malformed.
std::optional<double> number(const ValueMap& fields, const char* key) {
  const Value* v = present(fields, key);
  if (!v) return std::nullopt;
  if (!v->isNumber()) {
    throw Malformed(QStringLiteral("field \"") + QLatin1String(key) +
                    QStringLiteral("\" is not a number"));
  }
  return v->asDouble();
}

// A stored integer is returned directly, because a detour through double would lose digits above
// 2^53. Another number goes through cloudWholeNumber, and the document is malformed when that
// gives nothing.
std::optional<std::int64_t> integer(const ValueMap& fields, const char* key) {
  const Value* v = present(fields, key);
  if (v && v->isInteger()) return v->asInteger();
  const auto n = number(fields, key);
  if (!n) return std::nullopt;
  const auto whole = cloudWholeNumber(*n);
  if (!whole) {
    throw Malformed(QStringLiteral("field \"") + QLatin1String(key) +
                    QStringLiteral("\" is not a finite integer"));
  }
  return *whole;
}

QString jsonText(const Json& json) { return QString::fromStdString(json.dump()); }

// Any failure to build the JSON becomes Malformed, so a single odd value skips its document and
// does not end the conversion of the slice.
QString valueJsonText(const Value& value) {
  try {
    return jsonText(value.toJson());
  } catch (const std::exception& error) {
    throw Malformed(QStringLiteral("a value has no JSON form: ") + QString::fromUtf8(error.what()));
  }
}

QString mapJsonText(const ValueMap& fields) {
  try {
    return jsonText(Value::mapToJson(fields));
  } catch (const std::exception& error) {
    throw Malformed(QStringLiteral("a value has no JSON form: ") + QString::fromUtf8(error.what()));
  }
}

// "[]" when the field is missing or null, else the JSON text of whatever it holds.
QString listText(const ValueMap& fields, const char* key) {
  const Value* v = present(fields, key);
  return v ? valueJsonText(*v) : QStringLiteral("[]");
}

// Turns an ISO-8601 text into milliseconds since the epoch; `key` serves only the error message.
std::int64_t utcMillis(const QString& text, const char* key) {
  const auto parsed = DateTime::tryParse(text);
  if (!parsed) {
    throw Malformed(QStringLiteral("field \"") + QLatin1String(key) +
                    QStringLiteral("\" is not an ISO-8601 date-time: ") + text);
  }
  return parsed->millisecondsSinceEpoch();
}

// Absent fields get defaults: index 1, status "active", empty lists as "[]" and `now` for the
// times. So a document without any fields still gives a row; only a field of the wrong kind or
// without a JSON form rejects it.
LocalCyclesCompanion cycleRow(const QString& id, const ValueMap& f, const QString& now) {
  return LocalCyclesCompanion{.id = id,
                              .cycleIndex = integer(f, "cycleIndex").value_or(1),
                              .title = text(f, "title").value_or(QString()),
                              .startDate = text(f, "startDate").value_or(now),
                              .endDate = text(f, "endDate").value_or(now),
                              .status = text(f, "status").value_or(QStringLiteral("active")),
                              .goal = text(f, "goal").value_or(QString()),
                              .goalTodos = listText(f, "goalTodos"),
                              .habitItems = listText(f, "habitItems"),
                              .createdAt = text(f, "createdAt").value_or(now),
                              .updatedAt = text(f, "updatedAt").value_or(now)};
}

// The whole document is kept as JSON text in data, so fields unknown here survive the import. The
// document id doubles as the week key.
LocalWeeklyTemplatesCompanion templateRow(const QString& id, const ValueMap& f,
                                          const QString& now) {
  return LocalWeeklyTemplatesCompanion{.id = id,
                                       .weekKey = id,
                                       .data = mapJsonText(f),
                                       .createdAt = text(f, "createdAt").value_or(now),
                                       .updatedAt = text(f, "updatedAt").value_or(now)};
}

LocalTimeBlocksCompanion blockRow(const QString& id, const ValueMap& f, const QString& now) {
  LocalTimeBlocksCompanion values;
  // TypeError has to become Malformed here, since convertDocuments catches nothing else and one
  // bad block would otherwise fail the import.
  try {
    values = cloudTimeBlockRow(id, f, now);
  } catch (const TypeError& error) {
    throw Malformed(error.message());
  }
  // The instants come from the texts alone; notes and the calendar export's fields stay empty.
  values.startAtMs = utcMillis(values.startAt.value(), "startAt");
  values.endAtMs = utcMillis(values.endAt.value(), "endAt");
  values.notes = {};
  values.externalEventId = {};
  values.syncHash = {};
  return values;
}

// The date is taken from dayKey, then from date, then from the document id. With dayKey null and
// date "D", the row gets "D"; with both absent it gets the id.
LocalSleepCompanion sleepRow(const QString& id, const ValueMap& f, const QString& now) {
  QString date = id;
  if (auto dayKey = text(f, "dayKey")) {
    date = *dayKey;
  } else if (auto plain = text(f, "date")) {
    date = *plain;
  }
  return LocalSleepCompanion{.id = id,
                             .date = date,
                             .hours = number(f, "hours").value_or(0.0),
                             .updatedAt = text(f, "updatedAt").value_or(now)};
}

// Like the templates, a review keeps its full document as JSON; cycleKey falls back to the id.
LocalReviewsCompanion reviewRow(const QString& id, const ValueMap& f, const QString& now) {
  return LocalReviewsCompanion{.id = id,
                               .cycleKey = text(f, "cycleKey").value_or(id),
                               .data = mapJsonText(f),
                               .updatedAt = text(f, "updatedAt").value_or(now)};
}

using Row = std::variant<LocalCyclesCompanion, LocalWeeklyTemplatesCompanion,
                         LocalTimeBlocksCompanion, LocalSleepCompanion, LocalReviewsCompanion>;

// The cases follow the order of kCollections, and default stands for index 4, the reviews. A new
// collection needs its own case, or its documents would be built as reviews.
Row buildRow(std::size_t collection, const QString& id, const ValueMap& f, const QString& now) {
  switch (collection) {
    case 0:
      return cycleRow(id, f, now);
    case 1:
      return templateRow(id, f, now);
    case 2:
      return blockRow(id, f, now);
    case 3:
      return sleepRow(id, f, now);
    default:
      return reviewRow(id, f, now);
  }
}

struct PendingRow {
  std::size_t collection = 0;
  QString id;
  Row row;
  // The document as read, its service update time (microseconds) and the time standing in for
  // missing ones: the row is built again over this device's changes still in the outbox.
  DocumentSnapshot document;
  // Zero or less means that no version is recorded for the document when its row is written.
  std::int64_t updateTime = 0;
  QString now;
};

// Documents of one collection turned into their rows, in the order read, with the ids and
// reasons of those that cannot be read as their record.
struct ConvertedRows {
  std::vector<PendingRow> rows;
  std::vector<std::pair<QString, QString>> malformed;
};

// Converts the half-open range first to last of `docs` and runs on a pool thread, so it works only
// on its arguments. Only Malformed is caught per document; another exception leaves through the
// task and fails the import.
ConvertedRows convertDocuments(std::size_t collection, const std::vector<DocumentSnapshot>& docs,
                               std::size_t first, std::size_t last, const QString& now) {
  ConvertedRows converted;
  converted.rows.reserve(last - first);
  for (std::size_t i = first; i < last; ++i) {
    const DocumentSnapshot& doc = docs[i];
    QString id = doc.id();
    try {
      // The row is built before `id` is moved from, so the handler below still has the id when
      // building throws.
      Row row = buildRow(collection, id, doc.data(), now);
      converted.rows.push_back(PendingRow{collection, std::move(id), std::move(row), doc,
                                          sync::updateTimeMicros(doc.updateTime()), now});
    } catch (const Malformed& error) {
      converted.malformed.emplace_back(std::move(id), QString::fromUtf8(error.what()));
    }
  }
  return converted;
}

// Documents converted per slice on the pool's threads at once: the UI thread only hands them
// over and collects the rows.
constexpr std::size_t kDocumentsPerConversion = 2000;

// Starts the conversion of `docs` on pool threads, a slice of kDocumentsPerConversion each; the
// tasks complete on the UI thread, in any order.
std::vector<QCoro::Task<ConvertedRows>> startConversion(std::size_t collection,
                                                        std::vector<DocumentSnapshot> docs,
                                                        const QString& now) {
  // Each slice's lambda holds a share of the documents, which keeps them alive until the last
  // slice is done, even if the caller has gone. They are const because several threads read them
  // at once.
  auto shared = std::make_shared<const std::vector<DocumentSnapshot>>(std::move(docs));
  std::vector<QCoro::Task<ConvertedRows>> slices;
  std::size_t first = 0;
  // 4500 documents give the slices 0 to 2000, 2000 to 4000 and 4000 to 4500. The test stands at
  // the end, so an empty collection still gets one slice, with an empty range.
  do {
    const std::size_t last = std::min(shared->size(), first + kDocumentsPerConversion);
    auto convert = [collection, shared, first, last, now]() {
      return convertDocuments(collection, *shared, first, last, now);
    };
    slices.push_back(runInBackground(std::move(convert)));
    first = last;
  } while (first < shared->size());
  return slices;
}

// Holds plain values only, so the failure can be carried out of the transaction body after the row
// and its exception are gone.
struct RowFailure {
  std::size_t collection = 0;
  QString id;
  QString error;
};

// Thrown out of the transaction body so that the whole import rolls back.
class RowsFailed : public std::runtime_error {
 public:
  explicit RowsFailed(std::vector<RowFailure> failures)
      : std::runtime_error("rows failed"), failures(std::move(failures)) {}
  std::vector<RowFailure> failures;
};

QString errorText(const std::exception_ptr& error) { return describeError(error); }

// The text before the first ":" as the document id, the rest trimmed as the message; a text
// without ":" gives the whole text as both.
MigrationFailure failureFromText(const QString& collection, const QString& failure) {
  // "a1: disk: full" has its first colon at 2, which gives the id "a1" and the message "disk:
  // full"; later colons stay in the message.
  const int colon = failure.indexOf(QLatin1Char(':'));
  if (colon < 0) return MigrationFailure{collection, failure, failure};
  return MigrationFailure{collection, failure.left(colon), failure.mid(colon + 1).trimmed()};
}

}  // namespace

QString MigrationFailure::toString() const {
  return collection + QLatin1Char('/') + docId + QStringLiteral(": ") + message;
}

namespace {
QString exceptionText(const std::vector<MigrationFailure>& failures) {
  QStringList texts;
  for (const auto& f : failures) texts << f.toString();
  return QStringLiteral("MigrationException(") + QString::number(failures.size()) +
         QStringLiteral(" failures): ") + texts.join(QStringLiteral(", "));
}
}  // namespace

// The base class is initialised first, so the text is made from `failures` before the vector is
// moved into the member.
MigrationException::MigrationException(std::vector<MigrationFailure> failures)
    : Error(exceptionText(failures), "migration_failed"), failures_(std::move(failures)) {}

MigrationAbandoned::MigrationAbandoned(const QString& uid)
    : Error(QStringLiteral("Migration for uid=") + uid +
                QStringLiteral(" abandoned: the signed-in user or the database owner changed"),
            "migration_abandoned") {}

MigrationService::MigrationService(std::shared_ptr<AppDatabase> database,
                                   std::shared_ptr<SharedPreferences> prefs,
                                   std::shared_ptr<firestore::Firestore> firestore,
                                   std::shared_ptr<firebase::FirebaseAuth> auth, Options options)
    : db_(std::move(database)),
      prefs_(std::move(prefs)),
      firestore_(std::move(firestore)),
      auth_(std::move(auth)),
      options_(options) {}

bool MigrationService::isMigrationCompleteForUser(const QString& uid) const {
  // An explicit false is an answer too: it is returned at once and hides an older flag that is
  // true. That is what lets markMigrationIncompleteForUser force a new import.
  if (auto perUser = prefs_->getBool(migrationCompleteKeyForUid(uid))) return *perUser;
  return prefs_->getBool(QString::fromLatin1(kLegacyMigrationCompleteKey)).value_or(false);
}

// `uid` and `progress` are taken by value because the coroutine uses them after it has suspended,
// when the caller's own objects may be gone.
QCoro::Task<FirestoreToLocalSyncResult> MigrationService::migrateIfNeededWithResult(
    QString uid, ProgressCallback progress) {
  QElapsedTimer watch;
  watch.start();
  FirestoreToLocalSyncResult result;
  result.uid = uid;
  // Counted before anything can change, so that the result can set it against localAfter.
  result.localBefore = co_await readLocalPlannerCounts(*db_);

  // This lambda is a coroutine that refers to `result` and `watch` in the enclosing frame, so its
  // task must be awaited before this method returns, as both uses do.
  auto skippedResult = [&](const char* operation) -> QCoro::Task<FirestoreToLocalSyncResult> {
    FirestoreToLocalSyncResult skipped = result;
    skipped.operation = QLatin1String(operation);
    skipped.skipped = true;
    skipped.localAfter = co_await readLocalPlannerCounts(*db_);
    skipped.duration = std::chrono::milliseconds(watch.elapsed());
    co_return skipped;
  };

  if (isMigrationCompleteForUser(uid)) {
    co_return co_await skippedResult("migration_skipped_complete");
  }

  const QString userPath = QStringLiteral("users/") + uid;
  const DocumentSnapshot userDoc = co_await withTimeout(
      firestore_->doc(userPath).get(), options_.readLimit, QStringLiteral("Reading ") + userPath);
  // Without a user document there is nothing to import. The flag is saved so that later calls stop
  // at the check above and ask the cloud no more; the planner tables are left as they are.
  if (!userDoc.exists()) {
    co_await prefs_->setBool(migrationCompleteKeyForUid(uid), true);
    co_return co_await skippedResult("migration_no_user_doc");
  }

  try {
    // Read and convert every collection before the database is touched.
    // In the order read, a slice of a collection's rows after the other.
    std::vector<std::vector<PendingRow>> rows;
    result.collections.reserve(kCollections.size());
    // Stays unset when the collections could not be read together; the loop further down then
    // queries them one by one.
    std::optional<std::vector<QuerySnapshot>> whole;
    std::function<void(std::set<QString>)> imported;
    std::set<QString> skippedDocuments;
    if (options_.readCollections) {
      auto read = options_.readCollections(uid);
      std::optional<MigrationCollectionsRead> together =
          co_await withTimeout(std::move(read), options_.readLimit,
                               QStringLiteral("Reading the collections of ") + userPath);
      // The loops below index the snapshots by collection, so a list of another length is dropped,
      // along with its callback, and the separate queries take over.
      if (together && together->snapshots.size() == kCollections.size()) {
        whole = std::move(together->snapshots);
        imported = std::move(together->imported);
      }
    }
    // The documents are turned into rows on pool threads. Read together, every collection's
    // conversion starts at once; read one by one, each starts when its read has ended.
    std::array<std::vector<QCoro::Task<ConvertedRows>>, kCollections.size()> conversions;
    std::array<int, kCollections.size()> serverCounts{};
    // After a joint read these watches all start before the first slice is awaited, so a later
    // collection's duration includes waiting for the earlier ones and the durations overlap.
    std::array<QElapsedTimer, kCollections.size()> collectionWatches;
    // The time is taken once per collection, so all its documents that lack a time get the same
    // one.
    auto startCollection = [&](std::size_t c, std::vector<DocumentSnapshot> docs) {
      serverCounts[c] = static_cast<int>(docs.size());
      conversions[c] = startConversion(c, std::move(docs), Clock::nowUtc().toIso8601String());
    };
    if (whole) {
      for (std::size_t c = 0; c < kCollections.size(); ++c) {
        collectionWatches[c].start();
        std::vector<DocumentSnapshot> docs;
        docs.reserve((*whole)[c].changes.size());
        // The documents are moved out of the snapshot, not copied. Removed entries hold no current
        // record and are left out of the server count as well.
        for (DocumentChange& change : (*whole)[c].changes) {
          if (change.type != DocumentChange::Type::removed) {
            docs.push_back(std::move(change.document));
          }
        }
        (*whole)[c] = QuerySnapshot();
        startCollection(c, std::move(docs));
      }
    }
    int step = 0;
    for (std::size_t c = 0; c < kCollections.size(); ++c) {
      const CollectionInfo& info = kCollections[c];
      SyncCollectionResult entry;
      entry.collection = QLatin1String(info.name);
      if (!whole) {
        collectionWatches[c].start();
        const QString path = userPath + QLatin1Char('/') + QLatin1String(info.name);
        QuerySnapshot snapshot =
            co_await withTimeout(firestore_->collection(path).get(), options_.readLimit,
                                 QStringLiteral("Reading ") + path);
        startCollection(c, std::move(snapshot.docs));
      }
      entry.serverCount = serverCounts[c];
      // Slices may finish in any order, but they are awaited in the order they were started, which
      // keeps the rows in the order read.
      for (QCoro::Task<ConvertedRows>& slice : conversions[c]) {
        ConvertedRows converted = co_await std::move(slice);
        for (auto& [id, why] : converted.malformed) {
          ++entry.skippedCount;
          // Collected as "sleep/x1" for the `imported` callback, so that the reader can tell which
          // documents never reached the local tables.
          skippedDocuments.insert(entry.collection + QLatin1Char('/') + id);
          log::debug(QStringLiteral("Migration skipped malformed ") + QLatin1String(info.kind) +
                     QLatin1Char(' ') + id + QStringLiteral(": ") + why);
        }
        rows.push_back(std::move(converted.rows));
      }
      conversions[c].clear();
      entry.duration = std::chrono::milliseconds(collectionWatches[c].elapsed());
      result.collections.push_back(std::move(entry));
      ++step;
      // Reported once a collection is read and converted. Step 5 therefore comes before the first
      // row is written, and the import can still fail after it.
      if (progress) progress(MigrationProgress{step, 5, QLatin1String(info.label)});
    }

    // Every read above suspends, so the user may have signed out or the database may have gone to
    // someone else meanwhile. This test must stay after the last read and before the transaction,
    // or one account's rows could land in another's planner. No signed-in user, or no auth object,
    // counts as a change.
    if (!auth_ || !auth_->currentUser() || auth_->currentUser()->uid != uid ||
        prefs_->getString(QString::fromLatin1(kOwnerKey)) != uid) {
      throw MigrationAbandoned(uid);
    }

    const AppDatabase& db = *db_;
    // The body owns its table descriptions, rows and uid, so it needs nothing from this
    // coroutine's frame while it runs. `rows` is moved in and must not be used afterwards.
    auto body = [cycles = db.localCycles(), templates = db.localWeeklyTemplates(),
                 blocks = db.localTimeBlocks(), sleep = db.localSleep(),
                 reviews = db.localReviews(), rows = std::move(rows), uid](sql::Transaction& tx) {
      std::array<int, 5> written{};
      std::vector<RowFailure> failures;
      std::array<QString, kCollections.size()> names;
      for (std::size_t c = 0; c < kCollections.size(); ++c) {
        names[c] = QLatin1String(kCollections[c].name);
      }
      // The documents with changes waiting, read once: only those are looked up row by row.
      std::set<SyncOutbox::Document> outbox;
      for (SyncOutbox::Document& doc : SyncOutbox::documents(tx, uid))
        outbox.insert(std::move(doc));
      for (const std::vector<PendingRow>& slice : rows) {
        for (const PendingRow& pending : slice) {
          try {
            const QString& name = names[pending.collection];
            // This device's changes not yet sent stand over the cloud copy.
            const Row* row = &pending.row;
            // Declared outside the block that fills it because `row` may point into it until the
            // row has been written.
            std::optional<Row> overOutbox;
            // The set is asked first, so a document without waiting changes costs no query of its
            // own.
            const SyncOutbox::Waiting waiting =
                !outbox.empty() && outbox.count({name, pending.id}) != 0
                    ? SyncOutbox::waiting(tx, uid, name, pending.id)
                    : SyncOutbox::Waiting();
            if (!waiting.empty()) {
              ValueMap merged = pending.document.data();
              // Waiting fields replace the cloud's one by one. If the cloud has title "A" and goal
              // "G" and the outbox holds title "B", the row gets "B" and "G".
              for (auto& [key, value] : Value::mapFromJson(waiting.fields)) merged[key] = value;
              // When the merged fields no longer form a valid record, `row` still points to the
              // plain cloud row and that one is written. The waiting changes are not removed from
              // the outbox here.
              try {
                overOutbox = buildRow(pending.collection, pending.id, merged, pending.now);
                row = &*overOutbox;
              } catch (const Malformed&) {
              }
            }
            // The recorded version is the cloud document's own, also when local changes were laid
            // over it. It is set in the same transaction as the row, so a rollback takes back
            // both.
            if (pending.updateTime > 0) {
              SyncOutbox::setVersion(tx, uid, name, pending.id, pending.updateTime);
            }
            // The companion's type selects the table. The last branch takes whatever is left as a
            // review, so a type added to Row needs its own branch before it.
            std::visit(
                [&](const auto& values) {
                  using V = std::decay_t<decltype(values)>;
                  if constexpr (std::is_same_v<V, LocalCyclesCompanion>) {
                    tx.insertOrUpdate(cycles, values);
                  } else if constexpr (std::is_same_v<V, LocalWeeklyTemplatesCompanion>) {
                    tx.insertOrUpdate(templates, values);
                  } else if constexpr (std::is_same_v<V, LocalTimeBlocksCompanion>) {
                    tx.insertOrUpdate(blocks, values);
                  } else if constexpr (std::is_same_v<V, LocalSleepCompanion>) {
                    tx.insertOrUpdate(sleep, values);
                  } else {
                    tx.insertOrUpdate(reviews, values);
                  }
                },
                *row);
            ++written[pending.collection];
          } catch (...) {
            // The loop goes on after a failed row, so one run reports every row that failed and
            // not just the first.
            failures.push_back(
                RowFailure{pending.collection, pending.id, errorText(std::current_exception())});
          }
        }
      }
      // Leaving by exception is what rolls the transaction back; returning here would commit the
      // rows that did succeed.
      if (!failures.empty()) throw RowsFailed(std::move(failures));
      return written;
    };
    std::array<int, 5> written{};
    try {
      written = co_await db_->transaction(std::move(body));
    } catch (const RowsFailed& failed) {
      std::vector<MigrationFailure> failures;
      // The database's failures are first filed under their collection in `result`, then gathered
      // in collection order for the exception. `result` itself does not reach the caller on this
      // path.
      for (const RowFailure& f : failed.failures) {
        const CollectionInfo& info = kCollections[f.collection];
        log::debug(QStringLiteral("Failed to migrate ") + QLatin1String(info.kind) +
                   QLatin1Char(' ') + f.id + QStringLiteral(": ") + f.error);
        const QString failureText = f.id + QStringLiteral(": ") + f.error;
        result.collections[f.collection].failures << failureText;
      }
      for (const SyncCollectionResult& entry : result.collections) {
        for (const QString& failureText : entry.failures) {
          failures.push_back(failureFromText(entry.collection, failureText));
        }
      }
      throw MigrationException(std::move(failures));
    }
    for (std::size_t c = 0; c < kCollections.size(); ++c) {
      result.collections[c].localWrittenCount = written[c];
    }

    // Must follow the commit: set earlier, a failed import would count as done and never be
    // repeated. If saving the flag fails, the next run imports again and overwrites the same rows
    // by id.
    co_await prefs_->setBool(migrationCompleteKeyForUid(uid), true);
    // Set only after a joint read. It is called last, when both the rows and the flag are stored,
    // because it tells the reader that its snapshots are now in the local tables.
    if (imported) imported(std::move(skippedDocuments));
    result.operation = QStringLiteral("migration");
    result.skipped = false;
    result.localAfter = co_await readLocalPlannerCounts(*db_);
    result.duration = std::chrono::milliseconds(watch.elapsed());
    log::debug(QStringLiteral("[MigrationResult] ") + result.toLogLine());
    co_return FirestoreToLocalSyncResult(result);
  } catch (...) {
    // Every failure after the user document was read passes here, an abandoned import included,
    // and goes on to the caller unchanged.
    log::debug(QStringLiteral("Migration failed: ") + errorText(std::current_exception()));
    throw;
  }
}

// `prefs` is held by reference and must outlive the task.
QCoro::Task<> markMigrationIncompleteForUser(SharedPreferences& prefs, QString uid) {
  // False is stored and the key is not removed, since with no value for this user the older
  // device-wide flag would decide.
  co_await prefs.setBool(migrationCompleteKeyForUid(uid), false);
}

const Provider<std::shared_ptr<MigrationService>> migrationServiceProvider(
    QStringLiteral("migrationServiceProvider"), [](Ref& ref) {
      // The collections are read through the mirror engine's start read, which the mirror's
      // start after the gate goes on with.
      std::weak_ptr<SyncService> engine = ref.read(syncServiceProvider);
      MigrationService::Options options;
      options.readCollections =
          [engine](QString uid) -> QCoro::Task<std::optional<MigrationCollectionsRead>> {
        // The weak pointer keeps the migration service from holding the engine alive; the locked
        // copy keeps it alive for the length of this read.
        const std::shared_ptr<SyncService> service = engine.lock();
        // With the engine gone the answer is none, and the service falls back to one query per
        // collection.
        if (!service) co_return std::nullopt;
        auto read = service->readCollectionsForStart(std::move(uid));
        co_return co_await std::move(read);
      };
      return std::make_shared<MigrationService>(
          ref.watch(appDatabaseProvider), ref.watch(sharedPrefsProvider),
          ref.watch(firestoreProvider), ref.watch(firebaseAuthProvider), std::move(options));
    });

}  // namespace vt
