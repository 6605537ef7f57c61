/*
 * Reads one local time block row by matching its id, with no filter on status.
 */
#include "data/repositories/local_block_lookup.h"

#include "data/local/app_database.h"

namespace vt {

namespace {
using Blocks = LocalTimeBlocksTable;
}  // namespace

QCoro::Task<std::optional<LocalTimeBlock>> readLocalBlockRow(std::shared_ptr<AppDatabase> db,
                                                             QString id) {
  // Lives in the coroutine frame, so it stays valid until the awaited select has finished.
  sql::Query query;
  query.where(Blocks::id == id);
  auto pending = db->selectOne(db->localTimeBlocks(), query);
  co_return co_await std::move(pending);
}

}  // namespace vt
