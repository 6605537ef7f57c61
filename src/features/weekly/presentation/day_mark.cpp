/*
 * Keeps the initial and the mark as plain state and redraws from them in paintEvent. A press is
 * reported through onTap_ and leaves the mark alone, so the X appears once the owner calls
 * setMarked.
 */
#include "features/weekly/presentation/day_mark.h"

#include "core/theme/theme_scope.h"
#include "features/weekly/presentation/weekly_section_look.h"

#include <QMouseEvent>
#include <QPainter>

namespace vt::weekly {

DayMark::DayMark(QString initial, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), initial_(std::move(initial)), onTap_(std::move(onTap)) {
  setFixedSize(16, 16);
  setCursor(Qt::PointingHandCursor);
}

void DayMark::setMarked(bool marked) {
  if (marked_ == marked) return;
  marked_ = marked;
  update();
}

void DayMark::setInitial(const QString& initial) {
  if (initial_ == initial) return;
  initial_ = initial;
  update();
}

void DayMark::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const auto& c = semanticColors(this);
  p.setPen(marked_ ? QPen(c.textPrimary, 1.5) : QPen(c.textSecondary, 1));
  // The inset of 1 leaves room for the marked stroke: at 1.5 px wide it reaches 0.75 px outside
  // this square.
  p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
  p.setFont(pxFont(5));
  p.setPen(c.textSecondary);
  p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, initial_);
  // The X is drawn over the initial, which stays underneath.
  if (marked_) {
    p.setFont(pxFont(10, QFont::Bold));
    p.setPen(c.textPrimary);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("X"));
  }
}

void DayMark::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && onTap_) onTap_();
}

}  // namespace vt::weekly
