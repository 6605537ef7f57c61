#pragma once

#include <string_view>

namespace vt::engine {

class PluginRegistrar;

// Where the host registers its plug-ins: one registrar per plug-in name.
class PluginRegistry {
 public:
  virtual ~PluginRegistry() = default;

  // The registrar of the plug-in `pluginName`, created on first request; the same object for the
  // same name. Owned by the registry.
  [[nodiscard]] virtual PluginRegistrar* registrarForPlugin(std::string_view pluginName) = 0;
};

}  // namespace vt::engine
