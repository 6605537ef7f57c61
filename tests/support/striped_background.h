#pragma once

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace vt::test {

// Opaque white stripes over a gradient, `size` at the pixel ratio `dpr`: a picture drawn over it
// that blends a pixel twice, or in another order than drawing it in one go, shows.
inline QImage stripedBackground(const QSize& size, qreal dpr) {
  QImage image(QSize(static_cast<int>(std::ceil(size.width() * dpr)),
                     static_cast<int>(std::ceil(size.height() * dpr))),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  QLinearGradient g(0, 0, size.width(), size.height());
  g.setColorAt(0, QColor(0x20, 0x60, 0xC0));
  g.setColorAt(0.5, QColor(0xF0, 0xE0, 0x30));
  g.setColorAt(1, QColor(0x10, 0x10, 0x10));
  p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), g);
  for (int x = 0; x < size.width(); x += 7) p.fillRect(QRect(x, 0, 2, size.height()), Qt::white);
  return image;
}

}  // namespace vt::test
