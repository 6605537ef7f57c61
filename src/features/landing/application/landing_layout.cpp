/*
 * Turns widths and measured text sizes into the landing page's arrangement: breakpoints, card
 * columns, persona card positions, label fitting, the reveal threshold and the hero gradient.
 * Nothing here touches a widget or keeps state; text measuring comes in as a callback. For persona
 * cards the order matters: the text width comes first, then the label fit and button height, and
 * only then the geometry that stacks them.
 */
#include "features/landing/application/landing_layout.h"

#include <algorithm>
#include <cmath>

namespace vt::landing {

bool compactTopBar(double screenWidth) { return screenWidth < 500; }
bool brokenHeadlines(double screenWidth) { return screenWidth < 500; }
bool heroSideBySide(double sectionWidth) { return sectionWidth >= 700; }
bool heroSmallType(double sectionWidth) { return sectionWidth < 900; }
double heroPhoneWidth(double pictureWidth) { return pictureWidth < 360 ? 108 : 150; }
bool philosophySideBySide(double sectionWidth) { return sectionWidth > 800; }

CardArrangement featureCards(double width) {
  if (width > 800) return {3, 0};
  // Two such cards leave 48 for the gap: at 800 each is 376 wide.
  if (width >= 560) return {2, width / 2 - 24};
  return {1, 0};
}

CardArrangement previewCards(double width) {
  if (width > 900) return {4, 0};
  if (width > 600) return {2, 0};
  return {1, 0};
}

double personaCardWidth(double w) {
  double width = w;
  if (w >= 1100) {
    // The 64 is four gaps of 16 between five cards, and the 32 below is two gaps between three. At
    // 1100 this gives 207.2, which the clamp lifts to 220, so only four fit; five fit from 1164.
    width = (w - 64) / 5;
  } else if (w >= 720) {
    width = (w - 32) / 3;
  }
  return std::clamp(width, 220.0, 360.0);
}

int personasPerRow(double w) {
  const double card = personaCardWidth(w);
  // One gap is added to the row because n cards need only n - 1 gaps. The tiny addend keeps a
  // quotient such as 1216 / 243.2 from rounding just under 5 and losing a card.
  return std::max(1, static_cast<int>(std::floor((w + kPersonaGap) / (card + kPersonaGap) + 1e-9)));
}

double personaTextWidth(double contentWidth) {
  return std::max(0.0, contentWidth - 2 * kPersonaPadding);
}

PersonaCardGeometry personaCardGeometry(double contentWidth, double taglineNeeded,
                                        double focusNeeded, double buttonNeeded, double height) {
  PersonaCardGeometry g;
  g.textLeft = kPersonaPadding;
  g.textWidth = personaTextWidth(contentWidth);
  const double iconBottom = kPersonaPadding + kPersonaIcon;
  g.nameTop = iconBottom + 14;
  g.taglineTop = g.nameTop + kPersonaNameHeight + 6;
  g.taglineHeight = std::max(kPersonaTaglineMin, std::ceil(taglineNeeded));
  g.focusTop = g.taglineTop + g.taglineHeight + 8;
  g.focusHeight = std::max(kPersonaFocusMin, std::ceil(focusNeeded));
  g.buttonHeight = std::max(kPersonaButtonMin, std::ceil(buttonNeeded));
  // With all minimum heights this is 164 + 50 + 18 + 42 + 18 = 292, with the button at 232; a
  // shared height of 320 moves the button to 260.
  const double needed = g.focusTop + g.focusHeight + 18 + g.buttonHeight + kPersonaPadding;
  g.height = std::max(needed, height);
  g.buttonTop = g.height - kPersonaPadding - g.buttonHeight;
  return g;
}

double personaLabelRoom(double buttonWidth) {
  return std::max(0.0, buttonWidth - 2 * kPersonaButtonInset - kPersonaPlayIcon - kPersonaPlayGap);
}

PersonaLabelFit fitPersonaLabel(const QString& label, double buttonWidth,
                                const TextAdvance& advance) {
  const double room = personaLabelRoom(buttonWidth);
  for (int px = 14; px >= 12; --px) {
    if (advance(label, px) <= room) return {px, {label}};
  }
  const QStringList words = label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // A single word has no blank to break at, and bestBreak needs two words: with fewer it would
  // leave `wider` at -1, which passes as fitting with no lines.
  if (words.size() < 2) return {11, {label}};
  // The break that leaves the wider of the two lines narrowest, at `px`.
  const auto bestBreak = [&](int px, double& wider) {
    QStringList best;
    wider = -1;
    for (qsizetype at = 1; at < words.size(); ++at) {
      const QString first = words.mid(0, at).join(QLatin1Char(' '));
      const QString second = words.mid(at).join(QLatin1Char(' '));
      const double w = std::max(advance(first, px), advance(second, px));
      // The strict comparison keeps the earliest break when two are equally good.
      if (wider < 0 || w < wider) {
        wider = w;
        best = {first, second};
      }
    }
    return best;
  };
  for (int px = 13; px >= 11; --px) {
    double wider = 0;
    QStringList lines = bestBreak(px, wider);
    if (wider <= room) return {px, lines};
  }
  double wider = 0;
  return {11, bestBreak(11, wider)};
}

double personaButtonHeight(int lines, double lineHeight) {
  return std::max(kPersonaButtonMin, std::ceil(lines * lineHeight) + 12);
}

bool revealDue(double sectionTop, double screenHeight) { return sectionTop < screenHeight * 0.92; }

GradientLine heroGradient(double v) {
  // The centre moves from -0.7 to 0.7 while the line's width stays 2, so the colours slide without
  // stretching.
  const double c = 1.4 * v - 0.7;
  return {c - 1, -1, c + 1, 1};
}

}  // namespace vt::landing
