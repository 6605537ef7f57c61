#include "features/landing/presentation/preview_pictures.h"

#include "core/theme/app_fonts.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/landing/application/landing_content.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <algorithm>
#include <map>

namespace vt::landing {
namespace {

std::map<QString, PreviewPicture>& previewPictures() {
  static std::map<QString, PreviewPicture> pictures;
  return pictures;
}

// The shipped previews are PNG files: the built-in reader takes them without asking (and so
// loading) every image plug-in first.
QImage readPreview(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

void previewPictureArrived(const QString& path, const QImage& image) {
  PreviewPicture& picture = previewPictures()[path];
  if (picture.ready) return;
  picture.ready = true;
  picture.pixmap = QPixmap::fromImage(image);
  for (const QPointer<QWidget>& widget : picture.waiting) {
    if (widget) widget->update();
  }
  picture.waiting.clear();
}

}  // namespace

PreviewPicture& previewPicture(const QString& name, bool dark, bool background, QWidget* waiter) {
  const QString path = QDir(AppFonts::assetFolder()).filePath(previewImagePath(name, dark));
  const bool known = previewPictures().count(path) > 0;
  PreviewPicture& picture = previewPictures()[path];
  if (picture.ready) return picture;
  if (!background) {
    previewPictureArrived(path, readPreview(path));
    return picture;
  }
  if (!known) {
    QThreadPool::globalInstance()->start([path] {
      QImage image = readPreview(path);
      QMetaObject::invokeMethod(
          qApp, [path, image = std::move(image)] { previewPictureArrived(path, image); },
          Qt::QueuedConnection);
    });
  }
  // A widget asks again on every paint while it waits (the persona cards animate).
  if (waiter &&
      std::find(picture.waiting.begin(), picture.waiting.end(), waiter) == picture.waiting.end()) {
    picture.waiting.emplace_back(waiter);
  }
  return picture;
}

void paintImageOrPlaceholder(QPainter& painter, const QRectF& box, const PreviewPicture& picture,
                             const ThemeData& theme, double radius) {
  QPainterPath clip;
  clip.addRoundedRect(box, radius, radius);
  painter.save();
  painter.setClipPath(clip);
  const QPixmap& pixmap = picture.pixmap;
  if (!picture.ready) {
    painter.fillRect(box, theme.colors().insetSurface);
  } else if (!pixmap.isNull()) {
    // Cover the box, top aligned.
    const QSizeF scaled = QSizeF(pixmap.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(box.center().x() - scaled.width() / 2, box.top(), scaled.width(),
                        scaled.height());
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
  } else {
    painter.fillRect(box, theme.colors().insetSurface);
    const int size = 36;
    painter.drawPixmap(QPointF(box.center().x() - size / 2.0, box.center().y() - size / 2.0),
                       AppIcons::pixmap(QStringLiteral("broken_image"), theme.colors().textMuted,
                                        size, painter.device()->devicePixelRatioF()));
  }
  painter.restore();
}

}  // namespace vt::landing
