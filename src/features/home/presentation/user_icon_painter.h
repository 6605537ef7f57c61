#pragma once

#include <QColor>
#include <QPixmap>
#include <QSizeF>

class QPainter;

namespace vt::home {

// The account button's user glyph, stroked in one colour on a canvas of `size` (w x h), with
// centre c = (w/2, h/2) and r = w/2 - 1: the outer circle of radius r (1.5 px); the head, a circle
// of radius 0.3 r centred 0.15 r above c (1.2 px); the shoulders, the upper half of the oval
// x in [w/2 - 0.5 r, w/2 + 0.5 r], y in [h/2 + 0.1 r, h/2 + 0.9 r], an open arc from 3.14 rad
// sweeping 3.14 rad (1.2 px).
void paintUserIcon(QPainter& painter, const QSizeF& size, const QColor& color);

// The glyph on a transparent square of `size` logical pixels at `ratio`.
[[nodiscard]] QPixmap userIconPixmap(const QColor& color, int size, qreal ratio);

}  // namespace vt::home
