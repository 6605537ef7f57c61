#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// One row of local_sync_versions: the service's update time (microseconds since the epoch) of
// the last version of a cloud document applied to the local database.
struct LocalSyncVersion {
  VT_SQL_ROW(LocalSyncVersion, detail::LocalSyncVersionsColumns, VT_LOCAL_SYNC_VERSIONS_COLUMNS)
};

// The columns of a local_sync_versions row to insert or update, each present or absent.
struct LocalSyncVersionsCompanion {
  VT_SQL_VALUE_SET(LocalSyncVersionsCompanion, detail::LocalSyncVersionsColumns,
                   VT_LOCAL_SYNC_VERSIONS_COLUMNS)
};

// The table local_sync_versions. Key: owner_uid, collection, doc_id. A cheap value.
class LocalSyncVersionsTable {
  VT_SQL_TABLE(LocalSyncVersionsTable, LocalSyncVersion, LocalSyncVersionsCompanion,
               detail::LocalSyncVersionsColumns, VT_LOCAL_SYNC_VERSIONS_COLUMNS,
               "local_sync_versions", detail::kSyncVersionsKey, {})
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalSyncVersion)
VT_SQL_STD_HASH(vt::LocalSyncVersionsTable)
