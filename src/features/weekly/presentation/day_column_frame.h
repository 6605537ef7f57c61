#pragma once

#include <QFrame>

namespace vt::weekly {

// A day column of the weekly board: the section box hairline without a fill. UI thread only.
class DayColumnFrame : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace vt::weekly
