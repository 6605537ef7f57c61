/*
 * Builds the home screen from a fixed app bar, a scrolling body and a footer, with one provider
 * container as the source of state. The app bar is built once and later only has its icons and
 * tooltips refreshed, while the body is replaced by a new one composed from the current provider
 * values. Provider listeners do not touch the body directly; they queue one rebuild for a later
 * turn of the event loop. Taps in the sections come back through callbacks that first check that
 * the page still exists. The sign-out and sample flows run as tasks that receive their steps as a
 * set of functions.
 */
#include "features/home/presentation/home_page.h"

#include "core/external_sync/google_calendar_providers.h"
#include "core/locale/locale_provider.h"
#include "core/sync/sync_providers.h"
#include "core/theme/app_icons.h"
#include "core/theme/theme_providers.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/copyright_footer.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/google_calendar_reconnect_banner.h"
#include "core/widgets/legal_page.h"
#include "core/widgets/message_bar.h"
#include "data/repositories/planner_repository_providers.h"
#include "features/account/application/account_profile.h"
#include "features/auth/application/auth_service_provider.h"
#include "features/demo/presentation/demo_exit_button.h"
#include "features/demo/presentation/demo_mode_banner.h"
#include "features/home/application/home_flows.h"
#include "features/home/presentation/home_box.h"
#include "features/home/presentation/home_sections.h"
#include "features/home/presentation/popup_menu_button.h"
#include "features/home/presentation/user_icon_painter.h"
#include "platform/async/task.h"
#include "platform/router/router.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {
namespace {

using home::withOpacity;

// Used for both the bar and the title widget, so centring the text in the title also centres it in
// the bar.
constexpr int kAppBarHeight = 60;
constexpr int kLeadingWidth = 128;
constexpr int kBodyPadding = 20;

// The product name in heavy type painted with the brand gradient.
class GradientTitle : public QWidget {
 public:
  // The fixed size is computed from the font metrics, so it has to come after the family, size,
  // weight and letter spacing are set. Of the 4 extra pixels, 1 lies before the text, which is
  // drawn from x = 1, and 3 after it.
  explicit GradientTitle(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("home.title"));
    font_.setFamilies(AppTheme::lightTheme().fontFamilies);
    font_.setPixelSize(24);
    font_.setWeight(QFont::Black);
    font_.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    const QFontMetrics metrics(font_);
    setFixedSize(metrics.horizontalAdvance(text()) + 4, kAppBarHeight);
    setAccessibleName(text());
  }
  [[nodiscard]] static QString text() { return QStringLiteral("Vantrel"); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font_);
    // Centres the box made of ascent and descent. With a height of 60, an ascent of 23 and a
    // descent of 7 the baseline is (60 + 23 - 7) / 2 = 38, so that box runs from 15 to 45.
    const double baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
    QPainterPath path;
    path.addText(QPointF(1, baseline), font_, text());
    // The gradient spans the glyph outlines and not the widget, so both end colours fall on the
    // text itself.
    const QRectF bounds = path.boundingRect();
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    gradient.setColorAt(0, QColor::fromRgba(home::kBrandGradientStart));
    gradient.setColorAt(1, QColor::fromRgba(home::kBrandGradientEnd));
    painter.fillPath(path, gradient);
  }

 private:
  QFont font_;
};

// The app bar's background in the theme's app-bar colour, with a hairline below.
class HubAppBar : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ThemeScope::of(this).appBar);
    // Drawn over the last row of the background, so the line needs no room in the layout; in a 60
    // px bar it covers y = 59.
    painter.fillRect(QRect(0, height() - 1, width(), 1), semanticColors(this).borderSubtle);
  }
};

// The language button's icon: a small outlined label with "한" or "EN".
QIcon localeIcon(const QString& text, const QColor& color, qreal ratio) {
  // This logical size equals the icon size set on the language button, so the label is not scaled.
  // At a ratio of 2 the pixmap holds 60 x 48 device pixels, while the drawing below still uses 30
  // x 24 coordinates.
  const QSize size(30, 24);
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, 1.4));
  painter.drawRoundedRect(QRectF(2, 3, 26, 18), 4, 4);
  QFont f(QString::fromLatin1(AppTheme::kFontFamily));
  f.setPixelSize(11);
  f.setWeight(QFont::Bold);
  painter.setFont(f);
  painter.drawText(QRectF(2, 3, 26, 18), Qt::AlignCenter, text);
  // The painter has to let go of the pixmap before the icon takes its copy.
  painter.end();
  return QIcon(pixmap);
}

