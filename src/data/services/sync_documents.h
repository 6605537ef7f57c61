#pragma once

#include "core/utils/type_error.h"
#include "platform/firebase/firestore/timestamp.h"
#include "platform/firebase/firestore/value.h"
#include "platform/json/json.h"
#include "platform/sql/transaction.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace vt {

class AppDatabase;

namespace sync {

// The five mirrored collections, in the order the mirror handles them. Each document id is the
// key of its local table's row.
enum class Collection { cycles, weeklyTemplates, timeBlocks, sleep, reviews };
inline constexpr std::array<Collection, 5> kAllCollections = {
    Collection::cycles, Collection::weeklyTemplates, Collection::timeBlocks, Collection::sleep,
    Collection::reviews};

// "cycles", "weeklyTemplates", "timeBlocks", "sleep", "reviews".
[[nodiscard]] const char* collectionName(Collection collection);
// Weekly templates and reviews: documents that are free maps of keys, stored whole as JSON text.
[[nodiscard]] bool isMapCollection(Collection collection);

// A cloud document that cannot be read as its collection's record (a field of a wrong kind, a
// value without a JSON form). Raised before anything is written.
class MalformedDocumentError : public TypeError {
 public:
  explicit MalformedDocumentError(const QString& message) : TypeError(message) {}
};

// One row write, run on the database thread inside a transaction; returns true when it wrote.
using RowUpsert = std::function<bool(sql::Transaction&)>;

// The upsert of one cloud document version of `uid` into its table, ready to run. Documents are
// ordered by the service's update time of their versions (`updateTime`, microseconds since the
// epoch; 0 when unknown), never by a device clock: the version is skipped when the row exists
// and the version applied last (local_sync_versions) is not older. Otherwise the fields still
// waiting in the outbox for the document (this device's changes not yet confirmed) are laid
// over the remote ones, so a remote copy never undoes them, and the row is written from the
// result (weekly templates and reviews key by key: remote keys win, keys only the row has stay);
// the version is recorded in the same transaction, unless fields were waiting (then the engine
// reads the document again once they are confirmed). Fails with MalformedDocumentError at once
// when the document cannot be read.
[[nodiscard]] RowUpsert planUpsert(AppDatabase& database, const QString& uid, Collection collection,
                                   const QString& id, const firestore::ValueMap& fields,
                                   std::int64_t updateTime, const QString& now);
// The hard delete of the row with that id and its version, unless the outbox holds changes of
// the document (they write it again).
[[nodiscard]] RowUpsert planDelete(AppDatabase& database, const QString& uid, Collection collection,
                                   const QString& id);

// The collection of that name ("cycles", ...), or none.
[[nodiscard]] std::optional<Collection> collectionNamed(const QString& name);

// The service's update time in microseconds since the epoch.
[[nodiscard]] std::int64_t updateTimeMicros(const firestore::Timestamp& time);

// What one row write of runRowWrites did: written, or the error's text.
struct RowOutcome {
  bool written = false;
  std::optional<QString> error;
};

// Runs the row writes in one transaction on the database thread, in order; a row that fails is
// reported in its outcome and the others still run (one commit, one re-emission of the live
// queries, for the whole list). Fails as a whole only when the transaction itself fails.
[[nodiscard]] QCoro::Task<std::vector<RowOutcome>> runRowWrites(AppDatabase& database,
                                                                std::vector<RowUpsert> rows);
// As runRowWrites, then `afterAll` in the same transaction when every row wrote without an
// error (with no rows: a transaction of `afterAll` alone).
[[nodiscard]] QCoro::Task<std::vector<RowOutcome>> runRowWrites(
    AppDatabase& database, std::vector<RowUpsert> rows,
    std::function<void(sql::Transaction&)> afterAll);

// planUpsert run in a transaction of its own. Returns true when it wrote the row.
[[nodiscard]] QCoro::Task<bool> upsertFromFirestore(AppDatabase& database, QString uid,
                                                    Collection collection, QString id,
                                                    firestore::ValueMap fields,
                                                    std::int64_t updateTime, QString now);

// One local row as the cloud document it mirrors to.
struct LocalDocument {
  Collection collection = Collection::cycles;
  QString id;
  QString updatedAt;  // the row's updated_at
  firestore::ValueMap fields;
};

// Every row of the collection's table as its document, in the table's order (the reviews
// without the settings row). Fails with TypeError when a cycle's stored list text is not JSON.
[[nodiscard]] QCoro::Task<std::vector<LocalDocument>> readLocalDocuments(AppDatabase& database,
                                                                         Collection collection);

// A page of a collection's rows as their documents.
struct LocalDocumentPage {
  std::vector<LocalDocument> docs;
  // The id of the page's last row (also when that row is no document, as the settings row); none
  // when the page is empty, which is the end.
  std::optional<QString> lastId;
};
// Up to `limit` rows of the collection's table in id order, from the first or after `afterId`,
// as their documents (the reviews without the settings row). Fails as readLocalDocuments.
[[nodiscard]] QCoro::Task<LocalDocumentPage> readLocalDocumentPage(AppDatabase& database,
                                                                   Collection collection,
                                                                   std::optional<QString> afterId,
                                                                   int limit);

// The ids of the collection's rows that `known` lacks, in id order (the reviews without the
// settings row). No row is turned into its document.
[[nodiscard]] QCoro::Task<std::vector<QString>> readLocalIdsNotIn(AppDatabase& database,
                                                                  Collection collection,
                                                                  QSet<QString> known);
// The collection's rows with these ids as their documents, in id order (an id without a row is
// left out), read inside a transaction on the database's worker thread. Fails as
// readLocalDocuments.
[[nodiscard]] std::vector<LocalDocument> localDocumentsWithIds(sql::Transaction& tx,
                                                               const AppDatabase& database,
                                                               Collection collection,
                                                               const std::vector<QString>& ids);

// Records a local change of a document of `uid` in the outbox, inside the transaction of the
// change after its rows were written (on the database's worker thread): `fields`, a JSON object
// of the changed fields, with new sequence numbers (SyncOutbox::record; `collection` is "users"
// for the user document, `docId` its uid). While the start of the mirror may not have recorded
// the row yet (no start has stored a resume point for its collection, which it does once it
// recorded every row the cloud lacked) and no version of the document from the service has been
// applied here, the rest of the row's document is recorded too where nothing waits for a field,
// so that the change's own write carries the whole document: written alone, its fields would
// stand in the cloud as the document, which a later start finds there and does not complete.
// A row whose document cannot be built records the change only.
void recordLocalChange(sql::Transaction& tx, const AppDatabase& database, const QString& uid,
                       const QString& collection, const QString& docId, const Json& fields,
                       const QString& now);

// The local settings row: its settings map (none when the row or its "settings" key is
// missing) and its updated_at.
struct LocalSettings {
  std::optional<Json> settings;
  QString updatedAt;
};
[[nodiscard]] QCoro::Task<std::optional<LocalSettings>> readLocalSettings(AppDatabase& database);

// Writes the cloud settings map of the user document version `updateTime` into the settings
// row, in one transaction, unless the outbox holds local settings still to send or that version
// is not newer than the one applied last. Returns true when it wrote.
[[nodiscard]] QCoro::Task<bool> writeSettingsFromFirestore(AppDatabase& database, QString uid,
                                                           Json settings, std::int64_t updateTime,
                                                           QString now);

// Equality of JSON values that ignores the order of object keys.
[[nodiscard]] bool sameJson(const Json& a, const Json& b);

}  // namespace sync
}  // namespace vt
