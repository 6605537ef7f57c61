/*
 * Defines the migration gate flag, which is closed until something sets it to true.
 */
#include "core/sync/migration_gate_ready_provider.h"

namespace vt {

const StateProvider<bool> migrationGateReadyProvider(QStringLiteral("migrationGateReadyProvider"),
                                                     [](Ref&) { return false; });

}  // namespace vt
