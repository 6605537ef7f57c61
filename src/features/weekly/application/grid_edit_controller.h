#pragma once

#include "core/utils/date_time.h"
#include "data/models/planner_time_block.h"
#include "features/weekly/application/weekly_grid_layout.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace vt {

class WeeklyPageController;

namespace weekly {

// "45m", "2h", "1h 30m" for a length in 15-minute slots.
[[nodiscard]] QString lengthLabel(int slotCount);

// What the edit dialog offers for a block: the lengths (the block's own among them), the dates
// (the block's day first when it is not shown) and the start slots from min(start, visible
// start) to the visible end - 1 (or to the start when it lies at or after the visible end).
struct EditChoices {
  std::vector<int> durations;
  int duration = 1;
  std::vector<DateTime> dates;  // local midnights
  int dateIndex = 0;
  std::vector<int> starts;
  int start = 0;
};
[[nodiscard]] EditChoices editChoices(const PlannerTimeBlock& block,
                                      const std::vector<DateTime>& shownDays, int visibleStartSlot,
                                      int visibleEndSlot);

// The slot of a local time: hour x 4 + minute / 15.
[[nodiscard]] int slotOf(const DateTime& t);

}  // namespace weekly

// The grid's editing gestures as state and writes: create, edit, delete, move and copy by drop,
// resize from a tile's handles. Every write runs through the page's write path with the days
// whose managed sleep is derived again (real schedule blocks only). Qt Core only; UI thread.
class GridEditController : public QObject {
  Q_OBJECT

 public:
  explicit GridEditController(WeeklyPageController& page, QObject* parent = nullptr);

  // Writes; true when the write path succeeded. Nothing is written (false) for a blank title.
  QCoro::Task<bool> create(DateTime day, int slot, QString title, QString category, int length);
  // `title` blank keeps the block's title.
  QCoro::Task<bool> saveEdit(PlannerTimeBlock block, QString title, QString category, int length,
                             DateTime date, int startSlot);
  QCoro::Task<bool> remove(PlannerTimeBlock block);
  // A drop on the cell of `day` and `slot`: the block moved there (or a copy made), keeping its
  // length in whole slots.
  QCoro::Task<bool> place(PlannerTimeBlock block, bool copy, DateTime day, int slot);

  // Drag state.
  void dragStart(bool copyModifier);
  void dragEnd();
  [[nodiscard]] bool dragging() const { return dragging_; }
  [[nodiscard]] bool dragCopy() const { return dragCopy_; }

  // Resize. `segmentDay`: the day of the grabbed segment; `y`: the pointer in global
  // coordinates.
  void resizeStart(const PlannerTimeBlock& block, bool fromTop, const DateTime& segmentDay,
                   bool continuesFromPreviousDay, double y);
  // True when the preview changed.
  bool resizeUpdate(double y);
  // Writes when the preview differs from the block; ends the resize.
  QCoro::Task<bool> resizeEnd(PlannerTimeBlock block);
  void cancelResize();
  [[nodiscard]] bool resizing() const { return resizingId_.has_value(); }
  [[nodiscard]] std::optional<weekly::ResizePreview> preview() const;

  [[nodiscard]] int visibleStartSlot() const;
  [[nodiscard]] int visibleEndSlot() const;

  // Pixels of pointer travel per slot while resizing.
  static constexpr double kPixelsPerSlot = 11.0;

 signals:
  void previewChanged();

 private:
  QCoro::Task<bool> update(PlannerTimeBlock block, QString title, QString category, DateTime start,
                           int length, std::vector<DateTime> syncDays);

  WeeklyPageController& page_;
  bool dragging_ = false;
  bool dragCopy_ = false;
  std::optional<QString> resizingId_;
  bool fromTop_ = false;
  double startY_ = 0;
  int origStart_ = 0;
  int origDuration_ = 1;
  int previewStart_ = 0;
  int previewDuration_ = 1;
  int minDuration_ = 1;
  int maxDuration_ = 96;
};

}  // namespace vt
