/*
 * Lays blocks out on A4 pages, breaks them where a page ends and writes the result as PDF. A block
 * is a bundle of closures made by the factory functions, and containers such as columns, rows and
 * frames call the closures of their children. The page loop asks each block for its height at the
 * page's inner width, then tells a visitor to start a page or place a block. Writing passes a
 * visitor that paints and page counting one that only counts, so both follow the same breaks.
 * Measuring uses one shared PDF device at 72 dots per inch, the resolution the writer also sets,
 * so heights are in points.
 */
#include "features/cycle_report/pdf/pdf_flow.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <deque>
#include <numeric>

namespace vt::pdf {
namespace {

// Slack in points for every fit test. Heights are sums of doubles, so a block that fills the space
// exactly could otherwise miss by a rounding error and be moved on.
constexpr double kFit = 0.01;

// Text is measured on a PDF device of the same resolution as the one that draws it.
QPaintDevice* measuringDevice() {
  // Both objects are made on first use. The writer is never deleted, so no destructor of it can
  // run against the sink at exit.
  static QBuffer sink;
  static QPdfWriter* writer = [] {
    sink.open(QIODevice::WriteOnly);
    auto* w = new QPdfWriter(&sink);
    w->setResolution(72);
    return w;
  }();
  return writer;
}

// QTextLayout handles one paragraph and breaks a line at the separator character, not at '\n'. One
// character replaces one, so offsets found in the laid-out text are valid in the original too,
// which splitText relies on.
QString withLineSeparators(QString text) {
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return text;
}

// What is kept of a line once its layout is gone: the offset where it starts, used to cut the
// text, and its height before line spacing.
struct LaidLine {
  int textStart = 0;
  double height = 0;
};

// Lays `text` out at `width`; returns its lines. `layout` keeps them for drawing.
std::vector<LaidLine> layoutLines(QTextLayout& layout, const TextStyle& style, double width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setAlignment(style.alignment);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<LaidLine> lines;
  double y = 0;
  // Text beyond the line limit gets no line at all, so it is neither measured nor drawn.
  while (style.maxLines == 0 || static_cast<int>(lines.size()) < style.maxLines) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    lines.push_back({line.textStart(), line.height()});
    // Only the step to the next line is spaced: a 12-point line at spacing 1.5 puts the next one
    // 18 points lower. linesHeight has to add up the same way.
    y += line.height() * style.lineSpacing;
  }
  layout.endLayout();
  return lines;
}

// Height of the first `count` lines: each line but the last takes its spacing.
double linesHeight(const std::vector<LaidLine>& lines, std::size_t count, const TextStyle& style) {
  // Returns early because the last line is read at count - 1 below. Three 10-point lines at
  // spacing 1.5 give 15 + 15 + 10 = 40.
  if (count == 0) return 0;
  double h = 0;
  for (std::size_t i = 0; i + 1 < count; ++i) h += lines[i].height * style.lineSpacing;
  return h + lines[count - 1].height;
}

std::vector<LaidLine> measureLines(const QString& text, const TextStyle& style, double width) {
  QPaintDevice* device = measuringDevice();
  QTextLayout layout(withLineSeparators(text), QFont(style.font, device), device);
  return layoutLines(layout, style, width);
}

// Fewest lines left on either side of a break, so a text needs twice as many before it can be
// split.
constexpr std::size_t kMinLinesAtBreak = 2;

std::optional<BlockSplit> splitText(const QString& text, const TextStyle& style, double width,
                                    double available) {
  const auto lines = measureLines(text, style, width);
  if (lines.size() < 2 * kMinLinesAtBreak) return std::nullopt;
  std::size_t fit = 0;
  while (fit < lines.size() && linesHeight(lines, fit + 1, style) <= available + kFit) ++fit;
  // Gives lines back to the rest when too few would remain. Of six lines with room for five, four
  // stay and two move on; with room for one, the next test refuses the split. At least four lines
  // exist here, so the subtraction cannot wrap.
  fit = std::min(fit, lines.size() - kMinLinesAtBreak);
  if (fit < kMinLinesAtBreak) return std::nullopt;
  const auto at = static_cast<qsizetype>(lines[fit].textStart);
  TextStyle restStyle = style;
  // The rest gets what is left of the line limit: 10 allowed and 4 in the head leave 6. The head
  // is at least two lines short of the laid-out count, so this never reaches 0, which would mean
  // no limit.
  if (style.maxLines > 0) restStyle.maxLines = style.maxLines - static_cast<int>(fit);
  TextStyle headStyle = style;
  // A head cut right after a line break ends in that break and could lay out one more, empty line.
  // The cap holds it to the lines that were measured.
  headStyle.maxLines = static_cast<int>(fit);
  return BlockSplit{textBlock(text.left(at), headStyle), textBlock(text.mid(at), restStyle)};
}

// Whether `block` can start at a position with `available` points left: whole or by a split.
bool startsWithin(const Block& block, double width, double available) {
  // Uses the same conditions as the placing code in paginate, so a heading stays only when the
  // block after it would really begin below it. The split made for the test is thrown away.
  if (block.height(width) <= available + kFit) return true;
  return block.split && !block.keepWithNext && available > kFit &&
         block.split(width, available).has_value();
}

template <typename Visit>
void paginate(const std::vector<PageKind>& kinds, Visit&& visit) {
  // Each kind opens a page even when it has no blocks. The visitor gets startPage before any place
  // call of that kind.
  for (const PageKind& kind : kinds) {
    const double left = kind.margins.left();
    const double top = kind.margins.top();
    const double width = kA4Width - left - kind.margins.right();
    const double bottom = kA4Height - kind.margins.bottom();
    double y = top;
    visit.startPage(kind);
    const auto newPage = [&] {
      visit.startPage(kind);
      y = top;
    };
    // A working copy, so that what is left of a split block can go back to the front without
    // changing the document.
    std::deque<Block> queue(kind.blocks.begin(), kind.blocks.end());
    while (!queue.empty()) {
      const Block block = queue.front();
      queue.pop_front();
      // Tells whether a new page could give more room. Without this test a block taller than a
      // page would be moved on forever.
      const bool atTop = y <= top + kFit;
      const double available = bottom - y;
      const double h = block.height(width);
      if (h <= available + kFit) {
        if (block.keepWithNext && !atTop) {
          // The run of keep-with-next blocks and the start of what follows must fit here.
          double runY = y + h;
          bool fits = true;
          // Looks ahead over further marked blocks to the first unmarked one. A 20-point heading
          // with 50 points left leaves 30, enough for two 12-point lines of a six-line paragraph,
          // so it stays. When only marked blocks remain and they fit, nothing follows to keep them
          // with, and they stay as well.
          for (const Block& next : queue) {
            if (!next.keepWithNext) {
              fits = startsWithin(next, width, bottom - runY);
              break;
            }
            runY += next.height(width);
            if (runY > bottom + kFit) {
              fits = false;
              break;
            }
          }
          if (!fits) {
            queue.push_front(block);
            newPage();
            continue;
          }
        }
        visit.place(block, QRectF(left, y, width, h));
        y += h;
        continue;
      }
      if (block.split && !block.keepWithNext && available > kFit) {
        if (auto parts = block.split(width, available)) {
          // The head closes this page, and what is left goes to the front of the queue so that it
          // comes first on the next one.
          visit.place(parts->head, QRectF(left, y, width, parts->head.height(width)));
          if (parts->rest) queue.push_front(*parts->rest);
          newPage();
          continue;
        }
      }
      if (!atTop) {
        queue.push_front(block);
        newPage();
        continue;
      }
      visit.place(block, QRectF(left, y, width, h));  // taller than a page and unsplittable
      // This puts y below the bottom margin, so a following block finds no room and opens a new
      // page.
      y += h;
    }
  }
}

}  // namespace

