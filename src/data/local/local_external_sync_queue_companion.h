#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// The columns of a local_external_sync_queue row to insert or update, each present or absent, in
// column order, plus SQLite's own `rowid` (never set by the system). Construct with designated
// initializers for any entries, or with insert() for an insert.
struct LocalExternalSyncQueueCompanion {
  VT_SQL_VALUE_SET(LocalExternalSyncQueueCompanion, detail::LocalExternalSyncQueueColumns,
                   VT_LOCAL_EXTERNAL_SYNC_QUEUE_COLUMNS)
};

}  // namespace vt
