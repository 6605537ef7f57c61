/*
 * Asks for its picture once at construction, dropping the result, so the request need not wait for
 * the first paint; each paint asks again and draws the picture or its placeholder.
 */
#include "features/landing/presentation/preview_image.h"

#include "core/theme/theme_scope.h"

#include <QPainter>

namespace vt::landing {

PreviewImage::PreviewImage(const QString& name, bool dark, bool background, QWidget* parent)
    : QWidget(parent), ref_{name, dark, background} {
  setFixedHeight(220);
  ref_.get(this);
}

void PreviewImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  paintImageOrPlaceholder(painter, QRectF(rect()), ref_.get(this), ThemeScope::of(this), 12);
}

}  // namespace vt::landing
