#pragma once

#include "core/sync/sync_engine.h"
#include "core/sync/sync_notifier.h"
#include "data/services/sync_diagnostics.h"
#include "platform/state/provider.h"
#include "platform/state/state_notifier_provider.h"

#include <memory>

namespace vt {

class ProviderContainer;
class SyncService;

// What the sync controller drives: the engine of syncEngineProvider
// (data/services/sync_service_provider.h). Tests override it with a fake.
extern const Provider<std::shared_ptr<SyncEngine>> syncMirrorEngineProvider;

// The sync controller and its state. Created on first use (the first diagnostics snapshot or the
// home hub's first build) and kept for the process.
extern const StateNotifierProvider<SyncNotifier> syncProvider;

// The diagnostics sources of the app (Part of every "[SyncDiagnostics] " line): the clients,
// database and preferences of the container, the gate flag, the controller's state and the
// engine's active user. Reading the controller's state creates the controller.
[[nodiscard]] SyncDiagnosticsSources appSyncDiagnosticsSources(ProviderContainer& container);

}  // namespace vt
