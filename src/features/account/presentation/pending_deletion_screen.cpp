/*
 * Builds the centred column of the deletion-pending screen once and repaints it from the current
 * request, locale, theme and button flags. The constructor creates the widgets before it wires
 * buttons and subscriptions, since those lead to render(), which writes to all the widgets. Two
 * paths end at "/account": cancelDeletion() when the service call succeeds, and the request
 * listener when a request it has seen is gone. signOut() goes to "/" instead. Both coroutines set
 * their flag before the first suspension, so a second click returns at once.
 */
#include "features/account/presentation/pending_deletion_screen.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/message_bar.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/account/application/account_deletion_service.h"
#include "features/account/application/account_texts.h"
#include "features/account/application/deletion_request.h"
#include "features/auth/application/auth_service_provider.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vt {
namespace {

// Plain text format keeps a text from being read as markup, and word wrap lets the long sentences
// fit the narrow column.
QLabel* label(QWidget* parent, const char* name, int pixelSize, QFont::Weight weight) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  l->setTextFormat(Qt::PlainText);
  QFont font = l->font();
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  l->setFont(font);
  return l;
}

}  // namespace

// Pointers only: the widgets belong to their Qt parent, so deleting this struct in the destructor
// frees none of them.
struct PendingDeletionScreen::Widgets {
  QLabel* icon = nullptr;
  QLabel* title = nullptr;
  QProgressBar* progress = nullptr;
  QLabel* status = nullptr;
  QLabel* deadline = nullptr;
  QLabel* note = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* signOut = nullptr;
};

PendingDeletionScreen::PendingDeletionScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), w_(new Widgets) {
  setObjectName(QStringLiteral("pendingDeletion.page"));
  setAutoFillBackground(true);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(24, 32, 24, 32);
  outer->addStretch(1);
  auto* columnWidget = new QWidget(this);
  columnWidget->setMaximumWidth(480);
  columnWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // The stretch of 1000 against 1 on each side gives the column nearly all the width until it
  // reaches its maximum of 480; then the side stretches share the rest. A screen 1000 wide has 952
  // inside the margins, so the column takes 480 and stays centred.
  outer->addWidget(columnWidget, 1000);
  outer->addStretch(1);
  auto* column = new QVBoxLayout(columnWidget);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(14);
  column->addStretch(1);
  w_->icon = new QLabel(columnWidget);
  w_->icon->setAlignment(Qt::AlignCenter);
  column->addWidget(w_->icon);
  w_->title = label(columnWidget, "pendingDeletion.title", 22, QFont::Bold);
  column->addWidget(w_->title);
  w_->progress = new QProgressBar(columnWidget);
  w_->progress->setObjectName(QStringLiteral("pendingDeletion.progress"));
  // A range of 0 to 0 makes Qt draw a moving busy bar instead of a percentage.
  w_->progress->setRange(0, 0);
  w_->progress->setTextVisible(false);
  w_->progress->setFixedHeight(4);
  column->addWidget(w_->progress);
  w_->status = label(columnWidget, "pendingDeletion.status", 15, QFont::Normal);
  column->addWidget(w_->status);
  w_->deadline = label(columnWidget, "pendingDeletion.deadline", 14, QFont::Medium);
  column->addWidget(w_->deadline);
  column->addSpacing(8);
  w_->note = label(columnWidget, "pendingDeletion.note", 13, QFont::Normal);
  column->addWidget(w_->note);
  column->addStretch(1);
  w_->cancel = new QPushButton(columnWidget);
  w_->cancel->setObjectName(QStringLiteral("pendingDeletion.cancel"));
  w_->cancel->setMinimumHeight(44);
  w_->cancel->setCursor(Qt::PointingHandCursor);
  column->addWidget(w_->cancel);
  w_->signOut = new QPushButton(columnWidget);
  w_->signOut->setObjectName(QStringLiteral("pendingDeletion.signOut"));
  w_->signOut->setMinimumHeight(44);
  w_->signOut->setCursor(Qt::PointingHandCursor);
  column->addWidget(w_->signOut);

  connect(w_->cancel, &QPushButton::clicked, this, [this] { spawn(cancelDeletion()); });
  connect(w_->signOut, &QPushButton::clicked, this, [this] { spawn(signOut()); });
  listenWhileAlive(this, container_, localeProvider, [this](const QString&) { render(); });
  // The request's values while the screen is shown: a request seen and then gone releases it.
  listenWhileAlive(
      this, container_, deletionRequestProvider,
      [this](const AsyncValue<std::optional<DeletionRequestState>>& value) {
        render();
        // A loading or failed request is no proof that it is gone, so just a real value counts,
        // and after the release nothing more does.
        if (!value.hasValue() || handled_) return;
        if (value.value()) {
          seen_ = true;
          return;
        }
        // Without a request seen before, an empty value just shows the "no pending request" text.
        // With the values none, request, none, the first does nothing more here, the second sets
        // seen_, and the third releases the screen.
        if (!seen_) return;
        // Set before the steps below, so an empty value that arrives because of them can't run
        // them twice.
        handled_ = true;
        container_.notifier(accountDeletionPendingProvider)->set(false);
        spawn(container_.read(accountDeletionServiceProvider)->clearLocalPendingFlag());
        go(QStringLiteral("/account"));
      },
      true, [this](std::exception_ptr) { render(); });
  render();
}

