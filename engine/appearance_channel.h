#pragma once

#include "engine/api/channels/appearance_api.h"
#include "platform/windowing/window_system.h"

#include <memory>

namespace vt::engine {

class Engine;

// The engine's appearance channel over the window system's colour setting. Its listener runs when
// the host's top-level window is told that the colour setting changed.
class AppearanceChannel final : public AppearanceApi {
 public:
  explicit AppearanceChannel(windowing::WindowSystem& windows) : windows_(windows) {}

  std::optional<bool> prefersDark() override;
  void setListener(std::function<void()> changed) override { listener_ = std::move(changed); }

  // Tells the listener, if any.
  void notifyChanged();

 private:
  windowing::WindowSystem& windows_;
  std::function<void()> listener_;
};

// Registers the appearance channel with `engine` and follows the top-level window's
// colour-change message for it.
void registerAppearanceChannel(Engine& engine, windowing::WindowSystem& windows);

}  // namespace vt::engine
