#pragma once

#include "platform/state/state_notifier.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace vt {

class SharedPreferences;

// The app language code, kept in the preference "app_locale": "ko" (the default) or "en".
// Screens show Korean when it equals "ko" and English otherwise. UI thread only.
class LocaleNotifier : public StateNotifier<QString> {
 public:
  static constexpr const char* kPreferenceKey = "app_locale";
  static constexpr const char* kDefaultLocale = "ko";

  // Starts from the stored text as it is, or "ko" when absent (or not a text).
  explicit LocaleNotifier(std::shared_ptr<SharedPreferences> prefs);

  // Sets the state (listeners are told at once), then stores the code.
  [[nodiscard]] QCoro::Task<> setLocale(QString code);
  // "ko" becomes "en"; anything else becomes "ko".
  [[nodiscard]] QCoro::Task<> toggle();

 private:
  std::shared_ptr<SharedPreferences> prefs_;
};

// Whether the language code `code` shows Korean texts.
[[nodiscard]] inline bool isKorean(const QString& code) { return code == QLatin1String("ko"); }

}  // namespace vt
