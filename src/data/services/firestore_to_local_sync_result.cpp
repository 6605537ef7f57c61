/*
 * Derives totals, per-collection counts and a log line from the collection entries of one run.
 * Nothing is cached: each call walks the entries again. Failures and malformed documents are kept
 * apart, so a run that only skipped documents has no failures.
 */
#include "data/services/firestore_to_local_sync_result.h"

namespace vt {

namespace {

// Stops at the first match, while the totals below add up every entry: with two "cycles" entries
// of 3 and 2, serverCounts gives 3 cycles and totalServerCount gives 5.
int serverCountFor(const std::vector<SyncCollectionResult>& collections, const char* name) {
  for (const auto& c : collections) {
    if (c.collection == QLatin1String(name)) return c.serverCount;
  }
  return 0;
}

}  // namespace

PlannerDataCounts FirestoreToLocalSyncResult::serverCounts() const {
  PlannerDataCounts counts;
  counts.cycles = serverCountFor(collections, "cycles");
  counts.weeklyTemplates = serverCountFor(collections, "weeklyTemplates");
  counts.timeBlocks = serverCountFor(collections, "timeBlocks");
  counts.sleep = serverCountFor(collections, "sleep");
  counts.reviews = serverCountFor(collections, "reviews");
  return counts;
}

int FirestoreToLocalSyncResult::totalServerCount() const {
  int total = 0;
  for (const auto& c : collections) total += c.serverCount;
  return total;
}

int FirestoreToLocalSyncResult::totalLocalWrittenCount() const {
  int total = 0;
  for (const auto& c : collections) total += c.localWrittenCount;
  return total;
}

bool FirestoreToLocalSyncResult::hasFailures() const {
  for (const auto& c : collections) {
    if (c.hasFailures()) return true;
  }
  return false;
}

int FirestoreToLocalSyncResult::totalSkippedCount() const {
  int total = 0;
  for (const auto& c : collections) total += c.skippedCount;
  return total;
}

// An entry with 3 documents read, 2 written, 15 ms and one failure becomes
// "cycles:server=3,localWritten=2,ms=15,failures=1". Failure texts are left out, only their number
// appears, and a run without entries ends in "collections=[]".
QString FirestoreToLocalSyncResult::toLogLine() const {
  QStringList parts;
  for (const auto& c : collections) {
    parts << c.collection + QStringLiteral(":server=") + QString::number(c.serverCount) +
                 QStringLiteral(",localWritten=") + QString::number(c.localWrittenCount) +
                 QStringLiteral(",ms=") + QString::number(c.duration.count()) +
                 QStringLiteral(",failures=") + QString::number(c.failures.size());
  }
  return QStringLiteral("operation=") + operation + QStringLiteral(" uid=") + uid +
         QStringLiteral(" skipped=") +
         (skipped ? QStringLiteral("true") : QStringLiteral("false")) +
         QStringLiteral(" totalServer=") + QString::number(totalServerCount()) +
         QStringLiteral(" totalLocalWritten=") + QString::number(totalLocalWrittenCount()) +
         QStringLiteral(" localBefore=") + localBefore.toString() + QStringLiteral(" localAfter=") +
         localAfter.toString() + QStringLiteral(" durationMs=") +
         QString::number(duration.count()) + QStringLiteral(" collections=[") +
         parts.join(QStringLiteral(" | ")) + QStringLiteral("]") +
         (totalSkippedCount() > 0
              ? QStringLiteral(" malformedSkipped=") + QString::number(totalSkippedCount())
              : QString());
}

}  // namespace vt