QFont font(const QString& family, double points, bool bold, double letterSpacingPercent) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setWeight(bold ? QFont::Bold : QFont::Normal);
  f.setStyleStrategy(QFont::PreferNoShaping);
  f.setKerning(false);
  // 100 percent is the font's own spacing, so nothing is set for it.
  if (letterSpacingPercent != 100)
    f.setLetterSpacing(QFont::PercentageSpacing, letterSpacingPercent);
  return f;
}

double textHeight(const QString& text, const TextStyle& style, double width) {
  QPaintDevice* device = measuringDevice();
  QTextLayout layout(withLineSeparators(text), QFont(style.font, device), device);
  const auto lines = layoutLines(layout, style, width);
  return linesHeight(lines, lines.size(), style);
}

// The pen starts at (0, 0) on the baseline, so ink above the baseline has negative y. Text without
// outlines, such as spaces, gives an empty rect.
QRectF inkBounds(const QString& text, const QFont& font) {
  QPainterPath path;
  path.addText(QPointF(0, 0), QFont(font, measuringDevice()), text);
  return path.boundingRect();
}

// Lays the text out again on the painter's own device. Only the width and top-left corner of
// `rect` are used: text higher than the rect is not cut here.
double paintText(QPainter& painter, const QString& text, const TextStyle& style,
                 const QRectF& rect) {
  QPaintDevice* device = painter.device();
  QTextLayout layout(withLineSeparators(text), QFont(style.font, device), device);
  const auto lines = layoutLines(layout, style, rect.width());
  const double h = linesHeight(lines, lines.size(), style);
  painter.save();
  painter.setPen(style.color);
  layout.draw(&painter, rect.topLeft());
  painter.restore();
  return h;
}

