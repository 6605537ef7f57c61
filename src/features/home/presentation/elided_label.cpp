/*
 * Paints text wrapped to a limited number of lines, eliding the last one. Measuring and painting
 * both go through layoutLines, so height and drawn lines agree for the same width and font.
 * Setters that can change the size call updateGeometry as well as update; colour and alignment
 * only repaint.
 */
#include "features/home/presentation/elided_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace vt::home {

ElidedLabel::ElidedLabel(int maxLines, QWidget* parent) : QWidget(parent), maxLines_(maxLines) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Without this flag a layout would not ask heightForWidth and the label would not grow as its
  // text wraps.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void ElidedLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  updateGeometry();
  update();
}

void ElidedLabel::setColor(const QColor& color) {
  color_ = color;
  update();
}

void ElidedLabel::setMaxLines(int maxLines) {
  maxLines_ = maxLines;
  updateGeometry();
  update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

QStringList ElidedLabel::layoutLines(int width, bool* elided) const {
  QStringList lines;
  if (elided) *elided = false;
  if (text_.isEmpty() || width <= 0) return lines;
  QTextLayout layout(text_, font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  while (true) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    // With a limit of 2, the second line lands here and takes all remaining text. A limit of 0 or
    // less never matches, so the text wraps without limit.
    if (lines.size() + 1 == maxLines_) {
      // The last allowed line takes the rest of the text, elided.
      const QString rest = text_.mid(line.textStart());
      const QFontMetricsF metrics(font());
      const QString shown = metrics.elidedText(rest, Qt::ElideRight, width);
      if (elided) *elided = shown != rest;
      lines << shown;
      break;
    }
    // A wrapped line's length can include the space at the break, which would shift centred or
    // right-aligned text.
    lines << text_.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}

QStringList ElidedLabel::linesAt(int width) const { return layoutLines(width, nullptr); }

int ElidedLabel::heightForWidth(int width) const {
  const QFontMetricsF metrics(font());
  // Empty text yields no lines but still reserves the height of one.
  const int lines = std::max<int>(1, static_cast<int>(layoutLines(width, nullptr).size()));
  return static_cast<int>(std::ceil(lines * metrics.lineSpacing()));
}

QSize ElidedLabel::sizeHint() const {
  const QFontMetricsF metrics(font());
  // The preferred width stops at 400: a text 1000 wide asks for 400 and the height its wrapped
  // lines need there.
  const int w = static_cast<int>(std::ceil(std::min(metrics.horizontalAdvance(text_), 400.0)));
  return {w, heightForWidth(std::max(w, 1))};
}

QSize ElidedLabel::minimumSizeHint() const {
  const QFontMetricsF metrics(font());
  return {20, static_cast<int>(std::ceil(metrics.lineSpacing()))};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font());
  // Until a valid colour is set, the text follows the palette.
  painter.setPen(color_.isValid() ? color_ : palette().color(QPalette::WindowText));
  const QFontMetricsF metrics(font());
  double y = 0;
  for (const QString& line : linesAt(width())) {
    painter.drawText(QRectF(0, y, width(), metrics.lineSpacing()),
                     static_cast<int>(alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
                     line);
    y += metrics.lineSpacing();
  }
}

void ElidedLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) updateGeometry();
  QWidget::changeEvent(event);
}

}  // namespace vt::home
