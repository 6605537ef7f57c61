#pragma once

#include "platform/json/json.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <deque>

namespace vt::test {

// Drives tests/interop/phone_client.js: the official Node.js Firestore client on the emulator
// named by FIRESTORE_EMULATOR_HOST, standing for another device of the user. Paths are relative
// to the database root; values are JSON with the tags the script describes ({"$timestamp": iso},
// {"$date": iso}, {"$serverTimestamp": true}, {"$delete": true}). Each call waits for the
// script's answer while the event loop runs. UI thread.
class PhoneClient {
 public:
  // Starts the script with Node.js; startError() says why when it did not answer.
  PhoneClient(const QString& script, const QString& nodeModules, const QString& projectId);
  ~PhoneClient();
  PhoneClient(const PhoneClient&) = delete;
  PhoneClient& operator=(const PhoneClient&) = delete;

  [[nodiscard]] const QString& startError() const { return startError_; }

  // The document becomes `data` (merged into it with `merge`).
  void set(const QString& path, const Json& data, bool merge = false);
  // Changes the fields named by dotted paths; the document must exist.
  void update(const QString& path, const Json& fields);
  void remove(const QString& path);

  // The document as stored: whether it exists, and one line per leaf field, sorted:
  // "<dotted path>: <wire type> <value>" ("settings.theme: stringValue dark", "n: nullValue",
  // "at: timestampValue 2026-03-09T09:00:00.000Z", "m: mapValue {}", "l: arrayValue []").
  struct Stored {
    bool exists = false;
    QStringList fields;
  };
  [[nodiscard]] Stored read(const QString& path);

 private:
  // Sends one command and gives the answer; throws vt::Error when the script reports a failure
  // or does not answer within 20 s.
  Json call(const Json& command);
  [[nodiscard]] bool waitForLine(int timeoutMs);

  QProcess process_;
  QByteArray buffer_;
  std::deque<QByteArray> lines_;
  QString startError_;
};

}  // namespace vt::test
