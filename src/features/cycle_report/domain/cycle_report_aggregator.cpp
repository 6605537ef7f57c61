/*
 * Collects the data of a 91-day cycle and condenses it into a report digest. read() awaits the
 * repository and fills Inputs; digestFrom() then computes from those Inputs alone, without the
 * repository, so the two halves can run on different threads, while build() runs both in sequence.
 * The journal figures come from the weekly templates, the time and sleep figures from
 * CycleReportTimeRecord.
 */
#include "features/cycle_report/domain/cycle_report_aggregator.h"

#include "core/utils/format_error.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/template_keys.h"
#include "features/cycle_report/domain/cycle_report_time_record.h"
#include "platform/logging/log.h"

#include <QSet>

#include <algorithm>

namespace vt {

namespace {

constexpr int kCycleDays = 91;

}  // namespace

QCoro::Task<CycleReportDigest> CycleReportAggregator::build(DateTime cycleStart) {
  const Inputs inputs = co_await read(cycleStart);
  co_return digestFrom(inputs);
}

QCoro::Task<CycleReportAggregator::Inputs> CycleReportAggregator::read(DateTime cycleStart) {
  Inputs inputs;
  inputs.start = PlannerDateUtils::toLocalCalendarDate(cycleStart);
  // Midnight after the last day, whose own offset from the start is 90.
  inputs.end = PlannerDateUtils::localMidnightPlusDays(inputs.start, kCycleDays);
  inputs.templates = co_await repository_.getAllWeeklyTemplatesForCycle(inputs.start);
  // Blocks are read from one day before the cycle; fromRange() later receives the cycle's own
  // start and end beside them.
  inputs.blocks = co_await repository_.getTimeBlocksForRange(
      PlannerDateUtils::localMidnightPlusDays(inputs.start, -1), inputs.end);
  inputs.sleep = co_await repository_.getSleepHoursForRange(inputs.start, inputs.end);
  co_return inputs;
}

CycleReportDigest CycleReportAggregator::digestFrom(const Inputs& inputs) {
  const DateTime& start = inputs.start;
  const DateTime& end = inputs.end;
  const WeeklyTemplates& templates = inputs.templates;

  const QStringList& fields = reflectionFieldKeys();
  CycleReportDigest digest;
  // Day keys are kept in sets so that a day with several filled fields counts once, while
  // fieldCounts counts each text.
  QSet<QString> journaled;
  std::vector<QSet<QString>> weekDays(CycleReportTimeRecord::kWeeks);
  std::vector<int> fieldCounts(static_cast<std::size_t>(fields.size()), 0);

  for (const auto& [weekKey, record] : templates) {
    DateTime weekStart;
    try {
      weekStart = TemplateKeys::parseWeekKey(weekKey);
    } catch (const FormatError& e) {
      log::debug(QStringLiteral(
                     "CycleReportAggregator: skipped weekly template with malformed key \"%1\": %2")
                     .arg(weekKey, e.message()));
      // A malformed key costs only its own week; the other templates still count.
      continue;
    }
    if (!record.is_object()) continue;
    for (int d = 1; d <= 7; ++d) {
      // Day 1 is weekStart itself, hence d - 1; a text for the third day sits under a key such as
      // "day_3_reflection_wins".
      const DateTime date = PlannerDateUtils::localMidnightPlusDays(weekStart, d - 1);
      const int week = cycleWeekOf(start, date);
      for (qsizetype f = 0; f < fields.size(); ++f) {
        const std::string key = QStringLiteral("day_%1_%2").arg(d).arg(fields[f]).toStdString();
        const auto it = record.find(key);
        if (it == record.end() || !it->is_string()) continue;
        const QString text = QString::fromStdString(it->get<std::string>()).trimmed();
        if (text.isEmpty()) continue;
        digest.excerpts.push_back({date, fields[f], text});
        const QString dayKey = PlannerDateUtils::dateKey(date);
        journaled.insert(dayKey);
        // cycleWeekOf() gives -1 outside the 91 days, which must not index the vector.
        if (week >= 0) weekDays[static_cast<std::size_t>(week)].insert(dayKey);
        ++fieldCounts[static_cast<std::size_t>(f)];
      }
    }
  }
  // Stable, so texts of the same day keep the field order in which the loop added them.
  std::stable_sort(digest.excerpts.begin(), digest.excerpts.end(),
                   [](const CycleReflectionExcerpt& a, const CycleReflectionExcerpt& b) {
                     return a.date.isBefore(b.date);
                   });

  std::vector<CycleReflectionWordFrequency::FieldText> texts;
  texts.reserve(digest.excerpts.size());
  // Taken after the sort, so the field groups follow the order in which fields first occur by
  // date.
  for (const auto& e : digest.excerpts) texts.push_back({e.fieldKey, e.text});
  digest.wordFrequencyByField = CycleReflectionWordFrequency::topWordsByField(texts);

  const CycleReportTimeRecord time =
      CycleReportTimeRecord::fromRange(inputs.blocks, start, end, inputs.sleep);

  digest.cycleStart = start;
  digest.cycleEnd = end;
  digest.journaledDayCount = static_cast<int>(journaled.size());
  digest.totalDayCount = kCycleDays;
  digest.minutesByCategory = time.minutesByCategory;
  digest.averageSleepHours = time.averageSleepHours;
  digest.weeklyLoggedMinutes = time.weeklyLoggedMinutes;
  digest.weeklySleepAverageHours = time.weeklySleepAverageHours;
  // One entry per week, with 0 for a week without journal text.
  for (const auto& days : weekDays)
    digest.weeklyJournaledDays.push_back(static_cast<int>(days.size()));
  for (qsizetype f = 0; f < fields.size(); ++f) {
    // Fields without a text are listed too, with count 0, in the fixed field order.
    digest.reflectionCountsByField.push_back({fields[f], fieldCounts[static_cast<std::size_t>(f)]});
  }
  digest.minSleepHours = time.minSleepHours;
  digest.maxSleepHours = time.maxSleepHours;
  digest.sleepDayCount = time.sleepDayCount;
  digest.totalSleepMinutes = time.totalSleepMinutes;
  digest.wallClockMinutes = time.wallClockMinutes;
  digest.totalLoggedMinutes = time.nonSleepScheduledMinutes();
  return digest;
}

}  // namespace vt
