/*
 * Receives the result of a browser sign-in over a small HTTP listener on the loopback address. The
 * coroutine at the end makes a random state, starts the listener, opens the hosted page with port
 * and state, and waits for an outcome or the timeout. An accepted socket is buffered until its
 * header block is complete, then answered once and closed. Only a GET or POST with the right state
 * can settle the outcome, through decide(), where the first one stands; other requests are
 * answered and the wait goes on. On success the caller receives the server together with the
 * callback.
 */
#include "features/auth/data/loopback_sign_in_server.h"

#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include <QCoro/QCoroSignal>
#include <QHostAddress>
#include <QMetaObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace vt {

namespace {

using firebase::FirebaseAuthException;

// True when both texts are equal; the time taken depends only on their lengths.
bool constantTimeEquals(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) {
    // Differences are collected instead of returning at the first one: 0x41 against 0x43 leaves
    // 0x02 in diff, and no later equal byte can clear it.
    diff |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
  }
  return diff == 0;
}

QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 405:
      return "Method Not Allowed";
    case 431:
      return "Request Header Fields Too Large";
    default:
      return "Internal Server Error";
  }
}

// Makes text from the request fit to stand inside the error page. One pass over the input means an
// inserted entity is not escaped again: "a<b&c" becomes "a&lt;b&amp;c".
QString escapeHtml(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '&':
        out += QStringLiteral("&amp;");
        break;
      case '<':
        out += QStringLiteral("&lt;");
        break;
      case '>':
        out += QStringLiteral("&gt;");
        break;
      case '"':
        out += QStringLiteral("&quot;");
        break;
      case '\'':
        out += QStringLiteral("&#39;");
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The query of a request target as form fields: "+" is a blank, then percent-decoding.
QHash<QString, QString> queryFields(const QByteArray& target) {
  QHash<QString, QString> fields;
  const qsizetype mark = target.indexOf('?');
  if (mark < 0) return fields;
  QByteArray query = target.mid(mark + 1);
  // A fragment is not part of the query and would otherwise end up in the last value.
  const qsizetype hash = query.indexOf('#');
  if (hash >= 0) query.truncate(hash);
  for (const QByteArray& pair : query.split('&')) {
    if (pair.isEmpty()) continue;
    const qsizetype eq = pair.indexOf('=');
    QByteArray key = eq < 0 ? pair : pair.left(eq);
    // A field without "=" is kept with an empty value, so "error" alone still counts as present.
    QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
    // This has to come before percent-decoding, or an encoded plus would turn into a blank as
    // well: "a+b%2Bc" gives "a b+c".
    key.replace('+', ' ');
    value.replace('+', ' ');
    const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(key));
    // The first of several equal names wins: "state=a&state=b" yields "a". Names are compared
    // after decoding.
    if (!fields.contains(name)) {
      fields.insert(name, QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
  }
  return fields;
}

}  // namespace

LoopbackSignInServer::LoopbackSignInServer(QString state, QString allowedOrigin,
                                           std::chrono::milliseconds requestDeadline,
                                           QObject* parent)
    : QObject(parent),
      state_(std::move(state)),
      allowedOrigin_(allowedOrigin.toUtf8()),
      requestDeadline_(requestDeadline) {}

// The sockets are children of the QTcpServer and would otherwise be destroyed by the QObject base,
// when connections_ is already gone but their handlers still point to this object.
LoopbackSignInServer::~LoopbackSignInServer() { close(); }

// Creates the QTcpServer on the first call and reuses it later, so the handlers are connected
// once. Throws when listening fails, which includes a call while it is already listening.
void LoopbackSignInServer::listen() {
  if (!server_) {
    server_ = new QTcpServer(this);
    server_->setMaxPendingConnections(kMaxConnections);
    connect(server_, &QTcpServer::newConnection, this, &LoopbackSignInServer::onNewConnection);
    connect(server_, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
      log::debug(QStringLiteral("Loopback server listener error: ") +
                 (server_ ? server_->errorString() : QString()));
    });
  }
  // Port 0 lets the system choose a free port, which port() reports afterwards. LocalHost is the
  // IPv4 loopback address, so other machines cannot connect.
  if (!server_->listen(QHostAddress(QHostAddress::LocalHost), 0)) {
    const QString reason = server_->errorString();
    throw Error(QStringLiteral("Loopback server could not listen: ") + reason);
  }
}

