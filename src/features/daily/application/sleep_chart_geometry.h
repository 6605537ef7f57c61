#pragma once

#include <QPointF>

#include <vector>

namespace vt::daily {

// Where the sleep chart puts its values in a paint area of `width` x `height`: the plot is
// height - 25 high above a baseline at plot + 5; the top of the scale is the largest of 8 and the
// values, times 1.1; seven values span the width (step width / 6). Pure; any thread.
struct SleepChartGeometry {
  SleepChartGeometry(const std::vector<double>& values, double width, double height);

  double width = 0;
  double height = 0;
  double yMax = 8.8;
  double plotHeight = 0;
  double baseline = 0;
  double step = 0;

  [[nodiscard]] double y(double value) const;
  [[nodiscard]] std::vector<QPointF> points(const std::vector<double>& values) const;
  // The guide line height for `hours`, when it lies between the top and the baseline.
  [[nodiscard]] bool guideVisible(double hours) const;
};

}  // namespace vt::daily
