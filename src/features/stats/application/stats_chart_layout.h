#pragma once

#include <QRectF>

#include <vector>

namespace vt {

// Where the statistics list draws its parts, for a given width and number of rows: the stacked
// bar with its heading, one box per row (label line and bar), the pie heading, the pie's square
// (centred) and the top of its legend. Logical pixels, y from the top of the list. Pure.
struct StatsChartLayout {
  static constexpr double kPadding = 16;
  static constexpr double kHeadingHeight = 22;
  static constexpr double kStackedBarHeight = 22;
  static constexpr double kRowLabelHeight = 20;
  static constexpr double kRowBarHeight = 8;
  static constexpr double kRowGap = 10;
  static constexpr double kSectionGap = 20;
  static constexpr double kLegendItemHeight = 16;
  static constexpr double kLegendHGap = 12;
  static constexpr double kLegendVGap = 6;

  struct Row {
    QRectF box;    // the whole row
    QRectF label;  // marker, label, hours and percent
    QRectF bar;    // the 8-point bar
  };

  QRectF barHeading;
  QRectF stackedBar;
  std::vector<Row> rows;
  QRectF pieHeading;
  QRectF pie;  // the square the chart sits in
  double legendTop = 0;
  QRectF legendArea;  // the width the legend wraps in, from legendTop

  [[nodiscard]] static StatsChartLayout compute(double width, int rowCount);
  // The list's height once the legend takes `legendHeight`.
  [[nodiscard]] double height(double legendHeight) const;
};

}  // namespace vt
