/*
 * Builds the calendar integrations screen and keeps it in step with the account, the connected
 * flag and the language. The constructor creates the widgets once; afterwards render sets what is
 * visible and enabled, retranslate the texts and applyTheme the colours. Presses start coroutines
 * that call the controller, with `toggling_` and `syncing_` marking work in progress; both must be
 * updated before render is called, as it derives the controls from them. The coroutines check that
 * the page still exists after waiting, before they touch it again.
 */
#include "features/integrations/presentation/integrations_settings_page.h"

#include "core/external_sync/google_calendar_providers.h"
#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/app_bar.h"
#include "core/widgets/message_bar.h"
#include "core/widgets/toggle_switch.h"
#include "data/repositories/planner_repository_providers.h"
#include "features/integrations/application/integrations_controller.h"
#include "features/integrations/application/integrations_texts.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {
namespace {

// Takes the colour by value, so the theme's own colour is not altered.
QColor withAlpha(QColor color, double opacity) {
  color.setAlphaF(opacity);
  return color;
}

// The theme's error container: a soft error tint on the card surface, and the text on it.
QColor errorContainer(const ThemeData& theme) {
  return lerpColor(theme.colors().cardSurface, theme.error,
                   theme.brightness == Brightness::dark ? 0.22 : 0.12);
}

// Text moves away from the container's tint, towards white in a dark theme and black in a light
// one, to stay readable on it.
QColor onErrorContainer(const ThemeData& theme) {
  return theme.brightness == Brightness::dark ? lerpColor(theme.error, QColor(Qt::white), 0.55)
                                              : lerpColor(theme.error, QColor(Qt::black), 0.35);
}

// A rounded card: the card surface with a subtle border, or the error container.
class Card : public QWidget {
 public:
  Card(const char* name, bool error, QWidget* parent) : QWidget(parent), error_(error) {
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_StyledBackground, false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Colours are looked up at each paint, so a theme change needs no more than an update() of the
    // card.
    const ThemeData& theme = ThemeScope::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset centres the 1 px border inside the widget: at a width of 100 the path
    // runs from 0.5 to 99.5 and the stroke covers 0 to 100.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(path, error_ ? errorContainer(theme) : theme.colors().cardSurface);
    painter.setPen(QPen(error_ ? withAlpha(theme.error, 0.35) : theme.colors().borderSubtle, 1));
    painter.drawPath(path);
  }

 private:
  bool error_;
};

// `name` may be null for a label without an object name. Plain text format keeps any markup in a
// text from being interpreted.
QLabel* label(QWidget* parent, const char* name, int pixelSize, QFont::Weight weight, bool wrap) {
  auto* l = new QLabel(parent);
  if (name) l->setObjectName(QString::fromLatin1(name));
  QFont font = l->font();
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  l->setFont(font);
  l->setWordWrap(wrap);
  l->setTextFormat(Qt::PlainText);
  return l;
}

// The small spinner shown in place of the sync icon: a three-quarter arc turned by `angle`.
QIcon spinnerIcon(const QColor& color, int angle, qreal ratio) {
  const int size = 18;
  QPixmap pixmap(QSize(size, size) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
  // Qt counts arcs in sixteenths of a degree, counter-clockwise. The negated start makes a growing
  // angle turn clockwise: 24 gives -384, and the span of 4320 is 270 degrees.
  painter.drawArc(QRectF(2, 2, size - 4, size - 4), -angle * 16, 270 * 16);
  return QIcon(pixmap);
}

}  // namespace

// Plain pointers to widgets that their Qt parents own; deleting this struct deletes none of them.
struct IntegrationsSettingsPage::Widgets {
  AppBar* appBar = nullptr;
  QScrollArea* scroll = nullptr;
  QWidget* column = nullptr;
  Card* demoNotice = nullptr;
  QLabel* demoText = nullptr;
  Card* google = nullptr;
  QLabel* googleIcon = nullptr;
  QLabel* googleTitle = nullptr;
  ToggleSwitch* googleSwitch = nullptr;
  QLabel* googleHelp = nullptr;
  QProgressBar* progress = nullptr;
  QPushButton* syncToday = nullptr;
  Card* apple = nullptr;
  QLabel* appleIcon = nullptr;
  QLabel* appleTitle = nullptr;
  ToggleSwitch* appleSwitch = nullptr;
  QLabel* appleNote = nullptr;
  QTimer* spinner = nullptr;
  // In degrees, from 0 to 359. It is not reset between syncs, so the spinner resumes where it last
  // stopped.
  int spinnerAngle = 0;
};

IntegrationsSettingsPage::IntegrationsSettingsPage(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), w_(new Widgets) {
  setObjectName(QStringLiteral("integrations.page"));
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  w_->appBar = new AppBar(QStringLiteral("integrations"), this);
  // The backRequested handler below decides where to go, including when there is nothing to pop.
  w_->appBar->setPopsOnBack(false);
  layout->addWidget(w_->appBar);

  w_->scroll = new QScrollArea(this);
  w_->scroll->setFrameShape(QFrame::NoFrame);
  w_->scroll->setWidgetResizable(true);
  w_->scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* body = new QWidget(w_->scroll);
  body->setAutoFillBackground(false);
  auto* centre = new QHBoxLayout(body);
  centre->setContentsMargins(0, 16, 0, 24);
  // Equal stretches on both sides centre the column, whose width relayout fixes.
  centre->addStretch(1);
  w_->column = new QWidget(body);
  centre->addWidget(w_->column, 0, Qt::AlignTop);
  centre->addStretch(1);
  auto* column = new QVBoxLayout(w_->column);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);

