#pragma once

#include "platform/firebase/firestore/query.h"

#include <QString>

namespace vt::firestore {

class DocumentReference;

// A collection, addressed by its path relative to the database root ("users/u1/timeBlocks").
// Also the query of all its documents.
class CollectionReference : public Query {
 public:
  // Throws FirestoreError("invalid-argument") unless `path` has an odd number of segments.
  CollectionReference(std::shared_ptr<Firestore> db, QString path);

  [[nodiscard]] const QString& path() const { return collectionPath(); }
  [[nodiscard]] QString id() const { return collectionId(); }
  // A document of this collection with an automatically generated id.
  [[nodiscard]] DocumentReference doc() const;
  [[nodiscard]] DocumentReference doc(const QString& id) const;
};

}  // namespace vt::firestore
