/*
 * Seeds an account in three steps: read the user document, build all starter documents in memory,
 * commit them together. A single clock reading dates every document, and the cycle's start date in
 * turn fixes the weeks. The stored seed version decides whether anything happens at all, and
 * because it is part of the same commit as the data, an account cannot be marked as seeded without
 * having its documents.
 */
#include "data/repositories/planner_seed_repository.h"

#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/planner_rules.h"
#include "core/utils/type_error.h"
#include "data/models/app_user_profile.h"
#include "data/models/cycle_document.h"
#include "data/models/time_block_document.h"
#include "data/models/week_document.h"
#include "data/repositories/planner_repository.h"

namespace vt {

namespace {

using firestore::DocumentReference;
using firestore::DocumentSnapshot;
using firestore::SetMode;
using firestore::Value;

// The stored seed version: missing and null count as 0.
std::int64_t seedVersionOf(const DocumentSnapshot& user) {
  const Value* version = user.get("seedVersion");
  if (version == nullptr || version->isNull()) return 0;
  // A wrong type must not count as 0, since 0 would start the seeding and merge starter values
  // over an existing account.
  if (!version->isInteger()) throw TypeError(QStringLiteral("\"seedVersion\" is not an integer"));
  return version->asInteger();
}

}  // namespace

PlannerSeedRepository::PlannerSeedRepository(std::shared_ptr<firestore::Firestore> firestore)
    : db_(std::move(firestore)) {}

QCoro::Task<> PlannerSeedRepository::ensureInitialData(firebase::AuthUser user) {
  const DateTime now = Clock::nowUtc();
  const DocumentReference userDoc = db_->doc(PlannerRepository::userPath(user.uid));
  const DocumentSnapshot existing = co_await userDoc.get();
  // The comparison is "at least", so with kSeedVersion 1 a stored 2 is also left alone.
  if (seedVersionOf(existing) >= kSeedVersion) co_return;

  Json profile =
      AppUserProfile{.uid = user.uid, .email = user.email, .createdAt = now, .updatedAt = now}
          .toMap();
  // The profile was built with now as its creation time, and a merge replaces every field it
  // names. Putting the stored text back is what preserves the original time; "updatedAt" stays
  // now.
  if (const Value* createdAt = existing.get("createdAt");
      createdAt != nullptr && !createdAt->isNull()) {
    if (!createdAt->isString()) throw TypeError(QStringLiteral("\"createdAt\" is not a text"));
    profile["createdAt"] = createdAt->asString();
  }

  // The calendar date that now has in UTC, at local midnight.
  const auto [cycleStart, cycleEnd] = PlannerRules::cycleDates(now);

  // Each set only adds to the batch, and nothing is written before commit. Merge mode keeps stored
  // fields that these maps do not name.
  firestore::WriteBatch batch = db_->batch();
  batch.set(userDoc, Value::mapFromJson(profile), SetMode::merge);

  // The id is fixed, so seeding again after a failure addresses the same cycle instead of adding a
  // second one.
  const DocumentReference cycle =
      userDoc.collection(QStringLiteral("cycles")).doc(PlannerRules::cycleIdFor(1));
  const CycleDocument cycleDocument{.cycleId = PlannerRules::cycleIdFor(1),
                                    .title = PlannerRules::cycleTitleFor(1),
                                    .cycleIndex = 1,
                                    .startDate = cycleStart,
                                    .endDate = cycleEnd,
                                    .status = QStringLiteral("active"),
                                    .createdAt = now,
                                    .updatedAt = now};
  batch.set(cycle, Value::mapFromJson(cycleDocument.toMap()), SetMode::merge);

  // Week 1 starts at offset 0 and week 13 at 7 x 12 = 84 days. Each ends 6 days after its start,
  // so the last ends on day 90, the cycle's own end date. Counting in calendar days keeps every
  // boundary at local midnight when the clocks change.
  for (int week = 1; week <= PlannerRules::kWeeksPerCycle; ++week) {
    const DateTime weekStart = PlannerDateUtils::localMidnightPlusDays(cycleStart, 7 * (week - 1));
    const WeekDocument weekDocument{
        .weekId = WeekDocument::weekIdFor(week),
        .weekIndex = week,
        .type = WeekDocument::typeFor(week),
        .startDate = weekStart,
        .endDate = PlannerDateUtils::localMidnightPlusDays(weekStart, 6),
        .status = QStringLiteral("planned"),
        .createdAt = now,
        .updatedAt = now};
    batch.set(cycle.collection(QStringLiteral("weeks")).doc(weekDocument.weekId),
              Value::mapFromJson(weekDocument.toMap()), SetMode::merge);
  }

  // The date parts come from the UTC time and the hour is local, which puts the block on the
  // cycle's first day. At 23:30 UTC on 3 March it starts at 09:00 local on the 3rd, even where the
  // local date is already the 4th.
  const DateTime blockStart = DateTime::local(now.year(), now.month(), now.day(), 9);
  const TimeBlockDocument block{
      .blockId = QStringLiteral("starter_") + blockStart.toIso8601String(),
      .title = QStringLiteral("Plan your first focus block"),
      .category = QStringLiteral("impact_direct"),
      .priority = 1,
      .startAt = blockStart,
      .endAt = blockStart.addSeconds(1800),
      .status = QStringLiteral("planned"),
      .createdAt = now,
      .updatedAt = now};
  batch.set(userDoc.collection(QStringLiteral("timeBlocks")).doc(block.blockId),
            Value::mapFromJson(block.toMap()), SetMode::merge);

  // If this fails, the seed version stays as it was and the next call seeds again.
  co_await batch.commit();
}

}  // namespace vt
