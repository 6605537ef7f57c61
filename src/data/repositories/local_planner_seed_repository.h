#pragma once

#include <QCoro/QCoroTask>

#include <memory>

namespace vt {

class AppDatabase;
class SharedPreferences;

// Writes the local starter data once per installation: the first cycle ("cycle_1", "active",
// from 00:00 local on the calendar date that now has in UTC, for 90 calendar days) and one
// example block ("Plan your first focus block", 09:00 to 09:30 local on that date). The
// preference "local_seed_version" (an integer of the installation) records that it was done.
//
// Lifetime: holds references to the database and the preference store, both owned elsewhere and
// outliving it. Thread: the UI thread. Non-copyable.
class LocalPlannerSeedRepository {
 public:
  LocalPlannerSeedRepository(AppDatabase& database, std::shared_ptr<SharedPreferences> prefs);
  LocalPlannerSeedRepository(const LocalPlannerSeedRepository&) = delete;
  LocalPlannerSeedRepository& operator=(const LocalPlannerSeedRepository&) = delete;

  // Does nothing when "local_seed_version" is 1 or more; when "cycle_1" already exists only sets
  // the preference to 1; otherwise inserts the cycle, then the block, then sets the preference.
  // A failure of those steps is logged as "LocalPlannerSeedRepository.ensureInitialData failed: "
  // and the error, and not passed on (the preference stays unset, so the next call tries again).
  // A stored "local_seed_version" that is not an integer fails with TypeError.
  [[nodiscard]] QCoro::Task<> ensureInitialData();

  static constexpr const char* kSeedVersionKey = "local_seed_version";

 private:
  AppDatabase& db_;
  std::shared_ptr<SharedPreferences> prefs_;
};

}  // namespace vt
