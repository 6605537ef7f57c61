/*
 * Builds the account page's widgets once and afterwards refreshes all texts, colours and enabled
 * states in one render pass, driven by providers and a few busy flags. User actions run as
 * coroutines: they check demo mode, validate, set a busy flag, await the service and then report
 * in a message bar. The page can be destroyed during any wait, so each action tests a QPointer to
 * it before touching members again. Account deletion chains two dialogs and two backend calls, and
 * ends by stopping sync, setting the pending flag and navigating away.
 */
#include "features/account/presentation/account_settings_page.h"

#include "core/external_sync/google_calendar_providers.h"
#include "core/locale/failure_cause.h"
#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/services/url_launcher.h"
#include "core/sync/sync_providers.h"
#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/legal_page.h"
#include "core/widgets/message_bar.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/account/application/account_deletion_service.h"
#include "features/account/application/account_profile.h"
#include "features/account/application/account_profile_controller.h"
#include "features/account/application/account_settings_rules.h"
#include "features/account/application/account_texts.h"
#include "features/auth/application/auth_service_provider.h"
#include "features/demo/application/demo_write_guard.h"
#include "features/demo/data/demo_mode_provider.h"
#include "features/demo/presentation/demo_exit_button.h"
#include "features/demo/presentation/demo_mode_banner.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/logging/log.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

namespace vt {
namespace {

using namespace account_texts;

QString pick(bool ko, const QString& k, const QString& e) { return ko ? k : e; }

// A rounded card with a bold title.
class Card : public QWidget {
 public:
  Card(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(18, 16, 18, 18);
    layout_->setSpacing(10);
    title_ = new QLabel(this);
    QFont font = title_->font();
    font.setPixelSize(16);
    font.setWeight(QFont::Bold);
    title_->setFont(font);
    layout_->addWidget(title_);
  }
  // The title is already the first item of this layout, so whatever callers add appears below it.
  QVBoxLayout* body() const { return layout_; }
  void setTitle(const QString& text) { title_->setText(text); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The colours are looked up at paint time and not stored, so a repaint is enough to pick up
    // another theme.
    const AppSemanticColors& colors = semanticColors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset centres the one-pixel outline on whole pixels: a card 100 wide is drawn
    // from 0.5 to 99.5, which keeps the line sharp and inside the widget.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    painter.fillPath(path, colors.cardSurface);
    painter.setPen(QPen(colors.borderSubtle, 1));
    painter.drawPath(path);
  }

 private:
  QVBoxLayout* layout_;
  QLabel* title_;
};

QLabel* text(QWidget* parent, const char* name = nullptr, int pixelSize = 13) {
  auto* l = new QLabel(parent);
  if (name) l->setObjectName(QString::fromLatin1(name));
  l->setWordWrap(true);
  // Plain text matters because these labels also show nicknames, emails and backend values; Qt's
  // automatic detection could otherwise render markup found in them.
  l->setTextFormat(Qt::PlainText);
  QFont font = l->font();
  font.setPixelSize(pixelSize);
  l->setFont(font);
  return l;
}

// A card that follows the profile: a thin progress bar while it loads, its failure text
// ("<card>.failure") when the load failed, its content (the caller's) otherwise.
class ProfileCard : public Card {
 public:
  ProfileCard(const char* name, QWidget* parent) : Card(name, parent) {
    progress_ = new QProgressBar(this);
    // The base constructor has already set the object name, so the child names can be derived from
    // it here.
    progress_->setObjectName(objectName() + QStringLiteral(".progress"));
    // A range of 0 to 0 puts a QProgressBar in its busy state, as the load has no measurable
    // progress.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(4);
    failure_ = text(this);
    failure_->setObjectName(objectName() + QStringLiteral(".failure"));
    body()->addWidget(progress_);
    body()->addWidget(failure_);
  }
  // Touches only the progress bar and the failure label. The caller has to show or hide its own
  // content, and the two flags are applied independently of each other.
  void showLoad(bool loading, bool failed, const QString& failureText, const QColor& failureColor) {
    progress_->setVisible(loading);
    failure_->setVisible(failed);
    failure_->setText(failureText);
    QPalette palette = failure_->palette();
    palette.setColor(QPalette::WindowText, failureColor);
    failure_->setPalette(palette);
  }

 private:
  QProgressBar* progress_;
  QLabel* failure_;
};

QPushButton* button(QWidget* parent, const char* name) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setMinimumHeight(38);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QLineEdit* field(QWidget* parent, const char* name, bool obscured) {
  auto* f = new QLineEdit(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setMinimumHeight(36);
  if (obscured) f->setEchoMode(QLineEdit::Password);
  return f;
}

// Rethrows the stored exception to find out its type. An empty result means that it was not an
// authentication error, or one without a code, and callers then fall back to a general
// description. The pointer must not be null, since rethrowing a null exception_ptr is undefined.
QString authCode(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const firebase::FirebaseAuthException& e) {
    return QString::fromStdString(e.code());
  } catch (...) {
    return {};
  }
}

// Keeps the nickname field at kNicknameMaxLength characters while the user types, pastes or
// commits input-method text, never splitting a character. The page's own writes (`*applying`
// set) pass unchanged: a longer stored nickname shows whole and is refused on save.
class NicknameLimit final : public QValidator {
 public:
  // Keeps the address of the page's flag, so that each validation sees its current value and not
  // the one at construction.
  NicknameLimit(const bool* applying, QObject* parent) : QValidator(parent), applying_(applying) {}
  // Corrects the proposed text through the reference parameters and accepts it, instead of
  // refusing the edit. With 24 characters in the field and 3 pasted at position 5, the cursor
  // arrives as 8; the excess of 3 is taken back to 5, which leaves the old text and the old
  // cursor.
  State validate(QString& input, int& pos) const override {
    if (*applying_) return Acceptable;
    EditedText limited = limitCharacters(input, pos, kNicknameMaxLength);
    input = std::move(limited.text);
    pos = limited.cursor;
    return Acceptable;
  }

