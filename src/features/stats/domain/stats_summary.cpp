/*
 * Computes the figures of the statistics page from time blocks and stored sleep hours, then shapes
 * them for the stacked bar, the rows and the pie. summarizeStats comes first; the bar, row and
 * slice functions read its result, and the sectors are built from the slices. Sleep leaves the
 * categories and is worked out day by day, to return as one entry of its own. Shares are taken of
 * the period's total, except in the sectors, which divide by the sum of the slices so that the
 * circle closes.
 */
#include "features/stats/domain/stats_summary.h"

#include "core/services/category_names_service.h"
#include "core/utils/planner_date_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt {

namespace {

QString oneDecimal(double v) { return QString::number(v, 'f', 1); }

// Works on its own copy, so the caller's map keeps its order. The sort is stable: categories with
// equal minutes stay in the order they came in.
CategoryMinutes sortedDescending(CategoryMinutes entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return entries;
}

}  // namespace

// Scheduled minutes are a plain sum of categories and sleep; should they exceed the period, the
// result stays at 0.
double StatsSummary::unscheduledMinutes() const {
  return std::max(0.0, totalMinutes - scheduledMinutes);
}

bool StatsSummary::hasList() const { return !categoryRows.empty() || sleepMinutes != 0; }

QString StatsSummary::fillRateText() const {
  return oneDecimal(scheduledMinutes / 60) + QStringLiteral("h / ") +
         QString::number(totalHours, 'f', 0) + QStringLiteral("h  (") +
         oneDecimal(fillRatePercent) + QStringLiteral("%)");
}

StatsSummary summarizeStats(const std::vector<PlannerTimeBlock>& blocks, const StatsRange& range,
                            double totalHours, const SleepHours& sleepHours) {
  StatsSummary s;
  s.totalHours = totalHours;
  s.totalMinutes = totalHours * 60;
  s.minutesByCategory = minutesByCategory(blocks, range.start, range.end);
  // Steps by calendar day and not by 24 hours, so each key names the next date even when the
  // clocks change. The end day is left out.
  for (DateTime day = range.start; day.isBefore(range.end);
       day = PlannerDateUtils::localMidnightPlusDays(day, 1)) {
    std::optional<double> stored;
    // A day without an entry passes no value on, which keeps it apart from a stored 0.
    if (auto it = sleepHours.find(PlannerDateUtils::dateKey(day)); it != sleepHours.end()) {
      stored = it->second;
    }
    s.sleepMinutes += totalSleepMinutesForDay(blocksForLocalDay(blocks, day), stored);
  }
  double awake = 0;
  for (const auto& [key, minutes] : s.minutesByCategory) {
    // Sleep is already counted in sleepMinutes, so adding this category as well would count it
    // twice.
    if (key == QLatin1String(kSleepCategory)) continue;
    awake += minutes;
    s.displayMap.emplace_back(key, minutes);
  }
  // Must run before the sleep entry is appended: the rows hold categories only, and statsRows adds
  // the sleep row itself.
  s.categoryRows = sortedDescending(s.displayMap);
  if (s.sleepMinutes > 0)
    s.displayMap.emplace_back(QString::fromLatin1(kStatsSleepKey), s.sleepMinutes);
  s.scheduledMinutes = awake + s.sleepMinutes;
  // 750 scheduled minutes in a 168-hour week give 12.5 / 168 * 100, about 7.4. Overfull periods
  // stop at 100.
  s.fillRatePercent =
      totalHours > 0 ? std::clamp(s.scheduledMinutes / 60 / totalHours * 100, 0.0, 100.0) : 0;
  return s;
}

// Keys must match exactly, and the first match wins. The chart view repeats the value for the
// page's sleep key when it draws the sleep icon, so change both together.
quint32 statsColorFor(const QString& key) {
  static const std::vector<std::pair<const char*, quint32>> table = {
      {"impact_direct", 0xFFFF9F1C}, {"impact_indirect", 0xFFA458EC},
      {"growth", 0xFF00E5FF},        {"life", 0xFF00BFA5},
      {"relationship", 0xFF4F46E5},  {"dream", 0xFFFF4081},
      {"dark_gray", 0xFF2A4856},     {"brown_mocha", 0xFF8D6E63},
      {"sleep", 0xFF6D79BE},         {"_managed_sleep_", 0xFF6D79BE},
      {"_auto_sleep_", 0xFF6D79BE},  {kStatsSleepKey, 0xFF5C6BC0},
  };
  for (const auto& [k, argb] : table) {
    if (key == QLatin1String(k)) return argb;
  }
  return 0xFF607D8B;
}

