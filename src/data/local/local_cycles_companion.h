#pragma once

#include "platform/sql/sql_value.h"
#include "platform/sql/value.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vt {

// The columns of a local_cycles row to insert or update, each present or absent, in column
// order, plus SQLite's own `rowid` (never set by the system). Construct with designated
// initializers for any entries, or with insert() for an insert.
struct LocalCyclesCompanion {
  sql::Value<QString> id;
  sql::Value<std::int64_t> cycleIndex;
  sql::Value<QString> title;
  sql::Value<QString> startDate;
  sql::Value<QString> endDate;
  sql::Value<QString> status;
  sql::Value<QString> goal;
  sql::Value<QString> goalTodos;
  sql::Value<QString> habitItems;
  sql::Value<QString> createdAt;
  sql::Value<QString> updatedAt;
  sql::Value<std::int64_t> rowid;

  // A value set for an insert: the required columns given, the others absent unless given.
  [[nodiscard]] static LocalCyclesCompanion insert(
      const QString& id, std::int64_t cycleIndex, const QString& startDate, const QString& endDate,
      const QString& createdAt, const QString& updatedAt, sql::Value<QString> title = {},
      sql::Value<QString> status = {}, sql::Value<QString> goal = {},
      sql::Value<QString> goalTodos = {}, sql::Value<QString> habitItems = {});

  // The present entries as SQL column names with their values, in column order, rowid last.
  [[nodiscard]] sql::ColumnValues toColumns() const;
  // "LocalCyclesCompanion(" then "name: Value(...)" or "name: Value.absent()" per entry, rowid
  // last, then ")".
  [[nodiscard]] QString toString() const;

  friend bool operator==(const LocalCyclesCompanion&, const LocalCyclesCompanion&) = default;
};

}  // namespace vt
