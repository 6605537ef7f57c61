/*
 * Draws a switch of fixed size and leaves the checked state, clicks and keyboard to
 * QAbstractButton. The hover events only record a flag and ask for a repaint; paintEvent then
 * works out colours and positions afresh from the checked, enabled, hover and focus state. It
 * paints back to front: track, outline, halo, thumb.
 */
#include "core/widgets/toggle_switch.h"

#include "core/theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

namespace vt {
namespace {

constexpr int kWidth = 52;
constexpr int kHeight = 32;

// `color` with its opacity scaled by `factor` (the theme's hairline colours are translucent).
QColor faded(QColor color, double factor) {
  color.setAlphaF(color.alphaF() * factor);
  return color;
}

}  // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const { return {kWidth, kHeight}; }

bool ToggleSwitch::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void ToggleSwitch::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void ToggleSwitch::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  const bool on = isChecked();
  const bool enabled = isEnabled();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box((width() - kWidth) / 2.0, (height() - kHeight) / 2.0, kWidth, kHeight);
  // The outline pen is 2 wide and centred on the path, so an inset of 1 keeps the stroke inside
  // the box.
  const QRectF track = box.adjusted(1, 1, -1, -1);
  QPainterPath path;
  path.addRoundedRect(track, track.height() / 2, track.height() / 2);

  QColor fill = on ? theme.primary : colors.borderSubtle;
  QColor outline = on ? theme.primary : colors.borderStrong;
  QColor thumb = on ? theme.onPrimary : colors.borderStrong;
  if (!enabled) {
    fill = on ? faded(colors.textMuted, 0.7) : faded(colors.borderSubtle, 0.5);
    outline = faded(colors.textMuted, on ? 0.0 : 0.6);
    thumb = on ? theme.surface : faded(colors.textMuted, 0.8);
  }
  painter.fillPath(path, fill);
  // Opacity is 0 for a disabled switch that is on. No brush is set yet, so drawPath strokes
  // without covering the fill.
  if (outline.alpha() > 0) {
    painter.setPen(QPen(outline, 2));
    painter.drawPath(path);
  }
  // The thumb grows when on (as the toolkit's switches do).
  const double diameter = on ? 24 : 16;
  // The 12 and 8 are the thumb's radii and must follow `diameter`; the 4 is its gap to the track's
  // end. At width 52 the track runs from 1 to 51, so the centre is 51 - 4 - 12 = 35 when on and 1
  // + 4 + 8 = 13 when off.
  const double cx = on ? track.right() - 4 - 12 : track.left() + 4 + 8;
  const QPointF centre(cx, track.center().y());
  if (enabled && (hovered_ || hasFocus())) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(on ? theme.primary : colors.textSecondary, 0.12));
    painter.drawEllipse(centre, 15, 15);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(thumb);
  painter.drawEllipse(centre, diameter / 2, diameter / 2);
}

}  // namespace vt
