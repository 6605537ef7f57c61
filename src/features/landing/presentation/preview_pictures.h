#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QPainter;
class QRectF;

namespace vt {

struct ThemeData;

namespace landing {

// The preview pictures from the asset folder, decoded once for every landing page of the
// process. A decode on the thread pool keeps the first frame from waiting for it: until the
// picture arrives its frame shows the inset surface, and the widgets that asked repaint then.
// UI thread only.
struct PreviewPicture {
  bool ready = false;
  QPixmap pixmap;  // null when the file is missing or unreadable
  QPixmap soft;    // a tenth of the size, for blurred backgrounds; made on first use
  std::vector<QPointer<QWidget>> waiting;
  // Run once when a pending picture arrives, while their object lives.
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> arrivals;
};

// The picture `name` in the theme; starts its decode (on the thread pool when `background`)
// on the first call. `waiter` repaints when a pending picture arrives.
PreviewPicture& previewPicture(const QString& name, bool dark, bool background, QWidget* waiter);

// Which preview picture a widget shows.
struct PictureRef {
  QString name;
  bool dark = false;
  bool background = true;

  // The picture; `waiter` repaints when it was still pending and arrives.
  PreviewPicture& get(QWidget* waiter) const {
    return previewPicture(name, dark, background, waiter);
  }
};

// Paints `picture` covering `box` (top aligned) with corners of `radius`: the inset surface
// while it is pending, and a broken-image mark on it when the file could not be read.
void paintImageOrPlaceholder(QPainter& painter, const QRectF& box, const PreviewPicture& picture,
                             const ThemeData& theme, double radius);

}  // namespace landing
}  // namespace vt
