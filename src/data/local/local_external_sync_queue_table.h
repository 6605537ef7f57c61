#pragma once

#include "data/local/local_external_sync_queue_companion.h"
#include "data/local/local_external_sync_queue_data.h"
#include "data/local/local_table_columns.h"

namespace vt {

// The table local_external_sync_queue: one row per time block waiting to be exported to the
// calendar. Key: block_id. Describes the table's columns and turns result rows into
// LocalExternalSyncQueueData values. A cheap value; two handles are equal when they have the same
// alias name.
class LocalExternalSyncQueueTable {
  VT_SQL_TABLE(LocalExternalSyncQueueTable, LocalExternalSyncQueueData,
               LocalExternalSyncQueueCompanion, detail::LocalExternalSyncQueueColumns,
               VT_LOCAL_EXTERNAL_SYNC_QUEUE_COLUMNS, "local_external_sync_queue",
               detail::kBlockIdKey, {})
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalExternalSyncQueueTable)
