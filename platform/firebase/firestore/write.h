#pragma once

#include "platform/firebase/firestore/field_path.h"
#include "platform/firebase/firestore/value.h"

#include <QString>

#include <vector>

namespace vt::firestore {

enum class SetMode {
  // The document becomes exactly the given fields; fields not given are removed.
  overwrite,
  // Only the given leaf fields change: maps are merged key by key, lists and other values
  // replace the stored ones, Value::deleteField() removes a field, other fields stay.
  merge,
};

// One write of a batch: set a document (path relative to the database root) to `fields`.
struct Write {
  QString path;
  ValueMap fields;
  SetMode mode = SetMode::overwrite;

  // The update mask of a merge write: every leaf path of `fields` (a non-map value, a list, an
  // empty map, a field deletion), without the server-timestamp paths.
  [[nodiscard]] std::vector<FieldPath> mergeMask() const;
  // The paths that are set to the commit time.
  [[nodiscard]] std::vector<FieldPath> serverTimestampPaths() const;
  // `fields` without the write-only values (what is sent as the document's fields).
  [[nodiscard]] ValueMap plainFields() const;
};

// The most writes one batch may hold (the service's limit).
inline constexpr int kMaxWritesPerBatch = 500;

// Checks a batch before it is sent: at most kMaxWritesPerBatch writes, document paths with an
// even number of non-empty segments, field deletions only in merge writes, and write-only values
// never inside lists. Throws FirestoreError("invalid-argument") on the first fault.
void validateWrites(const std::vector<Write>& writes);

// Checks a document path (an even number of non-empty segments); throws
// FirestoreError("invalid-argument") otherwise.
void validateDocumentPath(const QString& path);
// Checks a collection path (an odd number of non-empty segments).
void validateCollectionPath(const QString& path);

}  // namespace vt::firestore
