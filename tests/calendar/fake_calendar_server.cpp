/*
 * Answers calendar HTTP requests on the loopback interface from a set of events held in memory.
 * onConnection collects the bytes of a request, records it, and then applies in this order a
 * queued interruption, the silent mode, and the normal answer from handle, which may be held back
 * until release. handle uses up forced failures before it looks at the path. Stored events and the
 * list of deleted ids are shared by the HTTP methods and by the direct calls seed and
 * removeInCalendar, so a test can change the calendar behind the client's back.
 */
#include "tests/calendar/fake_calendar_server.h"

#include <QHostAddress>
#include <QUrl>

#include <memory>

namespace vt::test {

namespace {

QString decode(const QByteArray& part) { return QUrl::fromPercentEncoding(part); }

// Content-Length is the size of the encoded body in bytes. The close header matches what the
// callers do: they disconnect once the answer is written.
QByteArray response(int status, const QByteArray& body) {
  return "HTTP/1.1 " + QByteArray::number(status) +
         " X\r\nContent-Type: application/json\r\nContent-Length: " +
         QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray dump(const Json& json) { return QByteArray::fromStdString(json.dump()); }

// The calendar's rule for client-chosen event ids.
bool validEventId(const QString& id) {
  // "seed1" passes, "seedz" fails on the z and "abc" is too short. An empty id fails on length
  // too, which is how a POST with a non-string id gets refused.
  if (id.size() < 5 || id.size() > 1024) return false;
  for (const QChar c : id) {
    if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
          (c >= QLatin1Char('a') && c <= QLatin1Char('v')))) {
      return false;
    }
  }
  return true;
}

}  // namespace

FakeCalendarServer::FakeCalendarServer() {
  // Port 0 lets the system pick a free port, so several servers can run side by side; baseUrl
  // reads the port actually chosen.
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, &FakeCalendarServer::onConnection);
}

QString FakeCalendarServer::baseUrl() const {
  return QStringLiteral("http://127.0.0.1:") + QString::number(server_.serverPort()) +
         QStringLiteral("/calendar/v3/");
}

void FakeCalendarServer::failNext(int status, int times, const QString& method, int skip) {
  // Each entry carries the full `skip`, and handle lowers them together. With status 503, times 2,
  // method PUT and skip 1, the first PUT passes, the second and third get 503, and the fourth is
  // normal again.
  for (int i = 0; i < times; ++i) failures_.append({status, method, skip});
}

void FakeCalendarServer::release() {
  held_ = false;
  // The list is emptied before writing, so a second release sends nothing twice. The answers were
  // computed when the requests arrived and go out in that order.
  const QList<Pending> pending = std::exchange(pending_, {});
  for (const Pending& p : pending) {
    // The client may have hung up in the meantime; its socket is then deleted and the pointer is
    // null.
    if (!p.socket) continue;
    p.socket->write(p.response);
    p.socket->disconnectFromHost();
  }
}

void FakeCalendarServer::neverAnswerNext(int times, const QString& method, bool store) {
  // With `store` set, the request still goes through handle, so the calendar can change although
  // the client sees no answer.
  for (int i = 0; i < times; ++i) interruptions_.append({Cut::silence, method, store});
}

void FakeCalendarServer::dropNext(int times, const QString& method, bool store) {
  for (int i = 0; i < times; ++i) interruptions_.append({Cut::drop, method, store});
}

int FakeCalendarServer::unanswered() const {
  int n = 0;
  for (const QPointer<QTcpSocket>& socket : unanswered_) {
    // A client that gives up closes its socket, so it drops out of this count.
    n += socket && socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
  }
  return n;
}

QList<Json> FakeCalendarServer::eventsOfBlock(const QString& blockId) const {
  QList<Json> found;
  for (const auto& [id, event] : events_) {
    const Json& priv = event["extendedProperties"]["private"];
    if (priv.is_object() && priv.contains("vantrelBlockId") &&
        priv["vantrelBlockId"] == blockId.toStdString()) {
      found.append(event);
    }
  }
  return found;
}

