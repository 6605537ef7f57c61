/*
 * Turns sync states into text for logs and diagnostics, with the status name shared by both
 * functions.
 */
#include "core/sync/sync_state.h"

namespace vt {

QString syncStatusName(SyncStatus status) {
  switch (status) {
    case SyncStatus::idle:
      return QStringLiteral("idle");
    case SyncStatus::downloading:
      return QStringLiteral("downloading");
    case SyncStatus::uploading:
      return QStringLiteral("uploading");
    case SyncStatus::syncing:
      return QStringLiteral("syncing");
    case SyncStatus::error:
      return QStringLiteral("error");
  }
  // Reached only by a value outside the enumeration, such as a cast integer; without a default
  // label, compilers can warn about an unhandled status.
  return QStringLiteral("idle");
}

QString SyncState::toString() const {
  return QStringLiteral("SyncState(status: ") + syncStatusName(status) +
         QStringLiteral(", progress: ") + QString::number(progress) + QStringLiteral(", total: ") +
         QString::number(total) + QStringLiteral(", errorMessage: ") +
         errorMessage.value_or(QStringLiteral("null")) + QStringLiteral(")");
}

}  // namespace vt
