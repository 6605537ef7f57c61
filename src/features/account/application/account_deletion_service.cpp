/*
 * Pairs named backend calls with a local per-user preference. The backend call goes first and the
 * preference follows only once it has succeeded, so the local mark does not run ahead of the
 * backend. Each coroutine copies the shared pointers it needs into locals before it first
 * suspends, so nothing that runs after a suspension reads a member of the service.
 */
#include "features/account/application/account_deletion_service.h"

#include "core/backend/cloud_backend_provider.h"
#include "core/services/shared_prefs_provider.h"
#include "data/services/cloud_client_providers.h"
#include "features/account/application/account_deletion_pending_provider.h"

namespace vt {

AccountDeletionService::AccountDeletionService(std::shared_ptr<CloudBackend> backend,
                                               std::shared_ptr<firebase::FirebaseAuth> auth,
                                               std::shared_ptr<SharedPreferences> prefs)
    : backend_(std::move(backend)), auth_(std::move(auth)), prefs_(std::move(prefs)) {}

QCoro::Task<Json> AccountDeletionService::prepareAccountDeletion() {
  std::shared_ptr<CloudBackend> backend = backend_;
  Json request = Json::object();
  request["dryRun"] = true;
  auto call = backend->callFunction(QStringLiteral("prepareAccountDeletion"), std::move(request));
  Json summary = co_await std::move(call);
  co_return summary;
}

QCoro::Task<Json> AccountDeletionService::scheduleAccountDeletion() {
  std::shared_ptr<CloudBackend> backend = backend_;
  std::shared_ptr<firebase::FirebaseAuth> auth = auth_;
  std::shared_ptr<SharedPreferences> prefs = prefs_;
  auto call = backend->callFunction(QStringLiteral("scheduleAccountDeletion"), Json::object());
  Json answer = co_await std::move(call);
  // The user is looked up after the answer has arrived: if the account was signed out meanwhile,
  // nothing is written, and the answer is still returned.
  if (const auto user = auth->currentUser()) {
    auto write = prefs->setBool(deletionPendingKeyForUid(user->uid), true);
    co_await std::move(write);
  }
  co_return answer;
}

QCoro::Task<> AccountDeletionService::cancelAccountDeletion() {
  std::shared_ptr<CloudBackend> backend = backend_;
  std::shared_ptr<firebase::FirebaseAuth> auth = auth_;
  std::shared_ptr<SharedPreferences> prefs = prefs_;
  try {
    auto call = backend->callFunction(QStringLiteral("cancelAccountDeletion"), Json::object());
    (void)co_await std::move(call);
  } catch (const CloudFunctionsError& e) {
    // With "not-found" the flow goes on to the removal below, so a leftover local preference is
    // cleared although the backend holds no request. Any other code is rethrown here and skips the
    // removal.
    if (e.functionCode() != QLatin1String("not-found")) throw;
  }
  if (const auto user = auth->currentUser()) {
    auto remove = prefs->remove(deletionPendingKeyForUid(user->uid));
    co_await std::move(remove);
  }
}

QCoro::Task<> AccountDeletionService::clearLocalPendingFlag() {
  std::shared_ptr<firebase::FirebaseAuth> auth = auth_;
  std::shared_ptr<SharedPreferences> prefs = prefs_;
  if (const auto user = auth->currentUser()) {
    auto remove = prefs->remove(deletionPendingKeyForUid(user->uid));
    co_await std::move(remove);
  }
}

const Provider<std::shared_ptr<AccountDeletionService>> accountDeletionServiceProvider(
    QStringLiteral("accountDeletionServiceProvider"), [](Ref& ref) {
      // The backend and the authentication are read as they are when the service is built; only
      // the preferences are watched.
      return std::make_shared<AccountDeletionService>(ref.read(cloudBackendProvider),
                                                      ref.read(firebaseAuthProvider),
                                                      ref.watch(sharedPrefsProvider));
    });

}  // namespace vt
