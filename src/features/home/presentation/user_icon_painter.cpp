/*
 * Draws a round user glyph with QPainter, its shapes scaled from one radius taken from the canvas
 * width, and can run that same drawing on a fresh transparent pixmap.
 */
#include "features/home/presentation/user_icon_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <numbers>

namespace vt::home {

void paintUserIcon(QPainter& painter, const QSizeF& size, const QColor& color) {
  const double w = size.width();
  const double h = size.height();
  const QPointF centre(w / 2, h / 2);
  // The 1 px inset leaves room for the outer stroke: at w = 20, r is 9 and the 1.5 px pen reaches
  // 9.75, inside the half width of 10.
  const double r = w / 2 - 1;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(color, 1.5));
  painter.drawEllipse(centre, r, r);
  painter.setPen(QPen(color, 1.2));
  painter.drawEllipse(QPointF(w / 2, h / 2 - 0.15 * r), 0.3 * r, 0.3 * r);
  // Angles turn clockwise on screen from the positive x axis; QPainterPath counts them
  // counter-clockwise in degrees, hence the signs.
  const double toDegrees = 180.0 / std::numbers::pi;
  const QRectF oval(QPointF(w / 2 - 0.5 * r, h / 2 + 0.1 * r),
                    QPointF(w / 2 + 0.5 * r, h / 2 + 0.9 * r));
  QPainterPath shoulders;
  // -3.14 rad is about -179.9 degrees, the oval's left end; the equal negative sweep then runs
  // clockwise over the top to the right end.
  shoulders.arcMoveTo(oval, -3.14 * toDegrees);
  shoulders.arcTo(oval, -3.14 * toDegrees, -3.14 * toDegrees);
  painter.drawPath(shoulders);
  painter.restore();
}

QPixmap userIconPixmap(const QColor& color, int size, qreal ratio) {
  // The buffer is in device pixels: size 20 at ratio 2 gives 40 x 40, and the ratio set next lets
  // the painter keep using logical units.
  QPixmap pixmap(QSize(size, size) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paintUserIcon(painter, QSizeF(size, size), color);
  return pixmap;
}

}  // namespace vt::home
