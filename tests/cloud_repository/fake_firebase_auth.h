#pragma once

#include "platform/firebase/auth/firebase_auth.h"

#include <QString>

#include <optional>

namespace vt::test {

// An authentication client without a service: the test signs users in and out with verbs. The
// sign-in state stream gives a new listener the current state and reports every change of user.
// Every other operation fails with FirebaseAuthException "operation-not-allowed". UI thread only.
class FakeFirebaseAuth final : public firebase::FirebaseAuth {
 public:
  FakeFirebaseAuth();

  void signIn(const QString& uid, const QString& email = {});
  void signOutNow();
  // The signed-in user's sign-in providers ("password", "google.com", ...); no event.
  void setProviders(QStringList providerIds) {
    if (user_) user_->providerIds = std::move(providerIds);
  }
  // The claims of the ID-token results from now on (without any, reading a result fails).
  void setTokenClaims(Json claims) { claims_ = std::move(claims); }
  // The signed-in user's password from now on: re-authentication then takes it (another one fails
  // with "wrong-password") and a password change replaces it. Without one, both are not offered.
  void setPassword(QString password) { password_ = std::move(password); }
  // How many re-authentications were asked for.
  [[nodiscard]] int reauthentications() const { return reauthentications_; }

  [[nodiscard]] std::optional<firebase::AuthUser> currentUser() const override;
  [[nodiscard]] Stream<std::optional<firebase::AuthUser>> authStateChanges() const override;
  [[nodiscard]] Stream<std::optional<firebase::AuthUser>> idTokenChanges() const override;
  [[nodiscard]] QCoro::Task<firebase::UserCredential> createUserWithEmailAndPassword(
      QString email, QString password) override;
  [[nodiscard]] QCoro::Task<firebase::UserCredential> signInWithEmailAndPassword(
      QString email, QString password) override;
  [[nodiscard]] QCoro::Task<firebase::UserCredential> signInWithCustomToken(QString token) override;
  [[nodiscard]] QCoro::Task<firebase::UserCredential> reauthenticateWithCredential(
      firebase::EmailAuthCredential credential) override;
  [[nodiscard]] QCoro::Task<> updatePassword(QString newPassword) override;
  [[nodiscard]] QCoro::Task<QString> getIdToken(bool forceRefresh) override;
  [[nodiscard]] QCoro::Task<firebase::IdTokenResult> getIdTokenResult(bool forceRefresh) override;
  [[nodiscard]] QCoro::Task<> signOut() override;

 private:
  std::optional<firebase::AuthUser> user_;
  std::optional<Json> claims_;
  std::optional<QString> password_;
  int reauthentications_ = 0;
  mutable BroadcastController<std::optional<firebase::AuthUser>> state_{true};
};

}  // namespace vt::test
