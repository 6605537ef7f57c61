#pragma once

#include "data/local/local_weekly_template.h"
#include "data/local/local_weekly_templates_table.h"
#include "data/repositories/planner_repository_interface.h"
#include "platform/json/json.h"
#include "platform/sql/transaction.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vt {

// The rows of local_weekly_templates held decoded in memory, each with the texts the search reads
// (day Actions rows, day Focus and the weekly sections, read by WeeklyTemplateRecord's search
// rules) trimmed and lower-cased, so that a search matches without reading or decoding the
// table.
//
// The copy is kept exact as LocalSearchIndex keeps its own: by the file's data version (moves
// when another connection commits) and the connection's write count of local_weekly_templates
// (moves with every write through the connection), both taken when the copy was read. A call
// whose readings differ reads the table again first and decodes only the rows whose data text
// changed.
//
// Thread: current() runs inside a job of the one database it is used with (Database::run, on its
// worker thread, one at a time; debug builds stop a call from any other thread). A snapshot never
// changes once made: any thread may match against it while the worker makes the next one. Lifetime:
// shared by the store and the jobs it sent; a snapshot lives as long as someone holds it.
class LocalTemplateSearchIndex {
 private:
  struct Record;

 public:
  // The records as they were when current() made it.
  class Snapshot {
   public:
    // The records with a searched text that contains `needle` (trimmed and lower-cased, as the
    // search takes it), by week key (of two rows with one week key, the later in the table
    // wins). Each record is reduced to its "weekKey" and the searched values that hold the
    // needle: a section as the list of those of its rows whose text contains it, a day Focus
    // value whole. Read by the search rules, a reduced record gives the hits of the whole one.
    [[nodiscard]] WeeklyTemplates matching(const QString& needle) const;
    // matching(needle) without the hits farther from `today` than the `count`-th nearest of all
    // records' hits (PlannerRepositoryInterface::getWeeklyTemplatesMatchingNear); nothing when
    // `count` is below 1.
    [[nodiscard]] WeeklyTemplates matchingNear(const QString& needle, const QDate& today,
                                               int count) const;

   private:
    friend class LocalTemplateSearchIndex;
    // Without `today` nothing is left out.
    [[nodiscard]] WeeklyTemplates matchingNear(const QString& needle,
                                               const std::optional<QDate>& today, int count) const;
    // In table order.
    std::vector<std::shared_ptr<const Record>> records_;
  };

  // The records as the table holds them now; reads the table first when the copy is stale.
  [[nodiscard]] std::shared_ptr<const Snapshot> current(sql::Transaction& tx,
                                                        const LocalWeeklyTemplatesTable& table);

 private:
  // A row as the search gives it back, and where its folded text lies in Record::folded.
  struct Row {
    Json value;
    qsizetype at = 0;
    qsizetype length = 0;
  };
  // A searched value of a record: a section's rows, or (whole) a day Focus value with its text.
  struct Value {
    std::string key;
    bool whole = false;
    int day = 0;  // 1 to 7 for the values of a day, 0 for a weekly section
    std::vector<Row> rows;
  };
  struct Record {
    QString id;
    QString weekKey;
    QString data;
    std::optional<Json> weekKeyValue;
    std::vector<Value> values;
    QString folded;
  };

  [[nodiscard]] static std::shared_ptr<const Record> decode(LocalWeeklyTemplate row);
  [[nodiscard]] bool isCurrent(sql::Transaction& tx, const LocalWeeklyTemplatesTable& table) const;
  void refresh(sql::Transaction& tx, const LocalWeeklyTemplatesTable& table);

  std::int64_t dataVersion_ = 0;
  std::uint64_t writeCount_ = 0;
  std::shared_ptr<const Snapshot> snapshot_;
};

}  // namespace vt
