/*
 * Builds and paints a rounded, amber-tinted notice whose button pushes a route on the router above
 * it. The constructor lays out the icon, texts and button once, in the language given to it.
 * Colours are kept apart in applyTheme, which runs at the end of construction and again at each
 * palette change. The box itself is no widget: paintEvent draws it behind the children, so the
 * layout margins and the painted rectangle have to agree.
 */
#include "core/widgets/google_calendar_reconnect_banner.h"

#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "platform/router/router.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace vt {
namespace {

QColor withAlpha(QColor color, double opacity) {
  color.setAlphaF(opacity);
  return color;
}

}  // namespace

QColor GoogleCalendarReconnectBanner::amber(bool darkTheme) {
  return QColor::fromRgba(darkTheme ? 0xFFFFD54F : 0xFFFF8F00);
}

GoogleCalendarReconnectBanner::GoogleCalendarReconnectBanner(bool isKorean, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("reconnectBanner"));
  auto* outer = new QVBoxLayout(this);
  // The 16 px gap below the box is part of the banner.
  outer->setContentsMargins(0, 0, 0, 16);
  auto* box = new QVBoxLayout();
  box->setContentsMargins(16, 14, 16, 14);
  box->setSpacing(8);
  auto* first = new QHBoxLayout();
  first->setSpacing(8);
  icon_ = new QLabel(this);
  first->addWidget(icon_);
  title_ = new QLabel(isKorean ? QStringLiteral("Google Calendar 연동이 끊어졌어요")
                               : QStringLiteral("Google Calendar connection needs attention"),
                      this);
  title_->setObjectName(QStringLiteral("reconnectBanner.title"));
  title_->setWordWrap(true);
  QFont titleFont = title_->font();
  titleFont.setPixelSize(14);
  titleFont.setWeight(QFont::DemiBold);
  title_->setFont(titleFont);
  first->addWidget(title_, 1);
  box->addLayout(first);
  body_ = new QLabel(
      isKorean ? QStringLiteral("다시 연결하기 전까지 자동 동기화가 중단됩니다. 그동안의 변경 "
                                "내역은 안전하게 대기 중이며, 재연결하면 이어서 반영됩니다.")
               : QStringLiteral("Automatic sync is paused until you reconnect. Your changes are "
                                "safely queued and will resume once you reconnect."),
      this);
  body_->setObjectName(QStringLiteral("reconnectBanner.body"));
  body_->setWordWrap(true);
  QFont bodyFont = body_->font();
  bodyFont.setPixelSize(12);
  body_->setFont(bodyFont);
  box->addWidget(body_);
  button_ = new QPushButton(
      isKorean ? QStringLiteral("지금 다시 연결하기 →") : QStringLiteral("Reconnect now →"), this);
  button_->setObjectName(QStringLiteral("reconnectBanner.button"));
  button_->setCursor(Qt::PointingHandCursor);
  button_->setMinimumHeight(36);
  box->addWidget(button_);
  outer->addLayout(box);
  // The router is looked up at the click, not at construction, so the banner can be built before
  // it is placed below one; without a router the click does nothing.
  connect(button_, &QPushButton::clicked, this, [this] {
    if (router::Router* router = router::Router::of(this)) {
      router->push(QStringLiteral("/integrations"));
    }
  });
  applyTheme();
}

// Palettes are set on the children and not on the banner, so calling this from changeEvent does
// not set off another palette change here.
void GoogleCalendarReconnectBanner::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const QColor color = amber(theme.brightness == Brightness::dark);
  icon_->setPixmap(
      AppIcons::pixmap(QStringLiteral("sync_problem"), color, 20, devicePixelRatioF()));
  QPalette titlePalette = palette();
  titlePalette.setColor(QPalette::WindowText, theme.onSurface);
  title_->setPalette(titlePalette);
  QPalette bodyPalette = palette();
  bodyPalette.setColor(QPalette::WindowText, withAlpha(theme.onSurface, 0.7));
  body_->setPalette(bodyPalette);
  button_->setIcon(AppIcons::icon(QStringLiteral("link"), color, 18));
  // HexArgb keeps the alpha in the style sheet: the dark amber at half opacity becomes #80ffd54f,
  // while the default name() would drop the 80 and draw a solid border.
  button_->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; border: 1px solid %2; border-radius: 8px; "
                     "background: transparent; padding: 6px 12px; }")
          .arg(color.name(QColor::HexArgb), withAlpha(color, 0.5).name(QColor::HexArgb)));
  // The tint and outline depend on the theme too, but are drawn by paintEvent, so the banner needs
  // its own repaint.
  update();
}

void GoogleCalendarReconnectBanner::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) applyTheme();
  QWidget::changeEvent(event);
}

void GoogleCalendarReconnectBanner::paintEvent(QPaintEvent*) {
  const bool dark = ThemeScope::of(this).brightness == Brightness::dark;
  const QColor color = amber(dark);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel on each side centres the 1 px outline on whole pixels. The bottom also leaves out
  // the 16 px gap of the outer layout: in a banner 100 px high the box runs from 0.5 to 83.5.
  // Change both values together.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -16.5);
  QPainterPath path;
  path.addRoundedRect(box, 12, 12);
  painter.fillPath(path, withAlpha(color, dark ? 0.12 : 0.08));
  painter.setPen(QPen(withAlpha(color, 0.35), 1));
  painter.drawPath(path);
}

}  // namespace vt
