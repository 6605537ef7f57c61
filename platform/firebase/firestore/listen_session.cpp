#include "platform/firebase/firestore/listen_session.h"

#include "platform/async/background_release.h"
#include "platform/async/task.h"
#include "platform/async/ui_thread.h"
#include "platform/firebase/firestore/grpc_connection.h"
#include "platform/firebase/firestore/listen_call.h"

#include <QTimer>

#include <algorithm>

namespace vt::firestore {

namespace v1 = google::firestore::v1;

namespace {

// How long a stream being closed waits for the service to remove its target before it is cut.
constexpr std::chrono::seconds kCloseLimit{5};

// Parts of a delivery handed out and held by the listener before the stream is read on.
constexpr int kPartsAhead = 2;

// How long a confirmed stream stays open after the confirming one's first consistent point, and
// how long before its end a version it brought must have arrived to be looked for in the view
// (one that arrived later may still be on its way to the confirming stream).
constexpr std::chrono::milliseconds kConfirmedOpenAfterPoint{500};
constexpr std::chrono::milliseconds kVersionSettled{250};

// The view lacks the version of `path` updated at `time` (or a later one).
bool lacks(const ListenView& view, const QString& path, const Timestamp& time) {
  const std::optional<Timestamp> delivered = view.deliveredUpdateTime(path);
  return !delivered || *delivered < time;
}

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
      target_(std::shared_ptr<Target>(new Target(std::move(view), connection_->names()),
                                      &releaseTarget)),
      onSnapshot_(std::move(onSnapshot)),
      onError_(std::move(onError)) {}

ListenSession::~ListenSession() {
  if (call_) call_->cancel();
  if (confirmedCall_) confirmedCall_->cancel();
}

void ListenSession::start() { reconnectNow(); }

void ListenSession::releaseTarget(Target* target) {
  releaseInBackground(std::unique_ptr<Target>(target));
}

std::shared_ptr<const void> ListenSession::holdPart(const std::shared_ptr<Target>& target) {
  std::weak_ptr<Target> weak = target;
  return std::shared_ptr<const void>(nullptr, [weak](const void*) {
    const std::shared_ptr<Target> t = weak.lock();
    if (!t) return;
    std::shared_ptr<ListenCall> call;
    {
      std::lock_guard lock(t->mutex);
      if (--t->partsHeld >= kPartsAhead) return;
      call = t->paused.lock();
      t->paused.reset();
      // The wait for the listener is no silence of the service.
      t->lastResponse = std::chrono::steady_clock::now();
    }
    if (call) call->resumeReading();
  });
}

void ListenSession::stop() {
  stopped_ = true;
  dropStream();
}

void ListenSession::dropStream() {
  ++attempt_;
  stallWatched_ = false;
  confirmPending_ = false;
  confirming_ = false;
  {
    std::lock_guard lock(target_->mutex);
    target_->attempt = 0;
    target_->confirmed = 0;
    target_->confirmedVersions.clear();
  }
  if (confirmedCall_) closeCall(std::exchange(confirmedCall_, nullptr));
  if (call_) closeCall(std::exchange(call_, nullptr));
}

void ListenSession::closeCall(std::shared_ptr<ListenCall> call) {
  // Closed once the service has removed the target, so no commit is handed to a cut stream.
  call->close();
  QTimer::singleShot(kCloseLimit, [call]() { call->cancel(); });
}

void ListenSession::confirm() {
  if (stopped_) return;
  if (!call_) {
    reconnectNow();
    return;
  }
  const std::uint64_t confirmed = attempt_;
  if (confirmedCall_) closeCall(std::exchange(confirmedCall_, nullptr));
  confirmedCall_ = std::exchange(call_, nullptr);
  ++attempt_;
  stallWatched_ = false;
  confirmPending_ = false;
  confirming_ = true;
  {
    std::lock_guard lock(target_->mutex);
    target_->attempt = 0;
    target_->confirmed = confirmed;
    target_->confirmedVersions.clear();
  }
  spawn(connect(attempt_));
}

void ListenSession::endConfirmation(std::uint64_t attempt) {
  if (stopped_ || attempt != attempt_) return;
  bool missed = false;
  {
    std::lock_guard lock(target_->mutex);
    const auto settled = std::chrono::steady_clock::now() - kVersionSettled;
    for (const ConfirmedVersion& version : target_->confirmedVersions) {
      if (version.arrived <= settled && lacks(target_->view, version.path, version.updateTime)) {
        missed = true;
        break;
      }
    }
    target_->confirmed = 0;
    target_->confirmedVersions.clear();
  }
  if (confirmedCall_) closeCall(std::exchange(confirmedCall_, nullptr));
  if (missed) confirm();
}

void ListenSession::reconnectNow() {
  if (stopped_) return;
  dropStream();
  spawn(connect(attempt_));
}

void ListenSession::reconnectLater() {
  if (stopped_) return;
  dropStream();
  const std::uint64_t attempt = attempt_;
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

  v1::ListenRequest listen;
  {
    std::lock_guard lock(target_->mutex);
    target_->view.beginStream();
    target_->attempt = attempt;
    // An earlier stream's call is being closed and reads on for that; this one pauses itself.
    target_->paused.reset();
    target_->lastResponse = std::chrono::steady_clock::now();
    // A stream resuming from a token is confirmed too: a service that cannot resume sets the
    // target up afresh. A confirming stream is confirmed only when it left out a version.
    confirmPending_ = connection_->settings().listenConfirmDelay.count() > 0 && !confirming_;
    listen = request();
  }
  std::weak_ptr<ListenSession> weak = self;
  std::shared_ptr<Target> target = target_;
  call_ = ListenCall::start(
      connection_, token, std::move(listen),
      [weak, target, attempt](const std::shared_ptr<ListenCall>& call,
                              v1::ListenResponse response) {
        Applied applied;
        bool more = true;
        {
          std::lock_guard lock(target->mutex);
          if (target->attempt != attempt) {
            // The stream being confirmed: the versions it brings are looked for in the view
            // when the confirmation ends.
            if (target->confirmed == attempt && response.has_document_change()) {
              const v1::DocumentChange& change = response.document_change();
              const auto& ids = change.target_ids();
              if (std::find(ids.begin(), ids.end(), ListenView::kTargetId) != ids.end()) {
                target->confirmedVersions.push_back(
                    {target->names.relative(change.document().name()),
                     proto::fromProto(change.document().update_time()),
                     std::chrono::steady_clock::now()});
              }
            }
            return true;
          }
          target->lastResponse = std::chrono::steady_clock::now();
          const bool awaiting = target->view.awaitingConsistentPoint();
          applied.outcome = target->view.apply(response, target->names);
          applied.awaiting = target->view.awaitingConsistentPoint();
          const ListenView::Outcome& o = applied.outcome;
          // The view takes nothing more from a stream that must be replaced.
          if (o.restart || o.error) target->attempt = 0;
          if (!o.snapshot && !o.error && !o.restart && !o.consistent &&
              applied.awaiting == awaiting) {
            return true;
          }
          if (applied.outcome.snapshot && applied.outcome.snapshot->partial) {
            applied.outcome.snapshot->hold = holdPart(target);
            if (++target->partsHeld >= kPartsAhead) {
              target->paused = call;
              more = false;
            }
          }
        }
        postToUiThread([weak, attempt, applied = std::move(applied)]() mutable {
          if (auto s = weak.lock()) s->onApplied(attempt, std::move(applied));
        });
        return more;
      },
      [weak, attempt](grpc::Status status) {
        postToUiThread([weak, attempt, code = static_cast<int>(status.error_code()),
                        message = status.error_message()]() {
          if (auto s = weak.lock()) s->onClosed(attempt, code, message);
        });
      });
  watchForStall(attempt);
}

// Called with the target's mutex held.
v1::ListenRequest ListenSession::request() const {
  const ListenView& view = target_->view;
  const proto::DatabaseNames& names = target_->names;
  v1::ListenRequest request;
  request.set_database(names.database);
  v1::Target* target = request.mutable_add_target();
  target->set_target_id(ListenView::kTargetId);
  if (view.isDocument()) {
    target->mutable_documents()->add_documents(names.name(view.documentPath()));
  } else {
    const Query& query = *view.query();
    target->mutable_query()->set_parent(names.name(query.parentPath()));
    *target->mutable_query()->mutable_structured_query() = proto::queryToProto(query);
  }
  if (!view.resumeToken().empty()) target->set_resume_token(view.resumeToken());
  return request;
}

void ListenSession::onApplied(std::uint64_t attempt, Applied applied) {
  if (stopped_) return;
  // A listener may cancel from inside its callback, which releases this session.
  std::shared_ptr<ListenSession> self = shared_from_this();
  ListenView::Outcome& outcome = applied.outcome;
  // The view has moved on with this snapshot, so it is delivered even when its stream has been
  // replaced since; what follows is relative to it.
  if (outcome.snapshot) {
    onSnapshot_(std::move(*outcome.snapshot));
    if (stopped_) return;
  }
  if (attempt != attempt_) return;
  if (outcome.error) {
    fail(std::make_exception_ptr(*outcome.error));
    return;
  }
  if (outcome.restart) {
    reconnectNow();
    return;
  }
  if (outcome.consistent) {
    backoff_ = std::chrono::milliseconds(0);
    std::weak_ptr<ListenSession> weak = self;
    if (std::exchange(confirming_, false)) {
      QTimer::singleShot(kConfirmedOpenAfterPoint, [weak, attempt]() {
        if (auto s = weak.lock()) s->endConfirmation(attempt);
      });
    }
    if (std::exchange(confirmPending_, false)) {
      QTimer::singleShot(connection_->settings().listenConfirmDelay, [weak, attempt]() {
        auto s = weak.lock();
        if (s && !s->stopped_ && s->attempt_ == attempt) s->confirm();
      });
    }
  }
  if (applied.awaiting) watchForStall(attempt);
}

void ListenSession::watchForStall(std::uint64_t attempt) {
  if (stallWatched_ || attempt != attempt_ || stopped_) return;
  stallWatched_ = true;
  std::weak_ptr<ListenSession> weak = weak_from_this();
  QTimer::singleShot(connection_->settings().listenStallTimeout, [weak, attempt]() {
    if (auto s = weak.lock()) s->checkStall(attempt);
  });
}

void ListenSession::checkStall(std::uint64_t attempt) {
  if (stopped_ || attempt != attempt_) return;
  stallWatched_ = false;
  bool awaiting = false;
  bool paused = false;
  std::chrono::steady_clock::duration idle{};
  {
    std::lock_guard lock(target_->mutex);
    awaiting = target_->view.awaitingConsistentPoint();
    paused = !target_->paused.expired();
    idle = std::chrono::steady_clock::now() - target_->lastResponse;
  }
  if (!awaiting) return;
  const auto timeout = connection_->settings().listenStallTimeout;
  // Waiting for the listener to take the parts it was given is no stall of the stream.
  if (paused) idle = std::chrono::steady_clock::duration::zero();
  if (idle >= timeout) {
    reconnectNow();
    return;
  }
  // Responses are still arriving: look again when the stream has been silent for the timeout.
  stallWatched_ = true;
  std::weak_ptr<ListenSession> weak = weak_from_this();
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(timeout - idle) +
                    std::chrono::milliseconds(1);
  QTimer::singleShot(left, [weak, attempt]() {
    if (auto s = weak.lock()) s->checkStall(attempt);
  });
}

void ListenSession::onClosed(std::uint64_t attempt, int code, const std::string& message) {
  if (stopped_ || attempt != attempt_) return;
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
