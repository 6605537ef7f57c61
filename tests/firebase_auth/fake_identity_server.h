#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>

namespace vt::test {

// A minimal HTTP server on 127.0.0.1 standing in for the Identity Toolkit and secure-token
// APIs: each request is answered with the next canned answer queued for its endpoint
// ("accounts:signInWithPassword", "token", ...), or 404 when none is queued. Records every
// request. UI thread only.
class FakeIdentityServer : public QObject {
  Q_OBJECT

 public:
  struct Request {
    QString endpoint;
    QByteArray body;
  };

  FakeIdentityServer();

  // "127.0.0.1:<port>", usable as the emulator host.
  [[nodiscard]] QString host() const;

  void answer(const QString& endpoint, int status, const QByteArray& body);
  // An error answer in the services' JSON form: {"error": {"code": status, "message": message}}.
  void fail(const QString& endpoint, int status, const QString& message);

  [[nodiscard]] const QList<Request>& requests() const { return requests_; }
  [[nodiscard]] int count(const QString& endpoint) const;

 private:
  void onConnection();

  QTcpServer server_;
  QMap<QString, QList<QPair<int, QByteArray>>> answers_;
  QList<Request> requests_;
};

}  // namespace vt::test
