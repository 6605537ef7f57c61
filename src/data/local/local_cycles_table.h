#pragma once

#include "data/local/local_cycle.h"
#include "data/local/local_cycles_companion.h"
#include "data/local/local_table_columns.h"

namespace vt {

// The table local_cycles: one row per cycle. Key: id. Describes the table's columns and turns
// result rows into LocalCycle values. A cheap value; two handles are equal when they have the same
// alias name.
class LocalCyclesTable {
  VT_SQL_TABLE(LocalCyclesTable, LocalCycle, LocalCyclesCompanion, detail::LocalCyclesColumns,
               VT_LOCAL_CYCLES_COLUMNS, "local_cycles", detail::kIdKey, {})
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalCyclesTable)
