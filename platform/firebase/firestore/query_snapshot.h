#pragma once

#include "platform/firebase/firestore/document_change.h"
#include "platform/firebase/firestore/document_snapshot.h"

#include <vector>

namespace vt::firestore {

// The results of a query at one moment, in the query's order, with the changes since the
// previous snapshot of the same listener (every document counts as added in the first one).
// Removals come first, in their old order; then additions and modifications in the new order.
struct QuerySnapshot {
  std::vector<DocumentSnapshot> docs;
  std::vector<DocumentChange> changes;

  [[nodiscard]] bool empty() const { return docs.empty(); }
  [[nodiscard]] std::size_t size() const { return docs.size(); }
};

}  // namespace vt::firestore