QString themeModeIcon(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::dark:
      return QStringLiteral("dark_mode");
    case ThemeMode::light:
      return QStringLiteral("light_mode");
    // The system mode leaves the switch and shares the final return, so the function yields an
    // icon name even for a value outside the enumerators.
    case ThemeMode::system:
      break;
  }
  return QStringLiteral("brightness_auto");
}

// The banner shown while the sync controller reports an error.
class SyncErrorBanner : public QWidget {
 public:
  // Fixes the language, the message and the amber parts for the banner's lifetime; only the text
  // colour follows the theme. A new language or sync status brings a new banner through
  // HomePage::rebuildBody().
  SyncErrorBanner(bool isKo, const std::optional<QString>& message, std::function<void()> retry,
                  QWidget* parent = nullptr)
      : QWidget(parent) {
    setObjectName(QStringLiteral("home.syncBanner"));
    const QColor amber = QColor::fromRgba(home::kWarningAmber);
    auto* outer = new QVBoxLayout(this);
    // The bottom margin is the gap to the next item in the body and lies outside the painted box;
    // paintEvent() leaves out the same 16 px.
    outer->setContentsMargins(0, 0, 0, 16);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(14, 10, 8, 10);
    row->setSpacing(10);
    auto* icon = new QLabel(this);
    icon->setPixmap(
        AppIcons::pixmap(QStringLiteral("sync_problem"), amber, 22, devicePixelRatioF()));
    row->addWidget(icon, 0, Qt::AlignVCenter);
    text_ = new QLabel(home::syncErrorMessage(isKo, message), this);
    text_->setObjectName(QStringLiteral("home.syncBanner.text"));
    // Keeps QLabel from treating a message that looks like markup as rich text.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    QFont f;
    f.setFamilies(AppTheme::lightTheme().fontFamilies);
    f.setPixelSize(13);
    f.setWeight(QFont::DemiBold);
    text_->setFont(f);
    row->addWidget(text_, 1);
    auto* button = new QPushButton(isKo ? QStringLiteral("재시도") : QStringLiteral("Retry"), this);
    button->setObjectName(QStringLiteral("home.syncBanner.retry"));
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(AppIcons::icon(QStringLiteral("refresh"), amber, 18));
    // HexArgb keeps the alpha in the colour's name: an opacity of 0.15 becomes the leading byte 26
    // in hex, as 0.15 * 255 is about 38.
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: none; background: transparent; "
                       "font-weight: 600; padding: 6px 10px; border-radius: 6px; }"
                       "QPushButton:hover { background: %2; }")
            .arg(amber.name(QColor::HexArgb), withOpacity(amber, 0.15).name(QColor::HexArgb)));
    connect(button, &QPushButton::clicked, this, std::move(retry));
    row->addWidget(button, 0, Qt::AlignVCenter);
    outer->addLayout(row);
    // Gives the text its first colour without waiting for a palette event; it needs text_, so it
    // comes after the label is made.
    applyTheme();
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::PaletteChange) applyTheme();
    QWidget::changeEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    const QColor amber = QColor::fromRgba(home::kWarningAmber);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Of the bottom inset, 16 is the outer margin and 0.5 keeps the 1 px outline on pixel centres.
    // A banner 76 px high is painted from 0.5 to 59.5.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -16.5), 12, 12);
    painter.fillPath(path, withOpacity(amber, 0.12));
    painter.setPen(QPen(withOpacity(amber, 0.40), 1));
    painter.drawPath(path);
  }

 private:
  // Sets the colour through the label's own style sheet, so it holds against a palette passed down
  // from the parents.
  void applyTheme() {
    text_->setStyleSheet(
        QStringLiteral("color: %1;").arg(semanticColors(this).textPrimary.name(QColor::HexArgb)));
  }

  QLabel* text_;
};

// Gives the search and language buttons their common form. The icon is left to refreshAppBar(),
// which draws it in the theme's colour.
QToolButton* appBarButton(QWidget* parent, const QString& name) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setFixedSize(40, 40);
  button->setIconSize(QSize(24, 24));
  return button;
}

}  // namespace

