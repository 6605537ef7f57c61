#pragma once

#include <QAbstractButton>

namespace vt::landing {

// The hero's pill button on the moving indigo, cyan and violet gradient (still without
// `animate`), with the forward arrow after its text. Object name "landing.heroCta". UI thread
// only.
class GradientButton : public QAbstractButton {
 public:
  GradientButton(const QString& text, bool animate, QWidget* parent);

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  double v_ = 0;
};

}  // namespace vt::landing
