/*
 * Stacks the parts from top to bottom with a running y, leaving the legend's height open until
 * height() receives it.
 */
#include "features/stats/application/stats_chart_layout.h"

#include "features/stats/domain/stats_summary.h"

#include <algorithm>

namespace vt {

StatsChartLayout StatsChartLayout::compute(double width, int rowCount) {
  StatsChartLayout l;
  // Clamped so that a width under 32 gives empty boxes rather than negative ones.
  const double inner = std::max(0.0, width - 2 * kPadding);
  double y = kPadding;
  l.barHeading = QRectF(kPadding, y, inner, kHeadingHeight);
  y += kHeadingHeight + 8;
  l.stackedBar = QRectF(kPadding, y, inner, kStackedBarHeight);
  y += kStackedBarHeight + kSectionGap;
  for (int i = 0; i < rowCount; ++i) {
    Row row;
    row.label = QRectF(kPadding, y, inner, kRowLabelHeight);
    row.bar = QRectF(kPadding, y + kRowLabelHeight + 6, inner, kRowBarHeight);
    row.box = QRectF(kPadding, y, inner, kRowLabelHeight + 6 + kRowBarHeight);
    l.rows.push_back(row);
    y += row.box.height() + kRowGap;
  }
  // The last row already added its gap of 10, so 10 more makes the section gap of 20.
  y += kSectionGap - kRowGap;
  l.pieHeading = QRectF(kPadding, y, inner, kHeadingHeight);
  y += kHeadingHeight + 8;
  const double side = statsPieSide(inner);
  l.pie = QRectF(kPadding + (inner - side) / 2, y, side, side);
  y += side + 12;
  l.legendTop = y;
  // Height 0 because only the wrapping width is known here.
  l.legendArea = QRectF(kPadding, y, inner, 0);
  return l;
}

double StatsChartLayout::height(double legendHeight) const {
  return legendTop + legendHeight + kPadding;
}

}  // namespace vt
