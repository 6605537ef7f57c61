/*
 * Renders icons as text: the icon font replaces a ligature name with its glyph, which is painted
 * into a pixmap.
 */
#include "core/theme/app_icons.h"

#include "core/theme/app_fonts.h"

#include <QPainter>

namespace vt {

QPixmap AppIcons::pixmap(const QString& name, const QColor& color, int size, qreal ratio) {
  // Size 18 at ratio 2 allocates 36 x 36 device pixels, while drawing below still uses 18 logical
  // units.
  QPixmap pixmap(QSize(size, size) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(color);
  painter.setFont(AppFonts::iconFont(size));
  painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, name);
  return pixmap;
}

QIcon AppIcons::icon(const QString& name, const QColor& color, int size) {
  QIcon icon;
  icon.addPixmap(pixmap(name, color, size, 1.0));
  icon.addPixmap(pixmap(name, color, size, 2.0));
  return icon;
}

}  // namespace vt
