#pragma once

#include "core/widgets/time_block_tile_painter.h"

namespace vt {

// The tile painter shared by every daily grid of the process, so that a page opened again finds
// the bodies, glows and title layouts of its tiles ready. The painter's caches are bounded (see
// TimeBlockTilePainter); they are dropped when tiles are painted in the other brightness than
// the cached ones or under another application font (the title font is resolved against it),
// when fonts are added to or removed from the application, and by drop(). UI thread only.
class KeptTilePainter {
 public:
  // The shared painter, its caches those of tiles in the `dark` (or light) theme.
  [[nodiscard]] static TimeBlockTilePainter& forTheme(bool dark);
  // Drops every cached picture.
  static void drop();
};

}  // namespace vt
