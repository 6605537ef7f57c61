#pragma once

#include "core/theme/app_semantic_colors.h"
#include "features/daily/application/daily_grid_layout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace vt {

// The still part of a daily grid's picture (rows and borders, hour labels, sleep boxes, tiles)
// as one image, shared by the daily grids of the process: a page opened again on the same day,
// in the same look and size, shows its grid from that image instead of painting every tile.
// A picture is kept together with everything it was drawn from (Key) and handed out only for an
// equal key, so a changed block, theme, font, language (the titles), size or pixel ratio draws a
// new one. The three most recently used pictures are kept; drop() releases them, and so does a
// change of the application's fonts. UI thread only.
class KeptGridPicture {
 public:
  // What one tile shows.
  struct TileLook {
    QRectF rect;
    QColor color;
    QString status;
    QString title;
    int maxLines = 1;
    QString badge;
    bool operator==(const TileLook&) const = default;
  };
  struct Key {
    QSize size;  // logical pixels
    qreal dpr = 1;
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;  // that of the painted device
    int dpiX = 0;  // the logical resolution the titles are shaped for
    int dpiY = 0;
    AppSemanticColors colours;
    bool dark = false;
    QFont font;     // the grid's own font (hour labels)
    QFont appFont;  // the application font (the tiles' title font resolves against it)
    int startSlot = 0;
    int endSlot = 0;
    std::vector<daily::SleepBox> sleepBoxes;
    std::vector<TileLook> tiles;  // in drawing order
    bool operator==(const Key&) const = default;
  };

  // The picture of `key`: the kept one, or a new transparent image of the key's size, format and
  // pixel ratio (at the key's resolution) that `draw` paints from the key, kept from then on.
  // Drawn in the format of the device it is shown on, each pixel blends as painting the device
  // itself would blend it.
  [[nodiscard]] static const QImage& of(Key key,
                                        const std::function<void(QPainter&, const Key&)>& draw);
  // Releases every kept picture.
  static void drop();
  // How many pictures were drawn in this process (for tests).
  [[nodiscard]] static int draws();
};

}  // namespace vt
