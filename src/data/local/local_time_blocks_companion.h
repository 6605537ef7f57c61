#pragma once

#include "platform/sql/sql_value.h"
#include "platform/sql/value.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vt {

// The columns of a local_time_blocks row to insert or update, each present or absent, in column
// order, plus SQLite's own `rowid` (never set by the system). Construct with designated
// initializers for any entries, or with insert() for an insert.
struct LocalTimeBlocksCompanion {
  sql::Value<QString> id;
  sql::Value<QString> title;
  sql::Value<QString> category;
  sql::Value<std::int64_t> priority;
  sql::Value<QString> startAt;
  sql::Value<QString> endAt;
  sql::Value<std::int64_t> startAtMs;
  sql::Value<std::int64_t> endAtMs;
  sql::Value<QString> status;
  sql::Value<QString> createdAt;
  sql::Value<QString> updatedAt;
  sql::Value<std::optional<QString>> notes;
  sql::Value<std::optional<QString>> externalEventId;
  sql::Value<std::optional<QString>> syncHash;
  sql::Value<std::int64_t> rowid;

  // A value set for an insert: the required columns given, the others absent unless given.
  [[nodiscard]] static LocalTimeBlocksCompanion insert(
      const QString& id, const QString& startAt, const QString& endAt, std::int64_t startAtMs,
      std::int64_t endAtMs, const QString& createdAt, const QString& updatedAt,
      sql::Value<QString> title = {}, sql::Value<QString> category = {},
      sql::Value<std::int64_t> priority = {}, sql::Value<QString> status = {},
      sql::Value<std::optional<QString>> notes = {},
      sql::Value<std::optional<QString>> externalEventId = {},
      sql::Value<std::optional<QString>> syncHash = {});

  // The present entries as SQL column names with their values, in column order, rowid last.
  [[nodiscard]] sql::ColumnValues toColumns() const;
  // "LocalTimeBlocksCompanion(" then "name: Value(...)" or "name: Value.absent()" per entry, rowid
  // last, then ")".
  [[nodiscard]] QString toString() const;

  // The entries given in a copyWith call; an entry left out is copied from the original.
  struct Changes {
    std::optional<sql::Value<QString>> id;
    std::optional<sql::Value<QString>> title;
    std::optional<sql::Value<QString>> category;
    std::optional<sql::Value<std::int64_t>> priority;
    std::optional<sql::Value<QString>> startAt;
    std::optional<sql::Value<QString>> endAt;
    std::optional<sql::Value<std::int64_t>> startAtMs;
    std::optional<sql::Value<std::int64_t>> endAtMs;
    std::optional<sql::Value<QString>> status;
    std::optional<sql::Value<QString>> createdAt;
    std::optional<sql::Value<QString>> updatedAt;
    std::optional<sql::Value<std::optional<QString>>> notes;
    std::optional<sql::Value<std::optional<QString>>> externalEventId;
    std::optional<sql::Value<std::optional<QString>>> syncHash;
    std::optional<sql::Value<std::int64_t>> rowid;
  };

  // A copy in which every entry given in `changes` replaces the old one.
  [[nodiscard]] LocalTimeBlocksCompanion copyWith(const Changes& changes) const;

  friend bool operator==(const LocalTimeBlocksCompanion&,
                         const LocalTimeBlocksCompanion&) = default;
};

}  // namespace vt
