/*
 * Ties the account service to the app's provider container. The authentication client, the
 * preferences and the sign-in page's host are taken once, while the parts are built. Each action
 * is a lambda that holds only the container's address and looks its providers up when it is
 * called, so it works with what the container holds at that moment. The provider at the end builds
 * the service from these parts.
 */
#include "features/auth/application/local_planner_owner_change.h"
#include "features/auth/application/auth_service_provider.h"

#include "core/services/shared_prefs_provider.h"
#include "core/services/url_launcher.h"
#include "core/sync/migration_gate_ready_provider.h"
#include "core/sync/sync_providers.h"
#include "data/repositories/local_planner_seed_repository.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/repositories/planner_seed_repository.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/sync_diagnostics.h"
#include "data/services/sync_service.h"
#include "data/services/sync_service_provider.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/account/application/account_profile.h"
#include "features/account/application/deletion_request.h"
#include "platform/async/task.h"
#include "platform/state/ref.h"

#include <QUrl>

namespace vt {

namespace {

// The host (and port) of the web site's base address: the hosted sign-in page lives there.
QString signInPageHost() {
  const QUrl base(WebSite::baseUrl());
  // A base address without a host gives a null string. QUrl::port() is -1 when no port is written,
  // so host h alone gives "h" and host h with port 8080 gives "h:8080".
  if (base.host().isEmpty()) return {};
  return base.port() > 0 ? base.host() + QLatin1Char(':') + QString::number(base.port())
                         : base.host();
}

}  // namespace

AuthServiceParts appAuthServiceParts(ProviderContainer& container) {
  ProviderContainer* c = &container;
  AuthServiceParts parts;
  parts.auth = c->read(firebaseAuthProvider);
  parts.prefs = c->read(sharedPrefsProvider);
  // The coroutine lambdas here use c only before their first co_await: captures live in the
  // closure, not in the coroutine's frame, so a use after a wait would need the closure to be
  // still there.
  parts.resetLocalPlannerForOwner = [c](QString uid) -> QCoro::Task<> {
    co_await changeLocalPlannerOwner(*c, std::move(uid));
  };
  parts.seedCloud = [c](firebase::AuthUser user) -> QCoro::Task<> {
    PlannerSeedRepository seed(c->read(firestoreProvider));
    co_await seed.ensureInitialData(std::move(user));
  };
  parts.seedLocal = [c]() -> QCoro::Task<> {
    // The shared pointer stays in the coroutine's frame and keeps the database alive while the
    // seed, which is given a plain reference, is awaited.
    const std::shared_ptr<AppDatabase> database = c->read(appDatabaseProvider);
    LocalPlannerSeedRepository seed(*database, c->read(sharedPrefsProvider));
    co_await seed.ensureInitialData();
  };
  parts.startDiagnostics = [c](QString reason) {
    spawn(logSyncDiagnostics(appSyncDiagnosticsSources(*c), std::move(reason)));
  };
  // Stops the listeners and waits (bounded) for the mirror's writes, so they go out while the
  // session still holds.
  parts.stopCloudMirror = [c]() -> QCoro::Task<> {
    const StopCloudMirror stop = c->read(stopCloudMirrorProvider);
    co_await stop();
  };
  parts.resetAccountState = [c]() {
    c->notifier(migrationGateReadyProvider)->set(false);
    c->notifier(accountDeletionPendingProvider)->set(false);
    c->invalidate(accountProfileProvider);
    c->invalidate(deletionRequestProvider);
    c->invalidate(plannerRepositoryProvider);
  };
  parts.browser.pageHost = signInPageHost();
  parts.browser.canOpenUrl = [c](QUrl url) -> QCoro::Task<bool> {
    const std::shared_ptr<UrlLauncher> launcher = c->read(urlLauncherProvider);
    co_return co_await launcher->canLaunchUrl(std::move(url));
  };
  parts.browser.openUrl = [c](QUrl url) -> QCoro::Task<> {
    const std::shared_ptr<UrlLauncher> launcher = c->read(urlLauncherProvider);
    (void)co_await launcher->launchUrl(std::move(url));
  };
  return parts;
}

const Provider<std::shared_ptr<AuthService>> authServiceProvider(
    QStringLiteral("authServiceProvider"), [](Ref& ref) {
      (void)ref.watch(appDatabaseProvider);
      (void)ref.watch(sharedPrefsProvider);
      // The parts are read through the container, not through ref, so the two watches above are
      // what ties the service to a rebuild.
      return std::make_shared<AuthService>(appAuthServiceParts(ref.container()));
    });

}  // namespace vt
