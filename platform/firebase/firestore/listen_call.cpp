#include "platform/firebase/firestore/listen_call.h"

namespace vt::firestore {

std::shared_ptr<ListenCall> ListenCall::start(const std::shared_ptr<GrpcConnection>& connection,
                                              const QString& token,
                                              google::firestore::v1::ListenRequest request,
                                              OnMessage onMessage, OnClosed onClosed) {
  std::shared_ptr<ListenCall> call(new ListenCall());
  call->connection_ = connection;
  call->stub_ = connection->stub();
  call->request_ = std::move(request);
  call->onMessage_ = std::move(onMessage);
  call->onClosed_ = std::move(onClosed);
  call->self_ = call;
  connection->watchStream(call->stub_, std::shared_ptr<grpc::ClientContext>(call, &call->context_));
  connection->prepare(call->context_, token);
  call->stub_->async()->Listen(&call->context_, call.get());
  call->StartWrite(&call->request_);
  call->StartRead(&call->response_);
  call->StartCall();
  return call;
}

void ListenCall::OnWriteDone(bool /*ok*/) {}

void ListenCall::OnReadDone(bool ok) {
  if (!ok) return;
  onMessage_(std::move(response_));
  response_ = google::firestore::v1::ListenResponse();
  StartRead(&response_);
}

void ListenCall::OnDone(const grpc::Status& status) {
  // onMessage_ goes with the call, on the UI thread: what it holds may own a client.
  OnClosed onClosed = std::move(onClosed_);
  onClosed(status);
  // Nothing may touch `this` after this line.
  releaseOnUiThread(std::move(self_));
}

}  // namespace vt::firestore