PendingDeletionScreen::~PendingDeletionScreen() { delete w_; }

bool PendingDeletionScreen::korean() const { return isKorean(container_.read(localeProvider)); }

void PendingDeletionScreen::go(const QString& location) {
  if (router::Router* router = router::Router::of(this)) router->go(location);
}

void PendingDeletionScreen::render() {
  const bool ko = korean();
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  w_->icon->setPixmap(
      AppIcons::pixmap(QStringLiteral("delete_forever"), theme.error, 64, devicePixelRatioF()));
  w_->title->setText(ko ? QStringLiteral("계정 삭제 예정")
                        : QStringLiteral("Account Deletion Scheduled"));
  const AsyncValue<std::optional<DeletionRequestState>> request =
      container_.read(deletionRequestProvider);
  w_->progress->setVisible(request.isLoading());
  // Hidden until the last branch below shows it again, so the deadline of an earlier request
  // doesn't stay beside an error or the empty text.
  w_->deadline->setVisible(false);
  w_->status->setVisible(!request.isLoading());
  // The error is tested first so that it wins should the request carry a value as well. While
  // loading with neither, the status keeps its previous text but is hidden.
  if (request.hasError()) {
    w_->status->setText(ko ? QStringLiteral("삭제 요청 정보를 불러오지 못했습니다.")
                           : QStringLiteral("Failed to load deletion request info."));
  } else if (request.hasValue() && !request.value()) {
    w_->status->setText(ko ? QStringLiteral("현재 예약된 삭제 요청이 없습니다.")
                           : QStringLiteral("No pending deletion request found."));
  } else if (request.hasValue()) {
    const QString d1 = account_texts::pendingDate(request.value()->scheduledDeleteAt);
    const QString d2 = account_texts::pendingDate(request.value()->canCancelUntil);
    w_->status->setText(ko ? QStringLiteral("이 계정과 모든 데이터는 ") + d1 +
                                 QStringLiteral("에 영구 삭제됩니다.")
                           : QStringLiteral("Your account and all data will be permanently "
                                            "deleted on ") +
                                 d1 + QStringLiteral("."));
    w_->deadline->setText(ko ? QStringLiteral("취소 가능 기한: ") + d2 + QStringLiteral("까지")
                             : QStringLiteral("You can cancel until: ") + d2);
    w_->deadline->setVisible(true);
  }
  w_->note->setText(ko ? QStringLiteral("삭제 보류 기간 동안 플래너를 사용할 수 없습니다.\n삭제를 "
                                        "취소하거나 로그아웃할 수 있습니다.")
                       : QStringLiteral("The planner is unavailable during the grace period.\nYou "
                                        "can cancel the deletion or sign out."));
  w_->cancel->setText(cancelling_
                          ? (ko ? QStringLiteral("취소 중...") : QStringLiteral("Cancelling..."))
                          : (ko ? QStringLiteral("계정 삭제 취소하기")
                                : QStringLiteral("Cancel Account Deletion")));
  // Each button follows its own flag, so signing out stays possible while a cancel is running.
  w_->cancel->setEnabled(!cancelling_);
  w_->signOut->setText(
      signingOut_ ? (ko ? QStringLiteral("로그아웃 중...") : QStringLiteral("Signing out..."))
                  : (ko ? QStringLiteral("로그아웃") : QStringLiteral("Sign out")));
  w_->signOut->setEnabled(!signingOut_);

  // The copies start from the screen's palette and change WindowText, the role a QLabel paints its
  // text with. Being rebuilt on each render, they follow the theme.
  QPalette secondary = palette();
  secondary.setColor(QPalette::WindowText, theme.secondary);
  w_->deadline->setPalette(secondary);
  QPalette muted = palette();
  muted.setColor(QPalette::WindowText, colors.textSecondary);
  w_->note->setPalette(muted);
  // HexArgb writes colours as #AARRGGBB, which Qt style sheets read, so translucent theme colours
  // keep their alpha: half-transparent black becomes #80000000.
  w_->progress->setStyleSheet(
      QStringLiteral("QProgressBar { border: none; background: %1; border-radius: 2px; }"
                     "QProgressBar::chunk { background: %2; border-radius: 2px; }")
          .arg(colors.borderSubtle.name(QColor::HexArgb), theme.primary.name(QColor::HexArgb)));
  w_->cancel->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none; "
                                           "border-radius: 22px; font-weight: 600; }"
                                           "QPushButton:disabled { background: %3; }")
                                .arg(theme.onPrimary.name(QColor::HexArgb),
                                     theme.primary.name(QColor::HexArgb),
                                     colors.textMuted.name(QColor::HexArgb)));
  w_->signOut->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; "
                                            "border: 1px solid %2; border-radius: 22px; "
                                            "font-weight: 600; }")
                                 .arg(colors.textPrimary.name(QColor::HexArgb),
                                      colors.borderStrong.name(QColor::HexArgb)));
}

