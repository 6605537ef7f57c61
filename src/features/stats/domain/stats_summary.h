#pragma once

#include "core/utils/sleep_block_rules.h"
#include "data/models/planner_time_block.h"
#include "data/repositories/planner_repository_interface.h"
#include "features/stats/domain/stats_period.h"
#include "platform/json/json.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace vt {

// The key of the sleep entry of the display map and of the sleep row.
inline constexpr const char* kStatsSleepKey = "__sleep__";
// The key of the unscheduled row.
inline constexpr const char* kStatsUnscheduledKey = "__unscheduled__";

// What the statistics page shows of one period, computed from the blocks loaded for it (from the
// day before its start) and the stored sleep hours. A value; pure; any thread.
struct StatsSummary {
  double totalHours = 0;
  double totalMinutes = 0;
  CategoryMinutes minutesByCategory;  // managed sleep left out, "sleep" counted
  double sleepMinutes = 0;
  double scheduledMinutes = 0;   // every category but "sleep", plus the sleep minutes
  double fillRatePercent = 0;    // 0..100
  CategoryMinutes displayMap;    // minutesByCategory without "sleep", plus "__sleep__" when > 0
  CategoryMinutes categoryRows;  // minutesByCategory without "sleep", by minutes descending

  // Total minutes minus scheduled minutes, at least 0.
  [[nodiscard]] double unscheduledMinutes() const;
  // Whether the page shows the list (at least one category row, or sleep minutes).
  [[nodiscard]] bool hasList() const;
  // "Schedule Fill Rate" value: "12.5h / 168h  (7.4%)".
  [[nodiscard]] QString fillRateText() const;
};

[[nodiscard]] StatsSummary summarizeStats(const std::vector<PlannerTimeBlock>& blocks,
                                          const StatsRange& range, double totalHours,
                                          const SleepHours& sleepHours);

// A colour of the page: an ARGB value, or none for the theme's subtle border (the track).
using StatsColor = std::optional<quint32>;
// The category colour table; "__sleep__" 0xFF5C6BC0; any other key 0xFF607D8B.
[[nodiscard]] quint32 statsColorFor(const QString& key);
// A colour's relative luminance (sRGB channels linearised), 0..1.
[[nodiscard]] double relativeLuminance(quint32 argb);

// The label of a display or row key: "Sleep", "Unscheduled", or the category's display label.
[[nodiscard]] QString statsLabelFor(const QString& key, const Json& customNames);

// One segment of the stacked bar: its share of the bar's width (0..1).
struct StatsBarSegment {
  QString key;
  double fraction = 0;
  StatsColor color;
};
[[nodiscard]] std::vector<StatsBarSegment> statsBarSegments(const StatsSummary& summary);

// One row of the list below the bar.
struct StatsRow {
  QString key;  // a category key, "__sleep__" or "__unscheduled__"
  QString label;
  double minutes = 0;
  double fraction = 0;  // of the total, 0..1
  QString hoursText;    // "12.5h"
  QString percentText;  // "7.4%"
  StatsColor color;     // none for the unscheduled row
  bool unscheduled = false;
};
[[nodiscard]] std::vector<StatsRow> statsRows(const StatsSummary& summary, const Json& customNames);

// One slice of the pie chart.
struct StatsSlice {
  QString label;
  double value = 0;
  StatsColor color;
  bool noData = false;    // the placeholder slice when nothing else is there
  QString legendPercent;  // share of the total minutes, "0.0" without a total
};
[[nodiscard]] std::vector<StatsSlice> statsSlices(const StatsSummary& summary,
                                                  const Json& customNames);

// The sector of a slice: angles in degrees clockwise from 12 o'clock.
struct StatsSector {
  double startDegrees = 0;
  double spanDegrees = 0;
  bool labelled = false;  // wider than kLabelMinRadians
  QPointF labelCenter;    // relative to the pie's centre (y down)
  QString shareText;      // share of the sum, "12.5%"
};
inline constexpr double kStatsLabelMinRadians = 0.38;
[[nodiscard]] std::vector<StatsSector> statsSectors(const std::vector<StatsSlice>& slices,
                                                    double radius);

// The pie's square side for an available width (200..600) and its radius (side / 2 - 4).
[[nodiscard]] double statsPieSide(double availableWidth);
[[nodiscard]] double statsPieRadius(double side);

// Places items of the given widths and one height in lines of at most `width`: `hGap` between
// items, `vGap` between lines, a line starting at x 0. An item wider than `width` takes a line.
[[nodiscard]] std::vector<QRectF> flowItems(const std::vector<double>& widths, double height,
                                            double width, double hGap, double vGap);

}  // namespace vt
