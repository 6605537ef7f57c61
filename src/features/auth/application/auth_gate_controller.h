#pragma once

#include "platform/async/stream.h"
#include "platform/firebase/auth/auth_user.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace vt {

// What the root route shows, decided from the backend-ready flag and the sign-in state.
//
// The sign-in state comes from the client's stream with a fallback: whenever `fallback` passes
// without an event, the client's current user (or none) counts as the next event, and the
// fallback repeats for every further quiet period. Before the first event the view is `loading`;
// an event without a user, or an error of the stream, gives `landing`; a user gives
// `migrationGate`. `gateRun()` grows by one each time the view turns to `migrationGate` from
// another view, so a new gate (a new run) needs a signed-out phase in between; a different user
// reported without one keeps the gate.
//
// Qt Core only; UI thread. The stream is listened to from construction until destruction.
class AuthGateController : public QObject {
  Q_OBJECT

 public:
  enum class View { setup, loading, landing, migrationGate };

  struct Inputs {
    bool backendReady = false;
    Stream<std::optional<firebase::AuthUser>> authStates;
    std::function<std::optional<firebase::AuthUser>()> currentUser;
    std::chrono::milliseconds fallback = std::chrono::seconds(4);
  };

  explicit AuthGateController(Inputs inputs, QObject* parent = nullptr);

  [[nodiscard]] View view() const { return view_; }
  [[nodiscard]] int gateRun() const { return gateRun_; }

 signals:
  void changed();

 private:
  void onState(const std::optional<firebase::AuthUser>& user);
  void setView(View view);

  Inputs inputs_;
  View view_ = View::loading;
  int gateRun_ = 0;
  QTimer fallback_;
  Subscription subscription_;
};

}  // namespace vt
