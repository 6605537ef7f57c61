#pragma once

#include "features/auth/application/auth_gate_controller.h"
#include "features/auth/presentation/gate_screens.h"

#include <QWidget>

#include <chrono>

namespace vt {

class MigrationGatePage;
class ProviderContainer;

// The screen of "/": the backend setup page while the cloud client has not started; else a
// spinner until the sign-in state is known, the landing page while signed out, and the migration
// gate for a signed-in user (a new gate after each signed-out phase). Reads firebaseAuthProvider
// and the backend-ready flag when built.
//
// Object names: "authGate.page", "authGate.loading". UI thread only.
class AuthGatePage : public QWidget {
  Q_OBJECT

 public:
  AuthGatePage(ProviderContainer& container, GateScreens screens, QWidget* parent = nullptr,
               std::chrono::milliseconds fallback = std::chrono::seconds(4));

  [[nodiscard]] AuthGateController& controller() const { return *controller_; }
  // The gate shown now; null while another view is shown.
  [[nodiscard]] MigrationGatePage* migrationGate() const;
  // The widget shown now.
  [[nodiscard]] QWidget* current() const { return current_; }

 private:
  void render();
  void show(QWidget* widget);

  ProviderContainer& container_;
  GateScreens screens_;
  AuthGateController* controller_ = nullptr;
  QWidget* current_ = nullptr;
  int shownRun_ = -1;
  AuthGateController::View shownView_ = AuthGateController::View::loading;
};

}  // namespace vt
