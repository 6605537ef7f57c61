#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// One row of local_sync_outbox_documents: the fields of a cloud document changed locally and not
// yet confirmed written, as JSON text (field to value, field to the sequence number of its
// change), with the newest of those sequence numbers.
struct LocalSyncOutboxEntry {
  VT_SQL_ROW(LocalSyncOutboxEntry, detail::LocalSyncOutboxColumns, VT_LOCAL_SYNC_OUTBOX_COLUMNS)
};

// The columns of a local_sync_outbox row to insert or update, each present or absent.
struct LocalSyncOutboxCompanion {
  VT_SQL_VALUE_SET(LocalSyncOutboxCompanion, detail::LocalSyncOutboxColumns,
                   VT_LOCAL_SYNC_OUTBOX_COLUMNS)
};

// The table local_sync_outbox_documents. Key: owner_uid, collection, doc_id. A cheap value.
class LocalSyncOutboxTable {
  VT_SQL_TABLE(LocalSyncOutboxTable, LocalSyncOutboxEntry, LocalSyncOutboxCompanion,
               detail::LocalSyncOutboxColumns, VT_LOCAL_SYNC_OUTBOX_COLUMNS,
               "local_sync_outbox_documents", detail::kSyncOutboxKey, {})
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalSyncOutboxEntry)
VT_SQL_STD_HASH(vt::LocalSyncOutboxTable)