QString FakeCalendarServer::seed(Json event) {
  const QString id = QStringLiteral("seeded") + QString::number(nextId_++);
  // Replaces any id the event came with. The counter is shared with the ids made for POST.
  event["id"] = id.toStdString();
  events_[id.toStdString()] = std::move(event);
  return id;
}

void FakeCalendarServer::removeInCalendar(const QString& id) {
  events_.erase(id.toStdString());
  // Remembering the id makes a later PUT or DELETE get 410 instead of 404, and a POST reusing it
  // get 409.
  deleted_.append(id);
}

int FakeCalendarServer::count(const QString& method) const {
  int n = 0;
  // Requests are recorded before any failure or interruption applies, so those that failed or got
  // no answer count as well.
  for (const Request& r : requests_) n += r.method == method ? 1 : 0;
  return n;
}

QByteArray FakeCalendarServer::error(int status, const QString& message, const Request& request) {
  QString text = message;
  // Puts the credentials into the error text, so a client that logs or stores that text would
  // reveal them there.
  if (echoAuthorization_) {
    text += QStringLiteral(" (request had Authorization: ") +
            QString::fromLatin1(request.authorization) + QStringLiteral(")");
  }
  Json body;
  body["error"]["code"] = status;
  body["error"]["message"] = text.toStdString();
  return response(status, dump(body));
}

