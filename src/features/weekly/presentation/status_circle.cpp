/*
 * Stores the status as a string and looks up its symbol and border at each paint, so a change
 * needs no more than a repaint. A press does not change the status: it passes the circle to
 * onTap_, so one handler can serve many circles and still know which was pressed.
 */
#include "features/weekly/presentation/status_circle.h"

#include "core/theme/theme_scope.h"
#include "core/widgets/status_picker_menu.h"
#include "features/weekly/presentation/weekly_section_look.h"

#include <QMouseEvent>
#include <QPainter>

namespace vt::weekly {

StatusCircle::StatusCircle(std::function<void(StatusCircle*)> onTap, QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap)) {
  setFixedSize(13, 13);
  setCursor(Qt::PointingHandCursor);
}

void StatusCircle::setStatus(const QString& status) {
  if (status_ == status) return;
  status_ = status;
  update();
}

void StatusCircle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const RowStatusLook& info = rowStatusLook(status_);
  paintStatusCircle(p, QRectF(0, 0, 13, 13), QString::fromUtf8(info.symbol), info.border,
                    semanticColors(this).textPrimary);
}

void StatusCircle::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && onTap_) onTap_(this);
}

}  // namespace vt::weekly
