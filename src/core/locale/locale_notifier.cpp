/*
 * Publishes the app language as state and writes each change to the preference store.
 */
#include "core/locale/locale_notifier.h"

#include "platform/prefs/shared_preferences.h"

namespace vt {

// Base classes are initialised before members, so prefs is read here before it is moved into
// prefs_.
LocaleNotifier::LocaleNotifier(std::shared_ptr<SharedPreferences> prefs)
    : StateNotifier<QString>(prefs->getString(QString::fromLatin1(kPreferenceKey))
                                 .value_or(QString::fromLatin1(kDefaultLocale))),
      prefs_(std::move(prefs)) {}

QCoro::Task<> LocaleNotifier::setLocale(QString code) {
  setState(code);
  // The local copy keeps the store alive through the await even if the notifier goes away.
  std::shared_ptr<SharedPreferences> prefs = prefs_;
  co_await prefs->setString(QString::fromLatin1(kPreferenceKey), code);
}

QCoro::Task<> LocaleNotifier::toggle() {
  const QString next = isKorean(state()) ? QStringLiteral("en") : QStringLiteral("ko");
  co_await setLocale(next);
}

}  // namespace vt
