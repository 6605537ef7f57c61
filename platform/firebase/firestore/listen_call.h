#pragma once

// Internal to the gRPC client.

#include "platform/async/mutex.h"
#include "platform/firebase/firestore/grpc_connection.h"

#include <atomic>
#include <functional>
#include <memory>

namespace vt::firestore {

// One Listen stream: sends its one request (the target), keeps its side open, and hands every
// response and the final status to callbacks. The callbacks run on gRPC's threads; onClosed
// runs exactly once, last. The call keeps itself alive until it is closed; cancel() and close()
// may be called from any thread at any time. When onMessage returns false the call reads
// nothing more until resumeReading() or close() (any thread); a connection that drops meanwhile
// ends the call once it reads again. A call whose reads fail (a response that cannot be read
// among them) closes itself as close() does and is cut a few seconds later, so it ends even when
// the service goes on serving it.
class ListenCall final : public grpc::ClientBidiReactor<google::firestore::v1::ListenRequest,
                                                        google::firestore::v1::ListenResponse> {
 public:
  // Given the call (for resumeReading) and the response.
  using OnMessage = std::function<bool(const std::shared_ptr<ListenCall>&,
                                       google::firestore::v1::ListenResponse)>;
  using OnClosed = std::function<void(grpc::Status)>;

  [[nodiscard]] static std::shared_ptr<ListenCall> start(
      const std::shared_ptr<GrpcConnection>& connection, const QString& token,
      google::firestore::v1::ListenRequest request, OnMessage onMessage, OnClosed onClosed);

  void cancel();
  // Asks the service to remove the target and cancels the call a second after it has; nothing
  // more is handed to onMessage from then on (a paused call reads on for the removal). A service
  // that hands a commit to a stream cut under it may fail that commit (the emulator does); a
  // stream without a target is handed none. A call the service does not answer stays open until
  // cancel().
  void close();
  // Reads on after onMessage returned false (at once when that return is still to come).
  void resumeReading();
  // The stub the call went over.
  [[nodiscard]] const std::shared_ptr<GrpcConnection::Stub>& stub() const { return stub_; }

  void OnWriteDone(bool ok) override;
  void OnReadDone(bool ok) override;
  void OnDone(const grpc::Status& status) override;

 private:
  ListenCall() = default;
  // Lets the call end once its operations have (the call holds itself open for the removal's
  // write until then). Once.
  void releaseHold();

  std::shared_ptr<GrpcConnection> connection_;
  std::shared_ptr<GrpcConnection::Stub> stub_;
  grpc::ClientContext context_;
  google::firestore::v1::ListenRequest request_;
  google::firestore::v1::ListenResponse response_;
  OnMessage onMessage_;
  OnClosed onClosed_;
  std::shared_ptr<ListenCall> self_;
  google::firestore::v1::ListenRequest removal_;
  Mutex writeMutex_;
  // The target's request has been written; the removal is asked for; the hold is let go.
  bool requestWritten_ VT_GUARDED_BY(writeMutex_) = false;
  bool removalAsked_ VT_GUARDED_BY(writeMutex_) = false;
  bool holdReleased_ VT_GUARDED_BY(writeMutex_) = false;
  std::atomic<bool> closing_{false};
  Mutex readMutex_;
  // No read is started until resumeReading; resumeReading came before the pause; closed.
  bool readPaused_ VT_GUARDED_BY(readMutex_) = false;
  bool resumeAsked_ VT_GUARDED_BY(readMutex_) = false;
  bool closed_ VT_GUARDED_BY(readMutex_) = false;
};

}  // namespace vt::firestore
