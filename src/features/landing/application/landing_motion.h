#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

#include <functional>

namespace vt::landing {

// Starts a value that runs 0 -> 1 in `halfMs` and back in `halfMs`, without end, owned by
// `owner` (it stops and goes with it); `onValue` gets every value. Returns the animation.
QVariantAnimation* startPingPong(QObject* owner, int halfMs, std::function<void(double)> onValue);

// How a persona card looks at hover fraction `hover` (0 resting .. 1 hovered) and pulse value
// `pulse` (0..1): grown by 5 % when hovered; the button's glow pulses between 0.16 and 0.26
// opacity at rest and stays at 0.38 with a wider blur when hovered, blending in between.
struct PersonaCardLook {
  double scale = 1;
  double glowOpacity = 0;
  int glowSpread = 0;  // logical pixels of blur around the button
  double borderWidth = 1;
};
[[nodiscard]] PersonaCardLook personaCardLook(double hover, double pulse);

// The motion of one persona card: the hover fraction, which runs to 1 when the pointer enters
// and back to 0 when it leaves (180 ms, ease-out cubic, from wherever it is), and the button's
// pulse, 0 -> 1 -> 0 over 2 x 1,800 ms without end from construction on. Both animations are
// children of this object, so they stop when it goes (with the card that owns it). Without
// animation a hover change is at once and the pulse stays at 0. UI thread only.
class PersonaCardMotion : public QObject {
  Q_OBJECT

 public:
  static constexpr int kHoverMs = 180;
  static constexpr int kPulseHalfMs = 1800;

  PersonaCardMotion(bool animate, QObject* parent);

  void setHovered(bool hovered);
  [[nodiscard]] bool hovered() const { return hovered_; }
  [[nodiscard]] double hover() const { return hover_; }
  [[nodiscard]] double pulse() const { return pulse_; }
  [[nodiscard]] PersonaCardLook look() const { return personaCardLook(hover_, pulse_); }
  // The running hover animation, or null when the hover fraction rests.
  [[nodiscard]] QVariantAnimation* hoverAnimation() const { return hoverAnimation_; }
  // The pulse, or null without animation.
  [[nodiscard]] QVariantAnimation* pulseAnimation() const { return pulseAnimation_; }

 signals:
  // The hover fraction or the pulse moved.
  void changed();

 private:
  bool animate_;
  bool hovered_ = false;
  double hover_ = 0;
  double pulse_ = 0;
  QPointer<QVariantAnimation> hoverAnimation_;
  QPointer<QVariantAnimation> pulseAnimation_;
};

}  // namespace vt::landing