 private:
  const bool* applying_;
};

// The first deletion dialog's progress.
struct DeleteDialogState {
  // Set only by the Google or Apple check; the password check closes the dialog directly instead.
  bool verified = false;
  // Allows one re-authentication at a time and disables the buttons while it runs.
  bool running = false;
};

// A known or unknown authentication code gets the deletion wording, and every other exception gets
// its general description.
QString deletionAuthText(const std::exception_ptr& e, bool ko) {
  const QString code = authCode(e);
  return code.isEmpty() ? describeError(e) : account_texts::deletionAuthError(code, ko);
}

// Re-authenticates with the password typed; closes the dialog (accepted) on success, else shows
// the error in it.
QCoro::Task<> reauthenticateForDeletion(ProviderContainer* c, QString typed,
                                        QPointer<DialogFrame> dialog,
                                        std::shared_ptr<DeleteDialogState> state,
                                        std::function<void(QString)> setError,
                                        std::function<void()> refresh, bool ko) {
  // The service pointer is held in the coroutine, as are the callbacks, the state and the password
  // passed by value, so the wait does not depend on the dialog still being there. The container is
  // a plain pointer and must stay alive.
  std::shared_ptr<AuthService> auth = c->read(authServiceProvider);
  try {
    auto reauth = auth->reauthenticateWithEmail(std::move(typed));
    co_await std::move(reauth);
    if (dialog) dialog->done(QDialog::Accepted);
    // Success leaves the running flag set, so the closing dialog does not get its buttons enabled
    // again.
    co_return;
  } catch (...) {
    if (dialog) setError(deletionAuthText(std::current_exception(), ko));
  }
  // The flag has to be cleared before the refresh, which reads it to decide what to enable.
  state->running = false;
  if (dialog) refresh();
}

// Verifies the identity with Google or Apple; a cancelled sign-in shows nothing.
QCoro::Task<> verifyForDeletion(ProviderContainer* c, bool google, QPointer<DialogFrame> dialog,
                                std::shared_ptr<DeleteDialogState> state,
                                std::function<void(QString)> setError,
                                std::function<void()> refresh, bool ko) {
  std::shared_ptr<AuthService> auth = c->read(authServiceProvider);
  try {
    auto reauth = google ? auth->reauthenticateWithGoogle() : auth->reauthenticateWithApple();
    co_await std::move(reauth);
    // The dialog stays open after this: the refresh enables its Next button, and the user still
    // has to press it.
    state->verified = true;
  } catch (...) {
    const std::exception_ptr e = std::current_exception();
    // The error is shown only while the dialog exists. A sign-in window the user closed is not
    // treated as a failure, so the verify button simply becomes available again.
    if (dialog && authCode(e) != QLatin1String("user-cancelled")) setError(deletionAuthText(e, ko));
  }
  state->running = false;
  if (dialog) refresh();
}

}  // namespace

// Plain pointers to widgets that belong to their Qt parents. Deleting this struct releases the
// pointers and not the widgets.
struct AccountSettingsPage::Widgets {
  QWidget* bar = nullptr;
  QToolButton* back = nullptr;
  DemoExitButton* exit = nullptr;
  QLabel* title = nullptr;
  ProfileCard* account = nullptr;
  QWidget* accountContent = nullptr;
  QLabel* nicknameLabel = nullptr;
  QLineEdit* nickname = nullptr;
  QLabel* nicknameNote = nullptr;
  QPushButton* saveNickname = nullptr;
  QPushButton* removeNickname = nullptr;
  QLabel* emailLabel = nullptr;
  QLabel* email = nullptr;
  QLabel* providersLabel = nullptr;
  QLabel* providers = nullptr;
  QLabel* joinedLabel = nullptr;
  QLabel* joined = nullptr;
  ProfileCard* security = nullptr;
  QLabel* socialNote = nullptr;
  QWidget* passwordBox = nullptr;
  QLabel* currentLabel = nullptr;
  QLineEdit* current = nullptr;
  QLabel* nextLabel = nullptr;
  QLineEdit* next = nullptr;
  QLabel* confirmLabel = nullptr;
  QLineEdit* confirm = nullptr;
  QPushButton* changePassword = nullptr;
  ProfileCard* connected = nullptr;
  QLabel* connectedText = nullptr;
  Card* integrations = nullptr;
  QLabel* integrationsText = nullptr;
  QPushButton* openIntegrations = nullptr;
  QLabel* badge = nullptr;
  Card* legal = nullptr;
  QPushButton* terms = nullptr;
  QPushButton* privacy = nullptr;
  Card* danger = nullptr;
  QLabel* dangerText = nullptr;
  QPushButton* deleteAccount = nullptr;
  QPushButton* signOut = nullptr;
  bool profileShown = false;
};

// Works in four steps: build the widgets without wording, connect the signals, subscribe to the
// providers, then render. The final render supplies the texts, so new widgets with wording need an
// entry there too.
AccountSettingsPage::AccountSettingsPage(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), w_(new Widgets) {
  setObjectName(QStringLiteral("account.page"));
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // App bar: back, or in demo mode the exit button, and the title.
  auto* bar = new QWidget(this);
  w_->bar = bar;
  bar->setObjectName(QStringLiteral("account.appBar"));
  bar->setAutoFillBackground(true);
  bar->setFixedHeight(56);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(8, 0, 16, 0);
  barLayout->setSpacing(8);
  w_->back = new QToolButton(bar);
  w_->back->setObjectName(QStringLiteral("account.back"));
  w_->back->setAutoRaise(true);
  w_->back->setIconSize(QSize(24, 24));
  w_->back->setFixedSize(40, 40);
  w_->back->setCursor(Qt::PointingHandCursor);
  barLayout->addWidget(w_->back);
  // The exit button and the back button share this place in the bar; render hides the back button
  // while the exit button is active.
  w_->exit = new DemoExitButton(container_, std::nullopt, bar);
  barLayout->addWidget(w_->exit);
  w_->title = text(bar, "account.title", 20);
  w_->title->setWordWrap(false);
  barLayout->addWidget(w_->title, 1);
  layout->addWidget(bar);

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* body = new QWidget(scroll);
  auto* centre = new QHBoxLayout(body);
  centre->setContentsMargins(16, 16, 16, 24);
  centre->addStretch(1);
  auto* columnWidget = new QWidget(body);
  // The column may grow to 720 pixels and has stretch 1000 against 1 on each side. A narrow window
  // therefore goes almost wholly to the column, while in a wide one the side stretches share the
  // rest and keep it centred.
  columnWidget->setMaximumWidth(720);
  columnWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  centre->addWidget(columnWidget, 1000);
  centre->addStretch(1);
  auto* column = new QVBoxLayout(columnWidget);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(14);
  column->addWidget(new DemoModeBanner(container_, columnWidget));

  // 1. Account.
  w_->account = new ProfileCard("account.accountCard", columnWidget);
  w_->accountContent = new QWidget(w_->account);
  {
    auto* a = new QVBoxLayout(w_->accountContent);
    a->setContentsMargins(0, 0, 0, 0);
    a->setSpacing(8);
    w_->nicknameLabel = text(w_->accountContent);
    a->addWidget(w_->nicknameLabel);
    w_->nickname = field(w_->accountContent, "account.nickname", false);
    // The validator shares the page's flag by address, so showNickname can lift the limit for its
    // own writes.
    w_->nickname->setValidator(new NicknameLimit(&applyingNickname_, w_->nickname));
    a->addWidget(w_->nickname);
    w_->nicknameNote = text(w_->accountContent, nullptr, 12);
    a->addWidget(w_->nicknameNote);
    auto* buttons = new QHBoxLayout();
    w_->saveNickname = button(w_->accountContent, "account.saveNickname");
    w_->removeNickname = button(w_->accountContent, "account.removeNickname");
    buttons->addWidget(w_->saveNickname, 1);
    buttons->addWidget(w_->removeNickname, 1);
    a->addLayout(buttons);
    auto* rows = new QFormLayout();
    rows->setContentsMargins(0, 8, 0, 0);
    rows->setHorizontalSpacing(16);
    w_->emailLabel = text(w_->accountContent);
    w_->email = text(w_->accountContent, "account.email");
    w_->providersLabel = text(w_->accountContent);
    w_->providers = text(w_->accountContent, "account.providers");
    w_->joinedLabel = text(w_->accountContent);
    w_->joined = text(w_->accountContent, "account.joined");
    rows->addRow(w_->emailLabel, w_->email);
    rows->addRow(w_->providersLabel, w_->providers);
    rows->addRow(w_->joinedLabel, w_->joined);
    a->addLayout(rows);
  }
  w_->account->body()->addWidget(w_->accountContent);
  column->addWidget(w_->account);

  // 2. Security.
  w_->security = new ProfileCard("account.securityCard", columnWidget);
  w_->socialNote = text(w_->security, "account.socialNote");
  // The password form and the social-login note both live in this card; render shows at most one
  // of them.
  w_->passwordBox = new QWidget(w_->security);
  {
    auto* p = new QVBoxLayout(w_->passwordBox);
    p->setContentsMargins(0, 0, 0, 0);
    p->setSpacing(6);
    w_->currentLabel = text(w_->passwordBox);
    w_->current = field(w_->passwordBox, "account.currentPassword", true);
    w_->nextLabel = text(w_->passwordBox);
    w_->next = field(w_->passwordBox, "account.newPassword", true);
    w_->confirmLabel = text(w_->passwordBox);
    w_->confirm = field(w_->passwordBox, "account.confirmPassword", true);
    for (QWidget* wdg :
         {static_cast<QWidget*>(w_->currentLabel), static_cast<QWidget*>(w_->current),
          static_cast<QWidget*>(w_->nextLabel), static_cast<QWidget*>(w_->next),
          static_cast<QWidget*>(w_->confirmLabel), static_cast<QWidget*>(w_->confirm)})
      p->addWidget(wdg);
    w_->changePassword = button(w_->passwordBox, "account.changePassword");
    p->addSpacing(4);
    p->addWidget(w_->changePassword);
  }
  w_->security->body()->addWidget(w_->socialNote);
  w_->security->body()->addWidget(w_->passwordBox);
  column->addWidget(w_->security);

  // 3. Connected accounts.
  w_->connected = new ProfileCard("account.connectedCard", columnWidget);
  w_->connectedText = text(w_->connected, "account.connected");
  w_->connected->body()->addWidget(w_->connectedText);
  column->addWidget(w_->connected);

  // 4. Integrations.
  w_->integrations = new Card("account.integrationsCard", columnWidget);
  w_->integrationsText = text(w_->integrations);
  w_->integrations->body()->addWidget(w_->integrationsText);
  {
    auto* row = new QHBoxLayout();
    w_->openIntegrations = button(w_->integrations, "account.openIntegrations");
    row->addWidget(w_->openIntegrations);
    w_->badge = new QLabel(w_->integrations);
    w_->badge->setObjectName(QStringLiteral("account.integrationsBadge"));
    w_->badge->setFixedSize(10, 10);
    // Qt reads eight hex digits as alpha, red, green and blue, so the leading FF is opacity. A
    // radius of 5 on a 10 by 10 label makes a full circle.
    w_->badge->setStyleSheet(
        QStringLiteral("QLabel { background: #FFFF8F00; border-radius: 5px; }"));
    row->addWidget(w_->badge, 0, Qt::AlignTop);
    row->addStretch(1);
    w_->integrations->body()->addLayout(row);
  }
  column->addWidget(w_->integrations);

  // 5. Legal.
  w_->legal = new Card("account.legalCard", columnWidget);
  {
    auto* row = new QHBoxLayout();
    w_->terms = button(w_->legal, "account.terms");
    w_->privacy = button(w_->legal, "account.privacy");
    row->addWidget(w_->terms, 1);
    row->addWidget(w_->privacy, 1);
    w_->legal->body()->addLayout(row);
  }
  column->addWidget(w_->legal);

  // 6. Danger zone.
  w_->danger = new Card("account.dangerCard", columnWidget);
  w_->dangerText = text(w_->danger);
  w_->deleteAccount = button(w_->danger, "account.deleteAccount");
  w_->danger->body()->addWidget(w_->dangerText);
  w_->danger->body()->addWidget(w_->deleteAccount);
  column->addWidget(w_->danger);

  // 7. Sign out.
  w_->signOut = button(columnWidget, "account.signOut");
  w_->signOut->setMinimumHeight(44);
  column->addWidget(w_->signOut);
  column->addStretch(1);
  scroll->setWidget(body);
  layout->addWidget(scroll, 1);

  connect(w_->back, &QToolButton::clicked, this, [this] {
    // The router is looked up at the click and may be absent, in which case nothing happens.
    router::Router* router = router::Router::of(this);
    if (!router) return;
    // Without an earlier page to return to, the button leads to the home page so that the user is
    // not stuck here.
    if (router->canPop()) {
      router->pop();
    } else {
      router->go(QStringLiteral("/home"));
    }
  });
  connect(w_->exit, &DemoExitButton::activeChanged, this, [this] { render(); });
  // Qt sends textChanged for setText as well as for typing. The flag filters out the page's own
  // writes, so only user edits protect the field from being overwritten by a profile reload.
  connect(w_->nickname, &QLineEdit::textChanged, this, [this] {
    if (!applyingNickname_) edited_ = true;
  });
  // A slot cannot await, so the action is started as a separate task and reports its own errors.
  connect(w_->saveNickname, &QPushButton::clicked, this, [this] { spawn(saveNickname()); });
  connect(w_->removeNickname, &QPushButton::clicked, this, [this] { spawn(removeNickname()); });
  connect(w_->changePassword, &QPushButton::clicked, this, [this] { spawn(changePassword()); });
  connect(w_->openIntegrations, &QPushButton::clicked, this, [this] {
    if (router::Router* router = router::Router::of(this))
      router->push(QStringLiteral("/integrations"));
  });
  connect(w_->terms, &QPushButton::clicked, this, [this] { openLegal(true); });
  connect(w_->privacy, &QPushButton::clicked, this, [this] { openLegal(false); });
  connect(w_->deleteAccount, &QPushButton::clicked, this, [this] { spawn(requestDeletion()); });
  connect(w_->signOut, &QPushButton::clicked, this, [this] { spawn(signOut()); });

  // The language is read again in render, so a change of locale only needs another pass.
  listenWhileAlive(this, container_, localeProvider, [this](const QString&) { render(); });
  listenWhileAlive(this, container_, googleCalendarNeedsReconnectProvider,
                   [this](bool) { render(); });
  listenWhileAlive(
      this, container_, accountProfileProvider,
      [this](const AsyncValue<AccountProfileData>& value) {
        // The field is synchronised before the rest of the page is drawn; on a load error it keeps
        // what it shows.
        if (value.hasValue()) syncNickname();
        render();
      },
      true, [this](std::exception_ptr) { render(); });
  render();
}

AccountSettingsPage::~AccountSettingsPage() { delete w_; }

bool AccountSettingsPage::korean() const { return isKorean(container_.read(localeProvider)); }

void AccountSettingsPage::message(const QString& text) { MessageBar::show(this, text); }

// Copies the stored nickname into the field when a profile arrives, unless the user has unsaved
// edits or a save is running. The copied value also becomes the baseline that later saves and
// removals are compared with.
void AccountSettingsPage::syncNickname() {
  if (edited_ || savingNickname_) return;
  const AsyncValue<AccountProfileData> profile = container_.read(accountProfileProvider);
  if (!profile.hasValue()) return;
  const QString target = profile.value().displayName.value_or(QString());
  // Skipping an unchanged value avoids a needless setText, which would move the cursor to the end.
  if (target == lastSyncedNickname_ && w_->nickname->text() == target) return;
  lastSyncedNickname_ = target;
  showNickname(target);
}

// All programmatic writes to the nickname field go through here. The flag must cover the whole
// setText call, because the validator and the textChanged handler both run inside it: without it a
// stored nickname of 30 characters would be cut to 24, and the field would count as edited by the
// user.
void AccountSettingsPage::showNickname(const QString& text) {
  applyingNickname_ = true;
  w_->nickname->setText(text);
  w_->nickname->setCursorPosition(int(text.size()));
  applyingNickname_ = false;
}

// Can be called at any time and as often as needed: it derives everything shown from the providers
// and the busy flags and starts no work. Code that changes one of those flags has to call it
// afterwards, or the buttons keep their old state.
void AccountSettingsPage::render() {
  const bool ko = korean();
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  QPalette barPalette = w_->bar->palette();
  barPalette.setColor(QPalette::Window, theme.appBar);
  w_->bar->setPalette(barPalette);
  // The exit button itself is the source for demo mode here, and its activeChanged signal triggers
  // another render.
  const bool demo = w_->exit->active();
  w_->back->setVisible(!demo);
  w_->back->setToolTip(pick(ko, QStringLiteral("돌아가기"), QStringLiteral("Back")));
  w_->back->setIcon(AppIcons::icon(QStringLiteral("arrow_back"), colors.textPrimary, 24));
  w_->title->setText(pick(ko, QStringLiteral("계정 설정"), QStringLiteral("Account Settings")));

  const AsyncValue<AccountProfileData> profile = container_.read(accountProfileProvider);
  const bool loading = profile.isLoading();
  const bool failed = profile.hasError();
  // Loading, error and data are examined separately. The cards' content depends on the data alone,
  // so it is visible whenever a value is present, whatever the other two say.
  const std::optional<AccountProfileData> data = profile.valueOrNone();

  w_->account->setTitle(pick(ko, QStringLiteral("계정 정보"), QStringLiteral("Account")));
  w_->account->showLoad(loading, failed,
                        pick(ko, QStringLiteral("계정 정보를 불러오지 못했습니다."),
                             QStringLiteral("Failed to load account details.")),
                        colors.textSecondary);
  w_->accountContent->setVisible(data.has_value());
  w_->nicknameLabel->setText(pick(ko, QStringLiteral("닉네임"), QStringLiteral("Nickname")));
  w_->nickname->setPlaceholderText(
      pick(ko, QStringLiteral("홈 Hero와 계정 메뉴에 표시할 닉네임"),
           QStringLiteral("Nickname shown in Home hero and the account menu")));
  w_->nicknameNote->setText(
      pick(ko, QStringLiteral("설정하지 않으면 이메일 ID가 대신 표시됩니다."),
           QStringLiteral("If left empty, the email ID stays as the fallback.")));
  w_->saveNickname->setText(
      savingNickname_ ? pick(ko, QStringLiteral("저장 중..."), QStringLiteral("Saving..."))
                      : pick(ko, QStringLiteral("닉네임 저장"), QStringLiteral("Save Nickname")));
  w_->removeNickname->setText(
      pick(ko, QStringLiteral("닉네임 제거"), QStringLiteral("Remove Nickname")));
  w_->saveNickname->setEnabled(!savingNickname_);
  w_->removeNickname->setEnabled(!savingNickname_);
  w_->emailLabel->setText(pick(ko, QStringLiteral("이메일"), QStringLiteral("Email")));
  w_->providersLabel->setText(
      pick(ko, QStringLiteral("로그인 방식"), QStringLiteral("Sign-in methods")));
  w_->joinedLabel->setText(pick(ko, QStringLiteral("가입일"), QStringLiteral("Joined")));
  // Without data these labels keep their last texts, which is harmless to the display because
  // their container was hidden above.
  if (data) {
    w_->email->setText(data->email.isEmpty() ? QStringLiteral("-") : data->email);
    QStringList labels;
    // Labels follow the sorted id order: "google.com" and "password" read "Google, Email/Password"
    // in English.
    for (const QString& id : data->providerIds) labels << providerLabel(id, ko);
    w_->providers->setText(labels.isEmpty() ? QStringLiteral("-")
                                            : labels.join(QStringLiteral(", ")));
    w_->joined->setText(joinedDateText(data->creationTime, data->createdAt, ko));
  }

  w_->security->setTitle(pick(ko, QStringLiteral("보안"), QStringLiteral("Security")));
  w_->security->showLoad(loading, failed,
                         pick(ko, QStringLiteral("보안 설정을 불러오지 못했습니다."),
                              QStringLiteral("Failed to load security settings.")),
                         colors.textSecondary);
  // There are three cases: no profile hides both the form and the note, a profile with a password
  // shows the form, and a profile without one shows the note. Testing the data first keeps the
  // social-login note from appearing during a load.
  const bool hasPassword = data && data->hasPasswordProvider();
  w_->socialNote->setVisible(data && !hasPassword);
  w_->socialNote->setText(pick(ko,
                               QStringLiteral("이 계정은 소셜 로그인 계정입니다. 비밀번호 변경은 "
                                              "사용할 수 없습니다."),
                               QStringLiteral("This is a social-login account. Password change is "
                                              "unavailable.")));
  w_->passwordBox->setVisible(hasPassword);
  w_->currentLabel->setText(
      pick(ko, QStringLiteral("현재 비밀번호"), QStringLiteral("Current password")));
  w_->nextLabel->setText(pick(ko, QStringLiteral("새 비밀번호"), QStringLiteral("New password")));
  w_->confirmLabel->setText(
      pick(ko, QStringLiteral("새 비밀번호 확인"), QStringLiteral("Confirm new password")));
  w_->changePassword->setText(
      changingPassword_
          ? pick(ko, QStringLiteral("변경 중..."), QStringLiteral("Updating..."))
          : pick(ko, QStringLiteral("비밀번호 변경"), QStringLiteral("Change password")));
  // The button is disabled while a change runs, and changePassword tests the same flag again for
  // clicks that got through earlier.
  w_->changePassword->setEnabled(!changingPassword_);

  w_->connected->setTitle(
      pick(ko, QStringLiteral("연결된 계정"), QStringLiteral("Connected Accounts")));
  w_->connected->showLoad(loading, failed,
                          pick(ko, QStringLiteral("연결 상태를 확인할 수 없습니다."),
                               QStringLiteral("Unable to check connection status.")),
                          colors.textSecondary);
  w_->connectedText->setVisible(data.has_value());
  // Missing data takes the other branch too, but the label is hidden in that case.
  if (data && data->isGoogleLinked()) {
    w_->connectedText->setText(QStringLiteral("✓ ") + pick(ko, QStringLiteral("Google 연결됨"),
                                                           QStringLiteral("Google connected")));
  } else {
    w_->connectedText->setText(pick(ko,
                                    QStringLiteral("이 플랫폼에서는 Google 계정 연동을 지원하지 "
                                                   "않습니다."),
                                    QStringLiteral("Google account linking is not supported on "
                                                   "this platform.")));
  }
  // Starts from the page's palette and sets the colour for both outcomes, so a label that was
  // green once does not stay green for another account.
  QPalette connectedPalette = palette();
  connectedPalette.setColor(QPalette::WindowText, data && data->isGoogleLinked()
                                                      ? QColor(0xFF2E7D32)
                                                      : colors.textSecondary);
  w_->connectedText->setPalette(connectedPalette);

  w_->integrations->setTitle(pick(ko, QStringLiteral("연동"), QStringLiteral("Integrations")));
  w_->integrationsText->setText(pick(ko,
                                     QStringLiteral("Google Calendar 등 외부 캘린더와 연동해 "
                                                    "시간블럭을 내보낼 수 있습니다."),
                                     QStringLiteral("Connect external calendars like Google "
                                                    "Calendar to export time blocks.")));
  w_->openIntegrations->setText(
      pick(ko, QStringLiteral("연동 설정 열기"), QStringLiteral("Open Integrations")));
  // Shows the dot next to the button while the calendar connection needs attention; the provider's
  // listener renders again when that changes.
  w_->badge->setVisible(container_.read(googleCalendarNeedsReconnectProvider));

  w_->legal->setTitle(pick(ko, QStringLiteral("법적 문서"), QStringLiteral("Legal")));
  w_->terms->setText(pick(ko, QStringLiteral("이용약관"), QStringLiteral("Terms of Service")));
  w_->privacy->setText(
      pick(ko, QStringLiteral("개인정보처리방침"), QStringLiteral("Privacy Policy")));

  w_->danger->setTitle(QStringLiteral("Danger Zone"));
  w_->dangerText->setText(
      pick(ko,
           QStringLiteral("계정을 삭제하면 모든 플래너 데이터가 영구 삭제됩니다.\n"
                          "삭제 요청 후 14일 동안 취소할 수 있습니다."),
           QStringLiteral("Deleting your account permanently removes all planner "
                          "data.\nYou have 14 days to cancel after requesting "
                          "deletion.")));
  QPalette errorPalette = palette();
  errorPalette.setColor(QPalette::WindowText, theme.error);
  w_->dangerText->setPalette(errorPalette);
  w_->deleteAccount->setText(
      deleting_
          ? pick(ko, QStringLiteral("처리 중..."), QStringLiteral("Processing..."))
          : pick(ko, QStringLiteral("계정 삭제 요청"), QStringLiteral("Request Account Deletion")));
  w_->deleteAccount->setEnabled(!deleting_);
  // The style sheet fixes its colours as text, so it has to be rebuilt with each render to follow
  // the theme. The argument order is text colour, normal background and disabled background, and
  // HexArgb keeps the alpha part that Qt's style sheets understand.
  w_->deleteAccount->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; background: %2; border: none; "
                     "border-radius: 8px; padding: 8px 16px; font-weight: 600; }"
                     "QPushButton:disabled { background: %3; }")
          .arg(QColor(Qt::white).name(QColor::HexArgb), theme.error.name(QColor::HexArgb),
               colors.textMuted.name(QColor::HexArgb)));
  w_->signOut->setText(
      signingOut_ ? pick(ko, QStringLiteral("로그아웃 중..."), QStringLiteral("Signing out..."))
                  : pick(ko, QStringLiteral("로그아웃"), QStringLiteral("Sign out")));
  w_->signOut->setEnabled(!signingOut_);
  QPalette secondary = palette();
  secondary.setColor(QPalette::WindowText, colors.textSecondary);
  // These labels get their muted colour from a palette computed for the current theme, so it is
  // assigned again on each pass.
  for (QLabel* l : {w_->nicknameNote, w_->emailLabel, w_->providersLabel, w_->joinedLabel,
                    w_->integrationsText, w_->socialNote})
    l->setPalette(secondary);
}

void AccountSettingsPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A palette change signals a new theme, and the colours and the back icon were fixed by the last
  // render. That pass sets palettes on child widgets and not on the page, so it does not trigger
  // itself.
  if (event->type() == QEvent::PaletteChange) render();
}

void AccountSettingsPage::openLegal(bool terms) {
  router::Router* router = router::Router::of(this);
  if (!router) return;
  const bool ko = korean();
  const QString page =
      terms ? (ko ? QStringLiteral("terms_ko.html") : QStringLiteral("terms_en.html"))
            : (ko ? QStringLiteral("privacy_ko.html") : QStringLiteral("privacy_en.html"));
  // The button's label doubles as the page title, so both stay in the same language.
  const QString title = terms ? w_->terms->text() : w_->privacy->text();
  ProviderContainer* c = &container_;
  const QString url = WebSite::pageUrl(page);
  // The builder captures the container and copies of the texts, not this page, so it can run
  // independently of the page's lifetime.
  router->pushWidget([c, url, title] { return new LegalPage(*c, url, title); },
                     QStringLiteral("legal"));
}

QCoro::Task<> AccountSettingsPage::saveNickname() {
  // Taken before the first wait, as the page may be closed while the demo dialog is open. The
  // pointer becomes null then, and the test after the wait stops the action.
  QPointer<AccountSettingsPage> self(this);
  if (co_await showDemoReadOnlyDialog(this, container_)) co_return;
  // The busy flag is tested after the wait, because another save may have started in the meantime.
  if (!self || savingNickname_) co_return;
  const bool ko = korean();
  // Compared with the last nickname known to be stored, not with the field's earlier text. With
  // "Kim" stored, typing " Kim " is refused as no change, since the blanks are trimmed first.
  account_rules::NicknameSave save =
      account_rules::checkNicknameSave(w_->nickname->text(), lastSyncedNickname_, ko);
  if (save.refusal) {
    message(*save.refusal);
    co_return;
  }
  // The shared writer cannot tell a save from a removal that failed, so the caller passes the
  // matching opening words.
  const QString failure = pick(ko, QStringLiteral("닉네임 저장 중 오류가 발생했습니다: "),
                               QStringLiteral("Error saving nickname: "));
  auto write = writeNickname(std::move(save.name), failure);
  co_await std::move(write);
}

