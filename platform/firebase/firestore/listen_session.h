#pragma once

// Internal to the gRPC client.

#include "platform/firebase/firestore/listen_view.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace vt::firestore {

class GrpcConnection;
class ListenCall;

// One live listener: keeps a Listen stream open for its target, reconnects after the stream
// drops (at once the first time, then with growing waits), resumes with the last resume
// token, asks the token provider for a fresh ID token after the service refused one, and
// reports a target the service removed for good. Lives on the UI thread; onSnapshot and onError
// are called there. After stop() or an error, nothing more is reported.
class ListenSession : public std::enable_shared_from_this<ListenSession> {
 public:
  using OnSnapshot = std::function<void(const QuerySnapshot&)>;
  using OnError = std::function<void(std::exception_ptr)>;

  ListenSession(std::shared_ptr<GrpcConnection> connection, ListenView view, OnSnapshot onSnapshot,
                OnError onError);
  ~ListenSession();
  ListenSession(const ListenSession&) = delete;
  ListenSession& operator=(const ListenSession&) = delete;

  void start();
  void stop();

 private:
  QCoro::Task<> connect(std::uint64_t attempt);
  void onMessage(std::uint64_t attempt, const google::firestore::v1::ListenResponse& response);
  void onClosed(std::uint64_t attempt, int code, const std::string& message);
  void reconnectLater();
  void reconnectNow();
  void fail(std::exception_ptr error);
  [[nodiscard]] google::firestore::v1::ListenRequest request() const;

  std::shared_ptr<GrpcConnection> connection_;
  ListenView view_;
  OnSnapshot onSnapshot_;
  OnError onError_;
  std::shared_ptr<ListenCall> call_;
  std::uint64_t attempt_ = 0;
  bool stopped_ = false;
  bool forceTokenRefresh_ = false;
  std::chrono::milliseconds backoff_{0};
};

}  // namespace vt::firestore
