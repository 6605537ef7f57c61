#pragma once

#include "platform/async/thread_check.h"
#include "platform/async/ui_thread.h"
#include "platform/sql/connection.h"
#include "platform/sql/table_class.h"
#include "platform/sql/worker.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vt::sql {

// The statements of one transaction body. The body runs on the database's worker thread
// between BEGIN IMMEDIATE and COMMIT, so no other statement of the instance runs in between
// and SQLite's write lock keeps other instances' writes out: a read-modify-write inside it is
// atomic. Each method runs its statement at once and returns its result; a failure throws
// (and, unless the body catches it, rolls the transaction back). Valid only during the body;
// the body must not touch objects of the UI thread: it never runs there (debug builds stop a
// transaction made on the UI thread), and what it keeps beside the statements (an in-memory index
// of a store) can check with VT_ASSERT_WORKER_THREAD(tx) that it is used on this worker.
class Transaction {
 public:
  explicit Transaction(detail::Connection& connection)
      : c_(connection), worker_(detail::Worker::current()) {
    VT_THREAD_CHECK(!::vt::onUiThread(), "a thread other than the UI thread");
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  template <TableClass T>
  std::vector<typename T::Row> select(const T& table, const Query& query = {}) {
    return detail::selectRows(c_, table, query);
  }

  // The first row of the result, or none.
  template <TableClass T>
  std::optional<typename T::Row> selectOne(const T& table, const Query& query = {}) {
    return detail::selectFirst(c_, table, query);
  }

  // Returns the new row's rowid.
  template <TableClass T>
  std::int64_t insert(const T& table, const typename T::Companion& values) {
    return detail::insertRow(c_, table, values);
  }

  template <TableClass T>
  void insertOrUpdate(const T& table, const typename T::Companion& values) {
    detail::insertOrUpdateRow(c_, table, values);
  }

  // Returns the number of changed rows.
  template <TableClass T>
  std::int64_t update(const T& table, const typename T::Companion& values, const Expr& where) {
    return detail::updateRows(c_, table, values, where);
  }

  template <TableClass T>
  std::int64_t remove(const T& table, const Expr& where) {
    return c_.remove(table.definition(), where);
  }

  template <TableClass T>
  std::int64_t removeAll(const T& table) {
    return c_.remove(table.definition(), std::nullopt);
  }

  // COUNT of the table's key column.
  template <TableClass T>
  std::int64_t count(const T& table, const std::optional<Expr>& where = std::nullopt) {
    return detail::countRows(c_, table, where);
  }

  // True when called on the worker thread that runs this transaction's body.
  [[nodiscard]] bool onWorkerThread() const { return worker_ && worker_->onWorkerThread(); }

  // See Connection::dataVersion and Connection::writeCount.
  [[nodiscard]] std::int64_t dataVersion() { return c_.dataVersion(); }
  template <TableClass T>
  [[nodiscard]] std::uint64_t writeCount(const T& table) const {
    return c_.writeCount(table.definition());
  }
  // See Connection::changePosition and Connection::changesSince.
  template <TableClass T>
  [[nodiscard]] std::uint64_t changePosition(const T& table) {
    return c_.changePosition(table.definition());
  }
  template <TableClass T>
  [[nodiscard]] std::optional<detail::Connection::RowChanges> changesSince(
      const T& table, std::uint64_t position) const {
    return c_.changesSince(table.definition(), position);
  }

 private:
  detail::Connection& c_;
  const detail::Worker* worker_;
};

}  // namespace vt::sql
