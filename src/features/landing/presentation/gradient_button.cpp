/*
 * Paints the hero's button by hand: the pill, its gradient, the text and the arrow come from the
 * widget's size, its font and the phase v_. The animation callback moves v_ and asks for a
 * repaint, and the enter and leave events ask for one too. sizeHint reserves room for the same gap
 * and arrow that paintEvent draws, so those numbers must change together.
 */
#include "features/landing/presentation/gradient_button.h"

#include "core/theme/app_icons.h"
#include "features/landing/application/landing_content.h"
#include "features/landing/application/landing_layout.h"
#include "features/landing/application/landing_motion.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vt::landing {

GradientButton::GradientButton(const QString& text, bool animate, QWidget* parent)
    : QAbstractButton(parent) {
  setText(text);
  setObjectName(QStringLiteral("landing.heroCta"));
  setCursor(Qt::PointingHandCursor);
  QFont f = font();
  f.setPixelSize(16);
  f.setWeight(QFont::DemiBold);
  setFont(f);
  // A ping-pong value 0 -> 1 -> 0 over 8 s, without end; without animations it stays at 0.
  if (animate) {
    startPingPong(this, 4000, [this](double v) {
      v_ = v;
      update();
    });
  }
}

QSize GradientButton::sizeHint() const {
  // 28 is the gap of 8 plus the arrow of 20 in paintEvent; the other 60 leave 30 on each side of
  // the content.
  return {fontMetrics().horizontalAdvance(text()) + 28 + 24 + 36, 52};
}

void GradientButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const GradientLine line = heroGradient(v_);
  // Maps -1..1 on both axes to the box: (0, 0) is its centre and (1, 1) its lower right corner.
  const auto at = [&box](double x, double y) {
    return QPointF(box.center().x() + x * box.width() / 2, box.center().y() + y * box.height() / 2);
  };
  QLinearGradient gradient(at(line.x1, line.y1), at(line.x2, line.y2));
  gradient.setColorAt(0, heroIndigo());
  gradient.setColorAt(0.5, heroCyan());
  gradient.setColorAt(1, heroViolet());
  QPainterPath path;
  path.addRoundedRect(box, box.height() / 2, box.height() / 2);
  painter.fillPath(path, gradient);
  if (underMouse()) painter.fillPath(path, QColor(255, 255, 255, 28));
  painter.setPen(Qt::white);
  painter.setFont(font());
  const int textWidth = fontMetrics().horizontalAdvance(text());
  // Text, gap and arrow are centred as one group.
  const double left = (width() - textWidth - 8 - 20) / 2.0;
  painter.drawText(QRectF(left, 0, textWidth + 2, height()), Qt::AlignVCenter, text());
  painter.drawPixmap(
      QPointF(left + textWidth + 8, (height() - 20) / 2.0),
      AppIcons::pixmap(QStringLiteral("arrow_forward"), Qt::white, 20, devicePixelRatioF()));
}

void GradientButton::enterEvent(QEnterEvent* e) {
  // The hover tint is read from underMouse() while painting, so entering and leaving just need a
  // repaint.
  update();
  QAbstractButton::enterEvent(e);
}

void GradientButton::leaveEvent(QEvent* e) {
  update();
  QAbstractButton::leaveEvent(e);
}

}  // namespace vt::landing
