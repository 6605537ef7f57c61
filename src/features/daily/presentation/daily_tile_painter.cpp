/*
 * Draws one time-block tile as a stack of layers, each painted over the last: card fill, outline,
 * accent bar, done mark, cancel line, title and badge. The status string is turned into flags
 * first, and the layers pick their colours from them; a status that matches none of them gets the
 * plain tinted card with a solid outline. Nothing is kept between calls and the painter's state is
 * restored at the end, so one painter can draw tile after tile.
 */
#include "features/daily/presentation/daily_tile_painter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>

namespace vt::daily {

namespace {

QColor withAlpha(QColor c, double a) {
  c.setAlphaF(static_cast<float>(a));
  return c;
}

// Lowers the HSL lightness by `by` and keeps hue, saturation and alpha. The clamp stops dark
// colours from reaching black: lightness 0.5 less 0.15 gives 0.35, but 0.2 less 0.15 gives 0.1.
QColor darker(const QColor& c, double by) {
  float h = 0, s = 0, l = 0, a = 0;
  c.getHslF(&h, &s, &l, &a);
  QColor out;
  out.setHslF(h, s, std::clamp(l - static_cast<float>(by), 0.1f, 0.9f), a);
  return out;
}

// The transparent result doubles as the "no badge" answer: the tile painter tests its alpha, so an
// unknown or empty badge draws nothing and reserves no space.
QColor badgeColor(const QString& badge) {
  if (badge == QLatin1String("P1")) return QColor::fromRgba(0xFFFF5722);
  if (badge == QLatin1String("P2")) return QColor::fromRgba(0xFFFFC107);
  if (badge == QLatin1String("P3")) return QColor::fromRgba(0xFF4CAF50);
  return Qt::transparent;
}

}  // namespace

void paintBlockTile(QPainter& p, const QRectF& rect, const QColor& color, const QString& status,
                    const QString& title, const QColor& textColor, int maxLines,
                    const QString& badge, bool dark) {
  const QColor amber = QColor::fromRgba(0xFFFF9F1C);
  const QColor lightAmber = QColor::fromRgba(0xFFFFB74D);
  const bool done = status == QLatin1String("done");
  const bool important = status == QLatin1String("important");
  const bool importantDone = status == QLatin1String("important_done");
  const bool muted = status == QLatin1String("canceled") || status == QLatin1String("deferred");
  const bool unconfirmed = status == QLatin1String("planned") || status == QLatin1String("none");
  const double w = rect.width();
  const double h = rect.height();
  const double bar = w > 30 ? 4 : 3;

  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // From here on the coordinates are local to the tile, with (0, 0) at its top left corner.
  p.translate(rect.topLeft());
  QPainterPath base;
  base.addRoundedRect(QRectF(0, 0, w, h), 4, 4);

  QLinearGradient fill(0, 0, 0, h);
  if (done || importantDone) {
    fill.setColorAt(0, withAlpha(importantDone ? lightAmber : color, dark ? 0.85 : 0.75));
    fill.setColorAt(1, withAlpha(importantDone ? amber : darker(color, 0.15), dark ? 0.7 : 0.6));
  } else if (important) {
    fill.setColorAt(0, withAlpha(amber, dark ? 0.4 : 0.3));
    fill.setColorAt(1, withAlpha(amber, dark ? 0.25 : 0.18));
  } else if (muted) {
    // Only the hue of the category survives; fixed saturation and lightness make canceled and
    // deferred tiles equally pale whatever their colour.
    QColor flat;
    flat.setHslF(color.hslHueF(), 0.15f, dark ? 0.25f : 0.85f, 0.5f);
    fill.setColorAt(0, flat);
    fill.setColorAt(1, flat);
  } else {
    fill.setColorAt(0, withAlpha(color, dark ? 0.22 : 0.15));
    fill.setColorAt(1, withAlpha(color, dark ? 0.12 : 0.08));
  }
  p.fillPath(base, fill);

  QPen outline(Qt::SolidLine);
  outline.setWidthF(1.0);
  if (unconfirmed) {
    outline.setColor(withAlpha(color, dark ? 0.5 : 0.4));
    // Dash lengths count in pen widths, so with the 1 pixel pen this is 4 pixels drawn and 3 left
    // out.
    outline.setDashPattern({4, 3});
  } else if (important || importantDone) {
    outline.setColor(withAlpha(amber, dark ? 0.8 : 0.65));
  } else if (muted) {
    outline.setColor(withAlpha(color, 0.2));
  } else {
    outline.setColor(withAlpha(color, dark ? 0.6 : 0.45));
  }
  p.setPen(outline);
  p.setBrush(Qt::NoBrush);
  p.drawPath(base);

  // The bar must follow the card's round corners on the left but end straight on the right. A
  // rounded rectangle 4 pixels too wide is cut at `bar`, which removes its right corners: for a
  // bar of 4, a shape 8 wide is cut at 4.
  QPainterPath accent;
  accent.addRoundedRect(QRectF(0, 0, bar + 4, h), 4, 4);
  QPainterPath clip;
  clip.addRect(QRectF(0, 0, bar, h));
  accent = accent.intersected(clip);
  QLinearGradient barFill(0, 0, 0, h);
  if (important || importantDone) {
    barFill.setColorAt(0, lightAmber);
    barFill.setColorAt(1, amber);
  } else if (muted) {
    barFill.setColorAt(0, withAlpha(color, 0.25));
    barFill.setColorAt(1, withAlpha(color, 0.25));
  } else {
    barFill.setColorAt(0, withAlpha(color, done ? 1.0 : 0.8));
    barFill.setColorAt(1, withAlpha(darker(color, 0.1), done ? 0.9 : 0.6));
  }
  p.fillPath(accent, barFill);

  if (done || importantDone) {
    // The done mark grows with the tile within limits: a width of 50 gives a circle of 9, a width
    // of 20 gives 6 and a width of 100 gives 12.
    const double d = std::clamp(0.18 * w, 6.0, 12.0);
    p.setPen(Qt::NoPen);
    p.setBrush(importantDone ? withAlpha(amber, 0.9) : withAlpha(color, 0.8));
    p.drawEllipse(QRectF(w - 3 - d, 3, d, d));
    QPen tick(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(tick);
    const double x0 = w - d - 3;
    // The tick's corners are fractions of the diameter, so it scales with the circle.
    const QPointF points[] = {{x0 + 0.25 * d, 3 + 0.5 * d},
                              {x0 + 0.45 * d, 3 + 0.7 * d},
                              {x0 + 0.75 * d, 3 + 0.3 * d}};
    p.drawPolyline(points, 3);
  }
  if (status == QLatin1String("canceled")) {
    p.setPen(QPen(withAlpha(color, 0.35), 1.5));
    p.drawLine(QPointF(bar + 4, h / 2), QPointF(w - 4, h / 2));
  }

  const bool showBadge = badgeColor(badge).alpha() > 0;
  QFont font = p.font();
  font.setPixelSize(11);
  font.setWeight(QFont::DemiBold);
  font.setStrikeOut(status == QLatin1String("canceled"));
  QColor titleColor = textColor;
  if (status == QLatin1String("canceled")) titleColor = withAlpha(textColor, 0.4);
  if (done || importantDone) titleColor = withAlpha(textColor, 0.85);
  const double left = 8;
  // The wider margin keeps the title clear of the badge, on every line and not just the first.
  const double right = showBadge ? 18 : 4;
  const QRectF textBox(left, 2, std::max(0.0, w - left - right), std::max(0.0, h - 4));
  p.setFont(font);
  p.setPen(titleColor);
  const QFontMetricsF metrics(font);
  // At least one line is drawn even when the tile is too short for it. With a line spacing of 13,
  // a tile 30 high leaves 26 for text and so room for two lines, if maxLines allows them.
  const int lines = std::max(1, std::min(maxLines, int(textBox.height() / metrics.lineSpacing())));
  QTextLayout layout(title, font);
  layout.beginLayout();
  double y = textBox.top();
  for (int i = 0; i < lines; ++i) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(textBox.width());
    const bool last = i == lines - 1;
    // The last permitted line takes all the text that is left, not just its wrapped part, so that
    // eliding shows an ellipsis when the title goes on. Earlier lines show their own wrapped part.
    const QString rest = title.mid(line.textStart());
    const QString shown =
        last ? metrics.elidedText(rest, Qt::ElideRight, textBox.width()) : title.mid(line.textStart(), line.textLength());
    p.drawText(QPointF(textBox.left(), y + metrics.ascent()), shown.trimmed());
    y += metrics.lineSpacing();
  }
  layout.endLayout();

  if (showBadge) {
    QFont badgeFont = font;
    badgeFont.setStrikeOut(false);
    badgeFont.setPixelSize(8);
    badgeFont.setWeight(QFont::Black);
    const QFontMetricsF bm(badgeFont);
    // The box is sized from the text and ends 2 pixels from the right edge. On a tile 100 wide, a
    // text 10 wide gives a box from 82 to 98, which just fits the 18 pixels kept free of the
    // title.
    const QRectF box(w - 2 - bm.horizontalAdvance(badge) - 6, 2, bm.horizontalAdvance(badge) + 6,
                     bm.height() + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(badgeColor(badge));
    p.drawRoundedRect(box, 3, 3);
    p.setFont(badgeFont);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, badge);
  }
  p.restore();
}

}  // namespace vt::daily
