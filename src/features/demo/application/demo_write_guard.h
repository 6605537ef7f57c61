#pragma once

#include "features/demo/data/demo_mode_state.h"

#include <QCoro/QCoroTask>

class QWidget;

namespace vt {

class ProviderContainer;

// The demo state that the write guard goes by, read now (not watched): demoModeProvider's value,
// and in any case the persona table's match of the signed-in user, so that a write made before
// the first token state has arrived never reaches a persona's account.
[[nodiscard]] DemoModeState demoWriteGuardState(ProviderContainer& container);

// The screens' write guard: false at once unless the account is a read-only demo account;
// otherwise shows the read-only notice on `context`'s message bar, in the current language, until
// the user dismisses it, with the action "회원가입" / "Sign Up" (the demo exit sequence towards
// "/login"), and answers true: the caller must stop its write and show nothing of its own.
[[nodiscard]] QCoro::Task<bool> showDemoReadOnlyDialog(QWidget* context,
                                                       ProviderContainer& container);

}  // namespace vt
