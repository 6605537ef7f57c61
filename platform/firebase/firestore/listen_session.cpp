#include "platform/firebase/firestore/listen_session.h"

#include "platform/async/task.h"
#include "platform/async/ui_thread.h"
#include "platform/firebase/firestore/grpc_connection.h"
#include "platform/firebase/firestore/listen_call.h"

#include <QTimer>

#include <algorithm>

namespace vt::firestore {

namespace v1 = google::firestore::v1;

namespace {

// Status codes after which reconnecting cannot help.
bool isPermanent(grpc::StatusCode code) {
  switch (code) {
    case grpc::StatusCode::OK:
    case grpc::StatusCode::CANCELLED:
    case grpc::StatusCode::UNKNOWN:
    case grpc::StatusCode::DEADLINE_EXCEEDED:
    case grpc::StatusCode::RESOURCE_EXHAUSTED:
    case grpc::StatusCode::INTERNAL:
    case grpc::StatusCode::UNAVAILABLE:
    case grpc::StatusCode::UNAUTHENTICATED:
      return false;
    default:
      return true;
  }
}

}  // namespace

ListenSession::ListenSession(std::shared_ptr<GrpcConnection> connection, ListenView view,
                             OnSnapshot onSnapshot, OnError onError)
    : connection_(std::move(connection)),
      view_(std::move(view)),
      onSnapshot_(std::move(onSnapshot)),
      onError_(std::move(onError)) {}

ListenSession::~ListenSession() {
  if (call_) call_->cancel();
}

void ListenSession::start() { reconnectNow(); }

void ListenSession::stop() {
  stopped_ = true;
  ++attempt_;
  if (call_) call_->cancel();
  call_.reset();
}

void ListenSession::reconnectNow() {
  if (stopped_) return;
  if (call_) call_->cancel();
  call_.reset();
  spawn(connect(++attempt_));
}

void ListenSession::reconnectLater() {
  if (stopped_) return;
  if (call_) call_->cancel();
  call_.reset();
  const std::uint64_t attempt = ++attempt_;
  const auto delay = backoff_;
  const auto& settings = connection_->settings();
  backoff_ = backoff_.count() == 0
                 ? settings.listenRetryInitialDelay
                 : std::min(settings.listenRetryMaxDelay, backoff_ + backoff_ / 2);
  std::weak_ptr<ListenSession> weak = weak_from_this();
  QTimer::singleShot(delay, [weak, attempt]() {
    auto self = weak.lock();
    if (!self || self->stopped_ || self->attempt_ != attempt) return;
    spawn(self->connect(attempt));
  });
}

QCoro::Task<> ListenSession::connect(std::uint64_t attempt) {
  std::shared_ptr<ListenSession> self = shared_from_this();
  const bool force = std::exchange(forceTokenRefresh_, false);
  QString token;
  try {
    token = co_await GrpcConnection::token(connection_->settings().idToken, force);
  } catch (...) {
    if (stopped_ || attempt_ != attempt) co_return;
    reconnectLater();
    co_return;
  }
  if (stopped_ || attempt_ != attempt) co_return;

  view_.beginStream();
  std::weak_ptr<ListenSession> weak = self;
  call_ = ListenCall::start(
      connection_, token, request(),
      [weak, attempt](v1::ListenResponse response) {
        postToUiThread([weak, attempt, response = std::move(response)]() {
          if (auto s = weak.lock()) s->onMessage(attempt, response);
        });
      },
      [weak, attempt](grpc::Status status) {
        postToUiThread([weak, attempt, code = static_cast<int>(status.error_code()),
                        message = status.error_message()]() {
          if (auto s = weak.lock()) s->onClosed(attempt, code, message);
        });
      });
}

v1::ListenRequest ListenSession::request() const {
  const proto::DatabaseNames& names = connection_->names();
  v1::ListenRequest request;
  request.set_database(names.database);
  v1::Target* target = request.mutable_add_target();
  target->set_target_id(ListenView::kTargetId);
  if (view_.isDocument()) {
    target->mutable_documents()->add_documents(names.name(view_.documentPath()));
  } else {
    const Query& query = *view_.query();
    target->mutable_query()->set_parent(names.name(query.parentPath()));
    *target->mutable_query()->mutable_structured_query() = proto::queryToProto(query);
  }
  if (!view_.resumeToken().empty()) target->set_resume_token(view_.resumeToken());
  return request;
}

void ListenSession::onMessage(std::uint64_t attempt, const v1::ListenResponse& response) {
  if (stopped_ || attempt != attempt_) return;
  // A listener may cancel from inside its callback, which releases this session.
  std::shared_ptr<ListenSession> self = shared_from_this();
  backoff_ = std::chrono::milliseconds(0);
  ListenView::Outcome outcome = view_.apply(response, connection_->names());
  if (outcome.error) {
    fail(std::make_exception_ptr(*outcome.error));
    return;
  }
  if (outcome.snapshot) {
    onSnapshot_(*outcome.snapshot);
    if (stopped_) return;
  }
  if (outcome.restart) reconnectNow();
}

void ListenSession::onClosed(std::uint64_t attempt, int code, const std::string& message) {
  if (stopped_ || attempt != attempt_) return;
  call_.reset();
  const auto status = static_cast<grpc::StatusCode>(code);
  if (isPermanent(status)) {
    fail(std::make_exception_ptr(FirestoreError::fromStatus(code, message)));
    return;
  }
  if (status == grpc::StatusCode::UNAUTHENTICATED) forceTokenRefresh_ = true;
  reconnectLater();
}

void ListenSession::fail(std::exception_ptr error) {
  std::shared_ptr<ListenSession> self = shared_from_this();
  stop();
  if (onError_) onError_(error);
}

}  // namespace vt::firestore
