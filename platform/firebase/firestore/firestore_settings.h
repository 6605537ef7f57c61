#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>

namespace vt::firestore {

// Supplies the signed-in user's ID token for a request; called on the UI thread before every
// call and every (re)connection of a live stream. `forceRefresh` is true after the service
// refused the previous token. An empty token sends the request without authorization.
using IdTokenProvider = std::function<QCoro::Task<QString>(bool forceRefresh)>;

// How the client reaches one database.
struct FirestoreSettings {
  static constexpr const char* kProductionHost = "firestore.googleapis.com:443";

  QString projectId;
  QString databaseId = QStringLiteral("(default)");
  // host:port of the service.
  QString host = QString::fromLatin1(kProductionHost);
  // TLS with the system's root certificates; off only for a local emulator.
  bool useTls = true;
  IdTokenProvider idToken;
  // Waits between reconnections of a live stream: from the initial delay, growing by half
  // each time, up to the maximum.
  std::chrono::milliseconds listenRetryInitialDelay{1000};
  std::chrono::milliseconds listenRetryMaxDelay{60000};
  // How long a one-off call (a document read, a query, a commit) may take once sent: a call the
  // service has not answered by then ends with FirestoreError "deadline-exceeded". Live streams
  // have no such limit; they reconnect after their own rules.
  std::chrono::milliseconds callTimeout{30000};

  // The settings for a project: the production service, or, when FIRESTORE_EMULATOR_HOST is
  // set (host:port), that emulator without TLS.
  [[nodiscard]] static FirestoreSettings forProject(const QString& projectId,
                                                    IdTokenProvider idToken);
};

}  // namespace vt::firestore
