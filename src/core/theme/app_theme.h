#pragma once

#include "core/theme/app_semantic_colors.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

#include <optional>

namespace vt {

enum class Brightness { light, dark };

// One theme: the scheme colours, the surfaces blended from them, the font families and the
// semantic colour extension. Plain value type; screens read it through ThemeScope::of.
struct ThemeData {
  Brightness brightness = Brightness::light;
  QColor primary;
  QColor onPrimary;
  QColor primaryContainer;
  QColor secondary;
  QColor secondaryContainer;
  QColor tertiary;
  QColor tertiaryContainer;
  QColor appBar;
  QColor error;
  QColor surface;   // cards, fields, menus: the base surface with the primary blended in
  QColor scaffold;  // page background
  QColor onSurface;
  // The default family first, then the emoji fallbacks.
  QStringList fontFamilies;
  // The semantic colours; none for a bare theme (readers then take the light set).
  std::optional<AppSemanticColors> extension;

  // The Qt palette of this theme (window, base, text, button, highlight, link, placeholder...).
  [[nodiscard]] QPalette palette() const;
  // The default text font: the families above at `pointSize`.
  [[nodiscard]] QFont font(qreal pointSize = 10.0) const;
  // The semantic colours, the light set when the theme carries none.
  [[nodiscard]] const AppSemanticColors& colors() const;

  // Every colour interpolated between `a` (t = 0) and `b` (t = 1); brightness, fonts and the
  // presence of the extension switch at t = 0.5.
  [[nodiscard]] static ThemeData lerp(const ThemeData& a, const ThemeData& b, double t);

  bool operator==(const ThemeData&) const = default;
};

// The app's two themes, each built once on first use.
class AppTheme {
 public:
  AppTheme() = delete;

  [[nodiscard]] static const ThemeData& lightTheme();
  [[nodiscard]] static const ThemeData& darkTheme();

  // "Noto Sans KR", the default family of both themes.
  static constexpr const char* kFontFamily = "Noto Sans KR";
  // "Inter", the family of headings, labels and buttons on several screens.
  static constexpr const char* kHeadingFontFamily = "Inter";
  // The emoji fallbacks after the default family, in order.
  [[nodiscard]] static const QStringList& emojiFallbacks();

  // Makes the themes' families (the default family, then the emoji fallbacks) the toolkit's
  // default font, so that a widget measured or styled before it joins a themed window already
  // has them. Call once the bundled fonts are registered. UI thread only.
  static void useFamiliesAsApplicationFont();
};

}  // namespace vt
