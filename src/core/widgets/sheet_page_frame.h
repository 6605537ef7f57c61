#pragma once

#include <QString>

#include <functional>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace vt {

class AppBar;
class ProviderContainer;
struct AppSemanticColors;

// The frame of the planner sheet pages (cycle settings, twelve-week plan): the app bar on the
// header band with a 180-pixel leading area whose back arrow goes to "/home", a scrolling column
// with 20 pixels of padding, and the copyright footer below it. The page hands in the read-only
// demo marks the frame places (DemoMarks), so the frame knows nothing of the demo feature.
//
// Object names "<prefix>.appBar", "<prefix>.back", "<prefix>.title", "<prefix>.scroll",
// "<prefix>.content". UI thread only; `container` must outlive the page.
struct SheetPageFrame {
  AppBar* appBar = nullptr;
  QScrollArea* scroll = nullptr;
  QVBoxLayout* column = nullptr;

  // The demo marks, each made as a child of the widget it is given: the exit control that
  // stands before the back arrow (of the app bar) and the notice first in the column (of the
  // column's widget). Either may be empty.
  struct DemoMarks {
    std::function<QWidget*(QWidget* appBar)> exitControl;
    std::function<QWidget*(QWidget* content)> notice;
  };

  // Lays the frame out in `page`, which has no layout yet. The page fills `column` (its widgets
  // are children of column's widget) and ends it with finishColumn.
  static SheetPageFrame build(QWidget* page, ProviderContainer& container, const QString& prefix,
                              const DemoMarks& marks);
  // Closes the column: 40 pixels of space and a stretch.
  void finishColumn() const;
  // Paints the scrolling area in the theme's background colour; returns the semantic colours.
  const AppSemanticColors& applyTheme() const;
};

}  // namespace vt