  // The notice card of demo accounts.
  w_->demoNotice = new Card("integrations.demoNotice", true, w_->column);
  auto* demoLayout = new QHBoxLayout(w_->demoNotice);
  demoLayout->setContentsMargins(16, 14, 16, 14);
  w_->demoText = label(w_->demoNotice, "integrations.demoNotice.text", 14, QFont::Normal, true);
  demoLayout->addWidget(w_->demoText, 1);
  column->addWidget(w_->demoNotice);

  // Google Calendar.
  w_->google = new Card("integrations.google", false, w_->column);
  auto* google = new QVBoxLayout(w_->google);
  google->setContentsMargins(16, 14, 16, 16);
  google->setSpacing(10);
  auto* googleRow = new QHBoxLayout();
  googleRow->setSpacing(12);
  w_->googleIcon = new QLabel(w_->google);
  googleRow->addWidget(w_->googleIcon);
  w_->googleTitle = label(w_->google, "integrations.google.title", 16, QFont::DemiBold, false);
  w_->googleTitle->setText(QStringLiteral("Google Calendar"));
  googleRow->addWidget(w_->googleTitle, 1);
  w_->googleSwitch = new ToggleSwitch(w_->google);
  w_->googleSwitch->setObjectName(QStringLiteral("integrations.google.switch"));
  w_->googleSwitch->setAccessibleName(QStringLiteral("Google Calendar"));
  googleRow->addWidget(w_->googleSwitch);
  google->addLayout(googleRow);
  w_->googleHelp = label(w_->google, "integrations.google.help", 13, QFont::Normal, true);
  google->addWidget(w_->googleHelp);
  w_->progress = new QProgressBar(w_->google);
  w_->progress->setObjectName(QStringLiteral("integrations.google.progress"));
  // An equal minimum and maximum puts the bar in Qt's busy mode, as no progress figure is
  // available.
  w_->progress->setRange(0, 0);
  w_->progress->setTextVisible(false);
  w_->progress->setFixedHeight(4);
  google->addWidget(w_->progress);
  w_->syncToday = new QPushButton(w_->google);
  w_->syncToday->setObjectName(QStringLiteral("integrations.syncToday"));
  w_->syncToday->setMinimumHeight(40);
  w_->syncToday->setIconSize(QSize(18, 18));
  w_->syncToday->setCursor(Qt::PointingHandCursor);
  auto* buttonRow = new QHBoxLayout();
  buttonRow->addWidget(w_->syncToday);
  // The stretch takes the spare width, so the button keeps its natural size at the left.
  buttonRow->addStretch(1);
  google->addLayout(buttonRow);
  column->addWidget(w_->google);

