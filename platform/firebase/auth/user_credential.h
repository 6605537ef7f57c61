#pragma once

#include "platform/firebase/auth/auth_user.h"

#include <QString>

namespace vt::firebase {

// The result of a sign-in, sign-up or re-authentication.
struct UserCredential {
  AuthUser user;
  // True when the call created the account.
  bool isNewUser = false;
  // The sign-in provider used: "password" for e-mail and password, "custom" for a custom token.
  QString providerId;
};

}  // namespace vt::firebase
