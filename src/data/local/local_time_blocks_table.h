#pragma once

#include "data/local/local_table_columns.h"
#include "data/local/local_time_block.h"
#include "data/local/local_time_blocks_companion.h"

namespace vt {

// The table local_time_blocks: one row per time block, deleted blocks included (status "deleted").
// Key: id; indexed by start_at_ms. Describes the table's columns and turns result rows into
// LocalTimeBlock values. A cheap value; two handles are equal when they have the same alias name.
class LocalTimeBlocksTable {
  VT_SQL_TABLE(LocalTimeBlocksTable, LocalTimeBlock, LocalTimeBlocksCompanion,
               detail::LocalTimeBlocksColumns, VT_LOCAL_TIME_BLOCKS_COLUMNS, "local_time_blocks",
               detail::kIdKey, detail::kLocalTimeBlocksIndexes)
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalTimeBlocksTable)