// Builds the widgets before listening, since the listeners refresh the bar and read scroll_. It
// ends with one direct pass, so the page has its icons and a body when the constructor returns.
HomePage::HomePage(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("home"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildAppBar();
  layout->addWidget(appBar_);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("home.scroll"));
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(scroll_, 1);
  layout->addWidget(new CopyrightFooter(container_, this));

  // Every watched input composes the body again on a later turn, once per burst of changes.
  auto queueBody = [this] {
    // The flag folds a burst into one rebuild: if the user and the profile change in the same
    // turn, the second call finds it set and returns. With the page as the timer's context, the
    // rebuild is dropped if the page is deleted first.
    if (bodyQueued_) return;
    bodyQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      // Cleared before the rebuild, so a change raised while composing queues another pass and is
      // not lost.
      bodyQueued_ = false;
      rebuildBody();
    });
  };
  // The bar changes at once, by swapping icons and tooltips, while the body waits for its queued
  // turn.
  listenWhileAlive(
      this, container_, localeProvider,
      [this, queueBody](const QString&) {
        refreshAppBar();
        queueBody();
      },
      false);
  // The mode only picks the theme button's icon here. No rebuild is queued, because the boxes in
  // the body recolour themselves on palette events.
  listenWhileAlive(
      this, container_, themeModeProvider, [this](const ThemeMode&) { refreshAppBar(); }, false);
  listenWhileAlive(
      this, container_, authStateProvider,
      [queueBody](const AsyncValue<std::optional<firebase::AuthUser>>&) { queueBody(); }, false);
  // The last function covers a profile that fails with an exception; the body is then composed
  // without a profile name, since displayIdentity() treats such a profile as absent.
  listenWhileAlive(
      this, container_, accountProfileProvider,
      [queueBody](const AsyncValue<AccountProfileData>&) { queueBody(); }, false,
      [queueBody](std::exception_ptr) { queueBody(); });
  // Only the status is watched, so other changes to the sync state do not compose the body again.
  // rebuildBody() reads the error message together with the status when it runs.
  listenWhileAlive(
      this, container_, syncProvider.select([](const SyncState& s) { return s.status; }),
      [queueBody](const SyncStatus&) { queueBody(); }, false);
  listenWhileAlive(
      this, container_, googleCalendarNeedsReconnectProvider, [queueBody](bool) { queueBody(); },
      false);
  refreshAppBar();
  rebuildBody();
}

HomePage::~HomePage() = default;

bool HomePage::korean() const { return isKorean(container_.read(localeProvider)); }

// Gathers the e-mail and the name separately, so either may be missing: the first needs a
// signed-in user, the second a loaded profile.
AccountDisplayIdentity HomePage::displayIdentity() const {
  std::optional<QString> email;
  std::optional<QString> name;
  // There are two levels: the outer optional is empty while no value is available, the inner one
  // when there is no user. Both must be filled before the e-mail can be read.
  const std::optional<std::optional<firebase::AuthUser>> user =
      container_.read(authStateProvider).valueOrNone();
  if (user && *user) email = (*user)->email;
  try {
    if (const std::optional<AccountProfileData> profile =
            container_.read(accountProfileProvider).valueOrNone()) {
      name = profile->displayName;
    }
  } catch (...) {
    // A profile that cannot be built counts as absent.
  }
  return buildAccountDisplayIdentity(name, email);
}