  // Apple Calendar, not available yet.
  w_->apple = new Card("integrations.apple", false, w_->column);
  auto* apple = new QVBoxLayout(w_->apple);
  apple->setContentsMargins(16, 14, 16, 16);
  apple->setSpacing(10);
  auto* appleRow = new QHBoxLayout();
  appleRow->setSpacing(12);
  w_->appleIcon = new QLabel(w_->apple);
  appleRow->addWidget(w_->appleIcon);
  w_->appleTitle = label(w_->apple, "integrations.apple.title", 16, QFont::DemiBold, false);
  w_->appleTitle->setText(QStringLiteral("Apple Calendar"));
  appleRow->addWidget(w_->appleTitle, 1);
  w_->appleSwitch = new ToggleSwitch(w_->apple);
  w_->appleSwitch->setObjectName(QStringLiteral("integrations.apple.switch"));
  w_->appleSwitch->setAccessibleName(QStringLiteral("Apple Calendar"));
  w_->appleSwitch->setChecked(false);
  // render leaves this switch alone, so it stays off and disabled.
  w_->appleSwitch->setEnabled(false);
  appleRow->addWidget(w_->appleSwitch);
  apple->addLayout(appleRow);
  w_->appleNote = label(w_->apple, "integrations.apple.note", 13, QFont::Normal, true);
  apple->addWidget(w_->appleNote);
  column->addWidget(w_->apple);
  column->addStretch(1);

  w_->scroll->setWidget(body);
  // Installed once the scroll area and the column exist, because the filter and relayout use both
  // without checking them.
  w_->scroll->viewport()->installEventFilter(this);
  layout->addWidget(w_->scroll, 1);

  w_->spinner = new QTimer(this);
  w_->spinner->setInterval(40);
  connect(w_->spinner, &QTimer::timeout, this, [this] {
    // 15 steps of 24 degrees make a full turn, which at 40 ms a step takes about 600 ms.
    w_->spinnerAngle = (w_->spinnerAngle + 24) % 360;
    w_->syncToday->setIcon(
        spinnerIcon(ThemeScope::of(this).primary, w_->spinnerAngle, devicePixelRatioF()));
  });

  connect(w_->appBar, &AppBar::backRequested, this, [this] {
    router::Router* router = router::Router::of(this);
    // Outside a router the back press does nothing.
    if (!router) return;
    if (router->canPop()) {
      router->pop();
    } else {
      // With no earlier page to return to, such as when this one was the entry point, the user
      // still gets out.
      router->go(QStringLiteral("/home"));
    }
  });
  connect(w_->googleSwitch, &ToggleSwitch::clicked, this, [this](bool wanted) {
    // The switch shows the connected flag; the press only asks for the change.
    w_->googleSwitch->setChecked(container_.read(googleCalendarConnectedProvider));
    // The switch moves to its new state through the connected provider's listener, once the
    // controller has changed the flag.
    spawn(setGoogleCalendarEnabled(wanted));
  });
  connect(w_->syncToday, &QPushButton::clicked, this, [this] { spawn(syncTodayNow()); });

  listenWhileAlive(this, container_, localeProvider, [this](const QString&) { retranslate(); });
  listenWhileAlive(this, container_, googleCalendarConnectedProvider, [this](bool) { render(); });
  // A different user can turn demo mode on or off, which changes the notice and the controls.
  listenWhileAlive(this, container_, authStateProvider, [this](const auto&) { render(); });

  // render comes last: it sets the button's enabled state and then refreshes the theme, since the
  // sync icon's colour depends on that state.
  applyTheme();
  retranslate();
  render();
}

// Runs before the QWidget base destructor, which deletes the child widgets themselves.
IntegrationsSettingsPage::~IntegrationsSettingsPage() { delete w_; }

bool IntegrationsSettingsPage::korean() const { return isKorean(container_.read(localeProvider)); }

bool IntegrationsSettingsPage::demo() const {
  return container_.read(integrationsControllerProvider)->isDemoAccount();
}

