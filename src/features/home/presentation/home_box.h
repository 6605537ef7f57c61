#pragma once

#include "core/theme/app_theme.h"

#include <QAbstractButton>

#include <functional>

namespace vt::home {

// A rounded box of the home hub painted from the theme in force: its fill (a colour or the brand
// gradient) and border come from functions of the theme, and `recolor` gives its children their
// theme colours when it is first shown and on every theme change. With `clickable` it is a
// button (pointer cursor, keyboard focus, clicked()); otherwise presses pass through it.
// UI thread only.
class HomeBox : public QAbstractButton {
  Q_OBJECT

 public:
  struct Style {
    std::function<QColor(const ThemeData&)> fill;
    std::function<QColor(const ThemeData&)> border;
    bool brandGradient = false;
    double radius = 14;
    bool clickable = false;
  };

  HomeBox(Style style, QWidget* parent = nullptr);

  // Runs with the theme in force now and after every theme change.
  void setRecolor(std::function<void(const ThemeData&)> recolor);

  [[nodiscard]] bool hasHeightForWidth() const override;
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Style style_;
  std::function<void(const ThemeData&)> recolor_;
};

// A colour with its alpha replaced by `opacity` (0..1).
[[nodiscard]] QColor withOpacity(QColor color, double opacity);

}  // namespace vt::home
