#pragma once

#include "core/utils/date_time.h"
#include "data/models/planner_time_block.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vt {

// Rules about sleep blocks shared by the grids, the daily page, the statistics and the report.
// Pure functions of their arguments and the device's time zone; any thread.

inline constexpr const char* kManagedSleepCategory = "_managed_sleep_";
inline constexpr const char* kAutoSleepCategory = "_auto_sleep_";
inline constexpr const char* kSleepCategory = "sleep";

// "_managed_sleep_" or "_auto_sleep_".
[[nodiscard]] bool isManagedSleepCategory(const QString& category);
[[nodiscard]] bool isManagedSleepBlock(const PlannerTimeBlock& block);
// Neither "sleep" nor a managed sleep category.
[[nodiscard]] bool isRealScheduleBlock(const QString& category);
// The title, trimmed and lower-cased, is "sleep" or "수면".
[[nodiscard]] bool isDefaultMoonSleepTitle(const QString& title);
// Category "sleep" with a default sleep title.
[[nodiscard]] bool isLegacyMoonSleepBlock(const PlannerTimeBlock& block);
// Any managed sleep block, or any legacy sleep block starting before 05:00 local.
[[nodiscard]] bool hasMoonManagedSleepOnDay(const std::vector<PlannerTimeBlock>& blocks);
// A legacy sleep block that overlaps a managed sleep block starting on its local date.
[[nodiscard]] bool shouldHideDuplicateLegacyMoonBlock(const PlannerTimeBlock& block,
                                                      const std::vector<PlannerTimeBlock>& blocks);

// The day's sleep minutes: visible managed sleep plus visible "sleep" blocks (whole minutes
// each); without managed minutes and without managed sleep on the day, `fallbackHours` x 60 in
// place of the managed part.
[[nodiscard]] double totalSleepMinutesForDay(const std::vector<PlannerTimeBlock>& blocks,
                                             std::optional<double> fallbackHours);

// Wake time minus the sleep hours (rounded to whole minutes, halves away from zero), wrapped
// into one day, as "HH:mm". Throws FormatError unless `wakeTime` splits at ":" into at least two
// parts that are all decimal integers.
[[nodiscard]] QString bedtimeFromWakeAndSleepHours(const QString& wakeTime, double sleepHours);

// The start of the first of `dayBlocks` (the day's real blocks, by start) when its local hour is
// 1..12; else `storedWakeTime` as stored when its hour reads 1..12; else "07:00".
[[nodiscard]] QString resolveMoonSyncWakeTime(const std::optional<QString>& storedWakeTime,
                                              const std::vector<PlannerTimeBlock>& dayBlocks);

// The ids of the managed blocks to clear before a night is rebuilt: the evening part (managed or
// legacy blocks of the previous day from 12:00 local), then the morning part (managed blocks of
// the day before 12:00 local), each in the given order.
[[nodiscard]] QStringList managedSleepBlockIdsToClear(
    const std::vector<PlannerTimeBlock>& previousDayBlocks,
    const std::vector<PlannerTimeBlock>& dayBlocks);

// The blocks whose local start has the year, month and day that `day` shows in its own mark
// (pass a local value: a UTC value names its UTC date); order kept.
[[nodiscard]] std::vector<PlannerTimeBlock> blocksForLocalDay(
    const std::vector<PlannerTimeBlock>& blocks, const DateTime& day);

// Minutes per category inside [rangeStart, rangeEnd], in the order categories are first met;
// managed sleep is left out, blocks with less than one minute inside are skipped.
using CategoryMinutes = std::vector<std::pair<QString, double>>;
[[nodiscard]] CategoryMinutes minutesByCategory(const std::vector<PlannerTimeBlock>& blocks,
                                                const DateTime& rangeStart,
                                                const DateTime& rangeEnd);

}  // namespace vt