QCoro::Task<> AccountSettingsPage::removeNickname() {
  QPointer<AccountSettingsPage> self(this);
  if (co_await showDemoReadOnlyDialog(this, container_)) co_return;
  if (!self || savingNickname_) co_return;
  // Nothing is stored and the field holds at most blanks, so they are cleared locally and the
  // cloud is not contacted.
  if (!account_rules::nicknameRemovalWrites(lastSyncedNickname_, w_->nickname->text())) {
    showNickname(QString());
    co_return;
  }
  const QString failure = pick(korean(), QStringLiteral("닉네임 제거 중 오류가 발생했습니다: "),
                               QStringLiteral("Error removing nickname: "));
  auto write = writeNickname(std::nullopt, failure);
  co_await std::move(write);
}

// The common end of saving and removing: none as the name means removal. Callers have already
// checked the busy flag and validated the name; this function sets the flag, writes, and clears it
// again on success and on failure.
QCoro::Task<> AccountSettingsPage::writeNickname(std::optional<QString> name, QString failure) {
  QPointer<AccountSettingsPage> self(this);
  const bool ko = korean();
  savingNickname_ = true;
  render();
  std::shared_ptr<AccountProfileController> controller =
      container_.read(accountProfileControllerProvider);
  try {
    // The name is copied and not moved, because it is needed again below for the baseline and the
    // message.
    auto write = controller->setDisplayName(name);
    co_await std::move(write);
    if (!self) co_return;
    // Asks for a fresh profile. The busy flag is still set, so a notification arriving at this
    // point cannot write to the nickname field.
    container_.invalidate(accountProfileProvider);
    // The baseline is updated from the written value at once, so a second save before the reload
    // is compared with the new nickname.
    lastSyncedNickname_ = name.value_or(QString());
    showNickname(lastSyncedNickname_);
    // Cleared after a successful write only. After a failure the field keeps the typed text and
    // its edited mark, so a reload does not discard it and the user can try again.
    edited_ = false;
    message(
        name ? pick(ko, QStringLiteral("닉네임을 저장했습니다."), QStringLiteral("Nickname saved."))
             : pick(ko, QStringLiteral("닉네임을 제거했습니다."),
                    QStringLiteral("Nickname removed.")));
  } catch (...) {
    const QString error = describeError(std::current_exception());
    if (!self) co_return;
    message(failure + error);
  }
  // Both outcomes meet here; the early returns above happen only when the page is gone and has no
  // flag left to clear.
  savingNickname_ = false;
  render();
}

