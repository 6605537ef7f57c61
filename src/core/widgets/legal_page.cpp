/*
 * Shows a fixed page and hands its address to the system browser. The constructor builds the
 * widgets, then subscribes retranslate to the locale and calls applyTheme; both write through w_,
 * so the widgets must exist first. The first paint and each button press start the same coroutine,
 * launchExternal, which works only on the container, the address and the launch counter and leaves
 * the widgets alone.
 */
#include "core/widgets/legal_page.h"

#include "core/locale/locale_provider.h"
#include "core/services/url_launcher.h"
#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/app_bar.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

// Holds plain pointers to widgets that the page owns as their Qt parent. Being defined here, it
// keeps their types out of the header.
struct LegalPage::Widgets {
  QLabel* icon = nullptr;
  QLabel* heading = nullptr;
  QLabel* message = nullptr;
  QPushButton* open = nullptr;
  AppBar* appBar = nullptr;
};

LegalPage::LegalPage(ProviderContainer& container, QString url, QString title, QWidget* parent)
    : QWidget(parent),
      container_(container),
      url_(std::move(url)),
      title_(std::move(title)),
      w_(new Widgets) {
  setObjectName(QStringLiteral("legal.page"));
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  w_->appBar = new AppBar(QStringLiteral("legal"), this);
  // The `title` parameter has been moved from by now, so only title_ still holds the text.
  w_->appBar->setTitle(title_);
  layout->addWidget(w_->appBar);

  auto* body = new QVBoxLayout();
  body->setContentsMargins(24, 24, 24, 24);
  body->setSpacing(16);
  body->addStretch(1);
  w_->icon = new QLabel(this);
  w_->icon->setAlignment(Qt::AlignCenter);
  body->addWidget(w_->icon);
  w_->heading = new QLabel(title_, this);
  w_->heading->setObjectName(QStringLiteral("legal.heading"));
  w_->heading->setAlignment(Qt::AlignCenter);
  w_->heading->setWordWrap(true);
  QFont headingFont = w_->heading->font();
  headingFont.setPixelSize(22);
  w_->heading->setFont(headingFont);
  body->addWidget(w_->heading);
  w_->message = new QLabel(this);
  w_->message->setObjectName(QStringLiteral("legal.message"));
  w_->message->setAlignment(Qt::AlignCenter);
  w_->message->setWordWrap(true);
  QFont messageFont = w_->message->font();
  messageFont.setPixelSize(14);
  w_->message->setFont(messageFont);
  body->addWidget(w_->message);
  w_->open = new QPushButton(this);
  w_->open->setObjectName(QStringLiteral("legal.open"));
  w_->open->setCursor(Qt::PointingHandCursor);
  w_->open->setMinimumHeight(40);
  w_->open->setIconSize(QSize(18, 18));
  auto* buttonRow = new QHBoxLayout();
  buttonRow->addStretch(1);
  buttonRow->addWidget(w_->open);
  buttonRow->addStretch(1);
  body->addLayout(buttonRow);
  // With the stretch of 1 above, this puts the content a little above the middle: of 300 px spare
  // height, 100 go above and 200 below.
  body->addStretch(2);
  layout->addLayout(body, 1);

  connect(w_->open, &QPushButton::clicked, this, [this] { spawn(launchExternal()); });
  // The message and the button have no text until retranslate runs, so their wording depends on
  // this subscription.
  listenWhileAlive(this, container_, localeProvider,
                   [this](const QString& locale) { retranslate(locale); });
  applyTheme();
}

// Frees only the struct of pointers; the widgets themselves are deleted afterwards by the QWidget
// destructor.
LegalPage::~LegalPage() { delete w_; }

void LegalPage::retranslate(const QString& locale) {
  const bool ko = isKorean(locale);
  w_->message->setText(ko ? QStringLiteral("이 페이지는 외부 웹 브라우저에서 표시됩니다.")
                          : QStringLiteral("This page is opened in your web browser."));
  w_->open->setText(ko ? QStringLiteral("브라우저에서 다시 열기")
                       : QStringLiteral("Open in Browser"));
}

void LegalPage::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  // The stand-by icon is blue in both themes.
  w_->icon->setPixmap(AppIcons::pixmap(QStringLiteral("open_in_browser"),
                                       QColor::fromRgba(0xFF2196F3), 64, devicePixelRatioF()));
  QPalette secondary = palette();
  secondary.setColor(QPalette::WindowText, colors.textSecondary);
  w_->message->setPalette(secondary);
  QPalette button = palette();
  button.setColor(QPalette::Button, theme.primary);
  button.setColor(QPalette::ButtonText, theme.onPrimary);
  w_->open->setPalette(button);
  w_->open->setIcon(AppIcons::icon(QStringLiteral("launch"), theme.onPrimary, 18));
}

void LegalPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) applyTheme();
  QWidget::changeEvent(event);
}

// The flag is cleared before the launch is scheduled, so later repaints do not open the browser
// again. The zero timer moves the launch out of painting into the event loop, and having the page
// as its context drops the launch if the page is destroyed before then.
void LegalPage::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!firstFrame_) return;
  firstFrame_ = false;
  QTimer::singleShot(0, this, [this] { spawn(launchExternal()); });
}

// The counter goes up before the opener is asked, so refused and failed attempts count too.
// Members are read only before the first co_await; after it the coroutine uses its own copies, the
// shared launcher and the local address.
QCoro::Task<> LegalPage::launchExternal() {
  ++launches_;
  // Nothing on the page changes afterwards, so the page may be gone when the opener answers.
  std::shared_ptr<UrlLauncher> launcher = container_.read(urlLauncherProvider);
  const QUrl url(url_);
  try {
    // A refusal from canLaunchUrl ends the attempt without a log line; only an exception from
    // either call is logged, and it goes no further than this function.
    if (co_await launcher->canLaunchUrl(url)) co_await launcher->launchUrl(url);
  } catch (...) {
    log::debug(QStringLiteral("LegalPage: Could not open browser: ") +
               describeError(std::current_exception()));
  }
}

}  // namespace vt
