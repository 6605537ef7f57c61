/*
 * Answers HTTP requests on a loopback port from queues that a test fills beforehand. A test queues
 * answers by endpoint, gives host() to the client, and later inspects the recorded requests. Each
 * connection gathers bytes until one whole request has arrived, takes the oldest answer for its
 * endpoint, sends it and closes. Everything runs from the event loop of the thread that owns the
 * server, so that loop must turn while the client waits.
 */
#include "tests/firebase_auth/fake_identity_server.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>

namespace vt::test {

FakeIdentityServer::FakeIdentityServer() {
  // Port 0 lets the system choose, so servers in parallel test runs do not collide; host() reads
  // the chosen port back.
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, &FakeIdentityServer::onConnection);
}

QString FakeIdentityServer::host() const {
  return QStringLiteral("127.0.0.1:") + QString::number(server_.serverPort());
}

void FakeIdentityServer::answer(const QString& endpoint, int status, const QByteArray& body) {
  answers_[endpoint].append({status, body});
}

void FakeIdentityServer::fail(const QString& endpoint, int status, const QString& message) {
  // The message is inserted as it stands, without JSON escaping, so it must hold no quotes or
  // backslashes.
  const QByteArray body = QByteArrayLiteral("{\"error\":{\"code\":") + QByteArray::number(status) +
                          QByteArrayLiteral(",\"message\":\"") + message.toUtf8() +
                          QByteArrayLiteral("\",\"errors\":[]}}");
  answer(endpoint, status, body);
}

int FakeIdentityServer::count(const QString& endpoint) const {
  int n = 0;
  for (const auto& r : requests_) n += r.endpoint == endpoint ? 1 : 0;
  return n;
}

void FakeIdentityServer::onConnection() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // Shared with the lambda, because a request can arrive in several pieces and the bytes must
    // survive from one readyRead to the next.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer]() {
      buffer->append(socket->readAll());
      const int headerEnd = buffer->indexOf("\r\n\r\n");
      if (headerEnd < 0) return;
      const QByteArray head = buffer->left(headerEnd);
      qsizetype length = 0;
      for (const QByteArray& line : head.split('\n')) {
        if (line.toLower().startsWith("content-length:")) {
          length = line.mid(15).trimmed().toLongLong();
        }
      }
      // The 4 is the length of the blank line's separator. With headers ending at 100 and a body
      // of 20 bytes, nothing is answered before 124 bytes are there.
      if (buffer->size() < headerEnd + 4 + length) return;
      const QByteArray body = buffer->mid(headerEnd + 4, length);
      // "POST /identitytoolkit.googleapis.com/v1/accounts:signUp?key=... HTTP/1.1"
      const QByteArray target = head.left(head.indexOf('\r')).split(' ').value(1);
      QString path = QString::fromLatin1(target.left(target.indexOf('?')));
      const QString endpoint = path.section(QLatin1Char('/'), -1);
      // Recorded before an answer is looked up, so requests that end in 404 count too.
      requests_.append({endpoint, body});
      int status = 404;
      QByteArray answerBody = "{\"error\":{\"code\":404,\"message\":\"NOT_FOUND\"}}";
      auto& queue = answers_[endpoint];
      if (!queue.isEmpty()) {
        const auto next = queue.takeFirst();
        status = next.first;
        answerBody = next.second;
      }
      const QByteArray response = "HTTP/1.1 " + QByteArray::number(status) +
                                  " X\r\nContent-Type: application/json\r\nContent-Length: " +
                                  QByteArray::number(answerBody.size()) +
                                  "\r\nConnection: close\r\n\r\n" + answerBody;
      socket->write(response);
      // Closes only after the pending response bytes are written.
      socket->disconnectFromHost();
    });
  }
}

}  // namespace vt::test
