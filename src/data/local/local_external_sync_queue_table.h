#pragma once

#include "data/local/local_external_sync_queue_companion.h"
#include "data/local/local_external_sync_queue_data.h"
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
inline constexpr sql::ColumnDef kLocalExternalSyncQueueTableColumns[] = {
    {"block_id", "blockId", sql::SqlType::Text, false, nullptr},
    {"operation", "operation", sql::SqlType::Text, false, nullptr},
    {"enqueued_at", "enqueuedAt", sql::SqlType::Text, false, nullptr},
    {"attempts", "attempts", sql::SqlType::Integer, false, "0"},
    {"last_error", "lastError", sql::SqlType::Text, true, nullptr},
};
inline constexpr const char* kLocalExternalSyncQueueTableKey[] = {"block_id"};
}  // namespace detail

// The table local_external_sync_queue: one row per time block waiting to be exported to the
// calendar. Key: block_id. Describes the table's columns and turns result rows into
// LocalExternalSyncQueueData values. A cheap value; two handles are equal when they have the same
// alias name.
class LocalExternalSyncQueueTable {
 public:
  using Row = LocalExternalSyncQueueData;
  using Companion = LocalExternalSyncQueueCompanion;

  // The handle of the table itself, or (with `alias`) of the table under that alias.
  explicit LocalExternalSyncQueueTable(QString alias = {});

  static constexpr sql::Column<QString> blockId{detail::kLocalExternalSyncQueueTableColumns[0]};
  static constexpr sql::Column<QString> operation{detail::kLocalExternalSyncQueueTableColumns[1]};
  static constexpr sql::Column<QString> enqueuedAt{detail::kLocalExternalSyncQueueTableColumns[2]};
  static constexpr sql::Column<std::int64_t> attempts{
      detail::kLocalExternalSyncQueueTableColumns[3]};
  static constexpr sql::Column<QString> lastError{detail::kLocalExternalSyncQueueTableColumns[4]};

  [[nodiscard]] static const sql::TableDef& definition();
  [[nodiscard]] static QString actualTableName();
  [[nodiscard]] const QString& aliasedName() const { return alias_; }

  // A LocalExternalSyncQueueData from a result row, each column taken under its SQL name (or
  // `tablePrefix` + "." + the name). Throws sql::DataTypeError for a NULL in a non-null column or a
  // value of another kind.
  [[nodiscard]] LocalExternalSyncQueueData map(const sql::ResultRow& row,
                                               const QString& tablePrefix = {}) const;
  // The same from a select of the table's columns in order, read in place.
  [[nodiscard]] LocalExternalSyncQueueData read(const sql::StatementRow& row) const;

  // Throws sql::InvalidDataError naming the missing required columns when `isInserting` and
  // required entries are absent. Present entries are accepted as they are.
  void validateIntegrity(const LocalExternalSyncQueueCompanion& values, bool isInserting) const;

  // The same table under another alias ("excluded" names the row an insert proposed).
  [[nodiscard]] LocalExternalSyncQueueTable createAlias(const QString& alias) const;

  [[nodiscard]] std::size_t hash() const;
  friend bool operator==(const LocalExternalSyncQueueTable&,
                         const LocalExternalSyncQueueTable&) = default;

 private:
  QString alias_;
};

}  // namespace vt

template <>
struct std::hash<vt::LocalExternalSyncQueueTable> {
  std::size_t operator()(const vt::LocalExternalSyncQueueTable& table) const noexcept {
    return table.hash();
  }
};
