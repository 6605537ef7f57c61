#pragma once

#include "features/home/application/account_display_identity.h"
#include "features/home/application/home_content.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace vt {

class DemoExitButton;
class ProviderContainer;

namespace home {
class PopupMenuButton;
}

// The signed-in user's start screen: the app bar (gradient title, the demo exit button in
// read-only demo mode, search, language, theme menu and account menu), the scrolling body (the
// demo banner, the calendar reconnect banner, the sync-error banner with Retry, then the content
// sections) and the copyright footer below it.
//
// Follows localeProvider, themeModeProvider, authStateProvider, accountProfileProvider,
// demoModeProvider, the status of syncProvider and googleCalendarNeedsReconnectProvider; a value
// that is loading or failed counts as absent. The body is composed again when the language, the
// display identity, the reconnect flag or the sync status changes (the scroll position is kept);
// theme changes only repaint.
//
// Object names: "home.appBar", "home.title", "home.leading", "home.search", "home.locale",
// "home.themeMenu" (rows "home.themeMenu.light", ".dark", ".system"), "home.accountMenu" (rows
// "home.accountMenu.label", ".settings", ".signOut"), "home.body", "home.syncBanner" (with
// ".text" and ".retry"), "home.sampleDialog", and those of the sections (home_sections.h).
// UI thread only; `container` must outlive the page.
class HomePage : public QWidget {
  Q_OBJECT

 public:
  explicit HomePage(ProviderContainer& container, QWidget* parent = nullptr);
  ~HomePage() override;

  // The display identity the page shows now.
  [[nodiscard]] AccountDisplayIdentity displayIdentity() const;
  [[nodiscard]] home::PopupMenuButton* themeMenuButton() const { return themeButton_; }
  [[nodiscard]] home::PopupMenuButton* accountMenuButton() const { return accountButton_; }
  [[nodiscard]] QWidget* body() const { return body_; }

  // What the controls run (a tap on them runs the same).
  [[nodiscard]] QCoro::Task<> signOutFromMenu();
  [[nodiscard]] QCoro::Task<> openSample(home::InspirationSample sample);
  void openLink(const home::LinkTile& tile);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void buildAppBar();
  void rebuildBody();
  void refreshAppBar();
  void applyTheme();
  [[nodiscard]] bool korean() const;

  ProviderContainer& container_;
  QWidget* appBar_ = nullptr;
  QWidget* leading_ = nullptr;
  DemoExitButton* exitButton_ = nullptr;
  QWidget* title_ = nullptr;
  QToolButton* searchButton_ = nullptr;
  QToolButton* localeButton_ = nullptr;
  home::PopupMenuButton* themeButton_ = nullptr;
  home::PopupMenuButton* accountButton_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* body_ = nullptr;
  bool bodyQueued_ = false;
};

}  // namespace vt
