// The landing page in the gallery at 480, 800 and 1280 wide: its top, and scrolled to the demo
// personas (also at 1100 and 1600, where five cards share a row or wrap).
#include "tests/gallery/gallery.h"

#include "features/landing/presentation/landing_page.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <vector>

using vt::gallery::Fixture;

namespace {

const std::vector<QSize> kSizes = {QSize(480, 720), QSize(800, 720), QSize(1280, 720)};
const std::vector<QSize> kPersonaSizes = {QSize(480, 720), QSize(800, 720), QSize(1100, 720),
                                          QSize(1280, 720), QSize(1600, 720)};

vt::LandingPage* page(Fixture& f) {
  vt::LandingPage::Options options;
  options.animate = false;
  options.picturesInBackground = false;
  options.belowFoldAfterFirstPaint = false;
  return new vt::LandingPage(f.container, options);
}

}  // namespace

VT_GALLERY_SCREEN_SIZED("landing", "top", kSizes, [](Fixture& f) { return page(f); });

VT_GALLERY_SCREEN_SIZED("landing", "personas", kPersonaSizes, [](Fixture& f) {
  vt::LandingPage* landing = page(f);
  QPointer<vt::LandingPage> guard(landing);
  QTimer::singleShot(20, landing, [guard] {
    if (!guard) return;
    if (QWidget* personas =
            guard->findChild<QWidget*>(QStringLiteral("landing.section.personas"))) {
      const int top = personas->mapTo(guard->scrollArea()->widget(), QPoint(0, 0)).y();
      guard->scrollArea()->verticalScrollBar()->setValue(top - 24);
    }
  });
  return landing;
});
