/*
 * Thins a long list of excerpts to a target size without letting one busy week or field fill it.
 * Excerpts are sorted into week and field buckets, full buckets are thinned, and the buckets are
 * then emptied one entry per round until the target is met or nothing is left. The result is put
 * back into date order at the end.
 */
#include "features/cycle_report/domain/cycle_report_excerpt_sampler.h"

#include <algorithm>
#include <array>
#include <deque>

namespace vt {
namespace {

constexpr int kWeeks = 13;
constexpr int kFields = 6;
constexpr std::size_t kBucketCap = 8;

void sortByDate(CycleReflectionExcerpts& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const CycleReflectionExcerpt& a, const CycleReflectionExcerpt& b) {
                     return a.date.isBefore(b.date);
                   });
}

}  // namespace

CycleReflectionExcerpts CycleReportExcerptSampler::balancedByWeekAndField(
    const CycleReflectionExcerpts& excerpts, const DateTime& cycleStart, int target) {
  if (excerpts.empty()) return {};
  // This shortcut does no bucketing, so here entries outside the cycle are kept as well.
  if (target >= static_cast<int>(excerpts.size())) {
    CycleReflectionExcerpts all = excerpts;
    sortByDate(all);
    return all;
  }

  const QStringList& fields = reflectionFieldKeys();
  const int winsIndex = static_cast<int>(fields.indexOf(QStringLiteral("reflection_wins")));
  std::array<std::array<CycleReflectionExcerpts, kFields>, kWeeks> buckets;
  for (const CycleReflectionExcerpt& e : excerpts) {
    const int week = cycleWeekOf(cycleStart, e.date);
    if (week < 0) continue;
    int field = static_cast<int>(fields.indexOf(e.fieldKey));
    if (field < 0) field = winsIndex;
    buckets[static_cast<std::size_t>(week)][static_cast<std::size_t>(field)].push_back(e);
  }

  std::array<std::array<std::deque<CycleReflectionExcerpt>, kFields>, kWeeks> queues;
  for (std::size_t w = 0; w < kWeeks; ++w) {
    for (std::size_t f = 0; f < kFields; ++f) {
      CycleReflectionExcerpts& bucket = buckets[w][f];
      sortByDate(bucket);
      const std::size_t n = bucket.size();
      if (n > kBucketCap) {
        // Integer steps spread the eight picks over the sorted bucket: with n = 20 the indexes are
        // 0, 2, 5, 7, 10, 12, 15 and 17.
        for (std::size_t i = 0; i < kBucketCap; ++i)
          queues[w][f].push_back(bucket[i * n / kBucketCap]);
      } else {
        queues[w][f].assign(bucket.begin(), bucket.end());
      }
    }
  }

  CycleReflectionExcerpts result;
  const auto wanted = static_cast<std::size_t>(std::max(target, 0));
  // Ends the loop after a round in which all queues were empty; thinning and dropped entries can
  // leave fewer excerpts than wanted.
  bool tookAny = true;
  while (result.size() < wanted && tookAny) {
    tookAny = false;
    for (std::size_t w = 0; w < kWeeks && result.size() < wanted; ++w) {
      for (std::size_t f = 0; f < kFields && result.size() < wanted; ++f) {
        auto& queue = queues[w][f];
        if (queue.empty()) continue;
        result.push_back(queue.front());
        queue.pop_front();
        tookAny = true;
      }
    }
  }
  // The rounds deliver entries by week and field, with later rounds going back to early weeks, so
  // the dates must be sorted again.
  sortByDate(result);
  return result;
}

}  // namespace vt
