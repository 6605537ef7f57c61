#pragma once

#include "features/search/domain/planner_search_result.h"
#include "platform/json/json.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace vt {

// The search results as one painted list of tiles separated by thin dividers: a dot in the
// category's or type's colour, the title with the query's first occurrence in bold (two lines at
// most), the meta line and a chevron. Its height follows its width. A tap on a tile calls the
// activation handler with the result's index. Object name "search.results". UI thread only.
class SearchResultList : public QWidget {
  Q_OBJECT

 public:
  explicit SearchResultList(QWidget* parent = nullptr);

  void setResults(std::vector<PlannerSearchResult> results, QString query, bool korean,
                  Json customNames);
  void setActivationHandler(std::function<void(int index)> handler) {
    onActivate_ = std::move(handler);
  }

  [[nodiscard]] const std::vector<PlannerSearchResult>& results() const { return results_; }
  // The index of the tile under `point` (widget coordinates), or -1.
  [[nodiscard]] int hitTest(const QPointF& point) const;
  // The tile's box in widget coordinates.
  [[nodiscard]] QRectF tileRect(int index) const;
  // The title as shown (with an ellipsis when cut) and its meta line.
  [[nodiscard]] QString shownTitle(int index) const;
  [[nodiscard]] QString metaLine(int index) const;

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Tile {
    QString shown;  // the title, cut to two lines
    int lines = 1;
    double top = 0;
    double height = 0;
  };
  void relayout(int width) const;
  [[nodiscard]] QFont titleFont(bool bold) const;
  [[nodiscard]] QFont metaFont() const;

  std::vector<PlannerSearchResult> results_;
  QString query_;
  bool korean_ = true;
  Json customNames_ = Json::object();
  std::function<void(int)> onActivate_;
  int hovered_ = -1;
  mutable int laidOutWidth_ = -1;
  mutable std::vector<Tile> tiles_;
  mutable double totalHeight_ = 0;
};

}  // namespace vt
