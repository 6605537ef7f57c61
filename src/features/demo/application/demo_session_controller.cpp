/*
 * Runs the start of a demo session as one coroutine and supplies the texts its page shows.
 * Everything outside the controller is reached through the functions in Dependencies, so run()
 * only decides the order: persona check, account switch, session start, info dialog, navigation.
 * The page follows started() and errorText() through changed(). After each suspension run() checks
 * that the controller still exists before going on.
 */
#include "features/demo/application/demo_session_controller.h"

#include "core/locale/failure_cause.h"
#include "core/utils/state_error.h"
#include "features/demo/data/demo_personas.h"
#include "platform/errors/error.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/logging/log.h"

#include <QPointer>

namespace vt {

// persona_ is looked up from the member slug_, since the parameter has been moved from by then.
// This relies on slug_ being declared before persona_ in the class.
DemoSessionController::DemoSessionController(std::optional<QString> slug, Dependencies deps,
                                             QObject* parent)
    : QObject(parent),
      slug_(std::move(slug)),
      deps_(std::move(deps)),
      persona_(demoPersonaForSlug(slug_)) {}

QString DemoSessionController::displayName(bool korean) const {
  // An unknown or missing slug leaves persona_ empty, so the generic name is used.
  if (persona_) return persona_->displayName;
  return korean ? QStringLiteral("샘플") : QStringLiteral("Demo");
}

QString DemoSessionController::loadingTitle(const QString& name, bool korean) {
  return korean ? name + QStringLiteral("의 12주 청사진을 불러오는 중입니다...")
                : QStringLiteral("Loading ") + name + QStringLiteral("'s 12-week blueprint...");
}

QString DemoSessionController::switchBody(const QString& name, bool korean) {
  return korean ? QStringLiteral("현재 로그인된 계정을 먼저 로그아웃한 뒤, 읽기 전용 ") + name +
                      QStringLiteral(
                          " 샘플로 들어갑니다. 기존 계정의 서버 데이터는 변경되지 않습니다.")
                : QStringLiteral(
                      "We will sign out of the current account first, then open the "
                      "read-only ") +
                      name +
                      QStringLiteral(" sample. Your real account server data will not be changed.");
}

QString DemoSessionController::infoBody(const QString& name, bool korean) {
  return korean
             ? QStringLiteral("현재 [") + name +
                   QStringLiteral(
                       "] 샘플 모드입니다. 둘러보기만 가능하며 수정은 저장되지 않습니다.")
             : QStringLiteral("You are entering the [") + name +
                   QStringLiteral("] sample. You can explore all pages, but edits are not saved.");
}

QString DemoSessionController::startFailureText(const std::exception_ptr& error, bool korean) {
  // Rethrowing lets the catch clauses sort the error by type; one that matches neither named type
  // falls through the empty handler to failureCause.
  try {
    std::rethrow_exception(error);
  } catch (const StateError&) {
    // The backend answered without a token.
    return korean ? QStringLiteral("샘플 세션을 시작할 토큰을 받지 못했습니다.")
                  : QStringLiteral("Demo token was not returned.");
  } catch (const firebase::FirebaseAuthException&) {
    return korean ? QStringLiteral("샘플 계정에 로그인하지 못했습니다.")
                  : QStringLiteral("Could not sign in to the sample account.");
  } catch (...) {
  }
  return failureCause(error, korean);
}

QCoro::Task<> DemoSessionController::run() {
  if (started_) co_return;
  // Set before the first suspension, so a second call made while a dialog is open returns at once.
  // It is never reset, so a failed start cannot be retried on the same controller.
  started_ = true;
  QPointer<DemoSessionController> self(this);
  // The copy lives in the coroutine's frame, so the functions stay valid after a suspension even
  // if the controller and its deps_ have been destroyed.
  const Dependencies deps = deps_;
  const bool ko = deps.korean();
  emit changed();
  if (!persona_) {
    deps.notice(ko ? QStringLiteral("존재하지 않는 샘플입니다.") : QStringLiteral("Unknown demo."));
    deps.go(QStringLiteral("/"));
    co_return;
  }
  const DemoPersonaInfo persona = *persona_;
  const std::optional<firebase::AuthUser> user = deps.currentUser();
  // With nobody signed in, or a demo account already signed in, the question and the sign-out are
  // skipped.
  if (user && !isDemoAccount(user->email, user->uid)) {
    auto ask = deps.confirmSwitch(persona.displayName, ko);
    const bool agreed = co_await std::move(ask);
    if (!self) co_return;
    if (!agreed) {
      deps.go(QStringLiteral("/home"));
      co_return;
    }
    // A failed sign-out ends the start here (its error reaches the caller).
    auto signOut = deps.signOut();
    co_await std::move(signOut);
    if (!self) co_return;
  }
  // Only failures from here on become error text; those of the switch question and the sign-out
  // above leave run() as exceptions.
  try {
    auto start = deps.startSession(persona.slug);
    co_await std::move(start);
    if (!self) co_return;
    auto info = deps.showInfo(persona.displayName, ko);
    co_await std::move(info);
    if (!self) co_return;
    deps.go(QStringLiteral("/home"));
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    // Logged before the existence check, so a failure is recorded even when the controller has
    // gone; only the state change below needs it.
    log::debug(QStringLiteral("DemoSessionPage: start failed: ") + describeError(error));
    if (!self) co_return;
    errorText_ = startFailureText(error, ko);
    emit changed();
  }
}

}  // namespace vt