// Creates the controls from left to right and keeps the pointers that refreshAppBar() needs. Text
// that depends on the language is not set here but in refreshAppBar() or, for the account menu,
// inside the panel builder when it runs.
void HomePage::buildAppBar() {
  appBar_ = new HubAppBar(this);
  appBar_->setObjectName(QStringLiteral("home.appBar"));
  appBar_->setFixedHeight(kAppBarHeight);
  auto* row = new QHBoxLayout(appBar_);
  row->setContentsMargins(12, 0, 8, 0);
  row->setSpacing(4);

  leading_ = new QWidget(appBar_);
  leading_->setObjectName(QStringLiteral("home.leading"));
  leading_->setFixedWidth(kLeadingWidth);
  auto* leadingRow = new QHBoxLayout(leading_);
  leadingRow->setContentsMargins(0, 0, 0, 0);
  exitButton_ = new DemoExitButton(container_, std::nullopt, leading_);
  leadingRow->addWidget(exitButton_);
  leadingRow->addStretch(1);
  // Sets the starting state, which the signal then keeps up to date. While hidden, the 128 px area
  // takes no space in the row, so the title moves left.
  leading_->setVisible(exitButton_->active());
  connect(exitButton_, &DemoExitButton::activeChanged, leading_, &QWidget::setVisible);
  row->addWidget(leading_);

  title_ = new GradientTitle(appBar_);
  row->addWidget(title_);
  row->addStretch(1);

  searchButton_ = appBarButton(appBar_, QStringLiteral("home.search"));
  connect(searchButton_, &QToolButton::clicked, this, [this] {
    // A tap does nothing when no router is found for the page.
    if (router::Router* router = router::Router::of(this)) router->push(QStringLiteral("/search"));
  });
  row->addWidget(searchButton_);

  localeButton_ = appBarButton(appBar_, QStringLiteral("home.locale"));
  localeButton_->setIconSize(QSize(30, 24));
  // Only the provider is changed here; the icon, the tooltip and the body follow through the
  // listener set up in the constructor.
  connect(localeButton_, &QToolButton::clicked, this,
          [this] { spawn(container_.notifier(localeProvider)->toggle()); });
  row->addWidget(localeButton_);

  themeButton_ = new home::PopupMenuButton(QStringLiteral("home.themeMenu"), appBar_);
  themeButton_->setFixedSize(40, 40);
  themeButton_->setIconSize(QSize(24, 24));
  // The rows take their icons from themeModeIcon(), as the button does, so the button shows the
  // same icon as the row of the current mode.
  themeButton_->setPanelBuilder([this](home::PopupMenuPanel& panel) {
    struct Entry {
      const char* id;
      ThemeMode mode;
      const char* label;
    };
    for (const Entry& entry :
         {Entry{"light", ThemeMode::light, "Light"}, Entry{"dark", ThemeMode::dark, "Dark"},
          Entry{"system", ThemeMode::system, "Auto"}}) {
      // Copied out because the entries live only while the loop runs, and the row's action is
      // called later.
      const ThemeMode mode = entry.mode;
      panel.addRow(QStringLiteral("home.themeMenu.") + QString::fromLatin1(entry.id),
                   themeModeIcon(mode), QString::fromLatin1(entry.label), [this, mode] {
                     spawn(container_.notifier(themeModeProvider)->setThemeMode(mode));
                   });
    }
  });
  row->addWidget(themeButton_);

  accountButton_ = new home::PopupMenuButton(QStringLiteral("home.accountMenu"), appBar_);
  accountButton_->setFixedSize(48, 48);
  accountButton_->setIconSize(QSize(24, 24));
  // The radius of 24 is half the 48 px button, which makes the hover background a circle.
  accountButton_->setStyleSheet(
      QStringLiteral("QToolButton { border: none; border-radius: 24px; background: transparent; }"
                     "QToolButton:hover { background: rgba(127, 127, 127, 40); }"));
  accountButton_->setPanelBuilder([this](home::PopupMenuPanel& panel) {
    // Read when the panel is built, so the menu has the language and identity of that moment and
    // not those of the time the bar was made.
    const bool ko = korean();
    panel.setMaximumPanelWidth(260);
    panel.addInfoRow(QStringLiteral("home.accountMenu.label"), QStringLiteral("email"),
                     displayIdentity().menuLabel(ko));
    panel.addDivider();
    panel.addRow(QStringLiteral("home.accountMenu.settings"), QStringLiteral("settings"),
                 ko ? QStringLiteral("계정 설정") : QStringLiteral("Account Settings"), [this] {
                   if (router::Router* router = router::Router::of(this)) {
                     router->push(QStringLiteral("/account"));
                   }
                 });
    panel.addRow(QStringLiteral("home.accountMenu.signOut"), QStringLiteral("logout"),
                 ko ? QStringLiteral("로그아웃") : QStringLiteral("Sign out"),
                 [this] { spawn(signOutFromMenu()); });
  });
  row->addWidget(accountButton_);
  row->addSpacing(8);
  // Has to come last: it reaches refreshAppBar(), which uses all four buttons.
  applyTheme();
}

// Makes the icons again, because their colour is passed in when they are created. A change of
// language, mode or palette therefore has to come through here to be seen in the bar.
void HomePage::refreshAppBar() {
  const bool ko = korean();
  const ThemeData& theme = ThemeScope::of(this);
  const qreal ratio = devicePixelRatioF();
  searchButton_->setToolTip(ko ? QStringLiteral("검색") : QStringLiteral("Search"));
  searchButton_->setIcon(AppIcons::icon(QStringLiteral("search"), theme.onSurface, 24));
  localeButton_->setIcon(
      localeIcon(ko ? QStringLiteral("한") : QStringLiteral("EN"), theme.onSurface, ratio));
  // The tooltip names the language a tap switches to, while the icon shows the current one.
  localeButton_->setToolTip(ko ? QStringLiteral("English") : QStringLiteral("한국어"));
  themeButton_->setIcon(
      AppIcons::icon(themeModeIcon(container_.read(themeModeProvider)), theme.onSurface, 24));
  accountButton_->setIcon(QIcon(home::userIconPixmap(theme.onSurface, 24, ratio)));
}

