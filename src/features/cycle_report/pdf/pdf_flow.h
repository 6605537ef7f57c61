#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vt::pdf {

// A small flow layer over QPainter for A4 documents in points: a page kind is a list of blocks
// laid top to bottom inside its margins. A block that does not fit on what is left of a page is
// split there when it can be (text line by line, columns, rows and boxes through their children)
// and the rest flows on to the next pages of the same kind; a block that cannot be split moves to
// a new page. A block marked keep-with-next (a heading) is never the last thing on a page: it
// moves on with the start of what follows it. Only a block that cannot be split and is taller
// than a whole page is clipped.

inline constexpr double kA4Width = 595.28;
inline constexpr double kA4Height = 841.89;

struct BlockSplit;

// A laid-out piece of content: its height for a given width, and how to paint it into a rect.
// Measuring and painting run with the document's paint device, so text metrics match.
struct Block {
  std::function<double(double width)> height;
  std::function<void(QPainter& painter, const QRectF& rect)> paint;
  // Splits the block for a page break when `available` points are left (less than its height):
  // a head at most `available` high and what is left of the block. Empty (or returning nothing)
  // when the block cannot be split there.
  std::function<std::optional<BlockSplit>(double width, double available)> split;
  // Never left as the last piece above a page break: it moves on with what follows it.
  bool keepWithNext = false;
};
using Blocks = std::vector<Block>;

struct BlockSplit {
  Block head;
  std::optional<Block> rest;  // nothing when the break swallows the block (a spacer)
};

struct PageKind {
  QMarginsF margins;  // left, top, right, bottom
  Blocks blocks;
  // Paints behind the blocks of every page of this kind (full page rect).
  std::function<void(QPainter& painter, const QRectF& page)> background;
};

// A document: page kinds in order; each starts on a new page.
class Document {
 public:
  void addPage(PageKind page) { pages_.push_back(std::move(page)); }

  // Lays out and writes the document as PDF bytes (A4 portrait, fonts embedded by Qt).
  [[nodiscard]] QByteArray toPdf(const QString& title) const;
  // The number of physical pages the layout produces.
  [[nodiscard]] int pageCount() const;

 private:
  std::vector<PageKind> pages_;
};

// Text with its style; wraps at the width, at most `maxLines` lines (0: no limit), each line
// `lineSpacing` x the font's line height.
struct TextStyle {
  QFont font;
  QColor color = Qt::black;
  Qt::Alignment alignment = Qt::AlignLeft;
  double lineSpacing = 1.0;
  int maxLines = 0;
};

// The ink of `text` set on one line in `font` on the document's device, in points relative to the
// pen origin on the baseline: the outlines' bounds, as a PDF viewer fills them.
[[nodiscard]] QRectF inkBounds(const QString& text, const QFont& font);

// A font in points for PDF text: the family, size and weight, unshaped so that every character
// keeps its place in the text layer.
[[nodiscard]] QFont font(const QString& family, double points, bool bold = false,
                         double letterSpacingPercent = 100);

// Height of `text` wrapped at `width`.
[[nodiscard]] double textHeight(const QString& text, const TextStyle& style, double width);
// Paints `text` wrapped into `rect`; returns the height used.
double paintText(QPainter& painter, const QString& text, const TextStyle& style,
                 const QRectF& rect);

// Splits between lines; a paragraph of four lines or more keeps at least two lines on each side
// of a break, a shorter one is not split.
[[nodiscard]] Block textBlock(QString text, TextStyle style);
// Space that a page break swallows.
[[nodiscard]] Block spacer(double height);
// Children side by side: widths in proportion to `weights`, `gap` points apart; the row is as
// high as its tallest child.
[[nodiscard]] Block row(Blocks children, std::vector<double> weights, double gap);
// Children top to bottom, `gap` points apart.
[[nodiscard]] Block column(Blocks children, double gap);
// `child` inside a rounded box with padding, fill and border. Split across pages, each part is a
// box of its own.
[[nodiscard]] Block box(Block child, double padding, QColor fill, QColor border, double radius);
// `child` inside `padding`, with `background` painted behind it over the whole rect (per part when
// split across pages).
[[nodiscard]] Block framed(Block child, QMarginsF padding,
                           std::function<void(QPainter&, const QRectF&)> background);
// A block of a fixed height painted by `paint`; never split.
[[nodiscard]] Block fixed(double height, std::function<void(QPainter&, const QRectF&)> paint);
// `block` that is never split: it moves to the next page whole.
[[nodiscard]] Block keepTogether(Block block);
// `block` marked keep-with-next.
[[nodiscard]] Block keepWithNext(Block block);

// Qt writes whole-point page boxes; this rewrites them to the exact A4 size without changing the
// byte length, so the cross-reference table stays valid.
[[nodiscard]] QByteArray withExactA4MediaBox(QByteArray pdf);

}  // namespace vt::pdf
