/*
 * Builds references and batches that share ownership of the client, and supplies fallback forms of
 * the optional operations on top of the pure virtual ones. The client must already be owned by a
 * shared_ptr when a reference or batch is made, or shared_from_this() throws.
 */
#include "platform/firebase/firestore/firestore.h"

namespace vt::firestore {

CollectionReference Firestore::collection(const QString& path) {
  return CollectionReference(shared_from_this(), path);
}

DocumentReference Firestore::doc(const QString& path) {
  return DocumentReference(shared_from_this(), path);
}

WriteBatch Firestore::batch() { return WriteBatch(shared_from_this()); }

Stream<QuerySnapshot> Firestore::queryChanges(Query query, std::string /*resumeToken*/,
                                              std::size_t /*partSize*/) {
  return querySnapshots(std::move(query)).map([](const QuerySnapshot& snapshot) {
    QuerySnapshot changes;
    changes.changes = snapshot.changes;
    for (DocumentChange& change : changes.changes) {
      // The result carries no document list, so there is no position for an index to refer to.
      change.oldIndex = -1;
      change.newIndex = -1;
    }
    return changes;
  });
}

QCoro::Task<std::int64_t> Firestore::countDocuments(Query query) {
  const std::vector<DocumentSnapshot> docs = co_await runQuery(std::move(query));
  co_return static_cast<std::int64_t>(docs.size());
}

QCoro::Task<std::optional<Timestamp>> Firestore::commitAt(std::vector<Write> writes) {
  // A subclass whose commit() forwards to commitAt() must override commitAt() as well, or the two
  // call each other without end.
  co_await commit(std::move(writes));
  co_return std::nullopt;
}

}  // namespace vt::firestore
