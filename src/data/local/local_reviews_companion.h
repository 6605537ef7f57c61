#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// The columns of a local_reviews row to insert or update, each present or absent, in column order,
// plus SQLite's own `rowid` (never set by the system). Construct with designated initializers
// for any entries, or with insert() for an insert.
struct LocalReviewsCompanion {
  VT_SQL_VALUE_SET(LocalReviewsCompanion, detail::LocalReviewsColumns, VT_LOCAL_REVIEWS_COLUMNS)
};

}  // namespace vt
