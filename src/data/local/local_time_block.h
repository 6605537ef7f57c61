#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// One row of local_time_blocks, its fields in column order (a field is optional exactly when its
// column allows null). A plain immutable value; equal when every field is equal.
struct LocalTimeBlock {
  VT_SQL_ROW(LocalTimeBlock, detail::LocalTimeBlocksColumns, VT_LOCAL_TIME_BLOCKS_COLUMNS)
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalTimeBlock)