void HomePage::applyTheme() {
  appBar_->update();
  if (searchButton_) refreshAppBar();
}

void HomePage::changeEvent(QEvent* event) {
  // The bar does not exist until the constructor has run buildAppBar(), and a palette event before
  // that has nothing to recolour.
  if (event->type() == QEvent::PaletteChange && appBar_) applyTheme();
  QWidget::changeEvent(event);
}

// Composes a whole new body first and swaps it in at the end, so the scroll area is given a
// finished page. Texts, banners and callbacks are settled for this body; a later change means
// another rebuild.
void HomePage::rebuildBody() {
  const bool ko = korean();
  // Read before the swap, because replacing the body can change the bar's range and with it the
  // value.
  const int scrollValue = scroll_->verticalScrollBar()->value();
  auto* body = new QWidget();
  body->setObjectName(QStringLiteral("home.body"));
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(kBodyPadding, 16, kBodyPadding, 28);
  column->setSpacing(0);

  column->addWidget(new DemoModeBanner(container_, body));
  if (container_.read(googleCalendarNeedsReconnectProvider)) {
    column->addWidget(new GoogleCalendarReconnectBanner(ko, body));
  }
  const SyncState sync = container_.read(syncProvider);
  if (sync.status == SyncStatus::error) {
    // The retry runs later, so it checks that the page still exists. A status change caused by the
    // download queues a rebuild, which leaves the banner out unless the status is error again.
    QPointer<HomePage> self(this);
    column->addWidget(new SyncErrorBanner(ko, sync.errorMessage, [self] {
      if (self) spawn(self->container_.notifier(syncProvider)->downloadFromCloud());
    }));
  }

  // The sections get only the three functions below and need to know neither the page nor the
  // router. Each function tests the pointer, as a tap may come when the page is already gone.
  QPointer<HomePage> self(this);
  home::SectionActions actions;
  actions.goRoute = [self](QString route) {
    if (!self) return;
    if (router::Router* router = router::Router::of(self)) router->go(route);
  };
  actions.openLink = [self](const home::LinkTile& tile) {
    if (self) self->openLink(tile);
  };
  actions.openSample = [self](const home::InspirationSample& sample) {
    if (self) spawn(self->openSample(sample));
  };
  // A section label adds 10 px of its own above its text, so a gap of 26 before one shows as 36.
  auto gap = [column](int px) { column->addSpacing(px); };
  column->addWidget(home::buildHeroCard(ko, displayIdentity()));
  gap(22);
  column->addWidget(
      home::buildSectionLabel(ko ? QStringLiteral("시작하기") : QStringLiteral("Get Started")));
  gap(10);
  column->addWidget(home::buildNavGrid(ko, actions));
  gap(26);
  column->addWidget(
      home::buildSectionLabel(ko ? QStringLiteral("사용 방법") : QStringLiteral("How It Works")));
  gap(10);
  column->addWidget(home::buildHowToCard(ko));
  gap(12);
  column->addWidget(home::buildLinkTiles(ko, actions));
  gap(26);
  column->addWidget(home::buildInspirationSection(ko, actions));
  gap(26);
  column->addWidget(
      home::buildSectionLabel(ko ? QStringLiteral("철학 기반") : QStringLiteral("Philosophy")));
  gap(10);
  column->addWidget(home::buildPhilosophyCard(ko));
  // Takes up the spare height when the viewport is taller than the content, so the sections stay
  // at the top and are not pulled apart.
  column->addStretch(1);

  // Taking the old body out first matters: setWidget() would otherwise delete it at once. With
  // deleteLater() a handler still running inside it can finish.
  QWidget* old = scroll_->takeWidget();
  scroll_->setWidget(body);
  body_ = body;
  if (old) old->deleteLater();
  // The bar clamps the value to its current range, so a shorter body may end up at its maximum.
  scroll_->verticalScrollBar()->setValue(scrollValue);
}

