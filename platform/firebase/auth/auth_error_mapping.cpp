/*
 * Turns failed authentication requests into exceptions that carry a client code and a readable
 * text. An answer's body is searched for an error message, which is split into a service code and
 * an optional detail. One table leads from the service code to the client code, a second from the
 * client code to the text, and both steps have a fallback for codes without a row. Requests that
 * got no answer bypass the tables. Whether a session ends is decided on the client code, not the
 * service's.
 */
#include "platform/firebase/auth/auth_error_mapping.h"

#include "platform/json/json.h"

#include <array>
#include <utility>

namespace vt::firebase {
namespace {

struct Mapping {
  const char* server;
  const char* code;
};

// Rows are matched on the whole service code, case included. Several service codes may share a
// client code, but similar ones can differ: EMAIL_NOT_FOUND and USER_NOT_FOUND lead to different
// results.
constexpr std::array kMappings{
    Mapping{"EMAIL_NOT_FOUND", "user-not-found"},
    Mapping{"USER_NOT_FOUND", "user-token-expired"},
    Mapping{"INVALID_PASSWORD", "wrong-password"},
    Mapping{"INVALID_LOGIN_CREDENTIALS", "invalid-credential"},
    Mapping{"INVALID_IDP_RESPONSE", "invalid-credential"},
    Mapping{"EMAIL_EXISTS", "email-already-in-use"},
    Mapping{"WEAK_PASSWORD", "weak-password"},
    Mapping{"INVALID_EMAIL", "invalid-email"},
    Mapping{"INVALID_IDENTIFIER", "invalid-email"},
    Mapping{"MISSING_EMAIL", "missing-email"},
    Mapping{"MISSING_PASSWORD", "missing-password"},
    Mapping{"USER_DISABLED", "user-disabled"},
    Mapping{"TOO_MANY_ATTEMPTS_TRY_LATER", "too-many-requests"},
    Mapping{"OPERATION_NOT_ALLOWED", "operation-not-allowed"},
    Mapping{"PASSWORD_LOGIN_DISABLED", "operation-not-allowed"},
    Mapping{"ADMIN_ONLY_OPERATION", "admin-restricted-operation"},
    Mapping{"INVALID_CUSTOM_TOKEN", "invalid-custom-token"},
    Mapping{"MISSING_CUSTOM_TOKEN", "internal-error"},
    Mapping{"CREDENTIAL_MISMATCH", "custom-token-mismatch"},
    Mapping{"CREDENTIAL_TOO_OLD_LOGIN_AGAIN", "requires-recent-login"},
    Mapping{"INVALID_ID_TOKEN", "invalid-user-token"},
    Mapping{"TOKEN_EXPIRED", "user-token-expired"},
    Mapping{"INVALID_REFRESH_TOKEN", "invalid-user-token"},
    Mapping{"MISSING_REFRESH_TOKEN", "internal-error"},
    Mapping{"INVALID_GRANT_TYPE", "internal-error"},
    Mapping{"QUOTA_EXCEEDED", "quota-exceeded"},
    Mapping{"PROJECT_NOT_FOUND", "invalid-api-key"},
    Mapping{"API_KEY_INVALID", "invalid-api-key"},
    Mapping{"INVALID_API_KEY", "invalid-api-key"},
};

struct Message {
  const char* code;
  const char* text;
};

// Keyed by the client codes of the table above, so renaming a code there means renaming it here
// and in endsSession() too.
constexpr std::array kMessages{
    Message{"user-not-found", "There is no account with this e-mail address."},
    Message{"wrong-password", "The password is not correct."},
    Message{"invalid-credential", "The e-mail address or the password is not correct."},
    Message{"email-already-in-use", "Another account already uses this e-mail address."},
    Message{"weak-password", "The password must be at least 6 characters long."},
    Message{"invalid-email", "The e-mail address is not valid."},
    Message{"user-disabled", "This account has been disabled."},
    Message{"too-many-requests", "Too many attempts; try again later."},
    Message{"operation-not-allowed", "This sign-in method is not enabled for the project."},
    Message{"invalid-custom-token", "The custom sign-in token is not valid."},
    Message{"custom-token-mismatch", "The custom sign-in token is for another project."},
    Message{"requires-recent-login", "This operation needs a recent sign-in; sign in again."},
    Message{"user-token-expired", "The session has expired; sign in again."},
    Message{"invalid-user-token", "The session is no longer valid; sign in again."},
    Message{"invalid-api-key", "The project's API key is not valid."},
};

// The fixed text wins over the service's detail, so the detail after WEAK_PASSWORD is not shown. A
// code without a row, such as "missing-email", shows the detail, or "Authentication failed
// (missing-email)." when there is none.
QString messageFor(const std::string& code, const QString& serverDetail) {
  for (const auto& m : kMessages) {
    if (code == m.code) return QString::fromUtf8(m.text);
  }
  if (!serverDetail.isEmpty()) return serverDetail;
  return QStringLiteral("Authentication failed (") + QString::fromStdString(code) +
         QStringLiteral(").");
}

// "WEAK_PASSWORD : Password should be ..." -> {"WEAK_PASSWORD", "Password should be ..."}.
std::pair<QString, QString> splitServerMessage(const QString& serverMessage) {
  // Only the first colon separates, so further colons stay in the detail. Trimming removes the
  // blanks around it, which would otherwise defeat the exact table match.
  const int sep = serverMessage.indexOf(QLatin1Char(':'));
  if (sep < 0) return {serverMessage.trimmed(), {}};
  return {serverMessage.left(sep).trimmed(), serverMessage.mid(sep + 1).trimmed()};
}

}  // namespace

std::string authErrorCodeForServerMessage(const QString& serverMessage) {
  const QString serverCode = splitServerMessage(serverMessage).first;
  // Messages that name the API key say so in prose ("API key not valid. Please pass ...").
  if (serverCode.startsWith(QLatin1String("API key not valid"))) return "invalid-api-key";
  for (const auto& m : kMappings) {
    if (serverCode == QLatin1String(m.server)) return m.code;
  }
  // Reached with an empty code when the message is blank or starts with a colon; the conversion
  // below would return an empty client code.
  if (serverCode.isEmpty()) return "internal-error";
  // An unlisted code keeps its wording: "SOME_NEW CODE" becomes "some-new-code".
  QString code = serverCode.toLower();
  code.replace(QLatin1Char('_'), QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('-'));
  return code.toStdString();
}

FirebaseAuthException authErrorFromResponse(int httpStatus, const QByteArray& body) {
  // The last argument turns parse exceptions off, so a body that is not JSON gives a value that is
  // no object and ends in the HTTP status text below.
  const Json json = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
  QString serverMessage;
  if (json.is_object()) {
    const auto error = json.find("error");
    if (error != json.end()) {
      if (error->is_object()) {
        const auto message = error->find("message");
        if (message != error->end() && message->is_string()) {
          serverMessage = QString::fromStdString(message->get<std::string>());
        }
      } else if (error->is_string()) {
        // The secure-token API answers {"error": "invalid_grant", ...} in some cases.
        serverMessage = QString::fromStdString(error->get<std::string>()).toUpper();
      }
    }
  }
  // No usable message was found, so the status is all there is to tell: 503 gives "The
  // authentication service answered HTTP 503."
  if (serverMessage.isEmpty()) {
    return FirebaseAuthException("internal-error",
                                 QStringLiteral("The authentication service answered HTTP ") +
                                     QString::number(httpStatus) + QStringLiteral("."));
  }
  const std::string code = authErrorCodeForServerMessage(serverMessage);
  return FirebaseAuthException(code, messageFor(code, splitServerMessage(serverMessage).second));
}

// The code is fixed and is not one that endsSession() accepts, so a lost connection does not count
// as the end of a session.
FirebaseAuthException networkRequestFailed(const QString& detail) {
  return FirebaseAuthException(
      "network-request-failed",
      QStringLiteral("The authentication service could not be reached: ") + detail);
}

// Expects a client code: "TOKEN_EXPIRED" itself gives false, while "user-token-expired", to which
// it is mapped, gives true.
bool endsSession(const std::string& code) {
  return code == "user-token-expired" || code == "user-disabled" || code == "invalid-user-token" ||
         code == "user-not-found";
}

}  // namespace vt::firebase
