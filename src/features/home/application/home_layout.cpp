/*
 * Maps an available width to column counts and tile sizes through fixed breakpoints, taking
 * spacing off before dividing.
 */
#include "features/home/application/home_layout.h"

#include <algorithm>
#include <cmath>

namespace vt::home {

NavGridLayout navGridLayout(double width) {
  int columns = 0;
  if (width < 500) {
    columns = 2;
  } else if (width < 750) {
    columns = 3;
  } else {
    columns = std::clamp(static_cast<int>(std::floor(width / 180.0)), 3, 6);
  }
  // At width 1300, floor(7.22) is capped to 6 columns, (1300 - 50) / 6 is 208.3, and the card
  // stops at 200.
  const double cardWidth =
      std::clamp((width - (columns - 1) * kNavGridSpacing) / columns, 0.0, 200.0);
  return {columns, cardWidth, columns < 5 ? 138 : 132};
}

double howToTileWidth(double width) {
  if (width >= 900) return (width - 24) / 3;
  if (width >= 560) return (width - 12) / 2;
  return width;
}

double inspirationCardWidth(double width) {
  if (width >= 900) return (width - 32) / 3;
  if (width >= 560) return (width - 12) / 2;
  return width;
}

}  // namespace vt::home
