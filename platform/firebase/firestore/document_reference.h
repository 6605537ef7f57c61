#pragma once

#include "platform/async/stream.h"
#include "platform/firebase/firestore/document_snapshot.h"
#include "platform/firebase/firestore/write.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace vt::firestore {

class CollectionReference;
class Firestore;

// A document, addressed by its path relative to the database root ("users/u1"). A value type
// holding the client it was made from; use it on the UI thread.
class DocumentReference {
 public:
  // Throws FirestoreError("invalid-argument") unless `path` has an even number of segments.
  DocumentReference(std::shared_ptr<Firestore> db, QString path);

  [[nodiscard]] const QString& path() const { return path_; }
  [[nodiscard]] QString id() const;
  [[nodiscard]] CollectionReference parent() const;
  [[nodiscard]] CollectionReference collection(const QString& id) const;
  [[nodiscard]] const std::shared_ptr<Firestore>& firestore() const { return db_; }

  // Reads the document; a missing document gives a snapshot whose exists() is false.
  [[nodiscard]] QCoro::Task<DocumentSnapshot> get() const;
  // Writes the document (see SetMode).
  [[nodiscard]] QCoro::Task<> set(ValueMap fields, SetMode mode = SetMode::overwrite) const;
  // Live document: a first snapshot, then one for every change (including deletion and
  // creation), until cancelled. Errors end the stream.
  [[nodiscard]] Stream<DocumentSnapshot> snapshots() const;

  friend bool operator==(const DocumentReference& a, const DocumentReference& b) {
    return a.db_ == b.db_ && a.path_ == b.path_;
  }

 private:
  std::shared_ptr<Firestore> db_;
  QString path_;
};

}  // namespace vt::firestore
