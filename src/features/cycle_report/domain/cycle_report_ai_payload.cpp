/*
 * Turns a cycle digest into the JSON sent for the narrative. cycleSummaryRequest() adds the locale
 * around the result of cycleReportAiPayload(), which copies the counts, converts most minute
 * totals to hours and rounds them through oneDecimal(). Category labels are resolved here, while
 * the raw keys travel along only in the top categories. The excerpts are sampled first and
 * shortened afterwards, so the sampler works on the full texts.
 */
#include "features/cycle_report/domain/cycle_report_ai_payload.h"

#include "core/services/category_names_service.h"
#include "features/cycle_report/domain/cycle_report_excerpt_sampler.h"

namespace vt {
namespace {

constexpr int kExcerptTarget = 36;
constexpr qsizetype kExcerptChars = 220;

std::string s(const QString& text) { return text.toStdString(); }

Json oneDecimalList(const std::vector<double>& values, double divisor) {
  Json list = Json::array();
  for (double v : values) list.push_back(oneDecimal(v / divisor));
  return list;
}

}  // namespace

// Rounds by formatting and parsing the text again, so 7.46 becomes "7.5" and then 7.5, and the
// JSON carries no long tail of digits.
double oneDecimal(double value) { return QString::number(value, 'f', 1).toDouble(); }

Json cycleReportAiPayload(const CycleReportDigest& digest, const Json& categoryLabels) {
  // Anything but a JSON object, null included, is replaced by an empty object, so the label
  // lookups below work on an object in either case.
  const Json labels = categoryLabels.is_object() ? categoryLabels : Json::object();
  Json p = Json::object();
  p["cycleStart"] = s(digest.cycleStart.toLocal().toIso8601String());
  p["cycleEnd"] = s(digest.cycleEnd.toLocal().toIso8601String());
  p["journaledDayCount"] = digest.journaledDayCount;
  p["totalDayCount"] = digest.totalDayCount;
  p["totalLoggedHours"] = oneDecimal(digest.totalLoggedMinutes / 60);

  Json byLabel = Json::object();
  for (const auto& [key, minutes] : digest.minutesByCategory) {
    // These values stay in minutes and unrounded, unlike the hour figures around them.
    byLabel[s(CategoryNamesService::displayLabel(key, labels))] = minutes;
  }
  p["minutesByCategory"] = byLabel;

  Json top = Json::array();
  const CategoryMinutes sorted = digest.categoriesByMinutesDesc();
  // The list is already sorted by minutes, so the first five entries are the largest; a digest
  // with fewer categories gives a shorter list.
  for (std::size_t i = 0; i < sorted.size() && i < 5; ++i) {
    Json entry = Json::object();
    entry["categoryKey"] = s(sorted[i].first);
    entry["category"] = s(CategoryNamesService::displayLabel(sorted[i].first, labels));
    entry["hours"] = oneDecimal(sorted[i].second / 60);
    top.push_back(entry);
  }
  p["topCategories"] = top;

  p["averageSleepHours"] = oneDecimal(digest.averageSleepHours);
  p["minSleepHours"] = oneDecimal(digest.minSleepHours);
  p["maxSleepHours"] = oneDecimal(digest.maxSleepHours);
  p["sleepDayCount"] = digest.sleepDayCount;
  p["totalSleepHours"] = oneDecimal(digest.totalSleepMinutes / 60);
  p["wallClockHours"] = oneDecimal(digest.wallClockMinutes / 60);
  p["fillRatePercent"] = oneDecimal(digest.fillRatePercent());
  p["weeklyLoggedHours"] = oneDecimalList(digest.weeklyLoggedMinutes, 60);
  // The values are hours already, so the divisor 1 leaves just the rounding.
  p["weeklySleepAverageHours"] = oneDecimalList(digest.weeklySleepAverageHours, 1);
  p["weeklyJournaledDays"] = digest.weeklyJournaledDays;

  Json counts = Json::object();
  for (const auto& [key, count] : digest.reflectionCountsByField) counts[s(key)] = count;
  p["reflectionCountsByField"] = counts;

  Json words = Json::object();
  for (const auto& [key, list] : digest.wordFrequencyByField) {
    Json entries = Json::array();
    for (const WordFrequency& w : list)
      entries.push_back({{"word", s(w.word)}, {"count", w.count}});
    words[s(key)] = entries;
  }
  p["wordFrequencyByField"] = words;

  Json excerpts = Json::array();
  for (const CycleReflectionExcerpt& e : CycleReportExcerptSampler::balancedByWeekAndField(
           digest.excerpts, digest.cycleStart, kExcerptTarget)) {
    // Length is counted in UTF-16 units: a text of 220 stays as it is, one of 221 is cut to 220
    // and gets the ellipsis on top.
    const QString text =
        e.text.size() > kExcerptChars ? e.text.left(kExcerptChars) + QStringLiteral("…") : e.text;
    Json entry = Json::object();
    entry["fieldKey"] = s(e.fieldKey);
    // The first ten characters of an ISO 8601 timestamp are its date, and converting to local time
    // first makes that the user's calendar day.
    entry["date"] = s(e.date.toLocal().toIso8601String().left(10));
    entry["text"] = s(text);
    excerpts.push_back(entry);
  }
  p["excerpts"] = excerpts;
  return p;
}

Json cycleSummaryRequest(const CycleReportDigest& digest, const Json& categoryLabels, bool korean) {
  Json request = Json::object();
  request["locale"] = korean ? "ko" : "en";
  request["digest"] = cycleReportAiPayload(digest, categoryLabels);
  return request;
}

}  // namespace vt
