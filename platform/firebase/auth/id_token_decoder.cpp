/*
 * Turns the text of an ID token into its JSON claims and a few typed fields. decodeJwtPayload
 * reports malformed input as a null Json, which decodeIdToken turns into an exception; missing
 * optional claims just leave their fields empty.
 */
#include "platform/firebase/auth/id_token_decoder.h"

#include "platform/firebase/auth/firebase_auth_exception.h"

#include <QByteArray>
#include <QStringList>

namespace vt::firebase {
namespace {

// A fractional number loses its fraction; a claim of another type counts as absent.
QDateTime secondsClaim(const Json& claims, const char* key) {
  const auto it = claims.find(key);
  if (it == claims.end() || !it->is_number()) return {};
  return QDateTime::fromSecsSinceEpoch(it->get<qint64>(), Qt::UTC);
}

}  // namespace

Json decodeJwtPayload(const QString& token) {
  const QStringList parts = token.split(QLatin1Char('.'));
  if (parts.size() != 3) return nullptr;
  const auto decoded = QByteArray::fromBase64Encoding(
      parts[1].toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return nullptr;
  const QByteArray& bytes = *decoded;
  // With exceptions off, a syntax error gives a discarded value, which is no object either, so one
  // check covers both cases.
  Json payload = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  if (!payload.is_object()) return nullptr;
  return payload;
}

IdTokenResult decodeIdToken(const QString& token) {
  Json claims = decodeJwtPayload(token);
  if (!claims.is_object()) {
    throw FirebaseAuthException("internal-error", QStringLiteral("The ID token is malformed."));
  }
  IdTokenResult result;
  result.token = token;
  result.authTime = secondsClaim(claims, "auth_time");
  result.issuedAtTime = secondsClaim(claims, "iat");
  result.expirationTime = secondsClaim(claims, "exp");
  const auto firebase = claims.find("firebase");
  if (firebase != claims.end() && firebase->is_object()) {
    const auto provider = firebase->find("sign_in_provider");
    if (provider != firebase->end() && provider->is_string()) {
      result.signInProvider = QString::fromStdString(provider->get<std::string>());
    }
  }
  // Moved last, because the iterators above point into `claims`.
  result.claims = std::move(claims);
  return result;
}

}  // namespace vt::firebase
