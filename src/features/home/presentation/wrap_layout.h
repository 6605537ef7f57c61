#pragma once

#include <QLayout>

#include <functional>
#include <vector>

namespace vt::home {

// A layout that flows its items left to right and wraps them onto new rows, with `spacing`
// between items and rows. Item widths come from `itemWidth` (the available width in, one item's
// width out) or, without it, from each item's size hint (capped at the available width). Rows
// are as tall as their tallest item (height for width when the item has it), at least
// `minItemHeight`; with `itemHeight` every item has the height it gives. UI thread only.
class WrapLayout : public QLayout {
 public:
  explicit WrapLayout(QWidget* parent = nullptr, int spacing = 8);
  ~WrapLayout() override;

  void setItemWidth(std::function<double(double)> itemWidth) { itemWidth_ = std::move(itemWidth); }
  // Every item's height from the available width; 0 lets the items decide.
  void setItemHeight(std::function<int(double)> itemHeight) { itemHeight_ = std::move(itemHeight); }
  void setMinItemHeight(int height) { minItemHeight_ = height; }

  void addItem(QLayoutItem* item) override;
  [[nodiscard]] int count() const override { return static_cast<int>(items_.size()); }
  [[nodiscard]] QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  void setGeometry(const QRect& rect) override;
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSize() const override;

 private:
  int arrange(const QRect& rect, bool apply) const;

  std::vector<QLayoutItem*> items_;
  int spacing_;
  std::function<double(double)> itemWidth_;
  std::function<int(double)> itemHeight_;
  int minItemHeight_ = 0;
};

}  // namespace vt::home
