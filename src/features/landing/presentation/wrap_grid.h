#pragma once

#include "features/landing/application/landing_layout.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace vt::landing {

// Lays its children out in rows after an arrangement of the width: equal shares of the row, or
// fixed-width cards in centred rows, `gap` apart. Heights follow the children's height for
// their width; a row takes its tallest child's. UI thread only.
class WrapGrid : public QWidget {
 public:
  using Arrange = std::function<CardArrangement(double width)>;

  WrapGrid(Arrange arrange, int gap, QWidget* parent);

  // Takes `child` as the grid's next child.
  void add(QWidget* child);

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override { return place(width, false); }
  [[nodiscard]] QSize sizeHint() const override { return {400, heightForWidth(400)}; }
  [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }

 protected:
  void resizeEvent(QResizeEvent*) override { place(width(), true); }

 private:
  // The height the children take at `width`; places them there when `apply`.
  int place(int width, bool apply) const;

  Arrange arrange_;
  int gap_;
  std::vector<QWidget*> children_;
};

}  // namespace vt::landing
