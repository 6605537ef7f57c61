/*
 * Defines the provider that builds the language notifier from the preference store it watches.
 */
#include "core/locale/locale_provider.h"

#include "core/services/shared_prefs_provider.h"

namespace vt {

const StateNotifierProvider<LocaleNotifier> localeProvider(
    QStringLiteral("localeProvider"),
    [](Ref& ref) { return std::make_shared<LocaleNotifier>(ref.watch(sharedPrefsProvider)); });

}  // namespace vt
