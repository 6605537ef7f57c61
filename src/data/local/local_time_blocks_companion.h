#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// The columns of a local_time_blocks row to insert or update, each present or absent, in column
// order, plus SQLite's own `rowid` (never set by the system). Construct with designated
// initializers for any entries, or with insert() for an insert.
struct LocalTimeBlocksCompanion {
  VT_SQL_VALUE_SET(LocalTimeBlocksCompanion, detail::LocalTimeBlocksColumns,
                   VT_LOCAL_TIME_BLOCKS_COLUMNS)
  VT_SQL_VALUE_SET_COPY_WITH(LocalTimeBlocksCompanion, VT_LOCAL_TIME_BLOCKS_COLUMNS)
};

}  // namespace vt
