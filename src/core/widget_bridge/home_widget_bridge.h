#pragma once

#include "platform/async/stream.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace vt {

// The home-screen tile bridge (a platform service): values saved for the tile host, redraw
// requests, and the link the app was opened with from a tile. Where the platform has no tile
// host (the desktop), every call fails as a channel without a native side does. UI thread only.
class HomeWidgetBridge {
 public:
  // The channel the native side would answer on.
  static constexpr const char* kChannel = "home_widget";

  HomeWidgetBridge() = default;
  virtual ~HomeWidgetBridge() = default;
  HomeWidgetBridge(const HomeWidgetBridge&) = delete;
  HomeWidgetBridge& operator=(const HomeWidgetBridge&) = delete;

  // Saves `value` under `key` for the tile; none removes the key.
  [[nodiscard]] virtual QCoro::Task<> saveWidgetData(QString key, std::optional<QString> value) = 0;
  // Asks the tile host to redraw the tiles of these kinds.
  [[nodiscard]] virtual QCoro::Task<> updateWidget(QString androidName, QString iOSName) = 0;
  // The link the app was launched with from a tile, or none.
  [[nodiscard]] virtual QCoro::Task<std::optional<QString>> initiallyLaunchedFromHomeWidget() = 0;
  // The link of every later tap on a tile.
  [[nodiscard]] virtual Stream<std::optional<QString>> widgetClicked() = 0;
};

// The desktop's bridge: no tile host. Every call fails with engine::MissingPluginException on
// channel "home_widget"; the tap stream fails as soon as it is listened to and delivers nothing.
[[nodiscard]] std::shared_ptr<HomeWidgetBridge> makeMissingHomeWidgetBridge();

}  // namespace vt
