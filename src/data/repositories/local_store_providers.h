#pragma once

#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/state/provider.h"

#include <memory>

namespace vt {

// The app's one local database, opened by start-up. It has no value of its own: start-up
// overrides it (appDatabaseProvider.overrideWithValue(db)); reading it without the override
// fails with UnimplementedError "appDatabaseProvider must be overridden with a real AppDatabase
// instance in ProviderContainer overrides". Never closed.
extern const Provider<std::shared_ptr<AppDatabase>> appDatabaseProvider;

// The local store on that database (watches it).
extern const Provider<std::shared_ptr<LocalPlannerRepository>> localPlannerRepositoryProvider;

}  // namespace vt
