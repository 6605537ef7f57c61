/*
 * Implements a tile bridge that has no native side, so each operation ends in a
 * MissingPluginException naming the method that was asked for.
 */
#include "core/widget_bridge/home_widget_bridge.h"

#include "engine/api/plugin_channels.h"

namespace vt {

namespace {

[[noreturn]] void missing(const char* method) {
  throw engine::MissingPluginException(method, HomeWidgetBridge::kChannel);
}

class MissingHomeWidgetBridge final : public HomeWidgetBridge {
 public:
  QCoro::Task<> saveWidgetData(QString, std::optional<QString>) override {
    missing("saveWidgetData");
    // Never reached, but it makes the function a coroutine: the exception is kept in the task and
    // surfaces at co_await, not at the call.
    co_return;
  }
  QCoro::Task<> updateWidget(QString, QString) override {
    missing("updateWidget");
    co_return;
  }
  QCoro::Task<std::optional<QString>> initiallyLaunchedFromHomeWidget() override {
    missing("initiallyLaunchedFromHomeWidget");
    co_return std::nullopt;
  }
  Stream<std::optional<QString>> widgetClicked() override {
    // Getting the stream succeeds; the throw sits in the callback that runs on listening.
    return Stream<std::optional<QString>>(
        [](Sink<std::optional<QString>>) -> std::function<void()> { missing("listen"); });
  }
};

}  // namespace

std::shared_ptr<HomeWidgetBridge> makeMissingHomeWidgetBridge() {
  return std::make_shared<MissingHomeWidgetBridge>();
}

}  // namespace vt
