/*
 * Drives the landing page's endless pulse and the persona card's hover, and maps both to a look.
 * Animations write hover_ and pulse_ and emit changed(), after which a listener can read look().
 */
#include "features/landing/application/landing_motion.h"

#include <QEasingCurve>

namespace vt::landing {

QVariantAnimation* startPingPong(QObject* owner, int halfMs, std::function<void(double)> onValue) {
  auto* animation = new QVariantAnimation(owner);
  // One loop holds both halves. It starts and ends at 0, so repeating causes no jump.
  animation->setDuration(2 * halfMs);
  animation->setStartValue(0.0);
  animation->setKeyValueAt(0.5, 1.0);
  animation->setEndValue(0.0);
  animation->setLoopCount(-1);
  QObject::connect(animation, &QVariantAnimation::valueChanged, owner,
                   [onValue = std::move(onValue)](const QVariant& v) { onValue(v.toDouble()); });
  animation->start();
  return animation;
}

PersonaCardLook personaCardLook(double hover, double pulse) {
  PersonaCardLook look;
  look.scale = 1 + 0.05 * hover;
  // At half hover and full pulse this is 0.26 * 0.5 + 0.38 * 0.5 = 0.32.
  look.glowOpacity = hover >= 1 ? 0.38 : (0.16 + 0.1 * pulse) * (1 - hover) + 0.38 * hover;
  look.glowSpread = hover > 0.5 ? 10 : 6;
  look.borderWidth = 1 + hover;
  return look;
}

PersonaCardMotion::PersonaCardMotion(bool animate, QObject* parent)
    : QObject(parent), animate_(animate) {
  if (!animate_) return;
  pulseAnimation_ = startPingPong(this, kPulseHalfMs, [this](double v) {
    pulse_ = v;
    emit changed();
  });
}

void PersonaCardMotion::setHovered(bool hovered) {
  if (hovered == hovered_) return;
  hovered_ = hovered;
  const double target = hovered ? 1 : 0;
  // The old run must stop first, or two animations would write hover_ in turn.
  if (hoverAnimation_) hoverAnimation_->stop();
  if (!animate_) {
    hover_ = target;
    emit changed();
    return;
  }
  auto* animation = new QVariantAnimation(this);
  animation->setDuration(kHoverMs);
  // Starting from the present value avoids a jump when the pointer turns back midway.
  animation->setStartValue(hover_);
  animation->setEndValue(target);
  animation->setEasingCurve(QEasingCurve::OutCubic);
  connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    hover_ = v.toDouble();
    emit changed();
  });
  hoverAnimation_ = animation;
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace vt::landing
