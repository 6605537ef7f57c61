/*
 * Collects a select's condition, ordering and row limit, then renders them as SQL text and a
 * parameter list. clausesSql() and params() must test the same fields in the same order, because
 * placeholders are matched to values by position.
 */
#include "platform/sql/query.h"

namespace vt::sql {

Query& Query::where(const Expr& condition) {
  where_ = where_ ? (*where_ && condition) : condition;
  return *this;
}

Query& Query::orderBy(OrderingTerm term) {
  orderBy_.push_back(term);
  return *this;
}

Query& Query::limit(std::int64_t count, std::optional<std::int64_t> offset) {
  // A later call replaces both values, so leaving out the offset clears an earlier one.
  limit_ = count;
  offset_ = offset;
  return *this;
}

QString Query::clausesSql() const {
  QString sql;
  if (where_) sql += QLatin1String(" WHERE ") + where_->sql();
  for (std::size_t i = 0; i < orderBy_.size(); ++i) {
    sql += i == 0 ? QLatin1String(" ORDER BY ") : QLatin1String(", ");
    sql += quoteIdentifier(orderBy_[i].column->name);
    sql += orderBy_[i].order == Order::ascending ? QLatin1String(" ASC") : QLatin1String(" DESC");
  }
  if (limit_) {
    sql += QLatin1String(" LIMIT ?");
    if (offset_) sql += QLatin1String(" OFFSET ?");
  }
  return sql;
}

std::vector<SqlValue> Query::params() const {
  std::vector<SqlValue> params;
  if (where_) params = where_->params();
  if (limit_) {
    params.emplace_back(*limit_);
    if (offset_) params.emplace_back(*offset_);
  }
  return params;
}

}  // namespace vt::sql
