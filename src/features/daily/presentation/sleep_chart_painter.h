#pragma once

#include <QColor>
#include <QSizeF>
#include <QStringList>

#include <vector>

class QPainter;

namespace vt::daily {

// The seven-day sleep chart: guide lines at 4 and 8 hours, the gradient area and the curved line
// through the values, the marker and the points, and one label per day (the last one bold).
// Nothing at all for no values. UI thread.
struct SleepChartStyle {
  QColor lineColor;
  QColor fillTop;
  QColor fillBottom;
  QColor gridColor;
};

void paintSleepChart(QPainter& painter, const QSizeF& size, const std::vector<double>& values,
                     const QStringList& labels, const SleepChartStyle& style);

}  // namespace vt::daily
