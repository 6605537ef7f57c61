#pragma once

#include "core/sync/sync_engine.h"
#include "core/sync/sync_notifier.h"
#include "data/services/sync_diagnostics.h"
#include "platform/state/provider.h"
#include "platform/state/state_notifier_provider.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

namespace vt {

class ProviderContainer;
class SyncService;

// What the sync controller drives: the engine of syncServiceProvider
// (data/services/sync_service_provider.h). Tests override it with a fake.
extern const Provider<std::shared_ptr<SyncEngine>> syncControllerEngineProvider;

// The sync controller and its state. Created on first use (the first diagnostics snapshot or the
// home hub's first build) and kept for the process.
extern const StateNotifierProvider<SyncNotifier> syncProvider;

// The sign-out's first step: stops the mirror engine's listeners (the hand-overs still waiting
// are written at once) and completes when its writes have ended or `kStopCloudMirrorLimit` has
// passed, so that they go out while the session still holds. Never fails. The action reads its
// container's providers when it runs: call it only while that container lives.
using StopCloudMirror = std::function<QCoro::Task<>()>;
extern const Provider<StopCloudMirror> stopCloudMirrorProvider;
inline constexpr std::chrono::milliseconds kStopCloudMirrorLimit{5000};

// The diagnostics sources of the app (Part of every "[SyncDiagnostics] " line): the clients,
// database and preferences of the container, the gate flag, the controller's state and the
// engine's active user. Reading the controller's state creates the controller.
[[nodiscard]] SyncDiagnosticsSources appSyncDiagnosticsSources(ProviderContainer& container);

}  // namespace vt
