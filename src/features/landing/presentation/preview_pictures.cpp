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
#include <utility>

namespace vt::landing {
namespace {

std::map<QString, PreviewPicture>& previewPictures() {
  static std::map<QString, PreviewPicture> pictures;
  return pictures;
}

// Whether every pixel of a 32-bit image is opaque.
bool opaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) return false;
    }
  }
  return true;
}

// The shipped previews are PNG files: the built-in reader takes them without asking (and so
// loading) every image plug-in first. The picture comes in the form a pixmap keeps (opaque
// RGB, else premultiplied), so that making the pixmap on the UI thread converts nothing.
QImage readPreview(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull() || !image.hasAlphaChannel()) return image;
  image.convertTo(QImage::Format_ARGB32);
  image.convertTo(opaque(image) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  return image;
}

void previewPictureArrived(const QString& path, const QImage& image) {
  PreviewPicture& picture = previewPictures()[path];
  if (picture.ready) return;
  picture.ready = true;
  picture.pixmap = QPixmap::fromImage(image, Qt::NoOpaqueDetection);
  for (const QPointer<QWidget>& widget : picture.waiting) {
    if (widget) widget->update();
  }
  picture.waiting.clear();
  for (auto& [owner, arrived] : std::exchange(picture.arrivals, {})) {
    if (owner) arrived();
  }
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
