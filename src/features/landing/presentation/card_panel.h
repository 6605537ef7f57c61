#pragma once

#include <QWidget>

namespace vt::landing {

// A rounded card panel of the landing page in the card colour with a subtle border, corners of
// `radius`. UI thread only.
class CardPanel : public QWidget {
 public:
  explicit CardPanel(QWidget* parent, double radius = 16);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  double radius_;
};

}  // namespace vt::landing
