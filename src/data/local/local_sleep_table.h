#pragma once

#include "data/local/local_sleep_companion.h"
#include "data/local/local_sleep_data.h"
#include "data/local/local_table_columns.h"

namespace vt {

// The table local_sleep: one row per day with recorded sleep. Key: id. Describes the table's
// columns and turns result rows into LocalSleepData values. A cheap value; two handles are equal
// when they have the same alias name.
class LocalSleepTable {
  VT_SQL_TABLE(LocalSleepTable, LocalSleepData, LocalSleepCompanion, detail::LocalSleepColumns,
               VT_LOCAL_SLEEP_COLUMNS, "local_sleep", detail::kIdKey, {})
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalSleepTable)
