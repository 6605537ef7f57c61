#pragma once

#include <QRectF>

namespace vt {

// The geometry of one search result tile for a width and the number of title lines (1 or 2):
// the leading dot, the title, the meta line and the trailing chevron, in logical pixels from the
// tile's top left. Pure.
struct SearchTileLayout {
  static constexpr double kHorizontalPadding = 16;
  static constexpr double kVerticalPadding = 12;
  static constexpr double kDotSize = 10;
  static constexpr double kDotGap = 14;
  static constexpr double kChevronSize = 20;
  static constexpr double kTitleLineHeight = 21;
  static constexpr double kMetaGap = 4;
  static constexpr double kMetaHeight = 18;

  QRectF dot;
  QRectF title;
  QRectF meta;
  QRectF chevron;
  double height = 0;

  // The width the title and meta line may take in a tile of `width`.
  [[nodiscard]] static double textWidth(double width);
  [[nodiscard]] static SearchTileLayout compute(double width, int titleLines);
};

}  // namespace vt
