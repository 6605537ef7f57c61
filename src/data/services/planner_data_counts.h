#pragma once

#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <memory>

namespace vt {

class AppDatabase;

namespace firestore {
class Firestore;
}

// The number of planner records on one side (the local database or the user's cloud
// collections), in the order cycles, weekly templates, time blocks, sleep, reviews. A plain
// immutable value; the default value (all zero) stands for a missing user or a failed read.
struct PlannerDataCounts {
  int cycles = 0;
  int weeklyTemplates = 0;
  int timeBlocks = 0;
  int sleep = 0;
  int reviews = 0;

  [[nodiscard]] int total() const {
    return cycles + weeklyTemplates + timeBlocks + sleep + reviews;
  }
  // {"cycles", "weeklyTemplates", "timeBlocks", "sleep", "reviews", "total"}, in this order.
  [[nodiscard]] Json toMap() const;
  // "{cycles: 2, weeklyTemplates: 0, timeBlocks: 5, sleep: 0, reviews: 0, total: 7}".
  [[nodiscard]] QString toString() const;

  friend bool operator==(const PlannerDataCounts&, const PlannerDataCounts&) = default;
};

// The row counts of the five planner tables, one count query after the other. Every row counts:
// deleted blocks and the settings row too; the calendar queue table is not counted. Failures
// pass on.
[[nodiscard]] QCoro::Task<PlannerDataCounts> readLocalPlannerCounts(AppDatabase& database);

// The document counts of the user's five collections under "users/{uid}", each a count
// aggregation of the service (no document is sent), all five sent at once. Fails when a read fails
// or takes longer than `perCollection` from its start (vt::Error with code "timeout"); with several
// failures, the first in the order above is the one reported.
[[nodiscard]] QCoro::Task<PlannerDataCounts> readFirestorePlannerCounts(
    std::shared_ptr<firestore::Firestore> firestore, QString uid,
    std::chrono::milliseconds perCollection = std::chrono::seconds(10));

// The map text form shared by the counts and the diagnostics line: "{key: value, ...}" with the
// values' plain texts (texts unquoted).
[[nodiscard]] QString mapText(const Json& map);

}  // namespace vt
