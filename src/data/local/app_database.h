#pragma once

#include "data/local/local_cycles_table.h"
#include "data/local/local_external_sync_queue_table.h"
#include "data/local/local_reviews_table.h"
#include "data/local/local_sleep_table.h"
#include "data/local/local_sync_outbox_table.h"
#include "data/local/local_sync_resume_table.h"
#include "data/local/local_sync_versions_table.h"
#include "data/local/local_time_blocks_table.h"
#include "data/local/local_weekly_templates_table.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/table_def.h"

#include <QString>

#include <array>

namespace vt {

// The planner's local SQLite database: six tables, schema version 3. Every instance has its own
// connection (and worker thread) to the same file; the file is opened at the first statement,
// which first creates or upgrades the schema (see migration()). Use on the UI thread; the
// statements of sql::Database are awaited there.
class AppDatabase : public sql::Database {
 public:
  static constexpr int schemaVersion = 3;
  static constexpr const char* fileName = "vantrel.sqlite";

  // Uses openConnection(): the file "vantrel.sqlite" in the user's documents folder.
  AppDatabase();
  // Uses `connection` (tests pass openConnectionAt()).
  explicit AppDatabase(sql::LazyConnection connection);

  // A lazy connection to "vantrel.sqlite" in the user's documents folder, looked up at the
  // first statement; a missing folder is created then, readable by the owner only. When the
  // folder cannot be found or created, that statement and every later one of the instance fail
  // with one error naming it.
  [[nodiscard]] static sql::LazyConnection openConnection();
  // A lazy connection to the file at `path`.
  [[nodiscard]] static sql::LazyConnection openConnectionAt(QString path);

  // The creation step (all six tables, in entity order) and the upgrade steps: from a version
  // below 2 the columns notes, external_event_id and sync_hash are added to
  // local_time_blocks; from a version below 3 local_external_sync_queue is created; any other
  // version (above 3) changes nothing. The step and the version update run in one transaction.
  // Every opening then checks that the six tables hold all their columns, and creates the index
  // on local_time_blocks.start_at_ms and the cloud mirror's local-only tables
  // (local_sync_outbox_documents, local_sync_versions, local_sync_resume) when the file lacks
  // them (a file keeps its version 3 either way, and an older app goes on using it). The
  // local-only tables' statements are fixed: a table whose stored statement differed would be
  // created anew, so a changed layout takes a new table name. The outbox of one row per field
  // (local_sync_outbox) is moved into local_sync_outbox_documents when that is created, and
  // removed.
  [[nodiscard]] static sql::Schema migration();

  // The schema's entities in order: local_cycles, local_weekly_templates, local_time_blocks,
  // local_sleep, local_reviews, local_external_sync_queue.
  [[nodiscard]] static const std::array<const sql::TableDef*, 6>& allTables();

  [[nodiscard]] const LocalCyclesTable& localCycles() const { return localCycles_; }
  [[nodiscard]] const LocalWeeklyTemplatesTable& localWeeklyTemplates() const {
    return localWeeklyTemplates_;
  }
  [[nodiscard]] const LocalTimeBlocksTable& localTimeBlocks() const { return localTimeBlocks_; }
  [[nodiscard]] const LocalSleepTable& localSleep() const { return localSleep_; }
  [[nodiscard]] const LocalReviewsTable& localReviews() const { return localReviews_; }
  [[nodiscard]] const LocalExternalSyncQueueTable& localExternalSyncQueue() const {
    return localExternalSyncQueue_;
  }
  [[nodiscard]] const LocalSyncOutboxTable& localSyncOutbox() const { return localSyncOutbox_; }
  [[nodiscard]] const LocalSyncVersionsTable& localSyncVersions() const {
    return localSyncVersions_;
  }
  [[nodiscard]] const LocalSyncResumeTable& localSyncResume() const { return localSyncResume_; }

 private:
  LocalCyclesTable localCycles_;
  LocalWeeklyTemplatesTable localWeeklyTemplates_;
  LocalTimeBlocksTable localTimeBlocks_;
  LocalSleepTable localSleep_;
  LocalReviewsTable localReviews_;
  LocalExternalSyncQueueTable localExternalSyncQueue_;
  LocalSyncOutboxTable localSyncOutbox_;
  LocalSyncVersionsTable localSyncVersions_;
  LocalSyncResumeTable localSyncResume_;
};

}  // namespace vt
