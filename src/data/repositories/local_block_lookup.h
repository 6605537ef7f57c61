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

}  // namespace vt
