#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// One row of local_sync_resume: the resume token (base64 text) of the live listen of one cloud
// collection whose changes up to that token the local tables hold.
struct LocalSyncResumePoint {
  VT_SQL_ROW(LocalSyncResumePoint, detail::LocalSyncResumeColumns, VT_LOCAL_SYNC_RESUME_COLUMNS)
};

// The columns of a local_sync_resume row to insert or update, each present or absent.
struct LocalSyncResumeCompanion {
  VT_SQL_VALUE_SET(LocalSyncResumeCompanion, detail::LocalSyncResumeColumns,
                   VT_LOCAL_SYNC_RESUME_COLUMNS)
};

// The table local_sync_resume. Key: owner_uid, collection. A cheap value.
class LocalSyncResumeTable {
  VT_SQL_TABLE(LocalSyncResumeTable, LocalSyncResumePoint, LocalSyncResumeCompanion,
               detail::LocalSyncResumeColumns, VT_LOCAL_SYNC_RESUME_COLUMNS, "local_sync_resume",
               detail::kSyncResumeKey, {})
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalSyncResumePoint)
VT_SQL_STD_HASH(vt::LocalSyncResumeTable)
