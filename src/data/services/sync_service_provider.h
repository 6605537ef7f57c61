#pragma once

#include "data/services/sync_service_interface.h"
#include "platform/state/provider.h"

#include <memory>

namespace vt {

// The app's one cloud mirror engine, shared by every synced repository the composition builds.
// Lives for the process; when disposed it stops its realtime listeners.
extern const Provider<std::shared_ptr<SyncServiceInterface>> syncServiceProvider;

}  // namespace vt
