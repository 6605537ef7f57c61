#pragma once

#include "platform/sql/column.h"
#include "platform/sql/column_def.h"
#include "platform/sql/connection.h"
#include "platform/sql/expr.h"
#include "platform/sql/query.h"
#include "platform/sql/result_row.h"
#include "platform/sql/sql_value.h"
#include "platform/sql/statement_row.h"
#include "platform/sql/table_def.h"

#include <QString>

#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vt::sql {

// A table class: describes one declared table and turns result rows into its row type.
//   Row, Companion        the row type and the value set (present or absent entries)
//   definition()          the static table declaration
//   map(row)              a Row from a result row (throws DataTypeError on a bad value)
//   read(statementRow)    the same from the current row of a select of the table's columns
//   validateIntegrity(values, inserting)
//                         throws InvalidDataError naming the missing required columns
//   values.toColumns()    the present entries as SQL column names and parameters
template <typename T>
concept TableClass = requires(const T& table, const ResultRow& row,
                              const StatementRow& statementRow,
                              const typename T::Companion& values) {
  typename T::Row;
  typename T::Companion;
  { table.definition() } -> std::same_as<const TableDef&>;
  { table.map(row) } -> std::same_as<typename T::Row>;
  { table.read(statementRow) } -> std::same_as<typename T::Row>;
  table.validateIntegrity(values, true);
  { values.toColumns() } -> std::same_as<ColumnValues>;
};

namespace detail {

// The typed statements, run on the worker thread by Database and Transaction.

// Calls onRow(T::Row&&) for each result row, in order, each built in place from the statement.
template <TableClass T, typename OnRow>
void forEachRow(Connection& c, const T& table, const Query& query, OnRow&& onRow) {
  c.select(table.definition(), query,
           [&onRow, &table](const StatementRow& row) { onRow(table.read(row)); });
}

template <TableClass T>
std::vector<typename T::Row> selectRows(Connection& c, const T& table, const Query& query) {
  std::vector<typename T::Row> out;
  forEachRow(c, table, query, [&out](typename T::Row&& row) { out.push_back(std::move(row)); });
  return out;
}

// convert(row) for each row; each row ends where it was read.
template <TableClass T, typename F>
auto selectConverted(Connection& c, const T& table, const Query& query, const F& convert) {
  std::vector<std::invoke_result_t<const F&, const typename T::Row&>> out;
  forEachRow(c, table, query, [&out, &convert](typename T::Row&& row) {
    out.push_back(convert(static_cast<const typename T::Row&>(row)));
  });
  return out;
}

// The values of the text column `column` of the rows matching `query`, in its order, for which
// keep(value) is true; nothing but that column is read.
template <TableClass T, typename F>
std::vector<QString> selectTexts(Connection& c, const T& table, const Column<QString>& column,
                                 const Query& query, const F& keep) {
  std::vector<QString> out;
  const ColumnDef& def = column.def();
  c.selectColumn(table.definition(), def, query, [&](const StatementRow& row) {
    QString value = row.text(0, def);
    if (keep(static_cast<const QString&>(value))) out.push_back(std::move(value));
  });
  return out;
}

template <TableClass T>
std::optional<typename T::Row> selectFirst(Connection& c, const T& table, Query query) {
  if (!query.limitCount()) query.limit(1);
  std::vector<typename T::Row> rows = selectRows(c, table, query);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

template <TableClass T>
std::int64_t insertRow(Connection& c, const T& table, const typename T::Companion& values) {
  table.validateIntegrity(values, true);
  return c.insert(table.definition(), values.toColumns());
}

template <TableClass T>
void insertOrUpdateRow(Connection& c, const T& table, const typename T::Companion& values) {
  table.validateIntegrity(values, true);
  c.insertOrUpdate(table.definition(), values.toColumns());
}

template <TableClass T>
std::int64_t updateRows(Connection& c, const T& table, const typename T::Companion& values,
                        const std::optional<Expr>& where) {
  table.validateIntegrity(values, false);
  return c.update(table.definition(), values.toColumns(), where);
}

template <TableClass T>
std::int64_t countRows(Connection& c, const T& table, const std::optional<Expr>& where) {
  const TableDef& def = table.definition();
  return c.count(def, *def.column(def.primaryKey.front()), where);
}

}  // namespace detail
}  // namespace vt::sql
