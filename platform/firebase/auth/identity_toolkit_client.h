#pragma once

#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

namespace vt::firebase {

// The REST requests of the Identity Toolkit API (accounts:*) and of the secure-token API. With an
// emulator host ("127.0.0.1:9099") requests go to http://HOST/identitytoolkit.googleapis.com/v1/
// and http://HOST/securetoken.googleapis.com/v1/token, otherwise to the services over HTTPS.
// Every failure is a FirebaseAuthException with the client's error code. UI thread only;
// `network` must outlive the client.
class IdentityToolkitClient {
 public:
  IdentityToolkitClient(QNetworkAccessManager* network, QString apiKey, QString emulatorHost,
                        int timeoutMs);
  IdentityToolkitClient(const IdentityToolkitClient&) = delete;
  IdentityToolkitClient& operator=(const IdentityToolkitClient&) = delete;

  // POSTs `body` to accounts:<method> ("signUp", "signInWithPassword", "signInWithCustomToken",
  // "lookup", "update") and returns the answer.
  [[nodiscard]] QCoro::Task<Json> accounts(QString method, Json body);

  // Exchanges a refresh token for fresh tokens ("id_token", "refresh_token", "expires_in",
  // "user_id").
  [[nodiscard]] QCoro::Task<Json> refresh(QString refreshToken);

  [[nodiscard]] QUrl accountsUrl(const QString& method) const;
  [[nodiscard]] QUrl tokenUrl() const;

 private:
  [[nodiscard]] QCoro::Task<Json> send(QUrl url, QByteArray contentType, QByteArray payload);

  QNetworkAccessManager* network_;
  QString apiKey_;
  QString emulatorHost_;
  int timeoutMs_;
};

}  // namespace vt::firebase
