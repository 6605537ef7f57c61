/*
 * One routine, place, both measures and moves the children, so the height reported for a width and
 * the real placement at that width follow the same wrapping. heightForWidth runs it without
 * touching the children, and a resize runs it again to set their geometry.
 */
#include "features/landing/presentation/flow_row.h"

#include <algorithm>

namespace vt::landing {

FlowRow::FlowRow(int gap, QWidget* parent) : QWidget(parent), gap_(gap) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void FlowRow::add(QWidget* child) {
  child->setParent(this);
  children_.push_back(child);
}

int FlowRow::place(int width, bool apply) const {
  std::vector<std::vector<QWidget*>> lines(1);
  int lineWidth = 0;
  for (QWidget* child : children_) {
    const int w = child->sizeHint().width();
    // With gap 8 and width 100, children of 40, 40 and 30 give 40, then 88, then 126, so the third
    // wraps. A child wider than the row still gets a line, because an empty line takes whatever
    // comes.
    if (!lines.back().empty() && lineWidth + gap_ + w > width) {
      lines.emplace_back();
      lineWidth = 0;
    }
    lineWidth += (lines.back().empty() ? 0 : gap_) + w;
    lines.back().push_back(child);
  }
  int y = 0;
  for (const auto& line : lines) {
    int total = 0;
    int height = 0;
    for (QWidget* child : line) {
      total += child->sizeHint().width();
      height = std::max(height, child->sizeHint().height());
    }
    total += gap_ * (int(line.size()) - 1);
    int x = std::max(0, (width - total) / 2);
    for (QWidget* child : line) {
      const QSize hint = child->sizeHint();
      if (apply)
        child->setGeometry(x, y + (height - hint.height()) / 2, hint.width(), hint.height());
      x += hint.width() + gap_;
    }
    y += height + gap_;
  }
  // Takes back the gap after the last line; without children the result is 0.
  return std::max(0, y - gap_);
}

}  // namespace vt::landing
