#pragma once

#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/auth/rest_firebase_auth.h"

#include <memory>

namespace vt::firebase {

// The Authentication plug-in's channel object: registered before the default app exists, it
// forwards to the app's authentication client once the core has created the app. Before that
// the user is none, the streams stay silent and operations throw FirebaseException "no-app".
// UI thread only.
class FirebaseAuthPlugin final : public FirebaseAuth {
 public:
  FirebaseAuthPlugin() = default;
  ~FirebaseAuthPlugin() override;

  // Takes the default app's client, restores its saved session and starts forwarding its state.
  // Called once, by the core's initialiser.
  [[nodiscard]] QCoro::Task<> attach(std::unique_ptr<RestFirebaseAuth> client);

  [[nodiscard]] bool attached() const { return client_ != nullptr; }

  [[nodiscard]] std::optional<AuthUser> currentUser() const override;
  [[nodiscard]] Stream<std::optional<AuthUser>> authStateChanges() const override;
  [[nodiscard]] Stream<std::optional<AuthUser>> idTokenChanges() const override;
  [[nodiscard]] QCoro::Task<UserCredential> createUserWithEmailAndPassword(
      QString email, QString password) override;
  [[nodiscard]] QCoro::Task<UserCredential> signInWithEmailAndPassword(QString email,
                                                                       QString password) override;
  [[nodiscard]] QCoro::Task<UserCredential> signInWithCustomToken(QString token) override;
  [[nodiscard]] QCoro::Task<UserCredential> reauthenticateWithCredential(
      EmailAuthCredential credential) override;
  [[nodiscard]] QCoro::Task<> updatePassword(QString newPassword) override;
  [[nodiscard]] QCoro::Task<QString> getIdToken(bool forceRefresh) override;
  [[nodiscard]] QCoro::Task<IdTokenResult> getIdTokenResult(bool forceRefresh) override;
  [[nodiscard]] QCoro::Task<> signOut() override;

 private:
  [[nodiscard]] RestFirebaseAuth& client() const;

  std::unique_ptr<RestFirebaseAuth> client_;
  mutable BroadcastController<std::optional<AuthUser>> authState_{true};
  mutable BroadcastController<std::optional<AuthUser>> idTokenState_{true};
  Subscription authForward_;
  Subscription idTokenForward_;
};

}  // namespace vt::firebase
