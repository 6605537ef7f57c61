/*
 * Runs the login page's actions and turns their outcome into signals. An action passes the busy
 * and backend tests, raises busy_, waits for the account service through the injected functions,
 * and then reports with notice, signedIn or both before busy_ drops again. Authentication errors
 * get their text from the code tables; other errors go through unexpectedFailure, which also finds
 * out whether the user ended up signed in. An action resumes after a wait during which its
 * controller may have been destroyed, so results are kept in locals and a QPointer tells whether
 * the members still exist.
 */
#include "features/auth/application/login_controller.h"

#include "core/locale/failure_cause.h"
#include "features/auth/application/auth_service.h"
#include "platform/errors/error.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/logging/log.h"

#include <QPointer>

namespace vt {

namespace {

using firebase::FirebaseAuthException;

// The table texts are narrow literals with Korean in them, so they are decoded as UTF-8; reading
// them as Latin-1 would garble them.
QString pick(bool korean, const char* ko, const char* en) {
  return korean ? QString::fromUtf8(ko) : QString::fromUtf8(en);
}

QString codeOf(const FirebaseAuthException& e) { return QString::fromStdString(e.code()); }

}  // namespace

QString loginErrorMessage(const QString& code, bool korean) {
  struct Row {
    // Up to four codes share one message. A row with fewer leaves the rest null, which the loop
    // below has to skip before comparing.
    const char* codes[4];
    const char* ko;
    const char* en;
  };
  static const Row rows[] = {
      {{"user-not-found"}, "등록되지 않은 이메일입니다.", "No account found with this email."},
      {{"wrong-password", "invalid-credential"},
       "비밀번호가 올바르지 않습니다.",
       "Incorrect password."},
      {{"email-already-in-use"}, "이미 사용 중인 이메일입니다.", "This email is already in use."},
      {{"weak-password"},
       "비밀번호가 너무 약합니다. 6자 이상 입력하세요.",
       "Password is too weak. Use at least 6 characters."},
      {{"too-many-requests"},
       "로그인 시도가 너무 많습니다. 잠시 후 다시 시도하세요.",
       "Too many attempts. Please try again later."},
      {{"network-request-failed"},
       "네트워크 연결을 확인하세요.",
       "Please check your network connection."},
      {{"popup-blocked"},
       "팝업이 차단되었습니다. 팝업을 허용해주세요.",
       "Popup was blocked. Please allow popups."},
      {{"popup-closed-by-user", "cancelled-popup-request", "web-context-canceled",
        "user-cancelled"},
       "로그인이 취소되었습니다.",
       "Sign-in was cancelled."},
      {{"operation-not-allowed"},
       "이 로그인 방식은 현재 사용할 수 없습니다.",
       "This sign-in method is not available."},
      {{"invalid-email"}, "올바른 이메일 형식이 아닙니다.", "Invalid email format."},
  };
  for (const Row& row : rows) {
    for (const char* c : row.codes) {
      if (c && code == QLatin1String(c)) return pick(korean, row.ko, row.en);
    }
  }
  // A code without a row is shown as it is: "abc" gives "Auth error: abc".
  return (korean ? QStringLiteral("인증 오류: ") : QStringLiteral("Auth error: ")) + code;
}

// Holds the codes whose wording differs for Apple and passes the others on to loginErrorMessage.
// The lookup here must come first: the general table would answer "invalid-credential" with
// "Incorrect password.", which makes no sense where no password was typed, while
// "too-many-requests" has no row here and gets the general text.
QString appleLoginErrorMessage(const QString& code, bool korean) {
  struct Row {
    const char* codes[2];
    const char* ko;
    const char* en;
  };
  static const Row rows[] = {
      {{"invalid-credential"},
       "Apple 인증 정보를 확인할 수 없습니다. 다시 시도해주세요.",
       "Apple credentials could not be verified. Please try again."},
      {{"operation-not-allowed"},
       "Apple 로그인이 아직 활성화되지 않았습니다. 잠시 후 다시 시도해주세요.",
       "Sign in with Apple is not enabled yet. Please try again later."},
      {{"apple-identity-token-missing"},
       "Apple 인증 응답을 확인할 수 없습니다. 다시 시도해주세요.",
       "Apple sign-in did not return the required credentials. Please try again."},
      {{"apple-native-authorization-failed"},
       "Apple 계정 인증을 완료할 수 없습니다. 설정 앱에서 Apple 계정 로그인을 먼저 확인해주세요.",
       "Apple account authorization could not be completed. Please check Apple Account sign-in "
       "in Settings first."},
      {{"apple-native-invalid-response", "apple-native-signin-failed"},
       "Apple 로그인 응답을 처리할 수 없습니다. 다시 시도해주세요.",
       "Apple sign-in could not be completed. Please try again."},
      {{"apple-entitlement-missing"},
       "Apple 로그인 설정을 업데이트하는 중입니다. 잠시 후 앱 업데이트 후 다시 시도해주세요.",
       "Apple sign-in configuration is being updated. Please retry after updating the app."},
      {{"network-request-failed"},
       "네트워크 연결을 확인하세요.",
       "Please check your network connection."},
  };
  for (const Row& row : rows) {
    for (const char* c : row.codes) {
      if (c && code == QLatin1String(c)) return pick(korean, row.ko, row.en);
    }
  }
  return loginErrorMessage(code, korean);
}

LoginController::Dependencies LoginController::fromService(std::shared_ptr<AuthService> service,
                                                           std::function<bool()> backendReady,
                                                           std::function<bool()> korean) {
  Dependencies deps;
  deps.backendReady = std::move(backendReady);
  deps.korean = std::move(korean);
  // Each closure holds its own shared pointer, so the service lives at least as long as these
  // dependencies.
  deps.signInWithEmail = [service](QString email, QString password) {
    return service->signInWithEmail(std::move(email), std::move(password));
  };
  deps.signUpWithEmail = [service](QString email, QString password) {
    return service->signUpWithEmail(std::move(email), std::move(password));
  };
  deps.signInWithGoogle = [service]() { return service->signInWithGoogle(); };
  deps.signInWithApple = [service]() { return service->signInWithApple(); };
  deps.hasSignedInUser = [service]() { return service->hasSignedInUser(); };
  return deps;
}

LoginController::LoginController(Dependencies deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)) {}

