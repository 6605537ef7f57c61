#include "platform/firebase/firestore/listen_call.h"

#include <QTimer>

#include <chrono>
#include <utility>

namespace vt::firestore {

namespace {

// How long a closed call stays open after the service removed its target.
constexpr std::chrono::milliseconds kOpenAfterRemoval{1000};
// How long a call whose reads failed stays open after asking for the target's removal, which it
// cannot read: time for the service to remove the target (a few hundred milliseconds at most
// against a loaded emulator) or to end the call with its status.
constexpr std::chrono::milliseconds kOpenAfterFailedRead{5000};

}  // namespace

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
  call->removal_.set_database(call->request_.database());
  call->removal_.set_remove_target(call->request_.add_target().target_id());
  connection->watchStream(call->stub_, call);
  connection->prepare(call->context_, token);
  call->stub_->async()->Listen(&call->context_, call.get());
  // Held open for a removal written after the request (close), until releaseHold.
  call->AddHold();
  call->StartWrite(&call->request_);
  call->StartRead(&call->response_);
  call->StartCall();
  return call;
}

void ListenCall::cancel() {
  context_.TryCancel();
  releaseHold();
}

void ListenCall::releaseHold() {
  {
    const MutexLock lock(writeMutex_);
    if (std::exchange(holdReleased_, true)) return;
  }
  RemoveHold();
}

void ListenCall::close() {
  closing_ = true;
  // A paused call reads on: the service's removal of the target is to be read.
  resumeReading();
  {
    const MutexLock lock(writeMutex_);
    if (holdReleased_ || std::exchange(removalAsked_, true)) return;
    // One write at a time: the removal follows the target's request once that is written.
    if (!requestWritten_) return;
    holdReleased_ = true;
  }
  StartWrite(&removal_);
  RemoveHold();
}

void ListenCall::OnWriteDone(bool ok) {
  {
    const MutexLock lock(writeMutex_);
    // The removal's write, or the request's with no removal asked for (yet).
    if (std::exchange(requestWritten_, true) || !removalAsked_ || holdReleased_) return;
    holdReleased_ = true;
  }
  if (ok) {
    StartWrite(&removal_);
  } else {
    context_.TryCancel();
  }
  RemoveHold();
}

void ListenCall::OnReadDone(bool ok) {
  if (!ok) {
    if (!closing_) {
      // The service ended the call, or sent a response that could not be read, in which case it
      // goes on serving the call and may never end it. The target's removal is asked for and the
      // call cut a while later; a call that ended has its status by then and is gone.
      std::weak_ptr<ListenCall> weak = self_;
      close();
      postToUiThread([weak = std::move(weak)]() {
        QTimer::singleShot(kOpenAfterFailedRead, [weak]() {
          if (const std::shared_ptr<ListenCall> call = weak.lock()) call->cancel();
        });
      });
    }
    releaseHold();
    return;
  }
  if (closing_) {
    // Nothing more for onMessage. Cut a while after the service removed the target: a commit it
    // was handing out as it removed the target still finds the stream open.
    if (response_.has_target_change() && response_.target_change().target_change_type() ==
                                             google::firestore::v1::TargetChange::REMOVE) {
      postToUiThread([call = self_]() {
        QTimer::singleShot(kOpenAfterRemoval, [call]() { call->cancel(); });
      });
    }
    response_ = google::firestore::v1::ListenResponse();
    StartRead(&response_);
    return;
  }
  const bool more = onMessage_(self_, std::move(response_));
  response_ = google::firestore::v1::ListenResponse();
  if (!more) {
    const MutexLock lock(readMutex_);
    // A close asked for meanwhile reads on for the removal.
    if (!std::exchange(resumeAsked_, false) && !closing_) {
      readPaused_ = true;
      return;
    }
  }
  StartRead(&response_);
}

void ListenCall::resumeReading() {
  {
    const MutexLock lock(readMutex_);
    if (closed_) return;
    if (!readPaused_) {
      resumeAsked_ = true;
      return;
    }
    readPaused_ = false;
  }
  StartRead(&response_);
}

void ListenCall::OnDone(const grpc::Status& status) {
  {
    const MutexLock lock(readMutex_);
    closed_ = true;
  }
  // onMessage_ goes with the call, on the UI thread: what it holds may own a client.
  OnClosed onClosed = std::move(onClosed_);
  onClosed(status);
  // Nothing may touch `this` after this line.
  releaseOnUiThread(std::move(self_));
}

}  // namespace vt::firestore
