#pragma once

#include "core/utils/type_error.h"
#include "platform/firebase/firestore/value.h"
#include "platform/json/json.h"
#include "platform/sql/transaction.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <array>
#include <functional>
#include <optional>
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

// How a remote map document (weekly template, review) meets its local row.
enum class MapMerge {
  // Skipped when the row's updated_at is not older than the remote updatedAt; otherwise the
  // remote keys replace the local ones and keys only the row has stay. Used by the download.
  newerWins,
  // Whatever the times: the remote keys replace the local ones, keys only the row has stay, and
  // nothing is written when that changes no key but "updatedAt". Used for live changes, whose
  // remote document already carries this device's unconfirmed keys (see SyncService).
  keyWise,
};

// One row write, run on the database thread inside a transaction; returns true when it wrote.
using RowUpsert = std::function<bool(sql::Transaction&)>;

// The newer-wins upsert of one cloud document into its table (the rules of upsertFromFirestore),
// ready to run. Fails with MalformedDocumentError at once when the document cannot be read.
[[nodiscard]] RowUpsert planUpsert(AppDatabase& database, Collection collection, const QString& id,
                                   const firestore::ValueMap& fields, MapMerge mapMerge,
                                   const QString& now);
// The hard delete of the row with that id.
[[nodiscard]] RowUpsert planDelete(AppDatabase& database, Collection collection, const QString& id);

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

// The newer-wins upsert of one cloud document into its local table, read and written in one
// transaction on the database thread, so a local write cannot land between the test and the
// write. Returns true when it wrote the row. `now` (a UTC date-time text) stands in for missing
// times. Fails with MalformedDocumentError before touching the database, or with the database's
// errors.
[[nodiscard]] QCoro::Task<bool> upsertFromFirestore(AppDatabase& database, Collection collection,
                                                    QString id, firestore::ValueMap fields,
                                                    MapMerge mapMerge, QString now);

// Deletes the local row with that id (a hard delete, also for time blocks).
[[nodiscard]] QCoro::Task<> deleteLocalRow(AppDatabase& database, Collection collection,
                                           QString id);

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

// The local settings row: its settings map (none when the row or its "settings" key is
// missing) and its updated_at.
struct LocalSettings {
  std::optional<Json> settings;
  QString updatedAt;
};
[[nodiscard]] QCoro::Task<std::optional<LocalSettings>> readLocalSettings(AppDatabase& database);

// Writes the cloud settings map into the settings row, in one transaction, unless the row was
// changed after `remoteTime` (when known). The row's updated_at becomes `remoteTime`, or `now`.
// Returns true when it wrote.
[[nodiscard]] QCoro::Task<bool> writeSettingsFromFirestore(AppDatabase& database, Json settings,
                                                           std::optional<QString> remoteTime,
                                                           QString now);

// Equality of JSON values that ignores the order of object keys.
[[nodiscard]] bool sameJson(const Json& a, const Json& b);

}  // namespace sync
}  // namespace vt