// Without a language callback the texts are English.
bool LoginController::korean() const { return deps_.korean && deps_.korean(); }

void LoginController::toggleMode() {
  // The mode stays fixed while an action runs, so the title and the confirmation do not change
  // under it.
  if (busy_) return;
  signUpMode_ = !signUpMode_;
  confirmation_.clear();
  emit changed();
}

QString LoginController::title() const {
  return signUpMode_ ? pick(korean(), "계정 만들기", "Create account")
                     : pick(korean(), "로그인", "Sign in");
}

QString LoginController::mainButtonText() const {
  return busy_ ? pick(korean(), "잠시만 기다려주세요...", "Please wait...") : title();
}

QString LoginController::modeSwitchText() const {
  return signUpMode_
             ? pick(korean(), "이미 계정이 있으신가요? 로그인", "Already have an account? Sign in")
             : pick(korean(), "계정이 없으신가요? 생성하기", "No account yet? Create one");
}

bool LoginController::checkBackend() {
  // A missing callback counts as not ready, so the action stops with the notice.
  if (deps_.backendReady && deps_.backendReady()) return true;
  emit notice(QStringLiteral("Firebase is not configured yet."), kNoticeMs);
  return false;
}

QString LoginController::unexpectedFailure(const QString& prefix, const std::exception_ptr& error,
                                           bool ko, bool& stillSignedIn) const {
  const QString cause = failureCause(error, ko);
  // Asked after the failure, because the client may have signed the user in before a later step
  // threw. The prefix, such as "Sign-in failed: ", is used only when nobody is signed in;
  // otherwise it would contradict the state the user is in.
  stillSignedIn = deps_.hasSignedInUser && deps_.hasSignedInUser();
  if (!stillSignedIn) return prefix + cause;
  return pick(ko, "로그인되었지만 이 기기의 플래너를 준비하지 못했습니다. ",
              "You are signed in, but the planner on this device could not be prepared. ") +
         cause;
}

void LoginController::setBusy(bool busy) {
  busy_ = busy;
  emit changed();
}

QCoro::Task<> LoginController::submitEmail() {
  if (busy_ || !checkBackend()) co_return;
  // The language is read once, so the check and the failure texts of this attempt agree even if
  // the setting changes during the wait.
  const bool ko = korean();
  // The trimmed copies are both checked and sent: " abc123 " goes out as "abc123". The fields keep
  // what was typed.
  const QString email = email_.trimmed();
  const QString password = password_.trimmed();
  // No value, as opposed to an empty one, tells the form check to leave the confirmation out.
  const std::optional<QString> confirmation =
      signUpMode_ ? std::optional<QString>(confirmation_.trimmed()) : std::nullopt;
  if (const std::optional<QString> problem = validateLoginForm(email, password, ko, confirmation)) {
    emit notice(*problem, kNoticeMs);
    co_return;
  }
  // Turns null when the controller is destroyed, whether during the wait or in a slot that a
  // signal runs. The members are gone from then on.
  QPointer<LoginController> self(this);
  setBusy(true);
  bool success = false;
  QString failure;
  try {
    if (signUpMode_) {
      (void)co_await deps_.signUpWithEmail(email, password);
    } else {
      (void)co_await deps_.signInWithEmail(email, password);
    }
    success = true;
  } catch (const FirebaseAuthException& e) {
    failure = loginErrorMessage(codeOf(e), ko);
  } catch (const std::exception& e) {
    log::debug(QStringLiteral("Email Sign-In unexpected error: ") + QString::fromUtf8(e.what()));
    // Passing success as the last argument lets this failure still count as a sign-in: it becomes
    // true when a user is signed in despite the error, and the text then says that only the
    // planner's preparation failed.
    failure =
        unexpectedFailure(ko ? QStringLiteral("로그인 실패: ") : QStringLiteral("Sign-in failed: "),
                          std::current_exception(), ko, success);
  }
  if (!self) co_return;
  // Both are set only in that mixed case. The notice goes out before signedIn, since the page
  // leaves on signedIn.
  if (success && !failure.isEmpty()) {
    emit notice(failure, kNoticeMs);
    if (!self) co_return;
  }
  if (success) {
    emit signedIn();
    if (!self) co_return;
  } else {
    emit notice(failure, kNoticeMs);
  }
  // Busy drops last, so a slot run directly by signedIn cannot start a second action.
  setBusy(false);
}

