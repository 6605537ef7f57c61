#include "core/external_sync/google_calendar_api_client.h"

#include "core/external_sync/calendar_api_request_error.h"
#include "core/external_sync/calendar_request_timeout_error.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <coroutine>
#include <memory>
#include <utility>

namespace vt {

namespace {

QByteArray segment(const QString& id) { return QUrl::toPercentEncoding(id); }

// The service's own message of an error answer: {"error": {"message": ...}}, else the reason.
QString serviceMessage(const QByteArray& body, const QString& reason) {
  const Json json = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
  if (json.is_object() && json.contains("error")) {
    const Json& error = json["error"];
    if (error.is_object() && error.contains("message") && error["message"].is_string()) {
      return QString::fromStdString(error["message"].get<std::string>());
    }
    if (error.is_string()) return QString::fromStdString(error.get<std::string>());
  }
  return reason;
}

// The deadline of one request: its timer (a child of the reply) and whether it fired.
struct Deadline {
  QPointer<QTimer> timer;
  bool expired = false;
};

// Waits until the reply has finished or is gone (its manager deleted it), then resumes the
// coroutine on a later turn of the event loop: never inside the reply's own signal, so that the
// coroutine may let the reply go and Qt never returns into an object that was deleted under it.
class ReplyFinished {
 public:
  explicit ReplyFinished(QPointer<QNetworkReply> reply) : reply_(std::move(reply)) {}

  bool await_ready() const noexcept { return !reply_ || reply_->isFinished(); }
  void await_suspend(std::coroutine_handle<> handle) {
    // Once only: a reply that finishes is destroyed later too.
    auto resumed = std::make_shared<bool>(false);
    auto resume = [handle, resumed]() {
      if (std::exchange(*resumed, true)) return;
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [handle]() { handle.resume(); }, Qt::QueuedConnection);
    };
    QObject::connect(reply_, &QNetworkReply::finished, QCoreApplication::instance(), resume);
    QObject::connect(reply_, &QObject::destroyed, QCoreApplication::instance(), resume);
  }
  void await_resume() const noexcept {}

 private:
  QPointer<QNetworkReply> reply_;
};

}  // namespace

GoogleCalendarApiClient::GoogleCalendarApiClient(QNetworkAccessManager* network,
                                                 GoogleCalendarApiSettings settings,
                                                 GoogleAuthHeaders headers)
    : network_(network), settings_(std::move(settings)), headers_(std::move(headers)) {}

QUrl GoogleCalendarApiClient::eventsUrl(const QString& calendarId,
                                        const std::optional<QString>& eventId) const {
  QByteArray base = settings_.baseUrl.toEncoded();
  if (!base.endsWith('/')) base.append('/');
  QByteArray path = base + "calendars/" + segment(calendarId) + "/events";
  if (eventId) path += '/' + segment(*eventId);
  return QUrl::fromEncoded(path, QUrl::StrictMode);
}

QCoro::Task<std::optional<QString>> GoogleCalendarApiClient::findEventIdByPrivateProperty(
    QString calendarId, QString key, QString value) {
  QUrl url = eventsUrl(calendarId);
  // Built by hand: QUrlQuery leaves '+' and some delimiters as they are.
  const QByteArray query = "maxResults=1&privateExtendedProperty=" +
                           QUrl::toPercentEncoding(key + QLatin1Char('=') + value) +
                           "&showDeleted=false";
  url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
  const Json answer = co_await send(QByteArrayLiteral("GET"), url, std::nullopt);
  if (!answer.contains("items") || !answer["items"].is_array()) co_return std::nullopt;
  for (const Json& item : answer["items"]) {
    if (item.is_object() && item.contains("id") && item["id"].is_string()) {
      co_return QString::fromStdString(item["id"].get<std::string>());
    }
  }
  co_return std::nullopt;
}

