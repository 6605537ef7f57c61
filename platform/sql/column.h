#pragma once

#include "platform/sql/column_def.h"
#include "platform/sql/expr.h"
#include "platform/sql/sql_value.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <vector>

namespace vt::sql {

enum class Order { ascending, descending };

// One term of ORDER BY.
struct OrderingTerm {
  const ColumnDef* column;
  Order order = Order::ascending;
};

// A typed reference to a declared column, for conditions and ordering. T is the column's value
// type (std::int64_t, double or QString); nullable columns use the same T and add isNull().
// Refers to a static ColumnDef, which must outlive it.
template <typename T>
class Column {
 public:
  constexpr explicit Column(const ColumnDef& def) : def_(&def) {}

  [[nodiscard]] const ColumnDef& def() const { return *def_; }
  [[nodiscard]] QString quotedName() const { return quoteIdentifier(def_->name); }

  [[nodiscard]] Expr operator==(const T& v) const { return compare("=", v); }
  [[nodiscard]] Expr operator!=(const T& v) const { return compare("<>", v); }
  [[nodiscard]] Expr operator<(const T& v) const { return compare("<", v); }
  [[nodiscard]] Expr operator<=(const T& v) const { return compare("<=", v); }
  [[nodiscard]] Expr operator>(const T& v) const { return compare(">", v); }
  [[nodiscard]] Expr operator>=(const T& v) const { return compare(">=", v); }

  [[nodiscard]] Expr isNull() const { return Expr(quotedName() + QLatin1String(" IS NULL"), {}); }
  [[nodiscard]] Expr isNotNull() const {
    return Expr(quotedName() + QLatin1String(" IS NOT NULL"), {});
  }

  // The column is one of `values` (false for an empty list).
  [[nodiscard]] Expr isIn(const std::vector<T>& values) const {
    if (values.empty()) return Expr(QStringLiteral("0"), {});
    QString sql = quotedName() + QLatin1String(" IN (");
    std::vector<SqlValue> params;
    params.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      sql += i == 0 ? QLatin1String("?") : QLatin1String(", ?");
      params.push_back(toSqlValue(values[i]));
    }
    sql += QLatin1Char(')');
    return Expr(sql, std::move(params));
  }

  // SQL LIKE with `pattern` bound as a parameter; `escape` (when not null) is the escape
  // character of the pattern, bound as a parameter of the ESCAPE clause.
  [[nodiscard]] Expr like(const QString& pattern,
                          QChar escape = QChar()) const requires std::same_as<T, QString> {
    if (escape.isNull()) return Expr(quotedName() + QLatin1String(" LIKE ?"), {SqlValue(pattern)});
    return Expr(quotedName() + QLatin1String(" LIKE ? ESCAPE ?"),
                {SqlValue(pattern), SqlValue(QString(escape))});
  }

  [[nodiscard]] OrderingTerm asc() const { return {def_, Order::ascending}; }
  [[nodiscard]] OrderingTerm desc() const { return {def_, Order::descending}; }

 private:
  [[nodiscard]] Expr compare(const char* op, const T& v) const {
    return Expr(quotedName() + QLatin1Char(' ') + QLatin1String(op) + QLatin1String(" ?"),
                {toSqlValue(v)});
  }

  const ColumnDef* def_;
};

}  // namespace vt::sql
