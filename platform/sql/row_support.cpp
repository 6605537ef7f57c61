/*
 * Converts stored SQL values to field types, and fields to their text, JSON and hash forms. The
 * read functions find a column by name through lookup() and pass its value to a converter, which
 * StatementRow also calls for values fetched by index. Converters accept some other kinds, such as
 * a number for text; what they refuse goes to wrongKind().
 */
#include "platform/sql/row_support.h"

#include "platform/sql/data_type_error.h"

#include <cmath>

namespace vt::sql {
namespace {

const SqlValue& lookup(const ResultRow& row, const ColumnDef& column, int hint,
                       const QString& prefix) {
  if (prefix.isEmpty()) return row.value(column.name, hint);
  // Prefix "t" and column "id" look up "t.id". The hint still counts from the table's first
  // column, so it may miss and leave the work to the name scan.
  return row.value(prefix.toStdString() + "." + column.name, hint);
}

// Never returns, which lets integerValue() and realValue() end on this call without a return
// value.
[[noreturn]] void wrongKind(const ColumnDef& column, const SqlValue& v) {
  if (isNull(v)) {
    throw DataTypeError(QStringLiteral("Null in the non-null column ") +
                        QString::fromUtf8(column.name));
  }
  throw DataTypeError(QStringLiteral("Column ") + QString::fromUtf8(column.name) +
                      QStringLiteral(" holds a value of another kind: ") + sqlValueText(v));
}

}  // namespace

QString textValue(const SqlValue& v, const ColumnDef& column) {
  if (const auto* s = std::get_if<QString>(&v)) return *s;
  if (isNull(v)) wrongKind(column, v);
  // A stored integer 5 reads as the text "5".
  return sqlValueText(v);
}

std::optional<QString> optionalTextValue(const SqlValue& v, const ColumnDef& /*column*/) {
  if (isNull(v)) return std::nullopt;
  if (const auto* s = std::get_if<QString>(&v)) return *s;
  return sqlValueText(v);
}

std::int64_t integerValue(const SqlValue& v, const ColumnDef& column) {
  if (const auto* n = std::get_if<std::int64_t>(&v)) return *n;
  // 3.0 reads as 3, while 3.5 falls through to wrongKind(). trunc() leaves infinity unchanged, so
  // isfinite() has to rule it out.
  if (const auto* d = std::get_if<double>(&v); d && std::isfinite(*d) && std::trunc(*d) == *d) {
    return static_cast<std::int64_t>(*d);
  }
  wrongKind(column, v);
}

double realValue(const SqlValue& v, const ColumnDef& column) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  // Integers beyond 2^53 may be rounded here.
  if (const auto* n = std::get_if<std::int64_t>(&v)) return static_cast<double>(*n);
  wrongKind(column, v);
}

QString readText(const ResultRow& row, const ColumnDef& column, int hint, const QString& prefix) {
  return textValue(lookup(row, column, hint, prefix), column);
}

std::optional<QString> readOptionalText(const ResultRow& row, const ColumnDef& column, int hint,
                                        const QString& prefix) {
  return optionalTextValue(lookup(row, column, hint, prefix), column);
}

std::int64_t readInteger(const ResultRow& row, const ColumnDef& column, int hint,
                         const QString& prefix) {
  return integerValue(lookup(row, column, hint, prefix), column);
}

double readReal(const ResultRow& row, const ColumnDef& column, int hint, const QString& prefix) {
  return realValue(lookup(row, column, hint, prefix), column);
}

QString fieldText(const QString& v) { return v; }
QString fieldText(std::int64_t v) { return QString::number(v); }
QString fieldText(double v) {
  QString text = QString::number(v, 'g', 17);
  // Keeps whole reals distinct from integers: 2.0 prints as "2" and becomes "2.0", while "1e+20",
  // "inf" and "nan" stay as they are.
  if (std::isfinite(v) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
    text += QStringLiteral(".0");
  }
  return text;
}
// An absent value and the text "null" look the same in this form.
QString fieldText(const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); }

Json fieldJson(const QString& v) { return Json(v.toStdString()); }
Json fieldJson(std::int64_t v) { return Json(v); }
Json fieldJson(double v) { return Json(v); }
Json fieldJson(const std::optional<QString>& v) { return v ? fieldJson(*v) : Json(nullptr); }

std::size_t fieldHash(const QString& v) { return qHash(v); }
std::size_t fieldHash(std::int64_t v) { return std::hash<std::int64_t>{}(v); }
// 0.0 and -0.0 compare equal, so they must share one hash.
std::size_t fieldHash(double v) { return std::hash<double>{}(v == 0.0 ? 0.0 : v); }
std::size_t fieldHash(const std::optional<QString>& v) {
  // The seed 1 keeps a present text apart from an absent one even if qHash() returns 0.
  return v ? hashCombine(1, qHash(*v)) : std::size_t{0};
}

}  // namespace vt::sql
