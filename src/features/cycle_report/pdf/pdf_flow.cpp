#include "features/cycle_report/pdf/pdf_flow.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace vt::pdf {
namespace {

constexpr double kFit = 0.01;

// Text is measured on a PDF device of the same resolution as the one that draws it.
QPaintDevice* measuringDevice() {
  static QBuffer sink;
  static QPdfWriter* writer = [] {
    sink.open(QIODevice::WriteOnly);
    auto* w = new QPdfWriter(&sink);
    w->setResolution(72);
    return w;
  }();
  return writer;
}

QString withLineSeparators(QString text) {
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return text;
}

// Lays `text` out at `width`; returns the used height. `layout` keeps the lines for drawing.
double layoutText(QTextLayout& layout, const TextStyle& style, double width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setAlignment(style.alignment);
  layout.setTextOption(option);
  layout.beginLayout();
  double y = 0;
  double lastHeight = 0;
  int lines = 0;
  while (style.maxLines == 0 || lines < style.maxLines) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    lastHeight = line.height();
    y += line.height() * style.lineSpacing;
    ++lines;
  }
  layout.endLayout();
  if (lines == 0) return 0;
  return y - lastHeight * style.lineSpacing + lastHeight;
}

template <typename Visit>
void paginate(const std::vector<PageKind>& kinds, Visit&& visit) {
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const PageKind& kind = kinds[k];
    const double left = kind.margins.left();
    const double top = kind.margins.top();
    const double width = kA4Width - left - kind.margins.right();
    const double bottom = kA4Height - kind.margins.bottom();
    double y = top;
    visit.startPage(kind);
    for (const Block& block : kind.blocks) {
      const double h = block.height(width);
      if (y + h > bottom + kFit && y > top + kFit) {
        visit.startPage(kind);
        y = top;
      }
      visit.place(block, QRectF(left, y, width, h));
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
  if (letterSpacingPercent != 100)
    f.setLetterSpacing(QFont::PercentageSpacing, letterSpacingPercent);
  return f;
}

double textHeight(const QString& text, const TextStyle& style, double width) {
  QPaintDevice* device = measuringDevice();
  QTextLayout layout(withLineSeparators(text), QFont(style.font, device), device);
  return layoutText(layout, style, width);
}

double paintText(QPainter& painter, const QString& text, const TextStyle& style,
                 const QRectF& rect) {
  QPaintDevice* device = painter.device();
  QTextLayout layout(withLineSeparators(text), QFont(style.font, device), device);
  const double h = layoutText(layout, style, rect.width());
  painter.save();
  painter.setPen(style.color);
  layout.draw(&painter, rect.topLeft());
  painter.restore();
  return h;
}

Block textBlock(QString text, TextStyle style) {
  return {[text, style](double width) { return textHeight(text, style, width); },
          [text, style](QPainter& p, const QRectF& r) { paintText(p, text, style, r); }};
}

Block spacer(double height) {
  return {[height](double) { return height; }, [](QPainter&, const QRectF&) {}};
}

Block fixed(double height, std::function<void(QPainter&, const QRectF&)> paint) {
  return {[height](double) { return height; }, std::move(paint)};
}

Block row(Blocks children, std::vector<double> weights, double gap) {
  auto shared = std::make_shared<const Blocks>(std::move(children));
  auto widths = [shared, weights, gap](double width) {
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    const double usable = width - gap * static_cast<double>(shared->size() - 1);
    std::vector<double> out;
    for (std::size_t i = 0; i < shared->size(); ++i) {
      out.push_back(total > 0 ? usable * weights[i] / total : 0);
    }
    return out;
  };
  return {[shared, widths](double width) {
            const auto w = widths(width);
            double h = 0;
            for (std::size_t i = 0; i < shared->size(); ++i)
              h = std::max(h, (*shared)[i].height(w[i]));
            return h;
          },
          [shared, widths, gap](QPainter& p, const QRectF& r) {
            const auto w = widths(r.width());
            double x = r.left();
            for (std::size_t i = 0; i < shared->size(); ++i) {
              const double h = (*shared)[i].height(w[i]);
              (*shared)[i].paint(p, QRectF(x, r.top(), w[i], h));
              x += w[i] + gap;
            }
          }};
}

Block column(Blocks children, double gap) {
  auto shared = std::make_shared<const Blocks>(std::move(children));
  return {[shared, gap](double width) {
            double h = 0;
            for (const Block& b : *shared) h += b.height(width);
            return h + gap * static_cast<double>(std::max<std::size_t>(shared->size(), 1) - 1);
          },
          [shared, gap](QPainter& p, const QRectF& r) {
            double y = r.top();
            for (const Block& b : *shared) {
              const double h = b.height(r.width());
              b.paint(p, QRectF(r.left(), y, r.width(), h));
              y += h + gap;
            }
          }};
}

Block box(Block child, double padding, QColor fill, QColor border, double radius) {
  return {
      [child, padding](double width) { return child.height(width - 2 * padding) + 2 * padding; },
      [child, padding, fill, border, radius](QPainter& p, const QRectF& r) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(border.isValid() ? QPen(border, 0.6) : QPen(Qt::NoPen));
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawRoundedRect(r.adjusted(0.3, 0.3, -0.3, -0.3), radius, radius);
        p.restore();
        const QRectF inner = r.adjusted(padding, padding, -padding, -padding);
        child.paint(p, QRectF(inner.topLeft(), QSizeF(inner.width(), child.height(inner.width()))));
      }};
}

QByteArray Document::toPdf(const QString& title) const {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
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
        if (!first) writer.newPage();
        first = false;
        if (kind.background) kind.background(painter, QRectF(0, 0, kA4Width, kA4Height));
      }
      void place(const Block& block, const QRectF& rect) {
        painter.save();
        painter.setClipRect(rect.adjusted(-1, -1, 1, 1));
        block.paint(painter, rect);
        painter.restore();
      }
    } visit{writer, painter};
    paginate(pages_, visit);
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
  paginate(pages_, visit);
  return visit.pages;
}

QByteArray withExactA4MediaBox(QByteArray pdf) {
  static const QByteArray whole("/MediaBox [0 0 595.000000 842.000000]");
  static const QByteArray exact("/MediaBox [0 0 595.280000 841.890000]");
  static_assert(sizeof("/MediaBox [0 0 595.000000 842.000000]") ==
                sizeof("/MediaBox [0 0 595.280000 841.890000]"));
  pdf.replace(whole, exact);
  return pdf;
}

}  // namespace vt::pdf
