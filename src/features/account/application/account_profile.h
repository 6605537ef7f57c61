#pragma once

#include "platform/firebase/auth/auth_user.h"
#include "platform/firebase/firestore/document_snapshot.h"
#include "platform/state/future_provider.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace vt {

// The signed-in account as the account pages show it. Immutable value.
struct AccountProfileData {
  QString email;                          // "" when the account has none
  std::optional<QString> displayName;     // the nickname of the user document, normalised
  QStringList providerIds;                // without repeats, sorted ascending
  std::optional<QDateTime> creationTime;  // from the authentication metadata (UTC)
  std::optional<QString> createdAt;       // the user document's "createdAt" as ISO-8601 text

  [[nodiscard]] bool isGoogleLinked() const;
  [[nodiscard]] bool hasPasswordProvider() const;

  friend bool operator==(const AccountProfileData&, const AccountProfileData&) = default;
};

// The text trimmed; none for none and for a text of blanks.
[[nodiscard]] std::optional<QString> normalizeAccountDisplayName(
    const std::optional<QString>& text);

// The profile of `user` with the user document `userDoc` (users/<uid>, read once; a missing
// document gives no nickname and no "createdAt"). A "createdAt" text is kept as it is; a
// document timestamp becomes its UTC ISO-8601 text; anything else counts as none.
[[nodiscard]] AccountProfileData accountProfileFrom(const firebase::AuthUser& user,
                                                    const firestore::DocumentSnapshot& userDoc);

// The profile of the signed-in account, recomputed on every event of authStateProvider. Fails with
// StateError "No authenticated user" while nobody is signed in, and with the cloud's error when
// the user document cannot be read. Invalidated by sign-out and after a nickname change.
extern const FutureProvider<AccountProfileData> accountProfileProvider;

}  // namespace vt
