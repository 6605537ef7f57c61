#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace vt::daily {

// Paints one time-block tile into `rect`: the rounded card in the category colour whose fill,
// outline and marks follow the status, the title at the top left (at most `maxLines` lines) and
// the "P1"/"P2"/"P3" badge at the top right. `dark` picks the tints of the dark theme. UI thread.
void paintBlockTile(QPainter& painter, const QRectF& rect, const QColor& color,
                    const QString& status, const QString& title, const QColor& textColor,
                    int maxLines, const QString& badge, bool dark);

}  // namespace vt::daily