QCoro::Task<> LoginController::signInWithGoogle() {
  if (busy_ || !checkBackend()) co_return;
  const bool ko = korean();
  QPointer<LoginController> self(this);
  setBusy(true);
  // Stays empty when the sign-in throws, which keeps a failed attempt apart from a returned
  // credential.
  std::optional<firebase::UserCredential> credential;
  QString failure;
  int duration = kNoticeMs;
  // Only noted in the handler; the mode is changed further down, once the controller is known to
  // exist.
  bool leaveSignUp = false;
  bool stillSignedIn = false;
  try {
    credential = co_await deps_.signInWithGoogle();
  } catch (const FirebaseAuthException& e) {
    if (codeOf(e) == QLatin1String("account-exists-with-different-credential")) {
      leaveSignUp = true;
      duration = kLongNoticeMs;
      failure = pick(ko,
                     "이 이메일은 이미 비밀번호 계정으로 가입되어 있습니다. 이메일로 로그인 후 "
                     "설정에서 Google을 연동해주세요.",
                     "This email is already registered with a password. Sign in with email, "
                     "then link Google in settings.");
    } else {
      failure = loginErrorMessage(codeOf(e), ko);
    }
  } catch (const std::exception& e) {
    log::debug(QStringLiteral("Google Sign-In unexpected error: ") + QString::fromUtf8(e.what()));
    failure = unexpectedFailure(
        ko ? QStringLiteral("Google 로그인 실패: ") : QStringLiteral("Google sign-in failed: "),
        std::current_exception(), ko, stillSignedIn);
  }
  if (!self) co_return;
  // The address already has an account, so the form returns to sign-in mode, where the user can
  // follow the notice. No changed() is needed here: setBusy(false) emits it at the end.
  if (leaveSignUp) {
    signUpMode_ = false;
    confirmation_.clear();
  }
  if (!failure.isEmpty()) {
    emit notice(failure, duration);
    if (!self) co_return;
  }
  // Either a credential with a user id or a user left signed in after an unexpected failure leads
  // on. In the second case the notice has already been sent.
  if ((credential && !credential->user.uid.isEmpty()) || stillSignedIn) {
    emit signedIn();
    if (!self) co_return;
  }
  setBusy(false);
}

QCoro::Task<> LoginController::signInWithApple() {
  if (busy_ || !checkBackend()) co_return;
  const bool ko = korean();
  QPointer<LoginController> self(this);
  setBusy(true);
  std::optional<firebase::UserCredential> credential;
  QString failure;
  int duration = kNoticeMs;
  bool leaveSignUp = false;
  bool stillSignedIn = false;
  try {
    credential = co_await deps_.signInWithApple();
  } catch (const FirebaseAuthException& e) {
    const QString code = codeOf(e);
    // Both codes have a row in the general table, so without this branch the fallback would show
    // "Sign-in was cancelled."
    if (code == QLatin1String("web-context-canceled") || code == QLatin1String("user-cancelled")) {
      // Cancelling is the user's choice: no notice.
    } else if (code == QLatin1String("account-exists-with-different-credential")) {
      leaveSignUp = true;
      duration = kLongNoticeMs;
      failure = pick(ko,
                     "이 이메일은 이미 다른 로그인 방식으로 가입되어 있습니다. 기존 방식으로 "
                     "로그인한 뒤 계정 설정에서 Apple 계정을 연결해주세요.",
                     "This email is already registered with another sign-in method. Sign in "
                     "with the existing method, then link Apple in Account Settings.");
    } else {
      failure = appleLoginErrorMessage(code, ko);
    }
  } catch (const std::exception& e) {
    log::debug(QStringLiteral("Apple Sign-In unexpected error: ") + QString::fromUtf8(e.what()));
    failure = unexpectedFailure(
        ko ? QStringLiteral("Apple 로그인 실패: ") : QStringLiteral("Apple sign-in failed: "),
        std::current_exception(), ko, stillSignedIn);
  }
  if (!self) co_return;
  if (leaveSignUp) {
    signUpMode_ = false;
    confirmation_.clear();
  }
  // After a cancelled sign-in the text and the credential are both empty, so the action sends
  // neither signal and only ends busy.
  if (!failure.isEmpty()) {
    emit notice(failure, duration);
    if (!self) co_return;
  }
  if ((credential && !credential->user.uid.isEmpty()) || stillSignedIn) {
    emit signedIn();
    if (!self) co_return;
  }
  setBusy(false);
}

}  // namespace vt
