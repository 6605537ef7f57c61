#pragma once

#include "platform/state/state_provider.h"

#include <QString>

namespace vt {

// True while deletion of the signed-in account is scheduled; false at start (it is not stored:
// the migration gate sets it from the preference and the request document), and set false by
// cancel and sign-out. The router and the sync controller read it.
extern const StateProvider<bool> accountDeletionPendingProvider;

// "account_deletion_pending_" + uid: the local pending-deletion preference.
[[nodiscard]] QString deletionPendingKeyForUid(const QString& uid);

}  // namespace vt
