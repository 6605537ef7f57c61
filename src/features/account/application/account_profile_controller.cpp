/*
 * Turns a typed nickname into a single merge write on the signed-in user's document. The name goes
 * through the same normalisation as a nickname that is read back, so the stored text and the shown
 * text agree.
 */
#include "features/account/application/account_profile_controller.h"

#include "core/utils/clock.h"
#include "core/utils/state_error.h"
#include "data/services/cloud_client_providers.h"
#include "features/account/application/account_profile.h"
#include "platform/firebase/firestore/document_reference.h"

namespace vt {

AccountProfileController::AccountProfileController(std::shared_ptr<firebase::FirebaseAuth> auth,
                                                   std::shared_ptr<firestore::Firestore> db)
    : auth_(std::move(auth)), db_(std::move(db)) {}

QCoro::Task<> AccountProfileController::setDisplayName(std::optional<QString> name) {
  const auto user = auth_->currentUser();
  if (!user) throw StateError(QStringLiteral("No authenticated user"));
  const std::optional<QString> normalized = normalizeAccountDisplayName(name);
  firestore::ValueMap fields;
  fields["updatedAt"] = firestore::Value(Clock::nowUtc().toIso8601String());
  // A field deletion, not an empty text, marks "no nickname": "  Kim " stores "Kim", while "   "
  // removes the field.
  fields["displayName"] =
      normalized ? firestore::Value(*normalized) : firestore::Value::deleteField();
  const firestore::DocumentReference doc = db_->doc(QStringLiteral("users/") + user->uid);
  // Merge mode leaves the document's other fields alone; it is also what lets the deletion marker
  // above remove one field.
  auto write = doc.set(std::move(fields), firestore::SetMode::merge);
  co_await std::move(write);
}

const Provider<std::shared_ptr<AccountProfileController>> accountProfileControllerProvider(
    QStringLiteral("accountProfileControllerProvider"), [](Ref& ref) {
      return std::make_shared<AccountProfileController>(ref.read(firebaseAuthProvider),
                                                        ref.read(firestoreProvider));
    });

}  // namespace vt
