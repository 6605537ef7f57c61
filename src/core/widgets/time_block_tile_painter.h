#pragma once

#include <QCache>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHashFunctions>
#include <QImage>
#include <QList>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <bit>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace vt {

// The look of one time-block tile (a block, or the part of a block on one day) inside a slot
// grid: a softly lit rounded card in the block's category colour whose glow, fill, outline,
// accent bar and marks tell the status, the title at the top left and an optional priority badge
// at the top right. Used by the weekly and the daily grids; the tile has no input handling.
//
// Status groups: "planned"/"none" unconfirmed; "done"; "important"; "important_done";
// "canceled"/"deferred" muted; any other text draws like an unconfirmed block with a solid
// outline.
//
//   TimeBlockTilePainter painter;            // one per grid widget: it owns the caches
//   painter.paint(p, rect, {colour, status, title, textColour, maxLines, badge}, isDark);
//
// The background of a tile (its glow, and over it the body: fill, outline, bar, check mark, strike
// line) is rendered once per size, colour, status, theme and pixel ratio into a cached picture,
// which a tile then draws in one unscaled copy at its rounded device place (the body lands where
// one drawn on its own would). The glow is the grown shape blurred, as paintBackground draws it,
// made from two blurred spans and the blurred roundings of its corners, kept per look and
// quarter-pixel place (the blur of the whole shape for tiles smaller than their roundings). A
// new title alone renders no background again; a title's lines
// are shaped once and drawn from their kept glyphs (as text drawn line by line would draw them,
// pixel for pixel), and a line that another title shows too (the cut "Mee…" of narrow tiles, a
// first letter) is shaped once for all of them. The glow reaches up to glowMargin() outside the
// rect and is not clipped. The caches hold about 8 MB of roundings, 32 MB of backgrounds,
// 8,192 title layouts and 8,192 shaped lines, the least recently used going first; the title font
// and its metrics are resolved once per logical dpi until clear(). UI thread only (or one painter
// per thread); not copyable.
class TimeBlockTilePainter {
 public:
  enum class StatusGroup { unconfirmed, done, important, importantDone, muted, other };

  struct Tile {
    QColor color;      // the block's category colour; every tint derives from it
    QString status;    // the block's status text
    QString title;     // shown at the top left, cut with an ellipsis after maxLines lines
    QColor textColor;  // the title's colour before the status adjusts its opacity
    int maxLines = 1;
    std::optional<QString> priorityBadge;  // "P1", "P2", "P3" show a badge; anything else none
  };

  // The colours the background uses for a colour, status and theme (pure; table-tested).
  struct Colours {
    std::optional<QColor> glow;  // none: no glow (muted)
    qreal glowSigma = 0;
    qreal glowGrow = 0;
    QColor fillTop;  // equal to fillBottom for a flat fill
    QColor fillBottom;
    QColor outline;
    bool dashedOutline = false;
    QColor barTop;
    QColor barBottom;
    std::optional<QColor> checkDisc;   // "done" and "important_done" only
    std::optional<QColor> strikeLine;  // "canceled" only
  };

  TimeBlockTilePainter();
  ~TimeBlockTilePainter();
  TimeBlockTilePainter(const TimeBlockTilePainter&) = delete;
  TimeBlockTilePainter& operator=(const TimeBlockTilePainter&) = delete;

  // The title's lines in a title box `width` wide: words wrap, a word wider than the line breaks
  // across lines, and only the last of `maxLines` lines ends in an ellipsis when text is left.
  [[nodiscard]] QStringList titleLines(const QString& title, qreal width, int maxLines) {
    return titleLayout(title, width, maxLines, nullptr).lines;
  }
  // Paints the tile into `rect` (background beneath, then title and badge).
  void paint(QPainter& painter, const QRectF& rect, const Tile& tile, bool isDark);
  // Paints only the background into (0, 0, size), uncached (the glow is blurred each call).
  static void paintBackground(QPainter& painter, const QSizeF& size, const QColor& color,
                              const QString& status, bool isDark);

  [[nodiscard]] static StatusGroup statusGroup(const QString& status);
  [[nodiscard]] static Colours colours(const QColor& color, const QString& status, bool isDark);
  // 4 when the width is above 30, else 3 (also for a width that is not a number).
  [[nodiscard]] static qreal accentBarWidth(qreal width);
  // 0.18 x width clamped to 6..12.
  [[nodiscard]] static qreal checkMarkDiameter(qreal width);
  // "P1" FFFF5722, "P2" FFFFC107, "P3" FF4CAF50, anything else none.
  [[nodiscard]] static std::optional<QColor> badgeColor(const std::optional<QString>& badge);
  // The title's colour: alpha 0.4 for "canceled", 0.85 for "done" and "important_done".
  [[nodiscard]] static QColor titleColor(const QColor& textColor, const QString& status);
  // The title's box inside a tile of `size`: left 8, top 2, right 18 with a badge else 4,
  // bottom 2.
  [[nodiscard]] static QRectF titleRect(const QSizeF& size, bool badgeShown);
  // The badge's box inside a tile of width `width` (2 from the top and the right edge).
  [[nodiscard]] static QRectF badgeRect(qreal width, const QString& badge);
  // The title font: 10.5 px, weight 600.
  [[nodiscard]] static QFont titleFont();
  // How far the glow may reach outside the tile's rect.
  [[nodiscard]] static qreal glowMargin();

