#pragma once

#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider.h"

#include <memory>

namespace vt {

// The preference store that start-up opened. It has no value of its own: start-up overrides it
// (sharedPrefsProvider.overrideWithValue(prefs)); reading it without the override fails with
// UnimplementedError.
extern const Provider<std::shared_ptr<SharedPreferences>> sharedPrefsProvider;

}  // namespace vt
