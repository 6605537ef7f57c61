/*
 * Wires the tile bridge to the service; the service watches the bridge provider, so an overriding
 * bridge is the one it receives.
 */
#include "core/widget_bridge/widget_bridge_providers.h"

namespace vt {

const Provider<std::shared_ptr<HomeWidgetBridge>> homeWidgetBridgeProvider(
    QStringLiteral("homeWidgetBridgeProvider"), [](Ref&) { return makeMissingHomeWidgetBridge(); });

const Provider<std::shared_ptr<WidgetBridgeService>> widgetBridgeServiceProvider(
    QStringLiteral("widgetBridgeServiceProvider"), [](Ref& ref) {
      return std::make_shared<WidgetBridgeService>(ref.watch(homeWidgetBridgeProvider));
    });

}  // namespace vt
