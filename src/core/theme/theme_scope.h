#pragma once

#include "core/theme/app_semantic_colors.h"
#include "core/theme/app_theme.h"

#include <QObject>
#include <QPointer>

class QVariantAnimation;
class QWidget;

namespace vt {

// The theme in force for a widget tree. The app root owns one over its root widget; the gallery
// and widget tests make their own. Applying a theme sets the tree's palette and font (so every
// widget below repaints) and announces changed(); a change of theme can be animated: the colours
// run linearly from the shown theme to the new one over kAnimationMs.
//
// Screens read the theme with ThemeScope::of(widget) and the semantic colours with
// semanticColors(widget) when they paint; a palette change (QEvent::PaletteChange) tells them
// to repaint. Windows opened from the tree (menus, combo-box lists, dialogs) take the theme too.
// UI thread only. The scope is a child of its root widget and goes with it.
class ThemeScope : public QObject {
  Q_OBJECT

 public:
  static constexpr int kAnimationMs = 200;

  // A scope over `root` showing `initial` at once.
  ThemeScope(QWidget* root, const ThemeData& initial);
  ~ThemeScope() override;

  // Shows `theme`: at once, or animated from the theme shown now (a running animation starts
  // again from where it is). Setting the theme already targeted does nothing.
  void setTheme(const ThemeData& theme, bool animate);

  // The theme shown now (an in-between theme during an animation).
  [[nodiscard]] const ThemeData& current() const { return current_; }
  // The theme being moved to (equals current() when no animation runs).
  [[nodiscard]] const ThemeData& target() const { return target_; }
  [[nodiscard]] bool animating() const;
  [[nodiscard]] QWidget* root() const { return root_; }
  // Gives `window` (a popup, menu, combo-box list, calendar or dialog opened from the tree) the
  // shown theme's palette and font; done for every such window when it is first polished.
  void themeWindow(QWidget* window) const;

  // The scope of `widget` or its nearest ancestor with one; null outside every scope.
  [[nodiscard]] static ThemeScope* find(const QWidget* widget);
  // The theme of `widget`'s scope, else the light theme.
  [[nodiscard]] static const ThemeData& of(const QWidget* widget);

 signals:
  // The shown theme changed (every animation step included).
  void changed();

 private:
  void apply(const ThemeData& theme);

  QPointer<QWidget> root_;
  ThemeData from_;
  ThemeData target_;
  ThemeData current_;
  QVariantAnimation* animation_;
};

// The semantic colours of `widget`'s theme; the light set when the theme carries none or the
// widget is under no scope.
[[nodiscard]] const AppSemanticColors& semanticColors(const QWidget* widget);

}  // namespace vt
