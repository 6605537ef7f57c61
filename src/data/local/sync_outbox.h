#pragma once

#include "data/local/local_sync_outbox_table.h"
#include "data/local/local_sync_versions_table.h"
#include "platform/json/json.h"
#include "platform/sql/transaction.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vt {

// The cloud mirror's local bookkeeping, run inside a transaction of the local database (on its
// worker thread), so that it commits or rolls back together with the planner rows it concerns.
//
// The outbox holds, per owner (user id) and cloud document (collection and id; the user document
// is collection "users" with the user id as its id), one entry: per top-level field the latest
// value written locally that the service has not yet confirmed, with a sequence number that grows
// with every change. The versions table holds the service's update time of the last version of
// each document applied locally. Stateless; every function takes the transaction.
class SyncOutbox {
 public:
  SyncOutbox() = delete;

  // The collection name that stands for the user document "users/" + uid.
  static constexpr const char* kUserDocCollection = "users";

  struct Document {
    QString collection;
    QString docId;
    friend bool operator==(const Document&, const Document&) = default;
    friend bool operator<(const Document& a, const Document& b) {
      return a.collection != b.collection ? a.collection < b.collection : a.docId < b.docId;
    }
  };

  // Documents with waiting fields in the order of their latest change, and the sequence number
  // of the latest change of the last one (0 when there is none).
  struct DocumentPage {
    std::vector<Document> docs;
    std::int64_t lastSeq = 0;
  };

  // A document's waiting fields: a JSON object of field to value, and per field the sequence
  // number of its change, oldest first.
  struct Waiting {
    Json fields = Json::object();
    std::vector<std::pair<QString, std::int64_t>> sequence;
    [[nodiscard]] bool empty() const { return sequence.empty(); }
  };

  // Records every member of `fields` (a JSON object) as the waiting value of its field, with a new
  // sequence number, replacing a value waiting before. `now` is the recording time (UTC text).
  static void record(sql::Transaction& tx, const QString& uid, const QString& collection,
                     const QString& docId, const Json& fields, const QString& now);
  // Records the members of `fields` whose field has nothing waiting yet. Returns whether it
  // recorded any; then, when `recorded` is given, sets it to the document's waiting fields as
  // they now stand (what waiting() reads), so that a caller sending them need not read them.
  static bool recordMissing(sql::Transaction& tx, const QString& uid, const QString& collection,
                            const QString& docId, const Json& fields, const QString& now,
                            Waiting* recorded = nullptr);
  [[nodiscard]] static Waiting waiting(sql::Transaction& tx, const QString& uid,
                                       const QString& collection, const QString& docId);
  // Whether the document's waiting fields are still exactly `waiting` (as waiting() or
  // recordMissing gave them): nothing recorded, confirmed or dropped for it since. One lookup,
  // nothing parsed; false for an empty `waiting`, and for fields stored out of the order of
  // their sequence numbers (a field changed again keeps its place), which are to be read.
  [[nodiscard]] static bool holds(sql::Transaction& tx, const QString& uid,
                                  const QString& collection, const QString& docId,
                                  const Waiting& waiting);
  // The documents of `uid` with waiting fields, in the order of their latest change.
  [[nodiscard]] static std::vector<Document> documents(sql::Transaction& tx, const QString& uid);
  // Up to `limit` documents of `uid` whose latest change has a sequence number above `afterSeq`
  // and at most `upToSeq`, in that order.
  [[nodiscard]] static DocumentPage documentPage(sql::Transaction& tx, const QString& uid,
                                                 std::int64_t afterSeq, std::int64_t upToSeq,
                                                 int limit);
  // The sequence number of the latest change recorded (0 when the outbox is empty).
  [[nodiscard]] static std::int64_t lastSequence(sql::Transaction& tx);
  // The number of waiting fields of `uid`.
  [[nodiscard]] static std::int64_t fieldCount(sql::Transaction& tx, const QString& uid);
  // Removes the waiting fields whose sequence number is still the one given (a field changed
  // again meanwhile stays). Returns the number removed. When `sent` is every waiting field as
  // waiting() lists them and none changed since, the entry is removed in one statement without
  // being read (unless its fields are stored out of the order of their numbers, as for holds).
  static int confirm(sql::Transaction& tx, const QString& uid, const QString& collection,
                     const QString& docId,
                     const std::vector<std::pair<QString, std::int64_t>>& sent);
  // Removes the waiting fields of one document (a write the service refuses as such).
  static void drop(sql::Transaction& tx, const QString& uid, const QString& collection,
                   const QString& docId);

  // The update time of the document version last applied, or none.
  [[nodiscard]] static std::optional<std::int64_t> version(sql::Transaction& tx, const QString& uid,
                                                           const QString& collection,
                                                           const QString& docId);
  static void setVersion(sql::Transaction& tx, const QString& uid, const QString& collection,
                         const QString& docId, std::int64_t updateTime);
  static void removeVersion(sql::Transaction& tx, const QString& uid, const QString& collection,
                            const QString& docId);
  // Forgets every applied version of `uid` (its rows are gone from the planner tables).
  static void clearVersions(sql::Transaction& tx, const QString& uid);
};

}  // namespace vt