// The closures own copies of the text and style, so the block outlives the caller's values.
// Nothing is cached: each height, split or paint call lays the text out again.
Block textBlock(QString text, TextStyle style) {
  Block b;
  b.height = [text, style](double width) { return textHeight(text, style, width); };
  b.paint = [text, style](QPainter& p, const QRectF& r) { paintText(p, text, style, r); };
  b.split = [text, style](double width, double available) {
    return splitText(text, style, width, available);
  };
  return b;
}

Block spacer(double height) {
  Block b;
  b.height = [height](double) { return height; };
  b.paint = [](QPainter&, const QRectF&) {};
  b.split = [](double, double available) {
    // The head takes the space that is left and no rest is returned, so a gap never reappears at
    // the top of the next page. A 24-point spacer with 10 points left becomes a 10-point head.
    return std::optional<BlockSplit>(BlockSplit{spacer(std::max(available, 0.0)), std::nullopt});
  };
  return b;
}

Block fixed(double height, std::function<void(QPainter&, const QRectF&)> paint) {
  // `split` stays empty, which the page loop and the containers test before they try to break a
  // block.
  Block b;
  b.height = [height](double) { return height; };
  b.paint = std::move(paint);
  return b;
}

Block keepTogether(Block block) {
  block.split = nullptr;
  return block;
}

Block keepWithNext(Block block) {
  block.keepWithNext = true;
  return block;
}

