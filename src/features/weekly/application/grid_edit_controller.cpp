/*
 * Turns grid gestures and edit dialog values into repository writes, counting time in 15-minute
 * slots from local midnight. Saving an edit, moving a block and ending a resize meet in update,
 * while creating, copying and deleting build their own action; each path hands its action and the
 * days to sync to the page's runWriteAction. A resize lives in members from resizeStart to
 * resizeEnd or cancelResize: pointer moves change only the preview, and the block is written at
 * the end.
 */
#include "features/weekly/application/grid_edit_controller.h"

#include "core/utils/planner_date_utils.h"
#include "core/utils/sleep_block_rules.h"
#include "core/utils/slot_utils.h"
#include "features/weekly/application/weekly_page_controller.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vt {

namespace weekly {

QString lengthLabel(int slotCount) {
  const int m = slotCount * 15;
  const int h = m / 60;
  const int r = m % 60;
  if (m < 60) return QStringLiteral("%1m").arg(m);
  if (r == 0) return QStringLiteral("%1h").arg(h);
  return QStringLiteral("%1h %2m").arg(h).arg(r);
}

// Integer division rounds down to the slot that holds the time: 09:50 local gives 9 * 4 + 50 / 15
// = 39, the slot of 09:45.
int slotOf(const DateTime& t) {
  const DateTime local = t.toLocal();
  return local.hour() * 4 + local.minute() / 15;
}

EditChoices editChoices(const PlannerTimeBlock& block, const std::vector<DateTime>& shownDays,
                        int visibleStartSlot, int visibleEndSlot) {
  EditChoices c;
  // The selected length is held to one day, 1 to 96 slots, while the options are built from the
  // block's unclamped length.
  c.duration = std::clamp(block.durationSlots(), 1, 96);
  c.durations = timeBlockDurationOptions(block.durationSlots());
  const DateTime blockDay = PlannerDateUtils::toLocalCalendarDate(block.startAt);
  const QString key = PlannerDateUtils::dateKey(blockDay);
  const bool shown = std::any_of(shownDays.begin(), shownDays.end(), [&](const DateTime& d) {
    return PlannerDateUtils::dateKey(d) == key;
  });
  // A block whose day is not on screen still needs its date in the list, so that dateIndex points
  // at it and not at the first shown day.
  if (!shown) c.dates.push_back(blockDay);
  for (const DateTime& d : shownDays) c.dates.push_back(d);
  for (std::size_t i = 0; i < c.dates.size(); ++i) {
    if (PlannerDateUtils::dateKey(c.dates[i]) == key) {
      c.dateIndex = static_cast<int>(i);
      break;
    }
  }
  c.start = slotOf(block.startAt);
  // The range is half open, so a start at or past the visible end needs one slot more: with
  // visible slots 20 to 92, a start of 94 offers 20 to 94 and a start of 16 offers 16 to 91.
  const int end = c.start >= visibleEndSlot ? c.start + 1 : visibleEndSlot;
  for (int s = std::min(c.start, visibleStartSlot); s < end; ++s) c.starts.push_back(s);
  return c;
}

}  // namespace weekly

namespace {

DateTime atSlot(const DateTime& day, int slot) {
  return PlannerDateUtils::toLocalCalendarDate(day).addMinutes(static_cast<qint64>(slot) * 15);
}

std::vector<DateTime> syncDaysFor(const QString& category, std::vector<DateTime> days) {
  if (!isRealScheduleBlock(category)) return {};
  return days;
}

}  // namespace

GridEditController::GridEditController(WeeklyPageController& page, QObject* parent)
    : QObject(parent), page_(page) {}

int GridEditController::visibleStartSlot() const { return page_.visibleStartHour() * 4; }

int GridEditController::visibleEndSlot() const { return page_.visibleEndHour() * 4; }

QCoro::Task<bool> GridEditController::create(DateTime day, int slot, QString title,
                                             QString category, int length) {
  const QString trimmed = title.trimmed();
  if (trimmed.isEmpty()) co_return false;
  const DateTime start = atSlot(day, slot);
  const DateTime end = start.addMinutes(static_cast<qint64>(length) * 15);
  // The action carries a QPointer and copies because the page may be gone when it runs; it then
  // ends without writing. The other writes guard themselves the same way.
  QPointer<WeeklyPageController> page(&page_);
  std::function<QCoro::Task<>()> action = [page, trimmed, category, start, end]() -> QCoro::Task<> {
    if (!page) co_return;
    auto repo = page->repository();
    const TimeBlockFields fields{trimmed, category, 1, start, end};
    co_await repo->createTimeBlock(fields);
  };
  auto run = page_.runWriteAction(
      std::move(action), syncDaysFor(category, {PlannerDateUtils::toLocalCalendarDate(day)}));
  co_return co_await std::move(run);
}

