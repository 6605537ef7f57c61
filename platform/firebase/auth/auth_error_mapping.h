#pragma once

#include "platform/firebase/auth/firebase_auth_exception.h"

#include <QByteArray>
#include <QString>

namespace vt::firebase {

// The client error code for a service error code of the Identity Toolkit or secure-token APIs
// ("EMAIL_NOT_FOUND" -> "user-not-found", "INVALID_PASSWORD" -> "wrong-password",
// "INVALID_LOGIN_CREDENTIALS" -> "invalid-credential", ...). `serverMessage` may carry a detail
// after " : " ("WEAK_PASSWORD : Password should be at least 6 characters"); codes without a
// mapping become lower-case with dashes.
[[nodiscard]] std::string authErrorCodeForServerMessage(const QString& serverMessage);

// The error for an HTTP error answer of those APIs (`body` is the answer's JSON, or anything).
[[nodiscard]] FirebaseAuthException authErrorFromResponse(int httpStatus, const QByteArray& body);

// The error for a request that got no answer (`detail`: the transport's reason).
[[nodiscard]] FirebaseAuthException networkRequestFailed(const QString& detail);

// True for errors after which a saved session can never be refreshed again (the account was
// deleted or disabled, or its refresh token revoked): the session ends.
[[nodiscard]] bool endsSession(const std::string& code);

}  // namespace vt::firebase
