/*
 * Maps sleep hours to pixels: the constructor fixes the scale, which y() applies for both points()
 * and guideVisible().
 */
#include "features/daily/application/sleep_chart_geometry.h"

#include <algorithm>

namespace vt::daily {

SleepChartGeometry::SleepChartGeometry(const std::vector<double>& values, double w, double h)
    : width(w), height(h) {
  // Starting at 8 keeps yMax above 0, so y() can divide by it even for an empty list.
  double top = 8.0;
  for (double v : values) top = std::max(top, v);
  yMax = top * 1.1;
  plotHeight = h - 25;
  baseline = plotHeight + 5;
  step = w / 6.0;
}

double SleepChartGeometry::y(double value) const {
  // Pixels grow downwards: with plotHeight 100, 0 hours lands on the baseline at 105 and yMax at
  // 5.
  return plotHeight - value / yMax * plotHeight + 5;
}

std::vector<QPointF> SleepChartGeometry::points(const std::vector<double>& values) const {
  std::vector<QPointF> out;
  for (std::size_t i = 0; i < values.size(); ++i)
    out.emplace_back(static_cast<double>(i) * step, y(values[i]));
  return out;
}

bool SleepChartGeometry::guideVisible(double hours) const {
  const double at = y(hours);
  return at >= 0 && at <= baseline;
}

}  // namespace vt::daily
