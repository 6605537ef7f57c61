#pragma once

#include "data/local/local_time_block.h"
#include "data/local/local_time_blocks_companion.h"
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
inline constexpr sql::ColumnDef kLocalTimeBlocksTableColumns[] = {
    {"id", "id", sql::SqlType::Text, false, nullptr},
    {"title", "title", sql::SqlType::Text, false, "'Untitled'"},
    {"category", "category", sql::SqlType::Text, false, "'impact_direct'"},
    {"priority", "priority", sql::SqlType::Integer, false, "2"},
    {"start_at", "startAt", sql::SqlType::Text, false, nullptr},
    {"end_at", "endAt", sql::SqlType::Text, false, nullptr},
    {"start_at_ms", "startAtMs", sql::SqlType::Integer, false, nullptr},
    {"end_at_ms", "endAtMs", sql::SqlType::Integer, false, nullptr},
    {"status", "status", sql::SqlType::Text, false, "'planned'"},
    {"created_at", "createdAt", sql::SqlType::Text, false, nullptr},
    {"updated_at", "updatedAt", sql::SqlType::Text, false, nullptr},
    {"notes", "notes", sql::SqlType::Text, true, nullptr},
    {"external_event_id", "externalEventId", sql::SqlType::Text, true, nullptr},
    {"sync_hash", "syncHash", sql::SqlType::Text, true, nullptr},
};
inline constexpr const char* kLocalTimeBlocksTableKey[] = {"id"};
inline constexpr const char* kLocalTimeBlocksStartColumns[] = {"start_at_ms"};
// Range reads and their ordering go by the start: without it they read the whole table.
inline constexpr sql::IndexDef kLocalTimeBlocksTableIndexes[] = {
    {"local_time_blocks_start_at_ms", kLocalTimeBlocksStartColumns}};
}  // namespace detail

// The table local_time_blocks: one row per time block, deleted blocks included (status "deleted").
// Key: id. Describes the table's columns and turns result rows into LocalTimeBlock values. A cheap
// value; two handles are equal when they have the same alias name.
class LocalTimeBlocksTable {
 public:
  using Row = LocalTimeBlock;
  using Companion = LocalTimeBlocksCompanion;

  // The handle of the table itself, or (with `alias`) of the table under that alias.
  explicit LocalTimeBlocksTable(QString alias = {});

  static constexpr sql::Column<QString> id{detail::kLocalTimeBlocksTableColumns[0]};
  static constexpr sql::Column<QString> title{detail::kLocalTimeBlocksTableColumns[1]};
  static constexpr sql::Column<QString> category{detail::kLocalTimeBlocksTableColumns[2]};
  static constexpr sql::Column<std::int64_t> priority{detail::kLocalTimeBlocksTableColumns[3]};
  static constexpr sql::Column<QString> startAt{detail::kLocalTimeBlocksTableColumns[4]};
  static constexpr sql::Column<QString> endAt{detail::kLocalTimeBlocksTableColumns[5]};
  static constexpr sql::Column<std::int64_t> startAtMs{detail::kLocalTimeBlocksTableColumns[6]};
  static constexpr sql::Column<std::int64_t> endAtMs{detail::kLocalTimeBlocksTableColumns[7]};
  static constexpr sql::Column<QString> status{detail::kLocalTimeBlocksTableColumns[8]};
  static constexpr sql::Column<QString> createdAt{detail::kLocalTimeBlocksTableColumns[9]};
  static constexpr sql::Column<QString> updatedAt{detail::kLocalTimeBlocksTableColumns[10]};
  static constexpr sql::Column<QString> notes{detail::kLocalTimeBlocksTableColumns[11]};
  static constexpr sql::Column<QString> externalEventId{detail::kLocalTimeBlocksTableColumns[12]};
  static constexpr sql::Column<QString> syncHash{detail::kLocalTimeBlocksTableColumns[13]};

  [[nodiscard]] static const sql::TableDef& definition();
  [[nodiscard]] static QString actualTableName();
  [[nodiscard]] const QString& aliasedName() const { return alias_; }

  // A LocalTimeBlock from a result row, each column taken under its SQL name (or `tablePrefix` +
  // "." + the name). Throws sql::DataTypeError for a NULL in a non-null column or a value of
  // another kind.
  [[nodiscard]] LocalTimeBlock map(const sql::ResultRow& row,
                                   const QString& tablePrefix = {}) const;
  // The same from a select of the table's columns in order, read in place.
  [[nodiscard]] LocalTimeBlock read(const sql::StatementRow& row) const;

  // Throws sql::InvalidDataError naming the missing required columns when `isInserting` and
  // required entries are absent. Present entries are accepted as they are.
  void validateIntegrity(const LocalTimeBlocksCompanion& values, bool isInserting) const;

  // The same table under another alias ("excluded" names the row an insert proposed).
  [[nodiscard]] LocalTimeBlocksTable createAlias(const QString& alias) const;

  [[nodiscard]] std::size_t hash() const;
  friend bool operator==(const LocalTimeBlocksTable&, const LocalTimeBlocksTable&) = default;

 private:
  QString alias_;
};

}  // namespace vt

template <>
struct std::hash<vt::LocalTimeBlocksTable> {
  std::size_t operator()(const vt::LocalTimeBlocksTable& table) const noexcept {
    return table.hash();
  }
};
