#pragma once

#include "platform/json/json.h"

#include <QDateTime>
#include <QString>

namespace vt::firebase {

// A decoded ID token. `claims` is the token's whole payload: the standard claims ("sub",
// "auth_time", "firebase", ...) and the account's custom claims at the top level.
struct IdTokenResult {
  QString token;
  QDateTime authTime;        // UTC; invalid when absent
  QDateTime issuedAtTime;    // UTC; invalid when absent
  QDateTime expirationTime;  // UTC; invalid when absent
  QString signInProvider;    // "password", "custom", ... (empty when absent)
  Json claims = Json::object();
};

}  // namespace vt::firebase
