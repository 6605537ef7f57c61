/*
 * Defines the two inputs of the theme choice, the user's mode and the system brightness, and the
 * function that combines them into a theme.
 */
#include "core/theme/theme_providers.h"

#include "core/services/shared_prefs_provider.h"

namespace vt {

const StateNotifierProvider<ThemeModeNotifier> themeModeProvider(
    QStringLiteral("themeModeProvider"),
    [](Ref& ref) { return std::make_shared<ThemeModeNotifier>(ref.watch(sharedPrefsProvider)); });

const StateProvider<Brightness> systemBrightnessProvider(QStringLiteral("systemBrightnessProvider"),
                                                         [](Ref&) { return Brightness::light; });

// `system` counts only in system mode: dark mode with a light desktop still gives the dark theme.
// The reference is to one of AppTheme's lasting instances.
const ThemeData& themeFor(ThemeMode mode, Brightness system) {
  switch (mode) {
    case ThemeMode::light:
      return AppTheme::lightTheme();
    case ThemeMode::dark:
      return AppTheme::darkTheme();
    case ThemeMode::system:
      break;
  }
  return system == Brightness::dark ? AppTheme::darkTheme() : AppTheme::lightTheme();
}

}  // namespace vt
