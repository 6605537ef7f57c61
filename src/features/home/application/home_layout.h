#pragma once

namespace vt::home {

// The home hub's layout numbers, from the width available to each section. Pure functions.

// The navigation grid: columns, card width and card height.
struct NavGridLayout {
  int columns = 0;
  double cardWidth = 0;
  int cardHeight = 0;

  friend bool operator==(const NavGridLayout&, const NavGridLayout&) = default;
};

inline constexpr int kNavGridSpacing = 10;
inline constexpr int kHowToSpacing = 12;
inline constexpr int kInspirationSpacing = 12;
inline constexpr int kStepTileMinHeight = 132;

// Columns: 2 below 500, 3 below 750, else floor(w / 180) clamped to 3..6. Card width:
// (w - (columns - 1) * 10) / columns clamped to 0..200; height 138 below 5 columns, else 132.
[[nodiscard]] NavGridLayout navGridLayout(double width);

// "How It Works" tile width: (w - 24) / 3 from 900, (w - 12) / 2 from 560, else w.
[[nodiscard]] double howToTileWidth(double width);

// "Get Inspired" card width inside its box: (w - 32) / 3 from 900, (w - 12) / 2 from 560, else w.
[[nodiscard]] double inspirationCardWidth(double width);

}  // namespace vt::home
