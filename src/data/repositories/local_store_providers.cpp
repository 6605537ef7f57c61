/*
 * Gives the app its local store through two linked providers. The database provider holds no value
 * until a container overrides it, so that override must come before the first read of the
 * repository built on it.
 */
#include "data/repositories/local_store_providers.h"

namespace vt {

const Provider<std::shared_ptr<AppDatabase>> appDatabaseProvider =
    Provider<std::shared_ptr<AppDatabase>>::unimplemented(
        QStringLiteral("appDatabaseProvider"),
        QStringLiteral("appDatabaseProvider must be overridden with a real AppDatabase instance "
                       "in ProviderContainer overrides"));

const Provider<std::shared_ptr<LocalPlannerRepository>> localPlannerRepositoryProvider(
    QStringLiteral("localPlannerRepositoryProvider"), [](Ref& ref) {
      return std::make_shared<LocalPlannerRepository>(ref.watch(appDatabaseProvider));
    });

}  // namespace vt
