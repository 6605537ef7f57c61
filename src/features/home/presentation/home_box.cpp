/*
 * Paints a rounded box from the theme in force and makes it a button only when its style asks for
 * that. Its geometry comes from the layout set on it, so the children decide its size. Theme
 * changes arrive as events: event() runs the recolor callback for the children and asks for a
 * repaint, and paintEvent() looks the theme up afresh, so the box keeps no resolved theme colours
 * of its own.
 */
#include "features/home/presentation/home_box.h"

#include "core/theme/theme_scope.h"
#include "features/home/application/home_content.h"

#include <QEvent>
#include <QLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vt::home {

QColor withOpacity(QColor color, double opacity) {
  color.setAlphaF(opacity);
  return color;
}

HomeBox::HomeBox(Style style, QWidget* parent) : QAbstractButton(parent), style_(std::move(style)) {
  if (style_.clickable) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
  } else {
    setFocusPolicy(Qt::NoFocus);
  }
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void HomeBox::setRecolor(std::function<void(const ThemeData&)> recolor) {
  recolor_ = std::move(recolor);
  if (recolor_) recolor_(ThemeScope::of(this));
}

bool HomeBox::hasHeightForWidth() const { return layout() && layout()->hasHeightForWidth(); }

int HomeBox::heightForWidth(int width) const {
  return layout() ? layout()->totalHeightForWidth(width) : QAbstractButton::heightForWidth(width);
}

QSize HomeBox::sizeHint() const {
  return layout() ? layout()->totalSizeHint() : QAbstractButton::sizeHint();
}

QSize HomeBox::minimumSizeHint() const {
  return layout() ? layout()->totalMinimumSize() : QAbstractButton::minimumSizeHint();
}

bool HomeBox::event(QEvent* event) {
  // Polish comes before the box is first shown, by then normally inside its parent; setRecolor()
  // may have run while it had no parent and seen another theme.
  if ((event->type() == QEvent::Polish || event->type() == QEvent::PaletteChange) && recolor_) {
    recolor_(ThemeScope::of(this));
    update();
  }
  return QAbstractButton::event(event);
}

void HomeBox::mousePressEvent(QMouseEvent* event) {
  // An ignored press goes on to the parent, and the base class does not see it, so the mouse
  // cannot press the box down or make it emit clicked().
  if (!style_.clickable) {
    event->ignore();
    return;
  }
  QAbstractButton::mousePressEvent(event);
}

void HomeBox::mouseReleaseEvent(QMouseEvent* event) {
  if (!style_.clickable) {
    event->ignore();
    return;
  }
  QAbstractButton::mouseReleaseEvent(event);
}

void HomeBox::paintEvent(QPaintEvent*) {
  const ThemeData& theme = ThemeScope::of(this);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // The half-pixel inset puts the 1 px border on pixel centres, so the line stays sharp and inside
  // the widget.
  path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), style_.radius, style_.radius);
  if (style_.brandGradient) {
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, QColor::fromRgba(kBrandGradientStart));
    gradient.setColorAt(1, QColor::fromRgba(kBrandGradientEnd));
    painter.fillPath(path, gradient);
  } else if (style_.fill) {
    painter.fillPath(path, style_.fill(theme));
  }
  if (style_.clickable && (underMouse() || isDown())) {
    painter.fillPath(path, withOpacity(theme.onSurface, isDown() ? 0.08 : 0.04));
  }
  QColor border = style_.border ? style_.border(theme) : QColor();
  // Keyboard focus replaces the style's border and shows even on a box that has none.
  if (style_.clickable && hasFocus()) border = theme.primary;
  if (border.isValid()) {
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);
  }
}

}  // namespace vt::home
