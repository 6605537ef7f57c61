/*
 * Paints a rounded, bordered card, reading the theme colours at each paint.
 */
#include "features/landing/presentation/card_panel.h"

#include "core/theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

namespace vt::landing {

CardPanel::CardPanel(QWidget* parent, double radius) : QWidget(parent), radius_(radius) {}

void CardPanel::paintEvent(QPaintEvent*) {
  const AppSemanticColors& colors = semanticColors(this);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // Half a pixel inward centres the one-pixel border on the pixel grid, so its straight edges stay
  // sharp and inside the widget.
  path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
  painter.fillPath(path, colors.cardSurface);
  painter.setPen(QPen(colors.borderSubtle, 1));
  painter.drawPath(path);
}

}  // namespace vt::landing
