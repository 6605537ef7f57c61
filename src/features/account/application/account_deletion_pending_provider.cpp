/*
 * Supplies a boolean app state that starts as false, and a text key kept distinct per user by its
 * uid.
 */
#include "features/account/application/account_deletion_pending_provider.h"

namespace vt {

const StateProvider<bool> accountDeletionPendingProvider(
    QStringLiteral("accountDeletionPendingProvider"), [](Ref&) { return false; });

QString deletionPendingKeyForUid(const QString& uid) {
  return QStringLiteral("account_deletion_pending_") + uid;
}

}  // namespace vt
