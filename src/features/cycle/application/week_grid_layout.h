#pragma once

#include <QRect>

#include <vector>

namespace vt {

// Geometry of the cycle page's 13 week blocks: blocks kBlockWidth wide and kBlockHeight high in
// rows that wrap at the available width, kSpacing apart both ways. Pure; any thread.
struct WeekGridLayout {
  static constexpr int kBlockWidth = 100;
  static constexpr int kBlockHeight = 84;
  static constexpr int kSpacing = 8;

  // The rectangles of `count` blocks for a row `width` wide (at least one block a row).
  [[nodiscard]] static std::vector<QRect> blocks(int width, int count = 13);
  // The height the blocks take at `width`.
  [[nodiscard]] static int height(int width, int count = 13);
  // The block under `point`, or -1 (the gaps belong to no block).
  [[nodiscard]] static int hitTest(int width, const QPoint& point, int count = 13);
};

}  // namespace vt
