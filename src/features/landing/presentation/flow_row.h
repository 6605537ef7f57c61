#pragma once

#include <QWidget>

#include <vector>

namespace vt::landing {

// Its children in lines at their natural width, `gap` apart, each line centred, wrapping when
// narrow. UI thread only.
class FlowRow : public QWidget {
 public:
  FlowRow(int gap, QWidget* parent);

  // Takes `child` as the row's next child.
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

  int gap_;
  std::vector<QWidget*> children_;
};

}  // namespace vt::landing
