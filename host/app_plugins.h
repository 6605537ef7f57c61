#pragma once

#include "engine/plugin_registrar.h"
#include "engine/plugin_registry.h"

#include <array>
#include <string_view>

namespace vt::host {

// A plug-in's registration function: void <Name>RegisterWithRegistrar(PluginRegistrar*).
using PluginRegistrationFunction = void(engine::PluginRegistrar* registrar);

// One slot of the host's plug-in table.
struct AppPluginSlot {
  // The registrar's name: the registration function's name without "RegisterWithRegistrar".
  std::string_view name;
  // Null while the plug-in is not part of the host yet; such a slot is skipped.
  PluginRegistrationFunction* registerWithRegistrar;
};

// The host's plug-ins, in the order they are registered.
extern const std::array<AppPluginSlot, 7> kAppPlugins;

// Registers every plug-in of kAppPlugins that the host has, in table order: asks `registry` for
// the registrar of the plug-in's name and calls its registration function with it.
void RegisterAppPlugins(engine::PluginRegistry& registry);

}  // namespace vt::host
