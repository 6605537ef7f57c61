/*
 * Builds narrower planner queries on the class's broader reads: the full result is awaited, then
 * filtered in memory or handed on whole, so a failed read reaches the caller.
 */
#include "data/repositories/planner_repository_interface.h"

#include "core/utils/search_nearness.h"
#include "core/utils/sleep_block_rules.h"

#include <utility>

namespace vt {

QCoro::Task<TimeBlockList> PlannerRepositoryInterface::searchTimeBlocksNearDay(QString query,
                                                                               QDate today,
                                                                               int count) {
  // Returns before any search starts, and keeps a negative count from wrapping to a huge
  // std::size_t in the cast below.
  if (count < 1) co_return TimeBlockList();
  auto search = searchTimeBlocksByText(std::move(query));
  TimeBlockList blocks = co_await std::move(search);
  std::vector<qint64> ranks;
  ranks.reserve(blocks.size());
  for (const PlannerTimeBlock& block : blocks) {
    ranks.push_back(SearchNearness::rank(SearchNearness::blockDay(block.startAt), today));
  }
  // The copy goes to cutRank so that ranks stays aligned with blocks by index.
  std::vector<qint64> unordered = ranks;
  const qint64 cut = SearchNearness::cutRank(unordered, static_cast<std::size_t>(count));
  TimeBlockList kept;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // Ties at the cut all stay, so the result can exceed count: ranks 0, 2, 2, 5 with a cut of 2
    // keep three blocks, in search order.
    if (ranks[i] <= cut) kept.push_back(std::move(blocks[i]));
  }
  co_return kept;
}

QCoro::Task<TimeBlockList> PlannerRepositoryInterface::getSleepBlocksForRange(DateTime start,
                                                                              DateTime end) {
  auto read = getTimeBlocksForRange(start, end);
  TimeBlockList blocks = co_await std::move(read);
  std::erase_if(blocks, [](const PlannerTimeBlock& block) {
    return !isManagedSleepCategory(block.category) &&
           block.category != QLatin1String(kSleepCategory);
  });
  co_return blocks;
}

// Day and count are ignored here, so the matches come back unranked and uncut.
QCoro::Task<WeeklyTemplates> PlannerRepositoryInterface::getWeeklyTemplatesMatchingNear(
    QString needle, QDate /*today*/, int /*count*/) {
  auto read = getWeeklyTemplatesMatching(std::move(needle));
  co_return co_await std::move(read);
}

}  // namespace vt
