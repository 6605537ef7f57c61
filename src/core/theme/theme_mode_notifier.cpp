/*
 * Translates theme modes to and from their stored names and writes each change made through
 * setThemeMode to the preferences.
 */
#include "core/theme/theme_mode_notifier.h"

#include "platform/prefs/shared_preferences.h"

namespace vt {

ThemeMode themeModeFromStored(const std::optional<QString>& stored) {
  // An empty optional equals no string, so an absent value falls through to system.
  if (stored == QStringLiteral("light")) return ThemeMode::light;
  if (stored == QStringLiteral("dark")) return ThemeMode::dark;
  return ThemeMode::system;
}

QString themeModeName(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::light:
      return QStringLiteral("light");
    case ThemeMode::dark:
      return QStringLiteral("dark");
    case ThemeMode::system:
      break;
  }
  return QStringLiteral("system");
}

// The base class is initialised before prefs_, so `prefs` is read first and moved afterwards; it
// must not be null.
ThemeModeNotifier::ThemeModeNotifier(std::shared_ptr<SharedPreferences> prefs)
    : StateNotifier<ThemeMode>(
          themeModeFromStored(prefs->getString(QString::fromLatin1(kPreferenceKey)))),
      prefs_(std::move(prefs)) {}

QCoro::Task<> ThemeModeNotifier::setThemeMode(ThemeMode mode) {
  setState(mode);
  // This copy lives in the coroutine and keeps the preferences alive until the write ends, even if
  // the notifier is destroyed meanwhile.
  std::shared_ptr<SharedPreferences> prefs = prefs_;
  co_await prefs->setString(QString::fromLatin1(kPreferenceKey), themeModeName(mode));
}

}  // namespace vt
