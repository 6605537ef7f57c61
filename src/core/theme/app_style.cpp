/*
 * Adjusts Fusion by asking the base style first and then correcting its answer. A framed line edit
 * is handled in two places that must agree: sizeFromContents widens the control by the padding
 * that subElementRect later takes from its text area. Scroll bars are painted in two passes, the
 * base style for all but the thumb and then the thumb on top. No state is kept between calls.
 */
#include "core/theme/app_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace vt {
namespace {

// QLineEdit draws its text this far inside its contents rectangle.
constexpr int kLineEditTextMargin = 2;

}  // namespace

// QProxyStyle takes ownership of the Fusion style created here.
AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect AppStyle::subElementRect(SubElement element, const QStyleOption* option,
                               const QWidget* widget) const {
  QRect rect = QProxyStyle::subElementRect(element, option, widget);
  if (element == SE_LineEditContents) {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (frame && frame->lineWidth > 0) {
      // 12 - 2 = 10: the contents begin 10 px inside the outer edge, and the line edit's own 2 px
      // margin brings the text to 12.
      const int inset = kFieldPadding - kLineEditTextMargin;
      const QRect outer = option->rect;
      // Both edges only move inwards, so a larger inset already made by the base style is kept.
      rect.setLeft(std::max(rect.left(), outer.left() + inset));
      rect.setRight(std::min(rect.right(), outer.right() - inset));
    }
  }
  return rect;
}

QSize AppStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                 const QWidget* widget) const {
  QSize out = QProxyStyle::sizeFromContents(type, option, size, widget);
  if (type == CT_LineEdit) {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (frame && frame->lineWidth > 0) {
      // The base size already counts the frame's line width, so only the rest is added: for a
      // width of 1, 12 - 2 - 1 = 9 on either side, 18 in all.
      out.rwidth() += 2 * std::max(0, kFieldPadding - kLineEditTextMargin - frame->lineWidth);
    }
  } else if (type == CT_PushButton) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // `size` is the contents (icon and text); the button gets the padding on either side.
    if (button && !button->text.isEmpty()) {
      // Contents 60 wide give at least 60 + 32 = 92; a wider base result stands. Buttons without
      // text keep Fusion's width.
      out.setWidth(std::max(out.width(), size.width() + 2 * kButtonPadding));
    }
  }
  return out;
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !bar) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // Fusion's groove and arrows, then the thumb of our own.
  QStyleOptionSlider rest(*bar);
  // Cleared in the copy only: `bar` keeps the flag, which the test below needs to tell whether the
  // thumb was requested.
  rest.subControls &= ~SC_ScrollBarSlider;
  QProxyStyle::drawComplexControl(control, &rest, painter, widget);
  if (!(bar->subControls & SC_ScrollBarSlider)) return;
  const QRect slider = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
  if (!slider.isValid()) return;
  const bool horizontal = bar->orientation == Qt::Horizontal;
  // The thumb stays 1 px clear of its ends and 3 px clear of its sides, so a vertical slider 16
  // wide gives a thumb 10 wide with a radius of 5.
  const QRectF thumb = QRectF(slider).adjusted(horizontal ? 1 : 3, horizontal ? 3 : 1,
                                               horizontal ? -1 : -3, horizontal ? -3 : -1);
  // Requires the thumb itself to be the active part, so hovering over the groove or an arrow does
  // not strengthen it.
  const bool active = (bar->activeSubControls & SC_ScrollBarSlider) &&
                      (bar->state & (State_MouseOver | State_Sunken));
  QColor color = bar->palette.color(QPalette::Text);
  color.setAlphaF(active ? 0.62 : 0.42);
  if (!(bar->state & State_Enabled)) color.setAlphaF(0.2);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  const double radius = std::min(thumb.width(), thumb.height()) / 2;
  QPainterPath path;
  path.addRoundedRect(thumb, radius, radius);
  painter->fillPath(path, color);
  painter->restore();
}

}  // namespace vt
