/*
 * Shows the demo notice as a self-painted rounded box around an icon, a text and a button. Content
 * and look are updated separately: refresh() sets texts and visibility from the demo state and the
 * language, while applyTheme() sets the colours after a palette change. The space below the box
 * belongs to the widget, so it disappears together with the banner.
 */
#include "features/demo/presentation/demo_mode_banner.h"

#include "core/locale/locale_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "features/demo/application/demo_exit.h"
#include "features/demo/data/demo_mode_provider.h"
#include "platform/async/task.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace vt {
namespace {

// Used twice, in the layout's bottom margin and in paintEvent(); both must agree or the content
// would not sit evenly in the box.
constexpr int kGapBelow = 12;

}  // namespace

QString DemoModeBanner::bannerText(const QString& readOnlyMessage, bool isKo) {
  // Both additions begin with a space because the message ends without one.
  return readOnlyMessage +
         (isKo ? QStringLiteral(" 이 기능은 내 플래너 만들기(회원가입) 후에 직접 사용해 보실 수 "
                                "있습니다.")
               : QStringLiteral(" Create your own planner to try editing directly."));
}

DemoModeBanner::DemoModeBanner(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("demo.banner"));
  auto* row = new QHBoxLayout(this);
  // The bottom margin is 10 inside the box plus the 12 below it, 22 in all.
  row->setContentsMargins(14, 10, 10, 10 + kGapBelow);
  row->setSpacing(10);
  icon_ = new QLabel(this);
  row->addWidget(icon_, 0, Qt::AlignTop);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("demo.banner.text"));
  text_->setWordWrap(true);
  // A persona name containing markup is shown literally instead of being interpreted.
  text_->setTextFormat(Qt::PlainText);
  QFont f;
  f.setFamilies(AppTheme::lightTheme().fontFamilies);
  f.setPixelSize(13);
  text_->setFont(f);
  row->addWidget(text_, 1);
  button_ = new QPushButton(this);
  button_->setObjectName(QStringLiteral("demo.banner.button"));
  button_->setCursor(Qt::PointingHandCursor);
  row->addWidget(button_, 0, Qt::AlignVCenter);
  connect(button_, &QPushButton::clicked, this,
          [this] { spawn(runDemoExit(this, container_, /*destinationLogin=*/true)); });
  setVisible(false);
  listenWhileAlive(this, container_, localeProvider, [this](const QString& locale) {
    korean_ = isKorean(locale);
    refresh();
  });
  listenWhileAlive(this, container_, demoModeProvider,
                   [this](const AsyncValue<DemoModeState>&) { refresh(); });
  applyTheme();
}

void DemoModeBanner::refresh() {
  // Reads the state afresh, so either listener can call this without passing anything on.
  const std::optional<DemoModeState> state = container_.read(demoModeProvider).valueOrNone();
  const bool active = state && state->isReadOnly;
  // An inactive banner keeps its old text, which nobody sees while it is hidden.
  if (active) text_->setText(bannerText(state->readOnlyMessage(korean_), korean_));
  button_->setText(korean_ ? QStringLiteral("내 플래너 만들기") : QStringLiteral("Create Planner"));
  setVisible(active);
}

// The style sheets go on the children, not on the banner, so they do not send it another
// PaletteChange. The button of DemoExitButton styles itself and needs a guard for that.
void DemoModeBanner::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  // A pixmap has its colour and pixel density fixed when made, so it is made anew for each theme.
  icon_->setPixmap(
      AppIcons::pixmap(QStringLiteral("visibility"), theme.primary, 20, devicePixelRatioF()));
  text_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.onSurface.name(QColor::HexArgb)));
  button_->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; border: none; background: transparent; "
                     "font-weight: 600; padding: 6px 10px; border-radius: 6px; }"
                     "QPushButton:hover { background: %2; }")
          .arg(theme.primary.name(QColor::HexArgb),
               QColor(theme.primary.red(), theme.primary.green(), theme.primary.blue(), 28)
                   .name(QColor::HexArgb)));
  // The box colours are read only while painting; without a repaint the old ones would stay.
  update();
}

void DemoModeBanner::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) applyTheme();
  QWidget::changeEvent(event);
}

void DemoModeBanner::paintEvent(QPaintEvent*) {
  const ThemeData& theme = ThemeScope::of(this);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps the 1-pixel border, centred on the path, inside the widget. At a
  // height of 100 the box runs from 0.5 to 87.5.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - kGapBelow);
  QPainterPath path;
  path.addRoundedRect(box, 12, 12);
  painter.fillPath(path, theme.primaryContainer);
  QColor border = theme.primary;
  border.setAlphaF(0.5);
  painter.setPen(QPen(border, 1));
  painter.drawPath(path);
}

}  // namespace vt
