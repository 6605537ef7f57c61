#pragma once

#include "data/services/planner_data_counts.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <vector>

namespace vt {

// The outcome of one collection of a download or migration run. A plain immutable value.
struct SyncCollectionResult {
  QString collection;         // "cycles", "weeklyTemplates", "timeBlocks", "sleep" or "reviews"
  int serverCount = 0;        // documents the run read
  int localWrittenCount = 0;  // documents written into the local table
  std::chrono::milliseconds duration{0};
  // One per document that could not be written: the document id, ": " and the error's text.
  QStringList failures;
  // Documents left out because they could not be read as their record (malformed).
  int skippedCount = 0;

  [[nodiscard]] bool hasFailures() const { return !failures.isEmpty(); }
};

// The outcome of a download ("sync_download") or a migration ("migration",
// "migration_skipped_complete", "migration_no_user_doc"). A plain immutable value.
struct FirestoreToLocalSyncResult {
  QString uid;
  QString operation;
  std::vector<SyncCollectionResult> collections;  // in the order the run handled them
  PlannerDataCounts localBefore;
  PlannerDataCounts localAfter;
  std::chrono::milliseconds duration{0};
  bool skipped = false;

  // Each count from the first collection entry of that name; 0 when there is none.
  [[nodiscard]] PlannerDataCounts serverCounts() const;
  [[nodiscard]] int totalServerCount() const;
  [[nodiscard]] int totalLocalWrittenCount() const;
  [[nodiscard]] bool hasFailures() const;
  // The sum of the collections' skippedCount.
  [[nodiscard]] int totalSkippedCount() const;

  // "operation=... uid=... skipped=... totalServer=... totalLocalWritten=... localBefore={...}
  // localAfter={...} durationMs=... collections=[name:server=N,localWritten=N,ms=N,failures=N |
  // ...]", followed by " malformedSkipped=N" when documents were skipped.
  [[nodiscard]] QString toLogLine() const;
};

}  // namespace vt
