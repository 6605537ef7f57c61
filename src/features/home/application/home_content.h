#pragma once

#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

namespace vt::home {

// The fixed contents of the home hub's sections and the texts its banners compose. Icons are
// Material icon ligature names.

// A text in both languages.
struct BiText {
  const char* en;
  const char* ko;
  [[nodiscard]] QString in(bool isKo) const { return QString::fromUtf8(isKo ? ko : en); }
};

struct NavItem {
  const char* icon;
  BiText title;
  BiText subtitle;
  const char* route;
  QRgb color;
};
// The five navigation cards of "Get Started", in order.
[[nodiscard]] const std::vector<NavItem>& navItems();

struct HowToStep {
  const char* number;
  const char* icon;
  BiText title;
  BiText text;
};
// The six steps of "How It Works", in order.
[[nodiscard]] const std::vector<HowToStep>& howToSteps();

struct LinkTile {
  const char* icon;
  BiText title;
  BiText subtitle;
  QRgb color;
  BiText page;  // the web site's page in each language
};
// The user-guide tile and the developer tile, in order.
[[nodiscard]] const std::vector<LinkTile>& linkTiles();
// The address a link tile opens: the site page for the language with "?theme=dark" or
// "?theme=light" after the theme's brightness.
[[nodiscard]] QString linkTileUrl(const LinkTile& tile, bool isKo, bool darkTheme);

struct InspirationSample {
  const char* slugEn;
  const char* slugKo;
  const char* icon;
  QRgb color;
  BiText title;
  BiText text;
};
// The five sample routines of "Get Inspired", in order.
[[nodiscard]] const std::vector<InspirationSample>& inspirationSamples();
// "/demo?persona=" followed by the sample's Korean slug in Korean, else its English slug.
[[nodiscard]] QString sampleLocation(const InspirationSample& sample, bool isKo);

// The brand gradient of the title and the hero card, top left to bottom right.
inline constexpr QRgb kBrandGradientStart = 0xFF3949AB;
inline constexpr QRgb kBrandGradientEnd = 0xFF1E88E5;
// The warning amber of the sync-error banner, the "Get Inspired" bulb and the philosophy icon.
inline constexpr QRgb kWarningAmber = 0xFFFF9F1C;
// The indigo of the step icons and the philosophy chips (and its text in the dark theme).
inline constexpr QRgb kIndigo = 0xFF4F46E5;
inline constexpr QRgb kIndigoLight = 0xFF818CF8;

// The sync-error banner's message: in Korean always the fixed text; in English the controller's
// message, or the fixed repair text when there is none.
[[nodiscard]] QString syncErrorMessage(bool isKo, const std::optional<QString>& controllerMessage);

// The message bar text of a failed sign-out: "Sign out failed: " / "로그아웃 실패: " + the error.
[[nodiscard]] QString signOutFailureText(bool isKo, const QString& error);

}  // namespace vt::home