// Recomputes every state-dependent control from the providers and the two progress markers, so it
// can be called at any time and any number of times. Callers change the state first and then call
// this, rather than setting controls directly.
void IntegrationsSettingsPage::render() {
  const bool isDemo = demo();
  const bool connected = container_.read(googleCalendarConnectedProvider);
  w_->demoNotice->setVisible(isDemo);
  w_->googleSwitch->setChecked(connected);
  w_->googleSwitch->setEnabled(!isDemo && !toggling());
  w_->progress->setVisible(toggling());
  // Needs a connected, non-demo account with neither a sync nor a connection change running, so an
  // export cannot be started from here while the connection is being changed.
  w_->syncToday->setEnabled(!isDemo && connected && !syncing_ && !toggling());
  if (syncing_) {
    // render can run again during a sync; the check keeps it from restarting the timer's interval.
    // The first frame is drawn at once rather than 40 ms later.
    if (!w_->spinner->isActive()) {
      w_->spinner->start();
      w_->syncToday->setIcon(
          spinnerIcon(ThemeScope::of(this).primary, w_->spinnerAngle, devicePixelRatioF()));
    }
  } else {
    w_->spinner->stop();
    // Must follow the setEnabled call above, because applyTheme picks the icon colour from the
    // button's enabled state. It also replaces the last spinner frame with the sync icon.
    applyTheme();
  }
}

// Safe to repeat on each locale change. The two calendar names are missing here because the
// constructor sets them once for both languages.
void IntegrationsSettingsPage::retranslate() {
  const IntegrationsTexts texts{korean()};
  w_->appBar->setTitle(texts.title());
  w_->appBar->setBackToolTip(korean() ? QStringLiteral("뒤로") : QStringLiteral("Back"));
  w_->demoText->setText(texts.demoNotice());
  w_->googleHelp->setText(texts.googleHelp());
  w_->syncToday->setText(texts.syncTodayButton());
  w_->appleNote->setText(texts.appleComingSoon());
}

void IntegrationsSettingsPage::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  const qreal ratio = devicePixelRatioF();
  w_->googleIcon->setPixmap(
      AppIcons::pixmap(QStringLiteral("calendar_month"), theme.primary, 28, ratio));
  w_->appleIcon->setPixmap(
      AppIcons::pixmap(QStringLiteral("calendar_month"), colors.textMuted, 28, ratio));

  // Each palette starts as a copy of the page's and changes only WindowText, the role a QLabel
  // draws its text with.
  QPalette secondary = palette();
  secondary.setColor(QPalette::WindowText, colors.textSecondary);
  w_->googleHelp->setPalette(secondary);
  w_->appleNote->setPalette(secondary);
  QPalette muted = palette();
  muted.setColor(QPalette::WindowText, colors.textMuted);
  w_->appleTitle->setPalette(muted);
  QPalette onError = palette();
  onError.setColor(QPalette::WindowText, onErrorContainer(theme));
  w_->demoText->setPalette(onError);

  w_->progress->setStyleSheet(
      QStringLiteral("QProgressBar { border: none; border-radius: 2px; background: %1; }"
                     "QProgressBar::chunk { border-radius: 2px; background: %2; }")
          .arg(colors.borderSubtle.name(QColor::HexArgb), theme.primary.name(QColor::HexArgb)));
  // HexArgb keeps the alpha in the style sheet: the border at opacity 0.5 begins with #80, where a
  // plain RGB name would turn it opaque.
  w_->syncToday->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; border: 1px solid %2; border-radius: 20px; "
                     "background: transparent; padding: 8px 18px; }"
                     "QPushButton:hover { background: %3; }"
                     "QPushButton:disabled { color: %4; border-color: %5; }")
          .arg(theme.primary.name(QColor::HexArgb),
               withAlpha(theme.primary, 0.5).name(QColor::HexArgb),
               withAlpha(theme.primary, 0.08).name(QColor::HexArgb),
               colors.textMuted.name(QColor::HexArgb), colors.borderSubtle.name(QColor::HexArgb)));
  // During a sync the timer supplies the icon, so a theme change must not put the still one in its
  // place.
  if (!syncing_) {
    const bool enabled = w_->syncToday->isEnabled();
    w_->syncToday->setIcon(
        AppIcons::icon(QStringLiteral("sync"), enabled ? theme.primary : colors.textMuted, 18));
  }
  // The cards take no palette or style sheet from here; they need a repaint to pick up the new
  // colours.
  w_->demoNotice->update();
  w_->google->update();
  w_->apple->update();
}

