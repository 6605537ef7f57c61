#pragma once

#include <QString>

namespace vt::firebase {

// An e-mail and password credential (provider "password"), as used to re-authenticate.
struct EmailAuthCredential {
  static constexpr const char* kProviderId = "password";

  QString email;
  QString password;
};

}  // namespace vt::firebase
