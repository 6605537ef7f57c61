#pragma once

#include "platform/state/provider_base.h"

#include <chrono>
#include <memory>
#include <vector>

namespace vt {

class AppDatabase;
class ProviderContainer;
class SharedPreferences;

namespace engine {
class PluginChannels;
}

namespace app {

// The start-up overrides beside the preference store: the database opened at start-up, and the
// services of the host's plug-ins (URL opener, the cloud clients) when `plugins` is given.
void appendStartUpOverrides(std::vector<Override>& overrides, std::shared_ptr<AppDatabase> database,
                            const engine::PluginChannels* plugins);

// Every override the app's state container is built with: the preference store, then those of
// appendStartUpOverrides.
[[nodiscard]] std::vector<Override> startUpOverrides(std::shared_ptr<SharedPreferences> prefs,
                                                     std::shared_ptr<AppDatabase> database,
                                                     const engine::PluginChannels* plugins);

// Run after the root's first frame: creates the sync controller (syncProvider), which from then
// on follows the sign-in stream, the migration gate and deletion pending for the life of the
// process. Reading it again later (the diagnostics, the home hub) finds the same controller.
void startSyncController(ProviderContainer& container);

// Run when the app ends, while the container still lives: stops the cloud mirror and runs the
// event loop until its writes (the hand-overs still waiting among them) have reached the cloud
// or `limit` has passed. Nothing when the mirror engine was never made. Returns true when every
// write ended.
bool flushCloudMirrorBeforeExit(ProviderContainer& container,
                                std::chrono::milliseconds limit = std::chrono::seconds(5));

}  // namespace app
}  // namespace vt
