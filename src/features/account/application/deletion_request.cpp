/*
 * Turns the live deletionRequests document of the signed-in user into a typed request or none. The
 * provider maps the sign-in state to a document stream, and each snapshot passes through a strict
 * reader. That reader separates two outcomes: a request that does not apply gives none, while a
 * field of the wrong kind or an unreadable date throws.
 */
#include "features/account/application/deletion_request.h"

#include "data/services/cloud_client_providers.h"
#include "platform/errors/error.h"
#include "platform/firebase/firestore/document_reference.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/state/ref.h"

namespace vt {

namespace {

// The text of field `name`, none when absent; a value of another kind fails.
std::optional<QString> optionalText(const firestore::DocumentSnapshot& doc, const char* name) {
  const firestore::Value* value = doc.get(name);
  // A stored null counts as absent, so it does not raise the wrong-kind error below.
  if (!value || value->isNull()) return std::nullopt;
  if (!value->isString()) {
    throw Error(QStringLiteral("deletion request field \"%1\" is not a text")
                    .arg(QString::fromLatin1(name)));
  }
  return QString::fromStdString(value->asString());
}

DateTime parseDate(const QString& text, const char* name) {
  const std::optional<DateTime> parsed = DateTime::tryParse(text);
  if (!parsed) {
    throw Error(QStringLiteral("deletion request field \"%1\" is not an ISO-8601 date-time: %2")
                    .arg(QString::fromLatin1(name), text));
  }
  return *parsed;
}

}  // namespace

std::optional<DeletionRequestState> deletionRequestFromSnapshot(
    const firestore::DocumentSnapshot& snapshot) {
  if (!snapshot.exists()) return std::nullopt;
  (void)optionalText(snapshot, "uid");
  (void)optionalText(snapshot, "email");
  // The "uid" and "email" reads above discard their values and serve only as type checks. A
  // missing status becomes "unknown", which is not "pending" and therefore gives none.
  const QString status = optionalText(snapshot, "status").value_or(QStringLiteral("unknown"));
  const std::optional<QString> scheduled = optionalText(snapshot, "scheduledDeleteAt");
  const std::optional<QString> cancelUntil = optionalText(snapshot, "canCancelUntil");
  // The dates are parsed only after this test, so a request with another status and a malformed
  // date text gives none instead of an error.
  if (status != QLatin1String("pending") || !scheduled || !cancelUntil) return std::nullopt;
  return DeletionRequestState{status, parseDate(*scheduled, "scheduledDeleteAt"),
                              parseDate(*cancelUntil, "canCancelUntil")};
}

const StreamProvider<std::optional<DeletionRequestState>> deletionRequestProvider(
    QStringLiteral("deletionRequestProvider"),
    [](Ref& ref) -> Stream<std::optional<DeletionRequestState>> {
      const std::shared_ptr<firebase::FirebaseAuth> auth = ref.watch(firebaseAuthProvider);
      const std::shared_ptr<firestore::Firestore> db = ref.watch(firestoreProvider);
      // With switchMap a new sign-in event replaces the inner stream, so snapshots of the previous
      // account stop reaching listeners after a change of user.
      return auth->authStateChanges().switchMap([db](const std::optional<firebase::AuthUser>& user)
                                                    -> Stream<std::optional<DeletionRequestState>> {
        // Emitting one none while signed out gives listeners a value instead of leaving them
        // waiting.
        if (!user) return Stream<std::optional<DeletionRequestState>>::value(std::nullopt);
        return db->doc(QStringLiteral("deletionRequests/") + user->uid)
            .snapshots()
            .map([](const firestore::DocumentSnapshot& snapshot) {
              return deletionRequestFromSnapshot(snapshot);
            });
      });
    });

}  // namespace vt
