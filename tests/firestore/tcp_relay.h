#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

namespace vt::test {

// A TCP relay on 127.0.0.1 (a free port) to another host:port, for cutting a client's
// connections to a real service: each accepted connection is joined to a new one to the target
// and bytes pass both ways unchanged. Runs on the thread that made it (its event loop must run).
class TcpRelay : public QObject {
  Q_OBJECT

 public:
  explicit TcpRelay(QString target, QObject* parent = nullptr);
  // Cuts every relayed socket loose from its handlers before the sockets are torn down.
  ~TcpRelay() override;

  // "127.0.0.1:<port>".
  [[nodiscard]] QString host() const;
  // Closed: every relayed connection is cut and new ones are closed at once; open again, new
  // connections are relayed.
  void setOpen(bool open);
  // Stalled: every relayed connection, and each one accepted meanwhile, stops passing bytes for
  // good and stays open, as a connection over a path that silently died does; the bytes that
  // reach the relay are dropped. Not stalled again, new connections are relayed.
  void setStalled(bool stalled);
  // Deaf: the bytes clients send are dropped, while what the target sends still reaches them,
  // its closing too (a service that stops taking requests, then shuts down). Not deaf again,
  // bytes pass both ways.
  void setDeaf(bool deaf);
  // Connections accepted from now on are relayed to `target` ("host:port").
  void setTarget(const QString& target);
  // Connections accepted and relayed so far.
  [[nodiscard]] int relayed() const { return relayed_; }

 signals:
  void cut();
  void stalled();
  // Bytes from the target have just been passed on to a client.
  void answered(qint64 bytes);

 private:
  void accept();

  QTcpServer server_;
  QString targetHost_;
  quint16 targetPort_ = 0;
  bool open_ = true;
  bool stalled_ = false;
  bool deaf_ = false;
  int relayed_ = 0;
};

}  // namespace vt::test
