#pragma once

#include "platform/sql/column.h"
#include "platform/sql/expr.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vt::sql {

// What a select (or a count) reads of one table: an optional condition, the ordering and an
// optional row limit with offset. A plain value; cheap to copy.
class Query {
 public:
  Query() = default;

  // Adds a condition; several conditions are joined with AND.
  Query& where(const Expr& condition);
  // Appends an ordering term (the first term orders first).
  Query& orderBy(OrderingTerm term);
  // At most `count` rows, skipping `offset` rows first.
  Query& limit(std::int64_t count, std::optional<std::int64_t> offset = std::nullopt);

  [[nodiscard]] const std::optional<Expr>& condition() const { return where_; }
  [[nodiscard]] std::optional<std::int64_t> limitCount() const { return limit_; }

  // The clauses after FROM: " WHERE ... ORDER BY ... LIMIT ? OFFSET ?", and their parameters.
  [[nodiscard]] QString clausesSql() const;
  [[nodiscard]] std::vector<SqlValue> params() const;

 private:
  std::optional<Expr> where_;
  std::vector<OrderingTerm> orderBy_;
  std::optional<std::int64_t> limit_;
  std::optional<std::int64_t> offset_;
};

}  // namespace vt::sql
