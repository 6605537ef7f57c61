/*
 * Turns the JSON configuration file into a FirebaseOptions value and rejects one that a client
 * could not start with. load drives the rest: it parses the bytes, lets fromJson pick out the
 * texts, asks missingRequired for gaps and checks the project id last. fromJson does not report
 * gaps itself, so a caller that bypasses load has to check the result.
 */
#include "platform/firebase/core/firebase_options.h"

#include "platform/firebase/core/firebase_exception.h"

#include <QFile>

namespace vt::firebase {
namespace {

// Trimming turns a value of nothing but blanks into an empty one, so missingRequired counts it as
// missing.
QString text(const Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_string()) return {};
  return QString::fromStdString(it->get<std::string>()).trimmed();
}

FirebaseException coreError(const char* code, const QString& message) {
  return FirebaseException(QStringLiteral("core"), code, message);
}

}  // namespace

FirebaseOptions FirebaseOptions::fromJson(const Json& json) {
  FirebaseOptions o;
  if (!json.is_object()) return o;
  o.apiKey = text(json, "apiKey");
  o.appId = text(json, "appId");
  o.messagingSenderId = text(json, "messagingSenderId");
  o.projectId = text(json, "projectId");
  o.authDomain = text(json, "authDomain");
  o.storageBucket = text(json, "storageBucket");
  o.measurementId = text(json, "measurementId");
  return o;
}

QStringList FirebaseOptions::missingRequired() const {
  QStringList missing;
  if (apiKey.isEmpty()) missing << QStringLiteral("apiKey");
  if (appId.isEmpty()) missing << QStringLiteral("appId");
  if (messagingSenderId.isEmpty()) missing << QStringLiteral("messagingSenderId");
  if (projectId.isEmpty()) missing << QStringLiteral("projectId");
  return missing;
}

FirebaseOptions FirebaseOptions::load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw coreError("not-configured",
                    QStringLiteral("Firebase options file not found or unreadable: ") + path);
  }
  const QByteArray bytes = file.readAll();
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // fails the next check.
  const Json json = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr,
                                /*allow_exceptions=*/false);
  if (!json.is_object()) {
    throw coreError("invalid-options",
                    QStringLiteral("Firebase options file is not a JSON object: ") + path);
  }
  FirebaseOptions options = fromJson(json);
  const QStringList missing = options.missingRequired();
  if (!missing.isEmpty()) {
    // A file with only apiKey and projectId is reported as "missing appId, messagingSenderId".
    throw coreError("invalid-options", QStringLiteral("Firebase options incomplete (missing ") +
                                           missing.join(QStringLiteral(", ")) +
                                           QStringLiteral("): ") + path);
  }
  // Comes after the missing check because an empty id is not plain either and would get the less
  // helpful message.
  if (!isPlainProjectId(options.projectId)) {
    throw coreError(
        "invalid-options",
        QStringLiteral("Firebase options: projectId is not a plain project id: ") + path);
  }
  return options;
}

}  // namespace vt::firebase