// Rewrites the block with the given values, taking only id and priority from the block itself. The
// title is neither trimmed nor checked here, so callers pass the final text, and syncDays must
// name both days when the block changes day.
QCoro::Task<bool> GridEditController::update(PlannerTimeBlock block, QString title,
                                             QString category, DateTime start, int length,
                                             std::vector<DateTime> syncDays) {
  const DateTime end = start.addMinutes(static_cast<qint64>(length) * 15);
  QPointer<WeeklyPageController> page(&page_);
  const QString id = block.blockId;
  const int priority = block.priority;
  std::function<QCoro::Task<>()> action = [page, id, title, category, priority, start,
                                           end]() -> QCoro::Task<> {
    if (!page) co_return;
    auto repo = page->repository();
    const TimeBlockFields fields{title, category, priority, start, end};
    co_await repo->updateTimeBlock(id, fields);
  };
  auto run = page_.runWriteAction(std::move(action), syncDaysFor(category, std::move(syncDays)));
  co_return co_await std::move(run);
}

QCoro::Task<bool> GridEditController::saveEdit(PlannerTimeBlock block, QString title,
                                               QString category, int length, DateTime date,
                                               int startSlot) {
  const QString trimmed = title.trimmed();
  const QString finalTitle = trimmed.isEmpty() ? block.title : trimmed;
  const DateTime newDay = PlannerDateUtils::toLocalCalendarDate(date);
  const DateTime oldDay = PlannerDateUtils::toLocalCalendarDate(block.startAt);
  // A move to another day affects both days, so the old one joins the list; comparing date keys
  // keeps the same day from being listed twice.
  std::vector<DateTime> days{newDay};
  if (PlannerDateUtils::dateKey(oldDay) != PlannerDateUtils::dateKey(newDay))
    days.push_back(oldDay);
  auto run = update(block, finalTitle, category, atSlot(newDay, startSlot), length, days);
  co_return co_await std::move(run);
}

QCoro::Task<bool> GridEditController::remove(PlannerTimeBlock block) {
  QPointer<WeeklyPageController> page(&page_);
  const QString id = block.blockId;
  std::function<QCoro::Task<>()> action = [page, id]() -> QCoro::Task<> {
    if (!page) co_return;
    auto repo = page->repository();
    co_await repo->deleteTimeBlock(id);
  };
  auto run = page_.runWriteAction(
      std::move(action),
      syncDaysFor(block.category, {PlannerDateUtils::toLocalCalendarDate(block.startAt)}));
  co_return co_await std::move(run);
}

// A copy is a new block with the source's title, category and priority, and syncs only the target
// day because the source stays in place. A move goes through update and also syncs the day it
// leaves.
QCoro::Task<bool> GridEditController::place(PlannerTimeBlock block, bool copy, DateTime day,
                                            int slot) {
  const DateTime target = PlannerDateUtils::toLocalCalendarDate(day);
  const DateTime start = atSlot(target, slot);
  const int length = block.durationSlots();
  if (copy) {
    const DateTime end = start.addMinutes(static_cast<qint64>(length) * 15);
    QPointer<WeeklyPageController> page(&page_);
    const QString title = block.title;
    const QString category = block.category;
    const int priority = block.priority;
    std::function<QCoro::Task<>()> action = [page, title, category, priority, start,
                                             end]() -> QCoro::Task<> {
      if (!page) co_return;
      auto repo = page->repository();
      const TimeBlockFields fields{title, category, priority, start, end};
      co_await repo->createTimeBlock(fields);
    };
    auto run = page_.runWriteAction(std::move(action), syncDaysFor(block.category, {target}));
    co_return co_await std::move(run);
  }
  const DateTime oldDay = PlannerDateUtils::toLocalCalendarDate(block.startAt);
  std::vector<DateTime> days{target};
  if (PlannerDateUtils::dateKey(oldDay) != PlannerDateUtils::dateKey(target))
    days.push_back(oldDay);
  auto run = update(block, block.title, block.category, start, length, days);
  co_return co_await std::move(run);
}

