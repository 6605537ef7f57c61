#pragma once

#include "features/weekly/presentation/weekly_grid_widget.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace vt {

class DialogFrame;
class GridEditController;
class WeeklyPageController;

// The weekly grid's editing gestures on the grid widget: a click on an empty cell opens the
// create dialog, a click on a tile the edit dialog; dragging a tile moves its block (copies it
// with Alt or Meta held at the start or at the drop) with a floating copy of the tile under the
// pointer and an outline where it was; dragging a tile's top or bottom handle resizes it, and
// the page does not scroll meanwhile. Lives as a child of the grid. UI thread only.
class WeeklyGridEditing : public QObject {
  Q_OBJECT

 public:
  WeeklyGridEditing(WeeklyGridWidget* grid, WeeklyPageController& page);
  ~WeeklyGridEditing() override;

  [[nodiscard]] GridEditController& controller() const { return *edit_; }
  // The floating tile while a drag runs (object name "weekly.dragFeedback"), else null.
  [[nodiscard]] QWidget* dragFeedback() const { return feedback_; }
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
  QCoro::Task<> openCreate(DateTime day, int slot);
  QCoro::Task<> openEdit(QString tileKey);

  QPointer<WeeklyGridWidget> grid_;
  WeeklyPageController& page_;
  GridEditController* edit_;
  std::function<void(DialogFrame*)> observer_;
  // The gesture that began with the last press.
  std::optional<weekly::GridTile> pressedTile_;
  QPointF pressPos_;
  bool pressCopy_ = false;
  bool resizeGesture_ = false;
  QWidget* feedback_ = nullptr;
  QWidget* outline_ = nullptr;
  QPointF grabOffset_;
  QPointer<QWidget> scrollViewport_;
};

}  // namespace vt
