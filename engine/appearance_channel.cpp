/*
 * Turns the window system's light-theme value into a dark preference and passes colour changes on
 * to a single listener. Registration hooks the top-level window's messages, so a colour-change
 * message leads to notifyChanged(), after which the listener reads prefersDark() again.
 */
#include "engine/appearance_channel.h"

#include "engine/engine.h"

namespace vt::engine {

std::optional<bool> AppearanceChannel::prefersDark() {
  const std::optional<std::uint32_t> lightTheme = windows_.appsUseLightTheme();
  if (!lightTheme) return std::nullopt;
  // The value is inverted: 0 gives true (dark), 1 gives false.
  return *lightTheme == 0;
}

void AppearanceChannel::notifyChanged() {
  // A copy: the listener may replace itself.
  if (std::function<void()> listener = listener_) listener();
}

void registerAppearanceChannel(Engine& engine, windowing::WindowSystem& windows) {
  auto channel = std::make_shared<AppearanceChannel>(windows);
  PluginRegistrar* registrar = engine.registrarForPlugin("EngineAppearance");
  registrar->addChannel<AppearanceApi>(channel);
  // The delegate holds only a weak reference, so it does not extend the channel's life.
  std::weak_ptr<AppearanceChannel> weak = channel;
  registrar->registerTopLevelWindowProcDelegate(
      [weak](windowing::WindowHandle, windowing::MessageId message, windowing::WParam,
             windowing::LParam) -> std::optional<windowing::LResult> {
        if (message == windowing::kWmDwmColorizationColorChanged) {
          if (auto live = weak.lock()) live->notifyChanged();
        }
        // Never handled here: the host still applies the setting to its title bar.
        return std::nullopt;
      });
}

}  // namespace vt::engine
