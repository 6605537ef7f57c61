#pragma once

#include "features/weekly/presentation/weekly_grid_widget.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

class QAbstractScrollArea;

#include <functional>
#include <optional>

namespace vt {

class DialogFrame;
class GridEditController;
class WeeklyPageController;

// The weekly grid's editing gestures on the grid widget: a click on an empty cell opens the
// create dialog, a click on a tile the edit dialog; dragging a tile moves its block (copies it
// with Alt or Meta held at the start or at the drop) with a floating copy of the tile under the
// pointer, an outline where it was and the cell where it will land highlighted; a drop outside
// the cells writes nothing. Dragging a tile's top or bottom handle resizes it (managed sleep
// tiles too), and the page does not scroll meanwhile.
//
// Lives as long as the page (`host`), across rebuilds of the grid: the dialogs are children of
// the host, so they stay open with what was typed when the grid is replaced, and their write
// goes to the block as it is when Save is pressed. A failed write keeps the dialog open with its
// cause. UI thread only.
class WeeklyGridEditing : public QObject {
  Q_OBJECT

 public:
  WeeklyGridEditing(QWidget* host, WeeklyPageController& page);
  ~WeeklyGridEditing() override;

  // The grid the gestures act on (after each rebuild); a gesture in progress on the old grid ends.
  void setGrid(WeeklyGridWidget* grid);
  // The page's scroll area, whose wheel scrolling is held while a resize runs.
  void setScrollArea(QAbstractScrollArea* area);

  [[nodiscard]] GridEditController& controller() const { return *edit_; }
  // The floating tile while a drag runs (object name "weekly.dragFeedback"), else null.
  [[nodiscard]] QWidget* dragFeedback() const { return feedback_.data(); }
  // Called with each block dialog once it is shown (tests drive the dialogs through it).
  void setDialogObserver(std::function<void(DialogFrame*)> observer) {
    observer_ = std::move(observer);
  }
  // Whether Alt or Meta is held now (replaceable in tests).
  std::function<bool()> copyModifierPressed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onPressed(const WeeklyGridWidget::Hit& hit, const QPointF& position,
                 Qt::KeyboardModifiers modifiers);
  void onMoved(const QPointF& position);
  void onReleased(const WeeklyGridWidget::Hit& hit, const QPointF& position);
  void startDrag(const QPointF& position);
  void endDrag();
  // The drop cell (day index, slot) under `position`, or none outside the visible rows and days.
  [[nodiscard]] std::optional<std::pair<int, int>> dropCell(const QPointF& position) const;
  QCoro::Task<> openCreate(DateTime day, int slot);
  QCoro::Task<> openEdit(QString tileKey);

  QPointer<QWidget> host_;
  QPointer<WeeklyGridWidget> grid_;
  WeeklyPageController& page_;
  GridEditController* edit_;
  std::function<void(DialogFrame*)> observer_;
  // The gesture that began with the last press.
  std::optional<weekly::GridTile> pressedTile_;
  QPointF pressPos_;
  bool pressCopy_ = false;
  bool resizeGesture_ = false;
  QPointer<QWidget> feedback_;
  QPointer<QWidget> outline_;
  QPointF grabOffset_;
  QPointer<QWidget> scrollViewport_;
};

}  // namespace vt
