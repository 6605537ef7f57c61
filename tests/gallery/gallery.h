#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace vt {
class Override;
class ProviderContainer;
}  // namespace vt

namespace vt::gallery {

// What a screen is built with: the state container of the picture (preference store in a
// temporary folder, language already set; add fixture data through it), the language code, the
// theme and the size of the picture. The clock is fixed (Wednesday 4 March 2026, 10:30 local).
struct Fixture {
  ProviderContainer& container;
  QString locale;
  bool dark = false;
  QSize size;
};

// Builds the screen's widget (the gallery owns it and sizes it to the picture).
using Builder = std::function<QWidget*(Fixture& fixture)>;

// Adds a screen: rendered at 1280x720 and 620x720, light and dark, Korean and English, to
// "<feature>-<state>-<w>x<h>-<theme>-<lang>.png" in the build folder's gallery/ folder.
// Call it at static initialisation through VT_GALLERY_SCREEN in a file under tests/gallery/.
// `sizes`, when given, replaces the two default sizes (every size 720 high is rendered in both
// themes and languages too).
bool registerScreen(const QString& feature, const QString& state, Builder builder,
                    std::vector<QSize> sizes = {});

// Start-up overrides of the picture's state container besides the preference store (fixture
// stores, a signed-in user), made anew for every picture.
using Overrides = std::function<std::vector<Override>()>;
bool registerScreen(const QString& feature, const QString& state, Builder builder,
                    Overrides overrides);

}  // namespace vt::gallery

#define VT_GALLERY_CONCAT_(a, b) a##b
#define VT_GALLERY_CONCAT(a, b) VT_GALLERY_CONCAT_(a, b)
// VT_GALLERY_SCREEN("weekly", "empty", [](vt::gallery::Fixture& f) { return new WeeklyPage(...);
// });
#define VT_GALLERY_SCREEN(feature, state, builder)                  \
  static const bool VT_GALLERY_CONCAT(vtGalleryScreen_, __LINE__) = \
      ::vt::gallery::registerScreen(QStringLiteral(feature), QStringLiteral(state), builder)
// The same with start-up overrides: VT_GALLERY_SCREEN_WITH("stats", "week", builder, overrides).
#define VT_GALLERY_SCREEN_WITH(feature, state, builder, overrides)                                 \
  static const bool VT_GALLERY_CONCAT(vtGalleryScreen_, __LINE__) = ::vt::gallery::registerScreen( \
      QStringLiteral(feature), QStringLiteral(state), builder, overrides)
// The same at the sizes given, e.g. (std::vector<QSize>{{480, 720}, {800, 720}}).
#define VT_GALLERY_SCREEN_SIZED(feature, state, sizes, builder)                                    \
  static const bool VT_GALLERY_CONCAT(vtGalleryScreen_, __LINE__) = ::vt::gallery::registerScreen( \
      QStringLiteral(feature), QStringLiteral(state), builder, sizes)
