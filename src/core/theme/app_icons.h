#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace vt {

// Material icons from the shipped icon font, by ligature name ("open_in_browser", "launch",
// "sync_problem", "link", ...). UI thread only.
class AppIcons {
 public:
  AppIcons() = delete;

  // The glyph drawn in `color` on a transparent square of `size` logical pixels at `ratio`.
  [[nodiscard]] static QPixmap pixmap(const QString& name, const QColor& color, int size,
                                      qreal ratio = 1.0);
  [[nodiscard]] static QIcon icon(const QString& name, const QColor& color, int size = 18);
};

}  // namespace vt
