/*
 * Checks collection paths and derives references to the documents below them.
 */
#include "platform/firebase/firestore/collection_reference.h"

#include "platform/firebase/firestore/auto_id.h"
#include "platform/firebase/firestore/document_reference.h"
#include "platform/firebase/firestore/write.h"

namespace vt::firestore {

namespace {

// Lets the check run inside the initialiser list, before the Query base is built with the path.
QString checkedCollectionPath(QString path) {
  validateCollectionPath(path);
  return path;
}

}  // namespace

CollectionReference::CollectionReference(std::shared_ptr<Firestore> db, QString path)
    : Query(std::move(db), checkedCollectionPath(std::move(path))) {}

DocumentReference CollectionReference::doc() const { return doc(autoId()); }

// Id "b1" under "users/u1/timeBlocks" gives "users/u1/timeBlocks/b1", which the DocumentReference
// constructor then checks.
DocumentReference CollectionReference::doc(const QString& id) const {
  return DocumentReference(firestore(), path() + QLatin1Char('/') + id);
}

}  // namespace vt::firestore
