#pragma once

#include "core/utils/date_time.h"
#include "data/models/planner_time_block.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <vector>

namespace vt {

class HomeWidgetBridge;

// Turns today's time blocks into the home-screen tile's data and hands it to the tile bridge:
// "today_blocks" (a JSON array of {"id", "t", "s", "e", "c"} by start), "updated_at" (the
// refresh time's date-time text) and "is_signed_in", then asks the tile kinds
// "OblenWidgetProvider" / "OblenWidget" to redraw.
//
// Failures never reach the caller: the first failing step is logged once
// ("WidgetBridgeService.writeTodaySnapshot failed: " / "WidgetBridgeService.clearSnapshot
// failed: ", the error, a line break and the stack) and the remaining steps are skipped. Nothing
// is retried. On the desktop (no tile host) every call therefore logs one line and completes.
//
// Lifetime: holds the bridge by shared ownership. UI thread only; non-copyable.
class WidgetBridgeService {
 public:
  static constexpr const char* kTodayBlocksKey = "today_blocks";
  static constexpr const char* kUpdatedAtKey = "updated_at";
  static constexpr const char* kIsSignedInKey = "is_signed_in";
  static constexpr const char* kAndroidWidgetName = "OblenWidgetProvider";
  static constexpr const char* kIosWidgetName = "OblenWidget";

  explicit WidgetBridgeService(std::shared_ptr<HomeWidgetBridge> bridge);
  WidgetBridgeService(const WidgetBridgeService&) = delete;
  WidgetBridgeService& operator=(const WidgetBridgeService&) = delete;

  // Saves the blocks of `blocks` that start on the local calendar day of `now` (order kept, then
  // sorted by start), `now` as the refresh time (callers pass a local value) and "true".
  [[nodiscard]] QCoro::Task<> writeTodaySnapshot(std::vector<PlannerTimeBlock> blocks,
                                                 DateTime now);
  // Removes "today_blocks" and saves "false"; "updated_at" is left as it was.
  [[nodiscard]] QCoro::Task<> clearSnapshot();

  // The JSON array text of `blocks` sorted by start (equal starts in no promised order); "s" and
  // "e" are date-time texts in the mark each value carries.
  [[nodiscard]] static QString buildTodayBlocksJson(std::vector<PlannerTimeBlock> blocks);
  // Whether `start`, in local time, falls on the year, month and day that `now` shows.
  [[nodiscard]] static bool isSameDay(const DateTime& start, const DateTime& now);

  // True once a snapshot write or clear has started.
  [[nodiscard]] bool prepared() const { return prepared_; }

 private:
  void ensureAppGroup() { prepared_ = true; }
  [[nodiscard]] QCoro::Task<> redraw();

  std::shared_ptr<HomeWidgetBridge> bridge_;
  bool prepared_ = false;
};

}  // namespace vt
