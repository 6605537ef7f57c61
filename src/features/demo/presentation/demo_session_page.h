#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace vt {

class DemoSessionController;
class ProviderContainer;

// The screen at "/demo?persona=<slug>": after its first frame it starts the persona's read-only
// session (DemoSessionController::run) while showing the loading blueprint, and shows the error
// view ("Could not start demo.", the error's text, "Back to Landing") when the start fails. On
// the desktop the backend has no callable functions, so the start always ends in the error view.
//
// `signOut` signs a real account out before the switch (the account service's sign-out).
// Reads localeProvider, firebaseAuthProvider and demoSessionServiceProvider. Object names:
// "demo.page", "demo.appBar", "demo.title", "demo.blueprint", "demo.loadingTitle",
// "demo.loadingText", "demo.error", "demo.errorText", "demo.backToLanding", and the dialogs
// "demo.switchDialog" and "demo.infoDialog". UI thread only; `container` must outlive the page.
class DemoSessionPage : public QWidget {
  Q_OBJECT

 public:
  DemoSessionPage(ProviderContainer& container, std::optional<QString> persona,
                  std::function<QCoro::Task<>()> signOut, QWidget* parent = nullptr);
  ~DemoSessionPage() override;

  [[nodiscard]] DemoSessionController& controller() const { return *controller_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QCoro::Task<bool> confirmSwitch(QString name, bool korean);
  QCoro::Task<> showInfo(QString name, bool korean);
  void render();
  void go(const QString& location);
  [[nodiscard]] bool korean() const;

  ProviderContainer& container_;
  DemoSessionController* controller_ = nullptr;
  struct Widgets;
  Widgets* w_;
};

}  // namespace vt
