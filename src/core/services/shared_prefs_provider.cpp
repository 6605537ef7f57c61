/*
 * Defines the preference-store provider with no default, so a forgotten start-up override shows up
 * as an error naming the provider.
 */
#include "core/services/shared_prefs_provider.h"

namespace vt {

const Provider<std::shared_ptr<SharedPreferences>> sharedPrefsProvider =
    Provider<std::shared_ptr<SharedPreferences>>::unimplemented(
        QStringLiteral("sharedPrefsProvider"),
        QStringLiteral("sharedPrefsProvider must be overridden with the opened preference store "
                       "in the ProviderContainer overrides"));

}  // namespace vt
