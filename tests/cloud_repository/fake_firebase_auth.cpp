/*
 * Keeps a signed-in user in memory and lets a test change it directly, without any network.
 * Sign-in and sign-out update the user first and then publish to one replaying controller, which
 * feeds both the sign-in and the token stream. Re-authentication, password change and token claims
 * work only once the test has supplied a password or claims and a user is signed in. The remaining
 * account operations fail when awaited.
 */
#include "tests/cloud_repository/fake_firebase_auth.h"

#include "platform/firebase/auth/firebase_auth_exception.h"

namespace vt::test {

namespace {

using firebase::AuthUser;
using firebase::FirebaseAuthException;

FirebaseAuthException notOffered() {
  return FirebaseAuthException("operation-not-allowed",
                               QStringLiteral("not offered by the fake authentication client"));
}

}  // namespace

FakeFirebaseAuth::FakeFirebaseAuth() { state_.add(std::nullopt); }

// An event goes out only when the uid differs. Signing in "u1" twice with different emails
// publishes once, yet currentUser() returns the second email. The record is built afresh, so
// providers set earlier are lost.
void FakeFirebaseAuth::signIn(const QString& uid, const QString& email) {
  AuthUser user;
  user.uid = uid;
  user.email = email;
  const bool changed = !user_ || user_->uid != uid;
  user_ = user;
  if (changed) state_.add(user_);
}

// A repeated sign-out publishes nothing. Claims and password are kept and apply to the next user.
void FakeFirebaseAuth::signOutNow() {
  if (!user_) return;
  user_.reset();
  state_.add(std::nullopt);
}

std::optional<AuthUser> FakeFirebaseAuth::currentUser() const { return user_; }

Stream<std::optional<AuthUser>> FakeFirebaseAuth::authStateChanges() const {
  return state_.stream();
}

Stream<std::optional<AuthUser>> FakeFirebaseAuth::idTokenChanges() const { return state_.stream(); }

QCoro::Task<firebase::UserCredential> FakeFirebaseAuth::createUserWithEmailAndPassword(QString,
                                                                                       QString) {
  // The unreachable co_return below makes this a coroutine, so the exception is stored in the task
  // and surfaces when it is awaited, not at the call.
  throw notOffered();
  co_return firebase::UserCredential();
}

QCoro::Task<firebase::UserCredential> FakeFirebaseAuth::signInWithEmailAndPassword(QString,
                                                                                   QString) {
  throw notOffered();
  co_return firebase::UserCredential();
}

QCoro::Task<firebase::UserCredential> FakeFirebaseAuth::signInWithCustomToken(QString) {
  throw notOffered();
  co_return firebase::UserCredential();
}

QCoro::Task<firebase::UserCredential> FakeFirebaseAuth::reauthenticateWithCredential(
    firebase::EmailAuthCredential credential) {
  // Counted before any check, so refused attempts are included.
  ++reauthentications_;
  if (!password_ || !user_) throw notOffered();
  // A wrong email is reported with the same code as a wrong password.
  if (credential.password != *password_ || credential.email != user_->email) {
    throw FirebaseAuthException("wrong-password", QStringLiteral("The password is invalid."));
  }
  firebase::UserCredential result;
  result.user = *user_;
  result.providerId = QString::fromLatin1(firebase::EmailAuthCredential::kProviderId);
  co_return result;
}

QCoro::Task<> FakeFirebaseAuth::updatePassword(QString newPassword) {
  if (!password_ || !user_) throw notOffered();
  password_ = std::move(newPassword);
  co_return;
}

QCoro::Task<QString> FakeFirebaseAuth::getIdToken(bool) {
  // With uid "u1" the token is "fake-token-u1"; signed out, it is empty rather than an error.
  co_return user_ ? QStringLiteral("fake-token-") + user_->uid : QString();
}

QCoro::Task<firebase::IdTokenResult> FakeFirebaseAuth::getIdTokenResult(bool) {
  if (!claims_ || !user_) throw notOffered();
  firebase::IdTokenResult result;
  result.claims = *claims_;
  co_return result;
}

QCoro::Task<> FakeFirebaseAuth::signOut() {
  signOutNow();
  co_return;
}

}  // namespace vt::test
