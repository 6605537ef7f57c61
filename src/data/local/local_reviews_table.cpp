/*
 * Describes local_reviews, builds LocalReview values from query results and checks value sets
 * before they are written. Handles differ only in their alias, while the table definition is
 * static. Both row readers depend on the order of the column list.
 */
#include "data/local/local_reviews_table.h"

#include "platform/sql/invalid_data_error.h"
#include "platform/sql/row_support.h"

#include <QStringList>

namespace vt {

// With an empty alias the handle goes by the table's real name.
LocalReviewsTable::LocalReviewsTable(QString alias)
    : alias_(alias.isEmpty() ? actualTableName() : std::move(alias)) {}

const sql::TableDef& LocalReviewsTable::definition() {
  static constexpr sql::TableDef def{"local_reviews", detail::kLocalReviewsTableColumns,
                                     detail::kLocalReviewsTableKey};
  return def;
}

QString LocalReviewsTable::actualTableName() { return QStringLiteral("local_reviews"); }

// The index into cols and the position beside it go together, from 0 for id to 3 for updated_at.
LocalReview LocalReviewsTable::map(const sql::ResultRow& row, const QString& tablePrefix) const {
  const auto& cols = detail::kLocalReviewsTableColumns;
  LocalReview r;
  r.id = sql::readText(row, cols[0], 0, tablePrefix);
  r.cycleKey = sql::readText(row, cols[1], 1, tablePrefix);
  r.data = sql::readText(row, cols[2], 2, tablePrefix);
  r.updatedAt = sql::readText(row, cols[3], 3, tablePrefix);
  return r;
}

// Reads by position without a prefix, so the selected columns must come in table order.
LocalReview LocalReviewsTable::read(const sql::StatementRow& row) const {
  const auto& cols = detail::kLocalReviewsTableColumns;
  LocalReview r;
  r.id = row.text(0, cols[0]);
  r.cycleKey = row.text(1, cols[1]);
  r.data = row.text(2, cols[2]);
  r.updatedAt = row.text(3, cols[3]);
  return r;
}

// Returns at once for updates, which may carry any subset of columns. For an insert, data may be
// missing because the column has a default; the other three must be present, and one error names
// all that are not.
void LocalReviewsTable::validateIntegrity(const LocalReviewsCompanion& values,
                                          bool isInserting) const {
  if (!isInserting) return;
  QStringList missing;
  if (!values.id.present()) missing << QStringLiteral("id");
  if (!values.cycleKey.present()) missing << QStringLiteral("cycleKey");
  if (!values.updatedAt.present()) missing << QStringLiteral("updatedAt");
  if (!missing.isEmpty())
    throw sql::InvalidDataError(QStringLiteral("LocalReviewsCompanion"), missing);
}

// The new handle takes only the given alias; this handle's own alias plays no part.
LocalReviewsTable LocalReviewsTable::createAlias(const QString& alias) const {
  return LocalReviewsTable(alias);
}

std::size_t LocalReviewsTable::hash() const {
  return sql::hashCombine(qHash(alias_), qHash(actualTableName()));
}

}  // namespace vt
