/*
 * Paints one sleep chart with a painter the caller owns. SleepChartGeometry turns the hour values
 * into positions, and the guides, filled area, curve, markers and labels all take their places
 * from it. The layers go from back to front, so the markers cover the curve and the curve covers
 * the fill. The painter's state is saved first and restored at the end.
 */
#include "features/daily/presentation/sleep_chart_painter.h"

#include "features/daily/application/sleep_chart_geometry.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vt::daily {

namespace {

QColor faded(QColor c, double factor) {
  // Scales the alpha the colour already has: alpha 0.5 with factor 0.4 gives 0.2.
  c.setAlphaF(static_cast<float>(c.alphaF() * factor));
  return c;
}

}  // namespace

void paintSleepChart(QPainter& p, const QSizeF& size, const std::vector<double>& values,
                     const QStringList& labels, const SleepChartStyle& style) {
  // Returns before save(), leaving the painter untouched; points.front() and points.back() below
  // need at least one value.
  if (values.empty()) return;
  const SleepChartGeometry g(values, size.width(), size.height());
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  for (double hours : {4.0, 8.0}) {
    if (!g.guideVisible(hours)) continue;
    p.setPen(QPen(style.gridColor, 0.5));
    p.drawLine(QPointF(0, g.y(hours)), QPointF(g.width, g.y(hours)));
  }
  const std::vector<QPointF> points = g.points(values);
  QPainterPath line(points.front());
  QPainterPath area(QPointF(points.front().x(), g.baseline));
  area.lineTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    const QPointF a = points[i - 1];
    const QPointF b = points[i];
    // Each control point sits half a step inwards at its own end's height, so the curve is level
    // at every point and joins without a kink. With a step of 40 and ends at x 0 and 40, both lie
    // at x 20. The area takes the same curves, so its edge follows the line exactly.
    const QPointF c1(a.x() + g.step / 2, a.y());
    const QPointF c2(b.x() - g.step / 2, b.y());
    line.cubicTo(c1, c2, b);
    area.cubicTo(c1, c2, b);
  }
  area.lineTo(QPointF(points.back().x(), g.baseline));
  area.closeSubpath();
  QLinearGradient gradient(0, 0, 0, g.plotHeight);
  gradient.setColorAt(0, style.fillTop);
  gradient.setColorAt(1, style.fillBottom);
  p.fillPath(area, gradient);
  p.setPen(QPen(style.lineColor, 2, Qt::SolidLine, Qt::RoundCap));
  // Without this, drawPath would also fill the open curve with whatever brush the caller had set.
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);
  p.setPen(QPen(faded(style.lineColor, 0.4), 1));
  p.drawLine(QPointF(points.back().x(), g.baseline), points.back());
  p.setPen(Qt::NoPen);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool last = i + 1 == points.size();
    // A faint halo goes under a solid dot; the last point gets the larger pair, radii 6 and 3
    // instead of 4.5 and 2.
    p.setBrush(faded(style.lineColor, last ? 0.5 : 0.3));
    p.drawEllipse(points[i], last ? 6.0 : 4.5, last ? 6.0 : 4.5);
    p.setBrush(style.lineColor);
    p.drawEllipse(points[i], last ? 3.0 : 2.0, last ? 3.0 : 2.0);
  }
  for (int k = 0; k < labels.size(); ++k) {
    const bool last = k == labels.size() - 1;
    QFont font = p.font();
    font.setPixelSize(last ? 9 : 7);
    font.setBold(last);
    p.setFont(font);
    p.setPen(last ? style.lineColor : faded(style.lineColor, 0.5));
    const QFontMetricsF m(font);
    const QStringList lines = labels[k].split(QLatin1Char('\n'));
    double widest = 0;
    for (const QString& l : lines) widest = std::max(widest, m.horizontalAdvance(l));
    // Centred on the label's day by its widest line: with a step of 40 and a width of 18, label 2
    // starts at 80 - 9 = 71.
    const QRectF box(k * g.step - widest / 2, size.height() - 20, widest,
                     m.lineSpacing() * lines.size());
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, labels[k]);
  }
  p.restore();
}

}  // namespace vt::daily
