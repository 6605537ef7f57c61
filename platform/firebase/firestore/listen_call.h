#pragma once

// Internal to the gRPC client.

#include "platform/firebase/firestore/grpc_connection.h"

#include <functional>
#include <memory>

namespace vt::firestore {

// One Listen stream: sends its one request (the target), keeps its side open, and hands every
// response and the final status to callbacks. The callbacks run on gRPC's threads; onClosed
// runs exactly once, last. The call keeps itself alive until it is closed; cancel() may be
// called from any thread at any time.
class ListenCall final : public grpc::ClientBidiReactor<google::firestore::v1::ListenRequest,
                                                        google::firestore::v1::ListenResponse> {
 public:
  using OnMessage = std::function<void(google::firestore::v1::ListenResponse)>;
  using OnClosed = std::function<void(grpc::Status)>;

  [[nodiscard]] static std::shared_ptr<ListenCall> start(
      const std::shared_ptr<GrpcConnection>& connection, const QString& token,
      google::firestore::v1::ListenRequest request, OnMessage onMessage, OnClosed onClosed);

  void cancel() { context_.TryCancel(); }
  // The stub the call went over.
  [[nodiscard]] const std::shared_ptr<GrpcConnection::Stub>& stub() const { return stub_; }

  void OnWriteDone(bool ok) override;
  void OnReadDone(bool ok) override;
  void OnDone(const grpc::Status& status) override;

 private:
  ListenCall() = default;

  std::shared_ptr<GrpcConnection> connection_;
  std::shared_ptr<GrpcConnection::Stub> stub_;
  grpc::ClientContext context_;
  google::firestore::v1::ListenRequest request_;
  google::firestore::v1::ListenResponse response_;
  OnMessage onMessage_;
  OnClosed onClosed_;
  std::shared_ptr<ListenCall> self_;
};

}  // namespace vt::firestore
