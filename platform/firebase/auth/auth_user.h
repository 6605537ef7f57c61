#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace vt::firebase {

// A snapshot of the signed-in user as the authentication service last reported it.
struct AuthUser {
  QString uid;
  QString email;  // empty when the account has none
  QString displayName;
  bool emailVerified = false;
  // The provider id of every linked sign-in provider, in the service's order ("password",
  // "google.com", ...); empty for accounts made by a custom token.
  QStringList providerIds;
  std::optional<QDateTime> creationTime;    // UTC
  std::optional<QDateTime> lastSignInTime;  // UTC

  friend bool operator==(const AuthUser&, const AuthUser&) = default;
};

}  // namespace vt::firebase
