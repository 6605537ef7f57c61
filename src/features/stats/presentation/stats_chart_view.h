#pragma once

#include "features/stats/application/stats_chart_layout.h"
#include "features/stats/domain/stats_summary.h"
#include "platform/json/json.h"

#include <QWidget>

namespace vt {

// The statistics list as one painted widget: "Time Distribution by Color" with the stacked bar,
// the category, sleep and unscheduled rows, and "Time Distribution" with the pie and its legend.
// Its height follows its width (heightForWidth). Object name "stats.chart". UI thread only.
class StatsChartView : public QWidget {
  Q_OBJECT

 public:
  explicit StatsChartView(QWidget* parent = nullptr);

  void setData(const StatsSummary& summary, const Json& customNames);

  [[nodiscard]] const std::vector<StatsRow>& rows() const { return rows_; }
  [[nodiscard]] const std::vector<StatsSlice>& slices() const { return slices_; }
  [[nodiscard]] const std::vector<StatsBarSegment>& segments() const { return segments_; }

  // What lies under `point`: a row's key, a bar segment's key, or "slice:" + a slice's label;
  // empty elsewhere.
  [[nodiscard]] QString hitTest(const QPointF& point) const;

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  [[nodiscard]] std::vector<QRectF> legendRects(const StatsChartLayout& layout) const;
  [[nodiscard]] QString legendText(const StatsSlice& slice) const;

  std::vector<StatsRow> rows_;
  std::vector<StatsSlice> slices_;
  std::vector<StatsBarSegment> segments_;
};

}  // namespace vt