QCoro::Task<Json> GoogleCalendarApiClient::insertEvent(QString calendarId, Json event) {
  co_return co_await send(QByteArrayLiteral("POST"), eventsUrl(calendarId), std::move(event));
}

QCoro::Task<Json> GoogleCalendarApiClient::updateEvent(QString calendarId, QString eventId,
                                                       Json event) {
  co_return co_await send(QByteArrayLiteral("PUT"), eventsUrl(calendarId, eventId),
                          std::move(event));
}

QCoro::Task<> GoogleCalendarApiClient::deleteEvent(QString calendarId, QString eventId) {
  co_await send(QByteArrayLiteral("DELETE"), eventsUrl(calendarId, eventId), std::nullopt);
}

QString GoogleCalendarApiClient::redact(QString text) const {
  for (const auto& header : headers_) {
    const QString value = QString::fromLatin1(header.second);
    const qsizetype space = value.indexOf(QLatin1Char(' '));
    // The credential after the scheme ("Bearer <token>") and the whole value.
    if (space > 0 && space + 1 < value.size()) {
      text.replace(value.mid(space + 1), QStringLiteral("[redacted]"));
    }
    if (!value.isEmpty()) text.replace(value, QStringLiteral("[redacted]"));
  }
  return text;
}

QCoro::Task<Json> GoogleCalendarApiClient::send(QByteArray verb, QUrl url,
                                                std::optional<Json> body) {
  QNetworkRequest request(url);
  for (const auto& header : headers_) request.setRawHeader(header.first, header.second);
  request.setRawHeader("Accept", "application/json");
  QByteArray payload;
  if (body) {
    payload = QByteArray::fromStdString(body->dump());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
  }
  // The manager owns the reply (it deletes it when it goes itself); this frame only lets it go
  // with deleteLater, never while Qt may still be inside one of the reply's signals.
  const QPointer<QNetworkReply> reply = body ? network_->sendCustomRequest(request, verb, payload)
                                             : network_->sendCustomRequest(request, verb);
  const auto deadline = std::make_shared<Deadline>();
  const auto letGo = qScopeGuard([reply, deadline]() {
    if (deadline->timer) deadline->timer->stop();
    if (reply) reply->deleteLater();
  });
  if (reply && !reply->isFinished()) {
    // The whole request, not only a pause in the transfer, must end within the deadline.
    deadline->timer = new QTimer(reply);
    deadline->timer->setSingleShot(true);
    QObject::connect(deadline->timer, &QTimer::timeout, reply, [reply, deadline]() {
      if (!reply || reply->isFinished()) return;
      deadline->expired = true;
      reply->abort();
    });
    deadline->timer->start(settings_.timeoutMs);
  }
  ReplyFinished finished(reply);
  co_await finished;

  if (!reply) {
    throw Error(QStringLiteral("Calendar request failed: the request was cancelled."),
                "network-error");
  }
  if (deadline->expired) {
    throw CalendarRequestTimeoutError(QStringLiteral("Calendar request failed: no answer within ") +
                                      QString::number(settings_.timeoutMs) + QStringLiteral(" ms"));
  }
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QByteArray answer = reply->readAll();
  if (!status.isValid()) {
    throw Error(redact(QStringLiteral("Calendar request failed: ") + reply->errorString()),
                "network-error");
  }
  const int httpStatus = status.toInt();
  if (httpStatus < 200 || httpStatus >= 300) {
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    throw CalendarApiRequestError(
        httpStatus,
        redact(QStringLiteral("Calendar request failed (") + QString::number(httpStatus) +
               QStringLiteral("): ") + serviceMessage(answer, reason)));
  }
  if (answer.trimmed().isEmpty()) co_return Json::object();
  Json json = Json::parse(answer.constData(), answer.constData() + answer.size(), nullptr, false);
  if (!json.is_object()) {
    throw Error(QStringLiteral("The calendar service answered with an unreadable body."),
                "network-error");
  }
  co_return json;
}

}  // namespace vt
