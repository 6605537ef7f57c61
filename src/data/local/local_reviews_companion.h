#pragma once

#include "platform/sql/sql_value.h"
#include "platform/sql/value.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vt {

// The columns of a local_reviews row to insert or update, each present or absent, in column
// order, plus SQLite's own `rowid` (never set by the system). Construct with designated
// initializers for any entries, or with insert() for an insert.
struct LocalReviewsCompanion {
  sql::Value<QString> id;
  sql::Value<QString> cycleKey;
  sql::Value<QString> data;
  sql::Value<QString> updatedAt;
  sql::Value<std::int64_t> rowid;

  // A value set for an insert: the required columns given, the others absent unless given.
  [[nodiscard]] static LocalReviewsCompanion insert(const QString& id, const QString& cycleKey,
                                                    const QString& updatedAt,
                                                    sql::Value<QString> data = {});

  // The present entries as SQL column names with their values, in column order, rowid last.
  [[nodiscard]] sql::ColumnValues toColumns() const;
  // "LocalReviewsCompanion(" then "name: Value(...)" or "name: Value.absent()" per entry, rowid
  // last, then ")".
  [[nodiscard]] QString toString() const;

  friend bool operator==(const LocalReviewsCompanion&, const LocalReviewsCompanion&) = default;
};

}  // namespace vt
