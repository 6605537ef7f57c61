#include "features/search/domain/planner_search_service.h"

#include "core/utils/format_error.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/search_nearness.h"
#include "core/utils/template_keys.h"
#include "data/models/weekly_template_record.h"
#include "features/search/domain/planner_search_query.h"
#include "platform/logging/log.h"

#include <QDate>

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace vt {

namespace {

using Type = PlannerSearchResultType;

// The type of the hits of a weekly section the search reads.
Type sectionType(std::string_view key) {
  static const std::map<std::string_view, Type> types = {
      {WeeklyTemplateRecord::kDontForget, Type::weeklyOneThing},
      {WeeklyTemplateRecord::kWeeklyMeeting, Type::weeklyMeeting},
      {WeeklyTemplateRecord::kPlanSubgoals, Type::weeklySubgoal},
      {WeeklyTemplateRecord::kBusinessObjectiveFirstHalf, Type::weeklyWorkGoal},
      {WeeklyTemplateRecord::kPersonalObjectiveFirstHalf, Type::weeklyLifeGoal},
      {WeeklyTemplateRecord::kBusinessObjectiveSecondHalf, Type::weeklyWorkGoal},
      {WeeklyTemplateRecord::kPersonalObjectiveSecondHalf, Type::weeklyLifeGoal},
      {WeeklyTemplateRecord::kStudyBook, Type::weeklyGrowthGoal},
      {WeeklyTemplateRecord::kCheckHabit, Type::habitItem},
  };
  return types.at(key);
}

const Json* valueAt(const Json& record, const std::string& key) {
  if (!record.is_object()) return nullptr;
  auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}

// The cycles as the search looks them up: date spans in the order read, titles by index.
class CycleLookup {
 public:
  explicit CycleLookup(const std::vector<PlannerCycle>& cycles) {
    for (const PlannerCycle& c : cycles) {
      spans_.push_back({c.startDate.toLocal().date(), c.endDate.toLocal().date(), c.cycleIndex});
      titles_[c.cycleIndex] = c.title;  // the later of two cycles with one index wins
    }
  }

  // The index of the first cycle containing `date` (both ends included), else 0.
  [[nodiscard]] int indexFor(const QDate& date) const {
    for (const Span& s : spans_) {
      if (s.start <= date && date <= s.end) return s.index;
    }
    return 0;
  }

  [[nodiscard]] QString titleFor(int index) const {
    auto it = titles_.find(index);
    if (it == titles_.end() || it->second.isEmpty()) {
      return QStringLiteral("Cycle ") + QString::number(index);
    }
    return it->second;
  }

 private:
  struct Span {
    QDate start;
    QDate end;
    int index;
  };
  std::vector<Span> spans_;
  std::map<int, QString> titles_;
};

// The hits of the weekly templates, in the order of `templates`, each with its week's cycle.
// A week key that is not a date skips its record; its note is added to `skipped`.
std::vector<PlannerSearchResult> weekHits(const WeeklyTemplates& templates,
                                          const CycleLookup& lookup, const QString& q,
                                          std::vector<QString>& skipped) {
  std::vector<PlannerSearchResult> results;
  for (const auto& [weekKey, record] : templates) {
    DateTime weekStart;
    try {
      weekStart = TemplateKeys::parseWeekKey(weekKey);
    } catch (const FormatError& e) {
      skipped.push_back(QStringLiteral("PlannerSearchService: skipped the weekly template \"") +
                        weekKey + QStringLiteral("\": ") + e.message());
      continue;
    }
    const int cycleIndex = lookup.indexFor(weekStart.date());
    const QString cycleTitle = lookup.titleFor(cycleIndex);
    const auto add = [&](Type type, const QString& text, const DateTime& date, bool weekly) {
      PlannerSearchResult r;
      r.type = type;
      r.text = text;
      r.date = date;
      r.navigationDate = date;
      if (weekly) r.weekStart = weekStart;
      r.cycleIndex = cycleIndex;
      r.cycleTitle = cycleTitle;
      results.push_back(std::move(r));
    };
    for (int day = 1; day <= 7; ++day) {
      // Most days hold no hit: their date is worked out at the first one.
      std::optional<DateTime> dayDate;
      const auto dateOfDay = [&]() -> const DateTime& {
        if (!dayDate) dayDate = PlannerDateUtils::localMidnightPlusDays(weekStart, day - 1);
        return *dayDate;
      };
      const std::string todoKey = WeeklyTemplateRecord::dayTodoKey(day).toStdString();
      WeeklyTemplateRecord::forEachSearchedRow(valueAt(record, todoKey), [&](const Json& row) {
        const QString text = WeeklyTemplateRecord::searchedRowText(row);
        if (PlannerSearchQuery::matches(text, q)) add(Type::dailyTodo, text, dateOfDay(), false);
      });
      if (const auto focus = WeeklyTemplateRecord::readFocusForSearch(record, day);
          focus && PlannerSearchQuery::matches(*focus, q)) {
        add(Type::dailyEvent, *focus, dateOfDay(), false);
      }
    }
    for (const char* key : WeeklyTemplateRecord::searchedSections()) {
      const Type type = sectionType(key);
      WeeklyTemplateRecord::forEachSearchedRow(valueAt(record, key), [&](const Json& row) {
        const QString text = WeeklyTemplateRecord::searchedRowText(row);
        if (PlannerSearchQuery::matches(text, q)) add(type, text, weekStart, true);
      });
    }
  }
  return results;
}

// The result of a block hit, with the local midnight and the cycle of its start's day.
PlannerSearchResult blockResult(const PlannerTimeBlock& block, const DateTime& midnight,
                                int cycleIndex, const CycleLookup& lookup) {
  PlannerSearchResult r;
  r.type = Type::timeBlock;
  r.text = block.title;
  r.start = block.startAt.toLocal();
  r.end = block.endAt.toLocal();
  r.date = midnight;
  r.navigationDate = midnight;
  r.category = block.category;
  r.cycleIndex = cycleIndex;
  r.cycleTitle = lookup.titleFor(cycleIndex);
  return r;
}

// The hits that can be among the first kMaxResults in nearness order, as results: those whose
// day ranks no further than the day of the kMaxResults-th nearest hit (all of them when there
// are no more). Every hit of that boundary day is kept, so ordering the kept hits and cutting
// gives what ordering all hits and cutting gives, while only the kept blocks become results.
// Block hits come first, in the order of `blocks`, then `others` in their order, since the
// order keeps equal hits in place.
std::vector<PlannerSearchResult> nearestHits(const TimeBlockList& blocks,
                                             std::vector<PlannerSearchResult> others,
                                             const CycleLookup& lookup, const DateTime& now) {
  const QDate today = now.toLocal().date();
  // A block hit's day: its start's local calendar date, through its local midnight as the
  // result holds it. Blocks come by start: consecutive ones mostly share their day.
  struct BlockDay {
    qint64 rank;
    std::size_t day;  // into `midnights`
  };
  struct Midnight {
    DateTime at;
    int cycleIndex;
  };
  std::vector<BlockDay> blockDays;
  blockDays.reserve(blocks.size());
  std::vector<Midnight> midnights;
  QDate lastDay;
  qint64 lastRank = 0;
  for (const PlannerTimeBlock& block : blocks) {
    const QDate day = block.startAt.toLocal().date();
    if (day != lastDay || !lastDay.isValid()) {
      lastDay = day;
      const DateTime midnight = DateTime::local(day.year(), day.month(), day.day());
      lastRank = PlannerSearchQuery::proximityRank(midnight.toLocal().date(), today);
      midnights.push_back({midnight, lookup.indexFor(day)});
    }
    blockDays.push_back({lastRank, midnights.size() - 1});
  }
  std::vector<qint64> otherRanks;
  otherRanks.reserve(others.size());
  for (const PlannerSearchResult& r : others) {
    otherRanks.push_back(PlannerSearchQuery::proximityRank(r.date.toLocal().date(), today));
  }

  std::vector<qint64> ranks;
  ranks.reserve(blockDays.size() + others.size());
  for (const BlockDay& d : blockDays) ranks.push_back(d.rank);
  ranks.insert(ranks.end(), otherRanks.begin(), otherRanks.end());
  const qint64 boundary = SearchNearness::cutRank(ranks, PlannerSearchResponse::kMaxResults);

  std::vector<PlannerSearchResult> kept;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (blockDays[i].rank > boundary) continue;
    const Midnight& m = midnights[blockDays[i].day];
    kept.push_back(blockResult(blocks[i], m.at, m.cycleIndex, lookup));
  }
  for (std::size_t i = 0; i < others.size(); ++i) {
    if (otherRanks[i] <= boundary) kept.push_back(std::move(others[i]));
  }
  return kept;
}

}  // namespace

