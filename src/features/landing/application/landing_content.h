#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

namespace vt::landing {

// What the landing page shows, in both languages. Pure data and functions.

struct FeatureCard {
  QString icon;  // Material icon ligature
  QColor accent;
  QString titleKo, titleEn;
  QString textKo, textEn;  // a line break after the first line
};

struct PreviewCard {
  QString titleKo, titleEn;
  QString textKo, textEn;
  QString image;  // "plan", "weekly", "stats" or "review"
  QColor accent;
};

struct PersonaCard {
  QString slug;
  QString nameEn, nameKo;
  QString icon;
  QColor accent;
  QString taglineKo, taglineEn;
  QString focusKo, focusEn;
  QString background;  // preview image name; always its light picture
};

struct CycleStep {
  QString icon;
  QString labelKo, labelEn;
  QColor light, dark;
};

[[nodiscard]] const std::vector<FeatureCard>& featureCards();
[[nodiscard]] const std::vector<PreviewCard>& previewCards();
[[nodiscard]] const std::vector<PersonaCard>& personaCards();
[[nodiscard]] const std::vector<CycleStep>& cycleSteps();

// "/demo?persona=" + the slug, with "kr-" before it in Korean.
[[nodiscard]] QString personaDemoLocation(const PersonaCard& card, bool korean);
// Korean: the Korean name + " 청사진 보기"; English: "Explore " + the last word of the English
// name + " Blueprint".
[[nodiscard]] QString personaButtonLabel(const PersonaCard& card, bool korean);

// The product web site's page `page` with "?theme=dark" or "?theme=light".
[[nodiscard]] QString sitePageAddress(const QString& page, bool dark);

// The relative path of a preview picture: "previews/" + name + "_dark.png" or "_light.png"
// (under the app's asset folder).
[[nodiscard]] QString previewImagePath(const QString& name, bool dark);

// The philosophy body as lines; an empty line stands between the groups.
[[nodiscard]] QStringList philosophyLines(bool korean);

// The hero gradient's colours: indigo, cyan, violet.
[[nodiscard]] QColor heroIndigo();
[[nodiscard]] QColor heroCyan();
[[nodiscard]] QColor heroViolet();

}  // namespace vt::landing
