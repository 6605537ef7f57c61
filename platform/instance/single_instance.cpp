#include "platform/instance/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace vt {

namespace {

constexpr char kActivate[] = "activate\n";
constexpr int kAnswerTimeoutMs = 1000;

}  // namespace

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent), folder_(QDir::cleanPath(QDir(folder).absolutePath())) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverNameFor(const QString& folder) {
  const QByteArray digest = QCryptographicHash::hash(
      QDir::cleanPath(QDir(folder).absolutePath()).toUtf8(), QCryptographicHash::Sha256);
  return QStringLiteral("vantrel-") + QString::fromLatin1(digest.toHex().left(24));
}

bool SingleInstance::acquire() {
  if (!QDir().mkpath(folder_)) return true;
  lock_ = std::make_unique<QLockFile>(folder_ + QStringLiteral("/instance.lock"));
  // A running instance holds it for its whole life: never stale by age, only when its process
  // has gone.
  lock_->setStaleLockTime(0);
  const QString name = serverNameFor(folder_);
  if (lock_->tryLock(0)) {
    // A socket left by an instance that ended without closing it.
    QLocalServer::removeServer(name);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    server_->listen(name);
    return true;
  }
  if (lock_->error() != QLockFile::LockFailedError) return true;
  QLocalSocket socket;
  socket.connectToServer(name);
  if (socket.waitForConnected(kAnswerTimeoutMs)) {
    socket.write(kActivate);
    socket.waitForBytesWritten(kAnswerTimeoutMs);
    socket.disconnectFromServer();
  }
  return false;
}

void SingleInstance::onNewConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket]() {
      // Only the one request is understood; anything else closes the connection.
      constexpr qint64 size = sizeof(kActivate) - 1;
      if (socket->bytesAvailable() < size) return;
      const QByteArray request = socket->read(size);
      if (request == QByteArray(kActivate)) emit activationRequested();
      socket->disconnectFromServer();
    });
  }
}

}  // namespace vt
