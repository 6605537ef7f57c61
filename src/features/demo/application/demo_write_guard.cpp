/*
 * Decides whether the current account is a read-only demo account and, if so, shows a notice in
 * place of the write. The state comes from the demo mode provider first and from the signed-in
 * user second. The notice's action starts the demo exit sequence.
 */
#include "features/demo/application/demo_write_guard.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/widgets/message_bar.h"
#include "data/services/cloud_client_providers.h"
#include "features/demo/application/demo_exit.h"
#include "features/demo/data/demo_mode_provider.h"
#include "features/demo/data/demo_personas.h"
#include "platform/async/task.h"
#include "platform/state/provider_container.h"

#include <QPointer>
#include <QWidget>

namespace vt {

DemoModeState demoWriteGuardState(ProviderContainer& container) {
  DemoModeState state;
  const AsyncValue<DemoModeState> current = container.read(demoModeProvider);
  // While the provider has no value, the default state stands and the user lookup below decides.
  if (current.hasValue()) state = current.value();
  if (state.isReadOnly) return state;
  const auto user = container.read(firebaseAuthProvider)->currentUser();
  if (!user) return state;
  if (std::optional<DemoPersonaInfo> persona = demoPersonaForUidOrEmail(user->email, user->uid)) {
    state.isReadOnly = true;
    state.persona = std::move(persona);
  }
  return state;
}

QCoro::Task<bool> showDemoReadOnlyDialog(QWidget* context, ProviderContainer& container) {
  const DemoModeState state = demoWriteGuardState(container);
  if (!state.isReadOnly) co_return false;
  const bool ko = isKorean(container.read(localeProvider));
  ProviderContainer* c = &container;
  QPointer<QWidget> where(context);
  // The coroutine does not wait for the user's choice, so the action can run long after it has
  // finished. The widget is therefore held by a guarded pointer, while the container is a plain
  // pointer and must outlive the notice.
  MessageBar::showPersistent(context, state.readOnlyMessage(ko),
                             ko ? QStringLiteral("회원가입") : QStringLiteral("Sign Up"),
                             [where, c] {
                               if (where) spawn(runDemoExit(where, *c, true));
                             });
  co_return true;
}

}  // namespace vt
