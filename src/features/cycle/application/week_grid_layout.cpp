/*
 * Places equal blocks left to right in wrapping rows; height and hit testing both work from the
 * rectangles of blocks(), so they follow the same wrapping.
 */
#include "features/cycle/application/week_grid_layout.h"

#include <algorithm>

namespace vt {

std::vector<QRect> WeekGridLayout::blocks(int width, int count) {
  // The added kSpacing makes up for the last block having no gap after it: 208 wide gives 216 /
  // 108 = 2 blocks.
  const int perRow = std::max(1, (width + kSpacing) / (kBlockWidth + kSpacing));
  std::vector<QRect> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    const int column = i % perRow;
    out.emplace_back(column * (kBlockWidth + kSpacing), row * (kBlockHeight + kSpacing),
                     kBlockWidth, kBlockHeight);
  }
  return out;
}

int WeekGridLayout::height(int width, int count) {
  if (count <= 0) return 0;
  // QRect::bottom() is top + height - 1, hence the + 1.
  return blocks(width, count).back().bottom() + 1;
}

int WeekGridLayout::hitTest(int width, const QPoint& point, int count) {
  const auto rects = blocks(width, count);
  for (int i = 0; i < count; ++i) {
    if (rects[static_cast<std::size_t>(i)].contains(point)) return i;
  }
  return -1;
}

}  // namespace vt
