/*
 * Classifies row statuses by exact, case-sensitive comparison; both done statuses share one
 * symbol, and a status without a symbol, such as plain "important", gives an empty string.
 */
#include "core/utils/row_status.h"

namespace vt {

bool isImportantStatus(const QString& status) {
  return status == QLatin1String("important") || status == QLatin1String("important_done");
}

QString statusSymbol(const QString& status) {
  if (status == QLatin1String("important_done") || status == QLatin1String("done"))
    return QStringLiteral("x");
  if (status == QLatin1String("in_progress")) return QStringLiteral("/");
  if (status == QLatin1String("canceled")) return QStringLiteral("←");
  if (status == QLatin1String("deferred")) return QStringLiteral("→");
  return {};
}

}  // namespace vt
