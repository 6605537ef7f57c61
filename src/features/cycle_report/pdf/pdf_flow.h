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
#include <vector>

namespace vt::pdf {

// A small flow layer over QPainter for A4 documents in points: a page kind is a list of blocks
// laid top to bottom inside its margins; a block that does not fit on what is left of a page
// moves to a new page of the same kind (a block taller than a page is clipped).

inline constexpr double kA4Width = 595.28;
inline constexpr double kA4Height = 841.89;

// A laid-out piece of content: its height for a given width, and how to paint it into a rect.
// Measuring and painting run with the document's paint device, so text metrics match.
struct Block {
  std::function<double(double width)> height;
  std::function<void(QPainter& painter, const QRectF& rect)> paint;
};
using Blocks = std::vector<Block>;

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
  [[nodiscard]] const std::vector<PageKind>& pageKinds() const { return pages_; }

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

// A font in points for PDF text: the family, size and weight, unshaped so that every character
// keeps its place in the text layer.
[[nodiscard]] QFont font(const QString& family, double points, bool bold = false,
                         double letterSpacingPercent = 100);

// Height of `text` wrapped at `width`.
[[nodiscard]] double textHeight(const QString& text, const TextStyle& style, double width);
// Paints `text` wrapped into `rect`; returns the height used.
double paintText(QPainter& painter, const QString& text, const TextStyle& style,
                 const QRectF& rect);

[[nodiscard]] Block textBlock(QString text, TextStyle style);
[[nodiscard]] Block spacer(double height);
// Children side by side: widths in proportion to `weights`, `gap` points apart; the row is as
// high as its tallest child.
[[nodiscard]] Block row(Blocks children, std::vector<double> weights, double gap);
// Children top to bottom, `gap` points apart.
[[nodiscard]] Block column(Blocks children, double gap);
// `child` inside a rounded box with padding, fill and border.
[[nodiscard]] Block box(Block child, double padding, QColor fill, QColor border, double radius);
// A block of a fixed height painted by `paint`.
[[nodiscard]] Block fixed(double height, std::function<void(QPainter&, const QRectF&)> paint);

// Qt writes whole-point page boxes; this rewrites them to the exact A4 size without changing the
// byte length, so the cross-reference table stays valid.
[[nodiscard]] QByteArray withExactA4MediaBox(QByteArray pdf);

}  // namespace vt::pdf
