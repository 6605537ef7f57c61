#pragma once

#include "data/local/cloud_field.h"
#include "platform/sql/table_family.h"

// The six tables of the local database, one column list each, in column order (see
// platform/sql/table_family.h for the form). Their table classes, row types and value sets are
// generated from these lists; the tables' statements come from the same declarations.

#define VT_LOCAL_CYCLES_COLUMNS(X)                         \
  X(id, "id", Text, required, nullptr)                     \
  X(cycleIndex, "cycle_index", Integer, required, nullptr) \
  X(title, "title", Text, optional, "''")                  \
  X(startDate, "start_date", Text, required, nullptr)      \
  X(endDate, "end_date", Text, required, nullptr)          \
  X(status, "status", Text, optional, "'planned'")         \
  X(goal, "goal", Text, optional, "''")                    \
  X(goalTodos, "goal_todos", Text, optional, "'[]'")       \
  X(habitItems, "habit_items", Text, optional, "'[]'")     \
  X(createdAt, "created_at", Text, required, nullptr)      \
  X(updatedAt, "updated_at", Text, required, nullptr)

#define VT_LOCAL_WEEKLY_TEMPLATES_COLUMNS(X)          \
  X(id, "id", Text, required, nullptr)                \
  X(weekKey, "week_key", Text, required, nullptr)     \
  X(data, "data", Text, optional, "'{}'")             \
  X(createdAt, "created_at", Text, required, nullptr) \
  X(updatedAt, "updated_at", Text, required, nullptr)

// Time blocks also carry, for the cloud documents of the planner, each column's field key and
// the value a reader takes when the field is missing or null (see data/local/cloud_field.h):
//   X(field, "sql_name", Kind, required | optional, defaultSql, "cloudKey", cloudDefault)
#define VT_LOCAL_TIME_BLOCKS_COLUMNS(X)                                                       \
  X(id, "id", Text, required, nullptr, "blockId", VT_CLOUD(documentId))                       \
  X(title, "title", Text, optional, "'Untitled'", "title", "Untitled")                        \
  X(category, "category", Text, optional, "'impact_direct'", "category", "impact_direct")     \
  X(priority, "priority", Integer, optional, "2", "priority", 2)                              \
  X(startAt, "start_at", Text, required, nullptr, "startAt", VT_CLOUD(now))                   \
  X(endAt, "end_at", Text, required, nullptr, "endAt", VT_CLOUD(now))                         \
  X(startAtMs, "start_at_ms", Integer, required, nullptr, "startAtMs", VT_CLOUD(absent))      \
  X(endAtMs, "end_at_ms", Integer, required, nullptr, "endAtMs", VT_CLOUD(absent))            \
  X(status, "status", Text, optional, "'planned'", "status", "planned")                       \
  X(createdAt, "created_at", Text, required, nullptr, "createdAt", VT_CLOUD(now))             \
  X(updatedAt, "updated_at", Text, required, nullptr, "updatedAt", VT_CLOUD(now))             \
  X(notes, "notes", OptionalText, optional, nullptr, "notes", VT_CLOUD(separate))             \
  X(externalEventId, "external_event_id", OptionalText, optional, nullptr, "externalEventId", \
    VT_CLOUD(separate))                                                                       \
  X(syncHash, "sync_hash", OptionalText, optional, nullptr, "syncHash", VT_CLOUD(separate))

#define VT_LOCAL_SLEEP_COLUMNS(X)          \
  X(id, "id", Text, required, nullptr)     \
  X(date, "date", Text, required, nullptr) \
  X(hours, "hours", Real, optional, "0.0") \
  X(updatedAt, "updated_at", Text, required, nullptr)

#define VT_LOCAL_REVIEWS_COLUMNS(X)                 \
  X(id, "id", Text, required, nullptr)              \
  X(cycleKey, "cycle_key", Text, required, nullptr) \
  X(data, "data", Text, optional, "'{}'")           \
  X(updatedAt, "updated_at", Text, required, nullptr)