quint16 LoopbackSignInServer::port() const { return server_ ? server_->serverPort() : 0; }

bool LoopbackSignInServer::isListening() const { return server_ && server_->isListening(); }

// Can be called repeatedly and before listen(). An answer whose socket is still closing loses its
// afterClose callback here, so a success not yet decided is then never reported.
void LoopbackSignInServer::close() {
  if (server_) server_->close();
  const auto sockets = connections_.keys();
  // Emptied before the loop, which walks a copy of the keys. Handlers are detached before abort(),
  // because abort() can emit disconnected at once and would run them in the middle of the cleanup.
  connections_.clear();
  for (QTcpSocket* socket : sockets) {
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
}

// Settles the run; later calls change nothing. A timeout that fires after a token has been
// accepted is therefore ignored, and so is a second callback.
void LoopbackSignInServer::decide(Outcome outcome) {
  if (outcome_) return;
  outcome_ = std::move(outcome);
  if (signalled_) return;
  signalled_ = true;
  // Queued, so that whoever waits resumes outside the socket or timer handler that decided.
  QMetaObject::invokeMethod(this, &LoopbackSignInServer::decided, Qt::QueuedConnection);
}

QString LoopbackSignInServer::makeState() {
  static const QString alphabet =
      QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._");
  static_assert(kStateLength > 0);
  QString state;
  state.reserve(kStateLength);
  for (int i = 0; i < kStateLength; ++i) {
    // Draws from the system's random source, and bounded() keeps the index below the alphabet's
    // length. The characters are all unreserved in URLs, so the state goes into the page address
    // without encoding.
    state += alphabet.at(static_cast<qsizetype>(
        QRandomGenerator::system()->bounded(static_cast<quint32>(alphabet.size()))));
  }
  return state;
}

QByteArray LoopbackSignInServer::successPage() {
  return QStringLiteral(
             "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>로그인 완료</title>"
             "<style>html,body{height:100%;margin:0}body{background:#121212;color:#ffffff;"
             "font-family:system-ui,-apple-system,\"Segoe UI\",sans-serif;display:flex;"
             "flex-direction:column;align-items:center;justify-content:center;text-align:center}"
             ".check{font-size:64px;line-height:1}</style></head><body>"
             "<div class=\"check\">&#10004;</div><h1>인증이 완료되었습니다.</h1>"
             "<p>이 웹브라우저 창을 닫고 Vantrel 앱으로 돌아가세요.</p>"
             "<script>setTimeout(function(){window.close();},2000);</script>"
             "</body></html>\n")
      .toUtf8();
}

void LoopbackSignInServer::onNewConnection() {
  while (server_ && server_->hasPendingConnections()) {
    QTcpSocket* socket = server_->nextPendingConnection();
    if (!socket) break;
    // Room for the newcomer: the connection that has waited longest for its request goes. When
    // every open connection is already answered (only closing), it is refused instead.
    if (connections_.size() >= kMaxConnections && !dropOldestWaiting()) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // The serial grows with each accepted connection and gives dropOldestWaiting() its order,
    // since the container's own order says nothing about age.
    connections_.insert(socket, Connection{{}, false, nextSerial_++});
    connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onReadyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
      // An entry already taken out by drop() or close() is not deleted a second time.
      if (connections_.remove(socket) > 0) socket->deleteLater();
    });
    // Parented to the socket, so it goes with it.
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, socket]() {
      // An answered socket is left to finish sending. Only one that has not delivered a complete
      // header block in time is dropped, so silent connections do not hold their places.
      const auto it = connections_.constFind(socket);
      if (it != connections_.constEnd() && !it->answered) drop(socket);
    });
    deadline->start(requestDeadline_);
  }
}

void LoopbackSignInServer::drop(QTcpSocket* socket) {
  connections_.remove(socket);
  socket->disconnect(this);
  socket->abort();
  // Deletion is deferred because drop() can run inside the handler of the deadline timer, which is
  // a child of this socket.
  socket->deleteLater();
}

