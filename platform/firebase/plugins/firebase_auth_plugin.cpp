/*
 * Stands between the app and an authentication client that arrives later. Listeners subscribe to
 * the plug-in's own controllers, which exist from construction, and attach pipes the client's two
 * streams into them. Operations go through client(), which throws until attach has stored the
 * client.
 */
#include "platform/firebase/plugins/firebase_auth_plugin.h"

#include "platform/firebase/core/firebase_exception.h"

namespace vt::firebase {

// The forwards are cancelled first because their callbacks capture this and add to the
// controllers; only then are the controllers closed.
FirebaseAuthPlugin::~FirebaseAuthPlugin() {
  authForward_.cancel();
  idTokenForward_.cancel();
  authState_.close();
  idTokenState_.close();
}

QCoro::Task<> FirebaseAuthPlugin::attach(std::unique_ptr<RestFirebaseAuth> client) {
  // Stored before the first suspension, so attached() is true and operations reach the client
  // while start is still running.
  client_ = std::move(client);
  // Forwarding starts first, so that the state reaches listeners whatever the start does.
  authForward_ = client_->authStateChanges().listen(
      [this](const std::optional<AuthUser>& user) { authState_.add(user); });
  idTokenForward_ = client_->idTokenChanges().listen(
      [this](const std::optional<AuthUser>& user) { idTokenState_.add(user); });
  co_await client_->start();
}

// The operations call this inside their coroutine bodies, so a missing client surfaces as an
// exception when their task is awaited.
RestFirebaseAuth& FirebaseAuthPlugin::client() const {
  if (!client_) {
    throw FirebaseException(QStringLiteral("core"), "no-app",
                            QStringLiteral("No Firebase App \"[DEFAULT]\" has been created"));
  }
  return *client_;
}

// Gives no user instead of throwing before attach, so idTokenOf in the database plug-in then
// yields an empty token and never reaches getIdToken.
std::optional<AuthUser> FirebaseAuthPlugin::currentUser() const {
  return client_ ? client_->currentUser() : std::nullopt;
}

Stream<std::optional<AuthUser>> FirebaseAuthPlugin::authStateChanges() const {
  return authState_.stream();
}

Stream<std::optional<AuthUser>> FirebaseAuthPlugin::idTokenChanges() const {
  return idTokenState_.stream();
}

QCoro::Task<UserCredential> FirebaseAuthPlugin::createUserWithEmailAndPassword(QString email,
                                                                               QString password) {
  co_return co_await client().createUserWithEmailAndPassword(std::move(email), std::move(password));
}

QCoro::Task<UserCredential> FirebaseAuthPlugin::signInWithEmailAndPassword(QString email,
                                                                           QString password) {
  co_return co_await client().signInWithEmailAndPassword(std::move(email), std::move(password));
}

QCoro::Task<UserCredential> FirebaseAuthPlugin::signInWithCustomToken(QString token) {
  co_return co_await client().signInWithCustomToken(std::move(token));
}

QCoro::Task<UserCredential> FirebaseAuthPlugin::reauthenticateWithCredential(
    EmailAuthCredential credential) {
  co_return co_await client().reauthenticateWithCredential(std::move(credential));
}

QCoro::Task<> FirebaseAuthPlugin::updatePassword(QString newPassword) {
  co_await client().updatePassword(std::move(newPassword));
}

QCoro::Task<QString> FirebaseAuthPlugin::getIdToken(bool forceRefresh) {
  co_return co_await client().getIdToken(forceRefresh);
}

QCoro::Task<IdTokenResult> FirebaseAuthPlugin::getIdTokenResult(bool forceRefresh) {
  co_return co_await client().getIdTokenResult(forceRefresh);
}

QCoro::Task<> FirebaseAuthPlugin::signOut() { co_await client().signOut(); }

}  // namespace vt::firebase
