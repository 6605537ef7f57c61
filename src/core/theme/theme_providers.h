#pragma once

#include "core/theme/app_theme.h"
#include "core/theme/theme_mode_notifier.h"
#include "platform/state/state_notifier_provider.h"
#include "platform/state/state_provider.h"

namespace vt {

// The theme mode setting; built from sharedPrefsProvider (watched).
extern const StateNotifierProvider<ThemeModeNotifier> themeModeProvider;

// The operating system's light/dark setting as last read (light until the first read arrives;
// the app root reads the desktop in the background after the first frame and sets it).
extern const StateProvider<Brightness> systemBrightnessProvider;

// The theme of a mode: light, dark, or for system the one of `system`.
[[nodiscard]] const ThemeData& themeFor(ThemeMode mode, Brightness system);

}  // namespace vt
