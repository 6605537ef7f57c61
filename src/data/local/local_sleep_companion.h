#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// The columns of a local_sleep row to insert or update, each present or absent, in column order,
// plus SQLite's own `rowid` (never set by the system). Construct with designated initializers
// for any entries, or with insert() for an insert.
struct LocalSleepCompanion {
  VT_SQL_VALUE_SET(LocalSleepCompanion, detail::LocalSleepColumns, VT_LOCAL_SLEEP_COLUMNS)
};

}  // namespace vt
