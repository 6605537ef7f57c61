#pragma once

#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/firestore_settings.h"
#include "platform/firebase/firestore/value.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grpc {
class Server;
}

namespace vt::test {

// One write as the fake received it.
struct RecordedWrite {
  QString path;
  bool merge = false;
  std::vector<std::string> mask;              // canonical field paths of the update mask
  std::vector<std::string> serverTimestamps;  // canonical field paths set to the commit time
  firestore::ValueMap fields;
};

// An in-process Cloud Firestore service for tests, speaking google.firestore.v1 over gRPC on
// 127.0.0.1 (a free port). It implements the semantics the client relies on: whole-document
// writes replace, merge writes follow their update mask (a masked path missing from the fields
// is deleted), server timestamps, queries with field filters, orderings and limits, and Listen
// with per-document changes, resume tokens and target removal. Verbs inject faults and changes
// made by other clients. Thread-safe; the server runs on gRPC's threads.
class FakeFirestore {
 public:
  explicit FakeFirestore(QString projectId = QStringLiteral("demo-vantrel"));
  ~FakeFirestore();
  FakeFirestore(const FakeFirestore&) = delete;
  FakeFirestore& operator=(const FakeFirestore&) = delete;

  // "127.0.0.1:<port>".
  [[nodiscard]] QString host() const;
  // Settings that reach this fake (no TLS, quick reconnections).
  [[nodiscard]] firestore::FirestoreSettings settings(
      firestore::IdTokenProvider idToken = {}) const;
  // A gRPC client of this fake.
  [[nodiscard]] std::shared_ptr<firestore::Firestore> client(
      firestore::IdTokenProvider idToken = {}) const;

  // Faults.
  // The next Commit fails with this gRPC status (default UNAVAILABLE) and writes nothing.
  void failNextWrite(int grpcCode = 14, std::string message = "injected write failure");
  // The next `times` Commits that write the document at `path` (-1: every one) fail with this
  // gRPC status and write nothing; refusedWrites() counts them.
  void refuseWritesTo(const QString& path, int times, int grpcCode, std::string message = {});
  [[nodiscard]] int refusedWrites() const;
  // The next RunQuery or GetDocument fails with this gRPC status (default UNAVAILABLE).
  void failNextRead(int grpcCode = 14, std::string message = "injected read failure");
  // Every open Listen stream ends with this status (default UNAVAILABLE).
  void dropListenStreams(int grpcCode = 14);
  // The next Commit, RunQuery or GetDocument is answered `ms` milliseconds late.
  void delayNext(int ms);
  // The next Commit is applied at once (listeners receive its changes) and answered `ms`
  // milliseconds later.
  void answerNextWriteLate(int ms);
  // While on, every Commit, RunQuery and GetDocument is taken and never answered: it waits
  // until its caller gives up (or the fake ends) and applies nothing. Listen streams still serve.
  void answerNever(bool on = true);
  // The same for Commits of more than one write only: single writes and reads are answered.
  void answerNoBatch(bool on = true);
  // The service removes every target of every open Listen stream; with a non-zero code the
  // removal carries that status as its cause.
  void removeListenTargets(int grpcCode = 0, std::string message = {});
  // Every target of every open Listen stream is sent a document change the client cannot read
  // (its name is not UTF-8); the streams stay open and the service serves them on as before.
  void sendUnreadableListenResponses();
  // The next target added with a resume token is sent the documents changed since the token
  // but not those that left it; instead an existence filter gives the target's true count (as
  // the service does when it cannot tell which documents left while the client was away).
  void existenceFilterOnNextResume();
  // From now on only requests with "authorization: Bearer <token>" are accepted; open Listen
  // streams opened with another token end with UNAUTHENTICATED (an expired token).
  void requireToken(const QString& token);
  // Every token that reached the service so far has expired: requests carrying one fail with
  // UNAUTHENTICATED and the Listen streams opened with one end with it. Other tokens (a
  // refreshed one) and requests without a token are accepted.
  void expireTokensSeenSoFar();

  // Changes made by another client: the document becomes `fields` (created or replaced), or
  // is deleted. Open listeners receive the change.
  void deliverChange(const QString& path, firestore::ValueMap fields);
  void deliverRemoval(const QString& path);

  // Inspection.
  [[nodiscard]] std::optional<firestore::ValueMap> document(const QString& path) const;
  [[nodiscard]] std::vector<std::vector<RecordedWrite>> commits() const;
  [[nodiscard]] int listenStreamsOpened() const;
  [[nodiscard]] int openListenStreams() const;
  // The resume token of every target added, in order ("" when the target had none).
  [[nodiscard]] std::vector<std::string> receivedResumeTokens() const;
  // The authorization header of every request and stream, in order ("" when absent).
  [[nodiscard]] QStringList authorizations() const;
  // How many documents Listen streams have sent (document changes).
  [[nodiscard]] int listenDocumentsSent() const;
  // How many documents GetDocument and RunQuery have returned.
  [[nodiscard]] int documentsRead() const;
  // How many count aggregations RunAggregationQuery has answered.
  [[nodiscard]] int countsAnswered() const;

 private:
  struct State;
  class Service;
  class ListenReactor;

  std::unique_ptr<State> state_;
  std::unique_ptr<Service> service_;
  std::unique_ptr<grpc::Server> server_;
  int port_ = 0;
};

}  // namespace vt::test
