#pragma once

#include "platform/firebase/auth/user_credential.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

namespace vt {

class AuthService;

// The login page's messages for an authentication error code (Korean when `korean`): the e-mail
// and Google table, and the Apple table that falls back to it.
[[nodiscard]] QString loginErrorMessage(const QString& code, bool korean);
[[nodiscard]] QString appleLoginErrorMessage(const QString& code, bool korean);

// The state and actions of the login page: e-mail sign-in or sign-up with the form checks, and
// the Google and Apple sign-in through the browser. The page shows the texts it holds, calls the
// actions and follows the signals; it owns the controller.
//
// Every action first tests the backend-ready flag (not ready: only the notice "Firebase is not
// configured yet."). While an action runs, busy() is true and every action does nothing. After
// every wait the controller checks that it still exists; destroyed meanwhile, the action ends
// without a signal.
//
// A failure that is no authentication error (the preparation of the local planner after the
// client signed the user in, for example) is logged with its own text; the notice names a short
// cause in the page's language (failureCause). When a user is signed in after such a failure,
// signedIn() follows the notice, so the user does not stay on the login page. Qt Core only; UI
// thread.
class LoginController : public QObject {
  Q_OBJECT

 public:
  struct Dependencies {
    std::function<bool()> backendReady;
    std::function<bool()> korean;
    std::function<QCoro::Task<firebase::UserCredential>(QString, QString)> signInWithEmail;
    std::function<QCoro::Task<firebase::UserCredential>(QString, QString)> signUpWithEmail;
    std::function<QCoro::Task<firebase::UserCredential>()> signInWithGoogle;
    std::function<QCoro::Task<firebase::UserCredential>()> signInWithApple;
    // Whether a user is signed in now (a sign-in whose preparation failed leaves one signed in).
    std::function<bool()> hasSignedInUser;
  };

  // The account service's operations (the service must outlive the controller's actions).
  [[nodiscard]] static Dependencies fromService(std::shared_ptr<AuthService> service,
                                                std::function<bool()> backendReady,
                                                std::function<bool()> korean);

  explicit LoginController(Dependencies deps, QObject* parent = nullptr);

  static constexpr int kNoticeMs = 4000;
  static constexpr int kLongNoticeMs = 5000;

  [[nodiscard]] bool signUpMode() const { return signUpMode_; }
  [[nodiscard]] bool busy() const { return busy_; }
  [[nodiscard]] const QString& email() const { return email_; }
  [[nodiscard]] const QString& password() const { return password_; }
  [[nodiscard]] const QString& confirmation() const { return confirmation_; }

  void setEmail(const QString& text) { email_ = text; }
  void setPassword(const QString& text) { password_ = text; }
  void setConfirmation(const QString& text) { confirmation_ = text; }

  // Flips sign-up mode and empties the confirmation (e-mail and password stay).
  void toggleMode();

  // The app bar title and main button text: "계정 만들기" / "Create account" in sign-up mode, else
  // "로그인" / "Sign in"; the main button reads "잠시만 기다려주세요..." / "Please wait..." while
  // busy.
  [[nodiscard]] QString title() const;
  [[nodiscard]] QString mainButtonText() const;
  [[nodiscard]] QString modeSwitchText() const;

  QCoro::Task<> submitEmail();
  QCoro::Task<> signInWithGoogle();
  QCoro::Task<> signInWithApple();

 signals:
  void changed();
  // A transient notice for `durationMs`.
  void notice(const QString& text, int durationMs);
  // The sign-in succeeded: the page goes to "/home".
  void signedIn();

 private:
  [[nodiscard]] bool korean() const;
  [[nodiscard]] bool checkBackend();
  // The notice of a failure that is no authentication error; sets `stillSignedIn` when a user is
  // signed in all the same.
  [[nodiscard]] QString unexpectedFailure(const QString& prefix, const std::exception_ptr& error,
                                          bool ko, bool& stillSignedIn) const;
  void setBusy(bool busy);

  Dependencies deps_;
  bool signUpMode_ = false;
  bool busy_ = false;
  QString email_;
  QString password_;
  QString confirmation_;
};

}  // namespace vt
