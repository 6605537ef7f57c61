/*
 * Divides its width evenly among the days, and uses the same division to paint the cells and to
 * turn a press back into a day. The texts are read by the index of the day, so both lists have to
 * be equally long.
 */
#include "features/weekly/presentation/sleep_row.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_scope.h"
#include "features/weekly/presentation/weekly_section_look.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace vt::weekly {

SleepRow::SleepRow(std::function<void(const DateTime&)> onTap, QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap)) {
  setObjectName(QStringLiteral("weekly.sleepRow"));
  setFixedHeight(28);
  setCursor(Qt::PointingHandCursor);
}

void SleepRow::setCells(std::vector<DateTime> days, std::vector<QString> texts) {
  if (days == days_ && texts == texts_) return;
  days_ = std::move(days);
  texts_ = std::move(texts);
  update();
}

void SleepRow::paintEvent(QPaintEvent*) {
  // Also keeps the division by the number of days below from dividing by zero.
  if (days_.empty()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const auto& c = semanticColors(this);
  const qreal w = qreal(width()) / days_.size();
  for (size_t i = 0; i < days_.size(); ++i) {
    const QRectF cell(i * w + 0.5, 0.5, w - 1, height() - 1);
    p.setPen(QPen(c.sleepAccent, 0.5));
    p.setBrush(c.sleepSurface);
    p.drawRect(cell);
    const QString text = texts_[i];
    const QFont textFont = pxFont(11, QFont::DemiBold);
    const qreal textWidth = QFontMetricsF(textFont).horizontalAdvance(text);
    // Icon 11, gap 3 and the text are centred as one group: a text 30 wide makes 44, starting 22
    // left of the cell's centre.
    const qreal total = 11 + 3 + textWidth;
    const qreal x = cell.center().x() - total / 2;
    p.setFont(AppFonts::iconFont(11));
    p.setPen(c.sleepText);
    p.drawText(QRectF(x, 0, 11, height()), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("bed"));
    p.setFont(textFont);
    p.drawText(QRectF(x + 14, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text);
  }
}

void SleepRow::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || days_.empty()) return;
  // With 7 days over 700 px, x = 250 gives 2.5, so day 2. The check below drops an index outside
  // the list.
  const int i = static_cast<int>(e->position().x() / (qreal(width()) / days_.size()));
  if (i >= 0 && i < static_cast<int>(days_.size()) && onTap_) onTap_(days_[static_cast<size_t>(i)]);
}

}  // namespace vt::weekly
