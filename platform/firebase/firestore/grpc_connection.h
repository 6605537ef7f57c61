#pragma once

// Internal to the gRPC client: includes the generated service stub. Keep it out of headers
// that other code includes.

#include "platform/async/ui_thread.h"
#include "platform/firebase/firestore/firestore_settings.h"
#include "platform/firebase/firestore/proto_convert.h"

#include "google/firestore/v1/firestore.grpc.pb.h"

#include <grpcpp/grpcpp.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace vt::firestore {

// The channel and stub to one database, with its settings. Shared (shared_ptr) by the client
// and by every call in flight, so it outlives them all. The channel pings its connection
// (settings' keepalive) and so notices a connection that silently stopped passing bytes. Every
// member may be used from any thread.
class ListenCall;

class GrpcConnection {
 public:
  explicit GrpcConnection(FirestoreSettings settings);
  GrpcConnection(const GrpcConnection&) = delete;
  GrpcConnection& operator=(const GrpcConnection&) = delete;

  [[nodiscard]] const FirestoreSettings& settings() const { return settings_; }
  [[nodiscard]] const proto::DatabaseNames& names() const { return names_; }
  using Stub = google::firestore::v1::Firestore::Stub;
  // The stub of the current channel. A call holds it until it has ended.
  [[nodiscard]] std::shared_ptr<Stub> stub() const;
  // Replaces the channel by a new one (a new connection) when `used` is still the current stub:
  // after a call that passed its deadline, the connection it went over may be dead without the
  // channel knowing it yet. The live streams over the old channel are cancelled (their sessions
  // listen again over the new one); one-off calls in flight keep it until they end.
  void renew(const std::shared_ptr<Stub>& used);
  // Registers a live stream, opened over `stub`, for renew() to cancel.
  void watchStream(const std::shared_ptr<Stub>& stub, std::weak_ptr<ListenCall> call);

  // Adds the authorization ("Bearer " + token, when not empty) and the routing headers.
  void prepare(grpc::ClientContext& context, const QString& token) const;

  // The ID token from the settings' provider (empty without a provider). UI thread.
  [[nodiscard]] static QCoro::Task<QString> token(IdTokenProvider provider, bool forceRefresh);

 private:
  FirestoreSettings settings_;
  proto::DatabaseNames names_;
  [[nodiscard]] std::shared_ptr<Stub> makeStub() const;

  mutable std::mutex mutex_;
  std::shared_ptr<Stub> stub_;
  std::vector<std::pair<std::weak_ptr<Stub>, std::weak_ptr<ListenCall>>> streams_;
};

// Drops `owner` on the UI thread. A call's context holds a reference to its channel, and the
// last reference to a channel must never go on one of gRPC's callback threads: releasing it
// there shuts down the thread pool that very thread belongs to, which later aborts the
// process. Every call object that a completion callback lets go of goes through here.
template <typename T>
void releaseOnUiThread(std::shared_ptr<T> owner) {
  postToUiThread([owner = std::move(owner)]() {});
}

}  // namespace vt::firestore
