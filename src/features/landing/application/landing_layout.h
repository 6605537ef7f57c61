#pragma once

namespace vt::landing {

// The landing page's breakpoints and sizes, in logical pixels. Pure functions.

// The top bar is compact (title, language toggle and "Get Started" only) below 500.
[[nodiscard]] bool compactTopBar(double screenWidth);
// Headlines take their line-broken forms below 500.
[[nodiscard]] bool brokenHeadlines(double screenWidth);

// The hero: text beside the device picture from 700, with smaller type below 900.
[[nodiscard]] bool heroSideBySide(double sectionWidth);
[[nodiscard]] bool heroSmallType(double sectionWidth);
// The device picture: as wide as it is given, 1.2 times wider than high; the phone frame is 150
// wide, 108 when the picture is narrower than 360.
inline constexpr double kDevicePictureAspect = 1.2;
[[nodiscard]] double heroPhoneWidth(double pictureWidth);

// The philosophy section: text beside the diagram above 800.
[[nodiscard]] bool philosophySideBySide(double sectionWidth);

// An arrangement of cards: `columns` per row; `cardWidth` for fixed-width cards in a centred
// wrap, or 0 when the cards share the row equally.
struct CardArrangement {
  int columns = 1;
  double cardWidth = 0;
  bool operator==(const CardArrangement&) const = default;
};
// The three feature cards: one row of equal cards above 800; from 560 cards of half the width
// less 24 in a centred wrap; else one column.
[[nodiscard]] CardArrangement featureCards(double width);
// The four preview cards: four in a row above 900, two above 600, else one column.
[[nodiscard]] CardArrangement previewCards(double width);

// A persona card's width for the space `w`: (w - 64) / 5 from 1100, (w - 32) / 3 from 720, else
// w; clamped to 220 ... 360.
[[nodiscard]] double personaCardWidth(double w);
inline constexpr double kPersonaGap = 16;
// How many persona cards of personaCardWidth(w) fit a row of `w` with gaps of kPersonaGap
// (at least 1).
[[nodiscard]] int personasPerRow(double w);

// Reveal on scroll: a section shows once its top lies above 92 % of the screen height.
[[nodiscard]] bool revealDue(double sectionTop, double screenHeight);
inline constexpr double kRevealShift = 0.04;  // of the section's own height
inline constexpr int kRevealMs = 420;

// The hero button's gradient at animation value v (0..1): from (1.4 v - 1.7, -1) to
// (1.4 v + 0.3, 1) in alignment space (-1..1 on both axes).
struct GradientLine {
  double x1, y1, x2, y2;
};
[[nodiscard]] GradientLine heroGradient(double v);

}  // namespace vt::landing
