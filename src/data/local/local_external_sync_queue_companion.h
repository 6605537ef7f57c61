#pragma once

#include "platform/sql/sql_value.h"
#include "platform/sql/value.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vt {

// The columns of a local_external_sync_queue row to insert or update, each present or absent, in
// column order, plus SQLite's own `rowid` (never set by the system). Construct with designated
// initializers for any entries, or with insert() for an insert.
struct LocalExternalSyncQueueCompanion {
  sql::Value<QString> blockId;
  sql::Value<QString> operation;
  sql::Value<QString> enqueuedAt;
  sql::Value<std::int64_t> attempts;
  sql::Value<std::optional<QString>> lastError;
  sql::Value<std::int64_t> rowid;

  // A value set for an insert: the required columns given, the others absent unless given.
  [[nodiscard]] static LocalExternalSyncQueueCompanion insert(
      const QString& blockId, const QString& operation, const QString& enqueuedAt,
      sql::Value<std::int64_t> attempts = {}, sql::Value<std::optional<QString>> lastError = {});

  // The present entries as SQL column names with their values, in column order, rowid last.
  [[nodiscard]] sql::ColumnValues toColumns() const;
  // "LocalExternalSyncQueueCompanion(" then "name: Value(...)" or "name: Value.absent()" per entry,
  // rowid last, then ")".
  [[nodiscard]] QString toString() const;

  friend bool operator==(const LocalExternalSyncQueueCompanion&,
                         const LocalExternalSyncQueueCompanion&) = default;
};

}  // namespace vt
