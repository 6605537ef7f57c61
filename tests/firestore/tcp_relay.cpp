#include "tests/firestore/tcp_relay.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>

#include <memory>

namespace vt::test {

TcpRelay::TcpRelay(QString target, QObject* parent) : QObject(parent) {
  setTarget(target);
  connect(&server_, &QTcpServer::newConnection, this, &TcpRelay::accept);
  server_.listen(QHostAddress::LocalHost, 0);
}

TcpRelay::~TcpRelay() {
  for (QObject* owner : {static_cast<QObject*>(this), static_cast<QObject*>(&server_)}) {
    for (QAbstractSocket* socket : owner->findChildren<QAbstractSocket*>()) socket->disconnect();
  }
}

QString TcpRelay::host() const {
  return QStringLiteral("127.0.0.1:") + QString::number(server_.serverPort());
}

void TcpRelay::setOpen(bool open) {
  open_ = open;
  if (!open) emit cut();
}

void TcpRelay::setTarget(const QString& target) {
  const qsizetype colon = target.lastIndexOf(QLatin1Char(':'));
  targetHost_ = target.left(colon);
  targetPort_ = target.mid(colon + 1).toUShort();
}

void TcpRelay::setDeaf(bool deaf) { deaf_ = deaf; }

void TcpRelay::setStalled(bool stalled) {
  stalled_ = stalled;
  if (stalled) emit this->stalled();
}

void TcpRelay::accept() {
  while (QTcpSocket* client = server_.nextPendingConnection()) {
    if (!open_) {
      client->abort();
      client->deleteLater();
      continue;
    }
    if (stalled_) {
      // Kept open, never answered.
      client->setParent(this);
      connect(client, &QTcpSocket::readyRead, client, [client]() { client->readAll(); });
      connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
      connect(this, &TcpRelay::cut, client, [client]() {
        client->disconnect();
        client->abort();
        client->deleteLater();
      });
      continue;
    }
    ++relayed_;
    auto* upstream = new QTcpSocket(this);
    // What the client sends before the upstream connection is up.
    auto early = std::make_shared<QByteArray>();
    // Set when the relay stalls: from then on nothing passes either way.
    auto dead = std::make_shared<bool>(false);
    // Held as the base class: a socket's signals can still come while it is being destroyed.
    QPointer<QAbstractSocket> c(client);
    QPointer<QAbstractSocket> u(upstream);
    // Both sockets are cut loose from every signal first, so that nothing runs while either of
    // them is being torn down, then deleted on the next turn of the event loop.
    auto end = [c, u]() {
      for (QAbstractSocket* socket : {u.data(), c.data()}) {
        if (!socket) continue;
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
      }
    };
    connect(client, &QTcpSocket::readyRead, client, [this, c, u, early, dead]() {
      if (!c) return;
      if (*dead || deaf_) {
        c->readAll();
      } else if (u && u->state() == QAbstractSocket::ConnectedState) {
        u->write(c->readAll());
      } else {
        early->append(c->readAll());
      }
    });
    connect(upstream, &QTcpSocket::connected, upstream, [this, c, u, early, dead]() {
      if (!u || *dead) return;
      if (!deaf_ && !early->isEmpty()) u->write(*early);
      early->clear();
      if (c && c->bytesAvailable() > 0) {
        const QByteArray bytes = c->readAll();
        if (!deaf_) u->write(bytes);
      }
    });
    connect(upstream, &QTcpSocket::readyRead, upstream, [this, c, u, dead]() {
      if (!c || !u) return;
      const QByteArray bytes = u->readAll();
      if (*dead) return;
      c->write(bytes);
      emit answered(bytes.size());
    });
    connect(this, &TcpRelay::stalled, client, [dead]() { *dead = true; });
    connect(client, &QTcpSocket::disconnected, this, end);
    // A dead path carries no close either: the client is left waiting.
    auto upstreamEnded = [end, u, dead]() {
      if (!*dead) {
        end();
      } else if (u) {
        u->disconnect();
        u->abort();
        u->deleteLater();
      }
    };
    connect(upstream, &QTcpSocket::disconnected, this, upstreamEnded);
    connect(upstream, &QTcpSocket::errorOccurred, this, upstreamEnded);
    connect(this, &TcpRelay::cut, client, end);
    upstream->connectToHost(targetHost_, targetPort_);
  }
}

}  // namespace vt::test
