/*
 * Flows layout items into rows, and one routine, arrange, serves both measuring and placing.
 * heightForWidth runs it without applying, setGeometry runs it with the real rectangle, so the
 * promised height and the final placement follow the same wrapping rules. The layout owns the
 * items it holds until takeAt hands one back to the caller.
 */
#include "features/home/presentation/wrap_layout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vt::home {

WrapLayout::WrapLayout(QWidget* parent, int spacing) : QLayout(parent), spacing_(spacing) {
  setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout() {
  for (QLayoutItem* item : items_) delete item;
}

void WrapLayout::addItem(QLayoutItem* item) { items_.push_back(item); }

QLayoutItem* WrapLayout::itemAt(int index) const {
  return index >= 0 && index < count() ? items_[static_cast<size_t>(index)] : nullptr;
}

QLayoutItem* WrapLayout::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  QLayoutItem* item = items_[static_cast<size_t>(index)];
  items_.erase(items_.begin() + index);
  return item;
}

int WrapLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

void WrapLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

QSize WrapLayout::sizeHint() const { return minimumSize(); }

QSize WrapLayout::minimumSize() const {
  QSize size;
  for (QLayoutItem* item : items_) {
    if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
  }
  // Caps the minimum width at 120, so one wide item cannot stop the parent from shrinking; the
  // height stays that of the tallest minimum.
  return size.boundedTo(QSize(120, size.height()));
}

int WrapLayout::arrange(const QRect& rect, bool apply) const {
  const double available = rect.width();
  struct Placed {
    QLayoutItem* item;
    double x;
    int width;
  };
  std::vector<Placed> row;
  double x = 0;
  int y = rect.y();
  int rowHeight = 0;
  auto flush = [&] {
    if (row.empty()) return;
    if (apply) {
      for (const Placed& p : row) {
        p.item->setGeometry(
            QRect(rect.x() + static_cast<int>(std::round(p.x)), y, p.width, rowHeight));
      }
    }
    y += rowHeight + spacing_;
    row.clear();
    x = 0;
    rowHeight = 0;
  };
  int rows = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    double w =
        itemWidth_ ? itemWidth_(available) : std::min<double>(item->sizeHint().width(), available);
    // Whole pixels only; the tiny addend keeps a computed 99.9999999 at 100 instead of dropping it
    // to 99.
    w = std::max(0.0, std::floor(w + 1e-6));
    // The first item of a row is placed even when it is too wide, so no empty row arises.
    if (!row.empty() && x + w > available + 0.5) {
      flush();
      ++rows;
    }
    int h = itemHeight_ ? itemHeight_(available) : 0;
    if (h <= 0) {
      h = item->hasHeightForWidth() ? item->heightForWidth(static_cast<int>(w))
                                    : item->sizeHint().height();
      h = std::max(h, minItemHeight_);
    }
    row.push_back({item, x, static_cast<int>(w)});
    rowHeight = std::max(rowHeight, h);
    x += w + spacing_;
  }
  if (!row.empty()) {
    flush();
    ++rows;
  }
  // Each flush adds a trailing gap: two rows of 30 with spacing 8 move y by 76, so the height is
  // 68. Without rows there is no gap to remove.
  return rows == 0 ? 0 : y - rect.y() - spacing_;
}

}  // namespace vt::home