// Hands the sign-out flow its steps as functions. The sign-out step needs only the container and
// can go on after the page is gone; the steps that navigate or show a message go through the page.
QCoro::Task<> HomePage::signOutFromMenu() {
  QPointer<HomePage> self(this);
  ProviderContainer* container = &container_;
  home::SignOutFlowParts parts;
  parts.signOut = [container]() -> QCoro::Task<> {
    // The local shared pointer keeps the service alive across the await.
    const std::shared_ptr<AuthService> auth = container->read(authServiceProvider);
    co_await auth->signOut();
  };
  parts.stillShown = [self] { return !self.isNull(); };
  // Looks the router up through the page at the time of the call, whereas openSample() keeps a
  // pointer to the router itself.
  parts.go = [self](QString location) {
    if (router::Router* router = router::Router::of(self)) router->go(location);
  };
  parts.showMessage = [self](QString text) { MessageBar::show(self, text); };
  co_await home::handleSignOut(korean(), std::move(parts));
}

// Gathers the steps at once, while the page exists, and returns the flow's task without being a
// coroutine itself. The sample is taken by value and moved on, so the flow does not depend on the
// card that was tapped.
QCoro::Task<> HomePage::openSample(home::InspirationSample sample) {
  QPointer<HomePage> self(this);
  // Taken now: after the sign-out this page may be gone, and the flow still navigates.
  QPointer<router::Router> router = router::Router::of(this);
  ProviderContainer* container = &container_;
  const bool ko = korean();
  home::SampleFlowParts parts;
  parts.signedInUser = [container]() -> std::optional<firebase::AuthUser> {
    const auto value = container->read(authStateProvider).valueOrNone();
    // A missing value and a missing user both come out as nullopt, so the flow sees them as the
    // same case.
    return value ? *value : std::nullopt;
  };
  // Answers no when the page is gone, since the dialog is opened on it. The page may also be
  // deleted while the dialog is open, so only the result is used after the await. Any result other
  // than Accepted counts as no.
  parts.confirmSignOut = [self, ko]() -> QCoro::Task<bool> {
    if (!self) co_return false;
    auto* dialog = new DialogFrame(self, ko ? QStringLiteral("샘플 루틴을 열까요?")
                                            : QStringLiteral("Open This Sample Routine?"));
    dialog->setObjectName(QStringLiteral("home.sampleDialog"));
    dialog->setIcon(QStringLiteral("verified_user"));
    dialog->setMessage(ko ? QStringLiteral("현재 계정을 안전하게 로그아웃한 뒤 읽기 전용 샘플로 "
                                           "이동합니다. 기존 서버 데이터는 변경되지 않습니다.")
                          : QStringLiteral("We will safely sign out of the current account, then "
                                           "open a read-only sample. Existing server data will "
                                           "not be changed."));
    dialog->addButton(ko ? QStringLiteral("취소") : QStringLiteral("Cancel"),
                      DialogFrame::Role::cancel);
    QPushButton* confirm = dialog->addButton(
        ko ? QStringLiteral("로그아웃 후 보기") : QStringLiteral("Sign Out & View"),
        DialogFrame::Role::accept);
    confirm->setIcon(AppIcons::icon(QStringLiteral("logout"), ThemeScope::of(self).primary, 18));
    const int result = co_await DialogFrame::run(dialog);
    co_return result == QDialog::Accepted;
  };
  parts.signOut = [container]() -> QCoro::Task<> {
    const std::shared_ptr<AuthService> auth = container->read(authServiceProvider);
    co_await auth->signOut();
  };
  parts.stillShown = [self] { return !self.isNull(); };
  parts.go = [router](QString location) {
    if (router) router->go(location);
  };
  return home::openSample(std::move(sample), ko, std::move(parts));
}

// Settles the language, the brightness and the title at the moment of the tap; a later theme
// change does not alter the address handed to the opened page.
void HomePage::openLink(const home::LinkTile& tile) {
  const bool ko = korean();
  const bool dark = ThemeScope::of(this).brightness == Brightness::dark;
  const QString url = home::linkTileUrl(tile, ko, dark);
  const QString title = tile.title.in(ko);
  router::Router* router = router::Router::of(this);
  if (!router) return;
  ProviderContainer* container = &container_;
  // The factory holds copies of the two strings and the container's address, but neither this page
  // nor the tile, so it does not need them when it runs.
  router->pushWidget([container, url, title] { return new LegalPage(*container, url, title); },
                     QStringLiteral("legal"));
}

}  // namespace vt
