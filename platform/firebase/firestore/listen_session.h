#pragma once

// Internal to the gRPC client.

#include "platform/firebase/firestore/listen_view.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vt::firestore {

class GrpcConnection;
class ListenCall;

// One live listener: keeps a Listen stream open for its target, reconnects after the stream
// drops (at once the first time, then with growing waits), resumes with the last resume
// token, asks the token provider for a fresh ID token after the service refused one, replaces
// a stream whose target stays short of a consistent point with nothing arriving (the
// settings' listenStallTimeout), and reports a target the service removed for good. With the
// settings' listenConfirmDelay, every new stream is confirmed once by a stream resuming from its
// first snapshot, opened while the confirmed one stays open until a while after the new one's
// first consistent point: a version the confirmed stream brought meanwhile that the view still
// lacks then was left out by the new stream, which is then confirmed in turn. The
// responses are applied to the view on gRPC's thread, so the UI thread only receives the
// finished snapshots. A view that delivers parts is read on only while fewer than two of its
// parts are held by the listener (QuerySnapshot::hold), so a large delivery is converted as
// fast as it is taken. Lives on the UI thread; onSnapshot and onError are called there. After
// stop() or an error, nothing more is reported.
class ListenSession : public std::enable_shared_from_this<ListenSession> {
 public:
  using OnSnapshot = std::function<void(QuerySnapshot)>;
  using OnError = std::function<void(std::exception_ptr)>;

  ListenSession(std::shared_ptr<GrpcConnection> connection, ListenView view, OnSnapshot onSnapshot,
                OnError onError);
  ~ListenSession();
  ListenSession(const ListenSession&) = delete;
  ListenSession& operator=(const ListenSession&) = delete;

  void start();
  void stop();

 private:
  // A version of a document that the stream being confirmed brought, and when.
  struct ConfirmedVersion {
    QString path;
    Timestamp updateTime;
    std::chrono::steady_clock::time_point arrived;
  };
  // The view and what the stream threads need of it, shared with the open call's callbacks
  // (which hold no reference to the channel, so they may let go of it on any thread).
  struct Target {
    explicit Target(ListenView v, proto::DatabaseNames n)
        : view(std::move(v)), names(std::move(n)) {}
    std::mutex mutex;
    ListenView view;
    proto::DatabaseNames names;
    // The attempt whose responses the view takes; 0 while none does.
    std::uint64_t attempt = 0;
    std::chrono::steady_clock::time_point lastResponse;
    // Parts handed out and still held; the call that reads nothing until one is let go.
    int partsHeld = 0;
    std::weak_ptr<ListenCall> paused;
    // While a confirming stream is set up: the attempt of the stream being confirmed and the
    // versions it brought meanwhile.
    std::uint64_t confirmed = 0;
    std::vector<ConfirmedVersion> confirmedVersions;
  };
  // Frees a target that nobody holds any more on a background thread: its view can hold every
  // document of a whole collection, and the last holder is often on the UI thread (a stopped
  // session, a closed call let go there).
  static void releaseTarget(Target* target);
  // What a part holds: letting go of it reads on when the call waits for that.
  [[nodiscard]] static std::shared_ptr<const void> holdPart(const std::shared_ptr<Target>& target);
  struct Applied {
    ListenView::Outcome outcome;
    bool awaiting = false;
  };

  QCoro::Task<> connect(std::uint64_t attempt);
  void onApplied(std::uint64_t attempt, Applied applied);
  void onClosed(std::uint64_t attempt, int code, const std::string& message);
  void reconnectLater();
  void reconnectNow();
  // Opens a stream resuming from the current one's last snapshot; the current one stays open
  // until the new one has reached its first consistent point (endConfirmation).
  void confirm();
  // Closes the confirmed stream; confirms the current one in turn when it left out a version.
  void endConfirmation(std::uint64_t attempt);
  // Ends the current stream: its later responses are ignored.
  void dropStream();
  // Closes a stream that holds the target since the service was asked to remove it.
  static void closeCall(std::shared_ptr<ListenCall> call);
  void fail(std::exception_ptr error);
  void watchForStall(std::uint64_t attempt);
  void checkStall(std::uint64_t attempt);
  [[nodiscard]] google::firestore::v1::ListenRequest request() const;

  std::shared_ptr<GrpcConnection> connection_;
  std::shared_ptr<Target> target_;
  OnSnapshot onSnapshot_;
  OnError onError_;
  std::shared_ptr<ListenCall> call_;
  // The stream being confirmed by call_, open until call_ reached its first consistent point.
  std::shared_ptr<ListenCall> confirmedCall_;
  std::uint64_t attempt_ = 0;
  bool stopped_ = false;
  bool forceTokenRefresh_ = false;
  // A stall check is pending for the current attempt.
  bool stallWatched_ = false;
  // The current stream's first snapshot is to be confirmed by resuming (the settings'
  // listenConfirmDelay); the current stream confirms the one in confirmedCall_.
  bool confirmPending_ = false;
  bool confirming_ = false;
  std::chrono::milliseconds backoff_{0};
};

}  // namespace vt::firestore
