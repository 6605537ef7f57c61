/*
 * Reads columns of the current SQLite row by index. Each typed reader checks the stored type first
 * and takes a matching value directly; other types go through value() and the row_support.h
 * converters, so both ways of reading a row follow the same conversion rules.
 */
#include "platform/sql/statement_row.h"

#include "platform/sql/row_support.h"

#include <sqlite3.h>

namespace vt::sql {
namespace {

QString utf8Text(sqlite3_stmt* statement, int index) {
  // The text call must come before sqlite3_column_bytes(): it may convert the value to UTF-8, and
  // the byte count then describes that converted text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  return QString::fromUtf8(text, sqlite3_column_bytes(statement, index));
}

}  // namespace

SqlValue StatementRow::value(int index) const {
  // The type is read before any accessor, since SQLite leaves it undefined once a value has been
  // converted.
  switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_NULL:
      return nullptr;
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_column_int64(statement_, index));
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement_, index);
    // Blobs land here along with text, and their bytes are decoded as UTF-8.
    default:
      return utf8Text(statement_, index);
  }
}

QString StatementRow::text(int index, const ColumnDef& column) const {
  if (sqlite3_column_type(statement_, index) == SQLITE_TEXT) return utf8Text(statement_, index);
  return textValue(value(index), column);
}

std::optional<QString> StatementRow::optionalText(int index, const ColumnDef& column) const {
  switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_NULL:
      return std::nullopt;
    case SQLITE_TEXT:
      return utf8Text(statement_, index);
    default:
      return optionalTextValue(value(index), column);
  }
}

std::int64_t StatementRow::integer(int index, const ColumnDef& column) const {
  if (sqlite3_column_type(statement_, index) == SQLITE_INTEGER) {
    return sqlite3_column_int64(statement_, index);
  }
  // Reached for a real such as 3.0, which becomes 3, and for NULL, which throws.
  return integerValue(value(index), column);
}

double StatementRow::real(int index, const ColumnDef& column) const {
  if (sqlite3_column_type(statement_, index) == SQLITE_FLOAT) {
    return sqlite3_column_double(statement_, index);
  }
  return realValue(value(index), column);
}

}  // namespace vt::sql
