#include "data/repositories/local_store_providers.h"

namespace vt {

const Provider<std::shared_ptr<AppDatabase>> appDatabaseProvider =
    Provider<std::shared_ptr<AppDatabase>>::unimplemented(
        QStringLiteral("appDatabaseProvider"),
        QStringLiteral("appDatabaseProvider must be overridden with a real AppDatabase instance "
                       "in ProviderContainer overrides"));

const Provider<std::shared_ptr<LocalPlannerRepository>> localPlannerRepositoryProvider(
    QStringLiteral("localPlannerRepositoryProvider"), [](Ref& ref) {
      auto database = ref.watch(appDatabaseProvider);
      // The store keeps a reference to the database; the pointer keeps the database alive.
      auto* store = new LocalPlannerRepository(*database);
      return std::shared_ptr<LocalPlannerRepository>(
          store, [database](LocalPlannerRepository* s) { delete s; });
    });

}  // namespace vt
