#pragma once

#include "platform/firebase/firestore/document_snapshot.h"

namespace vt::firestore {

// One document's change between two snapshots of a query. oldIndex is the document's position in
// the previous snapshot (-1 when added), newIndex its position in this one (-1 when removed).
struct DocumentChange {
  enum class Type { added, modified, removed };
  Type type = Type::added;
  DocumentSnapshot document;
  int oldIndex = -1;
  int newIndex = -1;
};

}  // namespace vt::firestore
