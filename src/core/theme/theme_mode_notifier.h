#pragma once

#include "core/theme/theme_mode.h"
#include "platform/state/state_notifier.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace vt {

class SharedPreferences;

// The theme mode setting, kept in the preference "theme_mode". UI thread only.
class ThemeModeNotifier : public StateNotifier<ThemeMode> {
 public:
  static constexpr const char* kPreferenceKey = "theme_mode";

  // Starts from the stored "theme_mode" (themeModeFromStored; a value of another type reads as
  // absent, so as system).
  explicit ThemeModeNotifier(std::shared_ptr<SharedPreferences> prefs);

  // Sets the state (listeners are told at once), then stores the mode's name. A failed write
  // fails the task and leaves the new state in memory.
  [[nodiscard]] QCoro::Task<> setThemeMode(ThemeMode mode);

 private:
  std::shared_ptr<SharedPreferences> prefs_;
};

}  // namespace vt
