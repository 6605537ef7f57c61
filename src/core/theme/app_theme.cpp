/*
 * Builds the light and dark themes from fixed colours and turns a theme into a Qt palette or font.
 * The built themes sit in function-local statics, so the references handed out stay valid while
 * the program runs. palette() reads the semantic colours through colors(), which lets a theme
 * without an extension work too. lerp makes the in-between themes as plain values and leaves its
 * inputs alone.
 */
#include "core/theme/app_theme.h"

#include <QGuiApplication>

namespace vt {
namespace {

// The value reads 0xAARRGGBB. fromRgba keeps the alpha byte, which QColor's own QRgb constructor
// ignores.
QColor argb(QRgb value) { return QColor::fromRgba(value); }

// `color` laid over `base` at `alpha` (0..1): how the surfaces take on the primary colour.
QColor blend(const QColor& base, const QColor& color, double alpha) {
  return lerpColor(base, color, alpha);
}

// The primary colour has to be set before the surfaces, since they are mixed from it.
ThemeData build(Brightness brightness) {
  const bool light = brightness == Brightness::light;
  ThemeData theme;
  theme.brightness = brightness;
  theme.primary = argb(light ? 0xFF4F46E5 : 0xFF818CF8);
  theme.onPrimary = argb(light ? 0xFFFFFFFF : 0xFF0A0A0F);
  theme.primaryContainer = argb(light ? 0xFFE8E5FF : 0xFF1A1A25);
  theme.secondary = argb(light ? 0xFFC47D3A : 0xFFFF9F1C);
  theme.secondaryContainer = argb(light ? 0xFFFFF0E0 : 0xFF1F1810);
  theme.tertiary = argb(light ? 0xFF3D8A97 : 0xFF00E5FF);
  theme.tertiaryContainer = argb(light ? 0xFFE0F2F4 : 0xFF101A1D);
  theme.appBar = argb(light ? 0xFFFFFFFF : 0xFF0A0A0F);
  theme.error = argb(light ? 0xFFB00020 : 0xFFCF6679);
  // Surfaces at one blend level (light 7, dark 4), the scaffold at a lower blend.
  const QColor base = argb(light ? 0xFFFFFFFF : 0xFF121212);
  const int level = light ? 7 : 4;
  // Light mixes in 7 %, dark 4 %. The light red channel goes from 255 towards 79: 255 - 0.07 * 176
  // = 242.68, rounded to 243.
  theme.surface = blend(base, theme.primary, level / 100.0);
  // Light uses half the surface's share, 3.5 %, which puts red at 249, slightly paler than the
  // cards on it. Dark takes a fixed colour, the same as its app bar.
  theme.scaffold = light ? blend(base, theme.primary, level / 200.0) : argb(0xFF0A0A0F);
  theme.onSurface = argb(light ? 0xFF1B1B1F : 0xFFE8E6F0);
  theme.fontFamilies =
      QStringList{QString::fromLatin1(AppTheme::kFontFamily)} + AppTheme::emojiFallbacks();
  theme.extension = light ? AppSemanticColors::light() : AppSemanticColors::dark();
  return theme;
}

}  // namespace

// With an extension the reference points into this theme, so it must not outlive it; the fallback
// refers to the shared light set.
const AppSemanticColors& ThemeData::colors() const {
  return extension ? *extension : AppSemanticColors::light();
}

QPalette ThemeData::palette() const {
  const AppSemanticColors& c = colors();
  QPalette p;
  // Active and inactive windows get the same colours, so nothing shifts when a window loses focus.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, scaffold);
    p.setColor(group, QPalette::WindowText, c.textPrimary);
    p.setColor(group, QPalette::Base, surface);
    p.setColor(group, QPalette::AlternateBase, c.surfaceAlt);
    p.setColor(group, QPalette::Text, c.textPrimary);
    p.setColor(group, QPalette::PlaceholderText, c.textMuted);
    p.setColor(group, QPalette::Button, surface);
    p.setColor(group, QPalette::ButtonText, c.textPrimary);
    p.setColor(group, QPalette::BrightText, error);
    p.setColor(group, QPalette::Highlight, primary);
    p.setColor(group, QPalette::HighlightedText, onPrimary);
    p.setColor(group, QPalette::Link, primary);
    p.setColor(group, QPalette::LinkVisited, primary);
    p.setColor(group, QPalette::ToolTipBase, c.cardSurface);
    p.setColor(group, QPalette::ToolTipText, c.textPrimary);
    p.setColor(group, QPalette::Light, c.cardSurface);
    p.setColor(group, QPalette::Midlight, c.surfaceAlt);
    p.setColor(group, QPalette::Mid, c.borderStrong);
    p.setColor(group, QPalette::Dark, c.borderStrong);
    p.setColor(group, QPalette::Shadow, QColor(0, 0, 0, 60));
  }
  // The loop above leaves out the disabled group. Its surfaces stay as in the other groups, while
  // text and selection are toned down.
  p.setColor(QPalette::Disabled, QPalette::Window, scaffold);
  p.setColor(QPalette::Disabled, QPalette::Base, surface);
  p.setColor(QPalette::Disabled, QPalette::Button, surface);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(QPalette::Disabled, role, c.textMuted);
  }
  p.setColor(QPalette::Disabled, QPalette::Highlight, c.borderStrong);
  p.setColor(QPalette::Disabled, QPalette::HighlightedText, c.textMuted);
  return p;
}

