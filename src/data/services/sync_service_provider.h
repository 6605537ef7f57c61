#pragma once

#include "data/services/sync_service_interface.h"
#include "platform/state/provider.h"

#include <memory>

namespace vt {

class SyncService;

// The app's one cloud mirror engine (SyncService), built over the app's database, cloud
// clients and preference store, for the life of the process. Its start, stop, download and
// upload are driven through this provider; when disposed it stops its listeners and sends the
// writes still waiting.
extern const Provider<std::shared_ptr<SyncService>> syncServiceProvider;

// The same engine as the hand-over contract that every synced repository of the composition
// calls (tests override it with a recording fake).
extern const Provider<std::shared_ptr<SyncServiceInterface>> syncServiceInterfaceProvider;

}  // namespace vt
