#pragma once

#include "platform/firebase/firestore/document_snapshot.h"
#include "platform/firebase/firestore/field_path.h"

#include <QString>

#include <compare>
#include <vector>

namespace vt::firestore {

class Query;

// The order of a query's results, prepared once: the query's effective orderings (see
// Query::effectiveOrders), ending with the document name. Without a query, the document name
// alone. A value type; comparing allocates nothing.
class DocumentOrder {
 public:
  // By document name only.
  DocumentOrder() = default;
  explicit DocumentOrder(const Query& query);

  [[nodiscard]] std::weak_ordering operator()(const DocumentSnapshot& a,
                                              const DocumentSnapshot& b) const;
  [[nodiscard]] bool less(const DocumentSnapshot& a, const DocumentSnapshot& b) const {
    return (*this)(a, b) < 0;
  }

  // Compares two document paths segment by segment, each segment by its UTF-8 bytes (as the
  // service orders document names).
  [[nodiscard]] static std::weak_ordering comparePaths(const QString& a, const QString& b);

 private:
  struct Key {
    FieldPath field;
    bool name = false;
    bool descending = false;
  };
  std::vector<Key> keys_;
};

}  // namespace vt::firestore
