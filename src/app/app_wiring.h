#pragma once

#include "platform/state/provider_base.h"

#include <memory>
#include <vector>

namespace vt {

class AppDatabase;

namespace engine {
class PluginChannels;
}

namespace app {

// The start-up overrides beside the preference store: the database opened at start-up, and the
// services of the host's plug-ins (URL opener, the cloud clients) when `plugins` is given.
void appendStartUpOverrides(std::vector<Override>& overrides, std::shared_ptr<AppDatabase> database,
                            const engine::PluginChannels* plugins);

}  // namespace app
}  // namespace vt
