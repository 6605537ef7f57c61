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
  // it is not a JSON object, lacks a required option or its project id is not a plain project
  // id (isPlainProjectId).
  [[nodiscard]] static FirebaseOptions load(const QString& path);

  friend bool operator==(const FirebaseOptions&, const FirebaseOptions&) = default;
};

// True for a cloud project id as the console issues them: lower-case letters, digits and
// hyphens, starting with a letter and not ending with a hyphen, at most 63 characters, with an
// optional "domain:" prefix of letters, digits, dots and hyphens. Such an id is safe in file
// names and keychain entries (no separators, no "..").
[[nodiscard]] inline bool isPlainProjectId(const QString& id) {
  const auto isLowerOrDigit = [](QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
  };
  const qsizetype colon = id.indexOf(u':');
  const QStringView domain = colon < 0 ? QStringView() : QStringView(id).left(colon);
  const QStringView name = colon < 0 ? QStringView(id) : QStringView(id).mid(colon + 1);
  if (colon >= 0) {
    if (domain.isEmpty() || !isLowerOrDigit(domain.front()) || domain.size() > 253) return false;
    for (QChar c : domain) {
      if (!isLowerOrDigit(c) && c != u'.' && c != u'-') return false;
    }
    if (domain.contains(u"..")) return false;
  }
  if (name.isEmpty() || name.size() > 63 || !(name.front() >= u'a' && name.front() <= u'z') ||
      name.back() == u'-') {
    return false;
  }
  for (QChar c : name) {
    if (!isLowerOrDigit(c) && c != u'-') return false;
  }
  return true;
}

}  // namespace vt::firebase
