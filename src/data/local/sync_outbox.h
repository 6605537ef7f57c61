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
// The outbox holds, per owner (user id), cloud document (collection and id; the user document is
// collection "users" with the user id as its id) and top-level field, the latest value written
// locally that the service has not yet confirmed, with a sequence number that grows with every
// change. The versions table holds the service's update time of the last version of each
// document applied locally. Stateless; every function takes the transaction.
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

  // A document's waiting fields: a JSON object of field to value, and per field the sequence
  // number of its change.
  struct Waiting {
    Json fields = Json::object();
    std::vector<std::pair<QString, std::int64_t>> sequence;
    [[nodiscard]] bool empty() const { return sequence.empty(); }
  };

  // Records every member of `fields` (a JSON object) as the waiting value of its field, with a new
  // sequence number, replacing a value waiting before. `now` is the recording time (UTC text).
  static void record(sql::Transaction& tx, const QString& uid, const QString& collection,
                     const QString& docId, const Json& fields, const QString& now);
  // Records the members of `fields` whose field has nothing waiting yet.
  static void recordMissing(sql::Transaction& tx, const QString& uid, const QString& collection,
                            const QString& docId, const Json& fields, const QString& now);
  [[nodiscard]] static Waiting waiting(sql::Transaction& tx, const QString& uid,
                                       const QString& collection, const QString& docId);
  // The documents of `uid` with waiting fields, in the order of their oldest change.
  [[nodiscard]] static std::vector<Document> documents(sql::Transaction& tx, const QString& uid);
  // Removes the waiting fields whose sequence number is still the one given (a field changed
  // again meanwhile stays). Returns the number removed.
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
