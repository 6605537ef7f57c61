/*
 * Turns sign-in events, quiet periods and stream errors into one view; after construction each
 * change passes through setView().
 */
#include "features/auth/application/auth_gate_controller.h"

namespace vt {

AuthGateController::AuthGateController(Inputs inputs, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)) {
  // Without a backend neither the timer nor the stream starts, so the view stays `setup`.
  if (!inputs_.backendReady) {
    view_ = View::setup;
    return;
  }
  fallback_.setSingleShot(true);
  fallback_.setInterval(inputs_.fallback);
  connect(&fallback_, &QTimer::timeout, this,
          [this] { onState(inputs_.currentUser ? inputs_.currentUser() : std::nullopt); });
  fallback_.start();
  subscription_ = inputs_.authStates.listen(
      [this](const std::optional<firebase::AuthUser>& user) { onState(user); },
      [this](std::exception_ptr) {
        fallback_.start();
        setView(View::landing);
      });
}

void AuthGateController::onState(const std::optional<firebase::AuthUser>& user) {
  fallback_.start();
  setView(user ? View::migrationGate : View::landing);
}

void AuthGateController::setView(View view) {
  if (view == view_) return;
  // Counted before changed() is emitted, so a listener already reads the new run.
  if (view == View::migrationGate) ++gateRun_;
  view_ = view;
  emit changed();
}

}  // namespace vt
