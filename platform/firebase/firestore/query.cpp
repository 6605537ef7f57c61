/*
 * Builds Firestore queries step by step, hands them to the client to run, and evaluates filters
 * against documents locally. Refinements copy the query, change the copy and return it, so a
 * shared base query stays as it was. Invalid input is refused while building, before the client
 * sees the query. The calls that fetch or listen assert the UI thread first and then pass the
 * query to the Firestore object it holds, while matching and ordering work on the query's own
 * filters and orderings alone.
 */
#include "platform/firebase/firestore/query.h"

#include "platform/async/thread_check.h"
#include "platform/firebase/firestore/document_order.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/firestore_error.h"

namespace vt::firestore {

namespace {

// An integer field and a real bound count as one kind, so 2 passes a filter of less than 2.5.
bool sameKind(const Value& a, const Value& b) {
  if (a.isNumber() && b.isNumber()) return true;
  return a.type() == b.type();
}

bool isRange(Query::Op op) { return op != Query::Op::equal; }

// The query is taken by value so that the coroutine frame owns a copy: get() may be called on a
// temporary that is gone before the task resumes.
QCoro::Task<QuerySnapshot> runOnce(Query query) {
  std::vector<DocumentSnapshot> docs = co_await query.firestore()->runQuery(query);
  QuerySnapshot snapshot;
  snapshot.changes.reserve(docs.size());
  for (std::size_t i = 0; i < docs.size(); ++i) {
    snapshot.changes.push_back(
        DocumentChange{DocumentChange::Type::added, docs[i], -1, static_cast<int>(i)});
  }
  // The documents move only after the loop, which still copies each of them into its change.
  snapshot.docs = std::move(docs);
  co_return snapshot;
}

}  // namespace

bool Query::Filter::matches(const Value* fieldValue) const {
  if (fieldValue == nullptr) return false;
  // Value::compare also orders values of different kinds, by rank. A text therefore compares
  // greater than the number 5, and sameKind is what keeps it out of a range over 5. Equality needs
  // no such check, as different ranks never compare equal.
  const auto order = Value::compare(*fieldValue, value);
  switch (op) {
    case Op::equal:
      return order == 0;
    case Op::lessThan:
      return sameKind(*fieldValue, value) && order < 0;
    case Op::lessThanOrEqual:
      return sameKind(*fieldValue, value) && order <= 0;
    case Op::greaterThan:
      return sameKind(*fieldValue, value) && order > 0;
    case Op::greaterThanOrEqual:
      return sameKind(*fieldValue, value) && order >= 0;
  }
  return false;
}

Query::Query(std::shared_ptr<Firestore> db, QString collectionPath)
    : db_(std::move(db)), collectionPath_(std::move(collectionPath)) {}

Query Query::where(std::string_view field, Op op, Value value) const {
  return where(FieldPath::fromDotted(field), op, std::move(value));
}

Query Query::where(FieldPath field, Op op, Value value) const {
  // The search goes into arrays and maps, so a marker nested in a filter value is refused too.
  if (containsWriteOnlyValue(value)) {
    throw FirestoreError(FirestoreError::kInvalidArgument,
                         "A server timestamp or field deletion cannot be a filter value");
  }
  Query q = *this;
  q.filters_.push_back(Filter{std::move(field), op, std::move(value)});
  return q;
}

Query Query::orderBy(std::string_view field, Direction direction) const {
  return orderBy(FieldPath::fromDotted(field), direction);
}

Query Query::orderBy(FieldPath field, Direction direction) const {
  Query q = *this;
  q.orders_.push_back(Order{std::move(field), direction});
  return q;
}

Query Query::limit(int count) const {
  if (count <= 0) {
    throw FirestoreError(FirestoreError::kInvalidArgument, "A query limit must be positive");
  }
  Query q = *this;
  q.limit_ = count;
  return q;
}

QCoro::Task<QuerySnapshot> Query::get() const {
  VT_ASSERT_UI_THREAD();
  return runOnce(*this);
}

QCoro::Task<std::int64_t> Query::count() const {
  VT_ASSERT_UI_THREAD();
  return db_->countDocuments(*this);
}

Stream<QuerySnapshot> Query::snapshots() const {
  VT_ASSERT_UI_THREAD();
  return db_->querySnapshots(*this);
}

Stream<QuerySnapshot> Query::changes(std::string resumeToken, std::size_t partSize) const {
  VT_ASSERT_UI_THREAD();
  return db_->queryChanges(*this, std::move(resumeToken), partSize);
}

QString Query::parentPath() const {
  const qsizetype slash = collectionPath_.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : collectionPath_.left(slash);
}

QString Query::collectionId() const { return collectionPath_.section(QLatin1Char('/'), -1); }

std::vector<Query::Order> Query::effectiveOrders() const {
  std::vector<Order> orders = orders_;
  if (orders.empty()) {
    // Just the first range filter counts. With no explicit ordering, a filter startAtMs > 5 yields
    // startAtMs ascending, then the document name ascending.
    for (const Filter& filter : filters_) {
      if (isRange(filter.op)) {
        orders.push_back(Order{filter.field, Direction::ascending});
        break;
      }
    }
  }
  // The name breaks ties and makes the order total; ordering by a field descending also makes the
  // name descending.
  if (orders.empty() || !orders.back().field.isDocumentId()) {
    const Direction last = orders.empty() ? Direction::ascending : orders.back().direction;
    orders.push_back(Order{FieldPath::documentId(), last});
  }
  return orders;
}

bool Query::matches(const DocumentSnapshot& document) const {
  if (!document.exists()) return false;
  for (const Filter& filter : filters_) {
    if (!filter.matches(document.get(filter.field))) return false;
  }
  // The explicit orderings suffice here: an implied one comes from a range filter, which already
  // failed a missing field. The document name is no stored field, so it is exempt.
  for (const Order& order : orders_) {
    if (!order.field.isDocumentId() && document.get(order.field) == nullptr) return false;
  }
  return true;
}

std::weak_ordering Query::compare(const DocumentSnapshot& a, const DocumentSnapshot& b) const {
  return DocumentOrder(*this)(a, b);
}

}  // namespace vt::firestore
