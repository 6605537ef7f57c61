/*
 * Builds tokens and finds a dead address for the authentication tests.
 */
#include "tests/firebase_auth/auth_test_support.h"

#include <QHostAddress>
#include <QTcpServer>

#include <QByteArray>

namespace vt::test {

QString unsignedJwt(const Json& payload) {
  const auto part = [](const std::string& text) {
    // JSON web tokens use the URL alphabet without padding.
    return QByteArray::fromStdString(text).toBase64(QByteArray::Base64UrlEncoding |
                                                    QByteArray::OmitTrailingEquals);
  };
  // The final dot leaves the signature part empty but present, which makes three parts.
  return QString::fromLatin1(part(R"({"alg":"none","typ":"JWT"})") + '.' + part(payload.dump()) +
                             '.');
}

QString closedPortHost() {
  QTcpServer probe;
  // Port 0 lets the system pick a free port, which is released again below.
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("127.0.0.1:") + QString::number(port);
}

}  // namespace vt::test