QCoro::Task<> AccountSettingsPage::changePassword() {
  QPointer<AccountSettingsPage> self(this);
  if (co_await showDemoReadOnlyDialog(this, container_)) co_return;
  if (!self || changingPassword_) co_return;
  const bool ko = korean();
  // The fields are read after the demo dialog has been dealt with, so the check applies to what
  // they contain now.
  const account_rules::PasswordChange checked = account_rules::checkPasswordChange(
      w_->current->text(), w_->next->text(), w_->confirm->text(), ko);
  if (checked.refusal) {
    message(*checked.refusal);
    co_return;
  }
  changingPassword_ = true;
  render();
  std::shared_ptr<AuthService> auth = container_.read(authServiceProvider);
  try {
    // The trimmed passwords are sent, which are the same texts that passed the length and equality
    // checks.
    auto change = auth->changePassword(checked.current, checked.next);
    co_await std::move(change);
    if (!self) co_return;
    // The fields are emptied only on success; after an error the user can correct one entry
    // without typing all three again.
    w_->current->clear();
    w_->next->clear();
    w_->confirm->clear();
    message(pick(ko, QStringLiteral("비밀번호가 변경되었습니다."),
                 QStringLiteral("Password has been updated.")));
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    if (!self) co_return;
    const QString code = authCode(error);
    // Authentication codes are mapped to a specific message. An error without a code has nothing
    // to map, so its general description is shown after a fixed opening.
    message(!code.isEmpty() ? passwordChangeError(code, ko)
                            : pick(ko, QStringLiteral("비밀번호 변경 중 오류가 발생했습니다: "),
                                   QStringLiteral("Error changing password: ")) +
                                  describeError(error));
  }
  changingPassword_ = false;
  render();
}

