#pragma once

#include "platform/firebase/auth/firebase_auth_exception.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace vt {

// What the hosted sign-in page handed back: the backend's custom token for the account and
// whether the page created the account ("isNewUser" exactly "true").
struct BrowserSignInCallback {
  QString customToken;
  bool isNewUser = false;
};

// The plain HTTP/1.1 server on 127.0.0.1 (OS-chosen port) that the hosted sign-in page calls back
// for one browser sign-in. Each request is read up to the end of its header (partial reads,
// at most kMaxRequestBytes: a longer head gets 431 and the connection is closed), answered once
// and then the connection is closed. Several connections may be open at once, at most
// kMaxConnections: a new connection beyond that drops the oldest one still waiting for its
// request, so that connections which send nothing cannot keep the browser out. A connection
// that has not been answered within the request deadline from its acceptance is dropped.
//
// A request is judged in this order: OPTIONS gets 200 with the CORS headers; a request whose
// "state" is missing or differs from the server's (compared in constant time) gets 400
// "Invalid state" and decides nothing, so that only the page that was given the state can end
// the sign-in; with the right state, "error" decides a failure "web-oauth-failed", a missing
// "customToken" a failure "invalid-credential", and a token a success once the success page has
// been sent. The first decision wins; later requests are still answered but change nothing.
// CORS allows only the configured page's origin. The server never logs a request's address or
// query (the query carries the token).
//
// Thread: the UI thread. Lifetime: owned by the sign-in run; destroying it (or close()) stops
// listening and drops every open connection.
class LoopbackSignInServer : public QObject {
  Q_OBJECT

 public:
  static constexpr qsizetype kMaxRequestBytes = 16 * 1024;
  static constexpr int kMaxConnections = 16;
  static constexpr int kStateLength = 32;
  static constexpr std::chrono::milliseconds kRequestDeadline = std::chrono::seconds(5);

  using Outcome = std::variant<BrowserSignInCallback, firebase::FirebaseAuthException>;

  // `allowedOrigin`: the page's origin ("https://" + host), the only one CORS admits.
  // `requestDeadline`: how long an accepted connection may take to deliver its whole request.
  LoopbackSignInServer(QString state, QString allowedOrigin,
                       std::chrono::milliseconds requestDeadline = kRequestDeadline,
                       QObject* parent = nullptr);
  ~LoopbackSignInServer() override;

  // Binds 127.0.0.1 at a port the OS picks. Fails with vt::Error when it cannot.
  void listen();
  [[nodiscard]] quint16 port() const;
  [[nodiscard]] bool isListening() const;

  // Stops listening and aborts every open connection. Idempotent.
  void close();

  // Decides the outcome unless it is decided already (used by the time-out). The `decided`
  // signal follows from the event loop, never from inside this call.
  void decide(Outcome outcome);
  [[nodiscard]] const std::optional<Outcome>& outcome() const { return outcome_; }

  // 32 characters, each drawn uniformly from digits, A-Z without W, a-z and "-._", by the
  // system's cryptographically secure generator.
  [[nodiscard]] static QString makeState();

  // The success page sent to the browser (UTF-8 HTML).
  [[nodiscard]] static QByteArray successPage();

 signals:
  void decided();

 private:
  struct Connection {
    QByteArray buffer;
    bool answered = false;
    quint64 serial = 0;  // order of acceptance
  };

  void onNewConnection();
  // Aborts `socket` and forgets it (no signal of it reaches this server afterwards).
  void drop(QTcpSocket* socket);
  // Drops the oldest connection whose request has not been answered; false when there is none.
  bool dropOldestWaiting();
  void onReadyRead(QTcpSocket* socket);
  void handleRequest(QTcpSocket* socket, const QByteArray& head);
  void respond(QTcpSocket* socket, int status, const QByteArray& contentType,
               const QByteArray& body, std::function<void()> afterClose = {});

  QString state_;
  QByteArray allowedOrigin_;
  std::chrono::milliseconds requestDeadline_;
  quint64 nextSerial_ = 0;
  QTcpServer* server_ = nullptr;
  QHash<QTcpSocket*, Connection> connections_;
  std::optional<Outcome> outcome_;
  bool signalled_ = false;
};

// How a browser sign-in reaches the outside: the page host from configuration, the URL opener
// and the time limit (tests shorten it and play the browser).
struct BrowserSignInConfig {
  // Host (and optional port) of the hosted "auth_callback.html" page.
  QString pageHost;
  // Whether the address can be opened (the URL opener's test); asked before opening it.
  std::function<QCoro::Task<bool>(QUrl)> canOpenUrl;
  std::function<QCoro::Task<>(QUrl)> openUrl;
  std::chrono::milliseconds timeout = std::chrono::seconds(180);
  // How long one connection to the loopback server may take to deliver its request.
  std::chrono::milliseconds requestDeadline = LoopbackSignInServer::kRequestDeadline;
  // Called with the page address once the server listens (tests read the port and state here).
  std::function<void(const QUrl&)> onPageOpened;
};

// Runs one browser sign-in for `providerId`: binds the server, opens
// "https://<host>/auth_callback.html?port=..&state=..&provider=.." in the browser and waits for
// the page's callback or the time limit ("user-cancelled"); then hands the callback to
// `complete` (the custom-token sign-in and the post-sign-in preparation) and returns its result.
// The server is closed on every path before this returns or fails. Failures are
// FirebaseAuthException with the codes "browser-launch-failed", "web-oauth-failed",
// "invalid-credential" and "user-cancelled", or whatever binding or `complete` raised.
template <typename T>
QCoro::Task<T> runBrowserSignIn(BrowserSignInConfig config, QString providerId,
                                std::function<QCoro::Task<T>(BrowserSignInCallback)> complete);

// The untemplated part of runBrowserSignIn: steps up to the decided callback. The returned
// server is listening until the caller drops it.
struct BrowserSignInRun {
  std::unique_ptr<LoopbackSignInServer> server;
  BrowserSignInCallback callback;
};
[[nodiscard]] QCoro::Task<BrowserSignInRun> awaitBrowserSignInCallback(BrowserSignInConfig config,
                                                                       QString providerId);

template <typename T>
QCoro::Task<T> runBrowserSignIn(BrowserSignInConfig config, QString providerId,
                                std::function<QCoro::Task<T>(BrowserSignInCallback)> complete) {
  BrowserSignInRun run =
      co_await awaitBrowserSignInCallback(std::move(config), std::move(providerId));
  // The server stays bound during the sign-in and closes when `run` goes, on every path.
  T result = co_await complete(run.callback);
  run.server->close();
  co_return result;
}

}  // namespace vt
