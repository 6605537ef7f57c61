#pragma once

#include <vector>

namespace vt {

// Column geometry of the twelve-week plan table for the width inside its card's border: below
// kCompactBelow only the week label (44) and ONE THING (the rest) columns; otherwise the week
// label, seven day columns of one share each and ONE THING of three shares. Shares are whole
// pixels; the last column takes what rounding leaves. Pure; any thread.
struct PlanTableLayout {
  static constexpr int kCompactBelow = 618;
  static constexpr int kWeekColumnWidth = 44;
  static constexpr int kHeaderHeight = 36;
  static constexpr int kMinRowHeight = 60;

  bool compact = false;
  // Left edges and widths, in column order: week, then Mon..Sun (full layout only), ONE THING.
  std::vector<int> x;
  std::vector<int> widths;

  [[nodiscard]] static PlanTableLayout forWidth(int innerWidth);
  // The column index of ONE THING.
  [[nodiscard]] int oneThingColumn() const { return static_cast<int>(widths.size()) - 1; }
};

}  // namespace vt
