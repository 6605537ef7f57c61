#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// One row of local_sleep, its fields in column order (a field is optional exactly when its column
// allows null). A plain immutable value; equal when every field is equal.
struct LocalSleepData {
  VT_SQL_ROW(LocalSleepData, detail::LocalSleepColumns, VT_LOCAL_SLEEP_COLUMNS)
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalSleepData)
