#pragma once

#include <algorithm>

namespace vt {

// The height of each resize handle of a block tile in a slot grid: `nominal` on a tall tile; on a
// tile too short for its handles and a body, a share that leaves the body as much room as each
// handle (a third of a tile with two handles, a half with one), so a press in the middle still
// lands on the tile itself and both ends stay reachable. Zero without handles.
[[nodiscard]] constexpr double tileHandleHeight(double nominal, double tileHeight,
                                                int handleCount) {
  if (handleCount <= 0 || tileHeight <= 0) return 0;
  return std::min(nominal, tileHeight / (handleCount + 1));
}

}  // namespace vt