Block row(Blocks children, std::vector<double> weights, double gap) {
  // The children are shared by the closures, so copying the block does not copy them.
  auto shared = std::make_shared<const Blocks>(std::move(children));
  auto widths = [shared, weights, gap](double width) {
    // Gaps come off first and the weights divide the remainder: 500 points with one 20-point gap
    // and weights 1 and 3 give 120 and 360. `weights` needs an entry for each child.
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    const double usable = width - gap * static_cast<double>(shared->size() - 1);
    std::vector<double> out;
    for (std::size_t i = 0; i < shared->size(); ++i) {
      out.push_back(total > 0 ? usable * weights[i] / total : 0);
    }
    return out;
  };
  Block b;
  b.height = [shared, widths](double width) {
    const auto w = widths(width);
    double h = 0;
    for (std::size_t i = 0; i < shared->size(); ++i) h = std::max(h, (*shared)[i].height(w[i]));
    return h;
  };
  b.paint = [shared, widths, gap](QPainter& p, const QRectF& r) {
    const auto w = widths(r.width());
    double x = r.left();
    for (std::size_t i = 0; i < shared->size(); ++i) {
      // Each child is painted at its own height, not stretched to the row, so boxes side by side
      // can end at different levels.
      const double h = (*shared)[i].height(w[i]);
      (*shared)[i].paint(p, QRectF(x, r.top(), w[i], h));
      x += w[i] + gap;
    }
  };
  // Every child is split at the same line; a child that fits stays whole in the head.
  b.split = [shared, widths, weights, gap](double width,
                                           double available) -> std::optional<BlockSplit> {
    const auto w = widths(width);
    Blocks heads;
    Blocks rests;
    bool anyRest = false;
    for (std::size_t i = 0; i < shared->size(); ++i) {
      const Block& child = (*shared)[i];
      if (child.height(w[i]) <= available + kFit) {
        heads.push_back(child);
        rests.push_back(spacer(0));
        continue;
      }
      // One child that cannot be broken here stops the split of the whole row.
      if (!child.split || child.keepWithNext) return std::nullopt;
      auto parts = child.split(w[i], available);
      if (!parts) return std::nullopt;
      heads.push_back(parts->head);
      anyRest = anyRest || parts->rest.has_value();
      rests.push_back(parts->rest ? *parts->rest : spacer(0));
    }
    BlockSplit out{row(heads, weights, gap), std::nullopt};
    if (anyRest) out.rest = row(rests, weights, gap);
    return out;
  };
  return b;
}

Block column(Blocks children, double gap) {
  auto shared = std::make_shared<const Blocks>(std::move(children));
  Block b;
  b.height = [shared, gap](double width) {
    double h = 0;
    for (const Block& c : *shared) h += c.height(width);
    // One gap fewer than there are children. The lower bound of 1 keeps the unsigned subtraction
    // from wrapping for an empty column.
    return h + gap * static_cast<double>(std::max<std::size_t>(shared->size(), 1) - 1);
  };
  b.paint = [shared, gap](QPainter& p, const QRectF& r) {
    double y = r.top();
    for (const Block& c : *shared) {
      const double h = c.height(r.width());
      c.paint(p, QRectF(r.left(), y, r.width(), h));
      y += h + gap;
    }
  };
  // The children that fit stay, the first that does not is split when it can be, the others
  // flow on; keep-with-next children at the end of the head move on with them.
  b.split = [shared, gap](double width, double available) -> std::optional<BlockSplit> {
    std::deque<Block> head;
    std::deque<Block> rest;
    double y = 0;
    std::size_t i = 0;
    for (; i < shared->size(); ++i) {
      const Block& child = (*shared)[i];
      const double before = head.empty() ? 0 : gap;
      const double h = child.height(width);
      if (y + before + h <= available + kFit) {
        head.push_back(child);
        y += before + h;
        continue;
      }
      // Room for the child that did not fit, after the gap above it. With 100 points available, a
      // 60-point child and a gap of 10, the next child is split at 30.
      const double left = available - y - before;
      std::optional<BlockSplit> parts;
      if (child.split && !child.keepWithNext && left > kFit) parts = child.split(width, left);
      if (parts) {
        head.push_back(parts->head);
        if (parts->rest) rest.push_back(*parts->rest);
        // The split child is already shared out between head and rest, so the loop below must
        // start after it. An unsplit child is not skipped and moves on whole.
        ++i;
      }
      break;
    }
    for (; i < shared->size(); ++i) rest.push_back((*shared)[i]);
    while (!head.empty() && head.back().keepWithNext) {
      // Taking from the back and adding at the front keeps the order of the moved children.
      rest.push_front(head.back());
      head.pop_back();
    }
    // Nothing could stay, so the split is refused and the caller can move the whole column instead
    // of placing an empty piece.
    if (head.empty()) return std::nullopt;
    BlockSplit out{column(Blocks(head.begin(), head.end()), gap), std::nullopt};
    if (!rest.empty()) out.rest = column(Blocks(rest.begin(), rest.end()), gap);
    return out;
  };
  return b;
}

