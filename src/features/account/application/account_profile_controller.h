#pragma once

#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/state/provider.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace vt {

// Writes the signed-in account's nickname to its user document. UI thread only.
class AccountProfileController {
 public:
  AccountProfileController(std::shared_ptr<firebase::FirebaseAuth> auth,
                           std::shared_ptr<firestore::Firestore> db);

  // Merge-writes users/<uid>: "updatedAt" (the current UTC time as ISO-8601 text) and
  // "displayName" = the name trimmed, or the deletion of the field when that is empty or none.
  // Fails with StateError "No authenticated user" while nobody is signed in, and with the cloud's
  // error when the write fails.
  [[nodiscard]] QCoro::Task<> setDisplayName(std::optional<QString> name);

 private:
  std::shared_ptr<firebase::FirebaseAuth> auth_;
  std::shared_ptr<firestore::Firestore> db_;
};

// The controller over firebaseAuthProvider and firestoreProvider.
extern const Provider<std::shared_ptr<AccountProfileController>> accountProfileControllerProvider;

}  // namespace vt
