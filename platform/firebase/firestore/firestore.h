#pragma once

#include "platform/async/stream.h"
#include "platform/firebase/firestore/collection_reference.h"
#include "platform/firebase/firestore/document_reference.h"
#include "platform/firebase/firestore/document_snapshot.h"
#include "platform/firebase/firestore/query.h"
#include "platform/firebase/firestore/query_snapshot.h"
#include "platform/firebase/firestore/write.h"
#include "platform/firebase/firestore/write_batch.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vt::firestore {

// The Cloud Firestore client of one database, as the app uses it. Made and owned through a
// shared_ptr (references hold it). Every call is made on the UI thread, every task completes
// and every stream delivers there.
//
// The virtual operations are the client's primitives; code uses them through the references:
//   auto db = ...;  // std::shared_ptr<Firestore>
//   auto block = db->collection("users/" + uid + "/timeBlocks").doc();
//   co_await block.set(fields);
//   auto day = co_await db->collection(path).where("startAtMs", Query::Op::greaterThanOrEqual,
//                                                  lo).orderBy("startAtMs").get();
class Firestore : public std::enable_shared_from_this<Firestore> {
 public:
  Firestore() = default;
  Firestore(const Firestore&) = delete;
  Firestore& operator=(const Firestore&) = delete;
  virtual ~Firestore() = default;

  // `path` relative to the database root; throws FirestoreError("invalid-argument") when it
  // does not name a collection (odd segment count) or a document (even segment count).
  [[nodiscard]] CollectionReference collection(const QString& path);
  [[nodiscard]] DocumentReference doc(const QString& path);
  [[nodiscard]] WriteBatch batch();

  // Reads one document (path relative to the database root).
  [[nodiscard]] virtual QCoro::Task<DocumentSnapshot> getDocument(QString path) = 0;
  // Runs a query once; the documents in the query's order.
  [[nodiscard]] virtual QCoro::Task<std::vector<DocumentSnapshot>> runQuery(Query query) = 0;
  // Commits writes atomically. Refuses (FirestoreError "invalid-argument") before sending when
  // validateWrites() does.
  [[nodiscard]] virtual QCoro::Task<> commit(std::vector<Write> writes) = 0;
  // Commits like commit() and returns the service's commit time, which is the update time of
  // every document the writes changed; none from a client that does not learn it (this base
  // form, which commits through commit()).
  [[nodiscard]] virtual QCoro::Task<std::optional<Timestamp>> commitAt(std::vector<Write> writes);
  // The number of documents a query matches. The service counts them (a count aggregation)
  // without sending them; this base form runs the query and counts what it returns.
  [[nodiscard]] virtual QCoro::Task<std::int64_t> countDocuments(Query query);
  // Live document and live query; see DocumentReference::snapshots and Query::snapshots.
  [[nodiscard]] virtual Stream<DocumentSnapshot> documentSnapshots(QString path) = 0;
  [[nodiscard]] virtual Stream<QuerySnapshot> querySnapshots(Query query) = 0;
  // Live changes of a query, from `resumeToken` when not empty, in parts of `partSize` when not
  // 0; see Query::changes. By default querySnapshots without the documents (the token is not
  // used: every listen starts afresh; no parts).
  [[nodiscard]] virtual Stream<QuerySnapshot> queryChanges(Query query, std::string resumeToken,
                                                           std::size_t partSize);
};

}  // namespace vt::firestore
