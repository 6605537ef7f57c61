/*
 * Builds the URLs and bodies of the account and token requests and posts them through one shared
 * routine, send(). That routine sorts the outcome into three kinds: no HTTP answer, an error
 * status, or a success whose body must be a JSON object. Callers therefore get an object or an
 * exception, but must still check the fields they need.
 */
#include "platform/firebase/auth/identity_toolkit_client.h"

#include "platform/firebase/auth/auth_error_mapping.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <memory>

namespace vt::firebase {

IdentityToolkitClient::IdentityToolkitClient(QNetworkAccessManager* network, QString apiKey,
                                             QString emulatorHost, int timeoutMs)
    : network_(network),
      apiKey_(std::move(apiKey)),
      emulatorHost_(std::move(emulatorHost)),
      timeoutMs_(timeoutMs) {}

QUrl IdentityToolkitClient::accountsUrl(const QString& method) const {
  const QString path = QStringLiteral("identitytoolkit.googleapis.com/v1/accounts:") + method;
  QUrl url(emulatorHost_.isEmpty()
               ? QStringLiteral("https://") + path
               : QStringLiteral("http://") + emulatorHost_ + QLatin1Char('/') + path);
  QUrlQuery query;
  // The key goes along as a query parameter, with an emulator too.
  query.addQueryItem(QStringLiteral("key"), apiKey_);
  url.setQuery(query);
  return url;
}

QUrl IdentityToolkitClient::tokenUrl() const {
  const QString path = QStringLiteral("securetoken.googleapis.com/v1/token");
  QUrl url(emulatorHost_.isEmpty()
               ? QStringLiteral("https://") + path
               : QStringLiteral("http://") + emulatorHost_ + QLatin1Char('/') + path);
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("key"), apiKey_);
  url.setQuery(query);
  return url;
}

QCoro::Task<Json> IdentityToolkitClient::accounts(QString method, Json body) {
  const std::string text = body.dump();
  co_return co_await send(accountsUrl(method), QByteArrayLiteral("application/json"),
                          QByteArray::fromStdString(text));
}

QCoro::Task<Json> IdentityToolkitClient::refresh(QString refreshToken) {
  // Encoding keeps the token one form value: "a+b&c" becomes "a%2Bb%26c", where a bare "+" would
  // be read as a space and "&" would start another field.
  const QByteArray form = QByteArrayLiteral("grant_type=refresh_token&refresh_token=") +
                          QUrl::toPercentEncoding(refreshToken);
  co_return co_await send(tokenUrl(), QByteArrayLiteral("application/x-www-form-urlencoded"), form);
}

// The arguments are taken by value so that they live in the coroutine frame across the wait.
QCoro::Task<Json> IdentityToolkitClient::send(QUrl url, QByteArray contentType,
                                              QByteArray payload) {
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
  request.setTransferTimeout(timeoutMs_);
  std::unique_ptr<QNetworkReply> reply(network_->post(request, payload));
  co_await reply.get();

  // The status is examined rather than reply->error(), because Qt also reports an HTTP 400 as a
  // network error, while its body still holds the service's error code.
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QByteArray body = reply->readAll();
  if (!status.isValid()) {
    // No HTTP answer at all: refused, unreachable, timed out.
    throw networkRequestFailed(reply->errorString());
  }
  const int httpStatus = status.toInt();
  // A 400 leaves here with its body; a 204 with an empty body passes and then fails the object
  // check below.
  if (httpStatus < 200 || httpStatus >= 300) throw authErrorFromResponse(httpStatus, body);
  Json json = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
  if (!json.is_object()) {
    throw FirebaseAuthException("internal-error",
                                QStringLiteral("The authentication service answered with an "
                                               "unreadable body."));
  }
  co_return json;
}

}  // namespace vt::firebase
