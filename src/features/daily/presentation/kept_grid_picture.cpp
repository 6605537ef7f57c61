#include "features/daily/presentation/kept_grid_picture.h"

#include <QGuiApplication>
#include <QObject>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vt {
namespace {

struct Picture {
  KeptGridPicture::Key key;
  QImage image;
};

struct Kept {
  static constexpr std::size_t kKept = 3;
  std::vector<Picture> pictures;  // the most recently used first
  int draws = 0;
  bool watching = false;
};

Kept& kept() {
  // Never destroyed: the kept keys hold fonts, which must not outlive the font caches.
  static Kept* k = new Kept;
  return *k;
}

}  // namespace

const QImage& KeptGridPicture::of(Key key, const std::function<void(QPainter&, const Key&)>& draw) {
  Kept& k = kept();
  if (!k.watching && qGuiApp) {
    // Titles drawn in the fonts before a change would keep their old glyphs.
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { drop(); });
    k.watching = true;
  }
  const auto hit = std::find_if(k.pictures.begin(), k.pictures.end(),
                                [&](const Picture& p) { return p.key == key; });
  if (hit != k.pictures.end()) {
    std::rotate(k.pictures.begin(), hit, hit + 1);
    return k.pictures.front().image;
  }
  Picture picture;
  picture.image = QImage((QSizeF(key.size) * key.dpr).toSize(), key.format);
  picture.image.setDevicePixelRatio(key.dpr);
  picture.image.setDotsPerMeterX(static_cast<int>(std::lround(key.dpiX / 0.0254)));
  picture.image.setDotsPerMeterY(static_cast<int>(std::lround(key.dpiY / 0.0254)));
  picture.image.fill(Qt::transparent);
  {
    QPainter p(&picture.image);
    draw(p, key);
  }
  ++k.draws;
  picture.key = std::move(key);
  if (k.pictures.size() == Kept::kKept) k.pictures.pop_back();
  k.pictures.insert(k.pictures.begin(), std::move(picture));
  return k.pictures.front().image;
}

void KeptGridPicture::drop() { kept().pictures.clear(); }

int KeptGridPicture::draws() { return kept().draws; }

}  // namespace vt