PlannerSearchService::PlannerSearchService(std::shared_ptr<PlannerRepositoryInterface> repository)
    : repository_(std::move(repository)) {}

QCoro::Task<PlannerSearchResponse> PlannerSearchService::search(
    QString query, std::optional<int> currentCycleIndex, DateTime now) {
  if (!PlannerSearchQuery::isSearchable(query)) co_return PlannerSearchResponse{};
  const QString q = PlannerSearchQuery::normalize(query);
  std::shared_ptr<PlannerRepositoryInterface> repository = repository_;

  // The three reads run side by side, sent in the order their answers are used: the templates
  // before the blocks, so that their hits are collected while the store still searches the
  // blocks. Every read is awaited; the first failure of the cycles, the blocks and the templates
  // (in this order) fails the search.
  auto cyclesRead = repository->getAllCycles();
  // Only the hits that can be among the kept results: those of the days nearest today.
  const QDate today = now.toLocal().date();
  auto templatesRead =
      repository->getWeeklyTemplatesMatchingNear(q, today, PlannerSearchResponse::kMaxResults);
  auto blocksRead =
      repository->searchTimeBlocksNearDay(q, today, PlannerSearchResponse::kMaxResults);
  std::exception_ptr cyclesFailure;
  std::exception_ptr blocksFailure;
  std::exception_ptr templatesFailure;
  std::vector<PlannerCycle> cycles;
  TimeBlockList blocks;
  try {
    cycles = co_await std::move(cyclesRead);
  } catch (...) {
    cyclesFailure = std::current_exception();
  }
  const CycleLookup lookup(cycles);
  std::vector<PlannerSearchResult> weekResults;
  std::vector<QString> skipped;
  try {
    // Released here, while the store searches the blocks.
    const WeeklyTemplates templates = co_await std::move(templatesRead);
    if (!cyclesFailure) weekResults = weekHits(templates, lookup, q, skipped);
  } catch (...) {
    templatesFailure = std::current_exception();
  }
  try {
    blocks = co_await std::move(blocksRead);
  } catch (...) {
    blocksFailure = std::current_exception();
  }
  for (const std::exception_ptr& failure : {cyclesFailure, blocksFailure, templatesFailure}) {
    if (failure) std::rethrow_exception(failure);
  }
  for (const QString& note : skipped) log::debug(note);

  // Hits other than blocks are few: they become results at once.
  std::vector<PlannerSearchResult> results;
  for (const PlannerCycle& cycle : cycles) {
    const DateTime date = PlannerDateUtils::toLocalCalendarDate(cycle.startDate);
    const QString title = lookup.titleFor(cycle.cycleIndex);
    const auto add = [&](Type type, const QString& text) {
      PlannerSearchResult r;
      r.type = type;
      r.text = text;
      r.date = date;
      r.navigationDate = date;
      r.cycleIndex = cycle.cycleIndex;
      r.cycleTitle = title;
      results.push_back(std::move(r));
    };
    if (PlannerSearchQuery::matches(cycle.goal, q)) add(Type::cycleGoal, cycle.goal);
    for (const auto& [list, type] : {std::pair{&cycle.goalTodos, Type::goalTodo},
                                     std::pair{&cycle.habitItems, Type::habitItem}}) {
      if (!list->is_array()) continue;
      for (const Json& entry : *list) {
        if (!entry.is_object()) continue;
        const QString text = WeeklyTemplateRecord::searchedRowText(entry);
        if (PlannerSearchQuery::matches(text, q)) add(type, text);
      }
    }
  }

  results.insert(results.end(), std::make_move_iterator(weekResults.begin()),
                 std::make_move_iterator(weekResults.end()));

  PlannerSearchResponse response;
  response.results = PlannerSearchQuery::sortByProximity(
      nearestHits(blocks, std::move(results), lookup, now), now);
  if (response.results.size() > static_cast<std::size_t>(PlannerSearchResponse::kMaxResults)) {
    response.results.resize(PlannerSearchResponse::kMaxResults);
  }
  response.total = static_cast<int>(response.results.size());
  if (currentCycleIndex) {
    response.inCurrentCycle = static_cast<int>(std::count_if(
        response.results.begin(), response.results.end(),
        [&](const PlannerSearchResult& r) { return r.cycleIndex == *currentCycleIndex; }));
  }
  co_return response;
}

}  // namespace vt
