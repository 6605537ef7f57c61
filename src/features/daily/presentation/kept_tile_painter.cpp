#include "features/daily/presentation/kept_tile_painter.h"

#include <QFont>
#include <QGuiApplication>
#include <QObject>

#include <memory>
#include <optional>

namespace vt {
namespace {

struct Kept {
  std::unique_ptr<TimeBlockTilePainter> painter;
  std::optional<bool> dark;  // the brightness of the cached pictures
  QFont appFont;             // the application font the title font was resolved against
};

Kept& kept() {
  // Never destroyed: its fonts would otherwise be released after the application's font caches.
  static Kept* k = new Kept;
  return *k;
}

}  // namespace

TimeBlockTilePainter& KeptTilePainter::forTheme(bool dark) {
  Kept& k = kept();
  if (!k.painter) {
    k.painter = std::make_unique<TimeBlockTilePainter>();
    // A title laid out in the fonts before a change would break its lines where the new fonts
    // do not.
    if (qGuiApp)
      QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { drop(); });
  }
  const QFont appFont = QGuiApplication::font();
  if (k.dark != dark || !(k.appFont == appFont)) {
    if (k.dark) k.painter->clear();
    k.dark = dark;
    k.appFont = appFont;
  }
  return *k.painter;
}

void KeptTilePainter::drop() {
  Kept& k = kept();
  if (k.painter) k.painter->clear();
  k.dark.reset();
}

}  // namespace vt