// Frees one place by dropping the unanswered connection with the lowest serial. With serials 4
// (answered), 5 and 7, it is 5 that goes. Returns false when there is none to drop.
bool LoopbackSignInServer::dropOldestWaiting() {
  QTcpSocket* oldest = nullptr;
  quint64 serial = 0;
  for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
    if (it->answered) continue;
    if (!oldest || it->serial < serial) {
      oldest = it.key();
      serial = it->serial;
    }
  }
  if (!oldest) return false;
  drop(oldest);
  return true;
}

void LoopbackSignInServer::onReadyRead(QTcpSocket* socket) {
  auto it = connections_.find(socket);
  if (it == connections_.end() || it->answered) {
    // Bytes after the answered request are read and thrown away, so a body or a second request has
    // no effect.
    socket->readAll();
    return;
  }
  // Reads at most one byte past the limit. That byte tells a buffer that is exactly full, which
  // may still wait for more, from one that is too large, and it caps the memory per connection.
  it->buffer += socket->read(kMaxRequestBytes + 1 - it->buffer.size());
  const qsizetype end = it->buffer.indexOf("\r\n\r\n");
  if (end < 0) {
    if (it->buffer.size() > kMaxRequestBytes) {
      it->answered = true;
      respond(socket, 431, "text/plain; charset=utf-8", "Request Too Large");
    }
    return;
  }
  // Marked before handling, so that neither the deadline nor further input touches the socket
  // while the answer goes out. The head is copied first because the buffer is cleared.
  it->answered = true;
  const QByteArray head = it->buffer.left(end);
  it->buffer.clear();
  try {
    handleRequest(socket, head);
  } catch (const std::exception& e) {
    log::debug(QStringLiteral("Error handling loopback request: ") + QString::fromUtf8(e.what()));
    respond(socket, 500, "text/plain; charset=utf-8", "Internal Server Error");
  }
}

// Checks in a fixed order: request line, method, state, then error or token. Nothing before the
// state check calls decide(), so a stray request cannot end the sign-in. Headers and body are not
// looked at; the fields come from the request target alone, for POST too.
void LoopbackSignInServer::handleRequest(QTcpSocket* socket, const QByteArray& head) {
  const qsizetype lineEnd = head.indexOf("\r\n");
  const QByteArray requestLine = lineEnd < 0 ? head : head.left(lineEnd);
  const QList<QByteArray> parts = requestLine.split(' ');
  if (parts.size() != 3 || !parts[2].startsWith("HTTP/1.")) {
    respond(socket, 400, "text/plain; charset=utf-8", "Bad Request");
    return;
  }
  const QByteArray& method = parts[0];
  // A browser's preflight request carries no result, so it gets the CORS headers and an empty body
  // without needing the state.
  if (method == "OPTIONS") {
    respond(socket, 200, {}, {});
    return;
  }
  if (method != "GET" && method != "POST") {
    respond(socket, 405, "text/plain; charset=utf-8", "Method Not Allowed");
    return;
  }
  const QHash<QString, QString> fields = queryFields(parts[1]);
  const auto state = fields.constFind(QStringLiteral("state"));
  if (state == fields.constEnd() || !constantTimeEquals(state->toUtf8(), state_.toUtf8())) {
    respond(socket, 400, "text/plain; charset=utf-8", "Invalid state");
    return;
  }
  const auto error = fields.constFind(QStringLiteral("error"));
  if (error != fields.constEnd()) {
    // The decided signal is queued, so this handler still gets to write the error page before the
    // waiting coroutine resumes.
    decide(FirebaseAuthException("web-oauth-failed", *error));
    const QString page = QStringLiteral("<html><body><h3>인증 실패</h3><p>") + escapeHtml(*error) +
                         QStringLiteral("</p></body></html>");
    respond(socket, 400, "text/html; charset=utf-8", page.toUtf8());
    return;
  }
  const QString token = fields.value(QStringLiteral("customToken"));
  if (token.isEmpty()) {
    decide(
        FirebaseAuthException("invalid-credential", QStringLiteral("인증 토큰이 누락되었습니다.")));
    respond(socket, 400, "text/plain; charset=utf-8", "Missing customToken");
    return;
  }
  BrowserSignInCallback callback{
      token, fields.value(QStringLiteral("isNewUser")) == QStringLiteral("true")};
  // Success is decided only once the socket has disconnected. Whoever waits may destroy the server
  // on resuming, and that aborts open sockets, which could cut off the success page.
  QPointer<LoopbackSignInServer> self(this);
  respond(socket, 200, "text/html; charset=utf-8", successPage(),
          [self, callback = std::move(callback)]() {
            if (self) self->decide(callback);
          });
}

