#pragma once

#include "platform/json/json.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <string>

namespace vt::test {

// A Google Calendar API v3 stand-in on 127.0.0.1 at a free port, for one calendar store shared
// by all calendar ids: events insert (POST), list by "privateExtendedProperty" (GET), full
// replace (PUT, 404 for an unknown id, 410 for a deleted one) and delete (DELETE, the same).
// An insert may name its event id (lowercase base32hex, 5 to 1024 characters, else 400); an id in
// use or once used (deleted) answers 409. Verbs make the next requests answer with a given
// status, hold answers back until released, never answer (the client's deadline ends them),
// drop the connection without an answer (optionally after storing the request's effect, as a
// service whose answer is lost), or echo the request's authorisation header in error messages (a
// careless service). Records every request with its decoded path segments and query. UI thread
// only.
class FakeCalendarServer : public QObject {
  Q_OBJECT

 public:
  struct Request {
    QString method;
    QByteArray rawTarget;          // as sent, still encoded
    QStringList segments;          // decoded path segments after "calendar/v3"
    QMap<QString, QString> query;  // decoded
    QByteArray authorization;
    Json body;
  };

  FakeCalendarServer();

  // "http://127.0.0.1:<port>/calendar/v3/".
  [[nodiscard]] QString baseUrl() const;

  // After `skip` matching requests, the next `times` requests (of `method`, or any when empty)
  // answer `status` with an error body.
  void failNext(int status, int times = 1, const QString& method = {}, int skip = 0);
  void setEchoAuthorization(bool echo) { echoAuthorization_ = echo; }
  // While held, answers wait until release().
  void hold() { held_ = true; }
  void release();
  // The next `times` requests (of `method`, or any when empty) get no answer at all; with
  // `store`, their effect is stored first.
  void neverAnswerNext(int times = 1, const QString& method = {}, bool store = false);
  // The next `times` requests (of `method`, or any) have their connection closed without an
  // answer; with `store`, after their effect is stored (the answer is lost on the way back).
  void dropNext(int times = 1, const QString& method = {}, bool store = false);
  // No answer to any request from now on, until answerAgain().
  void stopAnswering() { silent_ = true; }
  void answerAgain() { silent_ = false; }

  // Stored events by id.
  [[nodiscard]] const std::map<std::string, Json>& events() const { return events_; }
  // The stored events whose private "vantrelBlockId" is `blockId`.
  [[nodiscard]] QList<Json> eventsOfBlock(const QString& blockId) const;
  // Puts an event in place (as if made elsewhere) and returns its id.
  QString seed(Json event);
  // Removes an event as the calendar's own user would.
  void removeInCalendar(const QString& id);

  [[nodiscard]] const QList<Request>& requests() const { return requests_; }
  [[nodiscard]] int count(const QString& method) const;
  void clearRequests() { requests_.clear(); }
  [[nodiscard]] int pendingAnswers() const { return static_cast<int>(pending_.size()); }
  // Requests left without an answer whose connection is still open.
  [[nodiscard]] int unanswered() const;

 private:
  struct Failure {
    int status;
    QString method;
    int skip;
  };
  struct Pending {
    QPointer<QTcpSocket> socket;
    QByteArray response;
  };
  enum class Cut { silence, drop };
  struct Interruption {
    Cut cut;
    QString method;
    bool store;
  };

  void onConnection();
  QByteArray handle(const Request& request);
  QByteArray error(int status, const QString& message, const Request& request);

  QTcpServer server_;
  std::map<std::string, Json> events_;
  QStringList deleted_;
  QList<Failure> failures_;
  QList<Request> requests_;
  QList<Pending> pending_;
  QList<Interruption> interruptions_;
  QList<QPointer<QTcpSocket>> unanswered_;
  bool echoAuthorization_ = false;
  bool held_ = false;
  bool silent_ = false;
  int nextId_ = 1;
};

}  // namespace vt::test
