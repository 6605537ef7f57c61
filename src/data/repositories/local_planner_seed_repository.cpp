/*
 * Seeds the local database with a first cycle and one example block, guarded by an integer
 * preference. The steps run in sequence: read the preference, look up the first cycle, insert the
 * cycle, insert the block, set the preference. Each database or preference call is awaited before
 * the next starts, and both rows take their dates from a single reading of the clock.
 */
#include "data/repositories/local_planner_seed_repository.h"

#include "core/utils/clock.h"
#include "core/utils/planner_rules.h"
#include "core/utils/type_error.h"
#include "data/local/app_database.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"

namespace vt {

LocalPlannerSeedRepository::LocalPlannerSeedRepository(AppDatabase& database,
                                                       std::shared_ptr<SharedPreferences> prefs)
    : db_(database), prefs_(std::move(prefs)) {}

QCoro::Task<> LocalPlannerSeedRepository::ensureInitialData() {
  const QString versionKey = QString::fromLatin1(kSeedVersionKey);
  const std::optional<std::int64_t> version = prefs_->getInt(versionKey);
  // An absent value with the key present means that something other than an integer is stored.
  // This throws outside the try block below, so the awaiting caller receives it.
  if (!version && prefs_->containsKey(versionKey)) {
    throw TypeError(QStringLiteral("Preference \"local_seed_version\" is not an integer"));
  }
  if (version.value_or(0) >= 1) co_return;

  const DateTime now = Clock::nowUtc();
  const QString nowText = now.toIso8601String();

  sql::Query firstCycle;
  firstCycle.where(LocalCyclesTable::id == PlannerRules::cycleIdFor(1));
  auto lookup = db_.selectOne(db_.localCycles(), firstCycle);
  const auto existing = co_await std::move(lookup);
  if (existing) {
    auto mark = prefs_->setInt(versionKey, 1);
    co_await std::move(mark);
    co_return;
  }

  try {
    const auto [cycleStart, cycleEnd] = PlannerRules::cycleDates(now);
    auto cycle = LocalCyclesCompanion::insert(
        PlannerRules::cycleIdFor(1), 1, cycleStart.toIso8601String(), cycleEnd.toIso8601String(),
        nowText, nowText, PlannerRules::cycleTitleFor(1), QStringLiteral("active"), QString(),
        QStringLiteral("[]"), QStringLiteral("[]"));
    auto insertCycle = db_.insert(db_.localCycles(), std::move(cycle));
    co_await std::move(insertCycle);

    // The UTC date's year, month and day are reused as a local date. With now at 23:30 UTC on 1
    // May and a zone of UTC+9, the block starts at 09:00 local on 1 May (00:00 UTC), although the
    // local date is already 2 May.
    const DateTime localStart = DateTime::local(now.year(), now.month(), now.day(), 9);
    const DateTime blockStart = localStart.toUtc();
    const DateTime blockEnd = blockStart.addSeconds(1800);
    // The id the cloud seed gives the same block (its local start without a zone), so the
    // account's starter block stays one block once the cloud copy is imported or mirrored.
    auto block = LocalTimeBlocksCompanion::insert(
        QStringLiteral("starter_") + localStart.toIso8601String(), blockStart.toIso8601String(),
        blockEnd.toIso8601String(), blockStart.millisecondsSinceEpoch(),
        blockEnd.millisecondsSinceEpoch(), nowText, nowText,
        QStringLiteral("Plan your first focus block"), QStringLiteral("impact_direct"),
        std::int64_t(1), QString::fromLatin1(PlannerRules::kPlannedStatus));
    auto insertBlock = db_.insert(db_.localTimeBlocks(), std::move(block));
    co_await std::move(insertBlock);

    // Set last, so that a throw from either insert leaves the preference as it was.
    auto mark = prefs_->setInt(versionKey, 1);
    co_await std::move(mark);
  } catch (...) {
    log::debug(QStringLiteral("LocalPlannerSeedRepository.ensureInitialData failed: ") +
               describeError(std::current_exception()));
  }
}

}  // namespace vt
