#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

namespace vt {

class ProviderContainer;

// The screen at "/integrations": switches the Google Calendar export on and off, exports today's
// blocks at once, and shows Apple Calendar as coming soon. A demo account sees a notice card
// and cannot use the controls. Notices go to the message bar.
//
// Reads integrationsControllerProvider, googleCalendarConnectedProvider (the switch),
// authStateProvider and firebaseAuthProvider (demo accounts) and localeProvider. Object names:
// "integrations.page", "integrations.back", "integrations.title", "integrations.demoNotice",
// "integrations.google", "integrations.google.switch", "integrations.google.help",
// "integrations.google.progress", "integrations.syncToday", "integrations.apple",
// "integrations.apple.switch", "integrations.apple.note". UI thread only.
class IntegrationsSettingsPage : public QWidget {
  Q_OBJECT

 public:
  explicit IntegrationsSettingsPage(ProviderContainer& container, QWidget* parent = nullptr);
  ~IntegrationsSettingsPage() override;

  // The switch changed to `on`: connects (a failure shows "Could not complete Google Calendar
  // connection.") or disconnects, with the switch disabled and the progress bar shown meanwhile.
  // Nothing for a demo account. A failure of disconnecting is passed on.
  QCoro::Task<> setGoogleCalendarEnabled(bool on);
  // "Sync today's blocks now": exports today's blocks and tells the outcome; a lost connection
  // gives a notice that stays, with "Reconnect", which runs setGoogleCalendarEnabled(true).
  // Nothing for a demo account or while an export runs.
  QCoro::Task<> syncTodayNow();

  [[nodiscard]] bool toggling() const { return toggling_ > 0; }
  [[nodiscard]] bool syncing() const { return syncing_; }

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void render();
  void retranslate();
  void applyTheme();
  void relayout();
  [[nodiscard]] bool korean() const;
  [[nodiscard]] bool demo() const;

  ProviderContainer& container_;
  int toggling_ = 0;
  bool syncing_ = false;
  struct Widgets;
  Widgets* w_;
};

}  // namespace vt
