#pragma once

#include "platform/firebase/core/firebase_exception.h"

namespace vt::firebase {

// An authentication error: code() is the client's error code ("wrong-password",
// "user-not-found", "email-already-in-use", "invalid-credential", "network-request-failed", ...),
// what() its message. The app raises its own account errors with this type too.
class FirebaseAuthException : public FirebaseException {
 public:
  FirebaseAuthException(std::string code, const QString& message)
      : FirebaseException(QStringLiteral("auth"), std::move(code), message) {}
};

}  // namespace vt::firebase