Block framed(Block child, QMarginsF padding,
             std::function<void(QPainter&, const QRectF&)> background) {
  const double horizontal = padding.left() + padding.right();
  const double vertical = padding.top() + padding.bottom();
  Block b;
  b.height = [child, horizontal, vertical](double width) {
    return child.height(width - horizontal) + vertical;
  };
  b.paint = [child, padding, background](QPainter& p, const QRectF& r) {
    if (background) background(p, r);
    const QRectF inner = r.marginsRemoved(padding);
    child.paint(p, QRectF(inner.topLeft(), QSizeF(inner.width(), child.height(inner.width()))));
  };
  // Decided once, when the frame is made: around a child that cannot be split, the frame cannot be
  // split either. The child's keep-with-next mark is not passed on to the frame.
  if (child.split && !child.keepWithNext) {
    b.split = [child, padding, background, horizontal, vertical](
                  double width, double available) -> std::optional<BlockSplit> {
      // Each part carries the full padding. With 100 points available and 12 of padding above and
      // below, the child is split at 76.
      if (available - vertical <= kFit) return std::nullopt;
      auto parts = child.split(width - horizontal, available - vertical);
      if (!parts) return std::nullopt;
      BlockSplit out{framed(parts->head, padding, background), std::nullopt};
      if (parts->rest) out.rest = framed(*parts->rest, padding, background);
      return out;
    };
  }
  return b;
}

Block box(Block child, double padding, QColor fill, QColor border, double radius) {
  return framed(std::move(child), QMarginsF(padding, padding, padding, padding),
                [fill, border, radius](QPainter& p, const QRectF& r) {
                  p.save();
                  p.setRenderHint(QPainter::Antialiasing);
                  p.setPen(border.isValid() ? QPen(border, 0.6) : QPen(Qt::NoPen));
                  p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
                  // The inset is half the 0.6-point pen, so the outline stays inside the block's
                  // rect.
                  p.drawRoundedRect(r.adjusted(0.3, 0.3, -0.3, -0.3), radius, radius);
                  p.restore();
                });
}

QByteArray Document::toPdf(const QString& title) const {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    // With this resolution and no writer margins, painter coordinates are points from the page
    // corner. Margins come from each page kind alone.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Vantrel"));
    QPainter painter(&writer);
    struct Painter {
      QPdfWriter& writer;
      QPainter& painter;
      bool first = true;
      void startPage(const PageKind& kind) {
        // The writer already stands on its first page, so asking for one there would leave a blank
        // page in front.
        if (!first) writer.newPage();
        first = false;
        if (kind.background) kind.background(painter, QRectF(0, 0, kA4Width, kA4Height));
      }
      void place(const Block& block, const QRectF& rect) {
        painter.save();
        // One point of slack, so ink that slightly overshoots its block is not cut off.
        painter.setClipRect(rect.adjusted(-1, -1, 1, 1));
        block.paint(painter, rect);
        painter.restore();
      }
    } visit{writer, painter};
    paginate(pages_, visit);
    // The PDF is complete only once painting has ended, so this and the end of the scope come
    // before the buffer is read.
    painter.end();
  }
  return withExactA4MediaBox(buffer.data());
}

int Document::pageCount() const {
  struct Counter {
    int pages = 0;
    void startPage(const PageKind&) { ++pages; }
    void place(const Block&, const QRectF&) {}
  } visit;
  // Runs the full layout, with every measurement but no painting, so the cost grows with the
  // content.
  paginate(pages_, visit);
  return visit.pages;
}

QByteArray withExactA4MediaBox(QByteArray pdf) {
  static const QByteArray whole("/MediaBox [0 0 595.000000 842.000000]");
  static const QByteArray exact("/MediaBox [0 0 595.280000 841.890000]");
  static_assert(sizeof("/MediaBox [0 0 595.000000 842.000000]") ==
                sizeof("/MediaBox [0 0 595.280000 841.890000]"));
  // Bytes that do not contain the whole-point box come back unchanged.
  pdf.replace(whole, exact);
  return pdf;
}

}  // namespace vt::pdf
