/*
 * Paints the statistics summary in one widget: a stacked bar, the rows, a pie and its legend.
 * setData turns a summary into stored rows, slices and segments, which painting, hit testing and
 * the height calculation then read. Each of these computes the layout anew from the width and the
 * row count, so a point is tested against the same boxes that were painted. The legend wraps,
 * which makes the height depend on the width; new data or a new width therefore asks the parent
 * layout for another height.
 */
#include "features/stats/presentation/stats_chart_view.h"

#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace vt {

namespace {

constexpr double kMarkerSize = 12;
constexpr double kPercentWidth = 52;

// An empty colour stands for the theme's track colour and is resolved only here, so the stored
// slices and rows hold no theme colours.
QColor colorOf(const StatsColor& c, const AppSemanticColors& colors) {
  return c ? QColor::fromRgba(*c) : colors.borderSubtle;
}

QFont sized(QFont font, int pixels, int weight) {
  font.setPixelSize(pixels);
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

// Leaves its pen and brush set on the painter, so code that draws afterwards has to set its own.
void roundedBar(QPainter& p, const QRectF& r, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

}  // namespace

// Without the height-for-width flag a parent layout would not call heightForWidth, and the wrapped
// legend would not get its space. The fixed vertical policy holds the widget to that height.
StatsChartView::StatsChartView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("stats.chart"));
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

// The stored data must be replaced before updateGeometry, because the height is computed from the
// rows and slices. update() is needed as well: the size may stay the same while the content
// changes.
void StatsChartView::setData(const StatsSummary& summary, const Json& customNames) {
  rows_ = statsRows(summary, customNames);
  slices_ = statsSlices(summary, customNames);
  segments_ = statsBarSegments(summary);
  updateGeometry();
  update();
}

QString StatsChartView::legendText(const StatsSlice& slice) const {
  return slice.label + QLatin1Char(' ') + slice.legendPercent + QLatin1Char('%');
}

// The result has one rectangle for each slice that is not the placeholder, so it can be shorter
// than slices_. The font must be the one the legend is painted with, or the text would not fit its
// measured width.
std::vector<QRectF> StatsChartView::legendRects(const StatsChartLayout& layout) const {
  const QFontMetricsF metrics(sized(font(), 11, 400));
  std::vector<double> widths;
  for (const StatsSlice& slice : slices_) {
    if (slice.noData) continue;
    // 10 for the swatch, 6 for the gap, then the text; paintEvent uses the same numbers.
    widths.push_back(10 + 6 + metrics.horizontalAdvance(legendText(slice)));
  }
  std::vector<QRectF> rects =
      flowItems(widths, StatsChartLayout::kLegendItemHeight, layout.legendArea.width(),
                StatsChartLayout::kLegendHGap, StatsChartLayout::kLegendVGap);
  // flowItems places items from (0, 0), so they are moved to the legend's corner here.
  for (QRectF& r : rects) r.translate(layout.legendArea.left(), layout.legendTop);
  return rects;
}

// Works in two passes: the layout gives the legend's width, the wrapped items give its height, and
// that goes back into the layout's total. Items run downwards with one common height, so the last
// one marks the bottom. Rounding up keeps a fraction of a pixel from being cut off.
int StatsChartView::heightForWidth(int width) const {
  const StatsChartLayout layout = StatsChartLayout::compute(width, static_cast<int>(rows_.size()));
  const std::vector<QRectF> legend = legendRects(layout);
  const double legendHeight = legend.empty() ? 0 : legend.back().bottom() - layout.legendTop;
  return static_cast<int>(std::ceil(layout.height(legendHeight)));
}

QSize StatsChartView::sizeHint() const { return {480, heightForWidth(480)}; }

// Asks for a new layout only when the height no longer suits the width. Asking on every resize
// could set off one layout pass after another.
void StatsChartView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (height() != heightForWidth(width())) updateGeometry();
}

// Gives a row's key, a bar segment's key, or "slice:" and the slice's label; an empty string means
// nothing was hit. Rows are tested first, then the bar, then the pie.
QString StatsChartView::hitTest(const QPointF& point) const {
  const StatsChartLayout layout =
      StatsChartLayout::compute(width(), static_cast<int>(rows_.size()));
  for (std::size_t i = 0; i < layout.rows.size(); ++i) {
    if (layout.rows[i].box.contains(point)) return rows_[i].key;
  }
  if (layout.stackedBar.contains(point)) {
    double x = layout.stackedBar.left();
    for (const StatsBarSegment& seg : segments_) {
      const double w = seg.fraction * layout.stackedBar.width();
      // The right edge is excluded, so a point on a shared edge belongs to the segment on its
      // right.
      if (point.x() >= x && point.x() < x + w) return seg.key;
      x += w;
    }
    return {};
  }
  const double radius = statsPieRadius(layout.pie.width());
  const QPointF d = point - layout.pie.center();
  if (std::hypot(d.x(), d.y()) <= radius) {
    // Degrees clockwise from 12 o'clock.
    double angle = std::atan2(d.x(), -d.y()) * 180 / std::numbers::pi;
    // atan2 gives negative angles for the left half: a point straight left of the centre is -90
    // and becomes 270, which fits the sectors' range from 0 to 360.
    if (angle < 0) angle += 360;
    const std::vector<StatsSector> sectors = statsSectors(slices_, radius);
    for (std::size_t i = 0; i < sectors.size(); ++i) {
      if (angle >= sectors[i].startDegrees &&
          angle < sectors[i].startDegrees + sectors[i].spanDegrees) {
        // Slices carry no key, so the label names them, and the prefix keeps the answer apart from
        // row and segment keys.
        return QStringLiteral("slice:") + slices_[i].label;
      }
    }
  }
  return {};
}

