/*
 * Places the parts of a result tile from top to bottom, so the tile's height follows from the
 * number of title lines.
 */
#include "features/search/application/search_tile_layout.h"

#include <algorithm>

namespace vt {

double SearchTileLayout::textWidth(double width) {
  // At least 0 for narrow tiles; a width of 360 leaves 360 - 32 - 10 - 14 - 20 - 8 = 276.
  return std::max(0.0, width - 2 * kHorizontalPadding - kDotSize - kDotGap - kChevronSize - 8);
}

SearchTileLayout SearchTileLayout::compute(double width, int titleLines) {
  SearchTileLayout l;
  // Counts outside 1 to 2 are clamped: one line gives a height of 67, two give 88.
  const int lines = std::clamp(titleLines, 1, 2);
  const double textLeft = kHorizontalPadding + kDotSize + kDotGap;
  const double text = textWidth(width);
  l.title = QRectF(textLeft, kVerticalPadding, text, lines * kTitleLineHeight);
  l.meta = QRectF(textLeft, l.title.bottom() + kMetaGap, text, kMetaHeight);
  l.height = l.meta.bottom() + kVerticalPadding;
  // The dot sits on the first title line; the chevron in the middle of the tile.
  l.dot = QRectF(kHorizontalPadding, kVerticalPadding + (kTitleLineHeight - kDotSize) / 2, kDotSize,
                 kDotSize);
  l.chevron = QRectF(width - kHorizontalPadding - kChevronSize, (l.height - kChevronSize) / 2,
                     kChevronSize, kChevronSize);
  return l;
}

}  // namespace vt
