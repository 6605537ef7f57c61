#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// One row of local_reviews, its fields in column order (a field is optional exactly when its column
// allows null). A plain immutable value; equal when every field is equal.
struct LocalReview {
  VT_SQL_ROW(LocalReview, detail::LocalReviewsColumns, VT_LOCAL_REVIEWS_COLUMNS)
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalReview)
