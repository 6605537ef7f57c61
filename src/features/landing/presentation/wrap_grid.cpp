/*
 * Places child widgets in rows of equal height, with the column count and card width chosen by a
 * callback from the available width. One routine, place, both measures and positions: the height
 * queries run it without moving anything, a resize runs it with apply set, so the two cannot
 * disagree.
 */
#include "features/landing/presentation/wrap_grid.h"

#include <algorithm>

namespace vt::landing {
namespace {

int childHeight(QWidget* child, int width) {
  return child->hasHeightForWidth() ? child->heightForWidth(width) : child->sizeHint().height();
}

}  // namespace

WrapGrid::WrapGrid(Arrange arrange, int gap, QWidget* parent)
    : QWidget(parent), arrange_(std::move(arrange)), gap_(gap) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void WrapGrid::add(QWidget* child) {
  child->setParent(this);
  children_.push_back(child);
}

int WrapGrid::place(int width, bool apply) const {
  const CardArrangement a = arrange_(width);
  const int columns = std::max(1, a.columns);
  // Without a fixed card width the columns share what the gaps leave: 400 wide, gap 10, 3 columns
  // gives 126.67. Since x stays fractional, the cards start at 0, 136 and 273.
  const double cardWidth =
      a.cardWidth > 0 ? a.cardWidth : (width - gap_ * (columns - 1)) / double(columns);
  int y = 0;
  for (std::size_t start = 0; start < children_.size(); start += columns) {
    const std::size_t end = std::min(children_.size(), start + columns);
    const int count = static_cast<int>(end - start);
    int rowHeight = 0;
    for (std::size_t i = start; i < end; ++i) {
      rowHeight = std::max(rowHeight, childHeight(children_[i], int(cardWidth)));
    }
    const double rowWidth = count * cardWidth + (count - 1) * gap_;
    double x = a.cardWidth > 0 ? (width - rowWidth) / 2 : 0;
    for (std::size_t i = start; i < end; ++i) {
      if (apply) children_[i]->setGeometry(int(x), y, int(cardWidth), rowHeight);
      x += cardWidth + gap_;
    }
    y += rowHeight + gap_;
  }
  // Drops the gap after the last row; an empty grid gives 0, not a negative height.
  return std::max(0, y - gap_);
}

}  // namespace vt::landing