void PendingDeletionScreen::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // render() sets palettes on child widgets, not on the screen itself, so it doesn't bring this
  // event back here.
  if (event->type() == QEvent::PaletteChange) render();
}

QCoro::Task<> PendingDeletionScreen::cancelDeletion() {
  if (cancelling_) co_return;
  // The screen can be destroyed while the service call is suspended. The guarded pointer turns
  // null then, so it must be checked before a member is touched again.
  QPointer<PendingDeletionScreen> self(this);
  ProviderContainer* container = &container_;
  // Held in the coroutine so the service outlives the wait even if its provider lets go of it.
  std::shared_ptr<AccountDeletionService> service = container->read(accountDeletionServiceProvider);
  cancelling_ = true;
  render();
  try {
    auto cancel = service->cancelAccountDeletion();
    co_await std::move(cancel);
    if (!self) co_return;
    container->notifier(accountDeletionPendingProvider)->set(false);
    go(QStringLiteral("/account"));
  } catch (...) {
    const QString text = describeError(std::current_exception());
    if (self) {
      MessageBar::show(
          this,
          (korean() ? QStringLiteral("취소 실패: ") : QStringLiteral("Cancel failed: ")) + text);
    }
  }
  // Checked again because the catch block also falls through to here, and go() may have led to the
  // screen's destruction. A screen still alive gets its button back after success as well as
  // failure.
  if (!self) co_return;
  cancelling_ = false;
  render();
}

// Unlike in cancelDeletion(), success leaves the flag set, so the button stays disabled until the
// screen goes away; a failure clears it and enables the button for another try.
QCoro::Task<> PendingDeletionScreen::signOut() {
  if (signingOut_) co_return;
  QPointer<PendingDeletionScreen> self(this);
  std::shared_ptr<AuthService> auth = container_.read(authServiceProvider);
  signingOut_ = true;
  render();
  try {
    auto out = auth->signOut();
    co_await std::move(out);
    if (self) go(QStringLiteral("/"));
  } catch (...) {
    if (self) {
      signingOut_ = false;
      render();
    }
  }
}

}  // namespace vt
