#pragma once

#include <QString>
#include <QStringList>

#include <functional>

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

// A persona card's content, top to bottom, in logical pixels from the content's top-left corner:
// padding, the icon square, the name line, the tagline box (at least 48, taller when its text
// needs more), the focus box (at least 50, likewise), the button (at the bottom; at least 42)
// and padding. Texts start kPersonaPadding from the left and leave as much on the right.
inline constexpr double kPersonaPadding = 18;
inline constexpr double kPersonaIcon = 44;
inline constexpr double kPersonaNameHeight = 26;
inline constexpr double kPersonaTaglineMin = 48;
inline constexpr double kPersonaFocusMin = 50;
inline constexpr double kPersonaButtonMin = 42;
struct PersonaCardGeometry {
  double textLeft = 0;
  double textWidth = 0;  // of the texts and the button
  double nameTop = 0;
  double taglineTop = 0, taglineHeight = 0;
  double focusTop = 0, focusHeight = 0;
  double buttonTop = 0, buttonHeight = 0;
  double height = 0;  // the content's height
};
// The texts' width in a card whose content is `contentWidth` wide.
[[nodiscard]] double personaTextWidth(double contentWidth);
// The geometry for the heights the texts need at personaTextWidth (`buttonNeeded` from
// personaButtonHeight). `height`, when larger than what the content needs (a row of cards
// shares the tallest's height), moves the button down to the bottom.
[[nodiscard]] PersonaCardGeometry personaCardGeometry(double contentWidth, double taglineNeeded,
                                                      double focusNeeded, double buttonNeeded,
                                                      double height = 0);

// The persona button's label: a play icon and a gap before the text, the whole centred between
// kPersonaButtonInset on either side.
inline constexpr double kPersonaButtonInset = 12;
inline constexpr double kPersonaPlayIcon = 20;
inline constexpr double kPersonaPlayGap = 6;
// How wide the label's text may be in a button `buttonWidth` wide.
[[nodiscard]] double personaLabelRoom(double buttonWidth);
// The label fitted to the button: its pixel size and its lines.
struct PersonaLabelFit {
  int pixelSize = 14;
  QStringList lines;
  bool operator==(const PersonaLabelFit&) const = default;
};
// The width of `text` on one line at `pixelSize` in the label's font.
using TextAdvance = std::function<double(const QString& text, int pixelSize)>;
// One line at 14 when it fits, else at the largest size down to 12 that fits; else two lines,
// broken at the blank that leaves the wider line narrowest, at the largest size from 13 down to
// 11 at which both fit; failing all that (a button far narrower than any card), two lines at 11
// that the painter elides.
[[nodiscard]] PersonaLabelFit fitPersonaLabel(const QString& label, double buttonWidth,
                                              const TextAdvance& advance);
// The button's height for `lines` lines of `lineHeight`: at least kPersonaButtonMin, with 6 above
// and below the text.
[[nodiscard]] double personaButtonHeight(int lines, double lineHeight);

// Reveal on scroll: a section shows once its top lies above 92 % of the screen height.
[[nodiscard]] bool revealDue(double sectionTop, double screenHeight);
inline constexpr double kRevealShift = 0.04;  // of the section's own height
inline constexpr int kRevealMs = 420;
// Where a reveal's fade begins: one frame in (16 ms), its first visible step.
inline constexpr int kRevealFirstStepMs = 16;

// The hero button's gradient at animation value v (0..1): from (1.4 v - 1.7, -1) to
// (1.4 v + 0.3, 1) in alignment space (-1..1 on both axes).
struct GradientLine {
  double x1, y1, x2, y2;
};
[[nodiscard]] GradientLine heroGradient(double v);

}  // namespace vt::landing
