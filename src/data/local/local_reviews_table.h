#pragma once

#include "data/local/local_review.h"
#include "data/local/local_reviews_companion.h"
#include "data/local/local_table_columns.h"

namespace vt {

// The table local_reviews: one row per cycle review, plus the settings row "__settings__". Key: id.
// Describes the table's columns and turns result rows into LocalReview values. A cheap value; two
// handles are equal when they have the same alias name.
class LocalReviewsTable {
  VT_SQL_TABLE(LocalReviewsTable, LocalReview, LocalReviewsCompanion, detail::LocalReviewsColumns,
               VT_LOCAL_REVIEWS_COLUMNS, "local_reviews", detail::kIdKey, {})
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalReviewsTable)
