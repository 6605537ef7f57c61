#pragma once

#include "features/home/application/account_display_identity.h"
#include "features/home/application/home_content.h"

#include <QString>

#include <functional>

class QWidget;

namespace vt::home {

// What the sections' taps do; the home page supplies them.
struct SectionActions {
  std::function<void(QString route)> goRoute;
  std::function<void(const LinkTile& tile)> openLink;
  std::function<void(const InspirationSample& sample)> openSample;
};

// The content sections of the home hub, each a fresh widget in the language given. Colours
// follow the theme in force. Object names: "home.hero" (".greeting", ".tagline"),
// "home.sectionLabel", "home.navGrid" with "home.nav.<route without slash>", "home.howTo" with
// "home.step.<number>", "home.links" with "home.link.manual" and "home.link.developer",
// "home.inspiration" with "home.sample.<English slug>", "home.philosophy".
[[nodiscard]] QWidget* buildHeroCard(bool isKo, const AccountDisplayIdentity& identity);
[[nodiscard]] QWidget* buildSectionLabel(const QString& text);
[[nodiscard]] QWidget* buildNavGrid(bool isKo, const SectionActions& actions);
[[nodiscard]] QWidget* buildHowToCard(bool isKo);
[[nodiscard]] QWidget* buildLinkTiles(bool isKo, const SectionActions& actions);
[[nodiscard]] QWidget* buildInspirationSection(bool isKo, const SectionActions& actions);
[[nodiscard]] QWidget* buildPhilosophyCard(bool isKo);

}  // namespace vt::home
