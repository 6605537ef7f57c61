#pragma once

#include "core/utils/date_time.h"

#include <QString>

namespace vt::bench {

// The local database of a long-standing account, built through the app's own schema and value
// sets: 5 cycles of 13 weeks (65 weeks, 455 days) from Monday 28 December 2026, every week with
// a filled weekly template and a review, stored sleep hours for every day, 100,000 blocks
// (1,900 in the last week, about 219 a day before it; a managed night on every day, one block in
// 97 deleted, one in five with notes, 96 in 100 with "me" in the title) and the user's settings.
// Times are local wall-clock times of the process's time zone.
struct ScaleFixture {
  static constexpr int kTotalBlocks = 100'000;
  static constexpr int kCurrentWeekBlocks = 1'900;
  static constexpr int kCycles = 5;
  static constexpr int kWeeks = 65;
  static constexpr int kDays = 455;

  // Monday of the first week (local midnight).
  [[nodiscard]] static DateTime firstWeek();
  // Monday of the last week, the fixture's current week.
  [[nodiscard]] static DateTime currentWeek();
  // Wednesday noon of the current week: the fixture's "now".
  [[nodiscard]] static DateTime today();

  // The path of a fresh copy of the fixture inside `folder`: the database is built once into
  // `cacheFolder` (kept there, named after the fixture's version and the time zone) and copied
  // for each caller, so a run that writes never changes the next run's data. Throws on failure.
  [[nodiscard]] static QString copyInto(const QString& cacheFolder, const QString& folder);
  // Builds the fixture at `path` (a file that must not exist), in one transaction.
  static void build(const QString& path);
};

// The resident set of this process in MB (VmRSS of /proc/self/status); 0 when unreadable.
[[nodiscard]] double residentMb();

}  // namespace vt::bench
