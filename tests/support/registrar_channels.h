#pragma once

#include "engine/api/plugin_channels.h"
#include "engine/plugin_registrar.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vt::test {

// The channels of a list of plug-in registrars, looked up in order, as the engine hands them to
// the app.
class RegistrarChannels final : public vt::engine::PluginChannels {
 public:
  std::vector<std::unique_ptr<vt::engine::PluginRegistrar>> registrars;
  std::shared_ptr<void> findChannel(std::string_view channel) const override {
    for (const auto& r : registrars) {
      if (auto found = r->findChannel(channel)) return found;
    }
    return nullptr;
  }
};

}  // namespace vt::test
