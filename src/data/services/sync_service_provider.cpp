#include "data/services/sync_service_provider.h"

#include "data/services/inactive_sync_service.h"

namespace vt {

const Provider<std::shared_ptr<SyncServiceInterface>> syncServiceProvider(
    QStringLiteral("syncServiceProvider"), [](Ref&) -> std::shared_ptr<SyncServiceInterface> {
      return std::make_shared<InactiveSyncService>();
    });

}  // namespace vt