#define VT_LOCAL_EXTERNAL_SYNC_QUEUE_COLUMNS(X)         \
  X(blockId, "block_id", Text, required, nullptr)       \
  X(operation, "operation", Text, required, nullptr)    \
  X(enqueuedAt, "enqueued_at", Text, required, nullptr) \
  X(attempts, "attempts", Integer, optional, "0")       \
  X(lastError, "last_error", OptionalText, optional, nullptr)

// Local-only tables of the cloud mirror (never mirrored, outside the schema version; created at
// open where missing): the changes not yet confirmed by the service, one row per owner and
// document (its waiting fields as a JSON object of field to value, their sequence numbers as a
// JSON object of field to number, and the newest of those numbers), and the service's update
// time of the last document version applied per document.
#define VT_LOCAL_SYNC_OUTBOX_COLUMNS(X)                \
  X(ownerUid, "owner_uid", Text, required, nullptr)    \
  X(collection, "collection", Text, required, nullptr) \
  X(docId, "doc_id", Text, required, nullptr)          \
  X(fields, "fields", Text, required, nullptr)         \
  X(seqs, "seqs", Text, required, nullptr)             \
  X(seq, "seq", Integer, required, nullptr)            \
  X(recordedAt, "recorded_at", Text, required, nullptr)

#define VT_LOCAL_SYNC_VERSIONS_COLUMNS(X)              \
  X(ownerUid, "owner_uid", Text, required, nullptr)    \
  X(collection, "collection", Text, required, nullptr) \
  X(docId, "doc_id", Text, required, nullptr)          \
  X(updateTime, "update_time", Integer, required, nullptr)

#define VT_LOCAL_SYNC_RESUME_COLUMNS(X)                \
  X(ownerUid, "owner_uid", Text, required, nullptr)    \
  X(collection, "collection", Text, required, nullptr) \
  X(resumeToken, "resume_token", Text, required, nullptr)

namespace vt::detail {

VT_SQL_COLUMNS(LocalCyclesColumns, VT_LOCAL_CYCLES_COLUMNS)
VT_SQL_COLUMNS(LocalWeeklyTemplatesColumns, VT_LOCAL_WEEKLY_TEMPLATES_COLUMNS)
VT_SQL_COLUMNS(LocalTimeBlocksColumns, VT_LOCAL_TIME_BLOCKS_COLUMNS)
VT_SQL_COLUMNS(LocalSleepColumns, VT_LOCAL_SLEEP_COLUMNS)
VT_SQL_COLUMNS(LocalReviewsColumns, VT_LOCAL_REVIEWS_COLUMNS)
VT_SQL_COLUMNS(LocalExternalSyncQueueColumns, VT_LOCAL_EXTERNAL_SYNC_QUEUE_COLUMNS)
VT_SQL_COLUMNS(LocalSyncOutboxColumns, VT_LOCAL_SYNC_OUTBOX_COLUMNS)
VT_SQL_COLUMNS(LocalSyncVersionsColumns, VT_LOCAL_SYNC_VERSIONS_COLUMNS)
VT_SQL_COLUMNS(LocalSyncResumeColumns, VT_LOCAL_SYNC_RESUME_COLUMNS)

inline constexpr const char* kIdKey[] = {"id"};
inline constexpr const char* kBlockIdKey[] = {"block_id"};
inline constexpr const char* kSyncOutboxKey[] = {"owner_uid", "collection", "doc_id"};
inline constexpr const char* kSyncVersionsKey[] = {"owner_uid", "collection", "doc_id"};
inline constexpr const char* kSyncResumeKey[] = {"owner_uid", "collection"};

inline constexpr const char* kLocalTimeBlocksStartColumns[] = {"start_at_ms"};
// Range reads and their ordering go by the start: without it they read the whole table.
inline constexpr sql::IndexDef kLocalTimeBlocksIndexes[] = {
    {"local_time_blocks_start_at_ms", kLocalTimeBlocksStartColumns}};

}  // namespace vt::detail
