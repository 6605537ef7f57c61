/*
 * Leads the user out of demo mode: builds the texts, asks in a dialog, signs out and navigates to
 * the login screen. runDemoExit drives the sequence and stops at the first step that does not
 * succeed. Because it suspends at the dialog and at the sign-out, it tracks the widget through a
 * guarded pointer.
 */
#include "features/demo/application/demo_exit.h"

#include "core/locale/locale_provider.h"
#include "core/widgets/dialog_frame.h"
#include "features/auth/application/auth_service_provider.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"

#include <QPointer>
#include <QWidget>

namespace vt {

DemoExitTexts demoExitTexts(bool isKo, bool destinationLogin) {
  // English has one wording, so destinationLogin has no effect here.
  if (!isKo) {
    return {QStringLiteral("Leave Demo Mode?"),
            QStringLiteral("We will sign out of the read-only sample account and return to login. "
                           "Real account data will not be changed."),
            QStringLiteral("Keep Exploring"), QStringLiteral("Leave Demo")};
  }
  return {QStringLiteral("샘플 모드를 종료할까요?"),
          destinationLogin
              ? QStringLiteral("읽기 전용 샘플 계정을 로그아웃하고 로그인 화면으로 이동합니다. "
                               "실제 계정 데이터는 변경되지 않습니다.")
              : QStringLiteral("읽기 전용 샘플 계정을 로그아웃하고 로그인 화면으로 돌아갑니다. "
                               "실제 계정 데이터는 변경되지 않습니다."),
          QStringLiteral("계속 둘러보기"), QStringLiteral("종료하기")};
}

QCoro::Task<bool> confirmDemoExit(QWidget* parent, bool isKo, bool destinationLogin) {
  const DemoExitTexts texts = demoExitTexts(isKo, destinationLogin);
  auto* dialog = new DialogFrame(parent, texts.title);
  dialog->setObjectName(QStringLiteral("demo.exitDialog"));
  dialog->setIcon(QStringLiteral("logout"));
  dialog->setMessage(texts.body);
  dialog->addButton(texts.keep, DialogFrame::Role::cancel);
  dialog->addButton(texts.leave, DialogFrame::Role::accept);
  const int result = co_await DialogFrame::run(dialog);
  // Every result other than Accepted means staying in the demo.
  co_return result == QDialog::Accepted;
}

QCoro::Task<> runDemoExit(QWidget* context, ProviderContainer& container, bool destinationLogin) {
  QPointer<QWidget> self(context);
  const bool isKo = isKorean(container.read(localeProvider));
  const bool confirmed = co_await confirmDemoExit(context, isKo, destinationLogin);
  if (!confirmed) co_return;
  // The local shared pointer keeps the service alive while the sign-out is suspended. The widget
  // is not checked before this, so a confirmed exit signs out even if the widget has gone; only
  // the navigation depends on it.
  const std::shared_ptr<AuthService> auth = container.read(authServiceProvider);
  co_await auth->signOut();
  if (!self) co_return;
  // With no router found for the widget, the sequence ends signed out but without navigating.
  if (router::Router* router = router::Router::of(self)) router->go(QStringLiteral("/login"));
}

}  // namespace vt
