#pragma once

#include "platform/firebase/firestore/write.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <vector>

namespace vt::firestore {

class DocumentReference;
class Firestore;

// Writes committed together: all of them or none. Holds at most kMaxWritesPerBatch writes; a
// batch that holds more is refused by commit() before anything is sent. A batch is committed
// once. Move-only; use on the UI thread.
class WriteBatch {
 public:
  explicit WriteBatch(std::shared_ptr<Firestore> db) : db_(std::move(db)) {}
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;
  WriteBatch(WriteBatch&&) = default;
  WriteBatch& operator=(WriteBatch&&) = default;

  WriteBatch& set(const DocumentReference& document, ValueMap fields,
                  SetMode mode = SetMode::overwrite);

  [[nodiscard]] int size() const { return static_cast<int>(writes_.size()); }

  // Sends the writes. Fails with FirestoreError("invalid-argument") when the batch holds more
  // than kMaxWritesPerBatch writes, holds an invalid write, or was committed before; the
  // service's failures pass through as FirestoreError.
  [[nodiscard]] QCoro::Task<> commit();

 private:
  std::shared_ptr<Firestore> db_;
  std::vector<Write> writes_;
  bool committed_ = false;
};

}  // namespace vt::firestore
