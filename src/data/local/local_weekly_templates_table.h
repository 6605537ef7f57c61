#pragma once

#include "data/local/local_weekly_template.h"
#include "data/local/local_weekly_templates_companion.h"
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
inline constexpr sql::ColumnDef kLocalWeeklyTemplatesTableColumns[] = {
    {"id", "id", sql::SqlType::Text, false, nullptr},
    {"week_key", "weekKey", sql::SqlType::Text, false, nullptr},
    {"data", "data", sql::SqlType::Text, false, "'{}'"},
    {"created_at", "createdAt", sql::SqlType::Text, false, nullptr},
    {"updated_at", "updatedAt", sql::SqlType::Text, false, nullptr},
};
inline constexpr const char* kLocalWeeklyTemplatesTableKey[] = {"id"};
}  // namespace detail

// The table local_weekly_templates: one row per week that has a template. Key: id.
// Describes the table's columns and turns result rows into LocalWeeklyTemplate values. A cheap
// value; two handles are equal when they have the same alias name.
class LocalWeeklyTemplatesTable {
 public:
  using Row = LocalWeeklyTemplate;
  using Companion = LocalWeeklyTemplatesCompanion;

  // The handle of the table itself, or (with `alias`) of the table under that alias.
  explicit LocalWeeklyTemplatesTable(QString alias = {});

  static constexpr sql::Column<QString> id{detail::kLocalWeeklyTemplatesTableColumns[0]};
  static constexpr sql::Column<QString> weekKey{detail::kLocalWeeklyTemplatesTableColumns[1]};
  static constexpr sql::Column<QString> data{detail::kLocalWeeklyTemplatesTableColumns[2]};
  static constexpr sql::Column<QString> createdAt{detail::kLocalWeeklyTemplatesTableColumns[3]};
  static constexpr sql::Column<QString> updatedAt{detail::kLocalWeeklyTemplatesTableColumns[4]};

  [[nodiscard]] static const sql::TableDef& definition();
  [[nodiscard]] static QString actualTableName();
  [[nodiscard]] const QString& aliasedName() const { return alias_; }

  // A LocalWeeklyTemplate from a result row, each column taken under its SQL name (or `tablePrefix`
  // + "." + the name). Throws sql::DataTypeError for a NULL in a non-null column or a value of
  // another kind.
  [[nodiscard]] LocalWeeklyTemplate map(const sql::ResultRow& row,
                                        const QString& tablePrefix = {}) const;
  // The same from a select of the table's columns in order, read in place.
  [[nodiscard]] LocalWeeklyTemplate read(const sql::StatementRow& row) const;

  // Throws sql::InvalidDataError naming the missing required columns when `isInserting` and
  // required entries are absent. Present entries are accepted as they are.
  void validateIntegrity(const LocalWeeklyTemplatesCompanion& values, bool isInserting) const;

  // The same table under another alias ("excluded" names the row an insert proposed).
  [[nodiscard]] LocalWeeklyTemplatesTable createAlias(const QString& alias) const;

  [[nodiscard]] std::size_t hash() const;
  friend bool operator==(const LocalWeeklyTemplatesTable&,
                         const LocalWeeklyTemplatesTable&) = default;

 private:
  QString alias_;
};

}  // namespace vt

template <>
struct std::hash<vt::LocalWeeklyTemplatesTable> {
  std::size_t operator()(const vt::LocalWeeklyTemplatesTable& table) const noexcept {
    return table.hash();
  }
};
