#pragma once

#include <QString>

namespace vt {

// The statuses of a template section row as the planner cards show them ("important",
// "important_done", "done", "in_progress", "canceled", "deferred", or none). Pure; any thread.

// "important" or "important_done".
[[nodiscard]] bool isImportantStatus(const QString& status);
// The row symbol of a status: "x", "/", "←", "→" or empty.
[[nodiscard]] QString statusSymbol(const QString& status);

}  // namespace vt
