#pragma once

#include "platform/async/stream.h"
#include "platform/firebase/firestore/field_path.h"
#include "platform/firebase/firestore/query_snapshot.h"
#include "platform/firebase/firestore/value.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <compare>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vt::firestore {

class Firestore;

// A query over one collection: field filters (all must hold), orderings and a limit. A value
// type: every refinement returns a new query. Holds the client it was made from; the client
// must be used on the UI thread.
class Query {
 public:
  enum class Op { equal, lessThan, lessThanOrEqual, greaterThan, greaterThanOrEqual };
  enum class Direction { ascending, descending };

  struct Filter {
    FieldPath field;
    Op op = Op::equal;
    Value value;

    // Whether a document's field value passes the filter, as the service decides: the field
    // must exist; a range only matches values of the same kind (numbers with numbers, texts
    // with texts, ...); integers and reals compare by numeric value.
    [[nodiscard]] bool matches(const Value* fieldValue) const;
  };
  struct Order {
    FieldPath field;
    Direction direction = Direction::ascending;
  };

  // `field` is a dotted field path ("startAtMs", "settings.theme").
  [[nodiscard]] Query where(std::string_view field, Op op, Value value) const;
  [[nodiscard]] Query where(FieldPath field, Op op, Value value) const;
  [[nodiscard]] Query whereEqualTo(std::string_view field, Value value) const {
    return where(field, Op::equal, std::move(value));
  }
  [[nodiscard]] Query orderBy(std::string_view field,
                              Direction direction = Direction::ascending) const;
  [[nodiscard]] Query orderBy(FieldPath field, Direction direction = Direction::ascending) const;
  [[nodiscard]] Query limit(int count) const;

  // The results, once.
  [[nodiscard]] QCoro::Task<QuerySnapshot> get() const;
  // The number of results, counted by the service (Firestore::countDocuments).
  [[nodiscard]] QCoro::Task<std::int64_t> count() const;
  // Live results: a first snapshot, then one for every change of the result set, until
  // cancelled. Errors end the stream.
  [[nodiscard]] Stream<QuerySnapshot> snapshots() const;
  // Live changes only: each snapshot holds no documents, only the changes since the previous
  // one (every document of the results counts as added in the first), without positions
  // (oldIndex and newIndex -1; a removed document is given by its path only). The client keeps
  // one version stamp per document of the results instead of the documents, so a change costs
  // what it holds, not what the results hold. For listeners that keep their own copy.
  // With `resumeToken` (a snapshot's QuerySnapshot::resumeToken, from any earlier listen of the
  // same query) the listen starts from that state: a service that can resume sends only what
  // changed since (the snapshots are marked `resumed`), one that cannot sends everything again.
  // With a `partSize` a large delivery (a first one) may come in parts of that many documents
  // as they arrive, marked `partial`, up to the snapshot of the consistent point (not partial,
  // with the resume token and the removals); the next part is read only once the listener has
  // let go of the earlier ones (kept copies of a part hold the stream back).
  [[nodiscard]] Stream<QuerySnapshot> changes(std::string resumeToken = {},
                                              std::size_t partSize = 0) const;

  // The collection's path relative to the database root ("users/u1/timeBlocks").
  [[nodiscard]] const QString& collectionPath() const { return collectionPath_; }
  // The path of the document that holds the collection ("users/u1"); empty for a root
  // collection.
  [[nodiscard]] QString parentPath() const;
  [[nodiscard]] QString collectionId() const;
  [[nodiscard]] const std::vector<Filter>& filters() const { return filters_; }
  [[nodiscard]] const std::vector<Order>& orders() const { return orders_; }
  [[nodiscard]] std::optional<int> limitCount() const { return limit_; }
  [[nodiscard]] const std::shared_ptr<Firestore>& firestore() const { return db_; }

  // The complete ordering of the results, as the service applies it: the explicit orderings;
  // without any, the first range filter's field ascending; then the document name, in the
  // direction of the last ordering.
  [[nodiscard]] std::vector<Order> effectiveOrders() const;
  // Whether a document belongs to the results (before the limit): it passes every filter and
  // has every explicitly ordered field.
  [[nodiscard]] bool matches(const DocumentSnapshot& document) const;
  // Compares two documents in the result order. Prepares the order on every call: to compare
  // many documents, use a DocumentOrder made once.
  [[nodiscard]] std::weak_ordering compare(const DocumentSnapshot& a,
                                           const DocumentSnapshot& b) const;

 protected:
  Query(std::shared_ptr<Firestore> db, QString collectionPath);

 private:
  std::shared_ptr<Firestore> db_;
  QString collectionPath_;
  std::vector<Filter> filters_;
  std::vector<Order> orders_;
  std::optional<int> limit_;
};

}  // namespace vt::firestore
