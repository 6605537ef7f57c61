#include "data/repositories/local_template_search_index.h"

#include "data/models/weekly_template_record.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/async/thread_check.h"

#include <QHash>
#include <QStringView>

#include <utility>

namespace vt {

namespace {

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

WeeklyTemplates LocalTemplateSearchIndex::Snapshot::matching(const QString& needle) const {
  WeeklyTemplates found;
  for (const auto& held : records_) {
    const Record& r = *held;
    Json reduced;
    const auto keep = [&](const Value& v, const Row& row) {
      if (reduced.is_null()) {
        reduced = Json::object();
        if (r.weekKeyValue) reduced[WeeklyTemplateRecord::kWeekKey] = *r.weekKeyValue;
      }
      if (v.whole) {
        reduced[v.key] = row.value;
        return;
      }
      auto it = reduced.find(v.key);
      if (it == reduced.end()) it = reduced.emplace(v.key, Json::array()).first;
      it->push_back(row.value);
    };
    if (needle.isEmpty()) {
      for (const Value& v : r.values) {
        for (const Row& row : v.rows) keep(v, row);
      }
    }
    // The folded texts lie one after the other in row order: one scan of the record's text
    // finds the rows that hold the needle (an occurrence across two texts belongs to neither).
    const QStringView folded(r.folded);
    std::size_t value = 0;
    std::size_t row = 0;
    qsizetype from = 0;
    while (!needle.isEmpty() && value < r.values.size()) {
      const qsizetype at = folded.indexOf(needle, from);
      if (at < 0) break;
      // The row whose text ends after `at`.
      while (value < r.values.size()) {
        const Row& candidate = r.values[value].rows[row];
        if (candidate.at + candidate.length > at) break;
        if (++row == r.values[value].rows.size()) {
          ++value;
          row = 0;
        }
      }
      if (value == r.values.size()) break;
      const Row& hit = r.values[value].rows[row];
      if (at < hit.at || at + needle.size() > hit.at + hit.length) {
        from = at + 1;
        continue;
      }
      keep(r.values[value], hit);
      from = hit.at + hit.length;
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
    rows.push_back({value, r.folded.size(), folded.size()});
    r.folded += folded;
  };
  const auto addSection = [&](const std::string& key) {
    Value v{key, false, {}};
    WeeklyTemplateRecord::forEachSearchedRow(valueAt(record, key), [&](const Json& entry) {
      add(v.rows, entry, WeeklyTemplateRecord::searchedRowText(entry));
    });
    if (!v.rows.empty()) r.values.push_back(std::move(v));
  };
  for (int day = 1; day <= 7; ++day) {
    addSection(WeeklyTemplateRecord::dayTodoKey(day).toStdString());
    if (const auto focus = WeeklyTemplateRecord::readFocusForSearch(record, day)) {
      const std::string key = WeeklyTemplateRecord::dayEventKey(day).toStdString();
      Value v{key, true, {}};
      add(v.rows, *valueAt(record, key), *focus);
      r.values.push_back(std::move(v));
    }
  }
  for (const char* key : WeeklyTemplateRecord::searchedSections()) addSection(key);
  return made;
}

bool LocalTemplateSearchIndex::isCurrent(sql::Transaction& tx,
                                         const LocalWeeklyTemplatesTable& table) const {
  return snapshot_ && writeCount_ == tx.writeCount(table) && dataVersion_ == tx.dataVersion();
}

void LocalTemplateSearchIndex::refresh(sql::Transaction& tx,
                                       const LocalWeeklyTemplatesTable& table) {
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
    if (it != held.constEnd() && (*it)->data == row.data && (*it)->weekKey == row.weekKey) {
      next->records_.push_back(*it);
    } else {
      next->records_.push_back(decode(std::move(row)));
    }
  }
  snapshot_ = std::move(next);
}

}  // namespace vt