QCoro::Task<> AccountSettingsPage::signOut() {
  // There is no wait before this test, so checking and setting the flag cannot be interleaved with
  // a second click.
  if (signingOut_) co_return;
  QPointer<AccountSettingsPage> self(this);
  std::shared_ptr<AuthService> auth = container_.read(authServiceProvider);
  signingOut_ = true;
  render();
  try {
    auto out = auth->signOut();
    co_await std::move(out);
    if (!self) co_return;
    // The busy flag stays set after a successful sign-out, which keeps the button disabled while
    // the router leaves the page. Only the failure branch releases it.
    if (router::Router* router = router::Router::of(this)) router->go(QStringLiteral("/"));
  } catch (...) {
    const QString error = describeError(std::current_exception());
    if (!self) co_return;
    message(pick(korean(), QStringLiteral("로그아웃 실패: "), QStringLiteral("Sign out failed: ")) +
            error);
    signingOut_ = false;
    render();
  }
}

// Runs in strict order: demo check, profile, identity dialog, backend preview, summary dialog,
// scheduling. Leaving at any dialog ends the flow before anything is scheduled, as the first
// backend call is sent as a dry run.
QCoro::Task<> AccountSettingsPage::requestDeletion() {
  QPointer<AccountSettingsPage> self(this);
  if (co_await showDemoReadOnlyDialog(this, container_)) co_return;
  if (!self || deleting_) co_return;
  const bool ko = korean();
  // The profile is needed to choose the identity check, so without one the flow stops before any
  // dialog opens.
  const std::optional<AccountProfileData> profile =
      container_.read(accountProfileProvider).valueOrNone();
  if (!profile) {
    message(pick(ko, QStringLiteral("계정 정보를 불러오지 못했습니다."),
                 QStringLiteral("Failed to load account info. Please try again.")));
    co_return;
  }
  const bool confirmed =
      co_await confirmDeletion(profile->hasPasswordProvider(), profile->isGoogleLinked());
  if (!self || !confirmed) co_return;

  // The service is fetched once and held across both calls, so the same instance prepares and
  // schedules.
  std::shared_ptr<AccountDeletionService> service = container_.read(accountDeletionServiceProvider);
  deleting_ = true;
  render();
  Json summary;
  try {
    auto prepare = service->prepareAccountDeletion();
    summary = co_await std::move(prepare);
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    // Logged before the page is tested, so the failure is recorded even if the user has left.
    log::debug(QStringLiteral("AccountSettingsPage: prepareAccountDeletion failed: ") +
               describeError(error));
    if (!self) co_return;
    message(pick(ko, QStringLiteral("삭제 준비 실패: "),
                 QStringLiteral("Failed to prepare deletion: ")) +
            failureCause(error, ko));
    deleting_ = false;
    render();
    co_return;
  }
  if (!self) co_return;
  // The preparation is over, so the page returns to its idle look while the user reads the
  // summary; the flag is set again for the scheduling call.
  deleting_ = false;
  render();

  // Reads one text from the backend's answer. An answer that is not an object, a missing key or a
  // value of another type gives an empty text instead of an exception.
  const auto textOf = [&summary](const char* key) {
    if (!summary.is_object()) return QString();
    const auto it = summary.find(key);
    return it != summary.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                  : QString();
  };
  QStringList counts;
  if (summary.is_object()) {
    const auto it = summary.find("collectionCounts");
    if (it != summary.end() && it->is_object()) {
      for (auto entry = it->begin(); entry != it->end(); ++entry) {
        // Texts are shown as they are and other values in JSON form, so an entry "tasks" with the
        // number 12 reads "  tasks: 12". Using dump for texts too would add quotation marks.
        counts << QStringLiteral("  ") + QString::fromStdString(entry.key()) +
                      QStringLiteral(": ") +
                      QString::fromStdString(entry.value().is_string()
                                                 ? entry.value().get<std::string>()
                                                 : entry.value().dump());
      }
    }
  }
  const bool schedule =
      co_await confirmSummary(textOf("uid"), textOf("email"), textOf("scheduledDeleteAt"),
                              textOf("canCancelUntil"), counts);
  if (!self || !schedule) co_return;
  deleting_ = true;
  render();
  try {
    auto call = service->scheduleAccountDeletion();
    (void)co_await std::move(call);
    if (!self) co_return;
    // Reached only after the backend has accepted. Sync is stopped first, then the pending flag is
    // raised, and navigation comes last because the router reads that flag.
    container_.read(syncControllerEngineProvider)->stopRealtimeSync();
    container_.notifier(accountDeletionPendingProvider)->set(true);
    if (router::Router* router = router::Router::of(this))
      router->go(QStringLiteral("/pending-deletion"));
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    log::debug(QStringLiteral("AccountSettingsPage: scheduleAccountDeletion failed: ") +
               describeError(error));
    // On success the busy flag is left set, since the page is being left; the failure path below
    // clears it so that the request can be repeated.
    if (!self) co_return;
    message(pick(ko, QStringLiteral("삭제 예약 실패: "),
                 QStringLiteral("Failed to schedule deletion: ")) +
            failureCause(error, ko));
    deleting_ = false;
    render();
  }
}

