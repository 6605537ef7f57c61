#pragma once

#include "core/backend/cloud_backend.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/json/json.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace vt {

// The account deletion calls of the backend ("prepareAccountDeletion", "scheduleAccountDeletion",
// "cancelAccountDeletion") and the local pending-deletion preference of the signed-in user
// ("account_deletion_pending_" + uid). The backend computes every date; the app never does.
// UI thread only.
class AccountDeletionService {
 public:
  AccountDeletionService(std::shared_ptr<CloudBackend> backend,
                         std::shared_ptr<firebase::FirebaseAuth> auth,
                         std::shared_ptr<SharedPreferences> prefs);

  // The deletion summary ({"dryRun": true} sent): "uid", "email", "scheduledDeleteAt",
  // "canCancelUntil" and "collectionCounts", as the backend answered. Call errors pass on.
  [[nodiscard]] QCoro::Task<Json> prepareAccountDeletion();
  // Schedules the deletion ({} sent) and then, with a user signed in, sets the preference true.
  // A failed call sets nothing.
  [[nodiscard]] QCoro::Task<Json> scheduleAccountDeletion();
  // Cancels ({} sent; the backend's "not-found" counts as done) and then, with a user signed in,
  // removes the preference. Other errors pass on and remove nothing.
  [[nodiscard]] QCoro::Task<> cancelAccountDeletion();
  // Removes the signed-in user's preference, if any.
  [[nodiscard]] QCoro::Task<> clearLocalPendingFlag();

 private:
  std::shared_ptr<CloudBackend> backend_;
  std::shared_ptr<firebase::FirebaseAuth> auth_;
  std::shared_ptr<SharedPreferences> prefs_;
};

// The service over cloudBackendProvider, firebaseAuthProvider and sharedPrefsProvider.
extern const Provider<std::shared_ptr<AccountDeletionService>> accountDeletionServiceProvider;

}  // namespace vt