// The weights add up to 1, so white gives 1 and black 0. Alpha is ignored: a translucent colour
// has to be blended with its background first.
double relativeLuminance(quint32 argb) {
  const auto linear = [](quint32 channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear((argb >> 16) & 0xFF) + 0.7152 * linear((argb >> 8) & 0xFF) +
         0.0722 * linear(argb & 0xFF);
}

// The page's two own keys are answered before the category service is asked, so custom names have
// no effect on them.
QString statsLabelFor(const QString& key, const Json& customNames) {
  if (key == QLatin1String(kStatsSleepKey)) return QStringLiteral("Sleep");
  if (key == QLatin1String(kStatsUnscheduledKey)) return QStringLiteral("Unscheduled");
  return CategoryNamesService::displayLabel(key, customNames);
}

std::vector<StatsBarSegment> statsBarSegments(const StatsSummary& s) {
  std::vector<StatsBarSegment> segments;
  double sum = 0;
  for (const auto& [key, minutes] : sortedDescending(s.displayMap)) {
    segments.push_back(
        {key, s.totalMinutes > 0 ? minutes / s.totalMinutes : 0, statsColorFor(key)});
    sum += minutes;
  }
  // With a total of 10080 and a sum of 7560 the rest is 2520, a fraction of 0.25. The inner max
  // keeps the upper bound from falling below 0, since std::clamp needs ordered bounds. A rest
  // above 0 also means a total above 0, so the division below needs no check.
  const double rest = std::clamp(s.totalMinutes - sum, 0.0, std::max(0.0, s.totalMinutes));
  if (rest > 0) {
    segments.push_back(
        {QString::fromLatin1(kStatsUnscheduledKey), rest / s.totalMinutes, std::nullopt});
  }
  return segments;
}

std::vector<StatsRow> statsRows(const StatsSummary& s, const Json& customNames) {
  std::vector<StatsRow> rows;
  const auto add = [&](const QString& key, double minutes, bool unscheduled) {
    StatsRow row;
    row.key = key;
    row.label = statsLabelFor(key, customNames);
    row.minutes = minutes;
    // The fraction is limited to 1 because it sets a bar's width; the percent text shows the share
    // unlimited.
    row.fraction = s.totalMinutes > 0 ? std::clamp(minutes / s.totalMinutes, 0.0, 1.0) : 0;
    row.hoursText = oneDecimal(minutes / 60) + QLatin1Char('h');
    row.percentText =
        oneDecimal(s.totalMinutes > 0 ? minutes / s.totalMinutes * 100 : 0) + QLatin1Char('%');
    row.unscheduled = unscheduled;
    if (!unscheduled) row.color = statsColorFor(key);
    rows.push_back(std::move(row));
  };
  for (const auto& [key, minutes] : s.categoryRows) add(key, minutes, false);
  if (s.sleepMinutes > 0) add(QString::fromLatin1(kStatsSleepKey), s.sleepMinutes, false);
  // Added last and even at 0 minutes, so the list has at least one row.
  add(QString::fromLatin1(kStatsUnscheduledKey), s.unscheduledMinutes(), true);
  return rows;
}

std::vector<StatsSlice> statsSlices(const StatsSummary& s, const Json& customNames) {
  std::vector<StatsSlice> slices;
  const auto legend = [&](double value) {
    return s.totalMinutes > 0 ? oneDecimal(value / s.totalMinutes * 100) : QStringLiteral("0.0");
  };
  for (const auto& [key, minutes] : sortedDescending(s.displayMap)) {
    // Empty entries get no slice, so slice indexes do not match row indexes.
    if (minutes <= 0) continue;
    slices.push_back(
        {statsLabelFor(key, customNames), minutes, statsColorFor(key), false, legend(minutes)});
  }
  const double rest =
      std::clamp(s.totalMinutes - s.scheduledMinutes, 0.0, std::max(0.0, s.totalMinutes));
  if (rest > 0) {
    slices.push_back({QStringLiteral("Unscheduled"), rest, std::nullopt, false, legend(rest)});
  }
  // As the only slice, a value of 1 is the whole sum and gives a full circle. noData keeps it out
  // of the legend.
  if (slices.empty()) slices.push_back({QStringLiteral("No data"), 1, std::nullopt, true, {}});
  return slices;
}

// Gives one sector per slice in the same order; the chart view pairs the two by index. Values 30,
// 60 and 30 give spans of 90, 180 and 90 degrees, starting at 0, 90 and 270.
std::vector<StatsSector> statsSectors(const std::vector<StatsSlice>& slices, double radius) {
  double sum = 0;
  for (const StatsSlice& slice : slices) sum += slice.value;
  std::vector<StatsSector> sectors;
  double start = 0;
  for (const StatsSlice& slice : slices) {
    StatsSector sector;
    sector.startDegrees = start;
    sector.spanDegrees = sum > 0 ? slice.value / sum * 360 : 0;
    const double spanRadians = sum > 0 ? slice.value / sum * 2 * std::numbers::pi : 0;
    // A sector of exactly the threshold (within rounding) stays unlabelled.
    sector.labelled = spanRadians > kStatsLabelMinRadians + 1e-9;
    // Clockwise from 12 o'clock, y pointing down.
    const double middle = (start + sector.spanDegrees / 2) * std::numbers::pi / 180;
    // At 90 degrees this gives (0.62 * radius, 0), a point straight to the right of the centre.
    sector.labelCenter = QPointF(std::sin(middle), -std::cos(middle)) * (0.62 * radius);
    sector.shareText = oneDecimal(sum > 0 ? slice.value / sum * 100 : 0) + QLatin1Char('%');
    start += sector.spanDegrees;
    sectors.push_back(sector);
  }
  return sectors;
}

double statsPieSide(double availableWidth) { return std::clamp(availableWidth, 200.0, 600.0); }

double statsPieRadius(double side) { return side / 2 - 4; }

std::vector<QRectF> flowItems(const std::vector<double>& widths, double height, double width,
                              double hGap, double vGap) {
  std::vector<QRectF> rects;
  double x = 0;
  double y = 0;
  bool lineEmpty = true;
  for (double w : widths) {
    // Widths 50, 60 and 40 in a width of 120 with hGap 10: the second item ends exactly at 120 and
    // stays, the third would start at 130 and wraps. The lineEmpty test keeps a too wide item from
    // leaving a blank line above it.
    if (!lineEmpty && x + w > width) {
      x = 0;
      y += height + vGap;
      lineEmpty = true;
    }
    rects.emplace_back(x, y, w, height);
    x += w + hGap;
    lineEmpty = false;
  }
  return rects;
}

}  // namespace vt
