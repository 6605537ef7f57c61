/*
 * Holds the record rules that stores share: text times, day and cycle ranges, search matching and
 * the bookkeeping keys of a save. Date questions are reduced to calendar days through
 * PlannerDateUtils, so the time of day never decides them. A save's keys are built as a Stamp
 * first and written to the JSON record separately.
 */
#include "core/utils/planner_rules.h"

#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/type_error.h"
#include "data/models/review_record.h"
#include "data/models/weekly_template_record.h"

#include <algorithm>

namespace vt {

namespace {

// The civil day number of the year, month and day a value carries.
qint64 civilDay(const DateTime& t) {
  // The 1970 origin is arbitrary, since the numbers are only compared with each other.
  return PlannerDateUtils::calendarDaysBetween(DateTime::utc(1970, 1, 1), t);
}

}  // namespace

bool PlannerRules::isDeleted(const QString& status) {
  return status == QLatin1String(kDeletedStatus);
}

QString PlannerRules::changeTimeNow() { return Clock::nowUtc().toIso8601String(); }

QString PlannerRules::instantText(const DateTime& t) { return t.toUtc().toIso8601String(); }

std::pair<DateTime, DateTime> PlannerRules::dayRange(const DateTime& day) {
  const DateTime from = DateTime::local(day.year(), day.month(), day.day());
  // Adding a calendar day instead of 24 hours keeps the end at midnight when the clocks change.
  return {from, PlannerDateUtils::localMidnightPlusDays(from, 1)};
}

QString PlannerRules::searchFold(const QString& text) { return text.toLower(); }

std::optional<QString> PlannerRules::searchNeedle(const QString& query) {
  QString needle = searchFold(query.trimmed());
  // The length is checked after trimming, so " a " counts as one character and gives none.
  if (needle.size() < kMinSearchLength) return std::nullopt;
  return needle;
}

bool PlannerRules::matchesSearch(const QString& needle, const QString& title,
                                 const std::optional<QString>& notes) {
  // The needle is already folded, so only the record's texts are folded here.
  if (searchFold(title).contains(needle)) return true;
  return notes && searchFold(*notes).contains(needle);
}

void PlannerRules::sortByStart(std::vector<PlannerTimeBlock>& blocks) {
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const PlannerTimeBlock& a, const PlannerTimeBlock& b) {
                     return a.startAt.isBefore(b.startAt);
                   });
}

QString PlannerRules::cycleIdFor(int cycleIndex) {
  return QStringLiteral("cycle_") + QString::number(cycleIndex);
}

QString PlannerRules::cycleTitleFor(int cycleIndex) {
  return QStringLiteral("Cycle ") + QString::number(cycleIndex);
}

std::pair<DateTime, DateTime> PlannerRules::cycleDates(const DateTime& startDate) {
  const DateTime start = DateTime::local(startDate.year(), startDate.month(), startDate.day());
  // With both ends included, 90 days later makes 91 dates, which is exactly 13 weeks.
  return {start, PlannerDateUtils::localMidnightPlusDays(start, kCycleSpanDays)};
}

bool PlannerRules::cycleContainsDate(const DateTime& cycleStart, const DateTime& cycleEnd,
                                     const DateTime& date) {
  const qint64 day = civilDay(date);
  return civilDay(cycleStart) <= day && day <= civilDay(cycleEnd);
}

std::vector<QString> PlannerRules::cycleWeekKeys(const DateTime& cycleStart) {
  std::vector<QString> keys;
  keys.reserve(kWeeksPerCycle);
  for (int i = 0; i < kWeeksPerCycle; ++i) {
    // The last key lies 7 x 12 = 84 days after the start, so its week ends on day 90, the cycle's
    // end date.
    keys.push_back(PlannerDateUtils::dateKey(cycleStart.addCalendarDays(7 * i)));
  }
  return keys;
}

PlannerRules::Stamp PlannerRules::weeklyTemplateStamp(const QString& weekKey, const QString& now,
                                                      bool withCreatedAt) {
  Stamp stamp{{WeeklyTemplateRecord::kWeekKey, weekKey}, {WeeklyTemplateRecord::kUpdatedAt, now}};
  // Without this flag the stamp has no creation key, so applying it leaves an existing creation
  // time as it was.
  if (withCreatedAt) stamp.emplace_back(WeeklyTemplateRecord::kCreatedAt, now);
  return stamp;
}

PlannerRules::Stamp PlannerRules::reviewStamp(const QString& cycleKey, const QString& now) {
  return {{ReviewRecord::kCycleKey, cycleKey}, {ReviewRecord::kUpdatedAt, now}};
}

void PlannerRules::applyStamp(Json& record, const Stamp& stamp) {
  for (const auto& [key, value] : stamp) record[key] = value.toStdString();
}

void PlannerRules::mergeTopLevel(Json& record, const Json& content) {
  // The merge is shallow: a nested object in the content replaces the record's whole value. For a
  // key that a stamp also sets, whichever of the two is applied last wins.
  for (auto it = content.begin(); it != content.end(); ++it) record[it.key()] = it.value();
}

Json PlannerRules::requireMap(Json value, const char* what) {
  // Null is turned into an object before the type check, so it never reaches the throw.
  if (value.is_null()) return Json::object();
  if (!value.is_object()) {
    throw TypeError(QString::fromLatin1(what) + QStringLiteral(" must be a map"));
  }
  return value;
}

}  // namespace vt
