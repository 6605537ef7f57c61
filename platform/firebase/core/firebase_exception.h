#pragma once

#include "platform/errors/error.h"

#include <QString>

#include <string>

namespace vt::firebase {

// An error reported by a Firebase client layer: `plugin()` names the layer ("core", "auth",
// "cloud_firestore"), `code()` the machine-readable code (e.g. "duplicate-app"), what() the
// message.
class FirebaseException : public Error {
 public:
  FirebaseException(QString plugin, std::string code, const QString& message)
      : Error(message, std::move(code)), plugin_(std::move(plugin)) {}

  [[nodiscard]] const QString& plugin() const noexcept { return plugin_; }

 private:
  QString plugin_;
};

}  // namespace vt::firebase
