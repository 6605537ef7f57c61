// The time-block tile in the gallery: the eight statuses (the seven and an unknown one) at the
// widths 30, 31, 50 and 120, without and with a priority badge, in the picture's theme.
#include "tests/gallery/gallery.h"

#include "core/theme/theme_scope.h"
#include "core/widgets/time_block_tile_painter.h"

#include <QPainter>
#include <QWidget>

namespace {

// Paints one row per status: the four widths without a badge, then the same widths with one.
// Everything is computed from the widget's size at each paint, so the sheet follows a resize.
class TileSheet : public QWidget {
 public:
  explicit TileSheet(bool dark) : dark_(dark) { setAutoFillBackground(true); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const auto& colours = vt::semanticColors(this);
    p.fillRect(rect(), colours.backgroundBase);
    // The row number indexes both this list and the tints, and the 8 in the row height and in the
    // loop must match their length.
    static const char* statuses[] = {"planned",        "none",     "done",     "important",
                                     "important_done", "canceled", "deferred", "active"};
    static const int widths[] = {30, 31, 50, 120};
    static const QColor tints[] = {QColor(0xFF, 0x9F, 0x1C), QColor(0xA4, 0x58, 0xEC),
                                   QColor(0x00, 0xE5, 0xFF), QColor(0x00, 0xBF, 0xA5),
                                   QColor(0x4F, 0x46, 0xE5), QColor(0xFF, 0x40, 0x81),
                                   QColor(0x2A, 0x48, 0x56), QColor(0x8D, 0x6E, 0x63)};
    // Leaves 12 pixels above and below the rows. At height 624 a row is 75 high and its tile
    // min(44, 49) = 44; at height 384 a row is 45 and its tile 19, which allows one title line
    // only.
    const qreal rowHeight = (height() - 24.0) / 8;
    const qreal tileHeight = std::min(44.0, rowHeight - 26);
    QFont label = font();
    label.setPixelSize(10);
    p.setFont(label);
    for (int row = 0; row < 8; ++row) {
      const qreal y = 12 + row * rowHeight;
      p.setPen(colours.textSecondary);
      p.drawText(QPointF(12, y + 10), QString::fromLatin1(statuses[row]));
      qreal x = 12;
      for (int badge = 0; badge < 2; ++badge) {
        for (int w : widths) {
          // The break ends only this run of widths; the badge run goes on from the same x. At
          // width 360 the badge tiles of 30 and 31 still fit, and the one of 50 does not.
          if (x + w > width() - 8) break;
          // The values follow the field order of Tile. The badge runs P1, P2, P3 and then starts
          // again, by row.
          const vt::TimeBlockTilePainter::Tile tile{
              tints[row],
              QString::fromLatin1(statuses[row]),
              QStringLiteral("Deep work on the plan"),
              colours.blockText,
              tileHeight > 22 ? 2 : 1,
              badge ? std::optional<QString>(QStringLiteral("P%1").arg(1 + row % 3))
                    : std::nullopt};
          painter_.paint(p, QRectF(x, y + 16, w, tileHeight), tile, dark_);
          x += w + (width() > 800 ? 30 : 8);
        }
        x += width() > 800 ? 30 : 4;
      }
    }
  }

 private:
  bool dark_;
  vt::TimeBlockTilePainter painter_;
};

}  // namespace

VT_GALLERY_SCREEN("weekly_tiles", "statuses",
                  [](vt::gallery::Fixture& f) { return new TileSheet(f.dark); });
