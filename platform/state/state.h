#pragma once

// The state container and its provider kinds. In short:
//
//   // A provider without a value of its own, supplied at start-up:
//   inline const vt::Provider<std::shared_ptr<vt::SharedPreferences>> sharedPrefsProvider =
//       vt::Provider<std::shared_ptr<vt::SharedPreferences>>::unimplemented(
//           "sharedPrefsProvider", "the preference store must be supplied in the start-up overrides");
//   // A notifier provider, rebuilt when the watched provider changes:
//   inline const vt::StateNotifierProvider<ThemeModeNotifier> themeModeProvider(
//       "themeModeProvider", [](vt::Ref& ref) {
//         return std::make_shared<ThemeModeNotifier>(ref.watch(sharedPrefsProvider));
//       });
//
//   vt::ProviderContainer container({sharedPrefsProvider.overrideWithValue(prefs)});
//   ThemeMode mode = container.read(themeModeProvider);
//   vt::spawn(container.notifier(themeModeProvider)->setThemeMode(ThemeMode::dark));
//   vt::listenWhileAlive(widget, container, themeModeProvider, [widget](ThemeMode) { widget->update(); });
#include "platform/state/async_value.h"
#include "platform/state/future_provider.h"
#include "platform/state/provider.h"
#include "platform/state/provider_container.h"
#include "platform/state/ref.h"
#include "platform/state/state_notifier.h"
#include "platform/state/state_notifier_provider.h"
#include "platform/state/state_provider.h"
#include "platform/state/stream_provider.h"
#include "platform/state/unimplemented_error.h"
#include "platform/state/widget_subscription.h"
