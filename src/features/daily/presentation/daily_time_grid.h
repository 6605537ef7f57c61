#pragma once

#include "features/daily/application/daily_grid_layout.h"
#include "features/daily/presentation/kept_grid_picture.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace vt {

class DailyPageController;

// The day's slot grid as one painted widget: rows, hour labels, sleep boxes, tiles, the drag
// ghost and drop tint, the current-time line and the empty-day hint. It reads the controller at
// each paint and reports the user's gestures as signals; it writes nothing itself.
//
// Gestures: a tap on a row asks to create at that slot, on a tile (handles included) to edit its
// block, on a managed sleep tile for the sleep dialog; dragging a tile's body moves it (copy with
// Alt or Meta held at the start or at the drop; a drop outside the rows writes nothing, the row
// where it will land is tinted), dragging a handle resizes (Escape cancels both). Object name
// "daily.grid"; tiles are found with tiles() and tileAt(). UI thread.
class DailyTimeGrid : public QWidget {
  Q_OBJECT

 public:
  DailyTimeGrid(DailyPageController& controller, QWidget* parent = nullptr);

  // The tiles as last laid out (drawing order), in widget coordinates.
  [[nodiscard]] const std::vector<daily::GridTile>& tiles() const { return tiles_; }
  // The top tile at `point`, or null.
  [[nodiscard]] const daily::GridTile* tileAt(const QPointF& point) const;
  [[nodiscard]] const daily::GridTile* tileById(const QString& id) const;
  // The slot of the row at height `y` (clamped to the visible rows).
  [[nodiscard]] int slotAt(double y) const;
  // The slot of the row under `point` where a dragged block lands; none outside the grid's rows.
  [[nodiscard]] std::optional<int> dropSlotAt(const QPointF& point) const;
  // The top of the row of `slot`.
  [[nodiscard]] double rowTop(int slot) const;
  [[nodiscard]] bool resizing() const { return resize_.has_value(); }
  [[nodiscard]] bool dragging() const { return dragging_; }

  // Lays the tiles out again from the controller (call when it changed).
  void refresh();

  // The grids of the process keep the pictures of their rows and tiles across pages, and the
  // whole still picture of the last grids (KeptGridPicture; bounded, drawn again when what it
  // shows, the size, visible hours, colours, theme or fonts differ). Drops them all.
  static void dropKeptPictures();
  // How many whole grid pictures the grids of the process drew (for tests).
  [[nodiscard]] static int pictureDraws();

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 signals:
  void createRequested(int slot);
  void editRequested(const vt::PlannerTimeBlock& block);
  void sleepRequested(bool fromTile);
  void dropRequested(const vt::PlannerTimeBlock& block, bool copy, int slot);
  void resizeFinished(const vt::PlannerTimeBlock& block, const vt::daily::ResizeSession& session);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  enum class Press { none, row, tile, topHandle, bottomHandle };
  void cancelGestures();
  // What each tile shows, in the order of tiles().
  [[nodiscard]] std::vector<KeptGridPicture::TileLook> tileLooks() const;
  // The rows and borders, hour labels, sleep boxes and tiles reaching `exposed` (`looks` in the
  // order of tiles()); the dragged tile as its dashed outline.
  void paintStill(QPainter& p, const QRectF& exposed, const std::vector<daily::SleepBox>& sleep,
                  const std::vector<KeptGridPicture::TileLook>& looks);
  // A tap on the tile of `block`: the edit dialog, or the sleep dialog for managed sleep.
  void tapped(const PlannerTimeBlock& block, bool managed);
  [[nodiscard]] static bool copyModifier(Qt::KeyboardModifiers modifiers);

  DailyPageController& controller_;
  std::vector<daily::DaySegment> segments_;
  std::vector<daily::GridTile> tiles_;
  std::optional<daily::GridInputs> laidOut_;  // what segments_ and tiles_ were laid out from
  Press press_ = Press::none;
  QPointF pressPoint_;
  int pressSlot_ = 0;
  std::optional<daily::GridTile> pressTile_;
  bool dragging_ = false;
  bool dragCopy_ = false;
  QPointF dragPoint_;
  std::optional<daily::ResizeSession> resize_;
  std::optional<daily::GridTile> resizeTile_;
};

}  // namespace vt