  // Drops every cached rounding, background, title layout and shaped line, and the resolved
  // title font (the render count stays). Call it when the fonts of the application change.
  void clear();

  // How many backgrounds were rendered (cache misses), for tests and benchmarks.
  [[nodiscard]] int backgroundRenders() const { return backgroundRenders_; }

 private:
  struct TitleLayout {
    QStringList lines;
    // Each line's glyphs with the baseline at y = 0, for the device the layout was made for (a
    // one-line title drawn whole keeps the glyphs of its wrapping); empty when the title is not
    // drawn from glyphs (no device, or text that drawing as text treats apart).
    std::vector<QList<QGlyphRun>> glyphs;
    // Each line's advance in the title font without a device, worked out when first needed (the
    // strike line of a canceled tile).
    std::vector<qreal> advances;
  };
  // What a title layout depends on; the width compares by its exact bits.
  struct TitleKey {
    int dpi = 0;
    double width = 0;
    int maxLines = 1;
    QString title;
    friend bool operator==(const TitleKey& a, const TitleKey& b) {
      return a.dpi == b.dpi && std::bit_cast<quint64>(a.width) == std::bit_cast<quint64>(b.width) &&
             a.maxLines == b.maxLines && a.title == b.title;
    }
    friend size_t qHash(const TitleKey& key, size_t seed) {
      return qHashMulti(seed, key.dpi, std::bit_cast<quint64>(key.width), key.maxLines, key.title);
    }
  };
  // The blur of a glow shape's roundings: the sharp rectangle's alpha less the rounded shape's
  // (the glow's colour left out), `width` x `height`, row by row.
  struct RoundingPatch {
    std::vector<float> alpha;
    int width = 0;
    int height = 0;
  };
  // The patch kept under `key`, else made of a mask of `size` with the rounded `shape` (in its
  // device pixels; sigma and grow those of the glow), whose roundings lie in `roundings`.
  const RoundingPatch& roundingPatch(const QString& key, const QSize& size, const QRectF& shape,
                                     const QRect& roundings, qreal sigma, qreal grow, qreal dpr);
  // Writes every pixel of `image` with the glow of a tile of `size` whose top left lies `offset`
  // device pixels into it in both directions: its grown shape blurred, as paintBackground draws
  // it.
  void renderGlow(QImage& image, const QSizeF& size, const Colours& look, int offset, qreal dpr);
  // A tile's glow and body in one picture; the tile's top left lies `offset` device pixels from
  // the picture's in both directions.
  struct Background {
    QImage image;
    int offset = 0;
  };
  // What a background depends on; sizes and pixel ratio compare by their exact bits.
  struct BackgroundKey {
    double width = 0;
    double height = 0;
    double dpr = 0;
    QRgb color = 0;
    bool dark = false;
    QString status;
    friend bool operator==(const BackgroundKey& a, const BackgroundKey& b) {
      return std::bit_cast<quint64>(a.width) == std::bit_cast<quint64>(b.width) &&
             std::bit_cast<quint64>(a.height) == std::bit_cast<quint64>(b.height) &&
             std::bit_cast<quint64>(a.dpr) == std::bit_cast<quint64>(b.dpr) &&
             a.color == b.color && a.dark == b.dark && a.status == b.status;
    }
    friend size_t qHash(const BackgroundKey& key, size_t seed) {
      return qHashMulti(seed, std::bit_cast<quint64>(key.width),
                        std::bit_cast<quint64>(key.height), std::bit_cast<quint64>(key.dpr),
                        key.color, key.dark, key.status);
    }
  };
  Background renderBackground(const QSizeF& size, const QColor& color, const QString& status,
                              bool isDark, qreal dpr);
  const Background& background(const QSizeF& size, const QColor& color, const QString& status,
                               bool isDark, qreal dpr);
  void drawBackground(QPainter& painter, const QRectF& rect, const QColor& color,
                      const QString& status, bool isDark, qreal dpr);
  // The title's lines wrapped in the title font on `device` (none: the default resolution), with
  // their glyphs when a device is given.
  TitleLayout& titleLayout(const QString& title, qreal width, int maxLines,
                           const QPaintDevice* device);
  // The title font resolved for a logical dpi (0: no device) and its metrics there.
  struct TitleFont {
    int dpi = 0;
    QFont font;
    QFontMetricsF metrics;
    qreal lead = 0;       // the space above a line's text: half of what the line leaves of it
    qreal ascent = 0;     // the text's baseline below that
    qreal strikeOut = 0;  // the strike line above the baseline
  };
  const TitleFont& titleFontFor(const QPaintDevice* device);
  // `line` shaped as one unwrapped left-to-right line in `font`, its baseline at y = 0.
  const QList<QGlyphRun>& shapedLine(const QString& line, const TitleFont& font,
                                     const QPaintDevice* device);

  QCache<QString, RoundingPatch> roundings_;
  QCache<BackgroundKey, Background> backgrounds_;
  std::unique_ptr<Background> uncached_;  // the last background too large for the cache
  QCache<TitleKey, TitleLayout> titles_;
  QCache<QString, QList<QGlyphRun>> lines_;
  std::vector<std::unique_ptr<TitleFont>> titleFonts_;  // one per logical dpi met
  int backgroundRenders_ = 0;
  QPen titlePen_;  // the last title's pen, set again as the same pen while its colour stays
};

}  // namespace vt
