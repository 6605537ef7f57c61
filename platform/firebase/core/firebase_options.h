#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QStringList>

namespace vt::firebase {

// The options of one cloud project registration. They are build configuration, read from a
// file beside the app's data; nothing here is compiled in.
struct FirebaseOptions {
  QString apiKey;
  QString appId;
  QString messagingSenderId;
  QString projectId;
  QString authDomain;
  QString storageBucket;
  QString measurementId;

  // Reads the JSON keys "apiKey", "appId", "messagingSenderId", "projectId", "authDomain",
  // "storageBucket" and "measurementId". Keys that are absent or not texts stay empty.
  [[nodiscard]] static FirebaseOptions fromJson(const Json& json);

  // The names of the options a client cannot start without (API key, application id, sender id,
  // project id) that are empty.
  [[nodiscard]] QStringList missingRequired() const;

  // Reads and checks the configuration file at `path`. Throws FirebaseException (plugin "core")
  // with code "not-configured" when the file is missing or unreadable and "invalid-options" when
  // it is not a JSON object or lacks a required option.
  [[nodiscard]] static FirebaseOptions load(const QString& path);

  friend bool operator==(const FirebaseOptions&, const FirebaseOptions&) = default;
};

}  // namespace vt::firebase
