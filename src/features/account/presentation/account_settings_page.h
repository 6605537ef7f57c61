#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

namespace vt {

class ProviderContainer;

// The screen at "/account": the account card (nickname with save and remove, e-mail, sign-in
// methods, joined date), security (password change, or the social-login note), connected
// accounts, integrations (with the reconnect badge), legal pages, the danger zone (the account
// deletion flow with its two dialogs) and sign-out. Every write first passes the demo write
// guard; in demo mode the app bar leads with the demo exit button and the demo banner heads the
// body. Messages go to the message bar. What a nickname save and a password change must meet is
// account_rules' (account_settings_rules.h); the page builds, paints and routes input.
//
// Reads accountProfileProvider, accountProfileControllerProvider, authServiceProvider,
// accountDeletionServiceProvider, syncControllerEngineProvider,
// googleCalendarNeedsReconnectProvider, demoModeProvider and localeProvider. Object names:
// "account.page", "account.back", "account.title", "account.nickname", "account.saveNickname",
// "account.removeNickname", "account.email", "account.providers", "account.joined",
// "account.currentPassword", "account.newPassword", "account.confirmPassword",
// "account.changePassword", "account.socialNote", "account.connected", "account.openIntegrations",
// "account.integrationsBadge", "account.terms", "account.privacy", "account.deleteAccount",
// "account.signOut", "account.deleteDialog" (its "account.deleteDialog.confirm",
// ".password", ".verify", ".error", ".next"), "account.summaryDialog"; the cards that follow the
// profile, "account.accountCard", "account.securityCard" and "account.connectedCard", show
// "<card>.progress" while it loads and "<card>.failure" when it failed. UI thread only;
// `container` must outlive the page.
class AccountSettingsPage : public QWidget {
  Q_OBJECT

 public:
  explicit AccountSettingsPage(ProviderContainer& container, QWidget* parent = nullptr);
  ~AccountSettingsPage() override;

  QCoro::Task<> saveNickname();
  QCoro::Task<> removeNickname();
  QCoro::Task<> changePassword();
  QCoro::Task<> signOut();
  QCoro::Task<> requestDeletion();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void render();
  void syncNickname();
  // Puts `text` in the nickname field as the page's own write: not an edit, not limited.
  void showNickname(const QString& text);
  // Writes the nickname (none removes it) with the saving flag set; then the field, the last
  // synchronised nickname and the profile follow it. A failure is reported after `failure`.
  QCoro::Task<> writeNickname(std::optional<QString> name, QString failure);
  void message(const QString& text);
  void openLegal(bool terms);
  QCoro::Task<bool> confirmDeletion(bool hasPassword, bool hasGoogle);
  QCoro::Task<bool> confirmSummary(QString uid, QString email, QString scheduled,
                                   QString cancelUntil, QStringList counts);
  [[nodiscard]] bool korean() const;

  ProviderContainer& container_;
  QString lastSyncedNickname_;
  bool edited_ = false;
  bool savingNickname_ = false;
  bool changingPassword_ = false;
  bool signingOut_ = false;
  bool deleting_ = false;
  bool applyingNickname_ = false;
  struct Widgets;
  Widgets* w_;
};

}  // namespace vt
