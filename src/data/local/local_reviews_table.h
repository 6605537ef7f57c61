#pragma once

#include "data/local/local_review.h"
#include "data/local/local_reviews_companion.h"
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
inline constexpr sql::ColumnDef kLocalReviewsTableColumns[] = {
    {"id", "id", sql::SqlType::Text, false, nullptr},
    {"cycle_key", "cycleKey", sql::SqlType::Text, false, nullptr},
    {"data", "data", sql::SqlType::Text, false, "'{}'"},
    {"updated_at", "updatedAt", sql::SqlType::Text, false, nullptr},
};
inline constexpr const char* kLocalReviewsTableKey[] = {"id"};
}  // namespace detail

// The table local_reviews: one row per cycle review, plus the settings row "__settings__". Key: id.
// Describes the table's columns and turns result rows into LocalReview values. A cheap value; two
// handles are equal when they have the same alias name.
class LocalReviewsTable {
 public:
  using Row = LocalReview;
  using Companion = LocalReviewsCompanion;

  // The handle of the table itself, or (with `alias`) of the table under that alias.
  explicit LocalReviewsTable(QString alias = {});

  static constexpr sql::Column<QString> id{detail::kLocalReviewsTableColumns[0]};
  static constexpr sql::Column<QString> cycleKey{detail::kLocalReviewsTableColumns[1]};
  static constexpr sql::Column<QString> data{detail::kLocalReviewsTableColumns[2]};
  static constexpr sql::Column<QString> updatedAt{detail::kLocalReviewsTableColumns[3]};

  [[nodiscard]] static const sql::TableDef& definition();
  [[nodiscard]] static QString actualTableName();
  [[nodiscard]] const QString& aliasedName() const { return alias_; }

  // A LocalReview from a result row, each column taken under its SQL name (or `tablePrefix` + "." +
  // the name). Throws sql::DataTypeError for a NULL in a non-null column or a value of another
  // kind.
  [[nodiscard]] LocalReview map(const sql::ResultRow& row, const QString& tablePrefix = {}) const;
  // The same from a select of the table's columns in order, read in place.
  [[nodiscard]] LocalReview read(const sql::StatementRow& row) const;

  // Throws sql::InvalidDataError naming the missing required columns when `isInserting` and
  // required entries are absent. Present entries are accepted as they are.
  void validateIntegrity(const LocalReviewsCompanion& values, bool isInserting) const;

  // The same table under another alias ("excluded" names the row an insert proposed).
  [[nodiscard]] LocalReviewsTable createAlias(const QString& alias) const;

  [[nodiscard]] std::size_t hash() const;
  friend bool operator==(const LocalReviewsTable&, const LocalReviewsTable&) = default;

 private:
  QString alias_;
};

}  // namespace vt

template <>
struct std::hash<vt::LocalReviewsTable> {
  std::size_t operator()(const vt::LocalReviewsTable& table) const noexcept { return table.hash(); }
};