void GridEditController::dragStart(bool copyModifier) {
  dragging_ = true;
  dragCopy_ = copyModifier;
}

void GridEditController::dragEnd() {
  dragging_ = false;
  dragCopy_ = false;
}

void GridEditController::resizeStart(const PlannerTimeBlock& block, bool fromTop,
                                     const DateTime& segmentDay, bool continuesFromPreviousDay,
                                     double y) {
  const int a = weekly::slotOf(block.startAt);
  // Slots count from the block's first day, so a segment on a later day lies 96 slots further for
  // each day between.
  const qint64 k = PlannerDateUtils::calendarDaysBetween(
      PlannerDateUtils::toLocalCalendarDate(block.startAt), segmentDay);
  const int length = block.durationSlots();
  // A continued segment must keep at least one slot on its day: a block starting at 22:00 (slot
  // 88), grabbed on the next day, gives 96 - 88 + 1 = 9, eight slots to midnight and one after.
  const int shortest = continuesFromPreviousDay ? static_cast<int>(k * 96 - a + 1) : 1;
  // The end may reach the visible end of the grabbed day, within 96 slots in all: for that block
  // and a visible end of 92, 96 + 92 - 88 = 100 is cut to 96. A block already longer keeps its
  // length as the limit.
  const int longest =
      std::max(length, std::min(96, static_cast<int>(k * 96 + visibleEndSlot() - a)));
  resizingId_ = block.blockId;
  fromTop_ = fromTop;
  startY_ = y;
  origStart_ = previewStart_ = a;
  origDuration_ = previewDuration_ = length;
  // Keeps the lower bound from passing the upper one, as std::clamp requires.
  minDuration_ = std::min(shortest, longest);
  maxDuration_ = longest;
  emit previewChanged();
}

bool GridEditController::resizeUpdate(double y) {
  if (!resizingId_) return false;
  // Measured from the point of the grab, not from the last update, so rounding errors do not add
  // up: 17 px / 11 = 1.55 becomes 2 slots, 5 px becomes 0.
  const int delta = static_cast<int>(std::round((y - startY_) / kPixelsPerSlot));
  int start = previewStart_;
  int duration = previewDuration_;
  if (fromTop_) {
    // The end stays put while the start moves: start 40 with length 4 and delta -3 becomes start
    // 37 with length 7. The start stays on its own day (95 at most) and leaves at least one slot.
    const int end = origStart_ + origDuration_;
    start = std::clamp(origStart_ + delta, std::min(visibleStartSlot(), origStart_),
                       std::min(end - 1, 95));
    duration = end - start;
  } else {
    duration = std::clamp(origDuration_ + delta, minDuration_, maxDuration_);
  }
  if (start == previewStart_ && duration == previewDuration_) return false;
  previewStart_ = start;
  previewDuration_ = duration;
  emit previewChanged();
  return true;
}

QCoro::Task<bool> GridEditController::resizeEnd(PlannerTimeBlock block) {
  if (!resizingId_ || *resizingId_ != block.blockId) co_return false;
  // The preview is copied out and the resize ended before the write is awaited, so listeners see
  // no preview meanwhile and a new resize cannot alter these values.
  const int p = previewStart_;
  const int q = previewDuration_;
  resizingId_.reset();
  fromTop_ = false;
  emit previewChanged();
  // A grab that ends where it began writes nothing and returns false.
  if (p == weekly::slotOf(block.startAt) && q == block.durationSlots()) co_return false;
  const DateTime day = PlannerDateUtils::toLocalCalendarDate(block.startAt);
  auto run = update(block, block.title, block.category, atSlot(day, p), q, {day});
  co_return co_await std::move(run);
}

void GridEditController::cancelResize() {
  if (!resizingId_) return;
  resizingId_.reset();
  fromTop_ = false;
  origStart_ = previewStart_ = 0;
  origDuration_ = previewDuration_ = 1;
  emit previewChanged();
}

std::optional<weekly::ResizePreview> GridEditController::preview() const {
  if (!resizingId_) return std::nullopt;
  return weekly::ResizePreview{*resizingId_, previewStart_, previewDuration_};
}

}  // namespace vt
