#pragma once

#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "data/repositories/planner_repository_interface.h"
#include "platform/firebase/auth/auth_user.h"
#include "platform/state/provider.h"
#include "platform/state/stream_provider.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace vt {

// The app's one local database, opened by start-up. It has no value of its own: start-up
// overrides it (appDatabaseProvider.overrideWithValue(db)); reading it without the override
// fails with UnimplementedError "appDatabaseProvider must be overridden with a real AppDatabase
// instance in ProviderContainer overrides". Never closed.
extern const Provider<std::shared_ptr<AppDatabase>> appDatabaseProvider;

// The local store on that database (watches it).
extern const Provider<std::shared_ptr<LocalPlannerRepository>> localPlannerRepositoryProvider;

// The signed-in user (or none) on every sign-in state change of the authentication client
// (firebaseAuthProvider).
extern const StreamProvider<std::optional<firebase::AuthUser>> authStateProvider;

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
