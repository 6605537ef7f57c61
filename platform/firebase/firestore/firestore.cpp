#include "platform/firebase/firestore/firestore.h"

namespace vt::firestore {

CollectionReference Firestore::collection(const QString& path) {
  return CollectionReference(shared_from_this(), path);
}

DocumentReference Firestore::doc(const QString& path) {
  return DocumentReference(shared_from_this(), path);
}

WriteBatch Firestore::batch() { return WriteBatch(shared_from_this()); }

}  // namespace vt::firestore
