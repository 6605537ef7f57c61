/*
 * Addresses one document by its checked path and passes reads, writes and listening on to the
 * shared Firestore client. Parent and child collections are derived from the path text alone,
 * without asking the client.
 */
#include "platform/firebase/firestore/document_reference.h"

#include "platform/async/thread_check.h"
#include "platform/firebase/firestore/collection_reference.h"
#include "platform/firebase/firestore/firestore.h"

namespace vt::firestore {

namespace {

QString checkedDocumentPath(QString path) {
  validateDocumentPath(path);
  return path;
}

}  // namespace

DocumentReference::DocumentReference(std::shared_ptr<Firestore> db, QString path)
    : db_(std::move(db)), path_(checkedDocumentPath(std::move(path))) {}

QString DocumentReference::id() const { return path_.section(QLatin1Char('/'), -1); }

CollectionReference DocumentReference::parent() const {
  // Drops the last segment: "users/u1/timeBlocks/b1" gives "users/u1/timeBlocks".
  return CollectionReference(db_, path_.section(QLatin1Char('/'), 0, -2));
}

CollectionReference DocumentReference::collection(const QString& id) const {
  return CollectionReference(db_, path_ + QLatin1Char('/') + id);
}

QCoro::Task<DocumentSnapshot> DocumentReference::get() const {
  VT_ASSERT_UI_THREAD();
  return db_->getDocument(path_);
}

QCoro::Task<> DocumentReference::set(ValueMap fields, SetMode mode) const {
  VT_ASSERT_UI_THREAD();
  std::vector<Write> writes;
  // commit takes a list of writes, so a single set travels as a list of one. path_ is copied
  // because the reference stays usable afterwards.
  writes.push_back(Write{path_, std::move(fields), mode});
  return db_->commit(std::move(writes));
}

Stream<DocumentSnapshot> DocumentReference::snapshots() const {
  VT_ASSERT_UI_THREAD();
  return db_->documentSnapshots(path_);
}

}  // namespace vt::firestore