QFont ThemeData::font(qreal pointSize) const {
  QFont font;
  font.setFamilies(fontFamilies);
  font.setPointSizeF(pointSize);
  return font;
}

ThemeData ThemeData::lerp(const ThemeData& a, const ThemeData& b, double t) {
  // At exactly 0.5 this picks `b`: halfway from light to dark the brightness already says dark
  // while the colours are still midway.
  const ThemeData& near = t < 0.5 ? a : b;
  // The copy supplies whatever is not interpolated below. A colour field added to ThemeData needs
  // its own line here, or it jumps at 0.5 instead of fading.
  ThemeData out = near;
  out.primary = lerpColor(a.primary, b.primary, t);
  out.onPrimary = lerpColor(a.onPrimary, b.onPrimary, t);
  out.primaryContainer = lerpColor(a.primaryContainer, b.primaryContainer, t);
  out.secondary = lerpColor(a.secondary, b.secondary, t);
  out.secondaryContainer = lerpColor(a.secondaryContainer, b.secondaryContainer, t);
  out.tertiary = lerpColor(a.tertiary, b.tertiary, t);
  out.tertiaryContainer = lerpColor(a.tertiaryContainer, b.tertiaryContainer, t);
  out.appBar = lerpColor(a.appBar, b.appBar, t);
  out.error = lerpColor(a.error, b.error, t);
  out.surface = lerpColor(a.surface, b.surface, t);
  out.scaffold = lerpColor(a.scaffold, b.scaffold, t);
  out.onSurface = lerpColor(a.onSurface, b.onSurface, t);
  // With an extension on one side only there is nothing to mix, so the copy from `near` stands and
  // the set appears or disappears at 0.5.
  if (a.extension && b.extension) {
    out.extension = a.extension->lerp(&*b.extension, t);
  }
  return out;
}

const ThemeData& AppTheme::lightTheme() {
  static const ThemeData theme = build(Brightness::light);
  return theme;
}

const ThemeData& AppTheme::darkTheme() {
  static const ThemeData theme = build(Brightness::dark);
  return theme;
}

void AppTheme::useFamiliesAsApplicationFont() {
  // Starts from the current application font so that its size and weight survive; only the
  // families are replaced.
  QFont font = QGuiApplication::font();
  font.setFamilies(lightTheme().fontFamilies);
  QGuiApplication::setFont(font);
}

const QStringList& AppTheme::emojiFallbacks() {
  static const QStringList families = {QStringLiteral("Apple Color Emoji"),
                                       QStringLiteral("Segoe UI Emoji"),
                                       QStringLiteral("Noto Color Emoji")};
  return families;
}

}  // namespace vt
