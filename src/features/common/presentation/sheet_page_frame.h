#pragma once

#include <QString>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace vt {

class AppBar;
class ProviderContainer;
struct AppSemanticColors;

// The frame of the planner sheet pages (cycle settings, twelve-week plan): the app bar on the
// header band with a 180-pixel leading area whose back arrow goes to "/home", a scrolling column
// with 20 pixels of padding, and the copyright footer below it.
//
// Object names "<prefix>.appBar", "<prefix>.back", "<prefix>.title", "<prefix>.scroll",
// "<prefix>.content". UI thread only; `container` must outlive the page.
struct SheetPageFrame {
  AppBar* appBar = nullptr;
  QScrollArea* scroll = nullptr;
  QVBoxLayout* column = nullptr;

  // Lays the frame out in `page`, which has no layout yet. The page fills `column` (its widgets
  // are children of column's widget) and ends it with finishColumn.
  static SheetPageFrame build(QWidget* page, ProviderContainer& container, const QString& prefix);
  // Closes the column: 40 pixels of space and a stretch.
  void finishColumn() const;
  // Paints the scrolling area in the theme's background colour; returns the semantic colours.
  const AppSemanticColors& applyTheme() const;
};

}  // namespace vt
