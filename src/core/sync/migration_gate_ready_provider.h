#pragma once

#include "platform/state/state_provider.h"

namespace vt {

// True once the migration gate has let the signed-in user into the planner; false at start and
// after sign-out. The router reads it (without watching) in its redirect.
extern const StateProvider<bool> migrationGateReadyProvider;

}  // namespace vt
