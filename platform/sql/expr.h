#pragma once

#include "platform/sql/sql_value.h"

#include <QString>

#include <vector>

namespace vt::sql {

// A boolean SQL condition: SQL text made only of declared column names, operators and "?"
// placeholders, plus the values bound to those placeholders in order. Values never become part
// of the SQL text. Build conditions with the operators of Column<T> and combine them with &&,
// || and !.
class Expr {
 public:
  // A condition from fixed SQL text and its parameters. `sql` must come from declarations
  // (column names, operators, placeholders), never from values.
  Expr(QString sql, std::vector<SqlValue> params)
      : sql_(std::move(sql)), params_(std::move(params)) {}

  [[nodiscard]] const QString& sql() const { return sql_; }
  [[nodiscard]] const std::vector<SqlValue>& params() const { return params_; }

  friend Expr operator&&(const Expr& a, const Expr& b);
  friend Expr operator||(const Expr& a, const Expr& b);
  friend Expr operator!(const Expr& a);

 private:
  QString sql_;
  std::vector<SqlValue> params_;
};

}  // namespace vt::sql
