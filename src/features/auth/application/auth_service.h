#pragma once

#include "features/auth/data/loopback_sign_in_server.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/firebase/auth/user_credential.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vt {

class SharedPreferences;

// Firebase's provider ids of the two browser sign-ins.
inline constexpr const char* kGoogleProviderId = "google.com";
inline constexpr const char* kAppleProviderId = "apple.com";

// The login form's checks, in order, on the trimmed texts; the first failing one gives its
// message (Korean when `korean`), none when all pass. `confirmation` is checked only in sign-up
// mode (when given).
[[nodiscard]] std::optional<QString> validateLoginForm(const QString& email,
                                                       const QString& password, bool korean,
                                                       const std::optional<QString>& confirmation);

// The sign-up confirmation check on the trimmed confirmation against the trimmed password.
[[nodiscard]] std::optional<QString> validateSignUpConfirmPassword(const QString& confirmation,
                                                                   bool korean,
                                                                   const QString& password);

// What the account service works with. The app builds it from its providers; tests give fakes.
struct AuthServiceParts {
  std::shared_ptr<firebase::FirebaseAuth> auth;
  std::shared_ptr<SharedPreferences> prefs;
  // Makes the local database the planner of a new owner `uid`: empties the planner tables,
  // removes that user's migration-complete and local-first flags and records the owner in
  // "current_db_owner_uid".
  std::function<QCoro::Task<>(QString uid)> resetLocalPlannerForOwner;
  // The cloud starter data of the account, and the local starter data of the installation.
  std::function<QCoro::Task<>(firebase::AuthUser user)> seedCloud;
  std::function<QCoro::Task<>()> seedLocal;
  // Starts the sync diagnostics line for `reason` without being waited for.
  std::function<void(QString reason)> startDiagnostics;
  // The sign-out steps before the client signs out, in this order: stop the cloud mirror; clear
  // the migration gate's ready flag; clear the deletion-pending flag; drop the account profile,
  // the deletion request view and the planner repository so they are rebuilt.
  std::function<QCoro::Task<>()> stopCloudMirror;
  std::function<void()> resetAccountState;
  // The browser sign-in's page host, URL opener and time limit.
  BrowserSignInConfig browser;
};

// The app's one account service: e-mail sign-in and sign-up, the Google and Apple sign-in
// through the system browser, the post-sign-in preparation of the local database and the starter
// data, sign-out, re-authentication and the password change. Every failure it raises itself is
// a FirebaseAuthException with one of the codes "no-current-user", "missing-email",
// "password-provider-not-linked", "operation-not-allowed" (and the browser sign-in's codes);
// the client's own authentication errors pass through with their codes.
//
// Thread: the UI thread; every operation is asynchronous. Lifetime: as long as its provider.
class AuthService {
 public:
  explicit AuthService(AuthServiceParts parts);
  AuthService(const AuthService&) = delete;
  AuthService& operator=(const AuthService&) = delete;

  [[nodiscard]] QCoro::Task<firebase::UserCredential> signInWithEmail(QString email,
                                                                      QString password);
  [[nodiscard]] QCoro::Task<firebase::UserCredential> signUpWithEmail(QString email,
                                                                      QString password);
  [[nodiscard]] QCoro::Task<firebase::UserCredential> signInWithGoogle();
  [[nodiscard]] QCoro::Task<firebase::UserCredential> signInWithApple();

  // The post-sign-in preparation, strictly in order: reset the local planner for a new owner
  // (not caught); the cloud starter data (failure logged); for a new user the local-first flag
  // (not caught) and the local starter data (failure logged); then the diagnostics line, not
  // waited for.
  [[nodiscard]] QCoro::Task<> ensureSeed(firebase::AuthUser user, bool isNewUser);

  // Whether the authentication client has a signed-in user now.
  [[nodiscard]] bool hasSignedInUser() const;

  // Stops the mirror, clears the gate and pending flags, drops the account views and the
  // repository, then signs the client out. Erases no local data. Failures are logged as
  // "Sign-Out failed: " and passed on.
  [[nodiscard]] QCoro::Task<> signOut();

  [[nodiscard]] QCoro::Task<> reauthenticateWithEmail(QString password);
  // Always fail with "operation-not-allowed": this platform has no native Google or Apple client.
  [[nodiscard]] QCoro::Task<> reauthenticateWithGoogle();
  [[nodiscard]] QCoro::Task<> reauthenticateWithApple();

  // Checks in order: a current user, the "password" provider linked (else
  // "password-provider-not-linked", without contacting the server), its e-mail; then
  // re-authenticates with the current password and sets the new one.
  [[nodiscard]] QCoro::Task<> changePassword(QString currentPassword, QString newPassword);

 private:
  QCoro::Task<firebase::UserCredential> signInWithBrowser(QString providerId);

  AuthServiceParts parts_;
};

}  // namespace vt