// Asks for a typed confirmation and for proof of identity. An account with a password proves
// itself by typing it; otherwise Google is used when it is linked, and Apple in the remaining
// case. The result is true only when the dialog ends as accepted.
QCoro::Task<bool> AccountSettingsPage::confirmDeletion(bool hasPassword, bool hasGoogle) {
  const bool ko = korean();
  const ThemeData& theme = ThemeScope::of(this);
  auto* dialog = new DialogFrame(
      this, pick(ko, QStringLiteral("계정 삭제 확인"), QStringLiteral("Confirm Account Deletion")));
  dialog->setObjectName(QStringLiteral("account.deleteDialog"));
  dialog->setMessage(pick(ko, QStringLiteral("DELETE 또는 삭제를 입력하여 계속하세요."),
                          QStringLiteral("Type DELETE or 삭제 to continue.")));
  QVBoxLayout* content = dialog->contentLayout();
  auto* confirmLabel = text(dialog);
  confirmLabel->setText(
      pick(ko, QStringLiteral("확인 텍스트"), QStringLiteral("Confirmation text")));
  content->addWidget(confirmLabel);
  auto* confirmField = field(dialog, "account.deleteDialog.confirm", false);
  content->addWidget(confirmField);
  // Either the password field or the verify pair gets created, never both. The handlers below use
  // the null pointers to tell which form is in use.
  QLineEdit* password = nullptr;
  QLabel* verifyText = nullptr;
  QPushButton* verify = nullptr;
  if (hasPassword) {
    auto* passwordLabel = text(dialog);
    passwordLabel->setText(
        pick(ko, QStringLiteral("현재 비밀번호"), QStringLiteral("Current password")));
    content->addWidget(passwordLabel);
    password = field(dialog, "account.deleteDialog.password", true);
    content->addWidget(password);
  } else {
    verifyText = text(dialog);
    content->addWidget(verifyText);
    verify = button(dialog, "account.deleteDialog.verify");
    content->addWidget(verify);
  }
  auto* error = text(dialog, "account.deleteDialog.error");
  QPalette errorPalette = error->palette();
  errorPalette.setColor(QPalette::WindowText, theme.error);
  error->setPalette(errorPalette);
  error->setVisible(false);
  content->addWidget(error);

  // Shared ownership lets a re-authentication that is still waiting use the state after the dialog
  // has closed.
  auto state = std::make_shared<DeleteDialogState>();
  dialog->addButton(pick(ko, QStringLiteral("취소"), QStringLiteral("Cancel")),
                    DialogFrame::Role::cancel);
  // The button's own callback returns false; acceptance comes from the click handler below, which
  // calls done once the identity is proven.
  QPushButton* next = dialog->addButton(pick(ko, QStringLiteral("다음"), QStringLiteral("Next")),
                                        DialogFrame::Role::destructive, 0, [] { return false; });
  next->setObjectName(QStringLiteral("account.deleteDialog.next"));
  QPointer<DialogFrame> guard(dialog);
  // Recomputes the buttons and the verification text from the fields and the shared state. It
  // captures copies, so the running coroutines can hold it, and it does nothing once the dialog is
  // gone, because the captured widgets go with it.
  const std::function<void()> refresh = [=] {
    if (!guard) return;
    const bool holds = deletionConfirmed(confirmField->text());
    // With a password account, "DELETE" plus any typed password enables Next, while "delete" does
    // not, as the comparison is case-sensitive. Without a password, the completed verification
    // takes the password's place.
    next->setEnabled(holds && !state->running &&
                     (hasPassword ? !password->text().isEmpty() : state->verified));
    // In the other form the progress wording belongs to the verify button, so Next keeps its
    // label.
    next->setText(hasPassword && state->running
                      ? pick(ko, QStringLiteral("인증 중..."), QStringLiteral("Verifying..."))
                      : pick(ko, QStringLiteral("다음"), QStringLiteral("Next")));
    if (verify) {
      verifyText->setText(
          state->verified
              ? pick(ko, QStringLiteral("✓ 신원 인증 완료"), QStringLiteral("✓ Identity verified"))
              : (hasGoogle ? pick(ko, QStringLiteral("Google 계정으로 신원을 인증해주세요."),
                                  QStringLiteral("Verify your identity with Google."))
                           : pick(ko, QStringLiteral("Apple 계정으로 신원을 인증해주세요."),
                                  QStringLiteral("Verify your identity with Apple."))));
      verify->setVisible(!state->verified);
      verify->setText(state->running
                          ? pick(ko, QStringLiteral("인증 중..."), QStringLiteral("Verifying..."))
                          : (hasGoogle ? pick(ko, QStringLiteral("Google로 인증"),
                                              QStringLiteral("Verify with Google"))
                                       : pick(ko, QStringLiteral("Apple로 인증"),
                                              QStringLiteral("Verify with Apple"))));
      // The confirmation text must be right before verification can start, so a sign-in window
      // does not open for a request the user has not confirmed.
      verify->setEnabled(holds && !state->running);
    }
  };
  // An empty message hides the label, which is how the handlers clear an old error before a new
  // attempt.
  const std::function<void(QString)> setError = [=](const QString& message) {
    if (!guard) return;
    error->setText(message);
    error->setVisible(!message.isEmpty());
  };
  connect(confirmField, &QLineEdit::textChanged, dialog, refresh);
  if (password) connect(password, &QLineEdit::textChanged, dialog, refresh);
  ProviderContainer* c = &container_;
  connect(next, &QPushButton::clicked, dialog, [=] {
    // A completed Google or Apple check needs no further call. If the confirmation text was
    // changed afterwards, refresh has already disabled this button.
    if (state->verified) {
      guard->done(QDialog::Accepted);
      return;
    }
    // A null password field means that the other form is shown and is not verified yet, so there
    // is nothing to send.
    if (!password || state->running) return;
    // The flag is set and shown before the task starts, so a second click finds it set.
    state->running = true;
    setError(QString());
    refresh();
    spawn(reauthenticateForDeletion(c, password->text(), guard, state, setError, refresh, ko));
  });
  if (verify) {
    connect(verify, &QPushButton::clicked, dialog, [=] {
      if (state->running) return;
      state->running = true;
      setError(QString());
      refresh();
      spawn(verifyForDeletion(c, hasGoogle, guard, state, setError, refresh, ko));
    });
  }
  // Sets the initial labels and keeps Next disabled until the fields have been filled in.
  refresh();
  const int result = co_await DialogFrame::run(dialog);
  // Cancelling or closing the dialog in another way counts as no.
  co_return result == QDialog::Accepted;
}

