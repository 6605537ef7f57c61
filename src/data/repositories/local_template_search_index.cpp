/*
 * Answers text searches over the weekly templates from a decoded copy in memory. current()
 * compares the stored data version and write count with those of the transaction, rebuilds the
 * copy when either differs and hands out an unchanging snapshot, which is then searched without a
 * transaction. decode() joins the folded texts of a record into one string and notes where each
 * row's text lies, and forEachHit() uses those positions to lead an occurrence back to its row.
 * Old and new snapshots share the records that did not change.
 */
#include "data/repositories/local_template_search_index.h"

#include "core/utils/format_error.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/search_nearness.h"
#include "core/utils/template_keys.h"
#include "data/models/weekly_template_record.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/async/thread_check.h"

#include <QHash>
#include <QStringView>

#include <limits>
#include <utility>

namespace vt {

namespace {

// The pointer leads into `record`, so it is valid only while that object lives unchanged. A
// missing key gives null, which differs from a pointer to a stored JSON null.
const Json* valueAt(const Json& record, const std::string& key) {
  auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}

}  // namespace

std::shared_ptr<const LocalTemplateSearchIndex::Snapshot> LocalTemplateSearchIndex::current(
    sql::Transaction& tx, const LocalWeeklyTemplatesTable& table) {
  VT_ASSERT_WORKER_THREAD(tx);
  if (!isCurrent(tx, table)) refresh(tx, table);
  return snapshot_;
}

namespace {

// Calls `hit(valueIndex, row)` for each row of the record `r` whose folded text contains
// `needle` (every row for an empty needle), in row order.
template <typename Record, typename Hit>
void forEachHit(const Record& r, const QString& needle, Hit&& hit) {
  if (needle.isEmpty()) {
    for (std::size_t v = 0; v < r.values.size(); ++v) {
      for (const auto& row : r.values[v].rows) hit(v, row);
    }
    return;
  }
  // The folded texts lie one after the other in row order: one scan of the record's text finds
  // the rows that hold the needle (an occurrence across two texts belongs to neither).
  const QStringView folded(r.folded);
  // The position only moves forward, so the rows are walked once. With the texts "abc" and "cab"
  // the scan reads "abccab": the needle "cc" is found at 2, in the first row, but ends at 4, past
  // that row's end at 3, so it is no hit.
  std::size_t value = 0;
  std::size_t row = 0;
  qsizetype from = 0;
  while (value < r.values.size()) {
    const qsizetype at = folded.indexOf(needle, from);
    if (at < 0) break;
    // The row whose text ends after `at`.
    while (value < r.values.size()) {
      // Reads a row without checking that there is one: decode() adds no value without rows.
      const auto& candidate = r.values[value].rows[row];
      if (candidate.at + candidate.length > at) break;
      if (++row == r.values[value].rows.size()) {
        ++value;
        row = 0;
      }
    }
    if (value == r.values.size()) break;
    const auto& found = r.values[value].rows[row];
    if (at < found.at || at + needle.size() > found.at + found.length) {
      // One character on, not to the end of the row, since a real hit may overlap the refused one:
      // with the texts "a" and "aa" the needle "aa" is refused at 0 and found at 1.
      from = at + 1;
      continue;
    }
    hit(value, found);
    // Skipping the rest of the row gives one hit for a row, however often its text holds the
    // needle.
    from = found.at + found.length;
  }
}

}  // namespace

WeeklyTemplates LocalTemplateSearchIndex::Snapshot::matching(const QString& needle) const {
  return matchingNear(needle, std::nullopt, 0);
}

WeeklyTemplates LocalTemplateSearchIndex::Snapshot::matchingNear(const QString& needle,
                                                                 const QDate& today,
                                                                 int count) const {
  // Stopping here also keeps a negative count from becoming a huge one in the later cast to
  // std::size_t.
  if (count < 1) return {};
  return matchingNear(needle, std::optional<QDate>(today), count);
}

WeeklyTemplates LocalTemplateSearchIndex::Snapshot::matchingNear(const QString& needle,
                                                                 const std::optional<QDate>& today,
                                                                 int count) const {
  // The hits of every record, each with the rank of its day (kAlwaysKept without a day).
  constexpr qint64 kAlwaysKept = std::numeric_limits<qint64>::min();
  struct Hit {
    std::size_t record;
    std::size_t value;
    const Row* row;
    qint64 rank;
  };
  std::vector<Hit> hits;
  for (std::size_t ri = 0; ri < records_.size(); ++ri) {
    const Record& r = *records_[ri];
    std::optional<DateTime> weekStart;
    if (today) {
      try {
        weekStart = TemplateKeys::parseWeekKey(r.weekKey);
      } catch (const FormatError&) {
        // Given whole: the search reports the key.
      }
    }
    // The day's rank of each value, worked out at its first hit.
    std::vector<std::optional<qint64>> valueRanks(r.values.size());
    forEachHit(r, needle, [&](std::size_t v, const Row& row) {
      // Stays so when no day is given or the week key cannot be parsed. As the lowest value it is
      // never above the cut.
      qint64 rank = kAlwaysKept;
      if (weekStart) {
        if (!valueRanks[v]) {
          // Day 1 is the week start itself, so day 3 lies two days after it. The rows of a weekly
          // section (day 0) are ranked by the week start.
          const int day = r.values[v].day;
          const DateTime date =
              day > 0 ? PlannerDateUtils::localMidnightPlusDays(*weekStart, day - 1) : *weekStart;
          valueRanks[v] = SearchNearness::rank(date.toLocal().date(), *today);
        }
        rank = *valueRanks[v];
      }
      hits.push_back({ri, v, &row, rank});
    });
  }
  // Of two records with one week key the later one with a hit is given: only its hits count.
  QHash<QString, std::size_t> given;
  // Hits come in record order and insert() replaces an earlier entry, so the last record with a
  // hit stays.
  for (const Hit& hit : hits) given.insert(records_[hit.record]->weekKey, hit.record);
  const auto isGiven = [&](const Hit& hit) {
    return given.value(records_[hit.record]->weekKey) == hit.record;
  };
  // Hits of a replaced record must not count here: they would take places among the nearest
  // `count` and then not be given.
  std::vector<qint64> ranks;
  for (const Hit& hit : hits) {
    if (hit.rank != kAlwaysKept && isGiven(hit)) ranks.push_back(hit.rank);
  }
  const qint64 cut = today ? SearchNearness::cutRank(ranks, std::size_t(count))
                           : std::numeric_limits<qint64>::max();

  WeeklyTemplates found;
  std::size_t at = 0;
  while (at < hits.size()) {
    const std::size_t ri = hits[at].record;
    const Record& r = *records_[ri];
    Json reduced;
    // The hits were gathered record by record, so those of one record form a single run.
    for (; at < hits.size() && hits[at].record == ri; ++at) {
      const Hit& hit = hits[at];
      if (hit.rank > cut || !isGiven(hit)) continue;
      // Made at the first hit that is kept, so a record whose hits are all cut stays null and is
      // left out below.
      if (reduced.is_null()) {
        reduced = Json::object();
        if (r.weekKeyValue) reduced[WeeklyTemplateRecord::kWeekKey] = *r.weekKeyValue;
      }
      const Value& v = r.values[hit.value];
      if (v.whole) {
        reduced[v.key] = hit.row->value;
        continue;
      }
      auto it = reduced.find(v.key);
      if (it == reduced.end()) it = reduced.emplace(v.key, Json::array()).first;
      it->push_back(hit.row->value);
    }
    if (!reduced.is_null()) found[r.weekKey] = std::move(reduced);
  }
  return found;
}

std::shared_ptr<const LocalTemplateSearchIndex::Record> LocalTemplateSearchIndex::decode(
    LocalWeeklyTemplate row) {
  auto made = std::make_shared<Record>();
  Record& r = *made;
  r.id = std::move(row.id);
  r.weekKey = std::move(row.weekKey);
  r.data = std::move(row.data);
  const Json record = LocalPlannerRepository::decodeJsonMap(r.data);
  if (const Json* weekKey = valueAt(record, WeeklyTemplateRecord::kWeekKey)) {
    r.weekKeyValue = *weekKey;
  }
  // Folded as the search folds the texts it compares.
  const auto add = [&r](std::vector<Row>& rows, const Json& value, const QString& text) {
    const QString folded = text.trimmed().toLower();
    // Positions are kept instead of pointers because `folded` may move in memory as it grows. The
    // length is that of the folded text: " Run " added after 10 characters gives 10 and 3.
    rows.push_back({value, r.folded.size(), folded.size()});
    r.folded += folded;
  };
  const auto addSection = [&](const std::string& key, int day) {
    Value v{key, false, day, {}};
    WeeklyTemplateRecord::forEachSearchedRow(valueAt(record, key), [&](const Json& entry) {
      add(v.rows, entry, WeeklyTemplateRecord::searchedRowText(entry));
    });
    if (!v.rows.empty()) r.values.push_back(std::move(v));
  };
  for (int day = 1; day <= 7; ++day) {
    addSection(WeeklyTemplateRecord::dayTodoKey(day).toStdString(), day);
    if (const auto focus = WeeklyTemplateRecord::readFocusForSearch(record, day)) {
      const std::string key = WeeklyTemplateRecord::dayEventKey(day).toStdString();
      Value v{key, true, day, {}};
      add(v.rows, *valueAt(record, key), *focus);
      r.values.push_back(std::move(v));
    }
  }
  for (const char* key : WeeklyTemplateRecord::searchedSections()) addSection(key, 0);
  return made;
}

bool LocalTemplateSearchIndex::isCurrent(sql::Transaction& tx,
                                         const LocalWeeklyTemplatesTable& table) const {
  // Without a snapshot, as before the first read or after a refresh that threw, the copy is never
  // current.
  return snapshot_ && writeCount_ == tx.writeCount(table) && dataVersion_ == tx.dataVersion();
}

void LocalTemplateSearchIndex::refresh(sql::Transaction& tx,
                                       const LocalWeeklyTemplatesTable& table) {
  // Moved out first, so that a failed read or decode leaves no snapshot behind. The two readings
  // below would otherwise make the old copy look current.
  std::shared_ptr<const Snapshot> previous = std::move(snapshot_);
  dataVersion_ = tx.dataVersion();
  writeCount_ = tx.writeCount(table);
  std::vector<LocalWeeklyTemplate> rows = tx.select(table);
  QHash<QString, std::shared_ptr<const Record>> held;
  if (previous) {
    held.reserve(qsizetype(previous->records_.size()));
    for (const auto& record : previous->records_) held.insert(record->id, record);
  }
  auto next = std::make_shared<Snapshot>();
  next->records_.reserve(rows.size());
  for (LocalWeeklyTemplate& row : rows) {
    const auto it = held.constFind(row.id);
    // An unchanged row shares its decoded record with the previous snapshot: one changed row among
    // 200 costs one decode.
    if (it != held.constEnd() && (*it)->data == row.data && (*it)->weekKey == row.weekKey) {
      next->records_.push_back(*it);
    } else {
      next->records_.push_back(decode(std::move(row)));
    }
  }
  snapshot_ = std::move(next);
}

}  // namespace vt