QByteArray FakeCalendarServer::handle(const Request& request) {
  bool skipped = false;
  // The first entry that matches the method decides. If it still has requests to skip, this
  // request is handled normally. A forced failure returns before any event changes, and that also
  // holds for a request handled only because an interruption has `store` set.
  for (qsizetype i = 0; i < failures_.size(); ++i) {
    if (failures_[i].method.isEmpty() || failures_[i].method == request.method) {
      if (failures_[i].skip > 0) {
        // One matching request passes for every failure still waiting for its turn.
        if (!skipped) {
          for (Failure& f : failures_) {
            if ((f.method.isEmpty() || f.method == request.method) && f.skip > 0) --f.skip;
          }
        }
        skipped = true;
        break;
      }
      const int status = failures_.takeAt(i).status;
      return error(status, QStringLiteral("Forced failure"), request);
    }
  }
  // segments: calendars, <calendarId>, events[, <eventId>]
  if (request.segments.size() < 3 || request.segments[0] != QLatin1String("calendars") ||
      request.segments[2] != QLatin1String("events")) {
    return error(404, QStringLiteral("Not Found"), request);
  }
  const bool withId = request.segments.size() == 4;
  const QString eventId = withId ? request.segments[3] : QString();
  if (request.method == QLatin1String("GET") && !withId) {
    const QString filter = request.query.value(QStringLiteral("privateExtendedProperty"));
    const QString key = filter.section(QLatin1Char('='), 0, 0);
    // Takes everything after the first equals sign, so "k=a=b" gives key "k" and value "a=b".
    const QString value = filter.section(QLatin1Char('='), 1);
    const int max =
        request.query.value(QStringLiteral("maxResults"), QStringLiteral("250")).toInt();
    Json items = Json::array();
    for (const auto& [id, event] : events_) {
      // A longer result is cut here, and the answer carries no page token.
      if (static_cast<int>(items.size()) >= max) break;
      const Json& priv = event["extendedProperties"]["private"];
      if (priv.is_object() && priv.contains(key.toStdString()) &&
          priv[key.toStdString()] == value.toStdString()) {
        items.push_back(event);
      }
    }
    Json body;
    body["items"] = items;
    return response(200, dump(body));
  }
  if (request.method == QLatin1String("POST") && !withId) {
    Json event = request.body;
    QString id;
    if (event.is_object() && event.contains("id")) {
      id = event["id"].is_string() ? QString::fromStdString(event["id"].get<std::string>())
                                   : QString();
      if (!validEventId(id))
        return error(400, QStringLiteral("Invalid resource id value."), request);
      // A deleted id stays taken, so an event cannot be created again under it.
      if (events_.count(id.toStdString()) > 0 || deleted_.contains(id)) {
        return error(409, QStringLiteral("The requested identifier already exists."), request);
      }
    } else {
      // Generated ids skip validEventId; "evt1" would be too short for it.
      id = QStringLiteral("evt") + QString::number(nextId_++);
    }
    event["id"] = id.toStdString();
    events_[id.toStdString()] = event;
    return response(200, dump(event));
  }
  if (withId &&
      (request.method == QLatin1String("PUT") || request.method == QLatin1String("DELETE"))) {
    auto it = events_.find(eventId.toStdString());
    if (it == events_.end()) {
      if (deleted_.contains(eventId))
        return error(410, QStringLiteral("Resource has been deleted"), request);
      return error(404, QStringLiteral("Not Found"), request);
    }
    if (request.method == QLatin1String("DELETE")) {
      events_.erase(it);
      deleted_.append(eventId);
      return "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    Json event = request.body;
    // The body replaces the whole event, fields it leaves out included, but the id from the path
    // wins over one in the body.
    event["id"] = eventId.toStdString();
    it->second = event;
    return response(200, dump(event));
  }
  return error(405, QStringLiteral("Method not allowed"), request);
}

void FakeCalendarServer::onConnection() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // A request can arrive in several pieces, so each connection keeps its own buffer, owned by
    // the handler below.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer]() {
      buffer->append(socket->readAll());
      const int headerEnd = buffer->indexOf("\r\n\r\n");
      if (headerEnd < 0) return;
      const QByteArray head = buffer->left(headerEnd);
      qsizetype length = 0;
      Request request;
      const QList<QByteArray> lines = head.split('\n');
      for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        const QByteArray lower = line.toLower();
        // Names are matched in lower case, but values are cut from the original line, so the case
        // of a token is kept.
        if (lower.startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
        if (lower.startsWith("authorization:")) request.authorization = line.mid(14).trimmed();
      }
      // Waits for the rest of the body; the next piece parses the head again. A head of 200 bytes
      // with a length of 50 needs 254 bytes, counting the blank line's four.
      if (buffer->size() < headerEnd + 4 + length) return;
      const QByteArray body = buffer->mid(headerEnd + 4, length);
      buffer->clear();
      const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
      request.method = QString::fromLatin1(first.value(0));
      request.rawTarget = first.value(1);
      const qsizetype q = request.rawTarget.indexOf('?');
      const QByteArray path = q < 0 ? request.rawTarget : request.rawTarget.left(q);
      const QByteArray query = q < 0 ? QByteArray() : request.rawTarget.mid(q + 1);
      QList<QByteArray> parts = path.split('/');
      // "", "calendar", "v3", ...
      for (qsizetype i = 3; i < parts.size(); ++i) request.segments.append(decode(parts[i]));
      if (!query.isEmpty()) {
        for (const QByteArray& pair : query.split('&')) {
          const qsizetype eq = pair.indexOf('=');
          request.query.insert(decode(pair.left(eq)),
                               eq < 0 ? QString() : decode(pair.mid(eq + 1)));
        }
      }
      if (!body.isEmpty()) {
        request.body =
            Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
      }
      requests_.append(request);
      for (qsizetype i = 0; i < interruptions_.size(); ++i) {
        if (!interruptions_[i].method.isEmpty() && interruptions_[i].method != request.method) {
          continue;
        }
        // Each interruption serves one request and is then gone.
        const Interruption cut = interruptions_.takeAt(i);
        // Only the effect on the events is wanted; the answer is discarded.
        if (cut.store) (void)handle(request);
        if (cut.cut == Cut::drop) {
          socket->disconnectFromHost();
        } else {
          unanswered_.append(QPointer<QTcpSocket>(socket));
        }
        return;
      }
      // Unlike held answers, a request met by silent mode does not reach handle, so the events
      // stay as they were.
      if (silent_) {
        unanswered_.append(QPointer<QTcpSocket>(socket));
        return;
      }
      const QByteArray answer = handle(request);
      // The request has already taken effect by now; only its answer waits for release.
      if (held_) {
        pending_.append({QPointer<QTcpSocket>(socket), answer});
        return;
      }
      socket->write(answer);
      socket->disconnectFromHost();
    });
  }
}

}  // namespace vt::test
