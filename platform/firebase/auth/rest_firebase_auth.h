#pragma once

#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/auth/identity_toolkit_client.h"
#include "platform/firebase/auth/token_store.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace vt::firebase {

// The authentication client over the Identity Toolkit and secure-token REST APIs. It keeps one
// session (user, ID token, refresh token, expiry), saves it in its token store after every
// change, refreshes the ID token before it expires (ahead of time while signed in, and on demand
// in getIdToken), and ends the session when the service no longer accepts its refresh token.
// UI thread only; lives as long as the app's auth plug-in (tests make their own).
class RestFirebaseAuth final : public QObject, public FirebaseAuth {
  Q_OBJECT

 public:
  struct Config {
    QString apiKey;
    // "host:port" of the Authentication emulator; empty for the production services.
    QString emulatorHost;
    // Required. Keeps the session between runs.
    std::shared_ptr<TokenStore> tokenStore;
    // Milliseconds since the epoch; empty for the system clock.
    std::function<qint64()> clock;
    // The ID token is refreshed once its expiry is nearer than this.
    qint64 refreshMarginMs = 5 * 60 * 1000;
    int requestTimeoutMs = 30000;
  };

  explicit RestFirebaseAuth(Config config, QObject* parent = nullptr);
  ~RestFirebaseAuth() override;

  // FIREBASE_AUTH_EMULATOR_HOST, trimmed (empty when unset).
  [[nodiscard]] static QString emulatorHostFromEnvironment();

  // Makes the saved session's user current, without waiting for the network; its tokens are
  // then refreshed in the background, and a session the service no longer accepts ends (the
  // streams report nobody). The streams report the first state when this completes. An
  // unreadable store counts as no saved session; a saved value damaged in any way (not JSON,
  // a field of another kind, another version) is dropped from the store with one log line.
  // Never throws. Runs once; later calls return at once.
  [[nodiscard]] QCoro::Task<> start();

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

 Q_SIGNALS:
  // Internal: a token refresh or a store write has ended (waiters resume on these).
  void refreshFinished();
  void persistFinished();

 private:
  struct Session {
    AuthUser user;
    QString idToken;
    QString refreshToken;
    qint64 expiresAtMs = 0;
    quint64 id = 0;
  };

  [[nodiscard]] qint64 now() const;
  [[nodiscard]] bool refreshDue() const;
  [[nodiscard]] QCoro::Task<UserCredential> completeSignIn(Json response, QString providerId,
                                                           bool isNewUser);
  [[nodiscard]] QCoro::Task<AuthUser> lookupUser(QString idToken);
  [[nodiscard]] QCoro::Task<> refreshTokens();
  [[nodiscard]] QCoro::Task<> proactiveRefresh();
  [[nodiscard]] QCoro::Task<> persistLoop();
  [[nodiscard]] QCoro::Task<> flushPersist();
  void installSession(Session session, bool persist);
  void endSession();
  void emitChanges();
  void schedulePersist();
  void scheduleRefresh(qint64 minDelayMs);

  Config config_;
  QNetworkAccessManager network_;
  IdentityToolkitClient api_;
  QTimer refreshTimer_;

  std::optional<Session> session_;
  quint64 nextSessionId_ = 0;
  bool started_ = false;

  mutable BroadcastController<std::optional<AuthUser>> authState_{true};
  mutable BroadcastController<std::optional<AuthUser>> idTokenState_{true};
  // The uid last reported on authState_ (an empty optional inside: nobody); none before the
  // first report.
  std::optional<std::optional<QString>> lastReportedUid_;

  bool refreshing_ = false;
  // The outcome of the refresh in flight (or the last one), shared with its waiters.
  std::shared_ptr<std::exception_ptr> refreshError_ = std::make_shared<std::exception_ptr>();

  bool persisting_ = false;
  bool persistDirty_ = false;
  std::exception_ptr persistError_;
};

}  // namespace vt::firebase
