#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// One row of local_external_sync_queue, its fields in column order (a field is optional exactly
// when its column allows null). A plain immutable value; equal when every field is equal.
struct LocalExternalSyncQueueData {
  VT_SQL_ROW(LocalExternalSyncQueueData, detail::LocalExternalSyncQueueColumns,
             VT_LOCAL_EXTERNAL_SYNC_QUEUE_COLUMNS)
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalExternalSyncQueueData)