// Shows what the backend reported and asks for the final consent. The texts come by value, so the
// coroutine owns them while the dialog is open.
QCoro::Task<bool> AccountSettingsPage::confirmSummary(QString uid, QString email, QString scheduled,
                                                      QString cancelUntil, QStringList counts) {
  const bool ko = korean();
  const ThemeData& theme = ThemeScope::of(this);
  auto* dialog = new DialogFrame(
      this, pick(ko, QStringLiteral("삭제 대상 확인"), QStringLiteral("Deletion Summary")));
  dialog->setObjectName(QStringLiteral("account.summaryDialog"));
  QVBoxLayout* content = dialog->contentLayout();
  // Adds one label at the end of the dialog, so the order of the calls is the order on screen. It
  // captures by reference and is used only before the wait below.
  const auto line = [&](const QString& value, int size, QFont::Weight weight) {
    auto* l = text(dialog, nullptr, size);
    QFont font = l->font();
    font.setWeight(weight);
    l->setFont(font);
    l->setText(value);
    content->addWidget(l);
    return l;
  };
  // The account and UID lines are left out when empty, whereas the two date lines always appear,
  // with nothing after the label if the backend gave no text.
  if (!email.isEmpty())
    line(pick(ko, QStringLiteral("계정: "), QStringLiteral("Account: ")) + email, 13,
         QFont::Normal);
  if (!uid.isEmpty()) line(QStringLiteral("UID: ") + uid, 11, QFont::Normal);
  line(
      pick(ko, QStringLiteral("삭제 예정일: "), QStringLiteral("Scheduled deletion: ")) + scheduled,
      13, QFont::DemiBold);
  line(pick(ko, QStringLiteral("취소 가능 기한: "), QStringLiteral("Cancel deadline: ")) +
           cancelUntil,
       13, QFont::Normal);
  line(pick(ko, QStringLiteral("삭제 대상 데이터:"), QStringLiteral("Data to be deleted:")), 13,
       QFont::DemiBold);
  // The counts arrive already formatted and indented; an empty list leaves just the heading above.
  for (const QString& count : counts) line(count, 13, QFont::Normal);
  QLabel* warning =
      line(pick(ko,
                QStringLiteral("⚠ 14일 후 계정과 모든 데이터가 영구 삭제됩니다.\n보류 기간 "
                               "동안 플래너를 사용할 수 없습니다."),
                QStringLiteral("⚠ After 14 days your account and all data will be "
                               "permanently deleted.\nThe planner is unavailable during "
                               "this period.")),
           13, QFont::Normal);
  // The returned label is recoloured here, so the warning stands out from the lines built the same
  // way.
  QPalette errorPalette = warning->palette();
  errorPalette.setColor(QPalette::WindowText, theme.error);
  warning->setPalette(errorPalette);
  dialog->addButton(pick(ko, QStringLiteral("취소"), QStringLiteral("Cancel")),
                    DialogFrame::Role::cancel);
  dialog->addButton(
      pick(ko, QStringLiteral("14일 보류 삭제 예약"), QStringLiteral("Schedule 14-Day Deletion")),
      DialogFrame::Role::destructive);
  const int result = co_await DialogFrame::run(dialog);
  // Only the scheduling button's acceptance lets requestDeletion send the real request.
  co_return result == QDialog::Accepted;
}

}  // namespace vt
