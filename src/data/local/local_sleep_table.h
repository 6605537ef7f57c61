#pragma once

#include "data/local/local_sleep_companion.h"
#include "data/local/local_sleep_data.h"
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
inline constexpr sql::ColumnDef kLocalSleepTableColumns[] = {
    {"id", "id", sql::SqlType::Text, false, nullptr},
    {"date", "date", sql::SqlType::Text, false, nullptr},
    {"hours", "hours", sql::SqlType::Real, false, "0.0"},
    {"updated_at", "updatedAt", sql::SqlType::Text, false, nullptr},
};
inline constexpr const char* kLocalSleepTableKey[] = {"id"};
}  // namespace detail

// The table local_sleep: one row per day with recorded sleep. Key: id.
// Describes the table's columns and turns result rows into LocalSleepData values. A cheap value;
// two handles are equal when they have the same alias name.
class LocalSleepTable {
 public:
  using Row = LocalSleepData;
  using Companion = LocalSleepCompanion;

  // The handle of the table itself, or (with `alias`) of the table under that alias.
  explicit LocalSleepTable(QString alias = {});

  static constexpr sql::Column<QString> id{detail::kLocalSleepTableColumns[0]};
  static constexpr sql::Column<QString> date{detail::kLocalSleepTableColumns[1]};
  static constexpr sql::Column<double> hours{detail::kLocalSleepTableColumns[2]};
  static constexpr sql::Column<QString> updatedAt{detail::kLocalSleepTableColumns[3]};

  [[nodiscard]] static const sql::TableDef& definition();
  [[nodiscard]] static QString actualTableName();
  [[nodiscard]] const QString& aliasedName() const { return alias_; }

  // A LocalSleepData from a result row, each column taken under its SQL name (or `tablePrefix` +
  // "." + the name). Throws sql::DataTypeError for a NULL in a non-null column or a value of
  // another kind.
  [[nodiscard]] LocalSleepData map(const sql::ResultRow& row,
                                   const QString& tablePrefix = {}) const;
  // The same from a select of the table's columns in order, read in place.
  [[nodiscard]] LocalSleepData read(const sql::StatementRow& row) const;

  // Throws sql::InvalidDataError naming the missing required columns when `isInserting` and
  // required entries are absent. Present entries are accepted as they are.
  void validateIntegrity(const LocalSleepCompanion& values, bool isInserting) const;

  // The same table under another alias ("excluded" names the row an insert proposed).
  [[nodiscard]] LocalSleepTable createAlias(const QString& alias) const;

  [[nodiscard]] std::size_t hash() const;
  friend bool operator==(const LocalSleepTable&, const LocalSleepTable&) = default;

 private:
  QString alias_;
};

}  // namespace vt

template <>
struct std::hash<vt::LocalSleepTable> {
  std::size_t operator()(const vt::LocalSleepTable& table) const noexcept { return table.hash(); }
};
