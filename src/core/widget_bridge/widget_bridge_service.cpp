/*
 * Filters the planner's blocks down to today, turns them into compact JSON and saves them through
 * the bridge under separate keys. Writing and clearing follow the same path: mark the service
 * prepared, save the values one after another, then request a redraw. An exception at any point
 * skips the rest and goes to logFailure, so awaiting either operation completes normally.
 */
#include "core/widget_bridge/widget_bridge_service.h"

#include "core/widget_bridge/home_widget_bridge.h"
#include "engine/api/plugin_channels.h"
#include "platform/async/stack_trace.h"
#include "platform/errors/error.h"
#include "platform/json/json.h"
#include "platform/logging/log.h"

#include <algorithm>

namespace vt {

namespace {

// One line per failure. The missing tile host of the desktop is the expected failure and needs
// no stack trace; anything else gets one.
void logFailure(const char* operation, const std::exception_ptr& error) {
  QString line = QStringLiteral("WidgetBridgeService.") + QLatin1String(operation) +
                 QStringLiteral(" failed: ") + describeError(error);
  // Rethrowing is how the stored exception's type is examined; the empty handler leaves the line
  // without a stack.
  try {
    std::rethrow_exception(error);
  } catch (const engine::MissingPluginException&) {
  } catch (...) {
    line += QLatin1Char('\n') + currentStackTrace(1);
  }
  log::debug(line);
}

}  // namespace

WidgetBridgeService::WidgetBridgeService(std::shared_ptr<HomeWidgetBridge> bridge)
    : bridge_(std::move(bridge)) {}

QString WidgetBridgeService::buildTodayBlocksJson(std::vector<PlannerTimeBlock> blocks) {
  // Sorting compares instants, so blocks whose times carry different zones still come out in true
  // order.
  std::sort(blocks.begin(), blocks.end(), [](const PlannerTimeBlock& a, const PlannerTimeBlock& b) {
    return a.startAt.microsecondsSinceEpoch() < b.startAt.microsecondsSinceEpoch();
  });
  // Starting from an explicit array makes an empty list give "[]" instead of "null".
  Json array = Json::array();
  for (const auto& block : blocks) {
    Json item = Json::object();
    item["id"] = block.blockId.toStdString();
    item["t"] = block.title.toStdString();
    item["s"] = block.startAt.toIso8601String().toStdString();
    item["e"] = block.endAt.toIso8601String().toStdString();
    item["c"] = block.category.toStdString();
    array.push_back(std::move(item));
  }
  return QString::fromStdString(array.dump());
}

bool WidgetBridgeService::isSameDay(const DateTime& start, const DateTime& now) {
  // Only `start` is converted, so `now` must already be local. At UTC+2, a start of 22:30 UTC on
  // the 4th becomes 00:30 on the 5th and matches a `now` on the 5th.
  const DateTime local = start.toLocal();
  return local.year() == now.year() && local.month() == now.month() && local.day() == now.day();
}

QCoro::Task<> WidgetBridgeService::redraw() {
  co_await bridge_->updateWidget(QString::fromLatin1(kAndroidWidgetName),
                                 QString::fromLatin1(kIosWidgetName));
}

QCoro::Task<> WidgetBridgeService::writeTodaySnapshot(std::vector<PlannerTimeBlock> blocks,
                                                      DateTime now) {
  std::exception_ptr failure;
  try {
    ensureAppGroup();
    std::vector<PlannerTimeBlock> today;
    for (auto& block : blocks) {
      // Only the start counts: a block that began yesterday and runs past midnight is left out.
      if (isSameDay(block.startAt, now)) today.push_back(std::move(block));
    }
    // The saves are separate steps with no rollback: if a later one fails, the new blocks stay
    // beside the older time or sign-in value. The redraw comes last so that the tile is asked to
    // draw only after all three values are saved.
    co_await bridge_->saveWidgetData(QString::fromLatin1(kTodayBlocksKey),
                                     buildTodayBlocksJson(std::move(today)));
    co_await bridge_->saveWidgetData(QString::fromLatin1(kUpdatedAtKey), now.toIso8601String());
    co_await bridge_->saveWidgetData(QString::fromLatin1(kIsSignedInKey), QStringLiteral("true"));
    co_await redraw();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) logFailure("writeTodaySnapshot", failure);
}

QCoro::Task<> WidgetBridgeService::clearSnapshot() {
  std::exception_ptr failure;
  try {
    ensureAppGroup();
    // No value removes the key, which differs from the "[]" that a signed-in day without blocks
    // saves.
    co_await bridge_->saveWidgetData(QString::fromLatin1(kTodayBlocksKey), std::nullopt);
    co_await bridge_->saveWidgetData(QString::fromLatin1(kIsSignedInKey), QStringLiteral("false"));
    co_await redraw();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) logFailure("clearSnapshot", failure);
}

}  // namespace vt
