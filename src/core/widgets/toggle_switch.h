#pragma once

#include <QAbstractButton>

namespace vt {

// An on/off switch: a rounded track with a round thumb, on at the right. A press toggles it
// (checkable QAbstractButton: clicked(bool) and toggled(bool) as usual; Space toggles it when it
// has the focus). Colours from the widget's theme: the primary colour for an on track, the
// strong border colour for an off one, muted when disabled. UI thread only.
class ToggleSwitch : public QAbstractButton {
  Q_OBJECT

 public:
  explicit ToggleSwitch(QWidget* parent = nullptr);

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  [[nodiscard]] bool hitButton(const QPoint& pos) const override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool hovered_ = false;
};

}  // namespace vt
