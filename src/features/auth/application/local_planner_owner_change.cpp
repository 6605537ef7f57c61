/*
 * Hands the local planner to another account and publishes where the previous account's rows were
 * copied to, if a copy was made, together with the text that tells the user.
 */
#include "features/auth/application/local_planner_owner_change.h"

#include "core/services/shared_prefs_provider.h"
#include "data/repositories/local_store_providers.h"
#include "data/services/local_planner_reset.h"
#include "data/services/sync_service.h"
#include "data/services/sync_service_provider.h"
#include "platform/state/provider_container.h"

#include <QDir>

namespace vt {

const StateProvider<std::optional<QString>> localPlannerCopyNoticeProvider(
    QStringLiteral("localPlannerCopyNoticeProvider"),
    [](Ref&) -> std::optional<QString> { return std::nullopt; });

QCoro::Task<> changeLocalPlannerOwner(ProviderContainer& container, QString uid) {
  // The three shared pointers stay in this frame until the reset ends, because it receives only
  // references and a raw pointer.
  const std::shared_ptr<AppDatabase> database = container.read(appDatabaseProvider);
  const std::shared_ptr<SharedPreferences> prefs = container.read(sharedPrefsProvider);
  const std::shared_ptr<SyncService> engine = container.read(syncServiceProvider);
  const LocalPlannerReset outcome =
      co_await resetLocalPlannerStateForUser(*database, *prefs, std::move(uid), engine.get());
  // Without a copy the notice is left as it is, so a path published by an earlier change is not
  // wiped.
  if (outcome.backupPath) container.notifier(localPlannerCopyNoticeProvider)->set(outcome.backupPath);
}

QString localPlannerCopyNoticeText(const QString& path, bool korean) {
  const QString shown = QDir::toNativeSeparators(path);
  return korean ? QStringLiteral("이전 계정의 플래너를 사본으로 보관했습니다: ") + shown
                : QStringLiteral("The previous account's planner was kept as a copy: ") + shown;
}

}  // namespace vt
