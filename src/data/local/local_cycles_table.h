#pragma once

#include "data/local/local_cycle.h"
#include "data/local/local_cycles_companion.h"
#include "platform/sql/column.h"
#include "platform/sql/column_def.h"
#include "platform/sql/result_row.h"
#include "platform/sql/statement_row.h"
#include "platform/sql/table_def.h"

#include <QString>

#include <cstddef>
#include <functional>

namespace vt {

namespace detail {
inline constexpr sql::ColumnDef kLocalCyclesTableColumns[] = {
    {"id", "id", sql::SqlType::Text, false, nullptr},
    {"cycle_index", "cycleIndex", sql::SqlType::Integer, false, nullptr},
    {"title", "title", sql::SqlType::Text, false, "''"},
    {"start_date", "startDate", sql::SqlType::Text, false, nullptr},
    {"end_date", "endDate", sql::SqlType::Text, false, nullptr},
    {"status", "status", sql::SqlType::Text, false, "'planned'"},
    {"goal", "goal", sql::SqlType::Text, false, "''"},
    {"goal_todos", "goalTodos", sql::SqlType::Text, false, "'[]'"},
    {"habit_items", "habitItems", sql::SqlType::Text, false, "'[]'"},
    {"created_at", "createdAt", sql::SqlType::Text, false, nullptr},
    {"updated_at", "updatedAt", sql::SqlType::Text, false, nullptr},
};
inline constexpr const char* kLocalCyclesTableKey[] = {"id"};
}  // namespace detail

// The table local_cycles: one row per cycle. Key: id.
// Describes the table's columns and turns result rows into LocalCycle values. A cheap value; two
// handles are equal when they have the same alias name.
class LocalCyclesTable {
 public:
  using Row = LocalCycle;
  using Companion = LocalCyclesCompanion;

  // The handle of the table itself, or (with `alias`) of the table under that alias.
  explicit LocalCyclesTable(QString alias = {});

  static constexpr sql::Column<QString> id{detail::kLocalCyclesTableColumns[0]};
  static constexpr sql::Column<std::int64_t> cycleIndex{detail::kLocalCyclesTableColumns[1]};
  static constexpr sql::Column<QString> title{detail::kLocalCyclesTableColumns[2]};
  static constexpr sql::Column<QString> startDate{detail::kLocalCyclesTableColumns[3]};
  static constexpr sql::Column<QString> endDate{detail::kLocalCyclesTableColumns[4]};
  static constexpr sql::Column<QString> status{detail::kLocalCyclesTableColumns[5]};
  static constexpr sql::Column<QString> goal{detail::kLocalCyclesTableColumns[6]};
  static constexpr sql::Column<QString> goalTodos{detail::kLocalCyclesTableColumns[7]};
  static constexpr sql::Column<QString> habitItems{detail::kLocalCyclesTableColumns[8]};
  static constexpr sql::Column<QString> createdAt{detail::kLocalCyclesTableColumns[9]};
  static constexpr sql::Column<QString> updatedAt{detail::kLocalCyclesTableColumns[10]};

  [[nodiscard]] static const sql::TableDef& definition();
  [[nodiscard]] static QString actualTableName();
  [[nodiscard]] const QString& aliasedName() const { return alias_; }

  // A LocalCycle from a result row, each column taken under its SQL name (or `tablePrefix` + "." +
  // the name). Throws sql::DataTypeError for a NULL in a non-null column or a value of another
  // kind.
  [[nodiscard]] LocalCycle map(const sql::ResultRow& row, const QString& tablePrefix = {}) const;
  // The same from a select of the table's columns in order, read in place.
  [[nodiscard]] LocalCycle read(const sql::StatementRow& row) const;

  // Throws sql::InvalidDataError naming the missing required columns when `isInserting` and
  // required entries are absent. Present entries are accepted as they are.
  void validateIntegrity(const LocalCyclesCompanion& values, bool isInserting) const;

  // The same table under another alias ("excluded" names the row an insert proposed).
  [[nodiscard]] LocalCyclesTable createAlias(const QString& alias) const;

  [[nodiscard]] std::size_t hash() const;
  friend bool operator==(const LocalCyclesTable&, const LocalCyclesTable&) = default;

 private:
  QString alias_;
};

}  // namespace vt

template <>
struct std::hash<vt::LocalCyclesTable> {
  std::size_t operator()(const vt::LocalCyclesTable& table) const noexcept { return table.hash(); }
};