void LoopbackSignInServer::respond(QTcpSocket* socket, int status, const QByteArray& contentType,
                                   const QByteArray& body, std::function<void()> afterClose) {
  QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
  out += "Access-Control-Allow-Origin: " + allowedOrigin_ + "\r\n";
  out += "Vary: Origin\r\n";
  out += "Access-Control-Allow-Methods: GET, OPTIONS\r\n";
  out += "Access-Control-Allow-Headers: *\r\n";
  if (!contentType.isEmpty()) out += "Content-Type: " + contentType + "\r\n";
  // The body is already UTF-8, so size() counts bytes as HTTP requires; Korean text has more bytes
  // than characters.
  out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  out += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
  out += body;
  if (afterClose) {
    // Connected before the write and the disconnect, so the signal cannot be missed.
    connect(socket, &QTcpSocket::disconnected, this, std::move(afterClose));
  }
  socket->write(out);
  // Closes only after the pending output has been written, unlike abort(), which would discard it.
  socket->disconnectFromHost();
}

// Runs one sign-in from start to result and throws a FirebaseAuthException when the browser cannot
// be opened, the page reports an error, the token is missing or the time runs out. The server is
// owned by the local run, so an exception on the way also closes the listener.
QCoro::Task<BrowserSignInRun> awaitBrowserSignInCallback(BrowserSignInConfig config,
                                                         QString providerId) {
  BrowserSignInRun run;
  const QString state = LoopbackSignInServer::makeState();
  // An origin has no path, so only the part of pageHost before the first slash is used: "host/app"
  // gives "host".
  run.server = std::make_unique<LoopbackSignInServer>(
      state, QStringLiteral("https://") + config.pageHost.section(QLatin1Char('/'), 0, 0),
      config.requestDeadline);
  run.server->listen();

  // Kept without the state, because the log line and the launch error below are built from it.
  const QString base = QStringLiteral("https://") + config.pageHost +
                       QStringLiteral("/auth_callback.html?port=") +
                       QString::number(run.server->port());
  const QString provider = QString::fromUtf8(QUrl::toPercentEncoding(providerId));
  const QUrl page(base + QStringLiteral("&state=") + state + QStringLiteral("&provider=") +
                  provider);
  // The state stays out of the log: with it, anyone reading the log could answer the callback.
  log::debug(QStringLiteral("Opening browser for ") + providerId + QStringLiteral(" Web OAuth: ") +
             base + QStringLiteral("&provider=") + provider);

  // Stays false when no canOpenUrl is configured, so the run then fails instead of waiting for a
  // page that never opened.
  bool canOpen = false;
  if (config.canOpenUrl) canOpen = co_await config.canOpenUrl(page);
  if (!canOpen) {
    throw firebase::FirebaseAuthException("browser-launch-failed",
                                          QStringLiteral("브라우저를 열 수 없습니다: ") + base +
                                              QStringLiteral("&provider=") + provider);
  }
  if (config.openUrl) co_await config.openUrl(page);
  if (config.onPageOpened) config.onPageOpened(page);

  QTimer timer;
  timer.setSingleShot(true);
  LoopbackSignInServer* server = run.server.get();
  QObject::connect(&timer, &QTimer::timeout, server, [server]() {
    server->decide(firebase::FirebaseAuthException(
        "user-cancelled", QStringLiteral("로그인 시간 초과 (3분). 다시 시도해 주세요.")));
  });
  timer.start(config.timeout);
  // The callback can arrive while openUrl is still being awaited. Its signal may then have fired
  // already, and waiting for it would never end, so the stored outcome is checked first.
  if (!server->outcome()) co_await qCoro(server, &LoopbackSignInServer::decided);
  timer.stop();

  const auto& outcome = *server->outcome();
  if (const auto* failure = std::get_if<firebase::FirebaseAuthException>(&outcome)) {
    throw firebase::FirebaseAuthException(*failure);
  }
  run.callback = std::get<BrowserSignInCallback>(outcome);
  co_return run;
}

}  // namespace vt
