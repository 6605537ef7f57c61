/*
 * Asks for confirmation, signs the sample account out and then routes to the login screen, in that
 * order, as one coroutine. Declining the dialog ends it with the session untouched, and a sign-out
 * that throws skips the navigation.
 */
#include "features/common/presentation/demo_exit.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/widgets/dialog_frame.h"
#include "data/services/cloud_client_providers.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"

#include <QPointer>

namespace vt {

QCoro::Task<> leaveDemo(QWidget* context, ProviderContainer& container, bool destinationLogin) {
  // The widget may be destroyed while the dialog or the sign-out is awaited; the QPointer then
  // turns null and the route change is skipped.
  QPointer<QWidget> guard(context);
  const bool ko = isKorean(container.read(localeProvider));
  // destinationLogin selects between the Korean texts only; English has one.
  const QString body =
      ko ? (destinationLogin
                ? QStringLiteral(
                      "읽기 전용 샘플 계정을 로그아웃하고 로그인 화면으로 이동합니다. 실제 "
                      "계정 데이터는 변경되지 않습니다.")
                : QStringLiteral(
                      "읽기 전용 샘플 계정을 로그아웃하고 로그인 화면으로 돌아갑니다. 실제 "
                      "계정 데이터는 변경되지 않습니다."))
         : QStringLiteral(
               "We will sign out of the read-only sample account and return to login. "
               "Real account data will not be changed.");
  const bool leave = co_await DialogFrame::confirm(
      context, ko ? QStringLiteral("샘플 모드를 종료할까요?") : QStringLiteral("Leave Demo Mode?"),
      body, ko ? QStringLiteral("종료하기") : QStringLiteral("Leave Demo"),
      ko ? QStringLiteral("계속 둘러보기") : QStringLiteral("Keep Exploring"));
  if (!leave) co_return;
  const auto auth = container.read(firebaseAuthProvider);
  co_await auth->signOut();
  if (!guard) co_return;
  if (router::Router* router = router::Router::of(guard)) router->go(QStringLiteral("/login"));
}

}  // namespace vt
