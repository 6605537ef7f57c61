#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// One row of local_cycles, its fields in column order (a field is optional exactly when its column
// allows null). A plain immutable value; equal when every field is equal.
struct LocalCycle {
  VT_SQL_ROW(LocalCycle, detail::LocalCyclesColumns, VT_LOCAL_CYCLES_COLUMNS)
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalCycle)
