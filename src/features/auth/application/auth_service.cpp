/*
 * Checks the sign-in forms and runs sign-in, sign-up, sign-out, reauthentication and password
 * change on the parts handed in. A sign-in that yields a uid, by e-mail or browser, continues into
 * ensureSeed(), which first makes the local planner belong to that user, then seeds data and
 * starts the diagnostics. Failures reach the caller as exceptions, except a std::exception from
 * the two seeding calls, which is logged so that the sign-in still completes.
 */
#include "features/auth/application/auth_service.h"

#include "data/repositories/local_first.h"
#include "platform/errors/error.h"
#include "platform/firebase/auth/email_auth_credential.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"

#include <QRegularExpression>

namespace vt {

namespace {

using firebase::AuthUser;
using firebase::FirebaseAuthException;
using firebase::UserCredential;

constexpr const char* kOwnerKey = "current_db_owner_uid";

QString text(const std::exception& e) { return QString::fromUtf8(e.what()); }

// A code of "missing-email" gives the prefix, then "[missing-email] " and the message.
QString authLine(const char* prefix, const FirebaseAuthException& e) {
  return QString::fromLatin1(prefix) + QStringLiteral("[") + QString::fromStdString(e.code()) +
         QStringLiteral("] ") + text(e);
}

}  // namespace

std::optional<QString> validateSignUpConfirmPassword(const QString& confirmation, bool korean,
                                                     const QString& password) {
  // Both sides are trimmed, so a trailing space in one field is no mismatch. Blanks alone count as
  // empty, which asks for the confirmation instead of reporting a mismatch.
  const QString confirm = confirmation.trimmed();
  if (confirm.isEmpty()) {
    return korean ? QStringLiteral("비밀번호 확인을 입력해주세요.")
                  : QStringLiteral("Please confirm your password.");
  }
  if (confirm != password.trimmed()) {
    return korean ? QStringLiteral("비밀번호가 일치하지 않습니다.")
                  : QStringLiteral("Passwords do not match.");
  }
  return std::nullopt;
}

std::optional<QString> validateLoginForm(const QString& email, const QString& password, bool korean,
                                         const std::optional<QString>& confirmation) {
  // A blank is any Unicode white space (no-break and full-width spaces among them) or a
  // zero-width space; none may stand anywhere in the address.
  static const QString part = QStringLiteral("[^@\\s\\x{200B}\\x{FEFF}]+");
  static const QRegularExpression pattern(QStringLiteral("\\A") + part + QLatin1Char('@') + part +
                                              QStringLiteral("\\.") + part + QStringLiteral("\\z"),
                                          QRegularExpression::UseUnicodePropertiesOption);
  const QString mail = email.trimmed();
  const QString pass = password.trimmed();
  if (mail.isEmpty() || pass.isEmpty()) {
    return korean ? QStringLiteral("이메일과 비밀번호를 입력해주세요.")
                  : QStringLiteral("Email and password are required.");
  }
  if (!pattern.match(mail).hasMatch()) {
    return korean ? QStringLiteral("올바른 이메일 형식이 아닙니다.")
                  : QStringLiteral("Please enter a valid email address.");
  }
  // Counted in UTF-16 units after trimming, so "12345 " has 5 and is refused.
  if (pass.size() < 6) {
    return korean ? QStringLiteral("비밀번호는 6자 이상이어야 합니다.")
                  : QStringLiteral("Password must be at least 6 characters.");
  }
  if (confirmation) return validateSignUpConfirmPassword(*confirmation, korean, pass);
  return std::nullopt;
}

AuthService::AuthService(AuthServiceParts parts) : parts_(std::move(parts)) {}

bool AuthService::hasSignedInUser() const { return parts_.auth && parts_.auth->currentUser(); }

QCoro::Task<UserCredential> AuthService::signInWithEmail(QString email, QString password) {
  try {
    UserCredential credential = co_await parts_.auth->signInWithEmailAndPassword(email, password);
    if (!credential.user.uid.isEmpty()) co_await ensureSeed(credential.user, false);
    co_return credential;
  } catch (const FirebaseAuthException& e) {
    log::debug(authLine("Email Sign-In failed: ", e));
    throw;
  } catch (const std::exception& e) {
    log::debug(QStringLiteral("Email Sign-In unexpected error: ") + text(e));
    throw;
  }
}

QCoro::Task<UserCredential> AuthService::signUpWithEmail(QString email, QString password) {
  try {
    UserCredential credential =
        co_await parts_.auth->createUserWithEmailAndPassword(email, password);
    if (!credential.user.uid.isEmpty()) co_await ensureSeed(credential.user, true);
    co_return credential;
  } catch (const FirebaseAuthException& e) {
    log::debug(authLine("Email Sign-Up failed: ", e));
    throw;
  } catch (const std::exception& e) {
    log::debug(QStringLiteral("Email Sign-Up unexpected error: ") + text(e));
    throw;
  }
}

QCoro::Task<UserCredential> AuthService::signInWithGoogle() {
  log::debug(QStringLiteral("Google Sign-In: Windows/Linux detected → using Web Google OAuth"));
  co_return co_await signInWithBrowser(QString::fromLatin1(kGoogleProviderId));
}

QCoro::Task<UserCredential> AuthService::signInWithApple() {
  log::debug(QStringLiteral("Apple Sign-In: Windows/Linux detected → using Web Apple OAuth"));
  co_return co_await signInWithBrowser(QString::fromLatin1(kAppleProviderId));
}

QCoro::Task<UserCredential> AuthService::signInWithBrowser(QString providerId) {
  // The task reaches `this` through the lambda's closure, not through a copy in the coroutine, so
  // both the function object and the service must live until the task ends. Here the callback
  // tells whether the account is new, whereas the e-mail methods fix it themselves.
  std::function<QCoro::Task<UserCredential>(BrowserSignInCallback)> complete =
      [this](BrowserSignInCallback callback) -> QCoro::Task<UserCredential> {
    UserCredential credential = co_await parts_.auth->signInWithCustomToken(callback.customToken);
    if (!credential.user.uid.isEmpty()) co_await ensureSeed(credential.user, callback.isNewUser);
    co_return credential;
  };
  co_return co_await runBrowserSignIn<UserCredential>(parts_.browser, std::move(providerId),
                                                      std::move(complete));
}

QCoro::Task<> AuthService::ensureSeed(AuthUser user, bool isNewUser) {
  const QString uid = user.uid;
  const std::optional<QString> owner = parts_.prefs->getString(QString::fromLatin1(kOwnerKey));
  // No stored owner counts as a different one: with "u1" stored, a sign-in by "u1" keeps the local
  // planner, while "u2" stored or nothing stored resets it. The reset comes before the seeding and
  // isn't caught, so if it throws, nothing is seeded.
  if (!owner || *owner != uid) co_await parts_.resetLocalPlannerForOwner(uid);

  try {
    if (parts_.seedCloud) co_await parts_.seedCloud(user);
  } catch (const std::exception& e) {
    log::debug(QStringLiteral("Firestore ensureInitialData failed (non-blocking): ") + text(e));
  }

  // The local-first step stands outside the try, so its failure reaches the caller; the local
  // seeding after it may fail without ending the sign-in.
  if (isNewUser) {
    co_await setUserLocalFirst(*parts_.prefs, uid);
    try {
      if (parts_.seedLocal) co_await parts_.seedLocal();
    } catch (const std::exception& e) {
      log::debug(QStringLiteral("Local ensureInitialData failed (non-blocking): ") + text(e));
    }
  }

  if (parts_.startDiagnostics) parts_.startDiagnostics(QStringLiteral("auth_post_seed"));
}

QCoro::Task<> AuthService::signOut() {
  try {
    // The mirror and the account state are dealt with before the auth client signs out. If
    // stopping the mirror throws, the steps after it don't run and the user stays signed in.
    if (parts_.stopCloudMirror) co_await parts_.stopCloudMirror();
    if (parts_.resetAccountState) parts_.resetAccountState();
    co_await parts_.auth->signOut();
  } catch (const std::exception& e) {
    log::debug(QStringLiteral("Sign-Out failed: ") + text(e));
    throw;
  }
}

QCoro::Task<> AuthService::reauthenticateWithEmail(QString password) {
  const std::optional<AuthUser> user = parts_.auth->currentUser();
  if (!user) {
    throw FirebaseAuthException("no-current-user", QStringLiteral("로그인된 사용자가 없습니다."));
  }
  // The credential pairs the password with the account's e-mail, so an account without one can't
  // be reauthenticated this way.
  if (user->email.isEmpty()) {
    throw FirebaseAuthException("missing-email",
                                QStringLiteral("계정 이메일 정보를 찾을 수 없습니다."));
  }
  // Named first: an aggregate temporary inside a co_await expression is destroyed twice (g++ 12).
  firebase::EmailAuthCredential credential{user->email, password};
  try {
    (void)co_await parts_.auth->reauthenticateWithCredential(std::move(credential));
  } catch (const FirebaseAuthException&) {
    throw;
  } catch (const std::exception& e) {
    log::debug(QStringLiteral("reauthenticateWithEmail unexpected error: ") + text(e));
    throw;
  }
}

QCoro::Task<> AuthService::reauthenticateWithGoogle() {
  throw FirebaseAuthException(
      "operation-not-allowed",
      QStringLiteral("Google reauthentication is not supported on Windows/Linux."));
  // Never reached, but it makes the function a coroutine: the exception is kept in the task and
  // thrown when the caller awaits it, not at the call.
  co_return;
}

QCoro::Task<> AuthService::reauthenticateWithApple() {
  throw FirebaseAuthException(
      "operation-not-allowed",
      QStringLiteral("Apple Reauthentication is not supported on Windows/Linux."));
  co_return;
}

QCoro::Task<> AuthService::changePassword(QString currentPassword, QString newPassword) {
  const std::optional<AuthUser> user = parts_.auth->currentUser();
  if (!user) {
    throw FirebaseAuthException("no-current-user", QStringLiteral("로그인된 사용자가 없습니다."));
  }
  // An account can have several sign-in methods; the password one has to be among them.
  if (!user->providerIds.contains(
          QString::fromLatin1(firebase::EmailAuthCredential::kProviderId))) {
    throw FirebaseAuthException(
        "password-provider-not-linked",
        QStringLiteral("이 계정은 이메일/비밀번호 로그인을 사용하지 않습니다."));
  }
  if (user->email.isEmpty()) {
    throw FirebaseAuthException("missing-email",
                                QStringLiteral("현재 계정의 이메일 정보를 찾을 수 없습니다."));
  }
  firebase::EmailAuthCredential credential{user->email, currentPassword};
  try {
    (void)co_await parts_.auth->reauthenticateWithCredential(std::move(credential));
    // Runs after the current password has been accepted; a wrong one throws above and leaves the
    // password as it was.
    co_await parts_.auth->updatePassword(newPassword);
  } catch (const FirebaseAuthException&) {
    throw;
  } catch (const std::exception& e) {
    log::debug(QStringLiteral("Change password unexpected error: ") + text(e));
    throw;
  }
}

}  // namespace vt
