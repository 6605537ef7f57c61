#pragma once

#include <QProxyStyle>

namespace vt {

// The app's widget style: Fusion, with the themes' component metrics where Fusion's own read
// poorly. Colours come from the widget's palette, which ThemeScope sets from the theme.
// - Framed line edits keep kFieldPadding between their border and their text (frameless
//   inline editors are left as they are).
// - Push buttons with text leave at least kButtonPadding on either side of it.
// - A scroll bar's thumb is drawn in the text colour, faint, on Fusion's groove: darker than the
//   groove in a light theme, lighter in a dark one; stronger while hovered or pressed.
// Install once with QApplication::setStyle(new AppStyle) (the application owns it). UI thread.
class AppStyle : public QProxyStyle {
 public:
  // From a frame's outer edge to the start of a line edit's text.
  static constexpr int kFieldPadding = 12;
  // From a push button's edge to its text, at least.
  static constexpr int kButtonPadding = 16;

  AppStyle();

  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};

}  // namespace vt
