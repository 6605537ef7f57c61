#pragma once

#include "data/local/local_time_block.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace vt {

class AppDatabase;

// Direct reads of local_time_blocks that the decorators need besides the repository contract.
// UI thread; the database must outlive the tasks (callers pass their shared handle).

// The row with `id`, whatever its status.
[[nodiscard]] QCoro::Task<std::optional<LocalTimeBlock>> readLocalBlockRow(
    std::shared_ptr<AppDatabase> db, QString id);

// The row created last (latest created_at, then latest insertion) whose title equals `title`
// exactly and whose start_at_ms equals `startMs`. With `liveOnly`, rows marked deleted are left
// out.
[[nodiscard]] QCoro::Task<std::optional<LocalTimeBlock>> readNewestBlockAt(
    std::shared_ptr<AppDatabase> db, QString title, qint64 startMs, bool liveOnly);

}  // namespace vt
