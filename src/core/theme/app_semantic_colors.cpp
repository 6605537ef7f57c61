/*
 * Holds the light and dark palettes and blends between them channel by channel. Each palette is
 * built on its first use and then shared by reference; a blend returns a new value. The palettes
 * and the blend fill the colors by position, so all three lists must keep the same order.
 */
#include "core/theme/app_semantic_colors.h"

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

// fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb ignores: 0x1F000000
// stays black at 31/255 opacity.
QColor argb(QRgb value) { return QColor::fromRgba(value); }

}  // namespace

const AppSemanticColors& AppSemanticColors::light() {
  static const AppSemanticColors colors{
      argb(0xFFFFFFFF), argb(0x1F000000), argb(0x42000000), argb(0xDD000000), argb(0x73000000),
      argb(0xFFEFF1F5), argb(0xFFFFFFFF), argb(0xFFF8FAFC), argb(0xFFF1F5F9), argb(0xFFEEF2FF),
      argb(0xFFFFF3E0), argb(0xFFFFFFFF), argb(0xFFF9FAFB), argb(0xFF1A1A2E), argb(0x42000000),
      argb(0xFFEEF0FF), argb(0xFF5C6BC0), argb(0xFF3949AB)};
  return colors;
}

const AppSemanticColors& AppSemanticColors::dark() {
  static const AppSemanticColors colors{
      argb(0xFF121218), argb(0x14FFFFFF), argb(0x28FFFFFF), argb(0xFFE8E6F0), argb(0xFF8B87A0),
      argb(0xFF0E0E14), argb(0xFF121218), argb(0xFF0A0A0F), argb(0xFF0E0E14), argb(0x1E4F46E5),
      argb(0x1EE0976E), argb(0xFF121218), argb(0xFF0E0E14), argb(0xFFE8E6F0), argb(0x40E8E6F0),
      argb(0xFF12121F), argb(0xFF4F46E5), argb(0xFF8B87A0)};
  return colors;
}

QColor lerpColor(const QColor& a, const QColor& b, double t) {
  // Values of t outside 0 to 1 would push channels beyond the 0 to 255 range that QColor accepts.
  t = std::clamp(t, 0.0, 1.0);
  // Rounds to nearest: halfway from 0x1F000000 to 0x14FFFFFF, alpha 31 to 20 gives 25.5, so 26,
  // and each color channel gives 127.5, so 128.
  auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                mix(a.alpha(), b.alpha()));
}

AppSemanticColors AppSemanticColors::lerp(const AppSemanticColors* other, double t) const {
  // Without a palette to blend towards, the result is an unchanged copy, whatever t is.
  if (!other) return *this;
  const AppSemanticColors& o = *other;
  return {lerpColor(cardSurface, o.cardSurface, t),
          lerpColor(borderSubtle, o.borderSubtle, t),
          lerpColor(borderStrong, o.borderStrong, t),
          lerpColor(textPrimary, o.textPrimary, t),
          lerpColor(textSecondary, o.textSecondary, t),
          lerpColor(surfaceAlt, o.surfaceAlt, t),
          lerpColor(insetSurface, o.insetSurface, t),
          lerpColor(backgroundBase, o.backgroundBase, t),
          lerpColor(backgroundAlt, o.backgroundAlt, t),
          lerpColor(currentWeekFill, o.currentWeekFill, t),
          lerpColor(strategyWeekFill, o.strategyWeekFill, t),
          lerpColor(weekRowFill, o.weekRowFill, t),
          lerpColor(weekRowAltFill, o.weekRowAltFill, t),
          lerpColor(blockText, o.blockText, t),
          lerpColor(textMuted, o.textMuted, t),
          lerpColor(sleepSurface, o.sleepSurface, t),
          lerpColor(sleepAccent, o.sleepAccent, t),
          lerpColor(sleepText, o.sleepText, t)};
}

}  // namespace vt
