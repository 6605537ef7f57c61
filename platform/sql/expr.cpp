/*
 * Builds larger conditions by wrapping each operand's text in parentheses and carrying its
 * parameters along.
 */
#include "platform/sql/expr.h"

namespace vt::sql {
namespace {

Expr combine(const Expr& a, const Expr& b, const char* op) {
  std::vector<SqlValue> params = a.params();
  // Placeholders bind by position, so a's values go first: "x = ?" and "y = ?" give "(x = ?) AND
  // (y = ?)".
  params.insert(params.end(), b.params().begin(), b.params().end());
  return Expr(QLatin1Char('(') + a.sql() + QLatin1String(") ") + QLatin1String(op) +
                  QLatin1String(" (") + b.sql() + QLatin1Char(')'),
              std::move(params));
}

}  // namespace

Expr operator&&(const Expr& a, const Expr& b) { return combine(a, b, "AND"); }

Expr operator||(const Expr& a, const Expr& b) { return combine(a, b, "OR"); }

Expr operator!(const Expr& a) {
  return Expr(QLatin1String("NOT (") + a.sql() + QLatin1Char(')'), a.params());
}

}  // namespace vt::sql
