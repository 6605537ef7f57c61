#pragma once

#include <QColor>

namespace vt {

// The theme's extra named colours beside the scheme: one set for the light theme and one for the
// dark theme. Plain value type.
struct AppSemanticColors {
  QColor cardSurface;       // cards and panels
  QColor borderSubtle;      // default hairline of cards, chips and inputs
  QColor borderStrong;      // stronger hairline (inline text field underline, sheet handles)
  QColor textPrimary;       // main text
  QColor textSecondary;     // labels, captions, section titles, footer links
  QColor surfaceAlt;        // highlighted slot bands of the weekly grid
  QColor insetSurface;      // even slot rows; inner boxes inside the daily page's cards
  QColor backgroundBase;    // odd slot rows of the weekly grid
  QColor backgroundAlt;     // not read by any screen
  QColor currentWeekFill;   // current-week row of the twelve-week plan
  QColor strategyWeekFill;  // review-week rows and blocks
  QColor weekRowFill;       // twelve-week plan rows, first alternating fill
  QColor weekRowAltFill;    // twelve-week plan rows, second alternating fill
  QColor blockText;         // text on time-block tiles
  QColor textMuted;         // placeholders and empty entries
  QColor sleepSurface;      // sleep card and time-grid header background
  QColor sleepAccent;       // sleep overlays and their borders
  QColor sleepText;         // sleep values and the bedtime icon

  [[nodiscard]] static const AppSemanticColors& light();
  [[nodiscard]] static const AppSemanticColors& dark();

  // Every colour interpolated per channel (alpha included) between this set (t = 0) and `other`
  // (t = 1); `other` null gives this set unchanged.
  [[nodiscard]] AppSemanticColors lerp(const AppSemanticColors* other, double t) const;

  bool operator==(const AppSemanticColors&) const = default;
};

// Per-channel linear interpolation of two colours (t clamped to 0..1, channels rounded).
[[nodiscard]] QColor lerpColor(const QColor& a, const QColor& b, double t);

}  // namespace vt
