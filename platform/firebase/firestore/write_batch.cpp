/*
 * Gathers writes and hands them to the database client once, after validateWrites has passed them.
 */
#include "platform/firebase/firestore/write_batch.h"

#include "platform/async/thread_check.h"
#include "platform/firebase/firestore/document_reference.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/firestore_error.h"

namespace vt::firestore {

namespace {

// The co_return is never reached but makes this a coroutine, so the error is held in the task and
// thrown when the caller awaits it.
QCoro::Task<> refuse(FirestoreError error) {
  throw error;
  co_return;
}

}  // namespace

WriteBatch& WriteBatch::set(const DocumentReference& document, ValueMap fields, SetMode mode) {
  writes_.push_back(Write{document.path(), std::move(fields), mode});
  return *this;
}

QCoro::Task<> WriteBatch::commit() {
  VT_ASSERT_UI_THREAD();
  if (committed_) {
    return refuse(FirestoreError(FirestoreError::kInvalidArgument,
                                 "A write batch can be committed only once"));
  }
  // Set before validation, so a refused batch cannot be committed again either.
  committed_ = true;
  try {
    validateWrites(writes_);
  } catch (const FirestoreError& error) {
    return refuse(error);
  }
  return db_->commit(std::move(writes_));
}

}  // namespace vt::firestore
