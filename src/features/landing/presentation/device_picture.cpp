/*
 * Draws the hero's device picture: a desktop window with the weekly preview and a phone with the
 * plan preview over its lower left corner. The constructor asks for both pictures at once, and
 * painting uses whatever state they are in at that moment. Callers that need the finished picture
 * go through whenReady, which waits for one picture after the other. Sizes derive from the width
 * through the shared aspect ratio.
 */
#include "features/landing/presentation/device_picture.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "features/landing/application/landing_layout.h"
#include "features/landing/presentation/landing_controls.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>

namespace vt::landing {

DevicePicture::DevicePicture(bool korean, bool dark, bool background, QWidget* parent)
    : QWidget(parent),
      caption_(
          pick(korean, QStringLiteral("주간 실행 보드"), QStringLiteral("Weekly execution board"))),
      weekly_{QStringLiteral("weekly"), dark, background},
      plan_{QStringLiteral("plan"), dark, background} {
  weekly_.get(this);
  plan_.get(this);
  setObjectName(QStringLiteral("landing.devicePicture"));
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // Without this flag a layout would not ask heightForWidth.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setMaximumWidth(620);
}

void DevicePicture::startLoading(bool dark) {
  // These names must match those of weekly_ and plan_, or the early loading would fetch pictures
  // that are not shown.
  for (const char* name : {"weekly", "plan"}) {
    (void)previewPicture(QString::fromLatin1(name), dark, true, nullptr);
  }
}

bool DevicePicture::ready() const {
  auto* self = const_cast<DevicePicture*>(this);
  return weekly_.get(self).ready && plan_.get(self).ready;
}

// When both pictures are there, `then` runs at once, before this call returns; otherwise it runs
// from a picture's arrival.
void DevicePicture::whenReady(std::function<void()> then) {
  if (ready()) {
    then();
    return;
  }
  QPointer<DevicePicture> self(this);
  // Waits on one missing picture only. If both are missing, the weekly one comes first, and its
  // arrival calls whenReady again, which then waits for the plan.
  PreviewPicture& pending = weekly_.get(this).ready ? plan_.get(this) : weekly_.get(this);
  pending.arrivals.emplace_back(this, [self, then = std::move(then)]() mutable {
    if (self) self->whenReady(std::move(then));
  });
}

int DevicePicture::heightForWidth(int width) const {
  // The width is capped first, so a 900 wide offer gives 620 / 1.2, cut to 516.
  return int(std::min(width, maximumWidth()) / kDevicePictureAspect);
}

void DevicePicture::paintEvent(QPaintEvent*) {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const double w = width();
  // A widget lower than its aspect asks for shrinks the drawing's height, so the phone's bottom
  // stays inside.
  const double h = std::min<double>(height(), w / kDevicePictureAspect);
  const double phoneW = heroPhoneWidth(w);
  const double phoneH = phoneW * 16 / 9;
  // The desktop window.
  const QRectF window(phoneW * 0.35, 0, w - phoneW * 0.35, std::max(120.0, h - phoneH * 0.45));
  QPainterPath frame;
  frame.addRoundedRect(window.adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
  painter.fillPath(frame, colors.cardSurface);
  painter.setPen(QPen(colors.borderSubtle, 1));
  painter.drawPath(frame);
  const double barH = 34;
  const QColor dots[] = {QColor(0xFF, 0x5F, 0x57), QColor(0xFE, 0xBC, 0x2E),
                         QColor(0x28, 0xC8, 0x40)};
  for (int i = 0; i < 3; ++i) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(dots[i]);
    painter.drawEllipse(QPointF(window.left() + 18 + i * 16, window.top() + barH / 2), 5, 5);
  }
  QFont captionFont = font();
  captionFont.setPixelSize(12);
  captionFont.setWeight(QFont::Medium);
  painter.setFont(captionFont);
  painter.setPen(colors.textSecondary);
  painter.drawText(QRectF(window.left() + 76, window.top(), window.width() - 90, barH),
                   Qt::AlignVCenter | Qt::AlignLeft, caption_);
  paintImageOrPlaceholder(painter, window.adjusted(10, barH, -10, -10), weekly_.get(this), theme,
                          8);
  // The phone over the lower left corner.
  const QRectF phone(0, h - phoneH, phoneW, phoneH);
  QPainterPath body;
  body.addRoundedRect(phone.adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
  painter.fillPath(body, theme.brightness == Brightness::dark ? QColor(0x1B, 0x1B, 0x24)
                                                              : QColor(0x22, 0x22, 0x2E));
  paintImageOrPlaceholder(painter, phone.adjusted(6, 14, -6, -14), plan_.get(this), theme, 12);
}

}  // namespace vt::landing
