#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// One row of local_sync_outbox: a field of a cloud document changed locally and not yet
// confirmed written, with its value as JSON text and the sequence number of the change.
struct LocalSyncOutboxEntry {
  VT_SQL_ROW(LocalSyncOutboxEntry, detail::LocalSyncOutboxColumns, VT_LOCAL_SYNC_OUTBOX_COLUMNS)
};

// The columns of a local_sync_outbox row to insert or update, each present or absent.
struct LocalSyncOutboxCompanion {
  VT_SQL_VALUE_SET(LocalSyncOutboxCompanion, detail::LocalSyncOutboxColumns,
                   VT_LOCAL_SYNC_OUTBOX_COLUMNS)
};

// The table local_sync_outbox. Key: owner_uid, collection, doc_id, field. A cheap value.
class LocalSyncOutboxTable {
  VT_SQL_TABLE(LocalSyncOutboxTable, LocalSyncOutboxEntry, LocalSyncOutboxCompanion,
               detail::LocalSyncOutboxColumns, VT_LOCAL_SYNC_OUTBOX_COLUMNS, "local_sync_outbox",
               detail::kSyncOutboxKey, {})
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalSyncOutboxEntry)
VT_SQL_STD_HASH(vt::LocalSyncOutboxTable)
