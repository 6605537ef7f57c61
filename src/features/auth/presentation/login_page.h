#pragma once

#include "features/auth/application/login_controller.h"

#include <QWidget>

namespace vt {

class ProviderContainer;

// The screen of "/login": e-mail sign-in or sign-up, and Google and Apple through the browser.
// Notices are message bars; a successful sign-in goes to "/home". Reads localeProvider,
// authServiceProvider and the backend-ready flag.
//
// Object names: "login.page", "login.title", "login.email", "login.password", "login.confirm",
// "login.submit", "login.modeSwitch", "login.or", "login.google", "login.apple". UI thread only.
class LoginPage : public QWidget {
  Q_OBJECT

 public:
  // The page over `deps` (tests and the gallery give fakes).
  LoginPage(ProviderContainer& container, LoginController::Dependencies deps,
            QWidget* parent = nullptr);
  // The page over the app's account service.
  explicit LoginPage(ProviderContainer& container, QWidget* parent = nullptr);
  ~LoginPage() override;

  [[nodiscard]] LoginController& controller() const { return *controller_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void render();
  void applyTheme();

  ProviderContainer& container_;
  LoginController* controller_ = nullptr;
  struct Widgets;
  Widgets* w_;
};

}  // namespace vt
