#pragma once

#include "core/widget_bridge/home_widget_bridge.h"
#include "core/widget_bridge/widget_bridge_service.h"
#include "platform/state/provider.h"

#include <memory>

namespace vt {

// The platform's tile bridge: the desktop's, without a tile host, unless start-up overrides it.
extern const Provider<std::shared_ptr<HomeWidgetBridge>> homeWidgetBridgeProvider;

// The app's one WidgetBridgeService over that bridge.
extern const Provider<std::shared_ptr<WidgetBridgeService>> widgetBridgeServiceProvider;

}  // namespace vt
