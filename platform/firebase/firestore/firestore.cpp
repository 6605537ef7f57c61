#include "platform/firebase/firestore/firestore.h"

namespace vt::firestore {

CollectionReference Firestore::collection(const QString& path) {
  return CollectionReference(shared_from_this(), path);
}

DocumentReference Firestore::doc(const QString& path) {
  return DocumentReference(shared_from_this(), path);
}

WriteBatch Firestore::batch() { return WriteBatch(shared_from_this()); }

Stream<QuerySnapshot> Firestore::queryChanges(Query query) {
  return querySnapshots(std::move(query)).map([](const QuerySnapshot& snapshot) {
    QuerySnapshot changes;
    changes.changes = snapshot.changes;
    for (DocumentChange& change : changes.changes) {
      change.oldIndex = -1;
      change.newIndex = -1;
    }
    return changes;
  });
}

}  // namespace vt::firestore
