/*
 * Combines the authentication user with the Firestore user document into one comparable value. The
 * provider finds the current user, reads users/<uid> once and hands both to a plain function that
 * does the merging without any I/O. Text clean-up for the nickname lives in its own function,
 * which the settings page and the nickname writer also use, so blanks mean "no nickname"
 * everywhere.
 */
#include "features/account/application/account_profile.h"

#include "core/utils/date_time.h"
#include "core/utils/state_error.h"
#include "data/services/cloud_client_providers.h"
#include "platform/firebase/firestore/document_reference.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/state/ref.h"

#include <algorithm>

namespace vt {

namespace {

constexpr const char* kGoogleProvider = "google.com";
constexpr const char* kPasswordProvider = "password";

std::optional<QString> createdAtText(const firestore::DocumentSnapshot& doc) {
  const firestore::Value* value = doc.get("createdAt");
  if (!value) return std::nullopt;
  if (value->isString()) return QString::fromStdString(value->asString());
  if (value->isTimestamp()) {
    const firestore::Timestamp t = value->asTimestamp();
    // Firestore's seconds and nanoseconds become microseconds, and what is below a microsecond is
    // cut off: 2 s and 500,000,999 ns give 2,000,000 + 500,000 = 2,500,000.
    return DateTime::fromMicrosecondsSinceEpoch(t.seconds * 1'000'000 + t.nanos / 1000, true)
        .toIso8601String();
  }
  return std::nullopt;
}

}  // namespace

bool AccountProfileData::isGoogleLinked() const {
  return providerIds.contains(QString::fromLatin1(kGoogleProvider));
}

bool AccountProfileData::hasPasswordProvider() const {
  return providerIds.contains(QString::fromLatin1(kPasswordProvider));
}

std::optional<QString> normalizeAccountDisplayName(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  const QString trimmed = text->trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  return trimmed;
}

AccountProfileData accountProfileFrom(const firebase::AuthUser& user,
                                      const firestore::DocumentSnapshot& userDoc) {
  AccountProfileData profile;
  profile.email = user.email;
  QStringList ids = user.providerIds;
  // Dropping repeats and sorting makes the list independent of the order in which the ids arrive,
  // so two profiles with the same providers compare equal.
  ids.removeDuplicates();
  std::sort(ids.begin(), ids.end());
  profile.providerIds = ids;
  profile.creationTime = user.creationTime;
  if (userDoc.exists()) {
    profile.createdAt = createdAtText(userDoc);
    const firestore::Value* name = userDoc.get("displayName");
    if (name && name->isString()) {
      profile.displayName = normalizeAccountDisplayName(QString::fromStdString(name->asString()));
    }
  }
  return profile;
}

const FutureProvider<AccountProfileData> accountProfileProvider(
    QStringLiteral("accountProfileProvider"), [](Ref ref) -> QCoro::Task<AccountProfileData> {
      (void)ref.watch(authStateProvider);
      // The watched stream only triggers the recomputation; the user itself is taken from the
      // authentication object at that moment.
      const std::optional<firebase::AuthUser> user = ref.read(firebaseAuthProvider)->currentUser();
      if (!user) throw StateError(QStringLiteral("No authenticated user"));
      const std::shared_ptr<firestore::Firestore> db = ref.read(firestoreProvider);
      const firestore::DocumentSnapshot doc =
          co_await db->doc(QStringLiteral("users/") + user->uid).get();
      co_return accountProfileFrom(*user, doc);
    });

}  // namespace vt
