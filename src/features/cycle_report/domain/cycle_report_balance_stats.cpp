/*
 * Reduces a digest to one list of minutes per key and answers every balance question from that
 * list. fromDigest() adds sleep and unscheduled time to the categories as two extra keys, so the
 * buckets and the shares treat them like any category. A bucket sums its keys through
 * minutesForKeys() and is measured against the wall clock by percentOf().
 */
#include "features/cycle_report/domain/cycle_report_balance_stats.h"

#include <algorithm>

namespace vt {

const QStringList& CycleReportBalanceStats::defaultGrowthMarkerWords() {
  static const QStringList words{QStringLiteral("study"), QStringLiteral("공부")};
  return words;
}

CycleReportBalanceStats CycleReportBalanceStats::fromDigest(const CycleReportDigest& digest,
                                                            const Json& categoryLabels,
                                                            const QStringList& growthMarkerWords) {
  CycleReportBalanceStats stats;
  for (const auto& entry : digest.minutesByCategory) {
    if (entry.second > 0) stats.minutes_.push_back(entry);
  }
  if (digest.totalSleepMinutes > 0) stats.minutes_.push_back({"sleep", digest.totalSleepMinutes});
  const double unscheduled = digest.unscheduledMinutes();
  if (unscheduled > 0) stats.minutes_.push_back({"__unscheduled__", unscheduled});
  stats.wallClockMinutes_ = digest.wallClockMinutes;
  if (categoryLabels.is_object()) stats.labels_ = categoryLabels;
  stats.markers_ = growthMarkerWords;
  return stats;
}

// A share of the whole cycle, not of the logged time: 480 of 1440 minutes give 33.3. Without a
// wall clock the result is 0, which avoids a division by zero.
double CycleReportBalanceStats::percentOf(double minutes) const {
  return wallClockMinutes_ > 0 ? minutes / wallClockMinutes_ * 100 : 0;
}

double CycleReportBalanceStats::minutesForKeys(const QSet<QString>& keys) const {
  double sum = 0;
  for (const auto& [key, minutes] : minutes_) {
    if (keys.contains(key)) sum += minutes;
  }
  return sum;
}

BalanceBucket CycleReportBalanceStats::bucket(const QString& key, const QSet<QString>& keys) const {
  const double minutes = minutesForKeys(keys);
  return {key, minutes, percentOf(minutes)};
}

BalanceBucket CycleReportBalanceStats::work() const {
  return bucket("work", {"impact_direct", "impact_indirect"});
}
BalanceBucket CycleReportBalanceStats::growth() const {
  return bucket("growth", resolveGrowthKeys());
}
BalanceBucket CycleReportBalanceStats::life() const {
  return bucket("life", {"life", "relationship"});
}
BalanceBucket CycleReportBalanceStats::sleep() const { return bucket("sleep", {"sleep"}); }

// Starts from the two fixed keys and adds categories by the user's label. Only the label is
// lower-cased here, so a marker with capital letters can't match; with the marker "study", the
// label "Study time" brings its key in.
QSet<QString> CycleReportBalanceStats::resolveGrowthKeys() const {
  QSet<QString> keys{"growth", "dream"};
  for (auto it = labels_.begin(); it != labels_.end(); ++it) {
    if (!it.value().is_string()) continue;
    const QString label = QString::fromStdString(it.value().get<std::string>()).toLower();
    // An empty marker is skipped because every string contains the empty string, and it would pull
    // in all labelled categories.
    if (std::any_of(markers_.begin(), markers_.end(),
                    [&](const QString& m) { return !m.isEmpty() && label.contains(m); })) {
      keys.insert(QString::fromStdString(it.key()));
    }
  }
  return keys;
}

std::vector<CategoryShare> CycleReportBalanceStats::categorySharesDesc() const {
  std::vector<CategoryShare> shares;
  for (const auto& [key, minutes] : minutes_) {
    if (minutes > 0) shares.push_back({key, minutes, percentOf(minutes)});
  }
  // The stable sort leaves keys with equal minutes in list order: categories as in the digest,
  // then sleep, then unscheduled.
  std::stable_sort(
      shares.begin(), shares.end(),
      [](const CategoryShare& a, const CategoryShare& b) { return a.minutes > b.minutes; });
  return shares;
}

}  // namespace vt
