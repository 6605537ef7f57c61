#pragma once

#include "data/repositories/local_store_providers.h"
#include "data/repositories/planner_repository_interface.h"
#include "data/services/cloud_client_providers.h"
#include "platform/state/provider.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace vt {

// The repository every screen and service uses, taken at each operation and never kept across a
// rebuild. Chosen from the user signed in at build time:
// - nobody: the cloud store PlannerRepository (reads empty, block writes fail);
// - a demo account (a persona's by the persona table, or one whose ID token claims
//   "demoReadOnly", as demoModeProvider reports): ReadOnlyPlannerRepository around the cloud store;
// - an account whose local-first flag is set: WidgetBridgingPlannerRepository around
//   GoogleCalendarSyncingPlannerRepository around SyncedPlannerRepository around the local store;
// - any other account: WidgetBridgingPlannerRepository around the cloud store.
// The demo test comes first. Rebuilt on every event of authStateProvider, when demoModeProvider's
// read-only answer changes, and when invalidated
// (by the migration gate when it lets the user in, and by sign-out); setting the local-first flag
// alone does not rebuild it. Each rebuild makes new decorators; the local store, the mirror
// engine and the tile service are shared across rebuilds.
extern const Provider<std::shared_ptr<PlannerRepositoryInterface>> plannerRepositoryProvider;

// The action that rewrites the home-screen tile data now: nothing before the cloud client has
// started; clears the tile while nobody or a demo account is signed in; else today's blocks
// through the current repository. A failure to read the blocks reaches the caller. The action
// reads its container's providers when it runs: call it only while that container lives.
using WidgetBridgeRefresh = std::function<QCoro::Task<>()>;
extern const Provider<WidgetBridgeRefresh> widgetBridgeRefreshProvider;

}  // namespace vt
