#include "tests/firebase_auth/auth_test_support.h"

#include <QByteArray>

namespace vt::test {

QString unsignedJwt(const Json& payload) {
  const auto part = [](const std::string& text) {
    return QByteArray::fromStdString(text).toBase64(QByteArray::Base64UrlEncoding |
                                                    QByteArray::OmitTrailingEquals);
  };
  return QString::fromLatin1(part(R"({"alg":"none","typ":"JWT"})") + '.' + part(payload.dump()) +
                             '.');
}

}  // namespace vt::test