void StatsChartView::paintEvent(QPaintEvent*) {
  const AppSemanticColors& colors = semanticColors(this);
  const StatsChartLayout layout =
      StatsChartLayout::compute(width(), static_cast<int>(rows_.size()));
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // Stacked bar.
  p.setPen(colors.textPrimary);
  p.setFont(sized(font(), 15, 700));
  p.drawText(layout.barHeading, Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Time Distribution by Color"));
  {
    const QRectF bar = layout.stackedBar;
    QPainterPath clip;
    clip.addRoundedRect(bar, bar.height() / 2, bar.height() / 2);
    // Segments are plain rectangles; the clip gives the bar its round ends and cuts off whatever
    // runs past its right edge. Restoring the painter keeps the clip away from everything drawn
    // later.
    p.save();
    p.setClipPath(clip);
    p.fillRect(bar, colors.borderSubtle);
    double x = bar.left();
    for (const StatsBarSegment& seg : segments_) {
      const double w = seg.fraction * bar.width();
      p.fillRect(QRectF(x, bar.top(), w, bar.height()), colorOf(seg.color, colors));
      x += w;
    }
    p.restore();
  }

  // Rows.
  const QFont labelFont = sized(font(), 13, 600);
  const QFont hoursFont = sized(font(), 12, 400);
  const QFont percentFont = sized(font(), 13, 700);
  for (std::size_t i = 0; i < rows_.size() && i < layout.rows.size(); ++i) {
    const StatsRow& row = rows_[i];
    const StatsChartLayout::Row& box = layout.rows[i];
    const QColor rowColor = colorOf(row.color, colors);
    const QColor textColor = row.unscheduled ? colors.textSecondary : colors.textPrimary;
    const QRectF marker(box.label.left(), box.label.center().y() - kMarkerSize / 2, kMarkerSize,
                        kMarkerSize);
    if (row.key == QLatin1String(kStatsSleepKey)) {
      // The icon is 16 wide and the marker 12, so the marker grows by 2 on each side and the icon
      // stays centred on it.
      p.drawPixmap(marker.adjusted(-2, -2, 2, 2).toRect(),
                   AppIcons::pixmap(QStringLiteral("bedtime"), QColor::fromRgba(0xFF5C6BC0), 16,
                                    devicePixelRatioF()));
    } else if (row.unscheduled) {
      p.setPen(QPen(colors.textSecondary, 1.2));
      p.setBrush(Qt::NoBrush);
      // The inset is half the 1.2 pen width, so the outline stays within the size of the filled
      // markers.
      p.drawRoundedRect(marker.adjusted(0.6, 0.6, -0.6, -0.6), 3, 3);
    } else {
      p.setPen(QPen(rowColor, 1));
      p.setBrush(rowColor);
      p.drawRoundedRect(marker, 3, 3);
    }
    // The line is laid out from the right: a fixed column for the percent, the measured hours 8 to
    // its left, and what remains for the label, which is shortened with an ellipsis if needed.
    const QRectF percentBox(box.label.right() - kPercentWidth, box.label.top(), kPercentWidth,
                            box.label.height());
    p.setFont(percentFont);
    p.setPen(textColor);
    p.drawText(percentBox, Qt::AlignRight | Qt::AlignVCenter, row.percentText);
    p.setFont(hoursFont);
    p.setPen(colors.textSecondary);
    const double hoursWidth = QFontMetricsF(hoursFont).horizontalAdvance(row.hoursText);
    const QRectF hoursBox(percentBox.left() - 8 - hoursWidth, box.label.top(), hoursWidth,
                          box.label.height());
    p.drawText(hoursBox, Qt::AlignRight | Qt::AlignVCenter, row.hoursText);
    p.setFont(labelFont);
    p.setPen(textColor);
    // The two 8s are the gaps before and after the label. In a narrow widget the rest could turn
    // negative, so it stops at 0.
    const QRectF labelBox(marker.right() + 8, box.label.top(),
                          std::max(0.0, hoursBox.left() - 8 - marker.right() - 8),
                          box.label.height());
    p.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(labelFont).elidedText(row.label, Qt::ElideRight, labelBox.width()));
    roundedBar(p, box.bar, colors.borderSubtle);
    if (row.fraction > 0) {
      QRectF fill = box.bar;
      // The fill is at least as wide as the bar is high, so a tiny share still shows as a round
      // dot: a 200 by 8 bar at 0.01 would get 2 and is drawn 8 wide.
      fill.setWidth(std::max(box.bar.height(), box.bar.width() * row.fraction));
      roundedBar(p, fill, row.unscheduled ? colors.borderSubtle : rowColor);
    }
  }

  // Pie.
  p.setPen(colors.textPrimary);
  p.setFont(sized(font(), 15, 700));
  p.drawText(layout.pieHeading, Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Time Distribution"));
  const double radius = statsPieRadius(layout.pie.width());
  const QPointF centre = layout.pie.center();
  const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  const std::vector<StatsSector> sectors = statsSectors(slices_, radius);
  for (std::size_t i = 0; i < sectors.size(); ++i) {
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(colorOf(slices_[i].color, colors));
    // Qt counts from 3 o'clock counter-clockwise in 1/16 degrees.
    const int start = static_cast<int>(std::lround((90 - sectors[i].startDegrees) * 16));
    // Negative spans run clockwise in Qt. A quarter starting at 12 o'clock has start 90 * 16 =
    // 1440 and span -1440.
    const int span = -static_cast<int>(std::lround(sectors[i].spanDegrees * 16));
    // A pie of 360 degrees would still show its radius line, so a single full slice is drawn as an
    // ellipse. The limit sits just below 360 to allow for rounding.
    if (sectors[i].spanDegrees >= 359.999) {
      p.drawEllipse(circle);
    } else {
      p.drawPie(circle, start, span);
    }
  }
  const bool large = radius > 120;
  const QFont nameFont = sized(font(), large ? 11 : 9, 600);
  const QFont shareFont = sized(font(), large ? 10 : 8, 500);
  const double maxWidth = 0.55 * radius;
  // Labels get a loop of their own after all sectors are filled, so no neighbouring sector paints
  // over them.
  for (std::size_t i = 0; i < sectors.size(); ++i) {
    if (!sectors[i].labelled) continue;
    const StatsColor& c = slices_[i].color;
    // A translucent colour (the track) is judged as it shows over the page.
    const QColor sliceColor = colorOf(c, colors);
    const double a = sliceColor.alphaF();
    const QColor base = palette().color(QPalette::Window);
    // Each channel is mixed by alpha: a base of 1.0 under a slice value of 0 at alpha 0.25 gives
    // 0.75. relativeLuminance ignores alpha, so it needs this opaque result.
    const QColor over = QColor::fromRgbF(base.redF() * (1 - a) + sliceColor.redF() * a,
                                         base.greenF() * (1 - a) + sliceColor.greenF() * a,
                                         base.blueF() * (1 - a) + sliceColor.blueF() * a);
    const double luminance = relativeLuminance(over.rgba());
    QColor text = luminance > 0.5 ? QColor(0, 0, 0, 222) : QColor(Qt::white);
    const QFontMetricsF nm(nameFont);
    const QFontMetricsF sm(shareFont);
    // Name, a gap of 2 and the share form one block, centred vertically on the sector's label
    // point.
    const double total = nm.height() + 2 + sm.height();
    const QPointF at = centre + sectors[i].labelCenter;
    const QRectF nameBox(at.x() - maxWidth / 2, at.y() - total / 2, maxWidth, nm.height());
    const QRectF shareBox(at.x() - maxWidth / 2, nameBox.bottom() + 2, maxWidth, sm.height());
    p.setFont(nameFont);
    p.setPen(text);
    p.drawText(nameBox, Qt::AlignCenter, nm.elidedText(slices_[i].label, Qt::ElideRight, maxWidth));
    // Scales the text's own alpha, so black text, already slightly translucent, and white text
    // both fade by the same factor. The name is already drawn at this point.
    text.setAlphaF(text.alphaF() * 0.85);
    p.setFont(shareFont);
    p.setPen(text);
    p.drawText(shareBox, Qt::AlignCenter, sectors[i].shareText);
  }

  // Legend.
  const std::vector<QRectF> legend = legendRects(layout);
  const QFont legendFont = sized(font(), 11, 400);
  // Counts legend rectangles apart from slices, because the placeholder slice has no rectangle.
  std::size_t item = 0;
  for (const StatsSlice& slice : slices_) {
    if (slice.noData || item >= legend.size()) continue;
    const QRectF r = legend[item++];
    const QRectF swatch(r.left(), r.center().y() - 5, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(colorOf(slice.color, colors));
    p.drawRoundedRect(swatch, 2, 2);
    p.setFont(legendFont);
    p.setPen(colors.textSecondary);
    // The 16 taken off is the swatch and gap that legendRects added to the text width.
    p.drawText(QRectF(swatch.right() + 6, r.top(), r.width() - 16, r.height()),
               Qt::AlignLeft | Qt::AlignVCenter, legendText(slice));
  }
}

}  // namespace vt
