#pragma once

#include "platform/async/stream.h"
#include "platform/firebase/auth/auth_user.h"
#include "platform/firebase/auth/email_auth_credential.h"
#include "platform/firebase/auth/id_token_result.h"
#include "platform/firebase/auth/user_credential.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <string_view>

namespace vt::firebase {

// The app-facing authentication client of the default cloud app; the host registers it under
// kChannel. UI thread only. Operations fail with FirebaseAuthException, whose code is the
// client's error code, and with FirebaseException "no-app" before the default app exists.
class FirebaseAuth {
 public:
  static constexpr std::string_view kChannel = "vantrel.firebase_auth";

  FirebaseAuth() = default;
  FirebaseAuth(const FirebaseAuth&) = delete;
  FirebaseAuth& operator=(const FirebaseAuth&) = delete;
  virtual ~FirebaseAuth() = default;

  // The signed-in user, or none.
  [[nodiscard]] virtual std::optional<AuthUser> currentUser() const = 0;

  // The signed-in user (or none) whenever it changes to another account or to nobody. A new
  // listener first receives the current state once the client has started.
  [[nodiscard]] virtual Stream<std::optional<AuthUser>> authStateChanges() const = 0;

  // The signed-in user (or none) on every sign-in, sign-out and ID-token change (refresh,
  // re-authentication, password change). A new listener first receives the current state.
  [[nodiscard]] virtual Stream<std::optional<AuthUser>> idTokenChanges() const = 0;

  // Creates an e-mail and password account and signs it in.
  [[nodiscard]] virtual QCoro::Task<UserCredential> createUserWithEmailAndPassword(
      QString email, QString password) = 0;

  [[nodiscard]] virtual QCoro::Task<UserCredential> signInWithEmailAndPassword(
      QString email, QString password) = 0;

  // Signs in with a token minted by the backend; the account's claims come with the ID token.
  [[nodiscard]] virtual QCoro::Task<UserCredential> signInWithCustomToken(QString token) = 0;

  // Proves the current user's credential again (fresh tokens for sensitive operations). Fails
  // with "no-current-user" when nobody is signed in and "user-mismatch" when the credential
  // belongs to another account.
  [[nodiscard]] virtual QCoro::Task<UserCredential> reauthenticateWithCredential(
      EmailAuthCredential credential) = 0;

  // Sets the current user's password. "no-current-user" when nobody is signed in;
  // "requires-recent-login" when the service asks for a re-authentication first.
  [[nodiscard]] virtual QCoro::Task<> updatePassword(QString newPassword) = 0;

  // The current user's ID token, refreshed first when it expires soon or `forceRefresh` is set.
  // "no-current-user" when nobody is signed in.
  [[nodiscard]] virtual QCoro::Task<QString> getIdToken(bool forceRefresh) = 0;

  // The current user's ID token decoded, with its claims; as getIdToken.
  [[nodiscard]] virtual QCoro::Task<IdTokenResult> getIdTokenResult(bool forceRefresh) = 0;

  // Ends the session here and forgets the saved session; completes when both are done.
  [[nodiscard]] virtual QCoro::Task<> signOut() = 0;
};

}  // namespace vt::firebase
