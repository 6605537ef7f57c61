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
    width = (w - 64) / 5;
  } else if (w >= 720) {
    width = (w - 32) / 3;
  }
  return std::clamp(width, 220.0, 360.0);
}

int personasPerRow(double w) {
  const double card = personaCardWidth(w);
  return std::max(1, static_cast<int>(std::floor((w + kPersonaGap) / (card + kPersonaGap) + 1e-9)));
}

bool revealDue(double sectionTop, double screenHeight) { return sectionTop < screenHeight * 0.92; }

GradientLine heroGradient(double v) {
  const double c = 1.4 * v - 0.7;
  return {c - 1, -1, c + 1, 1};
}

}  // namespace vt::landing
