#include "data/repositories/local_block_lookup.h"

#include "core/utils/planner_rules.h"
#include "data/local/app_database.h"

namespace vt {

namespace {

using Blocks = LocalTimeBlocksTable;

// SQLite's own row number: the insertion order of rows with equal creation times.
constexpr sql::ColumnDef kRowid{"rowid", "rowid", sql::SqlType::integer, false, nullptr};

}  // namespace

QCoro::Task<std::optional<LocalTimeBlock>> readLocalBlockRow(std::shared_ptr<AppDatabase> db,
                                                             QString id) {
  sql::Query query;
  query.where(Blocks::id == id);
  auto pending = db->selectOne(db->localTimeBlocks(), query);
  co_return co_await std::move(pending);
}

QCoro::Task<std::optional<LocalTimeBlock>> readNewestBlockAt(std::shared_ptr<AppDatabase> db,
                                                             QString title, qint64 startMs,
                                                             bool liveOnly) {
  sql::Query query;
  query.where(Blocks::startAtMs == std::int64_t(startMs) && Blocks::title == title);
  if (liveOnly) query.where(Blocks::status != QString::fromLatin1(PlannerRules::kDeletedStatus));
  query.orderBy(Blocks::createdAt.desc());
  query.orderBy(sql::OrderingTerm{&kRowid, sql::Order::descending});
  query.limit(1);
  auto pending = db->selectOne(db->localTimeBlocks(), query);
  co_return co_await std::move(pending);
}

}  // namespace vt
