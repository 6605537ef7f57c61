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
  // HTTP/2 keepalive: the connection is pinged after this long without a ping, and closed as
  // dead when the ping is not answered within the timeout, so that a connection that silently
  // stopped passing bytes fails its calls and streams instead of holding them forever. The
  // emulator closes a connection pinged more often than every 5 minutes while it sends nothing
  // (and a live query then reads its whole target again), so against it the pings are rarer.
  std::chrono::milliseconds keepaliveTime{10000};
  std::chrono::milliseconds keepaliveTimeout{5000};
  // How long the channel waits for a new connection to be set up before trying again, and the
  // longest wait between its attempts to connect.
  std::chrono::milliseconds connectTimeout{10000};
  // A live stream whose target has not reached a consistent point this long after the stream
  // opened or the service reset the target is replaced by a new one (resuming from the last
  // snapshot).
  std::chrono::milliseconds listenStallTimeout{10000};
  // When not zero: this long after the first snapshot of each new stream of a live query, a
  // stream resuming from that snapshot is opened beside it, and the first one is closed once the
  // new one has caught up. The emulator can leave out of a target it sets up (also one resuming
  // from a token) a write committed meanwhile, and send it only with a later commit, which may
  // never come; resuming makes it send the target's documents again, and a write the new stream
  // leaves out reaches the open one and has the new stream confirmed in turn. Set for the
  // emulator.
  std::chrono::milliseconds listenConfirmDelay{0};

  // The settings for a project: the production service, or, when FIRESTORE_EMULATOR_HOST is
  // set (host:port), that emulator without TLS.
  [[nodiscard]] static FirestoreSettings forProject(const QString& projectId,
                                                    IdTokenProvider idToken);
};

}  // namespace vt::firestore