void IntegrationsSettingsPage::relayout() {
  // Measures the viewport rather than the page, so a visible vertical scroll bar is already taken
  // off the width.
  w_->column->setFixedWidth(integrationsContentWidth(w_->scroll->viewport()->width()));
}

bool IntegrationsSettingsPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == w_->scroll->viewport() && event->type() == QEvent::Resize) relayout();
  // The resize is observed but not consumed, so the scroll area still handles it.
  return QWidget::eventFilter(watched, event);
}

// applyTheme changes palettes and style sheets on child widgets only. Setting either on the page
// itself there would send a new change event here and recurse.
void IntegrationsSettingsPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyTheme();
}

QCoro::Task<> IntegrationsSettingsPage::setGoogleCalendarEnabled(bool on) {
  if (demo()) co_return;
  // The page can be destroyed while the controller is waiting; this pointer then turns null.
  QPointer<IntegrationsSettingsPage> self(this);
  // The shared pointer held here keeps the controller alive for the whole wait, even if the page
  // goes away.
  std::shared_ptr<IntegrationsController> controller =
      container_.read(integrationsControllerProvider);
  // A count rather than a flag, because the reconnect action can start a second run during the
  // first, and the one that ends first must not hide the other's progress.
  ++toggling_;
  render();
  std::exception_ptr failure;
  // Starts true so that a disconnect or an exception does not bring up the connect notice; only a
  // connect that returns false does.
  bool connected = true;
  try {
    if (on) {
      connected = co_await controller->connectGoogleCalendar();
    } else {
      co_await controller->disconnectGoogleCalendar();
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // With the page gone no member may be touched, not even the count, but an error is still passed
  // on.
  if (!self) {
    if (failure) std::rethrow_exception(failure);
    co_return;
  }
  --toggling_;
  render();
  if (on && !connected) MessageBar::show(this, IntegrationsTexts{korean()}.connectFailed());
  // Rethrown only after the count and the controls are restored, so an error does not leave the
  // switch disabled.
  if (failure) std::rethrow_exception(failure);
}

QCoro::Task<> IntegrationsSettingsPage::syncTodayNow() {
  // The controller would throw for a demo account, so it is not asked. The syncing check drops a
  // second request while one is running.
  if (demo() || syncing_) co_return;
  QPointer<IntegrationsSettingsPage> self(this);
  std::shared_ptr<IntegrationsController> controller =
      container_.read(integrationsControllerProvider);
  syncing_ = true;
  render();
  // Stays empty when the export as a whole threw, which sets that case apart from a result with
  // failed blocks.
  std::optional<SyncTodayBlocksResult> result;
  QString error;
  try {
    result = co_await controller->syncTodayBlocks();
  } catch (...) {
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  const IntegrationsTexts texts{korean()};
  // Three outcomes: an error with no counts, a result that asks for a reconnect, and a finished
  // run. Four blocks with one expired connection take the second branch and show 3 and 1, while
  // four with one ordinary failure take the third.
  if (!result) {
    MessageBar::show(this, texts.syncFailed(error));
  } else if (result->needsReconnect) {
    MessageBar::showPersistent(this, texts.syncNeedsReconnect(*result), texts.reconnectAction(),
                               [self] {
                                 // The notice persists and its action may be pressed much later,
                                 // so the page is checked again at that moment.
                                 if (self) spawn(self->setGoogleCalendarEnabled(true));
                               });
  } else {
    MessageBar::show(this, texts.syncDone(*result));
  }
  // Cleared before render, which then stops the spinner, brings back the sync icon and enables the
  // button again if the account is still connected.
  syncing_ = false;
  render();
}

}  // namespace vt
