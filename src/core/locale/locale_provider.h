#pragma once

#include "core/locale/locale_notifier.h"
#include "platform/state/state_notifier_provider.h"

namespace vt {

// The app language code ("ko" by default, or "en"); built from sharedPrefsProvider (watched).
// Screens compare it with "ko" (isKorean) and compose their texts in that language.
extern const StateNotifierProvider<LocaleNotifier> localeProvider;

}  // namespace vt
