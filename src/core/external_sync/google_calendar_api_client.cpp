#include "core/external_sync/google_calendar_api_client.h"

#include "core/external_sync/calendar_api_request_error.h"

#include <QBuffer>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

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
  request.setTransferTimeout(settings_.timeoutMs);
  for (const auto& header : headers_) request.setRawHeader(header.first, header.second);
  request.setRawHeader("Accept", "application/json");
  QByteArray payload;
  if (body) {
    payload = QByteArray::fromStdString(body->dump());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
  }
  auto buffer = std::make_unique<QBuffer>();
  buffer->setData(payload);
  buffer->open(QIODevice::ReadOnly);
  std::unique_ptr<QNetworkReply> reply(
      body ? network_->sendCustomRequest(request, verb, buffer.get())
           : network_->sendCustomRequest(request, verb));
  co_await reply.get();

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
