/*
 * Places the columns from left to right, each starting where the previous one ends.
 */
#include "features/twelve_plan/application/plan_table_layout.h"

#include <algorithm>

namespace vt {

PlanTableLayout PlanTableLayout::forWidth(int innerWidth) {
  PlanTableLayout layout;
  // Keeps the remainder from going negative when the card is narrower than the week column.
  const int width = std::max(innerWidth, kWeekColumnWidth);
  layout.compact = innerWidth < kCompactBelow;
  layout.x.push_back(0);
  layout.widths.push_back(kWeekColumnWidth);
  const int rest = width - kWeekColumnWidth;
  if (layout.compact) {
    layout.x.push_back(kWeekColumnWidth);
    layout.widths.push_back(rest);
    return layout;
  }
  // At 618 the rest is 574 and a share 57; the days end at 443, leaving 175 for the last column.
  const int share = rest / 10;
  int x = kWeekColumnWidth;
  for (int day = 0; day < 7; ++day) {
    layout.x.push_back(x);
    layout.widths.push_back(share);
    x += share;
  }
  layout.x.push_back(x);
  layout.widths.push_back(width - x);
  return layout;
}

}  // namespace vt
