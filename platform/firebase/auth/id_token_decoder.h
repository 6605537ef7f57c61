#pragma once

#include "platform/firebase/auth/id_token_result.h"
#include "platform/json/json.h"

#include <QString>

namespace vt::firebase {

// The payload of a JSON web token (the middle of its three base64url parts), or none (a null
// Json) when the token is malformed. The signature is not checked: the token comes from the
// service over its own channel, and the service checks it on every use.
[[nodiscard]] Json decodeJwtPayload(const QString& token);

// The token with its claims and times. Throws FirebaseAuthException "internal-error" when the
// token is malformed.
[[nodiscard]] IdTokenResult decodeIdToken(const QString& token);

}  // namespace vt::firebase
