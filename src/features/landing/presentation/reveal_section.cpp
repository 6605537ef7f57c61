/*
 * Fades a landing section in and slides it up into place once it has scrolled far enough into
 * view. The check method decides whether the reveal is due, then starts begin, directly or through
 * a timer; begin drives the effect frame by frame, and finish removes it and reports the end. The
 * flags started_ and done_ turn later checks into early returns, so the reveal runs once however
 * often check is called.
 */
#include "features/landing/presentation/reveal_section.h"

#include "features/landing/application/landing_layout.h"
#include "features/landing/application/landing_motion.h"

#include <QEasingCurve>
#include <QGraphicsEffect>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace vt::landing {

// Draws the source faded and moved down by `shift` pixels.
class RevealEffect : public QGraphicsEffect {
 public:
  using QGraphicsEffect::QGraphicsEffect;
  void set(double opacity, double shift) {
    opacity_ = opacity;
    shift_ = shift;
    update();
  }

 protected:
  // At opacity 0 nothing is painted, yet the section keeps its place in the layout, so nothing
  // jumps when it appears.
  void draw(QPainter* painter) override {
    if (opacity_ <= 0.0) return;
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
    painter->save();
    painter->setOpacity(opacity_);
    painter->drawPixmap(offset + QPointF(0, shift_), pixmap);
    painter->restore();
  }

 private:
  double opacity_ = 0;
  double shift_ = 0;
};

RevealSection::RevealSection(const char* name, int delayMs, bool shown, bool animate,
                             std::function<void()> onShown, QWidget* parent)
    : QWidget(parent), delayMs_(delayMs), animate_(animate), onShown_(std::move(onShown)) {
  setObjectName(QString::fromLatin1(name));
  if (!shown) {
    effect_ = new RevealEffect(this);
    effect_->set(0, 0);
    setGraphicsEffect(effect_);
  } else {
    done_ = true;
  }
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
}

void RevealSection::check() {
  if (done_ || started_ || held_ || !isVisible() || !window()) return;
  const double top = mapTo(window(), QPoint(0, 0)).y();
  if (!revealDue(top, window()->height())) return;
  // Set before the delay starts, so a scroll during the wait cannot start a second timer.
  started_ = true;
  if (!animate_) {
    finish();
    return;
  }
  if (delayMs_ <= 0) {
    begin();
  } else {
    // With this as context object, the call is dropped if the section is destroyed first.
    QTimer::singleShot(delayMs_, this, [this] { begin(); });
  }
}

void RevealSection::begin() {
  auto* animation = new QVariantAnimation(this);
  animation->setDuration(kRevealMs);
  animation->setStartValue(0.0);
  animation->setEndValue(1.0);
  animation->setEasingCurve(QEasingCurve::OutCubic);
  connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    const double t = v.toDouble();
    // The shift shrinks as the opacity grows: at t = 0.75 a quarter of the starting shift is left.
    if (effect_) effect_->set(t, (1 - t) * kRevealShift * height());
  });
  connect(animation, &QVariantAnimation::finished, this, [this] { finish(); });
  animation->start(QAbstractAnimation::DeleteWhenStopped);
  // The fade's first frame is its first visible step, not the empty one at opacity 0.
  animation->setCurrentTime(kRevealFirstStepMs);
}

void RevealSection::setHeld(bool held) {
  held_ = held;
  if (!held_) check();
}

void RevealSection::finish() {
  // Set before onShown_ runs, so a callback that calls check returns at once.
  done_ = true;
  setGraphicsEffect(nullptr);  // deletes the effect
  effect_ = nullptr;
  if (onShown_) onShown_();
}

}  // namespace vt::landing
